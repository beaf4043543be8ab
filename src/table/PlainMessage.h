// A plain message to the player (an information box with an OK button). The box does not block: it opens
// over the table and closes itself when answered. Without a screen (the offscreen and minimal platforms)
// the text goes to stderr. Tests install a handler that records the texts instead, as they do for errors.
#pragma once

#include <functional>
#include <string>

class QWidget;

using TPlainMessageHandler = std::function<void(const std::string& Text)>;

// Parent: the window the box belongs to (may be null).
void ShowPlainMessage(QWidget* Parent, const std::string& Text);
// Installs a handler for the process; an empty one restores the box. Returns the previous one.
TPlainMessageHandler SetPlainMessageHandler(TPlainMessageHandler Handler);
