// Every command frame reaches its handler, and frames shorter than their layout never read past their end.
#include "base/ByteStream.h"
#include "plugin/ShareFixture.h"

namespace {

using TFrameBytes = std::vector<std::uint8_t>;

constexpr std::int64_t Zhang = 30001; // seated at seat 1
constexpr std::int64_t Li = 30002;    // watching seat 2

// An 8-byte user id followed by one byte, the payload the flag cases use.
TFrameBytes IdAndByte(std::int64_t UserID, std::uint8_t Value) {
    TByteWriter Writer;
    Writer.Write(UserID).Write(Value);
    return Writer.Release();
}

// Shortens a frame to Size bytes, to make frames that end inside their layout.
TFrameBytes Cut(TFrameBytes Frame, std::size_t Size) {
    Frame.resize(Size);
    return Frame;
}

// Overwrites sizeof(T) bytes at Offset, to put a wrong count or length into an otherwise whole
// frame.
template <typename T> TFrameBytes WithValueAt(TFrameBytes Frame, std::size_t Offset, T Value) {
    std::memcpy(Frame.data() + Offset, &Value, sizeof Value);
    return Frame;
}

// One case: the frame to dispatch and the calls it must log, in order; an empty log means the
// frame is ignored.
struct TDispatchCase {
    const char* Name;
    TFrameBytes Frame;
    TCallLog Expected;
};

// gtest prints a parameter through PrintTo, so a failure names the case instead of dumping its
// bytes.
void PrintTo(const TDispatchCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

// Zhang sits at seat 1 and Li watches seat 2; the log is cleared so each case compares only the
// calls of its one frame.
class CommandDispatch : public TShareFixture, public testing::WithParamInterface<TDispatchCase> {
protected:
    void SetUp() override {
        Start();
        EnterUsers({User(Zhang, 1, 1, "张三"), User(Li, 2, 0, "李四")});
        TakeLog();
    }
};

TEST_P(CommandDispatch, ReachesItsHandlers) {
    Command(GetParam().Frame);
    EXPECT_EQ(TakeLog(), GetParam().Expected);
    // Each frame, whole or short, must also report no errors.
    EXPECT_TRUE(Errors.empty());
}

using F = TPluginFrameWriter;
// Eleven bytes; the client receives them whole as hex together with the text 存入成功。.
const TFrameBytes BankPayload = {1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
// One entry for Zhang, with kind 2.
const TFrameBytes ResultFrame = F::GameResult(2, {{Zhang, 5, 105, -5, 95}});

// UserReady with flag 0 and PropNotice whose first byte is neither 0 nor 1 log nothing; a flag
// reaches the client only for the own id; GameStart writes its chat line before OnGameStart;
// system text starting with @$ opens the events panel instead; the own chat echoed back is not
// shown again; UserEnter adds a line naming whom the newcomer watches; RushTips hands over the
// whole frame, so 23 shows as 17 in the hex.
INSTANTIATE_TEST_SUITE_P(
    EveryMainAndSubType, CommandDispatch,
    testing::Values(
        TDispatchCase{"GameData", F::GameData(7, TFrameBytes{1, 2, 3}), {"client.OnGameData 010203 7"}},
        TDispatchCase{"GameScene",
                      F::TableFrame(0, TPluginFrame::GameScene, TFrameBytes{4, 5}),
                      {"client.OnGameScene 0405"}},
        TDispatchCase{"UserReady", F::UserReady(Zhang), {"client.OnUserReady 1"}},
        TDispatchCase{"UserReadyWithoutFlag", F::UserReady(Zhang, 0), {}},
        TDispatchCase{"PropNotice0",
                      F::TableFrame(0, TPluginFrame::PropNotice, TFrameBytes{0, 9}),
                      {"client.OnPropNotice0 09"}},
        TDispatchCase{"PropNotice1",
                      F::TableFrame(0, TPluginFrame::PropNotice, TFrameBytes{1, 8}),
                      {"client.OnPropNotice1 08"}},
        TDispatchCase{
            "PropNoticeOfOtherKind", F::TableFrame(0, TPluginFrame::PropNotice, TFrameBytes{2, 8}), {}},
        TDispatchCase{"BankResult",
                      F::TableFrame(0, TPluginFrame::BankResult, BankPayload),
                      {"client.OnBankResult 0101000000000000000000 存入成功。"}},
        TDispatchCase{"OwnFlag",
                      F::TableFrame(0, TPluginFrame::UserFlag, IdAndByte(TShareFixture::OwnID, 5)),
                      {"client.OnOwnFlag 5"}},
        TDispatchCase{"FlagOfAnotherUser", F::TableFrame(0, TPluginFrame::UserFlag, IdAndByte(Zhang, 5)), {}},
        TDispatchCase{"GameStart",
                      F::TableFrame(0, TPluginFrame::GameStart),
                      {"client.OnChatText 8 ****游戏开始****", "chat.AddLine 8 ****游戏开始****",
                       "client.OnGameStart"}},
        TDispatchCase{"GameEndWithoutGame", F::TableFrame(0, TPluginFrame::GameEnd), {"client.OnGameEnd"}},
        TDispatchCase{"SystemText",
                      F::TableText(0, TPluginFrame::SystemText, "维护通知"),
                      {"client.OnSystemText 维护通知", "chat.AddLine 7 维护通知"}},
        TDispatchCase{
            "EventText", F::TableText(0, TPluginFrame::SystemText, "@$活动开始"), {"events.ShowPanel"}},
        TDispatchCase{"EmptySystemText", F::TableFrame(0, TPluginFrame::SystemText), {}},
        TDispatchCase{"Shout",
                      F::TableText(Zhang, TPluginFrame::Shout, "[张三]:大家好"),
                      {"client.OnChatText 10 [张三]:大家好", "chat.AddLine 10 [张三]:大家好"}},
        TDispatchCase{"Chat",
                      F::TableText(Zhang, TPluginFrame::Chat, "你好"),
                      {"client.OnChatText 30001 你好", "chat.AddLine 30001 你好"}},
        TDispatchCase{"OwnChatComesBack", F::TableText(TShareFixture::OwnID, TPluginFrame::Chat, "你好"), {}},
        TDispatchCase{"ColorText",
                      F::TableText(0, TPluginFrame::ColorText, "12@红色文字"),
                      {"client.OnSystemText 红色文字", "chat.AddLine 12 红色文字"}},
        TDispatchCase{"ColorTextOfCategoryZero", F::TableText(0, TPluginFrame::ColorText, "0@文字"), {}},
        TDispatchCase{"ColorTextWithoutAt", F::TableText(0, TPluginFrame::ColorText, "12文字"), {}},
        TDispatchCase{"ColorTextOfALargeNumber",
                      F::TableText(0, TPluginFrame::ColorText, "30001@文字"),
                      {"client.OnSystemText 文字", "chat.AddLine 30001 文字"}},
        TDispatchCase{"UnknownSubType", F::TableFrame(0, 99, TFrameBytes{1}), {}},
        TDispatchCase{"ServerNotice0", F::ServerData(0, Zhang, 7, {}), {"client.OnServerNotice0 7 30001"}},
        TDispatchCase{"ServerNotice1", F::ServerData(1, Zhang, 8, {}), {"client.OnServerNotice1 8 30001"}},
        TDispatchCase{"ServerData",
                      F::ServerData(2, Zhang, 9, TFrameBytes{0xaa, 0xbb}),
                      {"client.OnServerData 9 aabb 30001"}},
        TDispatchCase{"ServerDataOfOtherKind", F::ServerData(3, Zhang, 9, {}), {}},
        TDispatchCase{
            "UserState", F::UserState(Zhang, 4), {"client.OnUserState 4 30001", "user.OnUserState 4 30001"}},
        TDispatchCase{"UserList",
                      F::UserList({TShareFixture::User(30003, 0, 0, "王五")}),
                      {"client.OnUserList 30003", "user.OnUserList 30003"}},
        TDispatchCase{"UserEnter",
                      F::UserEnter(TShareFixture::User(30003, 1, 0, "王五")),
                      {"chat.AddLine 8 \"王五\"进入房间", "client.OnUserEnter 30003",
                       "user.OnUserEnter 30003", "chat.AddLine 8 \"王五\"正在旁观\"张三\""}},
        TDispatchCase{
            "UserLeave",
            F::UserLeave(Li),
            {"client.OnUserLeave 30002", "user.OnUserLeave 30002", "chat.AddLine 8 \"李四\"离开房间"}},
        TDispatchCase{"UserSeat",
                      F::UserSeat(Li, 2, 1),
                      {"client.OnUserSitDown 李四 0 2 30002", "client.OnUserSeat 2 1 1 30002",
                       "user.OnUserSeat 2 1 1 30002"}},
        TDispatchCase{"UserSeatUnchanged", F::UserSeat(Li, 2, 1, 0), {}},
        TDispatchCase{
            "GameResult",
            ResultFrame,
            {"client.OnGameResult 2 30001", "user.OnGameResult 2 30001", "score.OnGameResult 2 30001"}},
        TDispatchCase{"RushTips", {23, 1, 2}, {"client.OnRushTips 170102"}},
        TDispatchCase{"Bulletin", F::Bulletin("今晚维护"), {"client.OnBulletinText 今晚维护"}},
        TDispatchCase{"ShowTable", F::ShowTable(1), {"client.OnShowTable 1"}},
        TDispatchCase{"UserValue",
                      F::UserValue(Zhang, 77),
                      {"client.OnUserValue 77 30001", "user.OnUserValue 77 30001"}},
        TDispatchCase{
            "UserText", F::UserText(Zhang, "嗨"), {"client.OnChatText 30001 嗨", "chat.AddLine 30001 嗨"}},
        TDispatchCase{"UnknownMainType", {99, 1, 2}, {}}),
    [](const testing::TestParamInfo<TDispatchCase>& Info) { return std::string(Info.param.Name); });

// One-user list whose 4-byte count at offset 1 the cases below rewrite.
const TFrameBytes OneUserList = F::UserList({TShareFixture::User(30003, 0, 0, "王五")});

// A short frame is ignored whole unless its records can be counted; then only whole records are
// read. 5 header bytes, one 198-byte record and 100 bytes of a second list only 30003; a count of
// 5 over one record also lists one, and -1 hands on an empty list. A bulletin length of 3000
// passes the text that is there, while server data whose length at offset 14 is 100 or -1 is
// dropped.
INSTANTIATE_TEST_SUITE_P(
    ShortFrames, CommandDispatch,
    testing::Values(
        TDispatchCase{"TableFrameOf9Bytes", Cut(F::GameData(Zhang, {}), 9), {}},
        TDispatchCase{"UserSeatOf5Bytes", Cut(F::UserSeat(Li, 2, 1), 5), {}},
        TDispatchCase{"UserStateOf9Bytes", Cut(F::UserState(Zhang, 4), 9), {}},
        TDispatchCase{
            "UserEnterWithHalfARecord", Cut(F::UserEnter(TShareFixture::User(30003, 1, 0, "王五")), 100), {}},
        TDispatchCase{"UserLeaveOf8Bytes", Cut(F::UserLeave(Li), 8), {}},
        TDispatchCase{"UserValueOf12Bytes", Cut(F::UserValue(Zhang, 77), 12), {}},
        TDispatchCase{"UserTextOf8Bytes", Cut(F::UserText(Zhang, "嗨"), 8), {}},
        TDispatchCase{"UserListCountingMoreThanItCarries",
                      WithValueAt<std::int32_t>(OneUserList, 1, 5),
                      {"client.OnUserList 30003", "user.OnUserList 30003"}},
        TDispatchCase{"UserListWithHalfASecondRecord",
                      Cut(F::UserList({TShareFixture::User(30003, 0, 0, "王五"),
                                       TShareFixture::User(30004, 0, 0, "赵六")}),
                          5 + 198 + 100),
                      {"client.OnUserList 30003", "user.OnUserList 30003"}},
        TDispatchCase{"UserListOfNegativeCount",
                      WithValueAt<std::int32_t>(OneUserList, 1, -1),
                      {"client.OnUserList ", "user.OnUserList "}},
        TDispatchCase{"UserListOf4Bytes", Cut(OneUserList, 4), {}},
        TDispatchCase{
            "GameResultWithoutItsBlock",
            Cut(ResultFrame, 6 + 40 + 20),
            {"client.OnGameResult 2 30001", "user.OnGameResult 2 30001", "score.OnGameResult 2 30001"}},
        TDispatchCase{"GameResultOf5Bytes", Cut(ResultFrame, 5), {}},
        TDispatchCase{"BulletinLongerThanItsPacket",
                      WithValueAt<std::uint16_t>(F::Bulletin("公告栏"), 1, 3000),
                      {"client.OnBulletinText 公告栏"}},
        TDispatchCase{"BulletinOf2Bytes", {25, 5}, {}},
        TDispatchCase{"ServerDataLongerThanItsFrame",
                      WithValueAt<std::int32_t>(F::ServerData(2, Zhang, 9, TFrameBytes{0xaa, 0xbb}), 14, 100),
                      {}},
        TDispatchCase{"ServerDataOfNegativeLength",
                      WithValueAt<std::int32_t>(F::ServerData(2, Zhang, 9, TFrameBytes{0xaa, 0xbb}), 14, -1),
                      {}},
        TDispatchCase{"ServerDataWithoutItsLength", Cut(F::ServerData(2, Zhang, 9, {}), 16), {}},
        TDispatchCase{"ServerNoticeWithoutItsValue", Cut(F::ServerData(0, Zhang, 7, {}), 12), {}},
        TDispatchCase{"ShowTableOf1Byte", {26}, {}},
        TDispatchCase{"ReadyWithoutItsFlag", Cut(F::UserReady(Zhang), 18), {}},
        TDispatchCase{
            "BankResultWithoutItsCode", F::TableFrame(0, TPluginFrame::BankResult, TFrameBytes{1, 1}), {}},
        TDispatchCase{"FlagWithoutItsValue",
                      Cut(F::TableFrame(0, TPluginFrame::UserFlag, IdAndByte(TShareFixture::OwnID, 5)), 18),
                      {}},
        TDispatchCase{"PropNoticeWithoutPayload", F::TableFrame(0, TPluginFrame::PropNotice), {}}),
    [](const testing::TestParamInfo<TDispatchCase>& Info) { return std::string(Info.param.Name); });

// No SetUp, so each test decides whether and when to Start.
class ShareCommands : public TShareFixture {};

} // namespace

TEST_F(ShareCommands, CommandWithoutBytesFiresNothing) {
    Start();
    int Prepared = 0;
    Share.OnPrepCommand = [&](TCustomPluginShare*, TBytes) { ++Prepared; };
    // An empty frame fires no OnPrepCommand; the next real frame fires it once.
    Share.DoCommand({});
    EXPECT_EQ(Prepared, 0);
    Command(F::ShowTable(1));
    EXPECT_EQ(Prepared, 1);
}

TEST_F(ShareCommands, CommandBeforeStartIsDroppedAfterItsEvent) {
    Share.SetInterface(Host);
    int Prepared = 0;
    Share.OnPrepCommand = [&](TCustomPluginShare*, TBytes) { ++Prepared; };
    // Before Start, OnPrepCommand still fires, but no handler call is logged.
    Command(F::ShowTable(1));
    EXPECT_EQ(Prepared, 1);
    EXPECT_TRUE(TakeLog().empty());
}

TEST_F(ShareCommands, BulletinIsCutTo2049Bytes) {
    Start();
    // One type byte, a little-endian 16-bit length of 3000 (0xB8, then 0x0B) and 3000 bytes; the
    // text handed on stops at 2049 bytes.
    TFrameBytes Frame = {25, 0, 0};
    Frame.resize(3 + 3000, 'a');
    Frame[1] = 3000 & 0xff;
    Frame[2] = 3000 >> 8;
    Command(Frame);
    EXPECT_EQ(TakeLog(), TCallLog{"client.OnBulletinText " + std::string(2049, 'a')});
}

TEST_F(ShareCommands, GameDataOfABlockedTableReachesNoClient) {
    Start();
    // A second table with the same identity is the blocked copy.
    TFormPluginClient Second;
    TCallLog SecondLog;
    // The second table has its own client and log, so its calls stay apart from the fixture's.
    auto* SecondClient = new TRecordingClient(SecondLog, &Second);
    Second.PluginShare()->SetPluginClient(SecondClient);
    Second.PluginShare()->SetModuleFolder(ModuleFolder.path().toStdString() + "/");
    Second.PluginShare()->StartPlugin("斗地主", "自己", Cookie, 1, OwnID + 1, 0);
    // Started with the fixture's cookie, the second share must report itself blocked before it is
    // used.
    ASSERT_TRUE(Second.PluginShare()->Blocked());
    SecondLog.clear();
    const TFrameBytes Frame = F::GameData(7, TFrameBytes{1, 2, 3});
    // Game data sent to the blocked share logs no call on its client.
    Second.PluginShare()->DoCommand(Frame);
    EXPECT_TRUE(SecondLog.empty());
}
