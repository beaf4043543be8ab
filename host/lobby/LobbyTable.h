// One table of the lobby: the player logs in to the server over the link, the module's table starts when
// the server accepts him, and from then on the lobby relays: every frame the server sends goes to the
// table, every frame the table sends goes to the server. The link is polled from the Qt event loop, so the
// table is never called back from inside its own call. With auto play the computer answers for the player.
// What happens at the table is printed as a player reads it (TTableNarrator); verbose, the trace of the
// frames the table sends and the server's raw results besides.
#pragma once

#include "autoplay/HostAutoPlayer.h"
#include "hosting/PictureFaceList.h"
#include "hosting/PluginModule.h"
#include "hosting/RecordingHost.h"
#include "hostlink/HostLink.h"
#include "lobby/LobbyOptions.h"
#include "narration/TableNarrator.h"

#include <QTimer>

#include <functional>
#include <optional>
#include <string>

class TLobbyTable {
public:
    using TPrint = std::function<void(const std::string& Line)>;
    // Called once at the end, with the lobby's exit code.
    using TFinished = std::function<void(int ExitCode)>;

    // HostFolder holds the Face folder the host lends the table; by default the program's own folder.
    TLobbyTable(TPluginModule& Module, THostLink& Link, const TLobbyOptions& Options, TPrint Print,
                TFinished Finished, const std::string& HostFolder = ProgramFolder());
    ~TLobbyTable();
    TLobbyTable(const TLobbyTable&) = delete;
    TLobbyTable& operator=(const TLobbyTable&) = delete;

    // Logs in and starts polling the link.
    void Start();

    static std::string ProgramFolder();

private:
    void Poll();
    void LeaveWhenTheTableClosed();
    void OnLoginAnswer(const TDdzLoginAnswer& Answer);
    void OnFrame(std::span<const std::uint8_t> Frame);
    void OnLinkClosed(const std::string& Reason);
    void StartPlugin();
    // Closes the module's table (its leave frames still go out), then the link.
    void Leave(int ExitCode);
    void Finish();
    void PrintLines(const TTableNarrator::TLines& Lines);

    TPluginModule& FModule;
    THostLink& FLink;
    const TLobbyOptions& FOptions;
    TPrint FPrint;
    TFinished FFinished;
    TRecordingHost* FHost;
    TPictureFaceList FFaces; // what the host lends the table: the faces in the host folder's Face folder
    TTableNarrator FNarrator;
    IPluginInterface50* FPlugin = nullptr;
    std::optional<THostAutoPlayer> FAutoPlayer;
    QTimer FPollTimer;
    std::int32_t FGamesEnded = 0;
    std::optional<int> FExitCode; // set once the lobby is leaving
    bool FFinishedCalled = false;
    bool FPolling = false;
};
