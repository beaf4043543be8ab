/*
 * Holds one table module per process, created on first use and dropped by a gtest global
 * environment once all tests end. Each test gets a fresh recording host and starts with its
 * records and the sound log's mark cleared. Entry objects and extra hosts are kept in lists so
 * TearDown can release them: first the entries in reverse order, then pending deferred deletions,
 * then the hosts. Frame helpers build the byte frames the table is expected to send.
 */
#include "integration/TableTest.h"

#include "base/GbkText.h"

#include <QApplication>
#include <QWidget>

#include <algorithm>
#include <memory>
#include <unistd.h>

namespace {

// Loads the module on first use and unloads it before the Qt application object goes.
class TTableEnvironment : public testing::Environment {
public:
    void TearDown() override { Instance.reset(); }
    static std::unique_ptr<TTableModule> Instance;
};
std::unique_ptr<TTableModule> TTableEnvironment::Instance;
// The environment is registered during static initialisation, and gtest takes ownership of it.
[[maybe_unused]] testing::Environment* const Registered =
    testing::AddGlobalTestEnvironment(new TTableEnvironment);

TFrame IdFrame(std::uint8_t MainType, std::int64_t UserID) {
    // The frame is 9 bytes: the type byte, then the 8 bytes of the user ID in host byte order.
    TFrame Frame(9);
    Frame[0] = MainType;
    std::memcpy(Frame.data() + 1, &UserID, 8);
    return Frame;
}

} // namespace

const std::string TTableTest::OwnNickName = "玩家一";

TTableModule& TTableTest::Table() {
    // The module loads only when a test first asks for it.
    if (!TTableEnvironment::Instance) TTableEnvironment::Instance = std::make_unique<TTableModule>();
    return *TTableEnvironment::Instance;
}

std::int64_t TTableTest::NewCookie() {
    static std::int64_t Counter = 0;
    // The process ID goes into the bits above the low 16, and the counter fills the low bits. For
    // pid 1234, the first cookie is 1234 × 65536 + 1 = 80871425. While the counter stays below
    // 65536, cookies from different processes cannot meet.
    return static_cast<std::int64_t>(getpid()) << 16 | ++Counter;
}

void TTableTest::SetUp() {
    Table().Folder.WriteOptions("");
    FHost = NewHost();
    // Marking the sound log here means Played reports only this test's sounds.
    Forget();
}

void TTableTest::TearDown() {
    // Entries are released newest first.
    for (auto Entry = FPlugins.rbegin(); Entry != FPlugins.rend(); ++Entry)
        Table().Module.ReleasePlugin(*Entry);
    // Deletions the released entries queued run while their hosts still exist.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (TRecordingHost* Each : FHosts)
        Each->Release();
}

TRecordingHost* TTableTest::NewHost() {
    FHosts.push_back(new TRecordingHost);
    FHosts.back()->Folder = Table().Folder.Path();
    return FHosts.back();
}

IPluginInterface50* TTableTest::NewEntry() {
    FPlugins.push_back(Table().Module.NewPlugin());
    return FPlugins.back();
}

IPluginInterface50* TTableTest::NewPlugin(TRecordingHost* OwnHost) {
    IPluginInterface50* Entry = NewEntry();
    // A null OwnHost means the test's own host is used.
    EXPECT_EQ(Entry->SetInterface(OwnHost ? OwnHost : FHost), S_OK);
    return Entry;
}

HRESULT TTableTest::StartPlugin(IPluginInterface50* Entry, std::int64_t AtCookie) {
    // Title and nickname are converted from UTF-8 to GBK before being passed as char strings.
    const std::string Title = Utf8ToGbk("斗地主"), NickName = Utf8ToGbk(OwnNickName);
    return Entry->StartPlugin(AtCookie, Title.c_str(), &OwnUserID, NickName.c_str(), 1, 0, 0, 0);
}

void TTableTest::StartTable() {
    Plugin = NewPlugin();
    Cookie = NewCookie();
    ASSERT_EQ(StartPlugin(Plugin, Cookie), S_OK);
    Forget();
}

HRESULT TTableTest::Send(const TFrame& Frame) {
    // The frame size is narrowed to int32 for DoCommand.
    return Plugin->DoCommand(static_cast<std::int32_t>(Frame.size()), Frame.data());
}

void TTableTest::Forget() {
    Host().Calls.clear();
    Host().Frames.clear();
    Host().FilteredTexts.clear();
    Host().ClosedTables.clear();
    // Resetting the mark makes Commands and Played start from this point.
    Table().Sounds.Mark();
}

STRU_PLUGIN_USERINFO TTableTest::User(std::int64_t UserID, const std::string& NickName, std::uint8_t Seat,
                                      std::uint8_t Seated) {
    STRU_PLUGIN_USERINFO Record =
        MakeUserInfo(UserID, Seat, Seated, "user" + std::to_string(UserID), NickName);
    // Every user gets the same beans and score.
    Record.Beans = 1000;
    Record.Score = 100;
    return Record;
}

void TTableTest::FillRoom(std::uint8_t SeatedOwn) {
    ASSERT_EQ(Send(TPluginFrameWriter::UserList({User(OwnUserID, OwnNickName, 0, SeatedOwn),
                                                 User(SecondUserID, "玩家二", 1, 1),
                                                 User(ThirdUserID, "玩家三", 2, 1)})),
              S_OK);
    Forget();
}

std::vector<TFrame> TTableTest::SentFrames() const {
    std::vector<TFrame> Frames;
    // Only each recorded frame's data bytes are kept.
    for (const TRecordingHost::TSentFrame& Frame : FHost->Frames)
        Frames.push_back(Frame.Data);
    return Frames;
}

TFrame TTableTest::LeaveRoomFrame(std::int64_t UserID) {
    return IdFrame(11, UserID);
}

TFrame TTableTest::SetupAckFrame(std::int64_t UserID) {
    return IdFrame(7, UserID);
}

std::vector<TFrame> TTableTest::SeatedLeaveFrames() {
    return {LeaveSeatFrame(OwnUserID), LeaveRoomFrame(OwnUserID)};
}
