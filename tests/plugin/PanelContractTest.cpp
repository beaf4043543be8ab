// What the panel contracts do by themselves: the game client's table setup and system text, its leave
// rules and names, the user panel's watcher rule, the dialog's modal show, and the order of the steps
// the hub runs on its panels.
#include "base/GbkText.h"
#include "plugin/PluginUserMenu.h"
#include "plugin/ShareFixture.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QTimer>

namespace {

using F = TPluginFrameWriter;

// Starts the hub, seats Zhang and clears the log and the frames.
class PanelContract : public TShareFixture {
protected:
    void SetUp() override {
        Start();
        EnterUsers({User(30001, 1, 1, "张三")});
        TakeLog();
        TakeFrames();
    }
    static std::vector<std::int64_t> Ids(const std::vector<TPluginPlayerEntry>& Players) {
        std::vector<std::int64_t> Result;
        for (const TPluginPlayerEntry& Player : Players)
            Result.push_back(Value(Player.UserID));
        return Result;
    }
    // Own, Zhang and Wang in that order, the order Ids must read back.
    static TPluginTableSetupMessage ThreePlayers() {
        TPluginTableSetupMessage Setup;
        Setup.Players = {MakePlayerEntry(OwnID, "自己", 0, 0, 2), MakePlayerEntry(30001, "张三", 1, 1, 7),
                         MakePlayerEntry(30003, "王五", 2, 0, 0)};
        return Setup;
    }
};

TEST_F(PanelContract, TableSetupIsStoredAndAcknowledgedOnce) {
    TPluginTableSetupMessage Setup = ThreePlayers();
    Setup.SetupValues.SetupValue1 = 7;
    Setup.SetupValues.SetupValue5 = 9;
    Setup.TableSetup.MinGames = 4;
    TPluginTableSetup& Block = Setup.TableSetup;
    WriteCountedString("金币", Block.CoinName, sizeof Block.CoinName);
    WriteCountedString("豆子", Block.BeanName, sizeof Block.BeanName);
    WriteCountedString("经验", Block.ScoreName, sizeof Block.ScoreName);
    SetupTable(Setup);
    EXPECT_EQ(Client->SetupValues().SetupValue1, 7);
    EXPECT_EQ(Client->SetupValues().SetupValue5, 9);
    EXPECT_EQ(Client->MinGames(), 4);
    EXPECT_EQ(std::tuple(Share.CoinName(), Share.BeanName(), Share.ScoreName()),
              std::tuple(std::string("金币"), std::string("豆子"), std::string("经验")));
    EXPECT_EQ(Ids(Client->Players()), (std::vector<std::int64_t>{OwnID, 30001, 30003}));
    EXPECT_EQ(Client->PlayerNickName(30001), "张三");
    EXPECT_EQ(Client->GamesPlayed(30001), 7);
    // An id that no entry has gives back an entry with UserID 0.
    EXPECT_EQ(Client->FindPlayerEntry(0).UserID, 0);
    const auto Frames = TakeFrames();
    ASSERT_EQ(Frames.size(), 1u);
    // The hub answers the setup with one 9-byte frame whose first byte is 7, and refreshes the
    // user panel.
    EXPECT_EQ(Frames[0].Data.size(), 9u);
    EXPECT_EQ(Frames[0].Data[0], 7) << "the acknowledgement";
    EXPECT_TRUE(std::find(Log.begin(), Log.end(), "user.Refresh") != Log.end());

    // A second setup is stored again but sends no second acknowledgement.
    SetupTable(Setup);
    EXPECT_TRUE(TakeFrames().empty()) << "acknowledged once";
}

TEST_F(PanelContract, PlayerListOutOfRangeKeepsThePlayersAndZeroEmptiesThem) {
    SetupTable(ThreePlayers());
    std::vector<std::uint8_t> Message = TPluginFrameWriter::TableSetupMessage(ThreePlayers());
    const std::int32_t TooMany = 201;
    // The player count is the int32 at byte 148 of the message; 201 or -1 keeps the three players,
    // while a setup with none empties the list.
    std::memcpy(Message.data() + 148, &TooMany, 4);
    Command(F::GameData(0, Message));
    EXPECT_EQ(Client->Players().size(), 3u);
    const std::int32_t Negative = -1;
    std::memcpy(Message.data() + 148, &Negative, 4);
    Command(F::GameData(0, Message));
    EXPECT_EQ(Client->Players().size(), 3u);
    SetupTable(TPluginTableSetupMessage{});
    EXPECT_TRUE(Client->Players().empty());
}

TEST_F(PanelContract, ShortTableSetupsTakeWhatIsThere) {
    const std::vector<std::uint8_t> Message = TPluginFrameWriter::TableSetupMessage(ThreePlayers());
    const auto Cut = [&](std::size_t Size) {
        return std::vector<std::uint8_t>(Message.begin(), Message.begin() + Size);
    };
    // 147 bytes are no setup; 150 hold the block but not the count at bytes 148 to 151; 152 + 2*63
    // + 30 hold the count, two whole 63-byte entries and part of a third, so two players.
    Command(F::GameData(0, Cut(147)));
    EXPECT_TRUE(TakeFrames().empty()) << "too short for the setup block: not a setup";
    EXPECT_EQ(Client->Players().size(), 0u);
    Command(F::GameData(0, Cut(150)));
    EXPECT_EQ(TakeFrames().size(), 1u) << "the setup block is whole";
    EXPECT_EQ(Client->Players().size(), 0u) << "no player count";
    Command(F::GameData(0, Cut(152 + 2 * 63 + 30)));
    EXPECT_EQ(Ids(Client->Players()), (std::vector<std::int64_t>{OwnID, 30001})) << "whole entries only";
}

TEST_F(PanelContract, MatchTablesDisableChatAndMenuAndHiddenTablesHideUsers) {
    TPluginTableSetupMessage Setup = ThreePlayers();
    Setup.TableSetup.MatchMode = 1;
    Setup.TableSetup.ChatDisabled = 0;
    Setup.TableSetup.HideUserInfo = 1;
    SetupTable(Setup);
    EXPECT_EQ(Chat->ChatDisabled(), 1) << "a match keeps the chat off";
    EXPECT_FALSE(Share.MenuEnabled());
    EXPECT_EQ(UserPanel->HideUserInfo(), 1);
    EXPECT_TRUE(Share.IsUserInfoHidden());
    Setup.TableSetup.MatchMode = 0;
    Setup.TableSetup.ChatDisabled = 1;
    SetupTable(Setup);
    EXPECT_EQ(Chat->ChatDisabled(), 1);
    EXPECT_FALSE(Share.UserMenu()->Item(TPluginUserMenu::NickNameItem)->isVisible());
}

TEST_F(PanelContract, HasPlayedEnough) {
    TPluginTableSetupMessage Setup;
    Setup.TableSetup.MinGames = 3;
    Setup.TableSetup.MinPlayerCount = 3;
    Setup.Players = {MakePlayerEntry(1, "a", 0, 0, 0), MakePlayerEntry(2, "b", 1, 0, 3),
                     MakePlayerEntry(3, "c", 2, 0, 1), MakePlayerEntry(4, "d", 0, 1, 1)};
    SetupTable(Setup);
    EXPECT_TRUE(Client->HasPlayedEnough(1)) << "no game yet";
    EXPECT_TRUE(Client->HasPlayedEnough(2)) << "as many as the minimum";
    EXPECT_FALSE(Client->HasPlayedEnough(3)) << "one game of three, three players checked";
    EXPECT_TRUE(Client->HasPlayedEnough(4)) << "not checked";
    EXPECT_TRUE(Client->HasPlayedEnough(5)) << "not a player";
    EXPECT_EQ(Client->CountChecked(), 3);
    Setup.TableSetup.MinPlayerCount = 4;
    SetupTable(Setup);
    EXPECT_TRUE(Client->HasPlayedEnough(3)) << "fewer checked players than needed";
}

TEST_F(PanelContract, NamesWithoutClientAndLongCountedStrings) {
    std::vector<std::uint8_t> Message = TPluginFrameWriter::TableSetupMessage(ThreePlayers());
    // A bean name whose length byte says more than its 21-byte field holds.
    Message[19 + 87] = 255;
    // The field runs from 19+87 to 19+108, so a length of 255 is cut at the field's end: the
    // default name, then the 14 'x' from 19+94 on.
    std::fill(Message.begin() + 19 + 88 + 6, Message.begin() + 19 + 108, 'x');
    Command(F::GameData(0, Message));
    EXPECT_EQ(Share.BeanName(), "游戏豆" + std::string(14, 'x'));
    EXPECT_EQ(Share.ScoreName(), "积分");
    // Without a client, the three names fall back to their defaults.
    Share.SetPluginClient(nullptr);
    EXPECT_EQ(std::tuple(Share.CoinName(), Share.BeanName(), Share.ScoreName()),
              std::tuple(std::string("吧币"), std::string("游戏豆"), std::string("积分")));
}

TEST_F(PanelContract, SystemTextMessageIsAPrompt) {
    // The message is byte 254, GBK text, a NUL and 'x'; the text stops at the NUL and becomes a
    // one-button prompt with life count 3.
    std::vector<std::uint8_t> Message = {254};
    const std::string Text = Utf8ToGbk("服务器将重启");
    Message.insert(Message.end(), Text.begin(), Text.end());
    Message.push_back(0);
    Message.push_back('x');
    Command(F::GameData(0, Message));
    ASSERT_EQ(Dialog->Shown.size(), 1u);
    EXPECT_EQ(Dialog->Shown[0].Title, "提示");
    EXPECT_EQ(Dialog->Shown[0].Message, "服务器将重启");
    EXPECT_EQ(Dialog->Shown[0].Button1, "确定");
    EXPECT_EQ(Dialog->Shown[0].LifeCount, 3);
    EXPECT_EQ(Dialog->Shown[0].Mode, TCustomPluginDialog::OneButton);
}

TEST_F(PanelContract, ClientStartShowsTheClientVersion) {
    // Initialize sets SetupValue1 to 1 and shows the version line as system text.
    Client->Initialize();
    EXPECT_EQ(Client->SetupValues().SetupValue1, 1);
    EXPECT_EQ(TakeLog(), (TCallLog{"client.Initialize", "client.OnSystemText 当前客户端版本为:2.121.0.18",
                                   "chat.AddLine 7 当前客户端版本为:2.121.0.18"}));
}

TEST_F(PanelContract, WatcherFlagGoesToWhoeverComesToTheOwnSeat) {
    // With watcher flag 2, each user who comes to seat 0 gets a 19-byte frame of sub type 33, id
    // at bytes 10 to 17 and the flag at byte 18: 30003 enters there and 30004 moves there from
    // seat 1; the repeated seat frame ending in 0 sends nothing.
    UserPanel->SetWatcherFlag(2);
    Command(F::UserEnter(User(30003, 0, 0, "王五")));
    Command(F::UserEnter(User(30004, 1, 0, "赵六")));
    Command(F::UserSeat(30004, 0, 0));
    Command(F::UserSeat(30004, 0, 0, 0));
    const auto Frames = TakeFrames();
    std::vector<std::int64_t> Flagged;
    for (const auto& Frame : Frames) {
        ASSERT_EQ(Frame.Data.size(), 19u);
        ASSERT_EQ(Frame.Data[9], 33);
        EXPECT_EQ(Frame.Data[18], 2);
        std::int64_t Id;
        std::memcpy(&Id, Frame.Data.data() + 10, 8);
        Flagged.push_back(Id);
    }
    EXPECT_EQ(Flagged, (std::vector<std::int64_t>{30003, 30004}));
}

TEST_F(PanelContract, StepsRunOnThePanelsInTheirOrder) {
    // Every panel saves its options, and then every panel is finalized in the same order; a second
    // call logs nothing and the host closes the table once.
    Share.ClosePlugin();
    EXPECT_EQ(TakeLog(),
              (TCallLog{"user.SaveOptions", "chat.SaveOptions", "client.SaveOptions", "score.SaveOptions",
                        "action.SaveOptions", "dialog.SaveOptions", "option.SaveOptions", "user.Finalize",
                        "chat.Finalize", "client.Finalize", "score.Finalize", "action.Finalize",
                        "dialog.Finalize", "option.Finalize"}));
    Share.ClosePlugin();
    EXPECT_TRUE(TakeLog().empty()) << "at most once";
    EXPECT_EQ(Host->ClosedTables.size(), 1u);
}

TEST_F(PanelContract, ForwardersReachTheHub) {
    // Each forwarder logs one call on the panel it reaches, in call order.
    Client->ShowActionPanel();
    Client->ShowOptionPanel();
    Share.ShowAdvicePanel();
    Option->AcceptOptions();
    Client->SetChatInput("你好", true);
    Client->ShowSystemMessage(false, "房间消息");
    EXPECT_EQ(TakeLog(),
              (TCallLog{"action.ShowPanel", "option.ShowPanel", "advice.ShowPanel", "client.OnOptionAccepted",
                        "chat.SetInput 你好 true", "chat.AddLine 8 房间消息"}));
    EXPECT_TRUE(Client->IsGameRunning() == Share.GameRunning());
    EXPECT_EQ(Client->OwnUserID(), OwnID);
}

class Dialogs : public testing::Test {
protected:
    QWidget Form;
    TCustomPluginDialog* Dialog = new TCustomPluginDialog(&Form);
};

TEST_F(Dialogs, LifeCountEndsTheShowWithZero) {
    Dialog->SetMessage("等待");
    // Life count 1 ends ShowModal with 0, clears the message and hides the dialog.
    Dialog->SetLifeCount(1);
    EXPECT_EQ(Dialog->ShowModal(), 0);
    EXPECT_EQ(Dialog->Message(), "") << "the message is cleared after a show";
    EXPECT_FALSE(Dialog->isVisible());
}

TEST_F(Dialogs, EnterAndEscapeAnswer) {
    for (const auto& [Key, Result] : {std::pair(Qt::Key_Return, 1), std::pair(Qt::Key_Escape, 2)}) {
        // singleShot 0 runs the key press inside ShowModal's loop; Return answers 1 and Escape 2.
        QTimer::singleShot(0, Dialog, [this, Key = Key] {
            QKeyEvent Press(QEvent::KeyPress, Key, Qt::NoModifier);
            QCoreApplication::sendEvent(Dialog, &Press);
        });
        EXPECT_EQ(Dialog->ShowModal(), Result);
    }
}

TEST_F(Dialogs, FinalizeEndsTheDialogOnScreen) {
    // Finalize during the show ends it with 3 and clears Busy.
    QTimer::singleShot(0, Dialog, [this] {
        EXPECT_TRUE(Dialog->Busy());
        Dialog->Finalize();
    });
    EXPECT_EQ(Dialog->ShowModal(), 3);
    EXPECT_FALSE(Dialog->Busy());
}

TEST_F(Dialogs, DialogWithoutFormConsentsAtOnce) {
    TCustomPluginDialog Alone;
    // With no form, the dialog answers 1 without being shown.
    EXPECT_EQ(Alone.ShowModal(), 1);
}

TEST_F(Dialogs, SettersKeepWhatTheyAreGiven) {
    // SetMode returns the dialog itself; the captions default to 确定 and 取消; GetSelection is -1
    // with no options.
    EXPECT_EQ(Dialog->SetMode(TCustomPluginDialog::TwoButtons), Dialog);
    EXPECT_EQ(Dialog->Mode(), TCustomPluginDialog::TwoButtons);
    EXPECT_EQ(std::pair(Dialog->Button1Caption(), Dialog->Button2Caption()),
              std::pair(std::string("确定"), std::string("取消")));
    Dialog->SetOptions({"一", "二"});
    EXPECT_EQ(Dialog->Options().size(), 2u);
    Dialog->SetOptions({});
    EXPECT_TRUE(Dialog->Options().empty());
    EXPECT_EQ(Dialog->GetSelection(), -1);
}

} // namespace
