// How the dialog-like room panels (dialog, action and settings panels) start: hidden, at their created
// size, with a title band of the given height whose caption stands 50 pixels in, white over a dark shadow.
#pragma once

#include <QSize>

class TLovelyPanel;

void StartDialogPanel(TLovelyPanel& Panel, QSize Size, int TitleHeight);
