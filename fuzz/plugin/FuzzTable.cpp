/*
 * Sets up and drives the one table the host-side targets share. Instance starts an offscreen Qt
 * application before building the table, whose Start makes the entry object through the class
 * factory, hands it the recording host and sends the baseline user list. Begin restores the
 * baseline by sending frames through Command, and goes through Release and Start first when the
 * table cannot be reused. Settle runs what the frames posted, clears what the host and the sound
 * backend recorded, and stops the process on a collected error report other than the short-message
 * read error.
 */
#include "plugin/FuzzTable.h"

#include "base/ByteStream.h"
#include "base/GbkText.h"
#include "frames/PluginFrameWriter.h"
#include "gamemodel/TemplateGameRuleMgr.h"
#include "gamemodel/TemplateGameStateMgr.h"
#include "gamemodel/TemplateGameUserMgr.h"
#include "gamemodel/TemplateGameWriter.h"
#include "hosting/PictureFaceList.h"
#include "hosting/RecordingHost.h"
#include "panels/PluginDialog50.h"
#include "platform/ErrorReporter.h"
#include "platform/MciCommand.h"
#include "platform/UiEvents.h"
#include "plugin/CustomPluginShare.h"
#include "plugin/FuzzTableSeats.h"
#include "plugin/PluginComServer.h"
#include "plugin/PluginInterface50.h"
#include "table/TemplatePluginClientFrm.h"

#include <QApplication>
#include <QKeyEvent>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <unistd.h>
#include <utility>

namespace fs = std::filesystem;

namespace {

using W = TPluginFrameWriter;
using S = TFuzzTableSeats;

[[noreturn]] void Stop(const std::string& Why) {
    std::fprintf(stderr, "fuzz table: %s\n", Why.c_str());
    std::abort();
}

void Check(HRESULT Result, const char* Call) {
    if (Failed(Result)) Stop(std::string(Call) + " failed");
}

// The folder of this process under /tmp, removed at exit: the module folder of its tables and its
// registry file.
const std::string& ProcessFolder() {
    // A function-local static: the folder is created on the first call and removed by its
    // destructor when the process exits normally.
    static const struct TFolder {
        std::string Path = "/tmp/pellimor-fuzz-table-" + std::to_string(getpid()) + "/";
        TFolder() { fs::create_directories(Path); }
        ~TFolder() {
            std::error_code Ignored;
            fs::remove_all(Path, Ignored);
        }
    } Folder;
    return Folder.Path;
}

void StartApplication() {
    // Static because QApplication keeps referring to argc and argv for its whole life.
    static int Argc = 1;
    static char Name[] = "fuzz";
    static char* Argv[] = {Name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Set before the application exists, so the offscreen platform is used and the registry file
    // lands in the process folder.
    qputenv("PELLIMOR_REGISTRY_FILE", QByteArray::fromStdString(ProcessFolder() + "registry.ini"));
    // Lives as long as the process, as the table does.
    new QApplication(Argc, Argv);
}

// Answers a dialog with Escape the moment it shows: its modal loop ends before it runs.
class TEscapeAnswerer : public QObject {
protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        // The Escape is sent synchronously while the dialog is being shown; returning false lets
        // the Show event itself go on to the dialog.
        if (Event->type() == QEvent::Show) {
            QKeyEvent Escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QCoreApplication::sendEvent(Watched, &Escape);
        }
        return false;
    }
};

std::int64_t NewCookie() {
    static std::int64_t Counter = 0;
    // The process id sits above the low 20 bits, which hold a per-process count: pid 5 on its
    // first call gives 5 << 20 | 1 = 5242881, and later calls, one per Start, count on from there.
    return static_cast<std::int64_t>(getpid()) << 20 | ++Counter;
}

// ---- The baseline

STRU_PLUGIN_USERINFO BaselineUser(std::int64_t UserID, std::uint8_t Seat, std::uint8_t Sex,
                                  const char* NickName) {
    STRU_PLUGIN_USERINFO User = MakeUserInfo(UserID, Seat, 1, "u" + std::to_string(UserID), NickName);
    User.Sex = Sex;
    User.Face = static_cast<std::uint16_t>(Seat + 1);
    User.Beans = 10000;
    User.Score = 100;
    return User;
}

const std::array<STRU_PLUGIN_USERINFO, 3>& BaselineUsers() {
    static const std::array<STRU_PLUGIN_USERINFO, 3> Users = {BaselineUser(S::LeftID, 0, 0, "左家"),
                                                              BaselineUser(S::OwnID, S::OwnSeat, 1, "自己"),
                                                              BaselineUser(S::RightID, 2, 2, "右家")};
    return Users;
}

const std::vector<std::uint8_t>& BaselineSetup() {
    static const std::vector<std::uint8_t> Frame = [] {
        TPluginTableSetupMessage Setup;
        for (const STRU_PLUGIN_USERINFO& User : BaselineUsers())
            Setup.Players.push_back(MakePlayerEntry(User.UserID, ShownNickName(User.NickName), User.Seat));
        return W::GameData(0, W::TableSetupMessage(Setup));
    }();
    return Frame;
}

// A waiting table: the three players seated, nobody ready, every rule at its default.
const std::vector<std::uint8_t>& BaselineScene() {
    static const std::vector<std::uint8_t> Frame = [] {
        TTemplateGameStateMgr State;
        State.SetGameState(TGameState::WaitReady);
        State.SetTimeLeft(15);
        TTemplateGameUserMgr Seats;
        for (std::int32_t Seat = 0; Seat < 3; ++Seat) {
            Seats.Users()[Seat].Seat = Seat;
            Seats.Users()[Seat].UserState = 1;
            Seats.Users()[Seat].UserID = BaselineUsers()[Seat].UserID;
        }
        TTemplateGameWriter Writer;
        State.WriteState(Writer);
        Seats.WriteSeats(Writer);
        TTemplateGameRuleMgr().WriteRules(Writer);
        return W::TableFrame(0, TPluginFrame::GameScene, Writer.Bytes());
    }();
    return Frame;
}

bool SameRecord(const STRU_PLUGIN_USERINFO& A, const STRU_PLUGIN_USERINFO& B) {
    // Compares the records byte for byte, so any difference, even in bytes past the end of a text,
    // makes Begin send the user again.
    return std::memcmp(&A, &B, sizeof A) == 0;
}

} // namespace

TFuzzTable& TFuzzTable::Instance() {
    // The application must exist before the table, whose constructor reads the application folder
    // and whose Start builds widgets.
    if (!QCoreApplication::instance()) StartApplication();
    static TFuzzTable* const Table = new TFuzzTable;
    return *Table;
}

TFuzzTable::TFuzzTable()
    : FFolder(ProcessFolder() + "module/"), FSounds(std::make_shared<TRecordingMciBackend>()),
      FAnswerer(std::make_unique<TEscapeAnswerer>()) {
    // Reports are only collected here; Settle decides which of them stop the process.
    SetErrorReporter([this](const std::string& Message) { FErrors.push_back(Message); });
    SetMciBackend(FSounds);
    const std::string BuildFolder = QCoreApplication::applicationDirPath().toStdString() + "/";
    fs::create_directories(FFolder);
    // Image and Sound in the module folder are links into the build folder, so the skin and sounds
    // load from there without being copied.
    for (const char* Part : {"Image", "Sound"})
        fs::create_directory_symlink(BuildFolder + Part, FFolder + Part);
    FFaces = std::make_unique<TPictureFaceList>(BuildFolder + "Face");
    Start();
}

void TFuzzTable::Start() {
    FHost = new TRecordingHost;
    FHost->Folder = QCoreApplication::applicationDirPath().toStdString();
    FHost->FaceImages = FFaces.get();

    TComObjectFactory* Factory = TPluginComServer::Factory();
    if (!Factory) Stop("the program carries no version block with a class id");
    void* Object = nullptr;
    Check(Factory->CreateInstance(nullptr, IID_IPluginInterface50, &Object), "CreateInstance");
    // The void pointer holds the IPluginInterface50 interface, so it is cast to that first and
    // only then down to the implementation.
    FEntry = static_cast<TPluginInterface50*>(static_cast<IPluginInterface50*>(Object));
    if (!FEntry->Share()) Stop("the entry object has no table form");
    FEntry->Share()->SetModuleFolder(FFolder);
    // Installed before StartPlugin, so a dialog that shows during the start is already answered
    // with Escape.
    Form().PluginDialog()->installEventFilter(FAnswerer.get());

    Check(FEntry->SetInterface(FHost), "SetInterface");
    const std::int64_t OwnID = S::OwnID;
    Check(FEntry->StartPlugin(NewCookie(), Utf8ToGbk("斗地主").c_str(), &OwnID, Utf8ToGbk("自己").c_str(), 1,
                              0, 0, 0),
          "StartPlugin");
    if (!Form().Dressed()) Stop("the build's skin did not load from " + FFolder);
    // The baseline users arrive as the first frame; Settle then forgets what the start sent and
    // stops on any error it reported.
    Command(W::UserList({BaselineUsers().begin(), BaselineUsers().end()}));
    Settle();
}

void TFuzzTable::Release() {
    FEntry->Release();
    FEntry = nullptr;
    // Runs the deletions the entry's release posted before the host is released.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    FHost->Release();
    FHost = nullptr;
}

void TFuzzTable::Begin() {
    // A new table is started when the last input closed the table, removed the own player, or left
    // more than MaxLeftUsers departed users behind.
    if (Share().Closed() || !Share().FindUser(S::OwnID) || Share().LeftUsers().size() > MaxLeftUsers) {
        Release();
        Start();
    }
    std::vector<std::int64_t> Strangers;
    for (const STRU_PLUGIN_USERINFO& User : Share().Users()) {
        const std::int64_t UserID = User.UserID; // a copy: the record is packed
        if (UserID != S::LeftID && UserID != S::OwnID && UserID != S::RightID) Strangers.push_back(UserID);
    }
    for (const std::int64_t UserID : Strangers)
        Command(W::UserLeave(UserID));
    for (const STRU_PLUGIN_USERINFO& User : BaselineUsers()) {
        const STRU_PLUGIN_USERINFO* Now = Share().FindUser(User.UserID);
        // The own player is only reseated, when either the share hub's record or its own-seat
        // fields differ from the baseline, rather than entered again.
        if (User.UserID == S::OwnID) {
            if (Now->Seat != User.Seat || Now->Seated != User.Seated || Share().OwnSeat() != User.Seat ||
                Share().OwnSeated() != User.Seated)
                Command(W::UserSeat(User.UserID, User.Seat, User.Seated));
        } else if (!Now || !SameRecord(*Now, User)) {
            Command(W::UserEnter(User));
        }
    }
    Command(BaselineSetup());
    Command(BaselineScene());
    // A game still running after the scene is ended, so each input starts with no game running.
    if (Share().GameRunning()) Command(W::TableFrame(0, TPluginFrame::GameEnd));
    Settle();
    // Reset so that the first Paint of the coming input draws.
    FPainted = false;
}

void TFuzzTable::Command(std::span<const std::uint8_t> Frame) {
    Check(FEntry->DoCommand(static_cast<std::int32_t>(Frame.size()), Frame.data()), "DoCommand");
}

void TFuzzTable::RunPostedEvents() {
    // The timer ticks come from wall-clock threads; dropping them before the send keeps what an
    // input does independent of timing.
    QCoreApplication::removePostedEvents(nullptr, EventType(TWindowMessage::TimerTick));
    QCoreApplication::sendPostedEvents();
    // The deferred deletions are then run, after the events that may have posted them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TFuzzTable::Paint() {
    // exchange sets the flag and returns its previous value, so only the first Paint after Begin
    // renders.
    if (std::exchange(FPainted, true)) return;
    RunPostedEvents();
    if (FPicture.size() != Form().size())
        FPicture = QImage(Form().size(), QImage::Format_ARGB32_Premultiplied);
    Form().render(&FPicture);
}

void TFuzzTable::Settle() {
    RunPostedEvents();
    // Clearing these records after each input keeps them from growing from one input to the next.
    FHost->Calls.clear();
    FHost->Frames.clear();
    FHost->FilteredTexts.clear();
    FHost->ClosedTables.clear();
    FSounds->Commands.clear();
    // The short-message read error is told apart from other reports by comparing each report with
    // the text of a default EReadError.
    const std::string ReadError = EReadError().what();
    for (const std::string& Error : FErrors)
        if (Error != ReadError) Stop("reported while a frame was handled: " + Error);
    FErrors.clear();
}

TCustomPluginShare& TFuzzTable::Share() const {
    return *FEntry->Share();
}

TFormPluginClient& TFuzzTable::Form() const {
    return *static_cast<TFormPluginClient*>(FEntry->Form());
}
