// The lobby host: it loads the table module (beside itself, or where it is installed), logs the player in
// to a game server and relays between the server and the table. Without --server it runs a server of its
// own in the process, with computer players in the empty seats, player records in memory (or where --db
// says), the day's top list on a loopback HTTP port, which the table is pointed at, and deals from a seed
// it prints. With --replay it plays no server at all: the table shows a recorded game. On a display the
// table window opens for the player to play by hand, game after game, until he closes it. Without a
// display it runs offscreen, lets the computer play for the player and leaves after one game (or at the
// end of the recording).
#include "hosting/PluginModule.h"
#include "hostlink/InProcessHostLink.h"
#include "hostlink/TcpHostLink.h"
#include "lobby/LobbyDisplay.h"
#include "lobby/LobbyInstallLayout.h"
#include "lobby/LobbyOptions.h"
#include "lobby/LobbyTable.h"
#include "lobby/LobbyTopListURL.h"
#include "records/DdzPostgresAddress.h"
#include "records/DdzRecordsStore.h"
#include "room/DdzRoom.h"
#include "tablerecord/TableRecordingLink.h"
#include "tablerecord/TableReplayLink.h"
#include "toplist/DdzTopListService.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <variant>

namespace {

void Print(const std::string& Line) {
    std::printf("%s\n", Line.c_str());
    std::fflush(stdout);
}

// The lobby's own server: the player records, the room, and the top list on loopback.
struct TOwnServer {
    TOwnServer(const TLobbyOptions& Options, std::uint32_t Seed)
        : Records(OpenDdzRecords(Options.Records)), Room(RoomOptions(Options, Seed), Records.get()),
          TopList(*Records, TopListOptions(Options)) {}

    static TDdzRoomOptions RoomOptions(const TLobbyOptions& Options, std::uint32_t Seed) {
        TDdzRoomOptions Room;
        Room.TableCount = Options.Table + 1;
        Room.Bots = true;
        Room.BotThinkMs = Options.ThinkMs;
        Room.Seed = Seed;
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

// How the offscreen table is played, and what the player is told about it.
void SettleForTheScreen(TLobbyOptions& Options, bool Display) {
    if (Options.ReplayFile) {
        Options.StayAfterReplay = Display;
        Print(Display ? "the table shows the recording; closing its window leaves"
                      : "no display: the table shows the recording offscreen");
    } else if (!Display) {
        Options.AutoPlay = true;
        if (Options.Games == 0) Options.Games = 1;
        Print("no display: the table runs offscreen and the computer plays for " + Options.NickName);
    } else if (!Options.AutoPlay) {
        Print("the table opens for " + Options.NickName + " to play by hand; closing its window leaves");
    }
}

} // namespace

int main(int argc, char** argv) {
    const bool Display = LobbyHasDisplay(ProcessEnvironment);
    // Without a display the table is drawn offscreen (unless another platform is asked for; an empty
    // variable asks for none).
    if (!Display && ProcessEnvironment("QT_QPA_PLATFORM").empty()) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    std::variant<TLobbyOptions, int> Line = ReadCommandLineOrExitCode<TLobbyOptions>("lobby", argc, argv);
    if (const int* ExitCode = std::get_if<int>(&Line)) return *ExitCode;
    TLobbyOptions& Options = std::get<TLobbyOptions>(Line);
    SettleForTheScreen(Options, Display);

    QApplication App(argc, argv);
    try {
        const TLobbyInstallLayout Layout =
            TLobbyInstallLayout::Find(QCoreApplication::applicationDirPath().toStdString());
        std::unique_ptr<TOwnServer> Server;
        std::unique_ptr<THostLink> Link;
        std::optional<std::string> TopListURL = Options.TopListURL;
        if (Options.ReplayFile) {
            const TDdzLogin Recorded = RecordedLogin(*Options.ReplayFile);
            Options.UserID = Recorded.UserID;
            Options.NickName = Recorded.NickName;
            Options.Table = Recorded.Table;
            Options.Seat = Recorded.Seat;
            Link = OpenReplayLink(*Options.ReplayFile, Options.Speed);
            Print("replaying " + *Options.ReplayFile);
        } else if (Options.ServerHost) {
            Link = std::make_unique<TTcpHostLink>(*Options.ServerHost, Options.ServerPort);
            Print("connected to " + *Options.ServerHost + ":" + std::to_string(Options.ServerPort));
        } else {
            const std::uint32_t Seed = Options.Seed ? *Options.Seed : std::random_device()();
            Server = std::make_unique<TOwnServer>(Options, Seed);
            Link = std::make_unique<TInProcessHostLink>(Server->Room);
            TopListURL = Server->TopList.Url();
            Print("own server started: two computer players join the table");
            Print("deal seed " + std::to_string(Seed) + ": lobby --seed " + std::to_string(Seed) +
                  " deals these games again");
            Print(Options.Records == ":memory:"
                      ? "player records in memory"
                      : "player records in " +
                            TDdzPostgresAddress::HidePassword(Options.Records, Options.Records));
            Print("top list on " + *TopListURL);
        }
        if (Options.RecordFile) {
            Link = OpenRecordingLink(std::move(Link), *Options.RecordFile);
            Print("recording the table in " + *Options.RecordFile);
        }
        TPluginModule Module(Layout.ModuleFile);
        if (TopListURL) PointTableAt(Module, *TopListURL);
        TLobbyTable Table(
            Module, *Link, Options, Print, [](int ExitCode) { QCoreApplication::exit(ExitCode); },
            Layout.DataFolder);
        Table.Start();
        return App.exec();
    } catch (const std::exception& Error) {
        std::fprintf(stderr, "lobby: %s\n", Error.what());
        return 1;
    }
}
