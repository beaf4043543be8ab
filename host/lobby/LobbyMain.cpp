// The lobby host, for now without a game server: it loads the table module from its own folder, seats
// the player at a table and plays a scripted room against it, printing every frame the table sends back
// and every text it passes through the host's filter. Without a display it runs offscreen.
#include "FrameDescription.h"
#include "PluginModule.h"
#include "RecordingHost.h"
#include "ScriptedRoom.h"

#include "platform/GbkText.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

constexpr std::int64_t OwnUserID = 10001;
const char* const OwnNickName = "玩家一";

void Print(const std::string& Line) {
    std::printf("%s\n", Line.c_str());
    std::fflush(stdout);
}

void UseOffscreenWithoutDisplay() {
    const auto Unset = [](const char* Name) { return !std::getenv(Name) || !*std::getenv(Name); };
    if (Unset("DISPLAY") && Unset("WAYLAND_DISPLAY") && Unset("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
}

void PlayTable(TPluginModule& Module, TRecordingHost& Host) {
    IPluginInterface50* Plugin = Module.NewPlugin();
    const std::int64_t Cookie = getpid(); // this process's one table
    OleCheck(Plugin->SetInterface(&Host));
    Print("start table " + std::to_string(Cookie) + " for " + OwnNickName + " (" + std::to_string(OwnUserID) +
          ")");
    const std::string NickName = Utf8ToGbk(OwnNickName);
    OleCheck(
        Plugin->StartPlugin(Cookie, Utf8ToGbk("斗地主").c_str(), &OwnUserID, NickName.c_str(), 1, 0, 0, 0));
    QApplication::processEvents();

    const TScriptedRoom Room(OwnUserID, OwnNickName);
    for (const TScriptStep& Step : Room.Steps()) {
        Print("-> " + Step.Caption);
        OleCheck(Plugin->DoCommand(static_cast<std::int32_t>(Step.Frame.size()), Step.Frame.data()));
        QApplication::processEvents();
    }

    Print("close table");
    OleCheck(Plugin->ClosePlugin(0));
    Module.ReleasePlugin(Plugin);
}

} // namespace

int main(int argc, char** argv) {
    UseOffscreenWithoutDisplay();
    QApplication App(argc, argv);
    auto* Host = new TRecordingHost;
    Host->Folder = QCoreApplication::applicationDirPath().toStdString();
    Host->OnFrame = [](const TRecordingHost::TSentFrame& Frame) {
        Print("<- " + DescribeFrame(Frame.Target, Frame.Data));
    };
    Host->OnText = [](const std::string& Text) { Print("filter: " + Text); };
    int ExitCode = 0;
    try {
        TPluginModule Module(QCoreApplication::applicationDirPath().toStdString() + "/libPellimor_C.so");
        PlayTable(Module, *Host);
        if (!Host->ClosedTables.empty()) Print("table closed by the module");
    } catch (const std::exception& Error) {
        std::fprintf(stderr, "lobby: %s\n", Error.what());
        ExitCode = 1;
    }
    Host->Release();
    return ExitCode;
}
