// A person's games at the lobby's table: the built module's table window at the lobby's own server in this
// process, played by mouse clicks only, each at the place the red skin's layout gives (ready, the bids,
// the rob and show-cards answers, cards of the hand, play, pass and hint), with the computer players in the
// other seats. Before each click the test checks that what shows agrees with the server's records, and
// every game message the table sends must be one the server's game takes.
#include "integration/LobbyTableFixture.h"
#include "platform/Com.h"
#include "resources/ConfigPoint.h"
#include "resources/TemplatePicConfigMgr.h"
#include "room/DdzComputerIdentity.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QTest>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QWidget>

#include <algorithm>

namespace {

// Hint presses a player makes on one turn before he passes.
constexpr int MaxHints = 16;
constexpr int GameLimitMs = 60000;

TDdzRoomOptions RoomOptions() {
    TDdzRoomOptions Options;
    Options.TableCount = 1;
    Options.BotThinkMs = 0;
    // Deals in which the player is asked to bid, to rob the landlord and to show his cards.
    Options.Seed = 38;
    Options.Rules.IntRules()[TTemplateGameRuleMgr::DealTime].Value = 1;
    Options.Rules.IntRules()[TTemplateGameRuleMgr::ResultTime].Value = 1;
    return Options;
}

// The red skin's layout, which the table takes when no option says otherwise.
const TTemplatePicConfig& Layout(const std::string& ModuleFolder) {
    static const TTemplatePicConfigMgr Config = [&] {
        TTemplatePicConfigMgr Loaded;
        Loaded.PackMgr().LoadPack(ModuleFolder + "Image/" + GUIDToString(CLSID_PellimorTable) +
                                  "/GameImageRed.dat");
        Loaded.LoadPicConfig();
        return Loaded;
    }();
    return Config;
}

QPoint Centre(const TConfigPngButton& Button) {
    return {Button.Pos.Left + Button.TileSize.SmallWidth / 2,
            Button.Pos.Top + Button.TileSize.SmallHeight / 2};
}

// What the player does with each decision.
struct TPlayStyle {
    bool Bid = false; // the highest bid offered, or none
    bool Rob = false;
    bool ShowCards = false;
};

// The decisions the player took, by kind.
struct TDecisions {
    int Bids = 0, Robs = 0, ShowCards = 0, Leads = 0, Follows = 0, Passes = 0;
};

class TTableByClicksTest : public TLobbyTableFixture {
protected:
    TTableByClicksTest() : TLobbyTableFixture(RoomOptions(), false) {}

    const TTemplatePicConfig& Skin() const { return Layout(Table().Folder.Path()); }
    const TDdzTable& Game() const { return Room.Table(0).Game(); }
    const TGameCardAry& OwnHand() const { return Game().Seats()[OwnSeat].GameInfo.HandCards; }

    // The table window and its game area, whose corner is the origin of the layout's places.
    QWidget* Window() const { return TableWindow(); }
    QWidget* GameArea() const {
        return Window() ? Window()->findChild<QWidget*>("PanelGameClient") : nullptr;
    }
    // The named control when it shows on the table.
    QWidget* Shown(const QString& Name) const {
        QWidget* Control = Window() ? Window()->findChild<QWidget*>(Name) : nullptr;
        return Control && Control->isVisibleTo(Window()) ? Control : nullptr;
    }

    // A left click on the window at a place of the game area, where the control of that name must be on
    // top: the click goes to the widget under the point, as a person's click would.
    void ClickAt(QPoint Place, const QString& Expected) {
        ASSERT_NE(GameArea(), nullptr);
        const QPoint InWindow = GameArea()->mapTo(Window(), Place);
        QWidget* Under = Window()->childAt(InWindow);
        ASSERT_NE(Under, nullptr) << Expected.toStdString() << " at " << Place.x() << "," << Place.y();
        ASSERT_EQ(Under->objectName(), Expected)
            << "covered by a " << Under->metaObject()->className() << " at " << Place.x() << "," << Place.y();
        QTest::mouseClick(Under, Qt::LeftButton, Qt::NoModifier, Under->mapFrom(Window(), InWindow));
    }
    void ClickButton(const TConfigPngButton& Button, const QString& Name) { ClickAt(Centre(Button), Name); }

    // The player's hand row lies centred on its place, each card showing a spacing's width of itself but the
    // last, which shows whole; a lowered card lies the raise height below the row's top.
    QPoint CardPlace(int Index, int Count) const {
        const TConfigGameUserCard& Cards = Skin().GameUserCard;
        const TConfigCardLayout& Row = Cards.SelfCard;
        const int Width = Row.CardImageList.SmallWidth, Spacing = Row.CardIntervalHorizontal;
        const int Left = Cards.HandCardPos.Seat[0].Left - ((Count - 1) * Spacing + Width) / 2;
        const int Shows = Index == Count - 1 ? Width : Spacing;
        return {Left + Index * Spacing + Shows / 2,
                Cards.HandCardPos.Seat[0].Top + Row.SelectedInterval + Row.CardImageList.SmallHeight / 2};
    }
    // The hand row once it holds the cards of the server's record (the deal animation has ended).
    bool HandRowComplete() const {
        const QWidget* Row = Shown("HandCard0");
        const TConfigCardLayout& Layout = Skin().GameUserCard.SelfCard;
        const int Count = int(OwnHand().size());
        return Row &&
               Row->width() == (Count - 1) * Layout.CardIntervalHorizontal + Layout.CardImageList.SmallWidth;
    }

    // Clicks, then waits until the room has announced the decision the click sent; false when the click
    // sent nothing.
    bool Decide(const std::function<void()>& Click) {
        const int Sent = Link.Sent();
        Click();
        if (Link.Sent() == Sent) return false;
        EXPECT_TRUE(RunUntil([&] { return Link.Decided() == Link.Sent(); }, 5000))
            << "the room took the decision";
        return true;
    }

    // The person looks at the table and answers what it asks, if anything. Each decision control that shows
    // must agree with the server: the decision is the player's to take now.
    void Look() {
        if (!Window() || Link.Decided() != Link.Sent()) return;
        const std::uint8_t State = Game().GameState();
        const bool OwnTurn = Game().CurrentSeat() == OwnSeat;
        if (Shown("Declare0")) {
            ASSERT_TRUE(State == TGameState::Declaring && OwnTurn) << "bid buttons in state " << int(State);
            ++Made.Bids;
            int Bid = 0;
            for (int Offered = 3; Style.Bid && Offered > 0 && !Bid; --Offered)
                if (QWidget* Button = Shown(QString("Declare%1").arg(Offered)); Button && Button->isEnabled())
                    Bid = Offered;
            Decide([&] { ClickButton(Skin().DeclareInfo.Declare[Bid], QString("Declare%1").arg(Bid)); });
        } else if (Shown("ButtonRobLord")) {
            ASSERT_TRUE(State == TGameState::RobbingLord && OwnTurn) << "rob buttons in state " << int(State);
            ++Made.Robs;
            Decide([&] {
                if (Style.Rob)
                    ClickButton(Skin().ButtonRobLord, "ButtonRobLord");
                else
                    ClickButton(Skin().ButtonNoRobLord, "ButtonNoRobLord");
            });
        } else if (Shown("ButtonMingPai")) {
            ASSERT_TRUE(State == TGameState::ShowingCards && OwnTurn)
                << "show buttons in state " << int(State);
            ++Made.ShowCards;
            Decide([&] {
                if (Style.ShowCards)
                    ClickButton(Skin().ButtonMingPai, "ButtonMingPai");
                else
                    ClickButton(Skin().ButtonNoMingPai, "ButtonNoMingPai");
            });
        } else if (Shown("BtnOnlyDiscard")) {
            ASSERT_TRUE(State == TGameState::Discarding && OwnTurn && Game().TrickSeat() == OwnSeat);
            Lead();
        } else if (Shown("BtnDiscard")) {
            ASSERT_TRUE(State == TGameState::Discarding && OwnTurn && Game().TrickSeat() != OwnSeat);
            Follow();
        } else if (Shown("ButtonReady") && !Game().Seats()[OwnSeat].ReadyFlag) {
            ClickAt(ReadyPlace(), "ButtonReady");
            EXPECT_TRUE(RunUntil(
                [&] {
                    return Game().Seats()[OwnSeat].ReadyFlag || Game().GameState() >= TGameState::Dealing;
                },
                5000));
        }
    }
    QPoint ReadyPlace() const {
        const TConfigPosPngAnimation& Ready = Skin().ButtonReady;
        return {Ready.Pos.Left + Ready.Animation.TileSize.SmallWidth / 2,
                Ready.Pos.Top + Ready.Animation.TileSize.SmallHeight / 2};
    }
    // Leading: the player raises the last two cards, lowers the first of them again and plays the one
    // left raised, a single card.
    void Lead() {
        ASSERT_TRUE(RunUntil([&] { return HandRowComplete(); }, 5000))
            << "the hand row holds the record's cards";
        const int Count = int(OwnHand().size()), Before = Count;
        ClickAt(CardPlace(Count - 1, Count), "HandCard0");
        if (Count > 1) {
            // The raised last card lies higher now; the one before it is still low.
            ClickAt(CardPlace(Count - 2, Count), "HandCard0");
            ClickAt(CardPlace(Count - 2, Count), "HandCard0");
        }
        ASSERT_TRUE(Decide([&] { ClickButton(Skin().DiscardButton.BtnOnlyDiscard, "BtnOnlyDiscard"); }))
            << "a single card is a lead";
        ++Made.Leads;
        EXPECT_EQ(int(OwnHand().size()), Before - 1) << "one card played";
    }
    // Following: hint, then play what the hint raised; another hint while the play is refused; a hint that
    // finds nothing passes by itself, and after the last hint the player passes.
    void Follow() {
        const std::size_t Before = OwnHand().size();
        bool Decided = false;
        for (int Press = 0; Press < MaxHints && !Decided && !HasFatalFailure(); ++Press) {
            Decided = Decide([&] { ClickButton(Skin().DiscardButton.BtnHint, "BtnHint"); }) ||
                      Decide([&] { ClickButton(Skin().DiscardButton.BtnDiscard, "BtnDiscard"); });
        }
        if (!Decided) {
            ASSERT_TRUE(Decide([&] { ClickButton(Skin().DiscardButton.BtnPass, "BtnPass"); }));
        }
        ++(OwnHand().size() < Before ? Made.Follows : Made.Passes);
    }

    // Plays until the result panel shows after the server's result; false at the limit.
    bool PlayToResult() {
        return RunUntil(
                   [&] {
                       if (HasFatalFailure()) return true;
                       Look();
                       return Game().GameState() == TGameState::ShowResult && Shown("ImageGameScore");
                   },
                   GameLimitMs) &&
               !HasFatalFailure();
    }
    // The table as the player sees it, kept for people to look at.
    void Keep(const QString& Name) const {
        QDir().mkpath("/tmp/table-by-clicks");
        Window()->grab().save("/tmp/table-by-clicks/" + Name + ".png");
    }

    TPlayStyle Style;
    TDecisions Made;
};

TEST_F(TTableByClicksTest, APersonPlaysWholeGamesByClicksAndEveryMessageIsLegal) {
    StartLobby();
    ASSERT_TRUE(RunUntil([&] { return Shown("ButtonReady") != nullptr; }, 20000))
        << "the table asks for ready";
    Keep("1-waiting");

    // The first game: the player bids as high as he may, robs and shows his cards when asked.
    Style = {true, true, true};
    ASSERT_TRUE(PlayToResult()) << "no result within " << GameLimitMs << " ms";
    Keep("2-result");
    // The server keeps the player's game, and the top-list button shows the day's ranking it serves.
    const std::optional<TDdzPlayerRecord> Record = Records->Find(OwnUserID);
    ASSERT_TRUE(Record);
    EXPECT_EQ(Record->Games, 1);
    EXPECT_EQ(Record->DayScore, OwnSeatRecord().ScoreInfo.GameScore);
    ClickButton(Skin().BtnTopList, "BtnTopList");
    EXPECT_NE(Shown("TopListDialog"), nullptr);
    QTest::qWait(1000); // the dialog fetches the ranking from the server as it opens
    Keep("2-top-list");
    ClickButton(Skin().BtnTopList, "BtnTopList");
    EXPECT_EQ(Shown("TopListDialog"), nullptr);
    EXPECT_EQ(Game().GameNo(), 1);
    for (const char* Hidden :
         {"BtnOnlyDiscard", "BtnDiscard", "BtnPass", "BtnHint", "Declare0", "ButtonRobLord", "ButtonMingPai"})
        EXPECT_EQ(Shown(Hidden), nullptr) << Hidden << " shows after the game";
    EXPECT_EQ(Game().Seats()[OwnSeat].GameInfo.TrustState, 0) << "the server decided nothing for the player";

    // The next game starts when the player clicks ready; he bids nothing this time.
    Style = {};
    ASSERT_TRUE(RunUntil(
        [&] {
            Look();
            return Game().GameNo() == 2 && Game().GameState() >= TGameState::Dealing;
        },
        20000))
        << "a second game after ready";
    ASSERT_TRUE(PlayToResult());
    EXPECT_EQ(Game().Seats()[OwnSeat].GameInfo.TrustState, 0);

    EXPECT_THAT(Link.Refused(), testing::IsEmpty());
    EXPECT_EQ(Link.Decided(), Link.Sent()) << "each decision the table sent was the player's and was taken";
    // The seed's deals ask the player every kind of decision.
    EXPECT_GE(Made.Bids, 1);
    EXPECT_GE(Made.Robs, 1);
    EXPECT_GE(Made.ShowCards, 1);
    EXPECT_GE(Made.Leads, 1);
    EXPECT_GE(Made.Follows, 1);
    EXPECT_GE(Made.Passes, 1);
    EXPECT_FALSE(ExitCode) << "the lobby stays while the window is open";
}

TEST_F(TTableByClicksTest, ThePlayerOpensTheRoomPanelsAndTalksByKeys) {
    StartLobby();
    ASSERT_TRUE(RunUntil([&] { return Shown("ButtonReady") != nullptr; }, 20000));
    ClickAt(PointOf(Skin().UserList.BtnHide), "PopUserListBtn");
    ClickAt(PointOf(Skin().PluginChat.BtnHide), "PopChatBtn");
    QWidget* UserList = Shown("PluginUser");
    QWidget* Chat = Shown("PluginChat");
    ASSERT_NE(UserList, nullptr) << "the user list opens with its button";
    ASSERT_NE(Chat, nullptr) << "the chat opens with its button";

    // The room's users: the player first, the two computer players by their names (the table is open).
    const auto* Rows = UserList->findChild<QTreeWidget*>();
    ASSERT_NE(Rows, nullptr);
    ASSERT_TRUE(RunUntil([&] { return Rows->topLevelItemCount() == 3; }, 5000));
    int Names = 0;
    while (Names < Rows->columnCount() && Rows->headerItem()->text(Names) != "昵称")
        ++Names;
    ASSERT_LT(Names, Rows->columnCount()) << "a nickname column";
    EXPECT_EQ(Rows->topLevelItem(0)->text(Names), QString::fromStdString(OwnNickName));
    const auto IsComputerName = [](const QString& Name) {
        const auto Known = TDdzComputerIdentity::Names();
        return std::any_of(Known.begin(), Known.end(),
                           [&](const auto& Entry) { return Name == QString::fromUtf8(Entry.NickName); });
    };
    for (int Row = 1; Row < 3; ++Row)
        EXPECT_TRUE(IsComputerName(Rows->topLevelItem(Row)->text(Names))) << Row;
    EXPECT_NE(Rows->topLevelItem(1)->text(Names), Rows->topLevelItem(2)->text(Names));

    // The history of the table lists the same three, the player first.
    ClickAt(PointOf(Skin().HistoryList.BtnHide), "PopHistoryBtn");
    QWidget* History = Shown("HistoryList");
    ASSERT_NE(History, nullptr) << "the history opens with its button";
    const auto* HistoryRows = History->findChild<QTreeWidget*>();
    ASSERT_NE(HistoryRows, nullptr);
    EXPECT_EQ(HistoryRows->topLevelItemCount(), 3);

    // A line typed with keys and sent with Enter goes to the server, and shows with its emoticon.
    auto* Input = Chat->findChild<QComboBox*>();
    ASSERT_NE(Input, nullptr);
    QTest::mouseClick(Input, Qt::LeftButton);
    QTest::keyClicks(Input, "hello /013");
    QTest::keyClick(Input, Qt::Key_Return);
    EXPECT_TRUE(
        RunUntil([&] { return LinesStarting("<- table frame from 10001: chat \"hello /013\"") == 1; }, 5000));
    const auto* View = Chat->findChild<QTextBrowser*>();
    ASSERT_NE(View, nullptr);
    EXPECT_TRUE(RunUntil([&] { return View->toPlainText().contains("hello"); }, 5000));
    EXPECT_TRUE(View->toHtml().contains("<img")) << "the emoticon code shows as a picture";
    Keep("3-room-panels");

    // The settings button of the title bar opens the settings box with the sound and music choices.
    ClickButton(Skin().ButtonSetting, "ButtonSetting");
    QWidget* Settings = Window()->findChild<QWidget*>("PluginSetting");
    ASSERT_NE(Settings, nullptr);
    EXPECT_TRUE(Settings->isVisible());
    EXPECT_TRUE(Settings->findChild<QWidget*>("CheckBoxHaveSound")->isVisible());
    Keep("4-settings");
}

} // namespace
