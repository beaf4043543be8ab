// The table view's controls as the player uses them: where each one stands, what each button sends, the
// gestures on the bare table, the bubbles, the match tips; and the table under bad input, a damaged or
// freed skin, and torn down while its animations run.
#include "cards/CardNotation.h"
#include "cardview/CardViewTable.h"
#include "controls/PluginPictureButton.h"
#include "controls/TemplateAnimationButton.h"
#include "controls/TemplateChatBox.h"
#include "controls/TemplateLabelPicNumber.h"
#include "controls/TemplatePngAnimation.h"
#include "controls/TemplateRushTips.h"
#include "controls/TemplateSinglePngImage.h"
#include "controls/TemplateTaskBox.h"
#include "controls/TemplateTimerNumber.h"
#include "frames/PluginFrameWriter.h"
#include "gamemodel/HexBytes.h"
#include "gamemodel/TemplateGameWriter.h"
#include "panels/PluginBulletin.h"
#include "scores/TopListDialog.h"
#include "table/TableViewTable.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>

#include <chrono>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using TControls = TTemplateTableControls;
using T = TTableViewTable;

// Short names for the fixture's three seats; the tests use them both as indices into the scene's
// users and as the seat argument of the per-seat controls.
constexpr std::int32_t Left = T::LeftSeat, Own = T::OwnSeat, Right = T::RightSeat;

// The text a bubble shows, its lines run together.
QString Shown(const TTemplateChatBox& Bubble) {
    QString Text;
    // Every item of every wrapped line is appended, so a text the bubble broke over several lines
    // still compares equal to the unbroken string it was given.
    for (const TTemplateWrappedText::TLine& Line : Bubble.Text().Lines())
        for (const TTemplateWrappedText::TItem& Item : Line.Items)
            Text += Item.Text;
    return Text;
}

template <typename TPacket> std::string Hex(const TPacket& Packet) {
    // Turns the packet's encoded bytes into hex text, the form in which the tests compare expected
    // packets with what TakeSent returns.
    return ToHex(PacketBytes(Packet));
}

// Fixture over the shared table, with helpers that put the scene into a state, find an empty point
// of the panel and raise one card of the own hand.
class TableViewControls : public TTableViewTable {
protected:
    void InState(std::uint8_t State, std::int32_t Current) {
        // The scene is rebuilt from scratch with 15 seconds left. From ShowingCards on, the left
        // seat is the landlord; in earlier states no seat is (-1). This relies on the game states
        // being ordered numerically.
        SceneState.SetGameState(State);
        SceneState.SetCurrentSeat(Current);
        SceneState.SetTimeLeft(15);
        SceneState.SetLordSeat(State >= TGameState::ShowingCards ? Left : -1);
        // The own hand is these six cards and the other two seats hold 17 each; RaiseLastCard
        // relies on the 3 being the last card of the own row.
        SceneHands("3 4 5 6 7 9", 17, 17);
        SendScene();
        // Drops whatever the scene itself caused to be sent, so each test sees only the packets
        // its own clicks and gestures produce.
        TakeSent();
    }
    // Whether the host was asked to send the own player's ready.
    bool ReadySent() {
        // The exact frame a ready from OwnID would carry. Any recorded frame equal to it counts,
        // wherever it lies among the others.
        const auto Ready = TPluginFrameWriter::TableFrame(OwnID, TPluginFrame::Ready);
        for (const TRecordingHost::TSentFrame& Frame : Host->Frames)
            if (Frame.Data == Ready) return true;
        return false;
    }
    // A point of the game panel where no control lies.
    QPoint BareTable() {
        const QPoint Point(512, 300);
        // The point is fixed. The check fails as soon as a layout change puts a control there,
        // instead of the test quietly clicking that control.
        EXPECT_EQ(Client.childAt(Point), nullptr);
        return Point;
    }
    TTemplatePngCard& LocalRow() { return Controls().Hand().HandRow(Own); }
    void RaiseLastCard() {
        // The click lands 3 pixels inside the last card's left edge and halfway down its height,
        // so it falls within that card's rectangle.
        const QRect Card = LocalRow().CardRect(LocalRow().Count() - 1);
        Click(LocalRow(), Card.topLeft() + QPoint(3, LocalRow().CardHeight() / 2));
        // Because this is an ASSERT inside a void helper, a failure returns only from the helper;
        // the calling test goes on.
        ASSERT_EQ(LocalRow().RaisedCards(), Cards("3"));
    }
};

// ---- Places

TEST_F(TableViewControls, ControlsStandWhereTheLayoutPutsThem) {
    // The controls are positioned only once a scene arrives.
    SendScene();
    TControls& C = Controls();
    // Each button is paired with the layout entry it must stand at. The streamed button id names
    // the failing entry.
    const struct {
        TControls::TButton Button;
        TConfigPos Place;
    } Buttons[] = {
        {TControls::CLogo, Layout().ButtonLogo},
        {TControls::CTrust, Layout().UserOperateBtn.TrustBtn.Pos},
        {TControls::CUnTrust, Layout().UserOperateBtn.UnTrustBtn.Pos},
        {TControls::CSort, Layout().UserOperateBtn.SortBtn.Pos},
        {TControls::CLastTurn, Layout().UserOperateBtn.LastTurnBtn.Pos},
        {TControls::CTopList, Layout().BtnTopList.Pos},
        {TControls::CRob, Layout().ButtonRobLord.Pos},
        {TControls::CNoRob, Layout().ButtonNoRobLord.Pos},
        {TControls::CShowCards, Layout().ButtonMingPai.Pos},
        {TControls::CNoShowCards, Layout().ButtonNoMingPai.Pos},
    };
    for (const auto& Button : Buttons) {
        TPluginPictureButton& Control = C.Button(Button.Button);
        EXPECT_EQ(Control.pos(), PointOf(Button.Place)) << Button.Button;
        // A non-zero width shows the button got a picture, not just a position.
        EXPECT_GT(Control.width(), 0) << Button.Button;
        EXPECT_EQ(Control.parentWidget(), &Client);
    }
    EXPECT_EQ(C.ReadyButton().pos(), PointOf(Layout().ButtonReady.Pos));
    EXPECT_EQ(C.Countdown().pos(), PointOf(Layout().TimerNumber.Pos));
    const TConfigRect& Base = Layout().LabelBaseScore.BaseScore.Rect;
    // The two score labels are checked by full geometry, because the layout gives them a rectangle
    // rather than a point.
    EXPECT_EQ(C.NumberLabel(TControls::CBaseScore).geometry(),
              QRect(Base.Left, Base.Top, Base.Width, Base.Height));
    const TConfigRect& Multi = Layout().LabelBaseScore.Multi.Rect;
    EXPECT_EQ(C.NumberLabel(TControls::CMultiple).geometry(),
              QRect(Multi.Left, Multi.Top, Multi.Width, Multi.Height));
    // Chat bubbles 0 to 2 follow the per-view entries of the layout. The hint bubble, at index
    // CHintBubble, has its own SysHint place.
    for (int View = 0; View < 3; ++View)
        EXPECT_EQ(C.Bubble(View).pos(), PointOf(Layout().UserAndSysCharBox.UserChat.Seat[View])) << View;
    EXPECT_EQ(C.Bubble(TControls::CHintBubble).pos(), PointOf(Layout().UserAndSysCharBox.SysHint));
    const struct {
        TControls::TSign Sign;
        TConfigSeatPos Places;
    } Signs[] = {
        {TControls::CReadySign, Layout().ImageUserReady},
        {TControls::CRobSign, Layout().ImageHintRob},
        {TControls::CNoRobSign, Layout().ImageHintNoRob},
        {TControls::CShowCardsSign, Layout().ImageHintMingPai},
    };
    // A sign's place is looked up by ViewOf(Seat), the seat's place on screen, not by the seat
    // number itself.
    for (const auto& Sign : Signs)
        for (std::int32_t Seat : {Left, Own, Right})
            EXPECT_EQ(C.Sign(Sign.Sign, Seat).pos(), PointOf(Sign.Places.Seat[C.ViewOf(Seat)]))
                << Sign.Sign << Seat;
    EXPECT_EQ(C.FinishedTask().pos(), PointOf(Layout().TaskBox.End));

    // Drawn in the order of the table: later controls lie on top of earlier ones.
    const QObjectList& Children = Client.children();
    const std::vector<const QObject*> Order = {&C.Button(TControls::CLogo),
                                               &C.UserInfo().Box(Own),
                                               &C.Hand().HandRow(Own),
                                               &C.Bids().BidButton(0),
                                               &C.PlayButtons().Button(TTemplateDiscardButton::Follow),
                                               &C.NumberLabel(TControls::CBaseScore),
                                               &C.Button(TControls::CTopList),
                                               &C.ReadyButton(),
                                               &C.Sign(TControls::CReadySign, Own),
                                               &C.Countdown(),
                                               &C.Bubble(0),
                                               &C.Animation(TControls::CWarning, Own),
                                               &C.Animation(TControls::CPlay, Own),
                                               &C.Animation(TControls::CIdentity, Own),
                                               &C.ScoreInfo().Background(),
                                               &C.Button(TControls::CRob),
                                               &C.Sign(TControls::CNoRobSign, Own),
                                               &C.Button(TControls::CShowCards),
                                               &C.Sign(TControls::CShowCardsSign, Own),
                                               &C.TaskBox(),
                                               &C.FinishedTask(),
                                               &C.RushTips()};
    // Only neighbouring entries are compared, which by transitivity fixes the whole bottom-to-top
    // order listed above.
    for (std::size_t Index = 1; Index < Order.size(); ++Index)
        EXPECT_LT(Children.indexOf(Order[Index - 1]), Children.indexOf(Order[Index])) << Index;
}

// ---- Buttons

TEST_F(TableViewControls, ButtonsSendThePlayersDecisions) {
    // Each case gives the state to enter, the own trust state before the click, the button to
    // press and the hex of the single packet it must send.
    const struct {
        const char* Name;
        std::uint8_t State;
        std::uint8_t Trust;
        TControls::TButton Button;
        std::string Sent;
    } Cases[] = {
        {"trustee", TGameState::Declaring, 0, TControls::CTrust, Hex(TPacketQuestTrust{Own, 1})},
        {"cancel trustee", TGameState::Discarding, 1, TControls::CUnTrust, Hex(TPacketQuestTrust{Own, 0})},
        {"rob", TGameState::RobbingLord, 0, TControls::CRob, Hex(TPacketQuestRobLord{Own, 1})},
        {"no rob", TGameState::RobbingLord, 0, TControls::CNoRob, Hex(TPacketQuestRobLord{Own, 0})},
        {"show cards", TGameState::ShowingCards, 0, TControls::CShowCards, Hex(TPacketQuestMingPai{Own, 1})},
        {"no show", TGameState::ShowingCards, 0, TControls::CNoShowCards, Hex(TPacketQuestMingPai{Own, 0})},
    };
    for (const auto& Case : Cases) {
        // The trust state is set before InState because it travels with the scene that InState
        // sends.
        SceneSeats.Users()[Own].GameInfo.TrustState = Case.Trust;
        InState(Case.State, Own);
        TPluginPictureButton& Button = Controls().Button(Case.Button);
        // This stops the whole test, since clicking a button the player cannot see proves nothing.
        ASSERT_TRUE(Button.isVisibleTo(&Client)) << Case.Name;
        Click(Button);
        EXPECT_THAT(TakeSent(), ElementsAre(Case.Sent)) << Case.Name;
    }
    SceneSeats.Users()[Own].GameInfo.TrustState = 0;
    // WaitReady with no seat to act (-1), the state in which the ready button is offered.
    InState(TGameState::WaitReady, -1);
    // Ready goes to the host as a frame rather than as a game packet. Clearing first keeps an
    // earlier ready frame from satisfying the check.
    Host->Frames.clear();
    Click(Controls().ReadyButton());
    EXPECT_TRUE(ReadySent());
}

TEST_F(TableViewControls, ALockedTrusteeIsNotCancelledButExplained) {
    // Trust state 2, unlike the 1 of the cancel case above, leads to a hint instead of a packet.
    SceneSeats.Users()[Own].GameInfo.TrustState = 2;
    InState(TGameState::Discarding, Left);
    Click(Controls().Button(TControls::CUnTrust));
    EXPECT_THAT(TakeSent(), IsEmpty());
    const TTemplateChatBox& Hint = Controls().Bubble(TControls::CHintBubble);
    EXPECT_TRUE(Hint.isVisibleTo(&Client));
    EXPECT_EQ(Shown(Hint), QString::fromStdString(Layout().SysHintMsg.CanNotCacelTrust));
}

TEST_F(TableViewControls, SortLastTurnAndTopListButtons) {
    // The scene gives the left seat a last play of 9. After the scene, its previous play is set to
    // 8 directly, so the last-turn view must show the 8.
    SceneSeats.Users()[Left].GameInfo.LastPlay = Cards("9");
    InState(TGameState::Discarding, Right);
    Seat(Left).GameInfo.PrevPlay = Cards("8");
    TTemplateUserCard& Hand = Controls().Hand();
    // The sort button toggles between two modes, so two clicks bring back the starting mode.
    ASSERT_EQ(Hand.SortMode(), TTemplatePngCard::CSortByValue);
    Click(Controls().Button(TControls::CSort));
    EXPECT_EQ(Hand.SortMode(), TTemplatePngCard::CSortByCount);
    Click(Controls().Button(TControls::CSort));
    EXPECT_EQ(Hand.SortMode(), TTemplatePngCard::CSortByValue);
    Click(Controls().Button(TControls::CLastTurn));
    EXPECT_TRUE(Hand.ShowingLastTurn());
    EXPECT_EQ(Hand.PlayedRow(Left).Cards(), Cards("8"));

    // The top-list button opens the day's top list and closes it again; nothing goes to the server.
    Host->Frames.clear();
    TTopListDialog& TopList = Controls().TopList();
    // The list must start hidden, so the first click is the one that opens it.
    ASSERT_TRUE(TopList.isHidden());
    Click(Controls().Button(TControls::CTopList));
    EXPECT_TRUE(TopList.isVisibleTo(&Client));
    Click(Controls().Button(TControls::CTopList));
    EXPECT_TRUE(TopList.isHidden());
    // Neither click reached the host.
    EXPECT_TRUE(Host->Frames.empty());
}

// ---- Gestures on the table

TEST_F(TableViewControls, TheBareTableClearsTheSelectionAndPlaysWithTheRightButton) {
    // Together with InState's current seat, the own seat is both leading and to act, so raised
    // cards can be played.
    SceneState.SetTrickSeat(Own);
    InState(TGameState::Discarding, Own);
    RaiseLastCard();
    // A double-click on the empty panel drops the raised card without sending anything.
    SendMouse(Client, QEvent::MouseButtonDblClick, BareTable());
    EXPECT_THAT(LocalRow().RaisedCards(), IsEmpty());

    // The card is raised again because the double-click cleared it.
    RaiseLastCard();
    SendMouse(Client, QEvent::MouseButtonPress, BareTable(), Qt::RightButton);
    // A right press on the empty panel plays whatever is raised: here the single 3.
    EXPECT_THAT(TakeSent(), ElementsAre(Hex(TPacketQuestDiscard{Own, Cards("3")})));
}

TEST_F(TableViewControls, BubblesPassTheirGesturesOnAndOtherControlsKeepTheirs) {
    SceneState.SetTrickSeat(Own);
    InState(TGameState::Discarding, Own);
    // The hint is looked up by its key.
    TableView.ShowSystemHint("CardTypeNotValid");
    TTemplateChatBox& Hint = Controls().Bubble(TControls::CHintBubble);
    ASSERT_TRUE(Hint.isVisibleTo(&Client));
    RaiseLastCard();

    // The seat box and its labels are not the table.
    TTemplateSinglePngImage& Box = Controls().UserInfo().Box(Left);
    ASSERT_TRUE(Box.isVisibleTo(&Client));
    // Both presses land 2 pixels into the box, in the box's own coordinates.
    SendMouse(Box, QEvent::MouseButtonPress, QPoint(2, 2), Qt::RightButton);
    SendMouse(Box, QEvent::MouseButtonDblClick, QPoint(2, 2));
    EXPECT_THAT(TakeSent(), IsEmpty());
    // The raised card survives both presses on the box.
    EXPECT_EQ(LocalRow().RaisedCards(), Cards("3"));

    // A right press on the hint bubble acts like one on the bare table and plays the raised card.
    SendMouse(Hint, QEvent::MouseButtonPress, Hint.rect().center(), Qt::RightButton);
    EXPECT_THAT(TakeSent(), ElementsAre(Hex(TPacketQuestDiscard{Own, Cards("3")})));
}

// ---- Texts

TEST_F(TableViewControls, ChatShowsInTheBubbleOfTheSpeakersPlace) {
    // Before any scene, the view has no seats to map the speaker to, so no bubble opens.
    Client.OnChatText("你好", LeftID); // before the table knows its seats
    EXPECT_TRUE(Controls().Bubble(2).isHidden());
    SendScene();
    Client.OnChatText("你好", LeftID);
    // The bubble is picked by the speaker's view, not by his seat number.
    const TTemplateChatBox& Bubble = Controls().Bubble(Controls().ViewOf(Left));
    EXPECT_TRUE(Bubble.isVisibleTo(&Client));
    EXPECT_EQ(Shown(Bubble), QStringLiteral("你好"));
    EXPECT_EQ(Bubble.pos(), PointOf(Layout().UserAndSysCharBox.UserChat.Seat[Controls().ViewOf(Left)]));
    // Views 0 and 1 and the hint bubble must stay hidden, which holds only while the left seat's
    // view is 2.
    for (int Other : {0, 1, TControls::CHintBubble})
        EXPECT_TRUE(Controls().Bubble(Other).isHidden()) << Other;
    // Seats 5 and -1 match no place. These two lines only have to pass without a crash or a logged
    // error.
    TableView.ShowChatText(5, "谁");
    TableView.ShowChatText(-1, "谁");
}

TEST_F(TableViewControls, BulletinsFromTheRoomShowAlongTheTopOverEveryControl) {
    SendScene();
    Command(TPluginFrameWriter::Bulletin("欢迎来到斗地主！"));
    TPluginShowBlt& Banner = Controls().Bulletin();
    // One tick by hand, instead of waiting on the banner's timer; the assertion that it is showing
    // comes after it.
    Banner.TimerTick();
    ASSERT_TRUE(Banner.Showing());
    EXPECT_TRUE(Banner.isVisibleTo(&Client));
    // The banner must sit at (1, 0) and be 931 pixels wide.
    EXPECT_EQ(Banner.geometry().topLeft(), QPoint(1, 0));
    EXPECT_EQ(Banner.width(), 931);
    const QObjectList& Order = Client.children();
    const std::initializer_list<const QObject*> Below = {&Controls().RushTips(), &Controls().TaskBox(),
                                                         &Controls().Hand().HandRow(Own)};
    for (const QObject* Control : Below)
        EXPECT_GT(Order.indexOf(&Banner), Order.indexOf(Control)) << "the banner lies on top";
    // Gtest evaluates the streamed message only when the expectation fails, so front() is called
    // only on a non-empty list.
    EXPECT_TRUE(Errors.empty()) << Errors.front();
}

TEST_F(TableViewControls, MatchTipsAreConfiguredFromAnEnabledRecord) {
    SendScene();
    // A record of only four bytes after the frame type is too short, and the next record has the
    // same length as the good one but a leading 0.
    Command({TPluginFrame::RushTipsMain, 1, 7, 0, 0});                // short
    Command({TPluginFrame::RushTipsMain, 0, 7, 0, 0, 0, 2, 0, 0, 0}); // disabled
    // Neither of the two bad records may create the tips store.
    EXPECT_FALSE(Controls().RushTips().HasTipsStore());
    // After the enable byte 1 come 7 0 0 0 and 2 0 0 0, which the configuration reads back as
    // match number 7 and level 2.
    Command({TPluginFrame::RushTipsMain, 1, 7, 0, 0, 0, 2, 0, 0, 0});
    EXPECT_TRUE(Controls().RushTips().HasTipsStore());
    EXPECT_EQ(Controls().RushTips().Config().MatchNumber, 7);
    EXPECT_EQ(Controls().RushTips().Config().Level, 2);
    EXPECT_TRUE(Errors.empty()) << Errors.front();
}

// ---- Bad input

TEST_F(TableViewControls, SeatsOutOfRangeInAnyMessageAreHarmless) {
    InState(TGameState::Discarding, Own);
    // The bad seats lie just below the range, just above it, further above it and at the lowest
    // int32, where any arithmetic on the seat would overflow.
    for (const std::int32_t Bad : {-1, 3, 7, std::numeric_limits<std::int32_t>::min()}) {
        // Every seat-bearing answer packet, both ready steps and the chat get the bad seat in
        // every seat field.
        Message(TPacketAnswerDeclareTurn{TGameState::Declaring, 15, Bad, 1});
        Message(TPacketAnswerDeclare{Bad, 2, 2, Bad});
        Message(TPacketAnswerLordInfo{Bad, 3, Cards("3 J X")});
        Message(TPacketAnswerRobLord{TGameState::RobbingLord, 5, Bad, 1, 2});
        Message(TPacketAnswerMingPai{TGameState::ShowingCards, 5, Bad, 2});
        Message(TPacketAnswerDiscardTurn{TGameState::Discarding, 20, Bad, Bad, {}});
        Message(TPacketAnswerDiscard{Bad, Bad, {1, 4, 0, 0, BigJoker}, Cards("x X"), 1, 1});
        Message(TPacketAnswerTrust{Bad, 1});
        Message(TPacketAnswerGameState{TGameState::Discarding, 20, Bad});
        TableView.OnUserReady(Bad, TReactionStep::BeforeRefresh);
        TableView.OnUserReady(Bad, TReactionStep::AfterRefresh);
        TableView.ShowChatText(Bad, "你好");
    }
    // No sound from either voice folder may play for a seat that does not exist.
    for (const std::string& Sound : TakeSounds())
        EXPECT_FALSE(Sound.starts_with("女声/") || Sound.starts_with("男声/"))
            << "a voice for nobody: " << Sound;
    for (std::int32_t Seat : {Left, Own, Right})
        EXPECT_EQ(Controls().PlayShown(Seat), TControls::CNoPlay);
    // The table must still render after all of it.
    EXPECT_FALSE(Render().isNull());
    EXPECT_TRUE(Errors.empty()) << Errors.front();
}

TEST_F(TableViewControls, ASceneWithoutItsSeatsShowsNothing) {
    // The writer is given only the state part, so the scene carries no seats.
    TTemplateGameWriter Writer;
    SceneState.WriteState(Writer);
    Scene(Writer.Bytes());
    EXPECT_FALSE(Client.Initialised());
    EXPECT_TRUE(Controls().ReadyButton().isHidden());
    EXPECT_EQ(Controls().LocalSeat(), -1);
    // A state naming the own seat does not flash, because the view does not yet know which seat is
    // local.
    Message(TPacketAnswerGameState{TGameState::Declaring, 15, Own});
    EXPECT_EQ(TableView.FlashCount(), 0);
    // A full scene afterwards still initialises the table.
    SendScene();
    EXPECT_FALSE(Controls().ReadyButton().isHidden());
}

TEST_F(TableViewControls, AResultWithoutTheLocalPlayerIsNoResultOfHis) {
    InState(TGameState::Discarding, Own);
    TPacketAnswerGameResult Result;
    Result.State = TGameState::ShowResult;
    Result.Seats = Client.GameUserMgr().Users();
    // The own seat no longer carries the local player's ID, so no recent result may be recorded.
    Result.Seats[Own].UserID = 40000;
    Message(Result);
    EXPECT_THAT(Controls().ScoreInfo().RecentResults(), IsEmpty());
    EXPECT_FALSE(Render().isNull());
    EXPECT_TRUE(Errors.empty()) << Errors.front();
}

// A game panel of its own with a table view, sized as the table's, for skins the shared table must not get.
struct TLoneTable {
    TLoneTable(const TTemplateImageResMgr& Images, TTemplateSoundPlayer& Sounds) {
        // The panel is sized to the layout's game panel before the view is built on it.
        Client->resize(Layout().PanelGameClient.Width, Layout().PanelGameClient.Height);
        View = std::make_unique<TTemplateTableView>(*Client);
        // The view gets the given images, the shared layout, this table's own user configuration
        // and the caller's sound player.
        View->Configure(Images, TCardViewTable::Layout(), UserConfig, Sounds);
        // A skin without table backgrounds gets a null background instead of calling front() on an
        // empty vector.
        View->SetBackground(Images.TableBack.empty() ? nullptr : Images.TableBack.front().get());
    }
    // Everything moving at once: the seat's warning, identity and play animations, the ready button and
    // the clock.
    void Animate() {
        TControls& C = View->Controls();
        // The local seat is set first, so every seat has a view before the per-seat animations
        // start.
        View->SetLocalSeat(Own);
        for (std::int32_t Seat : {Left, Own, Right}) {
            C.RunWarning(Seat);
            C.RunIdentity(Seat, Seat == Left);
            C.RunPlay(Seat, TTablePlayKind::Rocket, std::nullopt);
        }
        C.ReadyButton().show();
        C.Countdown().ShowTimer(10, 0, TTemplateTimerNumber::CNumberAndArrow, 256, 1);
        TableView().ShowChatText(Left, "你好");
    }
    TTemplateTableView& TableView() { return *View; }

    // Members are destroyed in reverse order, so View goes before the Client and UserConfig it was
    // built on. The tear-down tests reset them by hand to force either order.
    TTemplateUserConfigMgr UserConfig;
    // Held by unique_ptr so a test can delete the panel while the view still lives.
    std::unique_ptr<TTemplateGameClient> Client = std::make_unique<TTemplateGameClient>();
    std::unique_ptr<TTemplateTableView> View;
};

TEST(TableViewSkin, ASkinMissingPicturesDrawsWhatItHas) {
    // The skin stays alive to the end of the test; the table only refers to its images.
    auto Damaged = std::make_unique<TRedSkin>();
    TTemplateImageResMgr& Images = Damaged->Images;
    Images.AniRocket = {};
    Images.AniWarning.Frames.clear();
    // at(0) throws if the skin has no identity frames, so this line needs at least one.
    Images.AniLandLordState.Frames.at(0).Picture = TPngObject();
    Images.ImageUserReady = TPngObject();
    Images.TimerNumberBack = TPngObject();
    Images.Arrow = {};
    Images.UserChatBox = {};
    Images.BtnTrust = {};
    Images.ButtonReady = {};
    Images.AnimationBtnReady = {};
    Images.TaskBox = TPngObject();
    Images.TableBack.clear();
    TTemplateSoundPlayer Sounds;
    TLoneTable Table(Images, Sounds);
    Table.Animate();
    Table.TableView().Controls().Button(TControls::CTrust).show();
    Table.TableView().Controls().TaskBox().ShowText("任务");
    // The predicate is never true, so the event loop runs the full 150 ms and the animation timers
    // fire on the missing pictures.
    TCardViewTable::ProcessEventsUntil([] { return false; }, std::chrono::milliseconds(150));
    EXPECT_FALSE(TCardViewTable::Render(*Table.Client).isNull());
}

TEST(TableViewSkin, NothingIsDrawnFromPicturesFreedAfterTheConfiguration) {
    TTemplateSoundPlayer Sounds;
    auto Freed = std::make_unique<TRedSkin>();
    TLoneTable Table(Freed->Images, Sounds);
    // The skin is destroyed while Table still holds the images it was configured with.
    Freed.reset();
    // Kept is configured from the shared images, for comparison.
    TLoneTable Kept(TCardViewTable::Images(), Sounds);
    // Both tables get the same steps, so any difference in the drawings can come only from the
    // freed skin.
    for (TLoneTable* Each : {&Table, &Kept}) {
        Each->TableView().SetLocalSeat(Own);
        TControls& C = Each->TableView().Controls();
        C.RunIdentity(Left, true);
        C.Button(TControls::CTrust).show();
        C.Countdown().ShowTimer(10, 10, TTemplateTimerNumber::CNumber, 256);
        C.Sign(TControls::CReadySign, Right).show();
        C.FinishedTask().show();
        Each->TableView().ShowChatText(Left, "你好");
    }
    const QImage Drawn = TCardViewTable::Render(*Table.Client);
    EXPECT_EQ(Drawn, TCardViewTable::Render(*Kept.Client));
}

// ---- Tear-down

TEST(TableViewTearDown, TheViewGoesWhileItsAnimationsRun) {
    TTemplateSoundPlayer Sounds;
    TLoneTable Table(TCardViewTable::Images(), Sounds);
    Table.Animate();
    TCardViewTable::ProcessEventsUntil([] { return false; }, std::chrono::milliseconds(120));
    // This proves the view is torn down while its animations still run, which is the case under
    // test.
    ASSERT_GT(Table.TableView().Timers().EnabledCount(), 0);
    // Destroying the view must take its animations and picture buttons off the panel they were
    // children of.
    Table.View.reset();
    EXPECT_TRUE(Table.Client->findChildren<TTemplatePngAnimation*>().isEmpty());
    EXPECT_TRUE(Table.Client->findChildren<TPluginPictureButton*>().isEmpty());
    // The events run again so that any timer left behind would fire now, after the view is gone.
    TCardViewTable::ProcessEventsUntil([] { return false; }, std::chrono::milliseconds(120));
}

TEST(TableViewTearDown, TheGamePanelGoesFirstWhileTheAnimationsRun) {
    TTemplateSoundPlayer Sounds;
    TLoneTable Table(TCardViewTable::Images(), Sounds);
    Table.Animate();
    TCardViewTable::ProcessEventsUntil([] { return false; }, std::chrono::milliseconds(120));
    // Deleting the panel also deletes its child widgets, while the view object itself lives on.
    Table.Client.reset();
    TCardViewTable::ProcessEventsUntil([] { return false; }, std::chrono::milliseconds(120));
    // Every call below reaches a view whose controls are gone; all of them only have to pass
    // without a crash or an error.
    TTemplateTableView& View = Table.TableView();
    View.Refresh();
    View.SetLocalSeat(Left);
    View.OnGameMessage(TPacketAnswerDiscard{Left, Own, {1, 4, 0, 0, BigJoker}, Cards("x X"), 1, 1},
                       TReactionStep::AfterRefresh);
    View.OnUserReady(Left, TReactionStep::BeforeRefresh);
    View.ShowChatText(Left, "你好");
    View.ShowSystemHint("CardTypeNotValid");
    View.OnGameStart();
    EXPECT_FALSE(View.Controls().Alive());
    // The view is destroyed last, after its panel.
    Table.View.reset();
}

} // namespace
