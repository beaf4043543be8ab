/*
 * Sets up the benchmark table whose interface is declared in the header. The constructor routes
 * every reported error into Errors, gives the recording host the generated host folder and faces,
 * and points the form's share hub at a shared module folder and at that host. Start, SeatPlayers,
 * Scene and Message all feed the hub. Start calls StartPlugin, and the other three build a frame
 * and pass it through Command to the hub's DoCommand. The destructor releases the host and clears
 * the error reporter.
 */
#include "table/StartedTable.h"

#include "frames/PluginFrameWriter.h"
#include "hosting/RecordingHost.h"
#include "platform/ErrorReporter.h"
#include "plugin/PluginComServer.h"
#include "plugin/PluginShare50.h"

#include <QTemporaryDir>

#include <filesystem>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The module folder of every table of the program: Image/{class id}/ and Sound/{class id}/ are the
// generated ones; the option file, which no table writes here, is missing, so every start takes the
// defaults (the red skin).
const std::string& ModuleFolder() {
    // A static QTemporaryDir exists until program exit. Path is computed once, so the directories
    // and symlinks are created only once per process.
    static const QTemporaryDir Folder;
    static const std::string Path = [] {
        const std::string Module = Folder.path().toStdString() + "/";
        const std::string ClassId = TPluginComServer::ClassIdText();
        fs::create_directories(Module + "Image");
        fs::create_directories(Module + "Sound");
        // Symlinks rather than copies. They are made only in this one-time initialiser, since
        // creating a link that already exists throws.
        fs::create_directory_symlink(GENERATED_SKIN_FOLDER, Module + "Image/" + ClassId);
        fs::create_directory_symlink(GENERATED_SOUND_FOLDER, Module + "Sound/" + ClassId);
        return Module;
    }();
    return Path;
}

// Each table its own cookie: the hub refuses a second copy of a table that is still open.
std::int64_t UniqueCookie() {
    static std::int64_t Counter = 0;
    // The process id in the high bits plus a running count: pid 4321 gives 4321 × 1048576 + 1 for
    // the first table. Cookies stay distinct within one process while fewer than 2^20 tables are
    // made.
    return (static_cast<std::int64_t>(getpid()) << 20) + ++Counter;
}

STRU_PLUGIN_USERINFO Player(std::int64_t UserID, std::uint8_t Seat, std::uint8_t Sex, const char* NickName) {
    STRU_PLUGIN_USERINFO User = MakeUserInfo(UserID, Seat, 1, "u" + std::to_string(UserID), NickName);
    User.Sex = Sex;
    User.Face = Seat + 1;
    // Seat 2, for example, gets 38400 beans and face 3.
    User.Beans = 12800 * (Seat + 1);
    return User;
}

} // namespace

TStartedTable::TStartedTable() : FFaces(GENERATED_HOST_FOLDER "/Face"), FHost(new TRecordingHost) {
    // The lambda holds this, so the destructor replaces the reporter with nullptr before the
    // collected Errors vector goes away.
    SetErrorReporter([this](const std::string& Message) { Errors.push_back(Message); });
    FHost->Folder = GENERATED_HOST_FOLDER;
    FHost->FaceImages = &FFaces;
    TPluginShare50& Share = *Form.PluginShare();
    Share.SetModuleFolder(ModuleFolder());
    Share.SetInterface(FHost);
}

TStartedTable::~TStartedTable() {
    FHost->Release();
    SetErrorReporter(nullptr);
}

void TStartedTable::Start() {
    // The form's window id is passed as a 64-bit integer, together with the own player's id and a
    // count of three players.
    Form.PluginShare()->StartPlugin("斗地主", "自己", UniqueCookie(), static_cast<std::int64_t>(Form.winId()),
                                    OwnID, 3);
}

void TStartedTable::SeatPlayers() {
    Command(
        TPluginFrameWriter::UserList({Player(LeftID, LeftSeat, 0, "左家"), Player(OwnID, OwnSeat, 1, "自己"),
                                      Player(RightID, RightSeat, 1, "右家")}));
    Form.show();
}

void TStartedTable::Scene(const TTemplateGameStateMgr& State, const TTemplateGameUserMgr& Seats) {
    // State, seats and the default rules go into one writer, in that order, and are sent as a
    // GameScene frame for table 0.
    TTemplateGameWriter Writer;
    State.WriteState(Writer);
    Seats.WriteSeats(Writer);
    TTemplateGameRuleMgr().WriteRules(Writer);
    Command(TPluginFrameWriter::TableFrame(0, TPluginFrame::GameScene, Writer.Bytes()));
}

std::string TStartedTable::ImageFolder() {
    return ModuleFolder() + "Image/" + TPluginComServer::ClassIdText() + "/";
}

void TStartedTable::Command(const std::vector<std::uint8_t>& Frame) {
    Form.PluginShare()->DoCommand(TBytes(Frame.data(), Frame.size()));
}

void TStartedTable::GameData(const std::vector<std::uint8_t>& Message) {
    Command(TPluginFrameWriter::GameData(0, Message));
}
