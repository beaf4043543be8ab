// A private copy of the lobby's folder for one test: the lobby and the table module hard-linked (copied
// where links cannot be made) into a fresh folder, the build's other folders (skins, sounds, faces) linked
// beside them. The table's option file written there is this test's alone. The folder goes with the
// object.
#pragma once

#include <string>

class TLobbyFolder {
public:
    // Lobby: the built lobby program; the module and the folders are those beside it.
    explicit TLobbyFolder(const std::string& Lobby);
    ~TLobbyFolder();
    TLobbyFolder(const TLobbyFolder&) = delete;
    TLobbyFolder& operator=(const TLobbyFolder&) = delete;

    std::string Lobby() const { return FPath + "/lobby"; }
    // The text of every "{...}.ini" file in the folder, one after another.
    std::string OptionFiles() const;

private:
    std::string FPath;
};
