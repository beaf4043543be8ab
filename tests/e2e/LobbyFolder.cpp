/*
 * Builds and removes the per-test lobby folder. A fresh directory is made under the temporary
 * path. The lobby program and the table module are linked or copied into it, and every subfolder
 * beside the built lobby is symlinked in. OptionFiles reads back the "{...}.ini" files at the
 * folder's top level.
 */
#include "e2e/LobbyFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace fs = std::filesystem;

TLobbyFolder::TLobbyFolder(const std::string& Lobby) {
    std::string Template = (fs::temp_directory_path() / "pellimor-lobby-XXXXXX").string();
    // mkdtemp rewrites the X's in place, so the string's own buffer is passed and then holds the
    // new folder's name.
    if (!mkdtemp(Template.data())) throw std::runtime_error("cannot make a lobby folder under " + Template);
    FPath = Template;
    const fs::path Built = fs::path(Lobby).parent_path();
    for (const char* Name : {"lobby", "libPellimor_C.so"}) {
        std::error_code Error;
        fs::create_hard_link(Built / Name, fs::path(FPath) / Name, Error);
        // Where a hard link cannot be made, the file is copied instead; a failed copy throws.
        if (Error) fs::copy_file(Built / Name, fs::path(FPath) / Name);
    }
    for (const fs::directory_entry& Entry : fs::directory_iterator(Built))
        if (Entry.is_directory())
            fs::create_directory_symlink(Entry.path(), fs::path(FPath) / Entry.path().filename());
}

TLobbyFolder::~TLobbyFolder() {
    std::error_code Ignored;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    fs::remove_all(FPath, Ignored);
}

std::string TLobbyFolder::OptionFiles() const {
    std::string Text;
    for (const fs::directory_entry& Entry : fs::directory_iterator(FPath)) {
        const std::string Name = Entry.path().filename().string();
        if (Name.front() != '{' || Entry.path().extension() != ".ini") continue;
        std::ifstream In(Entry.path(), std::ios::binary);
        // Files are appended in directory-iteration order, which the filesystem decides.
        Text.append(std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>());
    }
    return Text;
}
