// The lobby host: it loads the table module from its own folder, logs the player in to a game server and
// relays between the server and the table. Without --server it runs a server of its own in the process,
// with computer players in the empty seats. On a display the table window opens for the player to play by
// hand, game after game, until he closes it. Without a display it runs offscreen, lets the computer play
// for the player and leaves after one game.
#include "hosting/PluginModule.h"
#include "hostlink/InProcessHostLink.h"
#include "hostlink/TcpHostLink.h"
#include "lobby/LobbyDisplay.h"
#include "lobby/LobbyOptions.h"
#include "lobby/LobbyTable.h"
#include "room/DdzRoom.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

void Print(const std::string& Line) {
    std::printf("%s\n", Line.c_str());
    std::fflush(stdout);
}

std::unique_ptr<TDdzRoom> OwnServer(const TLobbyOptions& Options) {
    TDdzRoomOptions Room;
    Room.TableCount = Options.Table + 1;
    Room.Bots = true;
    Room.BotThinkMs = Options.ThinkMs;
    Room.Seed = std::uint32_t(Options.UserID);
    return std::make_unique<TDdzRoom>(Room);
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
        std::unique_ptr<TDdzRoom> Server;
        std::unique_ptr<THostLink> Link;
        if (Options.ServerHost) {
            Link = std::make_unique<TTcpHostLink>(*Options.ServerHost, Options.ServerPort);
            Print("connected to " + *Options.ServerHost + ":" + std::to_string(Options.ServerPort));
        } else {
            Server = OwnServer(Options);
            Link = std::make_unique<TInProcessHostLink>(*Server);
            Print("own server started: two computer players join the table");
        }
        TPluginModule Module(QCoreApplication::applicationDirPath().toStdString() + "/libPellimor_C.so");
        TLobbyTable Table(Module, *Link, Options, Print,
                          [](int ExitCode) { QCoreApplication::exit(ExitCode); });
        Table.Start();
        return App.exec();
    } catch (const std::exception& Error) {
        std::fprintf(stderr, "lobby: %s\n", Error.what());
        return 1;
    }
}
