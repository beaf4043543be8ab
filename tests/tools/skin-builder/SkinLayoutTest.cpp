// "GameImage.ini" in the packs is complete and reads back as the layout, and its places make one table:
// everything lies inside the 1024 x 734 window, and the things that show at the same time do not cover
// one another; the texts and digits the controls draw fit on their pictures.
#include "skin-builder/SkinLayout.h"

#include "base/GbkText.h"
#include "resources/TemplatePicConfigText.h"
#include "tools/skin-builder/BuiltSkin.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>

namespace {

// The game window, 1024 x 734 from the origin; the window-wide checks require each place to lie
// within it.
const QRect SWindow(0, 0, 1024, 734);

// A picture drawn with its top left corner at Pos, at the picture's real size.
QRect Box(const TConfigPos& Pos, QSize Size) {
    return {QPoint(Pos.Left, Pos.Top), Size};
}
QRect Box(const TConfigRect& R) {
    return {R.Left, R.Top, R.Width, R.Height};
}
// A button occupies one small tile of its strip, placed at its position.
QRect Box(const TConfigPngButton& B) {
    return Box(B.Pos, QSize(B.TileSize.SmallWidth, B.TileSize.SmallHeight));
}
QSize Size(const TConfigTileSize& T) {
    return {T.SmallWidth, T.SmallHeight};
}

// Section -> keys of an INI text.
std::map<std::string, std::set<std::string>> IniKeys(const std::string& Text) {
    std::map<std::string, std::set<std::string>> Keys;
    std::istringstream Lines(Text);
    std::string Line, Section;
    while (std::getline(Lines, Line)) {
        // Files may use CRLF line ends. Dropping the carriage return lets both the header test and
        // the key test see the line's real last character.
        if (!Line.empty() && Line.back() == '\r') Line.pop_back();
        // A header needs more than two characters, so "[]" is ignored. Keys met before any header
        // land under the empty section name. For a key line, only the text before the first '=' is
        // the key, so an '=' inside a value does not change it.
        if (Line.size() > 2 && Line.front() == '[' && Line.back() == ']')
            Section = Line.substr(1, Line.size() - 2);
        else if (const auto Equals = Line.find('='); Equals != std::string::npos)
            Keys[Section].insert(Line.substr(0, Equals));
    }
    return Keys;
}

// Runs each test once per skin scheme, red and blue.
class SkinIni : public ::testing::TestWithParam<TSkinScheme> {};

TEST_P(SkinIni, HoldsAllKeysInGbkAndReadsBackAsTheLayout) {
    const auto Mgr = TBuiltSkin::Open(GetParam());
    const auto Bytes = TBuiltSkin::RootBytes(*Mgr, "GameImage.ini");
    // The root file is stored as GBK. Converting it to UTF-8 and back must give the same bytes,
    // which fails when the file holds bytes that do not round-trip through GBK.
    const std::string Gbk(Bytes.begin(), Bytes.end());
    const std::string Text = GbkToUtf8(Gbk);
    EXPECT_EQ(Utf8ToGbk(Text), Gbk) << "the file is GBK";
    // Finding a known Chinese message in the converted text shows that the conversion read real
    // GBK text rather than passing the bytes through.
    EXPECT_NE(Text.find("CardTypeNotValid=您选择的牌不符合规则"), std::string::npos);

    const auto Keys = IniKeys(Text);
    std::set<std::string> Sections;
    std::size_t Count = 0;
    // ListPicConfigKeys is the reference list of what the configuration reader reads. Each of its
    // keys must appear under its own section of the file.
    for (const TPicConfigKey& Key : ListPicConfigKeys()) {
        Sections.insert(Key.Section);
        ++Count;
        EXPECT_TRUE(Keys.count(Key.Section) && Keys.at(Key.Section).count(Key.Key))
            << Key.Section << "/" << Key.Key;
    }
    // These two counts pin the reference list itself, so adding or dropping a key in the reader
    // fails here until the numbers change with it.
    EXPECT_EQ(Count, 911u);
    EXPECT_EQ(Sections.size(), 62u);

    // The manager's parsed layout, compared through its TTemplatePicConfig base, must equal the
    // layout TSkinLayout::Make builds for the same scheme. That proves that writing the INI and
    // reading it back loses nothing.
    EXPECT_EQ(static_cast<const TTemplatePicConfig&>(*Mgr), TSkinLayout::Make(GetParam()));
}

// SchemeTestName names the two instances Red and Blue in test output.
INSTANTIATE_TEST_SUITE_P(BothSkins, SkinIni, ::testing::ValuesIn(TBuiltSkin::Schemes()), SchemeTestName);

// The places of the table, with the sizes of the pack's pictures.
class TablePlaces : public ::testing::Test {
protected:
    // The red pack is opened once for the whole suite and held through a raw static pointer that
    // every test shares; TearDownTestSuite deletes it. All place checks use the red layout only.
    static void SetUpTestSuite() { Mgr = TBuiltSkin::Open(TSkinScheme::Red()).release(); }
    static void TearDownTestSuite() {
        delete Mgr;
        Mgr = nullptr;
    }

    const TTemplatePicConfig& L() const { return *Mgr; }
    // Sizes come from decoding the pack's own pictures, so the checks use what the table would
    // actually draw.
    QSize Picture(const std::string& Name) const { return TBuiltSkin::RootPicture(*Mgr, Name).size(); }
    QSize FolderPicture(const std::string& Folder, std::size_t Index = 0) const {
        // at() throws std::out_of_range when the folder holds no picture at Index.
        return TBuiltSkin::FolderPictures(*Mgr, Folder).at(Index).size();
    }

    // View 0 is the local seat, 1 the right seat and 2 the left seat, matching the names the tests
    // give these boxes.
    QRect SeatBox(int View) const {
        return Box(L().GameUserInfo.BackAry.Seat[View], Picture("FaceInfoBack.png"));
    }

    // The local hand of Count cards, raised cards included, centred on its point.
    QRect LocalHand(int Count) const {
        const auto& Card = L().GameUserCard;
        const auto& Row = Card.SelfCard;
        // Cards overlap, so each card after the first adds only the interval. For example, 20
        // cards with an interval of 20 and cards 100 wide give 19 * 20 + 100 = 480 pixels.
        const int Width = (Count - 1) * Row.CardIntervalHorizontal + Row.CardImageList.SmallWidth;
        const TConfigPos At = Card.HandCardPos.Seat[0];
        // The height adds SelectedInterval so that a raised card still lies inside the box. Width
        // / 2 rounds down, so an odd width leans one pixel to the right.
        return {At.Left - Width / 2, At.Top, Width, Row.CardImageList.SmallHeight + Row.SelectedInterval};
    }
    // Another seat's upright hand: backs at its hand point, shown faces at its show point.
    QRect SideHand(int View, int Count, bool Faces) const {
        const auto& Card = L().GameUserCard;
        const auto& Row = Card.OtherCard;
        // Shown faces and backs use different vertical spacing, so the two kinds of upright hand
        // differ in height for the same count.
        const int Spacing = Faces ? Row.CardIntervalVertical : Row.BackIntervalVertical;
        const int Height = (Count - 1) * Spacing + Row.CardImageList.SmallHeight;
        const TConfigPos At = (Faces ? Card.ShowCardPos : Card.HandCardPos).Seat[View];
        // An upright hand is centred vertically on its point and starts at the point's x.
        return {At.Left, At.Top - Height / 2, Row.CardImageList.SmallWidth, Height};
    }
    // The cards a seat played: centred for the local seat, ending at the point on the right, starting there
    // on the left.
    QRect Played(int View, int Count) const {
        const auto& Card = L().GameUserCard;
        const auto& Row = Card.OtherCard;
        const int Width = (Count - 1) * Row.CardIntervalHorizontal + Row.CardImageList.SmallWidth;
        const TConfigPos At = Card.DiscardPos.Seat[View];
        // For example, 10 cards with an interval of 20 and a card 71 wide give Width = 9 * 20 + 71
        // = 251. With a point at x 700, the right seat's cards start at 449, the left seat's at
        // 700 and the local seat's at 700 - 125 = 575.
        const int Left = View == 0 ? At.Left - Width / 2 : View == 1 ? At.Left - Width : At.Left;
        return {Left, At.Top, Width, Row.CardImageList.SmallHeight + Row.SelectedInterval};
    }
    // The clock is the timer's background picture placed at the timer's position.
    QRect Clock() const { return Box(L().TimerNumber.Pos, Picture("TimerNumberBack.png")); }

    static TTemplatePicConfigMgr* Mgr;
};

// The shared manager is null outside the suite, between TearDownTestSuite and the next
// SetUpTestSuite.
TTemplatePicConfigMgr* TablePlaces::Mgr = nullptr;

// Each pair is compared once. QRect::intersects needs a common pixel, so boxes that only abut at
// an edge pass.
void ExpectApart(const std::vector<std::pair<std::string, QRect>>& Boxes) {
    for (std::size_t I = 0; I < Boxes.size(); ++I)
        for (std::size_t J = I + 1; J < Boxes.size(); ++J)
            EXPECT_FALSE(Boxes[I].second.intersects(Boxes[J].second))
                << Boxes[I].first << " covers " << Boxes[J].first;
}

// contains() holds only when Inner lies wholly within Outer, edges included.
void ExpectInside(const QRect& Outer, const std::string& Name, const QRect& Inner) {
    EXPECT_TRUE(Outer.contains(Inner)) << Name << " reaches outside";
}

TEST_F(TablePlaces, TitleBarHoldsLogoAdvertisementAndItsButtons) {
    // The title bar spans the full window width and is as tall as the frame's top border.
    const QRect Title(0, 0, 1024, L().MainFrame.BorderTop);
    // The logo's size is fixed here at 150 x 30 rather than read from a picture.
    std::vector<std::pair<std::string, QRect>> Bar = {{"logo", Box(L().ButtonLogo, QSize(150, 30))},
                                                      {"advertisement", Box(L().PanelGameAd)},
                                                      {"change skin", Box(L().ButtonChangeSkin)},
                                                      {"settings", Box(L().ButtonSetting)},
                                                      {"snapshot", Box(L().ButtonSnapShot)},
                                                      {"feedback", Box(L().ButtonFeedBack)},
                                                      {"minimise", Box(L().ButtonMin)},
                                                      {"close", Box(L().ButtonClose)}};
    for (const auto& [Name, Rect] : Bar)
        ExpectInside(Title, Name, Rect);
    ExpectApart(Bar);
    // QRect::right() is the last pixel column, left + width - 1. A value of 1015 therefore leaves
    // eight free columns to the window's right edge.
    EXPECT_EQ(Box(L().ButtonClose).right(), 1024 - 9) << "close sits in the top right corner";
    // The game client panel must be exactly the window, title bar included.
    EXPECT_EQ(Box(L().PanelGameClient), SWindow) << "the game area covers the window and its title bar";
}

TEST_F(TablePlaces, SeatsHandsAndButtonsStayApart) {
    // The felt is the window less the frame's borders. BorderLeft is subtracted twice, so the
    // right border is taken as equal to the left one.
    const QRect Felt(L().MainFrame.BorderLeft, L().MainFrame.BorderTop, 1024 - 2 * L().MainFrame.BorderLeft,
                     734 - L().MainFrame.BorderTop - L().MainFrame.BorderBottom);
    const auto& Operate = L().UserOperateBtn;
    // Always on the table during a game: boxes, hands at their largest (20 cards), the clock and the
    // player's own buttons.
    std::vector<std::pair<std::string, QRect>> Table = {
        {"local box", SeatBox(0)},
        {"right box", SeatBox(1)},
        {"left box", SeatBox(2)},
        {"local hand", LocalHand(20)},
        {"right hand", SideHand(1, 20, false)},
        {"left hand", SideHand(2, 20, false)},
        {"clock", Clock()},
        {"trustee", Box(Operate.TrustBtn)},
        {"sort", Box(Operate.SortBtn)},
        {"last turn", Box(Operate.LastTurnBtn)},
        {"chat button", Box(L().PluginChat.BtnHide, FolderPicture("PopChatBtn"))},
        {"bottom cards", Box(L().GameUserCard.RemainCardBackPos, Picture("RemainCardBack.png"))},
        {"base score", Box(L().LabelBaseScore.BaseScore.Rect)},
        {"multiple", Box(L().LabelBaseScore.Multi.Rect)},
        {"user list button", Box(L().UserList.BtnHide, FolderPicture("PopUserListBtn"))},
        {"history button", Box(L().HistoryList.BtnHide, FolderPicture("PopHistoryBtn"))},
        {"top list button", Box(L().BtnTopList)},
        {"task box", Box(L().TaskBox.End, Picture("TaskBox.png"))}};
    for (const auto& [Name, Rect] : Table)
        ExpectInside(Felt, Name, Rect);
    // Every always-visible item is checked against every other one, using the largest hands of 20
    // cards.
    ExpectApart(Table);
    // Shown hands stand where the backs stood, and are no wider.
    ExpectApart({{"right shown hand", SideHand(1, 20, true)},
                 {"right box", SeatBox(1)},
                 {"local box", SeatBox(0)},
                 {"left shown hand", SideHand(2, 20, true)},
                 {"left box", SeatBox(2)}});
    // Only the right shown hand's containment in the felt is checked; the left one is checked only
    // for overlap.
    ExpectInside(Felt, "right shown hand", SideHand(1, 20, true));

    // The buttons of each phase, with everything that shows beside them.
    const auto& D = L().DiscardButton;
    // Declare holds four buttons: no bid at index 0, then the bids 1 to 3.
    const auto& Bid = L().DeclareInfo.Declare;
    // Each phase's buttons are checked only against one another and against what always shows.
    // Buttons of different phases are never compared, so they may share a place.
    const std::vector<std::vector<std::pair<std::string, QRect>>> Phases = {
        {{"pass", Box(D.BtnPass)}, {"hint", Box(D.BtnHint)}, {"play", Box(D.BtnDiscard)}},
        {{"lead", Box(D.BtnOnlyDiscard)}},
        {{"no bid", Box(Bid[0])}, {"1", Box(Bid[1])}, {"2", Box(Bid[2])}, {"3", Box(Bid[3])}},
        {{"rob", Box(L().ButtonRobLord)}, {"no rob", Box(L().ButtonNoRobLord)}},
        {{"show cards", Box(L().ButtonMingPai)}, {"no show", Box(L().ButtonNoMingPai)}},
        {{"ready", Box(L().ButtonReady.Pos, FolderPicture("ButtonReady"))}}};
    // Phase is a copy, so appending the table items and the played cards on each pass leaves
    // Phases unchanged for the next phase.
    for (auto Phase : Phases) {
        for (const auto& [Name, Rect] : Phase)
            ExpectInside(Felt, Name, Rect);
        Phase.insert(Phase.end(), Table.begin(), Table.end());
        // During a phase, each side seat's ten played cards and the system hint bubble (the fourth
        // UserChatBox picture) may show as well, so they join the check.
        Phase.push_back({"right played", Played(1, 10)});
        Phase.push_back({"left played", Played(2, 10)});
        Phase.push_back({"hint bubble", Box(L().UserAndSysCharBox.SysHint, FolderPicture("UserChatBox", 3))});
        ExpectApart(Phase);
    }
}

TEST_F(TablePlaces, PlayedCardsMarksAndBubblesKeepTheirSeatsFree) {
    for (int View = 0; View < 3; ++View) {
        const std::string Seat = "seat " + std::to_string(View);
        // The local hand lies flat along the bottom while the other seats' hands stand upright, so
        // each uses its own box helper.
        const QRect Hand = View == 0 ? LocalHand(20) : SideHand(View, 20, false);
        // A seat's own items must stay apart: the local seat is checked with 20 played cards and
        // the side seats with 10. The chat bubble uses the UserChatBox picture whose index matches
        // the seat.
        std::vector<std::pair<std::string, QRect>> Own = {
            {"box", SeatBox(View)},
            {"hand", Hand},
            {"played", Played(View, View == 0 ? 20 : 10)},
            {"bubble", Box(L().UserAndSysCharBox.UserChat.Seat[View], FolderPicture("UserChatBox", View))}};
        // Only the other seats have a warning animation place.
        if (View != 0)
            Own.push_back({"warning", Box(L().AniWarning.Pos.Seat[View], FolderPicture("AniWarning"))});
        for (const auto& [Name, Rect] : Own)
            ExpectInside(SWindow, Seat + " " + Name, Rect);
        ExpectApart(Own);
        // The marks of a turn take the place of the played cards, away from hand and box.
        const QRect Mark = Box(L().GameUserCard.NotDiscardPos.Seat[View], Picture("ImageNotDiscard.png"));
        ExpectApart({{Seat + " mark", Mark}, {"hand", Hand}, {"box", SeatBox(View)}, {"clock", Clock()}});
        // The mark must overlap the box of just four played cards, so it sits where a small play
        // would lie rather than off to one side.
        EXPECT_TRUE(Played(View, 4).intersects(Mark))
            << Seat << ": the mark stands where the cards would lie";
    }
    // Ten cards from each side meet in the middle without touching, above the local seat's row.
    ExpectApart({{"right played", Played(1, 10)},
                 {"left played", Played(2, 10)},
                 {"local played", Played(0, 12)},
                 {"clock", Clock()},
                 {"bottom cards", Box(L().GameUserCard.RemainCardBackPos, Picture("RemainCardBack.png"))},
                 {"task box", Box(L().TaskBox.End, Picture("TaskBox.png"))}});
}

TEST_F(TablePlaces, TheFinishedTaskStampStaysClearOfTheResultPanel) {
    // The stamp uses the task box's end point but the FinishTask picture's size, which may differ
    // from TaskBox.png.
    const QRect Stamp = Box(L().TaskBox.End, Picture("FinishTask.png"));
    ExpectInside(SWindow, "finished task", Stamp);
    ExpectApart({{"result panel", Box(L().ImageGameScore.Pos, Picture("GameScoreBack.png"))},
                 {"finished task", Stamp}});
}

TEST_F(TablePlaces, PanelsAndDialogsFitTheWindow) {
    // Panels are checked at their configured rectangle as it stands.
    const auto Centre = [](const TConfigPanel& P) { return Box(P.Rect); };
    // The winner banner's position is an offset from the result panel's corner, and the bomb's
    // position is checked as an offset from (512, 300).
    for (const auto& [Name, Rect] : std::vector<std::pair<std::string, QRect>>{
             {"result panel", Box(L().ImageGameScore.Pos, Picture("GameScoreBack.png"))},
             {"winner banner", Box({L().ImageGameScore.Pos.Left + L().ImageGameScore.FarmerWinPos.Left,
                                    L().ImageGameScore.Pos.Top + L().ImageGameScore.FarmerWinPos.Top},
                                   FolderPicture("AniFarmerWin"))},
             {"top list", Box(L().TopListDialog.Pos, Picture("TopListBack.png"))},
             {"user list", Box(L().UserList.List)},
             {"history", Box(L().HistoryList.List)},
             {"chat", Box(L().PluginChat.Chat)},
             {"dialog", Centre(L().PluginDialog)},
             {"settings", Centre(L().PluginSetting)},
             {"actions", Centre(L().PluginAction.Panel)},
             {"plane path start", Box(L().AniCardType.AniPlane.Pos, FolderPicture("AniPlane"))},
             {"bomb", Box(L().AniCardType.AniBomb.Pos, FolderPicture("AniBomb")).translated(512, 300)}})
        ExpectInside(SWindow, Name, Rect);
    // A popped panel lies in the well of its frame picture.
    const std::vector<std::tuple<std::string, TConfigPos, QRect, std::string>> Pops = {
        {"user list", L().UserList.PngBack, Box(L().UserList.List), "PopUserListBack.png"},
        {"history", L().HistoryList.PngBack, Box(L().HistoryList.List), "PopHistoryBack.png"},
        {"chat", L().PluginChat.PngBack, Box(L().PluginChat.Chat), "PopChatBack.png"}};
    // Each popped panel's list rectangle must lie within its frame picture drawn at PngBack.
    for (const auto& [Name, Back, Panel, Frame] : Pops)
        ExpectInside(Box(Back, Picture(Frame)), Name, Panel);
    // The chat background picture must have exactly the chat panel's size, since it fills that
    // panel.
    EXPECT_EQ(Picture("ChatBack.png"), Box(L().PluginChat.Chat).size());
}

TEST_F(TablePlaces, TextsAndDigitsFitOnTheirPictures) {
    // Label rectangles are checked in the seat picture's own coordinates, so they count from the
    // top left of FaceInfoBack.png.
    const QRect SeatPicture(QPoint(0, 0), Picture("FaceInfoBack.png"));
    const auto& Info = L().GameUserInfo;
    for (const auto* Label : {&Info.NickName, &Info.Bean, &Info.GameCount, &Info.Ranking})
        ExpectInside(SeatPicture, "seat label", Box(Label->Rect));
    ExpectInside(SeatPicture, "face", Box(Info.Face));
    // Face and FaceBack share the same coordinates, so the face must also fit within its photo
    // frame.
    ExpectInside(Box(Info.FaceBack, Picture("FaceInfoPhotoBack.png")), "face on its frame", Box(Info.Face));

    const auto& Bubbles = L().UserAndSysCharBox;
    // UserChatBox pictures 0 to 2 are the seats' chat bubbles and picture 3 is the system hint
    // bubble, as the place tests use them.
    for (std::size_t I = 0; I < 3; ++I)
        ExpectInside(QRect(QPoint(0, 0), FolderPicture("UserChatBox", I)), "chat text",
                     Box(Bubbles.UserChatCfg.Rect));
    ExpectInside(QRect(QPoint(0, 0), FolderPicture("UserChatBox", 3)), "hint text",
                 Box(Bubbles.SytHintCfg.Rect));
    ExpectInside(QRect(QPoint(0, 0), Picture("TaskBox.png")), "task text", Box(L().TaskBox.Text));

    // Digits drawn from a start point, Count of them.
    const auto Digits = [](const TConfigPicNumber& N, int Count) {
        // Count digits take Count tiles and Count - 1 gaps. For example, two digits 12 wide with
        // an interval of 2 span 2 * (12 + 2) - 2 = 26 pixels.
        return QRect(N.Pos.Left, N.Pos.Top, Count * (N.TileSize.SmallWidth + N.PicInterval) - N.PicInterval,
                     N.TileSize.SmallHeight);
    };
    ExpectInside(QRect(QPoint(0, 0), Picture("TimerNumberBack.png")), "clock digits",
                 Digits(L().TimerNumber.Num, 2));
    // Each score label holds three digits, measured in the label's own rectangle from its origin.
    for (const auto* Label : {&L().LabelBaseScore.BaseScore, &L().LabelBaseScore.Multi})
        ExpectInside(QRect(0, 0, Label->Rect.Width, Label->Rect.Height), "score digits",
                     Digits(Label->Num, 3));
    // The card counter centres its digits, large ones while it flashes.
    const QRect Counter(QPoint(0, 0), Picture("LabelCardCountPic.png"));
    // The box of two digits, started at the digits' own position, is moved so its centre lands on
    // the normal digits' point. Both digit sets are centred on that one point, including the
    // larger flashing set.
    for (const auto* Num :
         {&L().GameUserCard.CardCount.Seat[0].Num, &L().GameUserCard.CardCount.Seat[0].BgNum}) {
        const QRect Two = Digits(*Num, 2);
        const TConfigPos Centre = L().GameUserCard.CardCount.Seat[0].Num.Pos;
        ExpectInside(Counter, "card count",
                     Two.translated(Centre.Left - Two.width() / 2 - Num->Pos.Left,
                                    Centre.Top - Two.height() / 2 - Num->Pos.Top));
    }

    // The result panel: four multiple rows, three players, twelve recent results, all on the panel.
    const auto& R = L().ImageGameScore;
    const QRect Panel(QPoint(0, 0), Picture("GameScoreBack.png"));
    const QSize Sign = Size(R.MultiNumCfg.TileSize);
    for (int I = 0; I < 4; ++I) {
        // Rows step down by MultiItemInterval, one row for each multiple label.
        const int Top = R.MultiNumPos.Top + I * R.MultiItemInterval;
        ExpectInside(Panel, "multiple label",
                     Box({R.LabelMultiNamePos.Left, R.LabelMultiNamePos.Top + I * R.MultiItemInterval},
                         Picture("GameMultiTotal.png")));
        // The multiple is right-aligned: it ends at MultiNumPos.Left and reaches four tiles to the
        // left.
        ExpectInside(Panel, "multiple",
                     QRect(R.MultiNumPos.Left - 4 * Sign.width(), Top, 4 * Sign.width(), Sign.height()));
    }
    for (int I = 0; I < 3; ++I) {
        // Each player's row lies ItemInterval below the previous one.
        const int Shift = I * R.ItemInterval;
        // The name's height is fixed here at 16 pixels, since it is drawn text rather than a
        // picture.
        ExpectInside(Panel, "name", QRect(R.NickName.Left, R.NickName.Top + Shift, R.NickNameWidth, 16));
        ExpectInside(
            Panel, "flag",
            Box({R.IsWinOrLosePos.Left, R.IsWinOrLosePos.Top + Shift}, Picture("WinOrLoseFlagWin.png")));
        const QSize Digit = Size(R.ScoreNumCfg.TileSize);
        // The score ends at ScorePos.Left and reaches five digit tiles to the left.
        const QRect Score(R.ScorePos.Left - 5 * Digit.width(), R.ScorePos.Top + Shift, 5 * Digit.width(),
                          Digit.height());
        ExpectInside(Panel, "score", Score);
        // adjusted(0, 0, -1, 0) drops the flag's last column, so a score that touches only that
        // column still passes.
        EXPECT_FALSE(Score.intersects(
            Box({R.IsWinOrLosePos.Left, R.IsWinOrLosePos.Top + Shift}, Picture("WinOrLoseFlagWin.png"))
                .adjusted(0, 0, -1, 0)))
            << "a four-digit score with its sign stays right of the flag";
    }
    // Each recent result takes one flag width plus the interval. Twelve steps include a trailing
    // interval after the last flag, so the check is slightly stricter than the drawn width.
    const int Step = Picture("RecentWinOrLoseFlagLose.png").width() + R.RecentWinFlagInterval;
    ExpectInside(Panel, "recent results",
                 QRect(R.RecentWinFlagPos.Left, R.RecentWinFlagPos.Top, 12 * Step,
                       Picture("RecentWinOrLoseFlagLose.png").height()));
    ExpectInside(Panel, "close", Box(R.BtnClose));

    const auto& Top = L().TopListDialog;
    const QRect List(QPoint(0, 0), Picture("TopListBack.png"));
    // Each column reaches ten rows of ItemInterval down from ItemTop.
    for (const auto* Column : {&Top.Place, &Top.UserName, &Top.Score, &Top.Prize})
        ExpectInside(List, "top list column",
                     QRect(Column->Left, Top.ItemTop, Column->Width, 10 * Top.ItemInterval));
    ExpectInside(List, "top list close", Box(Top.BtnClose));
    ExpectInside(List, "self score", Box(Top.SelfScore));
}

} // namespace
