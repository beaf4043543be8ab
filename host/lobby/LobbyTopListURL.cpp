#include "lobby/LobbyTopListURL.h"

#include "platform/Com.h"
#include "platform/IniFile.h"

#include <filesystem>

std::string TableOptionFile(const TPluginModule& Module) {
    const std::filesystem::path Folder = std::filesystem::canonical(Module.FileName()).parent_path();
    return (Folder / (GUIDToString(Module.ClassID()) + ".ini")).string();
}

void WriteTableTopListURL(const TPluginModule& Module, const std::string& Url) {
    TIniFile(TableOptionFile(Module)).WriteString("URL", "TopList", Url);
}
