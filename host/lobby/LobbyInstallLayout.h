// Where the lobby finds the table module and the host's data folder (the folder holding Face/, which the
// module is given as the host folder). First beside the lobby, as the build leaves them
// (build/bin/libPellimor_C.so, build/bin/Face/); else in the installed layout around the lobby's folder
// PREFIX/bin: PREFIX/lib/pellimor/libPellimor_C.so and PREFIX/share/pellimor/Face/.
#pragma once

#include <stdexcept>
#include <string>

class ELobbyInstallError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct TLobbyInstallLayout {
    static constexpr const char* ModuleName = "libPellimor_C.so";

    std::string ModuleFile;
    std::string DataFolder;

    // The layout around ProgramFolder (the lobby's own folder) that holds the module. Raises
    // ELobbyInstallError naming both places looked at when neither does.
    static TLobbyInstallLayout Find(const std::string& ProgramFolder);
};
