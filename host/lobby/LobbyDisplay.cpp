/*
 * Decides from environment values read through a function, so a test can supply its own.
 */
#include "lobby/LobbyDisplay.h"

#include <cstdlib>

bool LobbyHasDisplay(const TEnvironment& Environment) {
    const std::string Platform = Environment("QT_QPA_PLATFORM");
    // "offscreen:x" compares as "offscreen"; a value without a colon is kept whole.
    const std::string PlatformName = Platform.substr(0, Platform.find(':'));
    if (PlatformName == "offscreen" || PlatformName == "minimal") return false;
    return !Environment("DISPLAY").empty() || !Environment("WAYLAND_DISPLAY").empty();
}

std::string ProcessEnvironment(const char* Name) {
    const char* Value = std::getenv(Name);
    return Value ? Value : "";
}
