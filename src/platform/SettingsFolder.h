// Where the module keeps what it writes: its option file and the table's snapshots. That is the module's
// own folder wherever the player may write there (a build, a copy in his home). A system-wide install is
// only the administrator's to change: there the module writes to a folder of the player's own,
// $XDG_CONFIG_HOME/pellimor/ (~/.config/pellimor/ without it), made on first use, and the option file the
// install ships is copied there the first time, so its settings hold until the player changes them.
#pragma once

#include <string>

// ModuleFolder and the result end with '/'. FileName is the option file's name in either folder. Falls back
// to ModuleFolder when no folder of the player's can be made (its writes then fail with their own errors).
std::string SettingsFolderFor(const std::string& ModuleFolder, const std::string& FileName);
