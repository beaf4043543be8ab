// Two copies of the table at one table: the second one is blocked, tells the player, and closes.
#include "frames/PluginFrame.h"
#include "plugin/PluginComServer.h"
#include "plugin/ShareFixture.h"

#include <cstdio>

namespace {

// Each test starts a first copy through the fixture's form and then builds a TSecondTable with the
// same cookie. Whether the second copy is blocked depends only on whether the first is still
// alive.
class SecondCopy : public TShareFixture {
protected:
    // A second table form with the same class and cookie, its own host and a dialog that answers.
    struct TSecondTable {
        // Log, Host and Form are declared before Dialog, so they are built before this initializer
        // hands Dialog the log and the form as its parent. Reordering the members would pass
        // objects that are not built yet. The start uses OwnID + 1 but the fixture's cookie, so
        // only the cookie ties the two copies together.
        explicit TSecondTable(SecondCopy& Test) : Dialog(new TRecordingDialog(Log, &Form)) {
            Form.PluginShare()->SetPluginDialog(Dialog);
            Form.PluginShare()->SetModuleFolder(Test.ModuleFolder.path().toStdString() + "/");
            Form.PluginShare()->SetInterface(Host);
            Form.PluginShare()->StartPlugin("斗地主", "第二个号", Test.Cookie, 1, OwnID + 1, 0);
        }
        // Drops the reference the test took with new. The hub takes its own reference through
        // SetInterface, as the reference count in NewHostInterfaceReplacesTheOldOne shows.
        ~TSecondTable() { Host->Release(); }

        TCallLog Log;
        TRecordingHost* Host = new TRecordingHost;
        TFormPluginClient Form;
        TRecordingDialog* Dialog;
    };
};

// Byte 0 holds the frame kind and byte 9 the sub code, which follows one kind byte and an
// eight-byte id. A frame shorter than 10 bytes never matches.
bool SendsTableFrame(const std::vector<TRecordingHost::TSentFrame>& Frames, std::uint8_t Sub) {
    return std::any_of(Frames.begin(), Frames.end(), [&](const TRecordingHost::TSentFrame& Frame) {
        return Frame.Data.size() >= 10 && Frame.Data[0] == TPluginFrame::TableMain && Frame.Data[9] == Sub;
    });
}

TEST_F(SecondCopy, IsBlockedShowsTheRefusalAndCloses) {
    AddSound("Public_Error.wav");
    Share.SetInterface(Host);
    Share.StartPlugin("斗地主", "自己", Cookie, 1, OwnID, 0);
    EXPECT_TRUE(SendsTableFrame(Host->Frames, TPluginFrame::EnterTable)) << "the first copy enters the table";
    EXPECT_FALSE(Share.Blocked());

    TSecondTable Second(*this);
    TCustomPluginShare& Blocked = *Second.Form.PluginShare();
    EXPECT_TRUE(Blocked.Blocked());
    ASSERT_EQ(Second.Dialog->Shown.size(), 1u);
    const TRecordingDialog::TShown& Shown = Second.Dialog->Shown[0];
    EXPECT_EQ(std::tuple(Shown.Mode, Shown.Title, Shown.Message, Shown.Button1, Shown.LifeCount),
              std::tuple(TCustomPluginDialog::OneButton, std::string("作弊嫌疑"),
                         std::string("同一桌不可启动两个号,您不能坐在这里！"), std::string("退出"), 10));
    EXPECT_TRUE(Blocked.Closed());
    EXPECT_EQ(Second.Host->ClosedTables, std::vector<std::int64_t>{Cookie});
    EXPECT_FALSE(SendsTableFrame(Second.Host->Frames, TPluginFrame::EnterTable));
    // The error sound can be found only because AddSound put the file into the sound folder before
    // the start.
    EXPECT_TRUE(std::any_of(Sounds->Commands.begin(), Sounds->Commands.end(), [](const std::string& Command) {
        return Command.find("Public_Error.wav") != std::string::npos;
    }));

    // A blocked table sends none of the table's frames.
    Second.Host->Frames.clear();
    Blocked.SendReady();
    Blocked.SendChat("你好");
    Blocked.SendGameData(std::vector<std::uint8_t>{1}, 0);
    Blocked.SendUserFlag(1, OwnID);
    Blocked.RequestSeat(1, 1);
    // SendBroadcast still returns 1 for the blocked copy, yet nothing reaches the host.
    EXPECT_EQ(Blocked.SendBroadcast("大家好"), 1);
    EXPECT_TRUE(Second.Host->Frames.empty());
    EXPECT_FALSE(Share.Blocked()) << "the first copy plays on";
}

TEST_F(SecondCopy, TableIsFreeAgainOnceTheFirstCopyIsGone) {
    auto First = std::make_unique<TFormPluginClient>();
    First->PluginShare()->SetModuleFolder(ModuleFolder.path().toStdString() + "/");
    First->PluginShare()->StartPlugin("斗地主", "自己", Cookie, 1, OwnID, 0);
    // Destroying the first form frees the cookie again. This copy never got a host.
    First.reset();
    TSecondTable Second(*this);
    EXPECT_FALSE(Second.Form.PluginShare()->Blocked());
    EXPECT_TRUE(Second.Dialog->Shown.empty());
}

TEST_F(SecondCopy, OtherTablesAreNotBlocked) {
    Start();
    TFormPluginClient Other;
    Other.PluginShare()->SetModuleFolder(ModuleFolder.path().toStdString() + "/");
    const std::int64_t OtherCookie = UniqueCookie() | 0xABC;
    Other.PluginShare()->StartPlugin("斗地主", "自己", OtherCookie, 1, OwnID, 0);
    EXPECT_FALSE(Other.PluginShare()->Blocked());
    char Hex[20];
    // %llX gives upper-case hex without leading zeros, so a cookie of 0x1F2ABC makes the marker
    // end in -1F2ABC.
    std::snprintf(Hex, sizeof Hex, "%llX", static_cast<unsigned long long>(OtherCookie));
    EXPECT_EQ(Other.PluginShare()->MarkerText(), TPluginComServer::ClassIdText() + "-" + Hex);
}

} // namespace
