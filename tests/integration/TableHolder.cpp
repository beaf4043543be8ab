// A lobby of its own for the two-copies tests across processes: starts the own player's table at the
// cookie given, prints "entered" when the table announced the player or "refused" when it closed itself,
// followed by its module folder, then holds the table until its input ends ("hold") or dies at once
// without cleaning up ("crash"; the folder is then left for the caller to remove).
//   table_holder COOKIE hold|crash
#include "base/GbkText.h"
#include "hosting/RecordingHost.h"
#include "integration/ModalWatcher.h"
#include "integration/TableModule.h"

#include <QApplication>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: table_holder COOKIE hold|crash\n");
        return 2;
    }
    const std::int64_t Cookie = std::strtoll(argv[1], nullptr, 10);
    const bool Crash = std::strcmp(argv[2], "crash") == 0;
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication App(argc, argv);

    TTableModule Table;
    TModalWatcher Modals;
    auto* Host = new TRecordingHost;
    Host->Folder = Table.Folder.Path();
    IPluginInterface50* Plugin = Table.Module.NewPlugin();
    const std::int64_t UserID = 10001;
    const std::string NickName = Utf8ToGbk("玩家一");
    if (Failed(Plugin->SetInterface(Host)) ||
        Failed(Plugin->StartPlugin(Cookie, "", &UserID, NickName.c_str(), 1, 0, 0, 0))) {
        std::printf("failed\n");
        return 1;
    }
    const bool Entered =
        !Host->Frames.empty() && Host->Frames[0].Data.size() == 10 && Host->Frames[0].Data[9] == 2;
    std::printf("%s %s\n",
                Entered                      ? "entered"
                : Host->ClosedTables.empty() ? "silent"
                                             : "refused",
                Table.Folder.Path().c_str());
    std::fflush(stdout);

    if (Crash) std::raise(SIGKILL);
    while (std::getchar() != EOF) {
    }
    Plugin->ClosePlugin(0);
    Table.Module.ReleasePlugin(Plugin);
    Host->Release();
    return 0;
}
