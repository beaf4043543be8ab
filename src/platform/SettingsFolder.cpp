#include "platform/SettingsFolder.h"

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace {

// Whether a file can be made in Folder: tried for real, since a read-only mount or a folder of another
// owner says no only then (and the module writes through a temporary file and a rename).
bool CanWriteIn(const std::string& Folder) {
    const std::string Probe = Folder + ".pellimor-write-check-" + std::to_string(getpid());
    const int File = open(Probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (File < 0) return false;
    close(File);
    unlink(Probe.c_str());
    return true;
}

std::string PlayersFolder() {
    if (const char* Config = std::getenv("XDG_CONFIG_HOME"); Config && Config[0] == '/')
        return std::string(Config) + "/pellimor/";
    if (const char* Home = std::getenv("HOME"); Home && Home[0] == '/')
        return std::string(Home) + "/.config/pellimor/";
    return "";
}

} // namespace

std::string SettingsFolderFor(const std::string& ModuleFolder, const std::string& FileName) {
    if (CanWriteIn(ModuleFolder)) return ModuleFolder;
    const std::string Folder = PlayersFolder();
    if (Folder.empty()) return ModuleFolder;
    std::error_code Error;
    std::filesystem::create_directories(Folder, Error);
    if (Error || !CanWriteIn(Folder)) return ModuleFolder;
    // The shipped file seeds the player's copy once; a failed copy leaves the defaults of the code.
    std::filesystem::copy_file(ModuleFolder + FileName, Folder + FileName,
                               std::filesystem::copy_options::skip_existing, Error);
    return Folder;
}
