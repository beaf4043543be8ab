// Plays a sound file without waiting, under one of the aliases "1" … "21" that the module hands out in
// turn, so that up to twenty sounds overlap and old ones are closed before their alias comes round again.
#pragma once

#include <string>

// False when the file does not exist; true once the file was handed to the multimedia commands.
bool PlayNumberedAlias(const std::string& File);
