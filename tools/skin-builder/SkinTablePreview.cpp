/*
 * Renders three mock table scenes from an already built picture set and its layout: play in
 * progress, bidding and the result dialog. The scenes are stacked top to bottom in one picture.
 * TTable wraps the lookups: it fetches root pictures and folder frames by name, cuts tiles from
 * strips, and places them at layout positions on one shared painter. Each scene draws in painter
 * order, so the cloth goes first and later calls cover earlier ones. A missing file, folder or
 * frame index raises std::out_of_range from the set lookups.
 */
#include "skin-builder/SkinTablePreview.h"

#include "skin-builder/BrandArt.h"
#include "skin-builder/FaceArt.h"
#include "skin-builder/SkinGeometry.h"
#include "skin-builder/SkinPaint.h"

#include <QPainter>

#include <array>
#include <string>
#include <vector>

namespace {

using G = TSkinGeometry;

// Card slots of a card folder: suit 1 to 4 and rank 3 to 15 (14 the ace, 15 the two), jokers 16 and 17.
int Slot(int Suit, int Rank) {
    // Jokers follow the 52 suit cards: rank 16 is slot 52 and rank 17 is slot 53, whatever the
    // suit.
    if (Rank >= 16) return 52 + (Rank - 16);
    // Within a suit the ace comes first, then the two, then three to king: Slot(2, 14) is 13,
    // Slot(2, 15) is 14, Slot(2, 3) is 15, and Slot(4, 13) is 51.
    return (Suit - 1) * 13 + (Rank >= 14 ? Rank - 14 : Rank - 1);
}
// Card backs start here; BackHand adds its style, so styles 0 to 2 use slots 54 to 56.
constexpr int SBackSlot = 54;
// An overlay drawn over a raised card in the local hand.
constexpr int SRaisedSlot = 57;

struct TCard {
    int Suit, Rank;
    // Only the local hand reads Raised; other hands ignore it.
    bool Raised = false;
};

// Holds references only, so the set, layout and painter must outlive it; every draw uses the
// painter's current coordinates, which Draw shifts per scene.
class TTable {
public:
    TTable(const TSkinPictureSet& Set, const TTemplatePicConfig& Layout, QPainter& Painter)
        : S(Set), L(Layout), P(Painter) {}

    const QImage& Root(const char* Name) const { return S.File(Name).Picture; }
    const QImage& Picture(const char* Folder, int Index) const { return S.Folder(Folder).Pictures.at(Index); }
    // Tiles lie side by side from x 0, Interval apart: with SmallWidth 20 and Interval 2, tile 3
    // starts at x 66.
    QImage Tile(const char* Name, const TConfigTileSize& Size, int Index) const {
        return Root(Name).copy(Index * (Size.SmallWidth + Size.Interval), 0, Size.SmallWidth,
                               Size.SmallHeight);
    }
    void At(const TConfigPos& Pos, const QImage& Image) const { P.drawImage(Pos.Left, Pos.Top, Image); }
    void At(int X, int Y, const QImage& Image) const { P.drawImage(X, Y, Image); }

    void Cloth(int Index) const {
        char Name[32];
        // Two-digit name: index 1 gives TableBack01.jpg.
        std::snprintf(Name, sizeof Name, "TableBack%.2d.jpg", Index);
        At(0, 0, Root(Name));
    }

    void Chrome() const {
        At(L.ButtonLogo, TBrandArt::Logo());
        At(L.PanelGameAd.Left, L.PanelGameAd.Top, TBrandArt::Ad());
        // Each title-bar button is a strip, and tile 0 of it is drawn.
        const std::array<std::pair<const char*, const TConfigPngButton*>, 6> Title = {
            {{"ButtonChangeSkin.png", &L.ButtonChangeSkin},
             {"ButtonSetting.png", &L.ButtonSetting},
             {"ButtonSnapShot.png", &L.ButtonSnapShot},
             {"ButtonFeedBack.png", &L.ButtonFeedBack},
             {"ButtonMin.png", &L.ButtonMin},
             {"ButtonClose.png", &L.ButtonClose}}};
        for (const auto& [Name, Button] : Title)
            At(Button->Pos, Tile(Name, Button->TileSize, 0));
        At(L.UserList.BtnHide, Picture("PopUserListBtn", 0));
        At(L.HistoryList.BtnHide, Picture("PopHistoryBtn", 0));
        At(L.PluginChat.BtnHide, Picture("PopChatBtn", 0));
        At(L.BtnTopList.Pos, Picture("BtnTopList", 0));
    }

    void Text(const TConfigRect& Box, const TConfigFont& Font, const QString& Value) const {
        // Layout sizes are in points; 4/3 turns them into pixels at 96 dpi, so 9 pt becomes 12 px.
        P.setFont(TSkinPaint::Font(Font.FontSize * 4.0 / 3.0, Font.IsBold));
        // FontColor keeps red in the lowest byte, then green and blue, the order ColourValue
        // writes.
        P.setPen(QColor(Font.FontColor & 0xFF, (Font.FontColor >> 8) & 0xFF, (Font.FontColor >> 16) & 0xFF));
        P.drawText(QRect(Box.Left, Box.Top, Box.Width, Box.Height), Qt::AlignCenter, Value);
    }

    // A seat's box with its face and labels, and the badge with its card count.
    void Seat(int View, int FaceIndex, const QString& Name, int Beans, int Cards, int Ranking) const {
        const auto& Info = L.GameUserInfo;
        // Box is the seat's panel; the face, its frame and each label are offset from its top-left
        // corner.
        const TConfigPos Box = Info.BackAry.Seat[View];
        At(Box, Root("FaceInfoBack.png"));
        At(Box.Left + Info.FaceBack.Left, Box.Top + Info.FaceBack.Top, Root("FaceInfoPhotoBack.png"));
        At(Box.Left + Info.Face.Left, Box.Top + Info.Face.Top, TFaceArt::Face(FaceIndex, Info.Face.Width));
        const auto Label = [&](const TConfigLabel& Label, const QString& Value) {
            TConfigRect Rect = Label.Rect;
            Rect.Left += Box.Left;
            Rect.Top += Box.Top;
            // A label shows its HeaderStr prefix followed by the value.
            Text(Rect, Label.Font, QString::fromStdString(Label.HeaderStr) + Value);
        };
        Label(Info.NickName, Name);
        Label(Info.Bean, QString::number(Beans));
        Label(Info.GameCount, QStringLiteral("第 %1 局").arg(7));
        // A ranking of 0 or less hides its label, and a card count of 0 or less hides the badge
        // and its digits.
        if (Ranking > 0) Label(Info.Ranking, QStringLiteral("第 %1 名").arg(Ranking));
        if (Cards <= 0) return;
        const auto& Counter = L.GameUserCard.CardCount.Seat[View];
        At(Counter.Pos, Root("LabelCardCountPic.png"));
        const QString Digits = QString::number(Cards);
        const auto& Num = Counter.Num;
        // The digit row is centred on Num.Pos both ways: two digits of width 10 with gap 1 span 21
        // px, so drawing starts 10 px left of the point.
        const int Width = Digits.size() * (Num.TileSize.SmallWidth + Num.PicInterval) - Num.PicInterval;
        int X = Counter.Pos.Left + Num.Pos.Left - Width / 2;
        for (const QChar D : Digits) {
            At(X, Counter.Pos.Top + Num.Pos.Top - Num.TileSize.SmallHeight / 2,
               Tile("LabelCardCountNumPic.png", Num.TileSize, D.digitValue()));
            X += Num.TileSize.SmallWidth + Num.PicInterval;
        }
    }

    void Identity(int View, bool Landlord) const {
        // Frame 0 of the landlord or farmer animation marks the seat's role.
        At(L.AniUserState.Pos.Seat[View], Picture(Landlord ? "AniLandLordState" : "AniFarmerState", 0));
    }

    // The local hand: centred on its point, raised cards at the top of the row with their overlay.
    void LocalHand(const std::vector<TCard>& Cards) const {
        const auto& Layout = L.GameUserCard.SelfCard;
        const TConfigPos At0 = L.GameUserCard.HandCardPos.Seat[0];
        const int Spacing = Layout.CardIntervalHorizontal;
        // Row width is one spacing for each card after the first plus one full card; 13 cards at
        // spacing 20 and width 100 give 340, so the first card starts 170 left of the point.
        const int Width = (static_cast<int>(Cards.size()) - 1) * Spacing + Layout.CardImageList.SmallWidth;
        for (std::size_t I = 0; I < Cards.size(); ++I) {
            const int X = At0.Left - Width / 2 + static_cast<int>(I) * Spacing;
            // Raised cards sit at the point's top; the rest are pushed down by SelectedInterval.
            const int Y = At0.Top + (Cards[I].Raised ? 0 : Layout.SelectedInterval);
            At(X, Y, Picture("CardImageSelf", Slot(Cards[I].Suit, Cards[I].Rank)));
            if (Cards[I].Raised) At(X, Y, Picture("CardImageSelf", SRaisedSlot));
        }
    }

    // Another seat's hand of backs, upright, its left at the point and centred on the point's height.
    void BackHand(int View, int Count, int Style) const {
        const auto& Layout = L.GameUserCard.OtherCard;
        const TConfigPos Pos = L.GameUserCard.HandCardPos.Seat[View];
        // Column height follows the same rule as the hand's width, and Top is taken as the
        // column's middle.
        const int Height = (Count - 1) * Layout.BackIntervalVertical + Layout.CardImageList.SmallHeight;
        for (int I = 0; I < Count; ++I)
            At(Pos.Left, Pos.Top - Height / 2 + I * Layout.BackIntervalVertical,
               Picture("CardImageOther", SBackSlot + Style));
    }

    // The cards a seat played: the local row centred, the right seat's ending at its point, the left's
    // starting there.
    void Played(int View, const std::vector<TCard>& Cards) const {
        const auto& Layout = L.GameUserCard.OtherCard;
        const TConfigPos Pos = L.GameUserCard.DiscardPos.Seat[View];
        const int Width = (static_cast<int>(Cards.size()) - 1) * Layout.CardIntervalHorizontal +
                          Layout.CardImageList.SmallWidth;
        // View 0 centres the row, view 1 ends it at the point, and view 2 starts it there.
        const int Left = View == 0 ? Pos.Left - Width / 2 : View == 1 ? Pos.Left - Width : Pos.Left;
        for (std::size_t I = 0; I < Cards.size(); ++I)
            At(Left + static_cast<int>(I) * Layout.CardIntervalHorizontal, Pos.Top + Layout.SelectedInterval,
               Picture("CardImageOther", Slot(Cards[I].Suit, Cards[I].Rank)));
    }

    void Bottom(const std::vector<TCard>& Cards) const {
        const auto& Card = L.GameUserCard;
        At(Card.RemainCardBackPos, Root("RemainCardBack.png"));
        for (std::size_t I = 0; I < Cards.size(); ++I) {
            // Suit 6 marks a face-down card and takes the back of style 0; its rank is then
            // ignored.
            const int Index = Cards[I].Suit == 6 ? SBackSlot : Slot(Cards[I].Suit, Cards[I].Rank);
            At(Card.RemainCardPos.Left + static_cast<int>(I) * Card.RemainCard.CardIntervalHorizontal,
               Card.RemainCardPos.Top + Card.RemainCard.SelectedInterval, Picture("CardImageOther", Index));
        }
    }

    void LabelNumber(const TConfigLabelNumber& Label, const char* Back, const char* Digits, int Value) const {
        At(Label.Rect.Left, Label.Rect.Top, Root(Back));
        // Digits run left to right from Num.Pos, PicInterval apart, with no centring.
        int X = Label.Rect.Left + Label.Num.Pos.Left;
        for (const QChar D : QString::number(Value)) {
            At(X, Label.Rect.Top + Label.Num.Pos.Top, Tile(Digits, Label.Num.TileSize, D.digitValue()));
            X += Label.Num.TileSize.SmallWidth + Label.Num.PicInterval;
        }
    }

    void Clock(int Seconds, int View) const {
        const auto& Clock = L.TimerNumber;
        At(Clock.Pos, Root("TimerNumberBack.png"));
        int X = Clock.Pos.Left + Clock.Num.Pos.Left;
        // Zero-padded to Num.Decimal digits: 9 with Decimal 2 draws 0 then 9; longer numbers keep
        // all their digits.
        for (const QChar D : QString::number(Seconds).rightJustified(Clock.Num.Decimal, '0')) {
            At(X, Clock.Pos.Top + Clock.Num.Pos.Top,
               Tile("TimerNumber.png", Clock.Num.TileSize, D.digitValue()));
            X += Clock.Num.TileSize.SmallWidth + Clock.Num.PicInterval;
        }
        // The arrow folder holds one frame per view, drawn at that seat's SeatPos.
        At(Clock.SeatPos[View], Picture("Arrow", View));
    }

    void Bubble(int Index, const TConfigPos& Pos, const TConfigTextBox& Box, const QString& Value) const {
        At(Pos, Picture("UserChatBox", Index));
        P.setFont(TSkinPaint::Font(Box.Font.FontSize * 4.0 / 3.0, Box.Font.IsBold));
        const int C = Box.Font.FontColor;
        P.setPen(QColor(C & 0xFF, (C >> 8) & 0xFF, (C >> 16) & 0xFF));
        // Box.Rect is relative to the bubble's corner, and the text wraps inside it.
        P.drawText(QRect(Pos.Left + Box.Rect.Left, Pos.Top + Box.Rect.Top, Box.Rect.Width, Box.Rect.Height),
                   Qt::AlignCenter | Qt::TextWordWrap, Value);
    }

    // A popped room panel: its frame picture, the panel's own background and a few lines of it.
    void Popped(const TConfigPos& Back, const char* Frame, const TConfigRect& Panel, const QImage& Skin,
                const TConfigListColors& Colours, const std::vector<QString>& Lines) const {
        At(Back, Root(Frame));
        const QRect Area(Panel.Left, Panel.Top, Panel.Width, Panel.Height);
        // A null Skin means a list panel: filled with UserListColor, then given a header and a
        // highlighted own line.
        if (!Skin.isNull())
            P.drawImage(Area.topLeft(), Skin);
        else
            P.fillRect(Area, Colour(Colours.UserListColor));
        // A list has a header line and the own line first; the chat has lines only.
        const bool List = Skin.isNull();
        // Rows start below the 16 px header in a list, or 4 px from the top in the chat; each row
        // is 18 px.
        int Y = Area.top() + (List ? 16 : 4);
        P.setFont(TSkinPaint::Font(12, false));
        if (List) {
            // The header background is stretched to the panel width and 16 px high.
            P.drawImage(QRect(Area.left(), Area.top(), Area.width(), 16), Root("UserListHeaderBgPic.png"));
            P.setPen(Colour(Colours.HeaderFontColor));
            P.drawText(QRect(Area.left() + 6, Area.top(), Area.width(), 16), Qt::AlignVCenter, Lines[0]);
        }
        // In a list Lines[0] is the header, so rows start at index 1, and index 1 is the own line;
        // a list therefore needs at least one line.
        for (std::size_t I = List ? 1 : 0; I < Lines.size(); ++I, Y += 18) {
            const bool Self = List && I == 1;
            if (Self) P.fillRect(QRect(Area.left(), Y, Area.width(), 18), Colour(Colours.SelfInfoBackColor));
            P.setPen(Colour(Self ? Colours.SelfInfoFontColor : Colours.ListItemFontColor));
            P.drawText(QRect(Area.left() + 6, Y, Area.width() - 12, 18), Qt::AlignVCenter, Lines[I]);
        }
    }
    static QColor Colour(std::int32_t Value) {
        return QColor(Value & 0xFF, (Value >> 8) & 0xFF, (Value >> 16) & 0xFF);
    }
    // The picture with its pixels of the key colour left out, as a panel's shape leaves them out.
    static QImage Unkeyed(const QImage& Picture, std::int32_t KeyColour) {
        // Only RGB is compared; alpha is masked off on both sides.
        const QRgb Key = Colour(KeyColour).rgb() & RGB_MASK;
        QImage Result = Picture.convertToFormat(QImage::Format_ARGB32);
        for (int Y = 0; Y < Result.height(); ++Y) {
            auto* Row = reinterpret_cast<QRgb*>(Result.scanLine(Y));
            for (int X = 0; X < Result.width(); ++X)
                if ((Row[X] & RGB_MASK) == Key) Row[X] = 0;
        }
        return Result;
    }

    // A signed number right-aligned at X: the sign picture, then the digits.
    void Signed(const char* Strip, const TConfigNumStyle& Style, int X, int Y, int Value) const {
        const QString Digits = QString::number(std::abs(Value));
        const int Step = Style.TileSize.SmallWidth + Style.PicInterval;
        // Spans the sign and the digits, and Left += Step moves one tile right before each digit:
        // -144 with 12 px tiles and no gap puts the minus at X-48 and the digits at X-36, X-24 and
        // X-12, ending at X.
        int Left = X - ((Digits.size() + 1) * Step - Style.PicInterval);
        // The strip holds tile 0 for values of zero or above, tile 1 for negatives, and digit d at
        // tile 2 + d.
        At(Left, Y, Tile(Strip, Style.TileSize, Value < 0 ? 1 : 0));
        for (const QChar D : Digits)
            At(Left += Step, Y, Tile(Strip, Style.TileSize, 2 + D.digitValue()));
    }

    const TSkinPictureSet& S;
    const TTemplatePicConfig& L;
    QPainter& P;
};

void Seats(const TTable& T, int LordView) {
    // The arguments are view, face index, name, beans, cards left and ranking.
    T.Seat(0, 4, QStringLiteral("自己"), 12800, 13, 0);
    T.Seat(1, 7, QStringLiteral("春风得意"), 5630, 8, 2);
    T.Seat(2, 2, QStringLiteral("牌桌老将"), 99120, 2, 1);
    // Only LordView gets the landlord mark; the others get the farmer mark.
    for (int View = 0; View < 3; ++View)
        T.Identity(View, View == LordView);
}

void Playing(const TTable& T) {
    const auto& L = T.L;
    T.Cloth(0);
    T.Chrome();
    // Slot ignores the suit of a joker, so (5, 17) maps to slot 53.
    T.Bottom({{5, 17}, {3, 15}, {4, 10}});
    T.LabelNumber(L.LabelBaseScore.BaseScore, "LabelBaseScore.png", "LabelBaseScoreNum.png", 3);
    T.LabelNumber(L.LabelBaseScore.Multi, "LabelMulti.png", "LabelBaseScoreNum.png", 24);
    Seats(T, 1);
    // Seat 2 holds 2 cards in this scene, and the warning frame is drawn at its place.
    T.At(L.AniWarning.Pos.Seat[2], T.Picture("AniWarning", 0));
    // Thirteen cards, matching the local badge; the two 12s and the jack are raised to show the
    // selection overlay.
    T.LocalHand({{5, 16},
                 {4, 15},
                 {2, 14},
                 {3, 13},
                 {1, 13},
                 {4, 12, true},
                 {3, 12, true},
                 {2, 11, true},
                 {1, 9},
                 {4, 8},
                 {2, 6},
                 {3, 5},
                 {1, 3}});
    // The back counts match the seats' badges, 8 and 2, each in a different back style.
    T.BackHand(1, 8, 2);
    T.BackHand(2, 2, 1);
    T.Played(1, {{2, 11}, {3, 10}, {1, 9}, {4, 8}, {3, 7}});
    T.At(L.GameUserCard.NotDiscardPos.Seat[2], T.Root("ImageNotDiscard.png"));
    // Fifteen seconds, with the arrow at the local seat.
    T.Clock(15, 0);
    const auto& D = L.DiscardButton;
    T.At(D.BtnPass.Pos, T.Picture("ButtonPass", 0));
    T.At(D.BtnHint.Pos, T.Picture("ButtonHint", 1));
    T.At(D.BtnDiscard.Pos, T.Picture("ButtonDiscard", 0));
    const auto& O = L.UserOperateBtn;
    T.At(O.TrustBtn.Pos, T.Picture("BtnTrust", 0));
    T.At(O.SortBtn.Pos, T.Picture("BtnSort", 0));
    T.At(O.LastTurnBtn.Pos, T.Picture("BtnLastTurn", 0));
    T.At(L.GameUserCard.TrustPos.Seat[1], T.Root("ImageTrust.png"));
    T.Bubble(2, L.UserAndSysCharBox.UserChat.Seat[2], L.UserAndSysCharBox.UserChatCfg,
             QStringLiteral("快点吧，我等到花儿都谢了"));
}

void Bidding(const TTable& T) {
    const auto& L = T.L;
    T.Cloth(1);
    T.Chrome();
    // Three face-down bottom cards before the landlord is chosen, and each seat holds 17.
    T.Bottom({{6, 0}, {6, 0}, {6, 0}});
    T.Seat(0, 4, QStringLiteral("自己"), 12800, 17, 0);
    T.Seat(1, 7, QStringLiteral("春风得意"), 5630, 17, 2);
    T.Seat(2, 2, QStringLiteral("牌桌老将"), 99120, 17, 1);
    T.LocalHand({{5, 17},
                 {1, 15},
                 {3, 14},
                 {2, 14},
                 {4, 13},
                 {3, 12},
                 {2, 11},
                 {1, 11},
                 {4, 10},
                 {3, 9},
                 {2, 8},
                 {4, 7},
                 {1, 7},
                 {3, 6},
                 {4, 5},
                 {2, 4},
                 {1, 3}});
    T.BackHand(1, 17, 0);
    T.BackHand(2, 17, 0);
    T.At(L.DeclareInfo.ImageScore.Seat[2], T.Picture("ImageScore", 1));
    T.At(L.DeclareInfo.ImageScore.Seat[1], T.Picture("ImageScore", 0));
    for (int I = 0; I < 4; ++I)
        T.At(L.DeclareInfo.Declare[I].Pos,
             T.Picture(("Button" + std::to_string(I) + "Score").c_str(), I == 1 ? 3 : 0));
    T.Clock(9, 0);
    T.At(L.TaskBox.End, T.Root("TaskBox.png"));
    T.Text({L.TaskBox.End.Left + L.TaskBox.Text.Left, L.TaskBox.End.Top + L.TaskBox.Text.Top,
            L.TaskBox.Text.Width, L.TaskBox.Text.Height},
           L.TaskBox.Font, QStringLiteral("打出一个炸弹，奖励100欢乐豆"));
    // A system hint bubble carrying the layout's own invalid-card-type message.
    T.Bubble(3, L.UserAndSysCharBox.SysHint, L.UserAndSysCharBox.SytHintCfg,
             QString::fromStdString(L.SysHintMsg.CardTypeNotValid));
    // The hint picture sits 300 px right of the local hand point, at a fixed y of 600.
    T.At(L.GameUserCard.HandCardPos.Seat[0].Left + 300, 600, T.Root("CurUserHint.png"));
    const auto& Chat = L.PluginChat;
    // The chat passes its own keyed skin, so Popped takes the chat path; its text colours are
    // borrowed from the user list.
    T.Popped(Chat.PngBack, "PopChatBack.png", Chat.Chat,
             TTable::Unkeyed(T.Root("ChatBack.png"), Chat.Center.TransparentColor), L.UserList.Colors,
             {QStringLiteral("牌桌老将：大家好"), QStringLiteral("春风得意：快出牌吧"),
              QStringLiteral("自己：来了来了")});
}

void Result(const TTable& T) {
    const auto& L = T.L;
    T.Cloth(2);
    T.Chrome();
    Seats(T, 2);
    T.Bottom({{5, 16}, {1, 15}, {4, 14}});
    const auto& R = L.ImageGameScore;
    // Dialog items are placed relative to the dialog's corner X, Y.
    const int X = R.Pos.Left, Y = R.Pos.Top;
    T.At(R.Pos, T.Root("GameScoreBack.png"));
    T.At(X + R.BtnClose.Pos.Left, Y + R.BtnClose.Pos.Top, T.Picture("GameScoreClose", 0));
    T.At(X + R.Title.Left, Y + R.Title.Top, T.Root("ResultTitleWin.png"));
    const std::array<const char*, 4> Labels = {"GameMultiTotal.png", "GameMultiBomb.png",
                                               "GameMultiMingP.png", "GameMultiSpring.png"};
    // Each multiple row steps down by MultiItemInterval.
    const std::array<int, 4> Multiples = {24, 2, 2, 1};
    for (int I = 0; I < 4; ++I) {
        T.At(X + R.LabelMultiNamePos.Left, Y + R.LabelMultiNamePos.Top + I * R.MultiItemInterval,
             T.Root(Labels[I]));
        T.Signed("GameMultiNum.png", R.MultiNumCfg, X + R.MultiNumPos.Left,
                 Y + R.MultiNumPos.Top + I * R.MultiItemInterval, Multiples[I]);
    }
    const std::array<QString, 3> Names = {QStringLiteral("自己"), QStringLiteral("春风得意"),
                                          QStringLiteral("牌桌老将")};
    // The scores sum to zero: two farmers at 72 and the landlord, seat 2, at -144.
    const std::array<int, 3> Scores = {72, 72, -144};
    for (int I = 0; I < 3; ++I) {
        const TConfigFont& Font = I == 0 ? R.SelfNickNameFont : R.NickNameFont;
        T.Text({X + R.NickName.Left, Y + R.NickName.Top + I * R.ItemInterval, R.NickNameWidth, 18}, Font,
               Names[I]);
        // The own row uses its own win flag and score strip, while every losing row shares one
        // flag.
        const char* Flag = Scores[I] >= 0 ? (I == 0 ? "SelfWinOrLoseFlagWin.png" : "WinOrLoseFlagWin.png")
                                          : "WinOrLoseFlagLose.png";
        T.At(X + R.IsWinOrLosePos.Left, Y + R.IsWinOrLosePos.Top + I * R.ItemInterval, T.Root(Flag));
        T.Signed(I == 0 ? "SelfIncScoreNum.png" : "IncScoreNum.png", R.ScoreNumCfg, X + R.ScorePos.Left,
                 Y + R.ScorePos.Top + I * R.ItemInterval, Scores[I]);
    }
    TConfigLabelNumber Count = R.RecentPlayCount;
    Count.Rect.Left += X;
    Count.Rect.Top += Y;
    // The digits start half a tile further left than the layout's offset.
    Count.Num.Pos.Left -= R.RecentPlayCount.Num.TileSize.SmallWidth / 2;
    T.LabelNumber(Count, "RecentWinOrLoseBack.png", "RecentWinOrLoseNum.png", 7);
    const std::array<bool, 7> Recent = {true, false, true, true, false, true, true};
    // Flags advance by the lose flag's width plus the interval, for win and lose flags alike.
    const int Step = T.Root("RecentWinOrLoseFlagLose.png").width() + R.RecentWinFlagInterval;
    for (std::size_t K = 0; K < Recent.size(); ++K)
        T.At(X + R.RecentWinFlagPos.Left + static_cast<int>(K) * Step, Y + R.RecentWinFlagPos.Top,
             T.Root(Recent[K] ? "RecentWinOrLoseFlagWin.png" : "RecentWinOrLoseFlagLose.png"));
    T.At(X + R.FarmerWinPos.Left, Y + R.FarmerWinPos.Top, T.Picture("AniFarmerWin", 8));
    const auto& Users = L.UserList;
    // A null skin selects the list path, and the first string is the header.
    T.Popped(Users.PngBack, "PopUserListBack.png", Users.List, QImage(), Users.Colors,
             {QStringLiteral("昵称          等级     欢乐豆"), QStringLiteral("自己          秀才     12800"),
              QStringLiteral("春风得意      举人      5630"),
              QStringLiteral("牌桌老将      状元     99120")});
}

} // namespace

QImage TSkinTablePreview::Draw(const TSkinPictureSet& Set, const TTemplatePicConfig& Layout) {
    // Three window-sized bands stacked vertically, one per scene.
    QImage Picture(QSize(G::Window.width(), 3 * G::Window.height()), QImage::Format_ARGB32_Premultiplied);
    // Black shows wherever a scene leaves pixels unpainted.
    Picture.fill(Qt::black);
    QPainter P(&Picture);
    TSkinPaint::Prepare(P);
    const TTable Table(Set, Layout, P);
    for (const auto Scene : {Playing, Bidding, Result}) {
        P.save();
        // The clip is set after save, in the current translated coordinates, so it always covers
        // the band of the scene being drawn; restore drops it.
        P.setClipRect(QRect(QPoint(0, 0), G::Window));
        Scene(Table);
        P.restore();
        // The translation is applied after restore, so it accumulates: the second scene starts one
        // window height down, the third two.
        P.translate(0, G::Window.height());
    }
    return Picture;
}
