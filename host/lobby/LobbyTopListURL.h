// The table reads the address of its top list from its option file, "{class id}.ini" in the folder the
// module was loaded from, or in the player's own where he may not write there (key "TopList" of section
// "URL"); the lobby writes it there before the table starts.
#pragma once

#include "hosting/PluginModule.h"

#include <string>

// The option file of the module's tables.
std::string TableOptionFile(const TPluginModule& Module);
// Raises std::runtime_error naming the file when it cannot be written.
void WriteTableTopListURL(const TPluginModule& Module, const std::string& Url);
