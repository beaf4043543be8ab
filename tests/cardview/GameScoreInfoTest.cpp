/*
 * Tests for the game-result panel. The panel is attached to a table's game client and dressed from
 * the table's skin and layout. Each result goes in as the server's result message through the
 * table's own message handling, after which the panel records it and refreshes. The tests check
 * the multiple rows and their arithmetic, the win and lose pictures, the recent-results strip
 * capped at twelve and the player names. They also check placement against the layout, the
 * winner's animation, and that the panel keeps going with bad seats, an empty skin, no client or a
 * client destroyed under it.
 */
#include "cardview/CardViewTable.h"
#include "cardview/TemplateGameScoreInfo.h"
#include "controls/PlatformColor.h"
#include "controls/PluginPictureButton.h"
#include "controls/TemplateLabelPicNumber.h"
#include "controls/TemplatePngAnimation.h"
#include "controls/TemplateSignedPicNumber.h"
#include "controls/TemplateSinglePngImage.h"
#include "frames/PluginFrameWriter.h"
#include "frames/PluginUserInfo.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLayout>

#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

using TPanel = TTemplateGameScoreInfo;

// The skin's pictures for the result panel, shared through the fixture base's static image set.
const TGameScoreInfoSkin& Skin() {
    return TCardViewTable::Images().GameScoreInfoSkin;
}

// The panel's layout block; every expected position below is this block's offset added to the
// panel's own position.
const TConfigImageGameScore& ScoreLayout() {
    return TCardViewTable::Layout().ImageGameScore;
}

// Only the left and top of a position are used; sizes come from the pictures or from other layout
// fields.
QPoint At(const TConfigPos& Pos) {
    return {Pos.Left, Pos.Top};
}

QPoint PanelAt() {
    return At(ScoreLayout().Pos);
}

// Whether the control shows this very picture (copies of a skin picture share its pixels).
bool Shows(const TTemplateSinglePngImage& Image, const TPngObject& Picture) {
    // Both sides must have a picture, so an empty skin picture never counts as shown, even beside
    // a control with no picture.
    return Image.Picture() && !Picture.Empty() &&
           Image.Picture()->Image().cacheKey() == Picture.Image().cacheKey();
}

// Pixels of exactly this colour inside the rectangle of the shot.
int CountColour(const QImage& Shot, const QRect& Area, QColor Colour) {
    // The rectangle is walked inclusively to its bottom and right edges, as QRect defines them.
    // Points outside the shot are skipped, and only rgb() is compared, so alpha never decides a
    // match.
    int Count = 0;
    for (int y = Area.top(); y <= Area.bottom(); ++y)
        for (int x = Area.left(); x <= Area.right(); ++x)
            if (Shot.rect().contains(x, y) && Shot.pixelColor(x, y).rgb() == Colour.rgb()) ++Count;
    return Count;
}

// The server's result of one game.
struct TResult {
    // Score changes by seat, indexed 0 to 2; seat 1 is the local player's.
    std::array<std::int64_t, 3> Scores{};
    // Defaults to the local seat, so a case that gives only scores has the local player as the
    // winner.
    std::int32_t WinnerSeat = 1;
    std::uint8_t MultipleFactor = 1;
    std::int32_t PlayMultiple = 1;
    std::uint8_t SpringKind = 0;
};

// A table with the own player at seat 1 and a result panel attached to its game client and dressed from the
// red skin, as the table view does it.
class GameScoreInfo : public TCardViewTable {
protected:
    // The client's parent is sized to the skin's game area before anything is attached. The panel
    // is attached, then configured, then told the local seat.
    GameScoreInfo() {
        // The game area as the skin lays it out, so that the panel's place lies inside it.
        const TConfigRect& Area = Layout().PanelGameClient;
        // Without this geometry the panel's layout position could lie outside the client's parent
        // and be clipped from every shot.
        Client.parentWidget()->setGeometry(Area.Left, Area.Top, Area.Width, Area.Height);
        Client.parentWidget()->layout()->activate();
        SendScene();
        Panel.Attach(&Client, Timers);
        Panel.Configure(Skin(), ScoreLayout());
        Panel.SetLocalSeat(OwnSeat);
    }

    // The result message as the server sends it (the seat records as they are, with the scores), then what
    // the table view does with it: record the result and refresh.
    void Result(const TResult& Game) {
        // A full result message; only the fields a case varies come from TResult, and the base
        // score is fixed at 3.
        TPacketAnswerGameResult Packet;
        Packet.State = TGameState::ShowResult;
        Packet.WinnerSeat = Game.WinnerSeat;
        Packet.BaseScore = 3;
        Packet.MultipleFactor = Game.MultipleFactor;
        Packet.PlayMultiple = Game.PlayMultiple;
        Packet.SpringKind = Game.SpringKind;
        // The seat records are copied from the client's current users, so names, user states and
        // show-card flags set by a test travel with the result. Only the scores are overwritten.
        Packet.Seats = Client.GameUserMgr().Users();
        for (std::size_t Seat = 0; Seat < 3; ++Seat)
            Packet.Seats[Seat].ScoreInfo.GameScore = Game.Scores[Seat];
        Message(Packet);
        // The panel is asked to record only once the table has reached the result state; the later
        // checks depend on that order.
        ASSERT_EQ(State().GameState(), TGameState::ShowResult);
        Panel.RecordResult();
        Panel.Refresh();
    }

    // Changes the game state directly, without a message, and refreshes, so that state changes can
    // be tested without recording a result.
    void Enter(std::uint8_t GameState) {
        State().SetGameState(GameState);
        Panel.Refresh();
    }

    QImage Shot() { return Render(Client); }

    TPanel Panel;
};

// Total = 30 x spring doubling x landlord show-cards doubling. Spring kind 2 gives 2 x 1 = 60, and
// kind 2 with shown cards gives 2 x 2 x 30 = 120. Both spring kinds 1 and 2 double, but only kind
// 2 swaps in the other label.
TEST_F(GameScoreInfo, SpringKindAndShownCardsChooseTheLabelAndTheFactors) {
    struct TCase {
        std::uint8_t SpringKind;
        bool LordShowedCards;
        bool SpringLabel, UnSpringLabel;
        std::int64_t Spring, MingPai, Total;
    };
    // Multiple factor 2 x play multiple 3 x rob multiple 5 = 30 before the doublings.
    const TCase Cases[] = {
        {0, false, true, false, 1, 1, 30}, {1, false, true, false, 2, 1, 60},
        {2, false, false, true, 2, 1, 60}, {0, true, true, false, 1, 2, 60},
        {2, true, false, true, 2, 2, 120},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(testing::Message()
                     << "spring kind " << int(Case.SpringKind) << ", shown cards " << Case.LordShowedCards);
        State().SetLordSeat(2);
        State().SetRobMultiple(5);
        Seat(2).GameInfo.MingPaiFlag = Case.LordShowedCards ? 1 : 0;
        // Seat 0 is a farmer because the landlord is seat 2. Its flag is set in every case, so the
        // show-card row's value can depend only on the landlord's flag.
        Seat(0).GameInfo.MingPaiFlag = 1; // a farmer who showed his cards doubles nothing
        Result({{-2, 1, 1}, 0, 2, 3, Case.SpringKind});

        EXPECT_EQ(Panel.MultiLabel(TPanel::CSpringRow).isHidden(), !Case.SpringLabel);
        EXPECT_EQ(Panel.MultiLabel(TPanel::CUnSpringLabel).isHidden(), !Case.UnSpringLabel);
        // The two spring labels share one place, and the case decides which one is visible.
        EXPECT_EQ(Panel.MultiLabel(TPanel::CUnSpringLabel).pos(), Panel.MultiLabel(TPanel::CSpringRow).pos());
        EXPECT_EQ(Panel.MultiNumber(TPanel::CTotalRow).Value(), Case.Total);
        EXPECT_EQ(Panel.MultiNumber(TPanel::CTotalRow).Value(), State().TotalMultiple(Client.GameUserMgr()));
        // The bomb row shows the rob multiple unchanged.
        EXPECT_EQ(Panel.MultiNumber(TPanel::CBombRow).Value(), 5);
        EXPECT_EQ(Panel.MultiNumber(TPanel::CMingPaiRow).Value(), Case.MingPai);
        EXPECT_EQ(Panel.MultiNumber(TPanel::CSpringRow).Value(), Case.Spring);
        // Every multiple number stays visible whatever the case, including factors of 1.
        for (int Row = 0; Row < TPanel::CMultiRowCount; ++Row)
            EXPECT_FALSE(Panel.MultiNumber(Row).isHidden());
    }
}

// The multiple factor and play multiple are at their type maxima, so the product must be carried
// in 64 bits to come out exact.
TEST_F(GameScoreInfo, MultiplesBeyondThirtyTwoBitsAreShownExactly) {
    State().SetLordSeat(1);
    State().SetRobMultiple(8);
    Seat(1).GameInfo.MingPaiFlag = 1;
    Result({{200, -100, -100}, 1, 255, std::numeric_limits<std::int32_t>::max(), 1});

    // 255 x 2147483647 = 547608329985, x 8 (rob) = 4380866639880, x 2 (spring kind 1) x 2
    // (landlord showed cards) = 17523466559520.
    const std::int64_t Total = 255LL * 2147483647LL * 8 * 2 * 2; // 17523466559520
    const TTemplateSignedPicNumber& Number = Panel.MultiNumber(TPanel::CTotalRow);
    EXPECT_EQ(Number.Value(), Total);
    EXPECT_EQ(Number.Digits(), (std::vector<int>{1, 7, 5, 2, 3, 4, 6, 6, 5, 5, 9, 5, 2, 0}));

    // Right-aligned on the layout's edge: the sign far left, the last digit ("0") against the edge.
    const QImage Picture = Shot();
    const QPoint Edge = PanelAt() + At(ScoreLayout().MultiNumPos);
    const int Width = ScoreLayout().MultiNumCfg.TileSize.SmallWidth,
              Gap = ScoreLayout().MultiNumCfg.PicInterval;
    // QRect::topRight() is the last pixel inside the rectangle, so one more pixel reaches the
    // layout's edge.
    EXPECT_EQ(Number.geometry().topRight() + QPoint(1, 0), Edge);
    // Index 2 of the number pictures is drawn for the digit "0"; the score test below uses it the
    // same way.
    EXPECT_TRUE(Drawn(Picture, Skin().GameMultiNum[2], Edge - QPoint(Width, 0)));
    // Fourteen digits and one sign make 15 tiles, with a gap between neighbours but not after the
    // last. The leftmost tile therefore starts 15 x (width + gap) - gap before the edge. Index 0
    // is the sign picture for a non-negative value.
    EXPECT_TRUE(Drawn(Picture, Skin().GameMultiNum[0], Edge - QPoint(15 * (Width + Gap) - Gap, 0)));
}

// A total multiple too large for 64 bits is clamped to the largest int64 rather than wrapping.
TEST_F(GameScoreInfo, ProductsBeyondSixtyFourBitsStayAtTheLimit) {
    State().SetLordSeat(0);
    State().SetRobMultiple(std::numeric_limits<std::int32_t>::max());
    Result({{-4, 2, 2}, 1, 255, std::numeric_limits<std::int32_t>::max(), 2});
    EXPECT_EQ(Panel.MultiNumber(TPanel::CTotalRow).Value(), std::numeric_limits<std::int64_t>::max());
    // The bomb row alone still fits and shows the rob multiple exactly.
    EXPECT_EQ(Panel.MultiNumber(TPanel::CBombRow).Value(), std::numeric_limits<std::int32_t>::max());
}

// A score change of zero counts as a win, and the smallest int64 still counts as a loss.
TEST_F(GameScoreInfo, ANegativeScoreChangeLosesAndZeroWins) {
    struct TCase {
        std::int64_t Own;
        bool Won;
    };
    const TCase Cases[] = {
        {-1, false}, {0, true}, {1, true}, {std::numeric_limits<std::int64_t>::min(), false}};
    // Results accumulate across the cases in one panel, so the recent list grows by one entry per
    // case.
    std::vector<bool> Recent;
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Own);
        Result({{0, Case.Own, -5}});
        Recent.push_back(Case.Won);

        EXPECT_TRUE(Shows(Panel.Title(), Case.Won ? Skin().ResultTitleWin : Skin().ResultTitleLose));
        EXPECT_TRUE(
            Shows(Panel.Flag(1), Case.Won ? Skin().SelfWinOrLoseFlagWin : Skin().SelfWinOrLoseFlagLose));
        // Seat 0 always scores 0 and seat 2 always -5, so the other seats' flags stay fixed while
        // the local one follows the case.
        EXPECT_TRUE(Shows(Panel.Flag(0), Skin().WinOrLoseFlagWin)); // another seat's 0
        EXPECT_TRUE(Shows(Panel.Flag(2), Skin().WinOrLoseFlagLose));
        EXPECT_EQ(Panel.ScoreNumber(1).Value(), Case.Own);
        EXPECT_EQ(Panel.RecentResults(), Recent);
        // The newest result sits at the end of the list, and its image is the last one filled.
        const std::size_t Last = Recent.size() - 1;
        EXPECT_TRUE(Shows(Panel.RecentImage(static_cast<int>(Last)),
                          Case.Won ? Skin().RecentWinOrLoseFlagWin : Skin().RecentWinOrLoseFlagLose));
    }
}

TEST_F(GameScoreInfo, ThirteenResultsKeepTheLastTwelve) {
    // Games 3, 6, 9 and 12 are losses; all the others are wins.
    auto Won = [](int Game) { return Game % 3 != 0; };
    for (int Game = 1; Game <= 13; ++Game)
        Result({{0, Won(Game) ? 10 : -10, 0}});

    // Game 1 is pushed out by game 13, leaving games 2 to 13 from oldest to newest.
    std::vector<bool> Expected;
    for (int Game = 2; Game <= 13; ++Game)
        Expected.push_back(Won(Game));
    EXPECT_EQ(Panel.RecentResults(), Expected);
    EXPECT_EQ(Panel.RecentCount().Value(), 12);
    const QImage Picture = Shot();
    // Flag k is drawn k steps to the right of the strip's start, each step one flag width plus the
    // layout's interval.
    const int Step = Skin().RecentWinOrLoseFlagLose.Width() + ScoreLayout().RecentWinFlagInterval;
    for (int K = 0; K < 12; ++K) {
        SCOPED_TRACE(K);
        const TPngObject& Flag = Expected[K] ? Skin().RecentWinOrLoseFlagWin : Skin().RecentWinOrLoseFlagLose;
        EXPECT_TRUE(Shows(Panel.RecentImage(K), Flag));
        EXPECT_TRUE(
            Drawn(Picture, Flag, PanelAt() + At(ScoreLayout().RecentWinFlagPos) + QPoint(K * Step, 0)));
    }
}

TEST_F(GameScoreInfo, RecentResultsAppearOnlyOnceThereAreAny) {
    // Entering the result state without recording a result shows the panel but no recent strip.
    Enter(TGameState::ShowResult);
    EXPECT_TRUE(Panel.Shown());
    EXPECT_TRUE(Panel.RecentCount().isHidden());
    EXPECT_TRUE(Panel.RecentImage(0).isHidden());

    Result({{0, 5, -5}});
    EXPECT_FALSE(Panel.RecentCount().isHidden());
    EXPECT_EQ(Panel.RecentCount().Value(), 1);
    // Only images up to the list's length carry a picture; index 1 lies past the one entry.
    EXPECT_EQ(Panel.RecentImage(1).Picture(), nullptr); // no picture beyond the list's end
}

TEST_F(GameScoreInfo, ClosingHidesItUntilTheNextResult) {
    Result({{-2, 1, 1}});
    ASSERT_TRUE(Panel.Shown());
    // Closing stops the animation and hides both the background and the close button.
    Panel.CloseButton().click();
    EXPECT_TRUE(Panel.Closed());
    EXPECT_FALSE(Panel.Shown());
    EXPECT_TRUE(Panel.Background().isHidden());
    EXPECT_TRUE(Panel.CloseButton().isHidden());
    EXPECT_FALSE(Panel.Animation()->IsRunning());

    // Refreshing again in the result state must not reopen a panel that was closed.
    Enter(TGameState::ShowResult); // the result state refreshed again
    EXPECT_TRUE(Panel.Background().isHidden());
    EXPECT_TRUE(Panel.ScoreNumber(1).isHidden());

    // Only leaving the result state clears the closed mark, and the panel stays hidden in the idle
    // state.
    Enter(TGameState::Idle);
    EXPECT_FALSE(Panel.Closed());
    EXPECT_TRUE(Panel.Background().isHidden());

    // The next result shows the whole panel and restarts the animation.
    Result({{2, -1, -1}});
    EXPECT_TRUE(Panel.Shown());
    EXPECT_FALSE(Panel.Background().isHidden());
    EXPECT_FALSE(Panel.Title().isHidden());
    EXPECT_TRUE(Panel.Animation()->IsRunning());
}

TEST_F(GameScoreInfo, NamesComeFromTheShareHub) {
    // While the hub hides the other players (an anonymous table), it names them by their seat.
    Share().SetUserInfoHidden(1);
    ASSERT_TRUE(Share().IsUserInfoHidden());
    Result({{-2, 1, 1}});
    const std::array<std::int64_t, 3> Users = {LeftID, OwnID, RightID};
    for (int Seat = 0; Seat < 3; ++Seat) {
        const QString Name = QString::fromStdString(Share().UserDisplayName(Users[Seat]));
        EXPECT_EQ(Panel.NameLabel(Seat).text(), Name);
        // The tooltip is compared in plain form and always carries the same name as the label.
        EXPECT_EQ(PlainToolTip(Panel.NameLabel(Seat)), Name);
    }
    EXPECT_NE(Panel.NameLabel(0).text(), "左家");
    EXPECT_EQ(Panel.NameLabel(1).text(), "自己");

    // At a table that shows them, it gives their nicknames.
    Share().SetUserInfoHidden(0);
    ASSERT_FALSE(Share().IsUserInfoHidden());
    // A refresh alone, without a new result, takes up the hub's changed setting.
    Panel.Refresh();
    const std::array<QString, 3> Names = {"左家", "自己", "右家"};
    for (int Seat = 0; Seat < 3; ++Seat) {
        EXPECT_EQ(Panel.NameLabel(Seat).text(), Names[Seat]);
        EXPECT_EQ(PlainToolTip(Panel.NameLabel(Seat)), Names[Seat]);
    }

    // A long name is cut with an ellipsis to the layout's width and given whole as the hint.
    const QString Long = "春夏秋冬东南西北中";
    // A new user at seat 2 with a nine-character name, checked first to be wider than the layout's
    // name width.
    Command(TPluginFrameWriter::UserEnter(MakeUserInfo(30004, 2, 1, "u30004", Long.toStdString())));
    Seat(2).UserID = 30004;
    Seat(2).UserState = 1;
    // With seat 0 empty, its name label and tooltip are both empty.
    Seat(0).UserState = 0; // nobody holds seat 0
    Result({{-2, 1, 1}});
    const QLabel& Cut = Panel.NameLabel(2);
    ASSERT_GT(Cut.fontMetrics().horizontalAdvance(Long), ScoreLayout().NickNameWidth);
    EXPECT_EQ(PlainToolTip(Cut), Long);
    // The cut text ends in the ellipsis character U+2026 and fits the width, while the label
    // itself is exactly the layout's width.
    EXPECT_TRUE(Cut.text().endsWith(QChar(0x2026))) << Cut.text().toStdString();
    EXPECT_LE(Cut.fontMetrics().horizontalAdvance(Cut.text()), ScoreLayout().NickNameWidth);
    EXPECT_EQ(Cut.width(), ScoreLayout().NickNameWidth);
    EXPECT_EQ(Panel.NameLabel(0).text(), "");
    EXPECT_EQ(PlainToolTip(Panel.NameLabel(0)), "");
}

TEST_F(GameScoreInfo, RowsArePlacedAndDrawnAsTheLayoutSays) {
    // Winner seat 0 with seat 0 scoring -20, so the local player's +10 shows the win title and the
    // other flags follow the signs.
    Result({{-20, 10, 10}, 0});
    const QImage Picture = Shot();
    const QPoint Panel0 = PanelAt();
    const TConfigImageGameScore& L = ScoreLayout();

    EXPECT_TRUE(Drawn(Picture, Skin().ResultTitleWin, Panel0 + At(L.Title)));
    EXPECT_TRUE(Drawn(Picture, Skin().GameScoreClose[0], Panel0 + At(L.BtnClose.Pos)));
    const std::array<const TPngObject*, 4> Labels = {&Skin().GameMultiTotal, &Skin().GameMultiBomb,
                                                     &Skin().GameMultiMingP, &Skin().GameMultiSpring};
    for (int Row = 0; Row < 4; ++Row) {
        SCOPED_TRACE(Row);
        // The four labels stack downwards, each MultiItemInterval below the one before, in the
        // order total, bomb, show-card, spring.
        const QPoint LabelAt = Panel0 + At(L.LabelMultiNamePos) + QPoint(0, Row * L.MultiItemInterval);
        EXPECT_TRUE(Drawn(Picture, *Labels[Row], LabelAt));
        const TTemplateSignedPicNumber& Number = Panel.MultiNumber(Row);
        EXPECT_EQ(Number.geometry().topRight() + QPoint(1, 0),
                  Panel0 + At(L.MultiNumPos) + QPoint(0, Row * L.MultiItemInterval));
    }

    // Flags by seat for scores -20, +10 and +10; the local seat has its own pair of win and lose
    // pictures.
    const std::array<const TPngObject*, 3> Flags = {&Skin().WinOrLoseFlagLose, &Skin().SelfWinOrLoseFlagWin,
                                                    &Skin().WinOrLoseFlagWin};
    const QColor Plain = PlatformColor(L.NickNameFont.FontColor),
                 Self = PlatformColor(L.SelfNickNameFont.FontColor);
    for (int Seat = 0; Seat < 3; ++Seat) {
        SCOPED_TRACE(Seat);
        const int Down = Seat * L.ItemInterval;
        EXPECT_TRUE(Drawn(Picture, *Flags[Seat], Panel0 + At(L.IsWinOrLosePos) + QPoint(0, Down)));
        // The score: its sign first, then the digits, the last one against the layout's right edge.
        const TTemplateSignedPicNumber& Score = Panel.ScoreNumber(Seat);
        const QPoint Edge = Panel0 + At(L.ScorePos) + QPoint(0, Down);
        EXPECT_EQ(Score.geometry().topRight() + QPoint(1, 0), Edge);
        const TPngSignedNumberPictures& Digits = Seat == 1 ? Skin().SelfIncScoreNum : Skin().IncScoreNum;
        EXPECT_TRUE(Drawn(Picture, Digits[2], Edge - QPoint(L.ScoreNumCfg.TileSize.SmallWidth, 0)));
        // The sign tile sits at the number's left edge: the minus picture (index 1) for seat 0's
        // -20 and the plus picture (index 0) otherwise.
        EXPECT_TRUE(Drawn(Picture, Digits[Seat == 0 ? 1 : 0], Score.pos()));
        // The name in its row, in the local player's font colour on his own row only.
        const QRect NameRow(Panel0 + At(L.NickName) + QPoint(0, Down),
                            QSize(L.NickNameWidth, L.ItemInterval));
        // More than ten pixels of the expected font colour and none of the other colour separate
        // the local player's row from the rest.
        EXPECT_GT(CountColour(Picture, NameRow, Seat == 1 ? Self : Plain), 10);
        EXPECT_EQ(CountColour(Picture, NameRow, Seat == 1 ? Plain : Self), 0);
    }
    EXPECT_TRUE(Panel.NameLabel(1).font().bold());
    EXPECT_FALSE(Panel.NameLabel(0).font().bold());

    const TConfigRect& Count = L.RecentPlayCount.Rect;
    // The recent-count control takes its whole rectangle from the layout, size included.
    EXPECT_EQ(Panel.RecentCount().geometry(),
              QRect(Panel0 + QPoint(Count.Left, Count.Top), QSize(Count.Width, Count.Height)));
    // The only recent result is a win, drawn at the strip's start.
    EXPECT_TRUE(Drawn(Picture, Skin().RecentWinOrLoseFlagWin, Panel0 + At(L.RecentWinFlagPos)));
}

TEST_F(GameScoreInfo, RowsKeepAChangeOfSevenDigitsClearOfTheFlags) {
    // Seven-digit changes that sum to zero: the widest score must still clear the flags and stay
    // inside the background.
    Result({{-1234567, 617283, 617284}});
    const QRect Back = Panel.Background().geometry();
    for (int Seat = 0; Seat < 3; ++Seat) {
        SCOPED_TRACE(Seat);
        const QRect Flag = Panel.Flag(Seat).geometry(), Score = Panel.ScoreNumber(Seat).geometry();
        EXPECT_FALSE(Score.intersects(Flag));
        EXPECT_FALSE(Panel.NameLabel(Seat).geometry().intersects(Flag));
        EXPECT_TRUE(Back.contains(Score));
    }
}

// A landlord's win plays the landlord animation. A farmer's win, or a win with no landlord seat
// (-1), plays the farmers' one. Each is anchored at its own layout position.
TEST_F(GameScoreInfo, TheWinnersAnimationLoopsUntilThePanelHides) {
    struct TCase {
        std::int32_t Winner, Lord;
        bool FarmersWon;
    };
    const TCase Cases[] = {{1, 1, false}, {0, 1, true}, {2, 1, true}, {1, -1, true}};
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(testing::Message() << "winner " << Case.Winner << ", landlord " << Case.Lord);
        State().SetLordSeat(Case.Lord);
        Result({{1, 1, -2}, Case.Winner});
        TTemplatePngAnimation& Animation = *Panel.Animation();
        const TPngAnimationPic& Expected = Case.FarmersWon ? Skin().AniFarmerWin : Skin().AniLordWin;
        ASSERT_TRUE(Animation.IsRunning());
        ASSERT_FALSE(Animation.Frames().Frames.empty());
        EXPECT_EQ(Animation.Frames().Frames[0].Picture.Image().cacheKey(),
                  Expected.Frames[0].Picture.Image().cacheKey());
        EXPECT_EQ(Animation.Anchor(),
                  PanelAt() + At(Case.FarmersWon ? ScoreLayout().FarmerWinPos : ScoreLayout().LordWinPos));

        // Loops: past the last frame it begins again.
        int Ticks = 0;
        // One full pass takes the sum of the frames' play counts in ticks, so one tick more goes
        // past the last frame.
        for (const TPngAnimationFrame& Frame : Expected.Frames)
            Ticks += Frame.PlayCount;
        for (int Tick = 0; Tick < Ticks + 1; ++Tick)
            Animation.TimerTick();
        EXPECT_TRUE(Animation.IsRunning());

        // A second refresh in the result state keeps the running animation.
        Panel.Refresh();
        EXPECT_TRUE(Animation.IsRunning());

        // Leaving the result state stops and hides the animation.
        Enter(TGameState::GameOver);
        EXPECT_FALSE(Animation.IsRunning());
        EXPECT_TRUE(Animation.isHidden());
    }
}

TEST_F(GameScoreInfo, BadSeatsAndAMissingLocalRecordAreHarmless) {
    // Local seat 5, landlord 7 and winner -1 all lie outside seats 0 to 2.
    Panel.SetLocalSeat(5);
    State().SetLordSeat(7);
    Result({{1, 2, 3}, -1});
    // With no valid local seat there is nothing to record, and there is no title picture, yet the
    // panel still shows.
    EXPECT_TRUE(Panel.RecentResults().empty());
    EXPECT_TRUE(Panel.Shown());
    EXPECT_EQ(Panel.Title().Picture(), nullptr);
    EXPECT_EQ(Panel.MultiNumber(TPanel::CMingPaiRow).Value(), 1);
    // Seat 1 gets the others' win flag and an unbold name, because no seat is treated as the local
    // one.
    EXPECT_TRUE(Shows(Panel.Flag(1), Skin().WinOrLoseFlagWin)); // no seat is the local one
    EXPECT_FALSE(Panel.NameLabel(1).font().bold());
    // An invalid landlord seat makes every seat a farmer, so the farmers' animation is chosen.
    EXPECT_EQ(Panel.Animation()->Frames().Frames[0].Picture.Image().cacheKey(),
              Skin().AniFarmerWin.Frames[0].Picture.Image().cacheKey());
}

TEST_F(GameScoreInfo, WithoutPicturesNothingIsDrawn) {
    // Empty seats give empty names, so no label text can change the shot either.
    for (TTemplateUserInfo& User : Client.GameUserMgr().Users())
        User.UserState = 0; // no names either
    const QImage Before = Shot();

    TPanel Bare;
    Bare.Attach(&Client, Timers);
    // A default skin has no pictures; the layout is the real one.
    Bare.Configure(TGameScoreInfoSkin{}, ScoreLayout());
    Bare.SetLocalSeat(OwnSeat);
    State().SetGameState(TGameState::ShowResult);
    Bare.RecordResult();
    Bare.Refresh();
    EXPECT_TRUE(Bare.Shown());
    // Recording still works without pictures: the local seat's score is recorded as one win.
    EXPECT_EQ(Bare.RecentResults(), std::vector<bool>{true});
    EXPECT_EQ(Shot(), Before);
    // Controls without pictures have no size, so the panel draws nothing.
    EXPECT_EQ(Bare.MultiNumber(TPanel::CTotalRow).size(), QSize(0, 0));
    EXPECT_EQ(Bare.CloseButton().size(), QSize(0, 0));
}

TEST_F(GameScoreInfo, AnUnattachedPanelDoesNothing) {
    TPanel Loose;
    // A null client: every later call must do nothing, and no animation is ever created.
    Loose.Attach(nullptr, Timers);
    Loose.Configure(Skin(), ScoreLayout());
    Loose.SetLocalSeat(OwnSeat);
    State().SetGameState(TGameState::ShowResult);
    Loose.RecordResult();
    Loose.Refresh();
    Loose.Close();
    EXPECT_FALSE(Loose.Shown());
    EXPECT_TRUE(Loose.RecentResults().empty());
    EXPECT_EQ(Loose.Animation(), nullptr);
    EXPECT_TRUE(Loose.Background().isHidden());
}

TEST_F(GameScoreInfo, OutlivesTheGameClientItWasAttachedTo) {
    // A client owned only by this test, deleted while the panel still refers to it.
    auto* Other = new TTemplateGameClient;
    {
        TPanel Orphan;
        Orphan.Attach(Other, Timers);
        delete Other; // takes the panel's controls with it
        // A refresh after the client is gone, followed by the panel's destruction, must neither
        // touch nor free the destroyed controls; reaching the end is the test.
        Orphan.Refresh();
    } // and the panel does not delete them again
    SUCCEED();
}

} // namespace
