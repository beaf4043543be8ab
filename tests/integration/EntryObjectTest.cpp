// The entry object's thirteen operations, as the host sees their effects.
#include "base/GbkText.h"
#include "integration/TableTest.h"

#include <QApplication>
#include <QWidget>

#include <algorithm>

namespace {

using TEntryObjectTest = TTableTest;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Finds the table window by its exact title; nullptr while it is not shown or carries another
// title.
QWidget* TableWindow() {
    for (QWidget* Window : QApplication::topLevelWidgets())
        if (Window->isVisible() && Window->windowTitle() == QString::fromUtf8("斗地主[玩家一]"))
            return Window;
    return nullptr;
}

TEST_F(TEntryObjectTest, ReportsInterfaceVersionOne) {
    std::int32_t Version = 0;
    EXPECT_EQ(NewPlugin()->GetPluginVersion(&Version), S_OK);
    EXPECT_EQ(Version, 1);
}

// NewPlugin's SetInterface call makes exactly one host call, operation 1; a second host failing
// that operation must make SetInterface return the very same code.
TEST_F(TEntryObjectTest, SetInterfaceAsksForTheHostValueAndFailsWithTheHostsFailure) {
    NewPlugin();
    EXPECT_THAT(Host().Calls, ElementsAre(1));
    EXPECT_EQ(Host().HostValueRequests, 1u);

    constexpr HRESULT Refusal = static_cast<HRESULT>(0x80070005u);
    TRecordingHost* Refusing = NewHost();
    Refusing->Failures[1] = Refusal;
    EXPECT_EQ(NewEntry()->SetInterface(Refusing), Refusal);
}

// All-ones and mixed arguments must give S_OK with no host call and no sound played.
TEST_F(TEntryObjectTest, ReservedOperationsReturnZeroAndDoNothing) {
    StartTable();
    constexpr std::uint32_t X = 0xFFFFFFFFu;
    EXPECT_EQ(Plugin->Reserved1(X, X, X, X, X, X, X), S_OK);
    EXPECT_EQ(Plugin->Reserved2(X, X, X, X, X, X, X, X, X, X, X), S_OK);
    EXPECT_EQ(Plugin->Reserved3(0, 0, 0, 0, 0, 0), S_OK);
    EXPECT_EQ(Plugin->Reserved4(1, 2, 3, 4, 5, 6, 7), S_OK);
    EXPECT_EQ(Plugin->Reserved5(X, 0, X), S_OK);
    EXPECT_THAT(Host().Calls, IsEmpty());
    EXPECT_THAT(Played(), IsEmpty());
}

TEST_F(TEntryObjectTest, StartAsksForFolderAndFacesThenEntersTheTable) {
    IPluginInterface50* Entry = NewPlugin();
    // Forget drops the calls made by SetInterface, so Calls holds only what StartPlugin does.
    Forget();
    const std::int64_t AtCookie = NewCookie();
    ASSERT_EQ(StartPlugin(Entry, AtCookie), S_OK);

    const std::vector<int>& Calls = Host().Calls;
    const auto Folder = std::find(Calls.begin(), Calls.end(), 14);
    ASSERT_NE(Folder, Calls.end());
    // The search for 15 starts at the position of 14, so the test also requires the folder request
    // to come before the faces request.
    EXPECT_NE(std::find(Folder, Calls.end(), 15), Calls.end());
    EXPECT_THAT(SentFrames(), ElementsAre(EnterFrame(OwnUserID)));
    EXPECT_EQ(Host().Frames[0].Cookie, AtCookie);
    EXPECT_EQ(Host().Frames[0].Target, 0);
    EXPECT_THAT(Host().ClosedTables, IsEmpty());

    // The window is shown with the title and the nickname in its caption.
    EXPECT_NE(TableWindow(), nullptr);
}

TEST_F(TEntryObjectTest, StartFailsWithTheResultOfAFailingHostRequest) {
    // Each host request fails in turn on a fresh host and plugin, and StartPlugin must pass E_FAIL
    // back for each.
    for (const int Operation : {14, 15, 19}) {
        TRecordingHost* Failing = NewHost();
        Failing->Failures[Operation] = E_FAIL;
        IPluginInterface50* Entry = NewPlugin(Failing);
        EXPECT_EQ(StartPlugin(Entry, NewCookie()), E_FAIL) << "operation " << Operation;
    }
}

// Before the start, and afterwards with a zero or negative length or a null buffer, DoCommand must
// make no host call; the last chat line shows the started table still takes a real frame.
TEST_F(TEntryObjectTest, CommandsWithoutLengthOrBeforeTheStartDoNothing) {
    const TFrame Chat = TPluginFrameWriter::TableText(SecondUserID, TPluginFrame::Chat, "你好");
    IPluginInterface50* Unstarted = NewPlugin();
    Forget();
    EXPECT_EQ(Unstarted->DoCommand(static_cast<std::int32_t>(Chat.size()), Chat.data()), S_OK);
    EXPECT_THAT(Host().Calls, IsEmpty());

    StartTable();
    EXPECT_EQ(Plugin->DoCommand(0, Chat.data()), S_OK);
    EXPECT_EQ(Plugin->DoCommand(-1, Chat.data()), S_OK);
    EXPECT_EQ(Plugin->DoCommand(0, nullptr), S_OK);
    EXPECT_THAT(Host().Calls, IsEmpty());
    EXPECT_THAT(Played(), IsEmpty());

    EXPECT_EQ(Send(Chat), S_OK);
    EXPECT_THAT(Host().FilteredTexts, ElementsAre("你好"));
}

TEST_F(TEntryObjectTest, ShowSystemTextReadsNoFurtherThanTheTextOrLen) {
    StartTable();
    // An exactly sized NUL-terminated buffer, so that a read past its end shows under AddressSanitizer.
    const std::string Gbk = Utf8ToGbk("系统消息");
    const std::vector<char> Text(Gbk.c_str(), Gbk.c_str() + Gbk.size() + 1);
    const auto Length = static_cast<std::int32_t>(Gbk.size());
    // Length + 100 reaches past the buffer, so the read must stop at the NUL; 3 cuts the text
    // short; 0 and -1 must read nothing.
    for (const std::int32_t Len : {Length, 3, Length + 100, 0, -1})
        EXPECT_EQ(Plugin->ShowSystemText(Len, Text.data()), S_OK) << Len;
    // Only its not crashing is checked here; the result is not compared.
    Plugin->ShowSystemText(5, nullptr);
    // Host text is the host's own: it is not passed back through the filter.
    EXPECT_THAT(Host().Calls, IsEmpty());
}

TEST_F(TEntryObjectTest, ActivateWindowRestoresTheMinimizedTableOnlyForCommandTwo) {
    StartTable();
    QWidget* Window = TableWindow();
    ASSERT_NE(Window, nullptr);
    Window->showMinimized();
    // The minimize must take effect before the test checks that command 1 leaves it in place.
    QApplication::processEvents();

    EXPECT_EQ(Plugin->ActivateWindow(1), S_OK);
    EXPECT_TRUE(Window->isMinimized());
    EXPECT_EQ(Plugin->ActivateWindow(2), S_OK);
    QApplication::processEvents();
    EXPECT_FALSE(Window->isMinimized());
    EXPECT_TRUE(Window->isVisible());
}

// A long GBK name, a user not in the room, a value of 0xFFFF and null arguments must neither send
// a frame nor close the table.
TEST_F(TEntryObjectTest, UpdateUserInfoAcceptsKnownAndUnknownUsersAndLongNames) {
    StartTable();
    FillRoom();
    const std::string Long = Utf8ToGbk("一个非常非常非常非常长的昵称超过二十个字节");
    const std::vector<char> Name(Long.c_str(), Long.c_str() + Long.size() + 1);
    const std::int64_t Stranger = 99999;
    EXPECT_EQ(Plugin->UpdateUserInfo(&SecondUserID, Name.data(), 7, 0, 0), S_OK);
    EXPECT_EQ(Plugin->UpdateUserInfo(&Stranger, Name.data(), 7, 0, 0), S_OK);
    EXPECT_EQ(Plugin->UpdateUserInfo(&OwnUserID, "", 0xFFFF, 0, 0), S_OK);
    Plugin->UpdateUserInfo(nullptr, Name.data(), 1, 0, 0);
    Plugin->UpdateUserInfo(&SecondUserID, nullptr, 1, 0, 0);
    EXPECT_THAT(Host().Frames, IsEmpty());
    EXPECT_THAT(Host().ClosedTables, IsEmpty());
}

// SeatedOwn is passed to FillRoom, and -1 skips FillRoom; LeavesSeat chooses between
// SeatedLeaveFrames and a single leave-room frame as the expected output.
struct TCloseCase {
    const char* Name;
    int SeatedOwn; // -1: no user list
    bool GameRunning;
    bool LeavesSeat;
};

// Lets googletest show the case's name in failure messages instead of its raw bytes.
void PrintTo(const TCloseCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

class TClosePluginTest : public TTableTest, public ::testing::WithParamInterface<TCloseCase> {};

// The first ClosePlugin sends the expected frames, closes the table with its cookie, plays the
// exit sound and tells the host last; the second does nothing.
TEST_P(TClosePluginTest, SendsTheLeaveFramesAndClosesTheTableOnce) {
    StartTable();
    if (GetParam().SeatedOwn >= 0) FillRoom(static_cast<std::uint8_t>(GetParam().SeatedOwn));
    if (GetParam().GameRunning) {
        ASSERT_EQ(Send(TPluginFrameWriter::TableFrame(0, TPluginFrame::GameStart)), S_OK);
    }
    Forget();

    EXPECT_EQ(Plugin->ClosePlugin(0), S_OK);
    EXPECT_EQ(SentFrames(),
              GetParam().LeavesSeat ? SeatedLeaveFrames() : std::vector<TFrame>{LeaveRoomFrame(OwnUserID)});
    EXPECT_THAT(Host().ClosedTables, ElementsAre(Cookie));
    ASSERT_FALSE(Host().Calls.empty());
    EXPECT_EQ(Host().Calls.back(), 12); // the host is told last
    EXPECT_THAT(Played(), ElementsAre("Public_Exit.wav"));

    Forget();
    EXPECT_EQ(Plugin->ClosePlugin(0), S_OK);
    EXPECT_THAT(Host().Calls, IsEmpty());
    EXPECT_THAT(Played(), IsEmpty());
}

// The name generator makes each instance's test name end in its case Name, such as Seated.
INSTANTIATE_TEST_SUITE_P(Seats, TClosePluginTest,
                         ::testing::Values(TCloseCase{"NoUserList", -1, false, false},
                                           TCloseCase{"Watching", 0, false, false},
                                           TCloseCase{"Seated", 1, false, true},
                                           TCloseCase{"SeatedDuringAGame", 1, true, true}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// When the host's close call fails, ClosePlugin returns that failure but still counts as closed,
// so a second call makes no host call.
TEST_F(TEntryObjectTest, ClosePluginFailsWithTheHostsCloseFailureAndStaysClosed) {
    StartTable();
    Host().Failures[12] = E_FAIL;
    EXPECT_EQ(Plugin->ClosePlugin(0), E_FAIL);
    Forget();
    EXPECT_EQ(Plugin->ClosePlugin(0), S_OK);
    EXPECT_THAT(Host().Calls, IsEmpty());
}

TEST_F(TEntryObjectTest, ClosingTheWindowOfAWatcherLeavesAtOnce) {
    StartTable();
    // FillRoom(0) is the watching setup of the close cases, so closing the window sends only the
    // leave-room frame and closes the table without a question.
    FillRoom(0);
    QWidget* Window = TableWindow();
    ASSERT_NE(Window, nullptr);
    Window->close();
    QApplication::processEvents();
    EXPECT_THAT(SentFrames(), ElementsAre(LeaveRoomFrame(OwnUserID)));
    EXPECT_THAT(Host().ClosedTables, ElementsAre(Cookie));
}

// LeaveRule1 set to 1 together with a running game makes the close ask first; Modals hides the
// question unanswered, so no frame is sent and the table stays open.
TEST_F(TEntryObjectTest, ClosingTheWindowDuringAGameAsksAndAnUnansweredQuestionKeepsThePlayer) {
    StartTable();
    FillRoom(1);
    TPluginTableSetupMessage Setup;
    Setup.TableSetup.LeaveRule1 = 1;
    ASSERT_EQ(Send(TPluginFrameWriter::GameData(0, TPluginFrameWriter::TableSetupMessage(Setup))), S_OK);
    ASSERT_EQ(Send(TPluginFrameWriter::TableFrame(0, TPluginFrame::GameStart)), S_OK);
    Forget();

    QWidget* Window = TableWindow();
    ASSERT_NE(Window, nullptr);
    Window->close();
    QApplication::processEvents();
    EXPECT_TRUE(Modals.SawText("正在游戏中,如果您现在退出,\r\n将会扣除您的积分或游戏豆! "));
    EXPECT_THAT(Host().Frames, IsEmpty());
    EXPECT_THAT(Host().ClosedTables, IsEmpty());
}

} // namespace
