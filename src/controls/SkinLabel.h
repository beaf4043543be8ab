// Text labels of the skin: the layout's font and colour, and text that is always plain (names come from
// other players), cut with "…" to the label's width, with the whole text as a literal tooltip.
#pragma once

#include "resources/TemplatePicConfigST.h"

#include <QLabel>

// The layout's size, boldness and colour in the skin's font family; an invalid colour keeps the palette's.
void ApplySkinLabelFont(QLabel& Label, const TConfigFont& Font);
// As much of Text as fits the label's width as its text, the whole of it as its tooltip.
void ShowElidedText(QLabel& Label, const QString& Text);
