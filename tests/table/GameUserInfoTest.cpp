/*
 * Tests the per-seat user info panel of a three-seat card table. The fixture sizes a game table to
 * the layout's game area, enters three users through plugin frames, seats them, sets the game
 * number, then attaches and configures the panel with Bob's seat as local. Each test edits seat
 * records, calls Refresh with a local seat and an anonymous flag, and checks label texts, control
 * visibility and geometry, and whether the expected face pixels appear in a render of the client.
 * Face images come from shared static lists: the generated folder, an empty list, or a temporary
 * strip of two large faces.
 */
#include "cardview/CardViewTable.h"
#include "controls/PlatformColor.h"
#include "controls/TemplateSinglePngImage.h"
#include "frames/PluginFrameWriter.h"
#include "frames/PluginUserInfo.h"
#include "game/GameTable.h"
#include "hosting/PictureFaceList.h"
#include "resources/ConfigPoint.h"
#include "table/TemplateGameUserInfo.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLayout>
#include <QTemporaryDir>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>

namespace {

using TPanel = TTemplateGameUserInfo;

// The users the tests seat, with their own faces and beans. They watch the room, so that nobody is
// displaced; the seat records point at them.
constexpr std::int64_t AnnID = 40001, BobID = 40002, CatID = 40003;
// Face indexes the users enter with; rendered faces are compared against these entries of the
// generated list.
constexpr std::int32_t AnnFace = 5, BobFace = 9, CatFace = 12;
constexpr std::int32_t LocalSeat = 1; // Bob's
// Shown in every seat's game count label, as the "7" in "第 7 局".
constexpr std::int32_t GameNo = 7;

// A function-local static, so the generated list is built once and shared by every test and
// fixture.
TPictureFaceList& GeneratedFaces() {
    static TPictureFaceList Faces(GENERATED_FACE_FOLDER);
    return Faces;
}

// A default-constructed list, used as the empty-list case of the missing face tests.
TPictureFaceList& NoFaces() {
    static TPictureFaceList Faces;
    return Faces;
}

// Faces larger than the layout's face rectangle: two of 96 x 96 whose pixels tell where they lie.
constexpr int BigSide = 96;

// Puts the strip position into the red and green channels, so a cut-out region can be checked
// pixel by pixel; the strip is 192 wide and 96 high, so both coordinates fit a channel.
QRgb BigFacePixel(int x, int y) {
    return qRgb(x, y, 128);
}

// The folder is static as well, so the strip file stays on disk while the list built from it
// lives. The strip is two sides wide, and the face tests treat face 1 as the half that starts at x
// = 96.
TPictureFaceList& BigFaces() {
    static QTemporaryDir Folder;
    static TPictureFaceList Faces = [] {
        QImage Strip(2 * BigSide, BigSide, QImage::Format_ARGB32);
        for (int y = 0; y < Strip.height(); ++y)
            for (int x = 0; x < Strip.width(); ++x)
                Strip.setPixel(x, y, BigFacePixel(x, y));
        Strip.save(Folder.filePath(TPictureFaceList::FileName));
        return TPictureFaceList(Folder.path().toStdString());
    }();
    return Faces;
}

const TConfigGameUserInfo& InfoLayout() {
    return TCardViewTable::Layout().GameUserInfo;
}

// Turns a seat into its view position relative to the local seat, which always gets position 0:
// seat 0 with Bob local is (0 - 1 + 3) % 3 = 2. The + 3 keeps the left operand non-negative, since
// % of a negative int is negative in C++.
QPoint BoxAt(std::int32_t Seat, std::int32_t Local) {
    return PointOf(InfoLayout().BackAry.Seat[(Seat - Local + 3) % 3]);
}

// The face sits at the layout's face offset inside the seat's box.
QPoint FaceAt(std::int32_t Seat, std::int32_t Local) {
    return BoxAt(Seat, Local) + QPoint(InfoLayout().Face.Left, InfoLayout().Face.Top);
}

// Labels show the layout's header string followed by the value.
QString WithHeader(const TConfigLabel& Label, const QString& Value) {
    return QString::fromStdString(Label.HeaderStr) + Value;
}

// Face Index of the generated list, as the host lends it.
QImage ListFace(std::int32_t Index) {
    // Reads into an image of the list's size; Format_ARGB32 stores one 32-bit value per pixel,
    // matching the uint32 buffer ReadPicture fills. A failed read gives a null QImage.
    TPictureFaceList& Faces = GeneratedFaces();
    QImage Face(Faces.Width(), Faces.Height(), QImage::Format_ARGB32);
    if (!Faces.ReadPicture(Index, reinterpret_cast<std::uint32_t*>(Face.bits()))) return {};
    return Face;
}

// A table whose game area has the layout's size, three users of our own at the seats (Ann, Bob, Cat at 0,
// 1, 2; Bob local), game 7, and the seat panel attached, dressed from the red skin and laid out for Bob.
class GameUserInfo : public TGameTable {
protected:
    // Subclasses pass other lists, including null, to cover missing faces.
    explicit GameUserInfo(IFaceImageList* Faces = &GeneratedFaces()) : TGameTable(Faces) {
        const TConfigRect& Area = TCardViewTable::Layout().PanelGameClient;
        // Sizes the client's parent to the layout's game area and activates its layout at once, so
        // the client has its final geometry before the panel is attached and placed.
        Client.parentWidget()->setGeometry(Area.Left, Area.Top, Area.Width, Area.Height);
        Client.parentWidget()->layout()->activate();
        // Users enter through the same UserEnter frame the host sends; Cat's zero beans check that
        // zero is shown as "0".
        EnterUser(AnnID, "安妮", AnnFace, 1200);
        EnterUser(BobID, "鲍勃", BobFace, 34567);
        EnterUser(CatID, "凯特", CatFace, 0);
        const std::int64_t Users[] = {AnnID, BobID, CatID};
        // State 1 seats a playing user; the tests use 0 for an empty seat, and 2 and 3 for users
        // shown under fixed names.
        for (std::int32_t S = 0; S < 3; ++S) {
            Seat(S).UserState = 1;
            Seat(S).UserID = Users[S];
        }
        State().SetGameNo(GameNo);
        // Attached before Configure here; the font test covers configuring first.
        Panel.Attach(&Client);
        Configure(Panel);
        Panel.SetLocalSeat(LocalSeat);
    }

    void EnterUser(std::int64_t UserID, const char* NickName, std::int32_t Face, std::int64_t Beans) {
        // Login name is "u" followed by the ID, e.g. "u40001".
        STRU_PLUGIN_USERINFO User = MakeUserInfo(UserID, 0, 0, "u" + std::to_string(UserID), NickName);
        User.FaceIndex = Face;
        User.Beans = Beans;
        Command(TPluginFrameWriter::UserEnter(User));
    }

    // Takes the big face folder from the share, both backgrounds from the card view images and the
    // rectangles and labels from the layout.
    void Configure(TPanel& Target) {
        const TTemplateImageResMgr& Images = TCardViewTable::Images();
        Target.Configure(Share().FaceBigFolder(), Images.FaceInfoBack, Images.FaceInfoPhotoBack,
                         InfoLayout());
    }

    // Renders the client so the pixel checks see what the player sees.
    QImage Shot() { return TCardViewTable::Render(Client); }

    TPanel Panel;
};

TEST_F(GameUserInfo, ShowsTheSeatsUserAndAtAnAnonymousTableOnlyTheLocalOne) {
    struct TCase {
        bool Hidden;
        std::int32_t Seat;
        std::uint8_t UserState;
        const char* Name;
        const char* Beans;
        std::int32_t Face;
    };
    // Anonymous rows: other seats show a name numbered seat + 1 (seat 0 gives "方位1用户", seat 2
    // "方位3用户"), beans "****" and face 0, while the local seat 1 keeps Bob's beans and face. States
    // 2 and 3 replace the name with fixed text, even for the local seat.
    const TCase Cases[] = {
        {false, 0, 1, "安妮", "1200", AnnFace},     {false, 1, 1, "鲍勃", "34567", BobFace},
        {false, 2, 1, "凯特", "0", CatFace},        {true, 0, 1, "方位1用户", "****", 0},
        {true, 2, 1, "方位3用户", "****", 0},       {true, 1, 1, "鲍勃", "34567", BobFace},
        {false, 0, 2, "掉线玩家", "1200", AnnFace}, {true, 0, 2, "掉线玩家", "****", 0},
        {false, 2, 3, "逃跑玩家", "0", CatFace},    {true, 2, 3, "逃跑玩家", "****", 0},
        {true, 1, 2, "掉线玩家", "34567", BobFace}, {true, 1, 3, "逃跑玩家", "34567", BobFace},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(testing::Message() << "hidden " << Case.Hidden << ", seat " << Case.Seat << ", state "
                                        << int(Case.UserState));
        // Only one seat changes per case; it is set back to state 1 at the end of the loop body so
        // later cases start from the fixture.
        Seat(Case.Seat).UserState = Case.UserState;
        Panel.Refresh(LocalSeat, Case.Hidden);
        const QString Name = WithHeader(InfoLayout().NickName, QString::fromUtf8(Case.Name));
        EXPECT_EQ(Panel.LabelText(Case.Seat, TPanel::CNickName), Name);
        // The visible text equals the full text only because these names fit; the long-text test
        // covers cutting.
        EXPECT_EQ(Panel.Label(Case.Seat, TPanel::CNickName).text(), Name) << "a short name is shown whole";
        EXPECT_EQ(Panel.LabelText(Case.Seat, TPanel::CBean),
                  WithHeader(InfoLayout().Bean, QString::fromUtf8(Case.Beans)));
        for (QWidget* Control : {static_cast<QWidget*>(&Panel.Box(Case.Seat)),
                                 static_cast<QWidget*>(&Panel.PhotoFrame(Case.Seat)),
                                 static_cast<QWidget*>(&Panel.Face(Case.Seat)),
                                 static_cast<QWidget*>(&Panel.Label(Case.Seat, TPanel::CNickName)),
                                 static_cast<QWidget*>(&Panel.Label(Case.Seat, TPanel::CBean))})
            EXPECT_FALSE(Control->isHidden());
        EXPECT_TRUE(TCardViewTable::Drawn(Shot(), ListFace(Case.Face), FaceAt(Case.Seat, LocalSeat)));
        Seat(Case.Seat).UserState = 1;
    }
}

TEST_F(GameUserInfo, UserWhoLeftTheRoomStaysReadable) {
    // After UserLeave, Ann is found only among the users who left, and the panel must still read
    // her beans and face from there.
    Command(TPluginFrameWriter::UserLeave(AnnID));
    ASSERT_EQ(Share().FindUser(AnnID), nullptr);
    ASSERT_NE(Share().FindLeftUser(AnnID), nullptr);
    Seat(0).UserState = 3;
    Panel.Refresh(LocalSeat, false);
    EXPECT_EQ(Panel.LabelText(0, TPanel::CNickName), WithHeader(InfoLayout().NickName, "逃跑玩家"));
    EXPECT_EQ(Panel.LabelText(0, TPanel::CBean), WithHeader(InfoLayout().Bean, "1200"));
    EXPECT_FALSE(Panel.Face(0).isHidden());
    EXPECT_TRUE(TCardViewTable::Drawn(Shot(), ListFace(AnnFace), FaceAt(0, LocalSeat)));
}

TEST_F(GameUserInfo, SeatOfAnUnknownUserKeepsWhatItShowed) {
    // The first refresh shows Ann; after the seat points at an unknown ID, the second refresh must
    // leave that content in place.
    Panel.Refresh(LocalSeat, false);
    Seat(0).UserID = 99999; // nobody in the room or among those who left
    Panel.Refresh(LocalSeat, false);
    EXPECT_FALSE(Panel.Box(0).isHidden());
    EXPECT_EQ(Panel.LabelText(0, TPanel::CNickName), WithHeader(InfoLayout().NickName, "安妮"));
    EXPECT_FALSE(Panel.Face(0).isHidden());

    // A seat that was empty and is taken by an unknown user shows only its box.
    Seat(2).UserState = 0;
    // Emptying the seat first hides its controls; an unknown user then shows the box and photo
    // frame but no face or labels.
    Panel.Refresh(LocalSeat, false);
    Seat(2).UserState = 1;
    Seat(2).UserID = 99998;
    Panel.Refresh(LocalSeat, false);
    EXPECT_FALSE(Panel.Box(2).isHidden());
    EXPECT_FALSE(Panel.PhotoFrame(2).isHidden());
    EXPECT_TRUE(Panel.Face(2).isHidden());
    EXPECT_TRUE(Panel.Label(2, TPanel::CNickName).isHidden());
    EXPECT_TRUE(Panel.Label(2, TPanel::CBean).isHidden());
}

TEST_F(GameUserInfo, GameCountShowsAtEverySeatAndOnlyAPositiveRankingShows) {
    // The empty seat still gets its game count and ranking labels; ranking 3 shows, while 0 and -1
    // stay hidden.
    Seat(0).UserState = 0; // an empty seat
    Seat(0).ScoreInfo.Ranking = 3;
    Seat(1).ScoreInfo.Ranking = 0;
    Seat(2).ScoreInfo.Ranking = -1;
    Panel.Refresh(LocalSeat, false);
    for (std::int32_t S = 0; S < 3; ++S) {
        SCOPED_TRACE(S);
        EXPECT_FALSE(Panel.Label(S, TPanel::CGameCount).isHidden());
        EXPECT_EQ(Panel.LabelText(S, TPanel::CGameCount), WithHeader(InfoLayout().GameCount, "第 7 局"));
        EXPECT_EQ(Panel.Label(S, TPanel::CRanking).isHidden(), S != 0);
    }
    EXPECT_EQ(Panel.LabelText(0, TPanel::CRanking), WithHeader(InfoLayout().Ranking, "第 3 名"));
    for (QWidget* Control :
         {static_cast<QWidget*>(&Panel.Box(0)), static_cast<QWidget*>(&Panel.PhotoFrame(0)),
          static_cast<QWidget*>(&Panel.Face(0)), static_cast<QWidget*>(&Panel.Label(0, TPanel::CNickName)),
          static_cast<QWidget*>(&Panel.Label(0, TPanel::CBean))})
        EXPECT_TRUE(Control->isHidden()) << "the empty seat shows no box";
}

TEST_F(GameUserInfo, PlacesEverySeatByItsViewPosition) {
    const TConfigGameUserInfo& Layout = InfoLayout();
    // The box size comes from the background image, not from the layout.
    const QSize BoxSize = TCardViewTable::Images().FaceInfoBack.Image().size();
    // Every local seat is tried, so each seat is seen at each of the three view positions.
    for (std::int32_t Local = 0; Local < 3; ++Local) {
        Panel.SetLocalSeat(Local);
        Panel.Refresh(Local, false);
        const QImage Picture = Shot();
        const std::int32_t Faces[] = {AnnFace, BobFace, CatFace};
        for (std::int32_t S = 0; S < 3; ++S) {
            SCOPED_TRACE(testing::Message() << "local seat " << Local << ", seat " << S);
            const QPoint Box = BoxAt(S, Local);
            EXPECT_EQ(Panel.Box(S).geometry(), QRect(Box, BoxSize));
            EXPECT_EQ(Panel.PhotoFrame(S).pos(), Box + PointOf(Layout.FaceBack));
            EXPECT_EQ(Panel.Face(S).geometry(),
                      QRect(FaceAt(S, Local), QSize(Layout.Face.Width, Layout.Face.Height)));
            // Ordered as the label kinds, since it is indexed by Kind: nickname, bean, game count,
            // ranking.
            const TConfigLabel* Labels[] = {&Layout.NickName, &Layout.Bean, &Layout.GameCount,
                                            &Layout.Ranking};
            for (int Kind = 0; Kind < TPanel::CLabelCount; ++Kind) {
                const TConfigRect& Rect = Labels[Kind]->Rect;
                EXPECT_EQ(Panel.Label(S, TPanel::TLabelKind(Kind)).geometry(),
                          QRect(Box.x() + Rect.Left, Box.y() + Rect.Top, Rect.Width, Rect.Height));
            }
            EXPECT_TRUE(TCardViewTable::Drawn(Picture, ListFace(Faces[S]), FaceAt(S, Local)));
        }
    }
}

TEST_F(GameUserInfo, LabelsTakeTheLayoutFontsWhetherConfiguredBeforeOrAfterAttach) {
    // A panel configured before it is attached must end with the same fonts as the fixture's
    // panel, which was attached first.
    TPanel Early;
    Configure(Early);
    Early.Attach(&Client);
    const TConfigLabel* Labels[] = {&InfoLayout().NickName, &InfoLayout().Bean, &InfoLayout().GameCount,
                                    &InfoLayout().Ranking};
    for (TPanel* Target : {&Panel, &Early})
        for (int Kind = 0; Kind < TPanel::CLabelCount; ++Kind) {
            const QLabel& Label = Target->Label(0, TPanel::TLabelKind(Kind));
            const TConfigFont& Font = Labels[Kind]->Font;
            SCOPED_TRACE(Kind);
            EXPECT_EQ(Label.font().family(), "宋体");
            EXPECT_EQ(Label.font().bold(), Font.IsBold);
            // Point size turned into pixels at 96 per inch with integer division, e.g. 9 pt gives
            // 9 * 96 / 72 = 12 px.
            EXPECT_EQ(Label.font().pixelSize(), Font.FontSize * 96 / 72);
            EXPECT_EQ(Label.palette().color(QPalette::WindowText), PlatformColor(Font.FontColor));
            EXPECT_EQ(Label.alignment(), Qt::AlignCenter);
            EXPECT_FALSE(Label.autoFillBackground()) << "the table shows through";
        }
}

TEST_F(GameUserInfo, TextIsShownLiterallyAndCutToTheLabelWithTheWholeTextAsHint) {
    // Markup in the name, and the largest int64 bean count, whose 19 digits make the bean text
    // wider than its label.
    EnterUser(40009, "<b>粗</b>&amp;", 1, std::numeric_limits<std::int64_t>::max());
    Seat(0).UserID = 40009;
    Panel.Refresh(LocalSeat, false);
    const QLabel& Name = Panel.Label(0, TPanel::CNickName);
    // Plain text, so the tags show as characters instead of bold.
    EXPECT_EQ(Name.textFormat(), Qt::PlainText);
    EXPECT_EQ(Name.text(), WithHeader(InfoLayout().NickName, "<b>粗</b>&amp;"));

    const QLabel& Beans = Panel.Label(0, TPanel::CBean);
    const QString Whole = WithHeader(InfoLayout().Bean, "9223372036854775807");
    // Without a text wider than the label, the cutting checks below would pass without anything
    // being cut.
    ASSERT_GT(Beans.fontMetrics().horizontalAdvance(Whole), Beans.width()) << "the case needs a long text";
    EXPECT_LE(Beans.fontMetrics().horizontalAdvance(Beans.text()), Beans.width());
    // U+2026 is the horizontal ellipsis marking the cut.
    EXPECT_TRUE(Beans.text().endsWith(QChar(0x2026))) << Beans.text().toStdString();
    // The tooltip carries the whole text: the shown name for the name label, the uncut text for
    // the beans.
    for (const QLabel* Label : {&Name, &Beans})
        EXPECT_EQ(PlainToolTip(*Label), Label == &Name ? Name.text() : Whole);
}

TEST_F(GameUserInfo, SeatsOutsideTheTableChangeNothing) {
    const QPoint Placed = Panel.Box(0).pos();
    // Neither out-of-range seat moves the boxes.
    Panel.SetLocalSeat(-1);
    Panel.SetLocalSeat(3);
    EXPECT_EQ(Panel.Box(0).pos(), Placed);
    // A local seat that is none of the three: every seat is another's.
    Panel.Refresh(7, true);
    for (std::int32_t S = 0; S < 3; ++S)
        EXPECT_EQ(Panel.LabelText(S, TPanel::CBean), WithHeader(InfoLayout().Bean, "****"));
}

TEST_F(GameUserInfo, ControlsGoWithWhicheverSideIsDestroyedFirst) {
    // The second panel adds four labels for each of three seats.
    const int Before = Client.findChildren<QLabel*>().size();
    {
        // A panel on the fixture's client whose labels must leave with it when its scope ends.
        TPanel Short;
        Short.Attach(&Client);
        EXPECT_EQ(Client.findChildren<QLabel*>().size(), Before + 3 * TPanel::CLabelCount);
    }
    EXPECT_EQ(Client.findChildren<QLabel*>().size(), Before) << "the panel takes its controls along";

    // The reverse order: the client dies first, and the panel must still configure and refresh
    // afterwards.
    auto Gone = std::make_unique<TTemplateGameClient>();
    TPanel Orphan;
    Orphan.Attach(Gone.get());
    Gone.reset();
    Configure(Orphan);
    Orphan.SetLocalSeat(LocalSeat);
    Orphan.Refresh(LocalSeat, false); // nothing to show it on, and no crash
}

TEST_F(GameUserInfo, DoesNothingBeforeItIsAttached) {
    // A panel that was never attached: configuring and refreshing it leave the labels empty and
    // the box hidden.
    TPanel Loose;
    Configure(Loose);
    Loose.SetLocalSeat(LocalSeat);
    Loose.Refresh(LocalSeat, false);
    EXPECT_TRUE(Loose.LabelText(0, TPanel::CNickName).isEmpty());
    EXPECT_TRUE(Loose.Box(0).isHidden());
}

class GameUserInfoBigFaces : public GameUserInfo {
protected:
    GameUserInfoBigFaces() : GameUserInfo(&BigFaces()) {}
};

TEST_F(GameUserInfoBigFaces, FaceIsCutToTheLayoutsFaceRectangle) {
    EnterUser(40009, "大脸", 1, 5);
    Seat(0).UserID = 40009;
    Panel.Refresh(LocalSeat, false);
    const TConfigRect& Face = InfoLayout().Face;
    // The list must report 96-wide faces and the layout's face rectangle must be smaller in both
    // directions, or nothing gets cut.
    ASSERT_EQ(BigFaces().Width(), BigSide);
    ASSERT_LT(Face.Width, BigSide);
    ASSERT_LT(Face.Height, BigSide);
    EXPECT_EQ(Panel.Face(0).geometry(), QRect(FaceAt(0, LocalSeat), QSize(Face.Width, Face.Height)));
    // Face 1 begins at x = BigSide of the strip; its upper left part shows.
    QImage Expected(Face.Width, Face.Height, QImage::Format_ARGB32);
    for (int y = 0; y < Expected.height(); ++y)
        for (int x = 0; x < Expected.width(); ++x)
            Expected.setPixel(x, y, BigFacePixel(BigSide + x, y));
    EXPECT_TRUE(TCardViewTable::Drawn(Shot(), Expected, FaceAt(0, LocalSeat)));
}

// The face pictures the host may lack: no list, an empty list, or a face number beyond the list.
enum class TFaceSource { NoList, EmptyList, Generated };
struct TMissingFace {
    TFaceSource Source;
    std::int32_t FaceIndex;
};

// NoList hands the fixture a null list.
IFaceImageList* ListOf(TFaceSource Source) {
    switch (Source) {
    case TFaceSource::NoList:
        return nullptr;
    case TFaceSource::EmptyList:
        return &NoFaces();
    default:
        return &GeneratedFaces();
    }
}

class GameUserInfoMissingFace : public GameUserInfo, public testing::WithParamInterface<TMissingFace> {
protected:
    // GetParam is usable in a parameterised fixture's constructor, so each case builds its table
    // with its own list.
    GameUserInfoMissingFace() : GameUserInfo(ListOf(GetParam().Source)) {}
};

TEST_P(GameUserInfoMissingFace, ShowsNoFaceButTheRest) {
    // Face indexes the generated list cannot give: 16, -1 and the largest int32; the other two
    // cases lack the list entirely.
    EnterUser(40009, "无脸", GetParam().FaceIndex, 5);
    Seat(0).UserID = 40009;
    Panel.Refresh(LocalSeat, false);
    EXPECT_TRUE(Panel.Face(0).isHidden());
    EXPECT_FALSE(Panel.Box(0).isHidden());
    EXPECT_EQ(Panel.LabelText(0, TPanel::CNickName), WithHeader(InfoLayout().NickName, "无脸"));
    // At an anonymous table the other seats want face 0, which an empty or absent list lacks too.
    Panel.Refresh(LocalSeat, true);
    // At an anonymous table seat 0 belongs to another player and wants face 0, which only the
    // generated list holds.
    EXPECT_EQ(Panel.Face(0).isHidden(), GetParam().Source != TFaceSource::Generated);
}

// The empty first argument gives the instantiation no prefix.
INSTANTIATE_TEST_SUITE_P(
    , GameUserInfoMissingFace,
    testing::Values(TMissingFace{TFaceSource::NoList, 1}, TMissingFace{TFaceSource::EmptyList, 1},
                    TMissingFace{TFaceSource::Generated, 16}, TMissingFace{TFaceSource::Generated, -1},
                    TMissingFace{TFaceSource::Generated, std::numeric_limits<std::int32_t>::max()}));

} // namespace
