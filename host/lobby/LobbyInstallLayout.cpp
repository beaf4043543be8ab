/*
 * Tries the two layouts in order and returns the first whose module is a regular file.
 */
#include "lobby/LobbyInstallLayout.h"

#include <filesystem>

namespace fs = std::filesystem;

TLobbyInstallLayout TLobbyInstallLayout::Find(const std::string& ProgramFolder) {
    const fs::path Beside = fs::path(ProgramFolder).lexically_normal();
    // For /opt/p/bin the prefix is /opt/p, which gives /opt/p/lib/pellimor/libPellimor_C.so.
    const fs::path Prefix = (Beside / "..").lexically_normal();
    const TLobbyInstallLayout Layouts[] = {
        {(Beside / ModuleName).string(), Beside.string()},
        {(Prefix / "lib" / "pellimor" / ModuleName).string(), (Prefix / "share" / "pellimor").string()},
    };
    for (const TLobbyInstallLayout& Layout : Layouts) {
        // With an error_code, a path that cannot be checked counts as absent instead of raising.
        std::error_code Error;
        if (fs::is_regular_file(Layout.ModuleFile, Error)) return Layout;
    }
    throw ELobbyInstallError("the table module " + std::string(ModuleName) +
                             " is neither beside the lobby (" + Layouts[0].ModuleFile +
                             ") nor where it is installed (" + Layouts[1].ModuleFile + ")");
}
