// write_seeds_host OUTDIR: writes the seed corpus of the lobby host's fuzz targets into OUTDIR/<target>/.
// Every input comes from our own writer: a game of the room in this process played through the recording
// link (the host's auto player playing for the person), and small recordings written record by record.
#include "autoplay/HostAutoPlayer.h"
#include "common/SeedFolder.h"
#include "frames/PluginFrame.h"
#include "frames/PluginFrameWriter.h"
#include "frames/TableFrameSub.h"
#include "hostlink/InProcessHostLink.h"
#include "link/DdzLinkCodec.h"
#include "room/DdzRoom.h"
#include "tablerecord/TableRecordingLink.h"
#include "tablerecord/TableRecordingWriter.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

using TBytes = std::vector<std::uint8_t>;
using TSeeds = std::vector<std::pair<std::string, TBytes>>;

constexpr std::int64_t Own = 10001;
// The room's game deals, bids and plays on its clock: a game takes some seconds.
constexpr auto MaxGameTime = std::chrono::seconds(60);

TDdzLogin Login() {
    TDdzLogin Login;
    Login.UserID = Own;
    Login.NickName = "斗地主高手";
    Login.Sex = 1;
    Login.Face = 3;
    Login.Beans = 10000;
    Login.Seat = 1;
    return Login;
}

TBytes FileBytes(const std::filesystem::path& File) {
    std::ifstream Stream(File, std::ios::binary);
    return {std::istreambuf_iterator<char>(Stream), std::istreambuf_iterator<char>()};
}

// One game at a room of computer players, recorded by the recording link as the lobby records it: the
// person's table enters, the auto player answers for him, and the host closes the link at the game's end.
TBytes RecordedGame(const std::filesystem::path& File) {
    TDdzRoomOptions Options;
    Options.TableCount = 1;
    Options.BotThinkMs = 0;
    Options.Seed = 7;
    TDdzRoom Room(Options);
    const auto Link = OpenRecordingLink(std::make_unique<TInProcessHostLink>(Room), File.string());
    THostAutoPlayer Player(Own, 7);
    bool Ended = false, Closed = false;
    Link->OnFrame = [&](std::span<const std::uint8_t> Frame) {
        if (Ended) return;
        for (const auto& Answer : Player.Follow(Frame))
            Link->SendFrame(0, Answer);
        if (IsTableFrame(Frame, TPluginFrame::GameEnd)) {
            Ended = true;
            Link->SendFrame(0, TPluginFrameWriter::LeaveRoom(Own));
            Link->Close();
        }
    };
    Link->OnClosed = [&](const std::string&) { Closed = true; };
    Link->Login(Login());
    Link->SendFrame(0, TPluginFrameWriter::TableFrame(Own, TPluginFrame::EnterTable));
    const auto Deadline = std::chrono::steady_clock::now() + MaxGameTime;
    while (!Closed && std::chrono::steady_clock::now() < Deadline) {
        Link->Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (!Ended) throw std::runtime_error("the recorded game did not end");
    return FileBytes(File);
}

TSeeds TableRecording(const TBytes& Game) {
    const TBytes LongFrame(4000, 0x11);
    TBytes Cut = Game;
    Cut.resize(Game.size() - 3);
    return {
        {"room-game", Game},
        {"room-game-cut", Cut},
        {"nothing-recorded", EncodeTableRecordingHeader()},
        {"login-refused",
         EncodeTableRecording({{0, Login()},
                               {12, TDdzLoginAnswer{TDdzLoginAnswer::Refused, "这个座位已经有人了"}},
                               {13, TRecordedEnd{"服务器关闭了连接"}}})},
        {"every-kind",
         EncodeTableRecording({{0, Login()},
                               {5, TDdzLoginAnswer{TDdzLoginAnswer::Accepted, "欢迎"}},
                               {6, TRecordedTableFrame{0, TPluginFrameWriter::TableFrame(Own, 2)}},
                               {6, TRecordedTableFrame{-1, {11}}},
                               {40, TRecordedServerFrame{TPluginFrameWriter::Bulletin("欢迎来到斗地主！")}},
                               {40, TRecordedServerFrame{LongFrame}},
                               {4000000000u, TRecordedEnd{"连接已关闭"}}})},
        {"killed-before-the-end",
         EncodeTableRecording({{0, Login()}, {1, TDdzLoginAnswer{}}, {2, TRecordedServerFrame{{3}}}})},
    };
}

} // namespace

int main(int Argc, char** Argv) {
    if (Argc != 2) {
        std::fprintf(stderr, "usage: write_seeds_host OUTDIR\n");
        return 2;
    }
    const std::filesystem::path GameFile =
        std::filesystem::temp_directory_path() / ("write_seeds_host-" + std::to_string(getpid()) + ".rec");
    std::error_code Ignored;
    try {
        TSeedFolder Out(Argv[1]);
        const TBytes Game = RecordedGame(GameFile);
        std::filesystem::remove(GameFile, Ignored);
        for (const auto& [Name, Bytes] : TableRecording(Game))
            Out.Put("table_recording", Name, Bytes);
    } catch (const std::exception& Error) {
        std::filesystem::remove(GameFile, Ignored);
        std::fprintf(stderr, "write_seeds_host: %s\n", Error.what());
        return 1;
    }
    return 0;
}
