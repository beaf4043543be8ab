#include "lobby/LobbyTable.h"

#include "base/GbkText.h"
#include "frames/PluginFrame.h"
#include "frames/TableFrameSub.h"
#include "hosting/FrameDescription.h"
#include "narration/TextLines.h"

#include <QCoreApplication>

#include <unistd.h>

TLobbyTable::TLobbyTable(TPluginModule& Module, THostLink& Link, const TLobbyOptions& Options, TPrint Print,
                         TFinished Finished, const std::string& HostFolder)
    : FModule(Module), FLink(Link), FOptions(Options), FPrint(std::move(Print)),
      FFinished(std::move(Finished)), FHost(new TRecordingHost), FFaces(HostFolder + "/Face"),
      FNarrator(Options.UserID) {
    FHost->Folder = HostFolder;
    FHost->FaceImages = &FFaces;
    FHost->OnFrame = [this](const TRecordingHost::TSentFrame& Frame) {
        if (FOptions.Verbose) FPrint("<- " + DescribeFrame(Frame.Target, Frame.Data));
        PrintLines(FNarrator.Sent(Frame.Data));
        if (FLink.Connected()) FLink.SendFrame(Frame.Target, Frame.Data);
    };
    // The texts the table shows in its chat box, whose line breaks are bare carriage returns.
    FHost->OnText = [this](const std::string& Text) {
        if (!FOptions.Verbose) return;
        for (const std::string& Line : TextLines(Text))
            FPrint("filter: " + Line);
    };
    FLink.OnLoginAnswer = [this](const TDdzLoginAnswer& Answer) { OnLoginAnswer(Answer); };
    FLink.OnFrame = [this](std::span<const std::uint8_t> Frame) { OnFrame(Frame); };
    FLink.OnClosed = [this](const std::string& Reason) { OnLinkClosed(Reason); };
    if (Options.AutoPlay) FAutoPlayer.emplace(Options.UserID, std::uint32_t(Options.UserID));
    FPollTimer.setInterval(10);
    QObject::connect(&FPollTimer, &QTimer::timeout, [this] { Poll(); });
}

TLobbyTable::~TLobbyTable() {
    FPollTimer.stop();
    if (FPlugin) FModule.ReleasePlugin(FPlugin);
    FHost->Release();
}

std::string TLobbyTable::ProgramFolder() {
    return QCoreApplication::applicationDirPath().toStdString();
}

void TLobbyTable::Start() {
    TDdzLogin Login;
    Login.UserID = FOptions.UserID;
    Login.NickName = FOptions.NickName;
    Login.Face = 1;
    Login.Beans = 10000;
    Login.Table = FOptions.Table;
    Login.Seat = FOptions.Seat;
    Login.Watch = FOptions.Watch;
    FLink.Login(Login);
    FPollTimer.start();
}

void TLobbyTable::Poll() {
    // A dialog of the table runs a nested event loop inside a command: the link is not polled again from
    // there, so frames keep their order.
    if (FPolling) return;
    // The table may have closed since the last poll (the player closed the window): the lobby leaves before
    // the link hands the server the table's leave frames, whose answer ends the link.
    LeaveWhenTheTableClosed();
    FPolling = true;
    FLink.Poll();
    FPolling = false;
    LeaveWhenTheTableClosed();
}

void TLobbyTable::LeaveWhenTheTableClosed() {
    // The module has said goodbye and asks the host to end the table.
    if (!FExitCode && !FHost->ClosedTables.empty()) {
        FPrint("table closed by the module");
        Leave(0);
    }
}

void TLobbyTable::OnLoginAnswer(const TDdzLoginAnswer& Answer) {
    if (Answer.Code != TDdzLoginAnswer::Accepted) {
        FPrint("login refused: " + Answer.Text);
        Leave(1);
        return;
    }
    FPrint("login accepted: " + FOptions.NickName + " (" + std::to_string(FOptions.UserID) + ") at table " +
           std::to_string(FOptions.Table));
    StartPlugin();
}

void TLobbyTable::StartPlugin() {
    FPlugin = FModule.NewPlugin();
    OleCheck(FPlugin->SetInterface(FHost));
    const std::int64_t Cookie = std::int64_t(getpid()) << 8 | FOptions.Table;
    const std::string NickName = Utf8ToGbk(FOptions.NickName);
    OleCheck(FPlugin->StartPlugin(Cookie, Utf8ToGbk("斗地主").c_str(), &FOptions.UserID, NickName.c_str(), 1,
                                  0, 0, 0));
}

void TLobbyTable::OnFrame(std::span<const std::uint8_t> Frame) {
    if (!FPlugin || FExitCode) return;
    if (FOptions.Verbose)
        if (const auto Result = DescribeResultFrame(Frame)) FPrint(*Result);
    PrintLines(FNarrator.Received(Frame));
    OleCheck(FPlugin->DoCommand(static_cast<std::int32_t>(Frame.size()), Frame.data()));
    if (FAutoPlayer)
        for (const auto& Answer : FAutoPlayer->Follow(Frame))
            FLink.SendFrame(0, Answer);
    if (IsTableFrame(Frame, TPluginFrame::GameEnd) && FOptions.Games > 0 && ++FGamesEnded == FOptions.Games) {
        FPrint("played " + std::to_string(FGamesEnded) + " game(s): leaving the table");
        Leave(0);
    }
}

void TLobbyTable::OnLinkClosed(const std::string& Reason) {
    if (FExitCode) {
        Finish();
    } else if (FOptions.ReplayFile) {
        FPrint("the replay is over: " + Reason);
        // On a display the table stays for the player to look at until he closes it.
        if (!FOptions.StayAfterReplay) Leave(0);
    } else {
        FPrint("the server ended the link: " + Reason);
        Leave(1);
    }
}

void TLobbyTable::Leave(int ExitCode) {
    if (FExitCode) return;
    FExitCode = ExitCode;
    if (FPlugin) OleCheck(FPlugin->ClosePlugin(0));
    if (FLink.Connected())
        FLink.Close(); // the leave frames still reach the server; OnLinkClosed follows
    else
        Finish();
}

void TLobbyTable::PrintLines(const TTableNarrator::TLines& Lines) {
    for (const std::string& Line : Lines)
        FPrint(Line);
}

void TLobbyTable::Finish() {
    if (FFinishedCalled) return;
    FFinishedCalled = true;
    FPollTimer.stop();
    FFinished(FExitCode.value_or(1));
}
