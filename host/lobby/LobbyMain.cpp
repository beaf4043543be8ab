// The lobby host: it loads the table module from its own folder, logs the player in to a game server and
// relays between the server and the table. Without --server it runs a server of its own in the process,
// with computer players in the empty seats, player records in memory (or where --db says) and the day's
// top list on a loopback HTTP port, which the table is pointed at. On a display the table window opens
// for the player to play by hand, game after game, until he closes it. Without a display it runs
// offscreen, lets the computer play for the player and leaves after one game.
#include "hosting/PluginModule.h"
#include "hostlink/InProcessHostLink.h"
#include "hostlink/TcpHostLink.h"
#include "lobby/LobbyDisplay.h"
#include "lobby/LobbyOptions.h"
#include "lobby/LobbyTable.h"
#include "lobby/LobbyTopListURL.h"
#include "records/DdzPostgresAddress.h"
#include "records/DdzRecordsStore.h"
#include "room/DdzRoom.h"
#include "toplist/DdzTopListService.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

void Print(const std::string& Line) {
    std::printf("%s\n", Line.c_str());
    std::fflush(stdout);
}

// The lobby's own server: the player records, the room, and the top list on loopback.
struct TOwnServer {
    explicit TOwnServer(const TLobbyOptions& Options)
        : Records(OpenDdzRecords(Options.Records)), Room(RoomOptions(Options), Records.get()),
          TopList(*Records, TopListOptions(Options)) {}

    static TDdzRoomOptions RoomOptions(const TLobbyOptions& Options) {
        TDdzRoomOptions Room;
        Room.TableCount = Options.Table + 1;
        Room.Bots = true;
        Room.BotThinkMs = Options.ThinkMs;
        Room.Seed = std::uint32_t(Options.UserID);
        return Room;
    }

    static TDdzTopListOptions TopListOptions(const TLobbyOptions& Options) {
        TDdzTopListOptions TopList;
        TopList.Port = Options.HttpPort;
        TopList.OnError = [](const std::string& Message) {
            std::fprintf(stderr, "lobby: top list: %s\n", Message.c_str());
        };
        return TopList;
    }

    std::unique_ptr<TDdzPlayerRecords> Records;
    TDdzRoom Room;
    TDdzTopListService TopList;
};

// Points the table at the top list; a folder the lobby may not write to costs only the list.
void PointTableAt(const TPluginModule& Module, const std::string& Url) {
    try {
        WriteTableTopListURL(Module, Url);
    } catch (const std::exception& Error) {
        Print("the table's top list stays as it was: " + std::string(Error.what()));
    }
}

} // namespace

int main(int argc, char** argv) {
    const bool Display = LobbyHasDisplay(ProcessEnvironment);
    // Without a display the table is drawn offscreen (unless another platform is asked for; an empty
    // variable asks for none).
    if (!Display && ProcessEnvironment("QT_QPA_PLATFORM").empty()) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    std::optional<TLobbyOptions> Line = ReadCommandLine<TLobbyOptions>("lobby", argc, argv);
    if (!Line) return 2;
    TLobbyOptions& Options = *Line;
    if (!Display) {
        Options.AutoPlay = true;
        if (Options.Games == 0) Options.Games = 1;
        Print("no display: the table runs offscreen and the computer plays for " + Options.NickName);
    } else if (!Options.AutoPlay) {
        Print("the table opens for " + Options.NickName + " to play by hand; closing its window leaves");
    }

    QApplication App(argc, argv);
    try {
        std::unique_ptr<TOwnServer> Server;
        std::unique_ptr<THostLink> Link;
        std::optional<std::string> TopListURL = Options.TopListURL;
        if (Options.ServerHost) {
            Link = std::make_unique<TTcpHostLink>(*Options.ServerHost, Options.ServerPort);
            Print("connected to " + *Options.ServerHost + ":" + std::to_string(Options.ServerPort));
        } else {
            Server = std::make_unique<TOwnServer>(Options);
            Link = std::make_unique<TInProcessHostLink>(Server->Room);
            TopListURL = Server->TopList.Url();
            Print("own server started: two computer players join the table");
            Print(Options.Records == ":memory:"
                      ? "player records in memory"
                      : "player records in " +
                            TDdzPostgresAddress::HidePassword(Options.Records, Options.Records));
            Print("top list on " + *TopListURL);
        }
        TPluginModule Module(QCoreApplication::applicationDirPath().toStdString() + "/libPellimor_C.so");
        if (TopListURL) PointTableAt(Module, *TopListURL);
        TLobbyTable Table(Module, *Link, Options, Print,
                          [](int ExitCode) { QCoreApplication::exit(ExitCode); });
        Table.Start();
        return App.exec();
    } catch (const std::exception& Error) {
        std::fprintf(stderr, "lobby: %s\n", Error.what());
        return 1;
    }
}
