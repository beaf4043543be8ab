// Whether the lobby has a screen to open the table on, as its environment tells: an X11 or Wayland session
// (DISPLAY or WAYLAND_DISPLAY set) and a platform that draws on it (QT_QPA_PLATFORM, when set, neither
// "offscreen" nor "minimal", with or without options after a colon).
#pragma once

#include <functional>
#include <string>

// The value of an environment variable; "" when it is not set.
using TEnvironment = std::function<std::string(const char* Name)>;

bool LobbyHasDisplay(const TEnvironment& Environment);
// The process's own environment.
std::string ProcessEnvironment(const char* Name);
