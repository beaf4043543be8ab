/*
 * Builds the complete picture layout record for the default skin from fixed positions, the shared
 * sizes in TSkinGeometry and the colours of a TSkinScheme. Make fills one TTemplatePicConfig by
 * calling seven helpers in turn: frame, room panels, seats, buttons, table middle, result and
 * lists, and card-type animations. Each helper writes its own group of fields and reads none that
 * another one writes. Small converters turn Qt points, sizes and colours into the record's plain
 * config structs, and FrameList writes per-frame animation values as text. The pack builder later
 * reads tile sizes and counts back from this record, so changing a size here also changes the
 * drawn pictures.
 */
#include "skin-builder/SkinLayout.h"

#include "skin-builder/SkinGeometry.h"
#include "skin-builder/SkinPaint.h"

#include <QPoint>
#include <QRect>

#include <array>
#include <cmath>

namespace {

using G = TSkinGeometry;

// Equals the builder's SKey. It is given as the colour field of the main frame, of the panel, chat
// and menu centres, and of every image list built here.
constexpr std::int32_t SMagenta = 0xFF00FF;

// Colours enter the record only as integers from TSkinPaint::ColourValue, and every colour field
// below goes through this function, either directly or through Font.
std::int32_t Value(const QColor& Colour) {
    return TSkinPaint::ColourValue(Colour);
}

// These converters copy fields in order and check nothing, so negative or off-window values pass
// straight through. Task.Ini depends on this.
TConfigPos Pos(int Left, int Top) {
    return {Left, Top};
}
TConfigPos Pos(QPoint P) {
    return {P.x(), P.y()};
}
TConfigRect Rect(int Left, int Top, int Width, int Height) {
    return {Left, Top, Width, Height};
}
TConfigRect Rect(QPoint P, QSize S) {
    return {P.x(), P.y(), S.width(), S.height()};
}
// Gap is the spacing between tiles in a strip; the builder reads it back as the tile size's
// Interval. The default of 0 means the tiles touch.
TConfigTileSize Tile(QSize S, int Gap = 0) {
    return {S.width(), S.height(), Gap};
}
TConfigFont Font(const QColor& Colour, int Size, bool Bold) {
    return {Value(Colour), Size, Bold};
}

// The arguments are in view order 0, 1, 2: local, right, left. So Seat[1] is always the right-hand
// seat.
TConfigSeatPos SeatPos(QPoint Local, QPoint Right, QPoint Left) {
    TConfigSeatPos R;
    R.Seat = {Pos(Local), Pos(Right), Pos(Left)};
    return R;
}

// Builds a button record from its tile size with strip gap, its top-left place in its parent, and
// its hint text.
TConfigPngButton Button(QSize Size, QPoint Place, const std::string& Hint, int Gap = 0) {
    return {Tile(Size, Gap), Pos(Place), Hint};
}

// The seat boxes by view position and the offsets of what belongs to a box.
const std::array<QPoint, 3> SBox = {QPoint(14, 552), QPoint(870, 170), QPoint(14, 170)};

// A point relative to each seat's box; the right-hand box mirrors the offset's x when asked to.
TConfigSeatPos AtBoxes(QPoint Offset, int MirroredWidth = -1) {
    // Example: Offset (110, -10) with MirroredWidth 44 gives (124, 542) for view 0. For view 1 it
    // gives x = 870 + 140 - 110 - 44 = 856, so the item's right edge sits 110 in from that box's
    // right edge. A negative MirroredWidth turns mirroring off.
    const auto At = [&](int View) {
        QPoint P = SBox[View] + Offset;
        if (View == 1 && MirroredWidth >= 0)
            P.setX(SBox[1].x() + G::SeatBox.width() - Offset.x() - MirroredWidth);
        return P;
    };
    return SeatPos(At(0), At(1), At(2));
}

// Where the marks of one turn stand (ready, pass, bid, rob, show cards): between each seat and the middle.
const TConfigSeatPos SMarks = SeatPos({464, 448}, {688, 264}, {240, 264});

// An animation shown in place, frame after frame.
TConfigPngAnimation Animation(QSize Size, int Interval, const std::string& PlayCount) {
    // Only the tile size, interval and play-count text are set here. All other animation fields
    // keep whatever TConfigPngAnimation's construction gives them.
    TConfigPngAnimation A;
    A.TileSize = Tile(Size);
    A.Frame.FrameInterval = Interval;
    A.Frame.FramePlayCount = PlayCount;
    return A;
}

// A frame list that keeps one frame for Ticks steps.
std::string Hold(int Frame, int Ticks) {
    // Hold(11, 10) gives "11:10". This is the same Index:Value form that FrameList writes, so the
    // result is a one-entry list.
    return std::to_string(Frame) + ":" + std::to_string(Ticks);
}

// Both the user list and the history list use this, so they look alike. The own-row background is
// TSkinPaint::Mix of the panel colour and the trim with factor 0.18.
TConfigListColors ListColours(const TSkinScheme& S) {
    TConfigListColors C;
    C.HeaderFontColor = Value(S.TitleText);
    C.UserListColor = Value(S.PanelBack);
    C.ListItemBackColor = Value(S.PanelBack);
    C.ListItemFontColor = Value(S.PanelText);
    C.SelectBackColor = Value(S.FrameMid);
    C.SelectFontColor = Value(Qt::white);
    C.SelfInfoBackColor = Value(TSkinPaint::Mix(S.PanelBack, S.Trim, 0.18));
    C.SelfInfoFontColor = Value(S.Trim);
    C.SelfSelectBackColor = Value(S.FrameLight);
    C.SelfSelectFontColor = Value(S.TitleText);
    return C;
}

// The centre is half the panel's own size, for example 150, 75 for the 300 x 150 dialog. Title and
// close offsets are the same for every panel, and callers overwrite a field afterwards where one
// panel differs.
TConfigPanel Panel(const TSkinScheme& S, QRect Place, const std::string& Caption) {
    TConfigPanel P;
    P.Rect = Rect(Place.topLeft(), Place.size());
    P.Center = {Place.width() / 2, Place.height() / 2, SMagenta};
    P.FontColor = Value(S.PaperText);
    P.FontSize = 9;
    P.Caption = Caption;
    P.TitleColor = Value(S.TitleText);
    P.TitleLeft = 16;
    P.TitleTop = 0;
    P.TitleRight = 40;
    P.TitleHeight = 30;
    P.TitleShadowColor = Value(S.FrameDark);
    P.ButtonBottomSpace = 10;
    P.CloseRight = 8;
    P.CloseTop = 5;
    return P;
}

// Sets three table cloths. The builder writes exactly TableBackCount cloth pictures, so this count
// decides how many TableBackNN.jpg files exist.
void Frame(TTemplatePicConfig& C) {
    C.MainFrame = {SMagenta, G::TitleHeight, G::Border, G::Border, G::Border};
    C.PanelGameClient = Rect(QPoint(0, 0), G::Window);
    C.TableBack.TableBackCount = 3;
    C.PanelGameAd = Rect(QPoint(362, 5), G::Ad);
    C.ButtonLogo = Pos(10, 3);
    // Buttons line up leftwards from the right edge, one button width plus 2 apart: Left = 1024 -
    // 8 - 26 - Index * 28. So index 0 is at 990, index 5 at 850, and all sit at y 7.
    const auto TitleButton = [](int Index, const std::string& Hint) {
        const int Left =
            G::Window.width() - 8 - G::TitleButton.width() - Index * (G::TitleButton.width() + 2);
        return Button(G::TitleButton, QPoint(Left, 7), Hint, G::StripGap);
    };
    C.ButtonClose = TitleButton(0, "关闭");
    C.ButtonMin = TitleButton(1, "最小化");
    C.ButtonFeedBack = TitleButton(2, "意见反馈");
    C.ButtonSnapShot = TitleButton(3, "截图");
    C.ButtonSetting = TitleButton(4, "游戏设置");
    C.ButtonChangeSkin = TitleButton(5, "更换皮肤");
}

void RoomPanels(TTemplatePicConfig& C, const TSkinScheme& S) {
    // User list on the top left, history on the top right: a button on the felt, and when open a frame
    // with a title tab and the list inside it.
    C.UserList.BtnHide = C.UserList.BtnUp = Pos(14, 42);
    C.UserList.PngBack = Pos(10, 72);
    // The list sits 6 right and 24 down from its back picture's corner at (10, 72). The history
    // list keeps the same offset from (752, 72).
    C.UserList.List = Rect(16, 96, 250, 170);
    C.UserList.Colors = ListColours(S);
    // Zero widths leave out the ID and gold columns. The shown widths add up to 86 + 54 + 56 + 50
    // = 246, inside the 250-wide list.
    C.UserList.ColUserIDWidth = 0;
    C.UserList.ColNickNameWidth = 86;
    C.UserList.ColLevelWidth = 54;
    C.UserList.ColBeanWidth = 56;
    C.UserList.ColScoreWidth = 50;
    C.UserList.ColGoldWidth = 0;

    C.HistoryList.BtnHide = C.HistoryList.BtnUp = Pos(930, 42);
    C.HistoryList.PngBack = Pos(752, 72);
    C.HistoryList.List = Rect(758, 96, 250, 170);
    C.HistoryList.Colors = ListColours(S);
    C.HistoryList.ColUserIDWidth = 0;
    // The three shown columns add up to 246, the same total as the user list.
    C.HistoryList.ColNickNameWidth = 100;
    C.HistoryList.ColLastIncWidth = 70;
    C.HistoryList.ColTotalIncWidth = 76;

    // The card of the selected user, under the user list.
    C.PanelUserInfo = Rect(10, 276, 262, 96);
    auto& U = C.SelectUserInfo;
    // The inner rectangles start at 0, 0 and fit inside 262 x 96, the size of PanelUserInfo, so
    // they act as offsets within that panel.
    U.Rect = Rect(0, 0, 262, 96);
    U.Face = Rect(QPoint(10, 16), G::Face);
    U.FontColor = Value(S.PanelText);
    U.FontSize = 9;
    U.NickName = Rect(84, 8, 170, 18);
    U.UserID = Rect(84, 28, 84, 18);
    U.Level = Rect(170, 28, 84, 18);
    U.Bean = Rect(84, 48, 84, 18);
    U.Score = Rect(170, 48, 84, 18);
    U.Gold = Rect(84, 68, 170, 18);

    C.ScrollBar = {Value(S.FrameMid),
                   Value(S.FrameLight),
                   Value(S.FrameDark),
                   Value(S.TitleText),
                   Value(TSkinPaint::Darker(S.PanelBack, 0.3)),
                   Value(S.PanelBack)};

    // Chat in the bottom right corner, above its button.
    auto& Chat = C.PluginChat;
    // The chat rect is 6 right and 24 down from its back picture at (766, 342), the same offset as
    // the lists.
    Chat.BtnHide = Chat.BtnUp = Pos(930, 578);
    Chat.PngBack = Pos(766, 342);
    Chat.Chat = Rect(772, 366, 240, 202);
    // Half the 240 x 202 chat rect.
    Chat.Center = {120, 101, SMagenta};
    Chat.ViewColor = Value(S.PanelBack);
    Chat.Margins = {6, 6, 6, 58};
    Chat.InputColor = Value(TSkinPaint::Lighter(S.PanelBack, 0.12));
    Chat.InputLeftSpace = 6;
    Chat.InputRightSpace = 6;
    Chat.InputHeight = 20;
    // The 20-high input line sits 31 above the bottom edge. 31 + 20 = 51, which fits inside the
    // bottom margin of 58.
    Chat.InputBottomSpace = 31;
    Chat.Send = {6, 5};
    Chat.Action = {56, 5};
    Chat.Shout = {82, 5};
    Chat.Emotion = {108, 5};
    // Twelve text colours. Entry 5 follows the scheme's panel text; the others are fixed.
    const std::array<QColor, 12> Lines = {
        QColor(132, 200, 255), QColor(200, 200, 200), QColor(200, 200, 200), QColor(200, 200, 200),
        QColor(255, 150, 190), S.PanelText,           QColor(255, 214, 96),  QColor(255, 170, 90),
        QColor(170, 170, 170), QColor(200, 200, 200), QColor(150, 236, 150), QColor(200, 200, 200)};
    // The loop writes as many entries as Lines holds, so TextColor must have room for twelve.
    for (std::size_t I = 0; I < Lines.size(); ++I)
        Chat.TextColor[I] = Value(Lines[I]);

    C.PluginMenu.Center = {G::MenuSkin.width() / 2, G::MenuSkin.height() / 2, SMagenta};
    C.PluginMenu.Margins = {4, 5, 4, 5};
    C.PluginMenu.CommonTextColor = Value(S.PanelText);
    C.PluginMenu.LineColor = Value(S.FrameMid);
    C.PluginMenu.SelectColor = Value(S.FrameMid);
    C.PluginMenu.SelectTextColor = Value(Qt::white);

    // Centres a size in the 1024 x 734 window using integer halves. The 300 x 150 dialog lands at
    // (362, 292) and the 317 x 379 action panel at (353, 177).
    const auto Centred = [](QSize Size) {
        return QRect(QPoint((G::Window.width() - Size.width()) / 2, (G::Window.height() - Size.height()) / 2),
                     Size);
    };
    C.PluginDialog = Panel(S, Centred(G::DialogBack), "确认");
    C.PluginSetting = Panel(S, Centred(G::SettingBack), "游戏设置");
    C.PluginAction.Panel = Panel(S, Centred(G::ActionBack), "编辑特定动作");
    // Overrides Panel's bottom space of 10 for the action panel only.
    C.PluginAction.Panel.ButtonBottomSpace = 8;
    C.PluginAction.Margins = {6, 36, 6, 44};
    C.PluginAction.EditorBackColor = Value(TSkinPaint::Lighter(S.PaperBack, 0.5));
    C.PluginAction.EditorFontColor = Value(S.PaperText);
    C.CheckBoxHaveSound = {Rect(44, 56, 64, 20), "音效", Value(S.PaperBack), Value(S.PaperText)};
    C.CheckBoxHaveBackMusic = {Rect(128, 56, 90, 20), "背景音乐", Value(S.PaperBack), Value(S.PaperText)};

    // Image lists carry the key colour, the tile size and a spacing of 0. Only the emotion picture
    // list, set just below, uses a spacing of 1.
    const auto Strip = [](QSize Size) { return TConfigImageList{SMagenta, Size.width(), Size.height(), 0}; };
    C.ImageListChatSend = Strip(G::ChatSend);
    C.ImageListChatEmotion = Strip(G::ChatIcon);
    C.ImageListChatShout = Strip(G::ChatIcon);
    C.ImageListChatAction = Strip(G::ChatIcon);
    C.ImageListEmotionPic.ImageList = {SMagenta, G::Emotion.width(), G::Emotion.height(), 1};
    C.ImageListEmotionPic.HintMsg =
        "微笑,撇嘴,色,发呆,得意,流泪,害羞,闭嘴,睡,大哭,尴尬,发怒,调皮,呲牙,惊讶,难过,酷,冷汗,抓狂,吐,"
        "偷笑,可爱,白眼,傲慢,饥饿,困,惊恐,流汗,憨笑,大兵,奋斗,咒骂,疑问,嘘...,晕,折磨,衰,骷髅,敲打,再见,"
        "擦汗,抠鼻,鼓掌,糗大了,坏笑,左哼哼,右哼哼,哈欠,鄙视,委屈,快哭了,阴险,亲亲,吓,可怜,菜刀,西瓜,啤酒,"
        "篮球,乒乓,咖啡,吃饭,猪头,玫瑰,凋谢,示爱,爱心,心碎,蛋糕,闪电,炸弹,刀,足球,瓢虫,便便,月亮,太阳,"
        "礼物,拥抱,强,弱,握手,胜利,抱拳,勾引,拳头,差劲,爱你,No,OK";
    C.ImageListDialogButton = Strip(G::DialogButton);
    C.ImageListDialogClose = Strip(G::DialogClose);
}

void Seats(TTemplatePicConfig& C, const TSkinScheme& S) {
    auto& Info = C.GameUserInfo;
    Info.BackAry = SeatPos(SBox[0], SBox[1], SBox[2]);
    Info.FaceBack = Pos(34, 8);
    // The 64 x 64 face at (38, 12) sits 4 inside the 72 x 72 photo frame at (34, 8). (140 - 72) /
    // 2 = 34 also centres that frame in the 140-wide box.
    Info.Face = Rect(QPoint(38, 12), G::Face);
    // Text rows are 132 wide from x 4, leaving 4 on each side of the box.
    Info.NickName = {"", Rect(4, 86, 132, 18), Font(QColor(255, 255, 255), 9, true)};
    Info.Bean = {"欢乐豆:", Rect(4, 106, 132, 16), Font(QColor(255, 214, 96), 9, false)};
    Info.GameCount = {"", Rect(4, 125, 132, 16), Font(S.PanelText, 9, false)};
    Info.Ranking = {"", Rect(4, 144, 132, 16), Font(QColor(255, 170, 90), 9, true)};

    // The hint stands 26 above each box. (140 - 24) / 2 = 58 centres the 24-wide hint over the
    // box.
    C.CurUserHint = AtBoxes(QPoint(58, -26));
    C.ImageUserReady = SMarks;
    C.ImageHintMingPai = SMarks;
    C.ImageHintRob = SMarks;
    C.ImageHintNoRob = SMarks;

    auto& Card = C.GameUserCard;
    Card.DealCardSec = 3;
    Card.SelfCard = {Tile(G::SelfCard), 30, 30, 20, 20, 20};
    Card.OtherCard = {Tile(G::OtherCard), 22, 20, 22, 12, 2};
    Card.RemainCard = {Tile(G::OtherCard), 72, 20, 72, 20, 2};
    // The counter is a badge on the box's upper corner towards the middle of the table.
    const TConfigSeatPos Badges = AtBoxes(QPoint(110, -10), G::CardCountBack.width());
    // Every seat gets the same digit tiles, so the builder reads the counter digit sizes from seat
    // 0 only.
    for (int Seat = 0; Seat < 3; ++Seat) {
        auto& Counter = Card.CardCount.Seat[Seat];
        Counter.Pos = Badges.Seat[Seat];
        // The number is anchored at the badge's centre, which is (22, 15) for the 44 x 30 back.
        Counter.Num = {Pos(G::CardCountBack.width() / 2, G::CardCountBack.height() / 2),
                       Tile(G::CardCountDigit, G::StripGap), 1, 0};
        Counter.BgNum = {Pos(G::CardCountBack.width() / 2, G::CardCountBack.height() / 2),
                         Tile(G::CardCountBigDigit, G::StripGap), 1, 0};
    }
    Card.HandCardPos = SeatPos({512, 572}, {796, 330}, {162, 330});
    Card.ShowCardPos = Card.HandCardPos;
    Card.DiscardPos = SeatPos({512, 424}, {784, 240}, {240, 240});
    // Centres two 72 steps plus one 66-wide card: 512 - (144 + 66) / 2 = 407.
    Card.RemainCardPos = Pos(G::Window.width() / 2 - (2 * 72 + G::OtherCard.width()) / 2, 46);
    // (1024 - 240) / 2 = 392 centres the tray, and its top at 40 is 6 above the cards at 46.
    Card.RemainCardBackPos = Pos((G::Window.width() - G::RemainTray.width()) / 2, 40);
    Card.TrustPos = AtBoxes(QPoint(94, 50));
    Card.NotDiscardPos = SMarks;
    Card.ShowLastTurnMs = 3000;

    C.AniWarning.Pos = SeatPos({160, 560}, {740, 180}, {236, 180});
    C.AniWarning.Animation = Animation(G::Warning, 110, "");
    // Mirrored like the badges. View 0 gets x 8, 6 left of its box. View 1 gets 870 + 140 + 6 - 56
    // = 960, so it overhangs that box's right edge at 1010 by 6.
    C.AniUserState.Pos = AtBoxes(QPoint(-6, -16), G::UserState.width());
    C.AniUserState.Animation = Animation(G::UserState, 110, Hold(0, 10));

    auto& Box = C.UserAndSysCharBox;
    // Each bubble is 78 above its box. The right one starts at 830, so the 180-wide bubble ends at
    // 1010, flush with the right box's right edge.
    Box.UserChat = SeatPos({14, 474}, {830, 92}, {14, 92});
    Box.SysHint = Pos(352, 440);
    Box.UserChatCfg = {Rect(12, 8, 156, 44), Font(QColor(70, 40, 20), 9, false), 2, 5000};
    Box.SytHintCfg = {Rect(16, 8, 288, 40), Font(QColor(120, 40, 0), 10, true), 2, 3000};
    Box.BackImage = Tile(G::ChatBubble);
}

void Buttons(TTemplatePicConfig& C) {
    // All decision rows share y 498, so buttons of different phases overlap in place.
    constexpr int Row = 498;
    const int Step = G::GameButton.width() + 20;
    // Follow is the centred left of a 100-wide button, 462. With a Step of 120, pass sits at 342
    // and discard at 582.
    const int Follow = G::Window.width() / 2 - G::GameButton.width() / 2;
    C.DiscardButton.BtnPass = Button(G::GameButton, {Follow - Step, Row}, "不出");
    C.DiscardButton.BtnHint = Button(G::GameButton, {Follow, Row}, "提示");
    C.DiscardButton.BtnDiscard = Button(G::GameButton, {Follow + Step, Row}, "出牌");
    // The lone discard button takes the hint button's centred place.
    C.DiscardButton.BtnOnlyDiscard = Button(G::GameButton, {Follow, Row}, "出牌");

    const int BidStep = G::GameButton.width() + 16;
    // Four 100-wide buttons with three gaps of 16 span 448. So the first starts at 512 - 224 = 288
    // and the others at 404, 520 and 636.
    const int FirstBid = G::Window.width() / 2 - (4 * G::GameButton.width() + 3 * 16) / 2;
    const std::array<const char*, 4> Bids = {"不叫", "1分", "2分", "3分"};
    for (int I = 0; I < 4; ++I)
        C.DeclareInfo.Declare[I] = Button(G::GameButton, {FirstBid + I * BidStep, Row}, Bids[I]);
    C.DeclareInfo.ImageScore = SMarks;

    // A pair of 100-wide buttons 30 apart, centred on 512: left at 397, right at 527. Rob and
    // show-cards share these two places.
    const int Pair = G::Window.width() / 2 - G::GameButton.width() - 15;
    const int PairRight = G::Window.width() / 2 + 15;
    C.ButtonRobLord = Button(G::GameButton, {Pair, Row}, "抢地主");
    C.ButtonNoRobLord = Button(G::GameButton, {PairRight, Row}, "不抢");
    C.ButtonMingPai = Button(G::GameButton, {Pair, Row}, "明牌");
    C.ButtonNoMingPai = Button(G::GameButton, {PairRight, Row}, "不明牌");

    // (1024 - 120) / 2 = 452.
    C.ButtonReady.Pos = Pos(G::Window.width() / 2 - G::ReadyButton.width() / 2, 498);
    // The animation tile is the ReadyButton size, which is the same size the builder draws the
    // ready pictures at.
    C.ButtonReady.Animation = Animation(G::ReadyButton, 70, Hold(0, 14));

    // 1024 - 14 - 110 = 900. Trust and untrust share one place, and each following button is 38
    // lower.
    const int OperateLeft = G::Window.width() - 14 - G::OperateButton.width();
    C.UserOperateBtn.TrustBtn = Button(G::OperateButton, {OperateLeft, 614}, "托管");
    C.UserOperateBtn.UnTrustBtn = Button(G::OperateButton, {OperateLeft, 614}, "取消托管");
    C.UserOperateBtn.SortBtn = Button(G::OperateButton, {OperateLeft, 652}, "理牌");
    C.UserOperateBtn.LastTurnBtn = Button(G::OperateButton, {OperateLeft, 690}, "上一轮");
    C.BtnTopList = Button(G::PopButton, {846, 42}, "排行榜");
}

void TableMiddle(TTemplatePicConfig& C, const TSkinScheme& S) {
    const int LabelTop = 44;
    const auto Label = [&](int Left) {
        TConfigLabelNumber L;
        L.Rect = Rect(QPoint(Left, LabelTop), G::ScoreLabel);
        // Digits start 58 into the label and are centred vertically: (28 - 20) / 2 = 4.
        L.Num = {Pos(58, (G::ScoreLabel.height() - G::ScoreDigit.height()) / 2),
                 Tile(G::ScoreDigit, G::StripGap), 1, 0};
        L.NumAlign = 0;
        return L;
    };
    // Both labels come from the same lambda, so their digit tiles are equal. The builder reads
    // only the base score's.
    C.LabelBaseScore.BaseScore = Label(270);
    C.LabelBaseScore.Multi = Label(642);

    auto& Clock = C.TimerNumber;
    // (1024 - 64) / 2 = 480.
    Clock.Pos = Pos(G::Window.width() / 2 - G::ClockBack.width() / 2, 336);
    // Two 16-wide digits plus 1 make 33, so the digits start (64 - 33) / 2 = 15 into the clock
    // back.
    const int Digits = 2 * G::ClockDigit.width() + 1;
    Clock.Num = {Pos((G::ClockBack.width() - Digits) / 2, 32), Tile(G::ClockDigit, G::StripGap), 2, 1};
    // Listed in the order local, right, left, like the other seat places.
    Clock.SeatPos = {Pos(498, 410), Pos(548, 358), Pos(448, 358)};

    C.SysHintMsg.CardTypeNotValid = "您选择的牌不符合规则";
    C.SysHintMsg.CanNotCacelTrust = "现在不能取消托管";

    auto& Task = C.TaskBox;
    // Top left, under the user list's button: clear of the result panel, which the finished-task stamp on
    // the box must not sit on.
    Task.End = Pos(14, 76);
    // The start place is a whole box width, 240, left of the window's edge at the end place's
    // height, so it lies outside the window.
    Task.Ini = Pos(-G::TaskBox.width(), Task.End.Top);
    Task.Text = Rect(12, 24, 216, 36);
    Task.Font = Font(S.PanelText, 9, false);
    Task.LineInterval = 2;
    Task.Interval = 15;
}

void ResultAndLists(TTemplatePicConfig& C, const TSkinScheme& S) {
    auto& Score = C.ImageGameScore;
    // (1024 - 500) / 2 = 262.
    Score.Pos = Pos((G::Window.width() - G::ScorePanel.width()) / 2, 150);
    // Close sits 10 in from the panel's top right corner: 500 - 28 - 10 = 462. The top list's
    // close button below follows the same rule.
    Score.BtnClose =
        Button(G::CloseButton, {G::ScorePanel.width() - G::CloseButton.width() - 10, 10}, "关闭");
    // (500 - 200) / 2 = 150 centres the title.
    Score.Title = Pos((G::ScorePanel.width() - G::ResultTitle.width()) / 2, 12);
    Score.LabelMultiNamePos = Pos(26, 106);
    Score.MultiItemInterval = 28;
    Score.MultiNumPos = Pos(196, 108);
    Score.MultiNumCfg = {Tile(G::SignedDigit, G::StripGap), 1, 0};
    Score.NickName = Pos(224, 108);
    Score.NickNameWidth = 104;
    Score.NickNameFont = Font(S.PanelText, 9, false);
    Score.SelfNickNameFont = Font(QColor(255, 214, 96), 9, true);
    // Room right of the flags for a change of seven digits and its sign.
    Score.IsWinOrLosePos = Pos(Score.NickName.Left + Score.NickNameWidth + 4, 103);
    // 500 - 16 = 484.
    Score.ScorePos = Pos(G::ScorePanel.width() - 16, 108);
    Score.ItemInterval = 32;
    Score.ScoreNumCfg = {Tile(G::SignedDigit, G::StripGap), 1, 0};
    Score.RecentPlayCount.Rect = Rect(QPoint(24, 240), G::RecentBack);
    Score.RecentPlayCount.Num = {Pos(84, (G::RecentBack.height() - G::RecentDigit.height()) / 2),
                                 Tile(G::RecentDigit, G::StripGap), 1, 0};
    Score.RecentPlayCount.NumAlign = 2;
    Score.RecentWinFlagPos = Pos(156, 245);
    Score.RecentWinFlagInterval = 6;
    // (500 - 260) / 2 = 120 centres the result animation over the panel. A y of -96 puts it above
    // the panel's top edge.
    Score.FarmerWinPos = Pos((G::ScorePanel.width() - G::ResultAnimation.width()) / 2, -96);
    Score.LordWinPos = Score.FarmerWinPos;
    // Holds the last of the 12 frames, index 11, for 12 steps. Farmer and lord use the same place
    // and timing.
    Score.FarmerWin = Animation(G::ResultAnimation, 90, Hold(G::ResultFrames - 1, 12));
    Score.LordWin = Score.FarmerWin;

    auto& Top = C.TopListDialog;
    // (1024 - 380) / 2 = 322.
    Top.Pos = Pos((G::Window.width() - G::TopListBack.width()) / 2, 130);
    Top.BtnClose = Button(G::CloseButton, {G::TopListBack.width() - G::CloseButton.width() - 10, 10}, "关闭");
    Top.ItemTop = 92;
    Top.ItemInterval = 25;
    Top.Item = Font(S.PaperText, 9, false);
    Top.Place = {22, 44};
    Top.UserName = {72, 132};
    Top.Score = {210, 70};
    Top.Prize = {284, 76};
    Top.LabelComm = Font(S.PaperText, 9, false);
    Top.LabelHover = Font(QColor(200, 40, 20), 9, true);
    Top.LabelSelect = Font(QColor(150, 130, 110), 9, true);
    Top.LabelHeight = 18;
    Top.LabelPage = Pos(138, 346);
    Top.PageInterval = 12;
    Top.PageMarkLeft = 116;
    Top.PageMarkInterval = 132;
    Top.RefreshTime = Pos(22, 372);
    Top.LabelRefresh = Pos(300, 372);
    Top.SelfPlace = Pos(22, 394);
    Top.SelfScore = Rect(200, 394, 150, 18);
    Top.LabelHint = Pos(22, 418);
    Top.LabelMoreTopList = Pos(290, 418);

    auto& History = C.HistoryScore;
    // HidePos x 1024 is the window's right edge. ShowPos x 758 matches the history list's left
    // edge.
    History.HidePos = Pos(G::Window.width(), 96);
    History.ShowPos = Pos(758, 96);
    History.MoveStepCount = 10;
    History.MoveTimerInterval = 20;
    History.ItemTop = 24;
    History.ItemInterval = 20;
    History.Item = Font(S.PanelText, 9, false);
    History.NickName = {6, 110};
    History.LastScore = {118, 60};
    History.TotalScore = {180, 64};
}

void CardTypeAnimations(TTemplatePicConfig& C) {
    auto& A = C.AniCardType;
    // The plane crosses the table from right to left, its propeller turning; the rocket idles on its pad and
    // then climbs ever faster out of the top of the window.
    A.AniPlane.Pos = Pos(G::Window.width() / 2 - G::Plane.width() / 2, 210);
    // 512 - 100 = 412 centres the plane horizontally.
    auto& Plane = A.AniPlane.Animation;
    Plane.TileSize = Tile(G::Plane);
    Plane.TotalFrameCount = G::PlaneFrameCount;
    Plane.FrameInterval = 45;
    // The picture index cycles 0 to 3 over 28 frames. Frames at picture 0 equal the default and
    // are dropped, giving "1:1,2:2,3:3,5:1,...".
    Plane.FramePicIndex = TSkinLayout::FrameList(
        G::PlaneFrameCount, [](int I) { return I % G::PlanePictures; }, 0);
    // Left drops 42 per frame, from 560 to 560 - 27 * 42 = -574. No frame hits 0, so all 28 frames
    // are listed.
    Plane.FrameLeft = TSkinLayout::FrameList(
        G::PlaneFrameCount, [](int I) { return 560 - I * 42; }, 0);
    // A bob of at most 10 up and down. Frame 1 gives lround(10 * sin 0.45) = 4. Frame 0 gives 0
    // and is dropped.
    Plane.FrameTop = TSkinLayout::FrameList(
        G::PlaneFrameCount, [](int I) { return static_cast<int>(std::lround(10 * std::sin(I * 0.45))); }, 0);
    Plane.FramePlayCount = "";

    A.AniRocket.Pos = Pos(G::Window.width() / 2 - G::Rocket.width() / 2, 190);
    auto& Rocket = A.AniRocket.Animation;
    Rocket.TileSize = Tile(G::Rocket);
    Rocket.TotalFrameCount = G::RocketFrameCount;
    Rocket.FrameInterval = 50;
    Rocket.FramePicIndex = TSkinLayout::FrameList(
        G::RocketFrameCount, [](int I) { return I % G::RocketPictures; }, 0);
    Rocket.FrameLeft = "";
    Rocket.FrameTop = TSkinLayout::FrameList(
        G::RocketFrameCount,
        [](int I) {
            // Frames 0 to 6 have Flight 0 and stay at 300; after that the rise grows with the
            // square. Frame 7 gives 300 - 2 = 298, frame 12 gives 300 - lround(68.4) = 232, and
            // frame 25 gives 300 - 686 = -386.
            const int Flight = std::max(0, I - 6);
            return 300 - static_cast<int>(std::lround(1.9 * Flight * Flight));
        },
        0);
    Rocket.FramePlayCount = "";

    // The straight, pair straight and bomb are centred on the cards just played.
    const auto CentredOnPlay = [](QSize Size) { return Pos(-Size.width() / 2, -Size.height() / 2); };
    // The offset is minus half the size, for example (-130, -45) for the 260 x 90 series picture.
    A.Ani1Series.Pos = CentredOnPlay(G::Series);
    A.Ani1Series.Animation = Animation(G::Series, 60, Hold(G::SeriesFrames - 1, 10));
    A.Ani2Series.Pos = CentredOnPlay(G::Series);
    A.Ani2Series.Animation = Animation(G::Series, 60, Hold(G::SeriesFrames - 1, 10));
    A.AniBomb.Pos = CentredOnPlay(G::Bomb);
    A.AniBomb.Animation = Animation(G::Bomb, 70, "");
    // (1024 - 320) / 2 = 352.
    A.AniNoBiggerCard.Pos = Pos(G::Window.width() / 2 - G::NoBiggerCard.width() / 2, 440);
    // Holds the last of the 8 frames, index 7, for 30 steps.
    A.AniNoBiggerCard.Animation = Animation(G::NoBiggerCard, 70, Hold(G::NoBiggerFrames - 1, 30));
}

} // namespace

// Writes Index:Value pairs in frame order and drops each frame whose value equals Default. Count 4
// with Value I % 2 and Default 0 gives "1:1,3:1". A Count of 0, or all frames at the default,
// gives an empty string.
std::string TSkinLayout::FrameList(int Count, const std::function<int(int)>& Value, int Default) {
    std::string Text;
    for (int I = 0; I < Count; ++I) {
        const int V = Value(I);
        if (V == Default) continue;
        // The comma goes before every pair except the first.
        if (!Text.empty()) Text += ',';
        Text += std::to_string(I) + ":" + std::to_string(V);
    }
    return Text;
}

// Only the helpers that set colours take Scheme. Frame, Buttons and CardTypeAnimations use fixed
// geometry only.
TTemplatePicConfig TSkinLayout::Make(const TSkinScheme& Scheme) {
    TTemplatePicConfig C;
    Frame(C);
    RoomPanels(C, Scheme);
    Seats(C, Scheme);
    Buttons(C);
    TableMiddle(C, Scheme);
    ResultAndLists(C, Scheme);
    CardTypeAnimations(C);
    return C;
}
