/*
 * Builds a started table fixture. The constructor collects errors, records sounds, starts the
 * form's share hub with the recording host and feeds a three-player user list. It then drains the
 * sent frames, host frames and view calls that setup produced, so each test starts empty. Every
 * frame goes through Command, which copies it into an exact-size buffer before DoCommand;
 * GameData, Scene and SendScene build on it. TakeSent and RecordsHex read back, as hex, what the
 * table sent and what the client now holds.
 */
#include "game/GameTable.h"

#include "gamemodel/HexBytes.h"
#include "platform/ErrorReporter.h"

#include <gmock/gmock.h>

#include <unistd.h>

namespace {

// Shifts the process id up 20 bits and adds 0x8000 plus a counter, so cookies differ per call and
// per test process; e.g. pid 7 on the first call gives 7340032 + 32768 + 1 = 7372801.
std::int64_t UniqueCookie() {
    static std::int64_t Counter = 0;
    return (static_cast<std::int64_t>(getpid()) << 20) + 0x8000 + ++Counter;
}

// The account name is "u" followed by the id, and Sex is set after MakeUserInfo returns.
STRU_PLUGIN_USERINFO Player(std::int64_t UserID, std::uint8_t Seat, std::uint8_t Sex, const char* NickName) {
    STRU_PLUGIN_USERINFO User = MakeUserInfo(UserID, Seat, 1, "u" + std::to_string(UserID), NickName);
    User.Sex = Sex;
    return User;
}

} // namespace

// Client is bound to the form's game client here, so Form must be declared before Client, since
// members initialize in declaration order.
TGameTable::TGameTable(IFaceImageList* Faces) : Client(*Form.GameClient()) {
    SetErrorReporter([this](const std::string& Message) { Errors.push_back(Message); });
    SetMciBackend(Sounds);
    Client.SetView(&View);
    Share().SetModuleFolder(ModuleFolder.path().toStdString() + "/");
    Host->FaceImages = Faces;
    Share().SetInterface(Host);
    // The skin error checked next comes from this start, because the module folder is an empty
    // temporary directory.
    Share().StartPlugin("斗地主", "自己", UniqueCookie(), static_cast<std::int64_t>(Form.winId()), OwnID, 3);
    // The module folder holds no skin: the form reports that it cannot open the pack and stays undressed,
    // which the game's tables take as given.
    EXPECT_THAT(Errors, testing::ElementsAre(testing::HasSubstr("GameImageRed.dat")));
    // Clearing here leaves Errors holding only what a test's own frames raise.
    Errors.clear();
    Command(TPluginFrameWriter::UserList(
        {Player(LeftID, 0, 0, "左家"), Player(OwnID, 1, 1, "自己"), Player(RightID, 2, 2, "右家")}));
    // Takes and discards what the user list caused, so each test sees only its own sent frames and
    // view calls.
    TakeSent();
    Host->Frames.clear();
    View.Take();

    // These records are what SendScene sends later: waiting for ready with 10 left, and the same
    // three users at the seats the user list gave them.
    SceneState.SetGameState(TGameState::WaitReady);
    SceneState.SetTimeLeft(10);
    const std::int64_t Users[] = {LeftID, OwnID, RightID};
    for (std::int32_t Seat = 0; Seat < 3; ++Seat) {
        SceneSeats.Users()[Seat].UserState = 1;
        SceneSeats.Users()[Seat].UserID = Users[Seat];
    }
}

// The reporter lambda captures this and the backend is this fixture's, so both are reset before
// the members go away.
TGameTable::~TGameTable() {
    Host->Release();
    SetMciBackend(nullptr);
    SetErrorReporter(nullptr);
}

void TGameTable::Command(const std::vector<std::uint8_t>& Frame) {
    // An exact-size heap copy means any read past the frame's end leaves the allocation, which a
    // vector's spare capacity could hide.
    const std::unique_ptr<std::uint8_t[]> Exact(new std::uint8_t[Frame.size()]);
    std::copy(Frame.begin(), Frame.end(), Exact.get());
    Share().DoCommand(TBytes(Exact.get(), Frame.size()));
}

void TGameTable::GameData(const std::vector<std::uint8_t>& Message) {
    Command(TPluginFrameWriter::GameData(0, Message));
}

void TGameTable::Scene(const std::vector<std::uint8_t>& Bytes) {
    Command(TPluginFrameWriter::TableFrame(0, TPluginFrame::GameScene, Bytes));
}

// Writes state, seats, then rules, the order a game scene carries them.
std::vector<std::uint8_t> TGameTable::SceneBytes() const {
    TTemplateGameWriter Writer;
    SceneState.WriteState(Writer);
    SceneSeats.WriteSeats(Writer);
    SceneRules.WriteRules(Writer);
    return Writer.Bytes();
}

std::vector<std::string> TGameTable::TakeSent() {
    // Game data frames of the own player: [3][own id][1][message].
    std::vector<std::string> Sent;
    // Keeps only frames that begin with the own player's game-data prefix, and hexes what follows
    // that prefix.
    for (const TRecordingHost::TSentFrame& Frame : Host->Frames) {
        const std::vector<std::uint8_t> Own =
            TPluginFrameWriter::TableFrame(OwnID, TPluginFrame::GameDataOut);
        if (Frame.Data.size() < Own.size() || !std::equal(Own.begin(), Own.end(), Frame.Data.begin()))
            continue;
        // Every own game message is expected to target 0, the table.
        EXPECT_EQ(Frame.Target, 0) << "game messages go to the table";
        Sent.push_back(ToHex(std::span(Frame.Data).subspan(Own.size())));
    }
    Host->Frames.clear();
    return Sent;
}

// Uses the same writer order as SceneBytes, so the result compares directly with a scene written
// from the Scene records.
std::string TGameTable::RecordsHex() const {
    TTemplateGameWriter Writer;
    Client.GameStateMgr().WriteState(Writer);
    Client.GameUserMgr().WriteSeats(Writer);
    Client.GameRuleMgr().WriteRules(Writer);
    return ToHex(Writer.Bytes());
}
