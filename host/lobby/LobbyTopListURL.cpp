/*
 * Finds the table's option file in the folder of the module's canonical path, named by the
 * module's class id plus ".ini", and writes the top list address into it.
 */
#include "lobby/LobbyTopListURL.h"

#include "platform/Com.h"
#include "platform/IniFile.h"
#include "platform/SettingsFolder.h"

#include <filesystem>

// SettingsFolderFor picks the folder for this name; the file name is appended to the folder it
// returns.
std::string TableOptionFile(const TPluginModule& Module) {
    const std::string Folder = std::filesystem::canonical(Module.FileName()).parent_path().string() + "/";
    const std::string FileName = GUIDToString(Module.ClassID()) + ".ini";
    return SettingsFolderFor(Folder, FileName) + FileName;
}

void WriteTableTopListURL(const TPluginModule& Module, const std::string& Url) {
    TIniFile(TableOptionFile(Module)).WriteString("URL", "TopList", Url);
}
