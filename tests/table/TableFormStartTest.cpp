// The table form's start-up on the generated skins: what it dresses, the window's shape, the table cloth
// and the sound options it takes from the option file, and a skin it cannot read.
#include "controls/PluginPictureButton.h"
#include "controls/TemplateSinglePngImage.h"
#include "game/TemplateGameClient.h"
#include "panels/PluginDialog50.h"
#include "panels/PluginOption50.h"
#include "resources/TemplateUserConfigMgr.h"
#include "table/TableFormFixture.h"

#include <gmock/gmock.h>

#include <QCheckBox>
#include <QPainter>

#include <array>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::StartsWith;

// The table shows the cloth where nothing lies on it yet: the view was configured and has its background.
void ExpectClothShown(TFormPluginClient& Form, std::size_t Index) {
    // The cloth image is in the game panel's coordinates, so each sampled form point is shifted
    // back by the panel's position.
    const QImage Shown = Form.grab().toImage();
    const QImage& Cloth = Form.ImageResMgr().TableBack.at(Index)->Image();
    const QPoint Origin = Form.PanelGameClient()->pos();
    for (const QPoint At : {QPoint(300, 620), QPoint(700, 200)})
        EXPECT_EQ(Shown.pixel(At), Cloth.pixel(At - Origin))
            << "cloth " << Index << " at " << At.x() << "," << At.y();
}

// ---- A started table, on each generated skin

class TableFormStart : public TTableFormFixture, public testing::WithParamInterface<const char*> {};

// Runs once per skin name; the option file picks the skin, and the loaded pack must be that file
// in the table's image folder.
TEST_P(TableFormStart, DressesTheFormFromTheSkin) {
    WriteOptions(std::string("[Option]\nSkinFileName=") + GetParam() + "\n");
    Start();
    // Errors are checked first, so that a failed load stops the test here before the dressing
    // checks.
    ASSERT_THAT(Errors, IsEmpty());
    ASSERT_TRUE(Form.Dressed());
    const TTemplatePicConfigMgr& Layout = Form.PicConfig();
    EXPECT_EQ(Layout.PackMgr().PackFileName(), ImageFolder() + GetParam());
    EXPECT_TRUE(Layout.PackMgr().Header().Files.empty()) << "the pack is emptied after start-up";

    const TPngObject Frame = PackPicture(GetParam(), "MainFrame.png");
    // The decoded frame is compared for both the form's size and the picture it shows.
    EXPECT_EQ(Form.size(), QSize(Frame.Width(), Frame.Height()));
    const auto* ImageMainFrame = Form.findChild<TTemplateSinglePngImage*>("ImageMainFrame");
    ASSERT_NE(ImageMainFrame, nullptr);
    ASSERT_NE(ImageMainFrame->Picture(), nullptr);
    EXPECT_EQ(ImageMainFrame->Picture()->Image(), Frame.Image());
    const TConfigRect& Panel = Layout.PanelGameClient;
    EXPECT_EQ(Form.PanelGameClient()->geometry(), QRect(Panel.Left, Panel.Top, Panel.Width, Panel.Height));

    // Each title button is paired with its layout entry; the expected size is the layout's small
    // tile width and height.
    const std::array<std::pair<TTitleButton, const TConfigPngButton*>, 6> Buttons = {{
        {TTitleButton::ChangeSkin, &Layout.ButtonChangeSkin},
        {TTitleButton::Setting, &Layout.ButtonSetting},
        {TTitleButton::SnapShot, &Layout.ButtonSnapShot},
        {TTitleButton::FeedBack, &Layout.ButtonFeedBack},
        {TTitleButton::Min, &Layout.ButtonMin},
        {TTitleButton::Close, &Layout.ButtonClose},
    }};
    for (const auto& [Which, Place] : Buttons) {
        const TPluginPictureButton& Button = Form.TitleButtons().Button(Which);
        EXPECT_FALSE(Button.isHidden()) << Button.objectName().toStdString();
        // The buttons belong to the game client rather than directly to the form.
        EXPECT_EQ(Button.parentWidget(), static_cast<QWidget*>(Form.GameClient()));
        EXPECT_EQ(Button.geometry(), QRect(Place->Pos.Left, Place->Pos.Top, Place->TileSize.SmallWidth,
                                           Place->TileSize.SmallHeight))
            << Button.objectName().toStdString();
        EXPECT_EQ(Button.toolTip().toStdString(), Place->Hint);
    }

    const TConfigRect& Dialog = Layout.PluginDialog.Rect;
    // The dialog, the sound check box and the music caption each follow their own layout entry.
    EXPECT_EQ(Form.PluginDialog()->geometry(), QRect(Dialog.Left, Dialog.Top, Dialog.Width, Dialog.Height));
    EXPECT_FALSE(Form.PluginDialog()->Picture().isNull());
    const TConfigRect& Sound = Layout.CheckBoxHaveSound.Rect;
    EXPECT_EQ(Form.CheckBoxHaveSound()->geometry(), QRect(Sound.Left, Sound.Top, Sound.Width, Sound.Height));
    EXPECT_EQ(Form.CheckBoxHaveBackMusic()->text().toStdString(), Layout.CheckBoxHaveBackMusic.Caption);
    ExpectClothShown(Form, 0);
}

// Instantiates the suite for the red and blue skin names.
INSTANTIATE_TEST_SUITE_P(GeneratedSkins, TableFormStart,
                         testing::Values(TTemplateUserConfigMgr::CRedSkin,
                                         TTemplateUserConfigMgr::CBlueSkin));

// ---- The window's shape

// Pixels of the frame a player sees: those whose colour differs from the transparent colour by three steps
// in all or more, counted over the picture directly.
QImage Shaped(const QImage& Frame, QColor Transparent) {
    // Builds the expected mask pixel by pixel, without calling TableWindowShape; white marks kept
    // pixels. With key (255,0,255), the pixel (254,1,254) differs by 1+1+1 = 3 and turns white.
    QImage Mask(Frame.size(), QImage::Format_Grayscale8);
    for (int Y = 0; Y < Frame.height(); ++Y)
        for (int X = 0; X < Frame.width(); ++X) {
            const QColor Pixel = Frame.pixelColor(X, Y);
            const int Steps = std::abs(Pixel.red() - Transparent.red()) +
                              std::abs(Pixel.green() - Transparent.green()) +
                              std::abs(Pixel.blue() - Transparent.blue());
            Mask.setPixel(X, Y, Steps >= 3 ? 0xFFFFFFFF : 0xFF000000);
        }
    return Mask;
}

// Paints the region white through a clip onto black, producing a mask of the same format so that
// the two compare pixel for pixel.
QImage Painted(const QRegion& Region, QSize Size) {
    QImage Mask(Size, QImage::Format_Grayscale8);
    Mask.fill(Qt::black);
    QPainter Painter(&Mask);
    Painter.setClipRegion(Region);
    Painter.fillRect(Mask.rect(), Qt::white);
    return Mask;
}

using TableForm = TTableFormFixture;

TEST_F(TableForm, WindowRegionCoversExactlyTheFramePixelsThatAreNotTransparent) {
    Start();
    ASSERT_TRUE(Form.Dressed());
    const TPngObject Frame = PackPicture(TTemplateUserConfigMgr::CRedSkin, "MainFrame.png");
    const std::int32_t Key = Form.PicConfig().MainFrame.TransColor;
    // TransColor keeps red in the low byte, green in the next and blue in the third, so 0x00FF00FF
    // unpacks to (255,0,255).
    const QImage Expected = Shaped(Frame.Image(), QColor(Key & 0xFF, (Key >> 8) & 0xFF, (Key >> 16) & 0xFF));
    const QImage Actual = Painted(Form.mask(), Frame.Image().size());
    EXPECT_TRUE(Actual == Expected);
    EXPECT_TRUE(Form.mask().contains(QPoint(Frame.Width() / 2, Frame.Height() / 2)));
    EXPECT_FALSE(Form.mask().contains(QPoint(0, 0))) << "the rounded corner is cut away";
}

// ---- Table cloth and sound options

struct TClothCase {
    const char* Stored;
    std::size_t Shown;
};

class TableFormCloth : public TTableFormFixture, public testing::WithParamInterface<TClothCase> {};

// The stored index is reduced modulo the three cloths: 7 becomes 1, 2 stays 2 and 3 becomes 0. The
// reduced value is written back to the file and its cloth is drawn.
TEST_P(TableFormCloth, IndexWrapsAtTheClothCountAndIsStored) {
    WriteOptions(std::string("[Option]\nTableBackType=") + GetParam().Stored + "\n");
    Start();
    ASSERT_TRUE(Form.Dressed());
    ASSERT_EQ(Form.PicConfig().TableBack.TableBackCount, 3);
    EXPECT_EQ(Form.UserConfig().TableBackType(), GetParam().Shown);
    EXPECT_EQ(StoredOption("TableBackType"), std::to_string(GetParam().Shown));
    ExpectClothShown(Form, GetParam().Shown);
}

INSTANTIATE_TEST_SUITE_P(Stored, TableFormCloth,
                         testing::Values(TClothCase{"7", 1}, TClothCase{"2", 2}, TClothCase{"3", 0}));

TEST_F(TableForm, SoundOptionsReachTheCheckBoxesTheHubAndTheSoundPlayer) {
    // Setting one option off and the other on shows that each is read separately.
    WriteOptions("[Option]\nHaveSound=0\nHaveBackMusic=1\n");
    Start();
    EXPECT_FALSE(Form.CheckBoxHaveSound()->isChecked());
    // After Start, the hub and the sound player must agree with the check boxes.
    EXPECT_FALSE(Share.HaveSound());
    EXPECT_FALSE(Form.SoundPlayer().SoundOn());
    EXPECT_TRUE(Form.CheckBoxHaveBackMusic()->isChecked());
    EXPECT_TRUE(Form.SoundPlayer().MusicWanted());
    EXPECT_EQ(Form.SoundPlayer().SoundFolder(), Share.SoundFolder());
    EXPECT_EQ(Form.SoundPlayer().PlayerUserID(), OwnID);
    EXPECT_GT(Form.SoundPlayer().MusicCount(), 0) << "the generated sound set has music";
}

// ---- A skin the form cannot read

struct TBrokenSkinCase {
    const char* Name;
    // Writes the red pack into the table's own image folder (nothing: no pack).
    std::function<void(const TTableFormFixture& Table)> Prepare;
    const char* Error; // the start of the reported message
};

// Lets gtest name a case by its Name in failure output, in place of dumping the struct's bytes.
void PrintTo(const TBrokenSkinCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

class TableFormBrokenSkin : public TTableFormFixture, public testing::WithParamInterface<TBrokenSkinCase> {};

TEST_P(TableFormBrokenSkin, StopsTheStartUpWithItsErrorAndLeavesAClosableUndressedTable) {
    // The own image folder links no packs, so whatever Prepare writes, or its absence in
    // MissingPack, is the pack the form loads.
    UseOwnImageFolder();
    GetParam().Prepare(*this);
    Start();
    ASSERT_EQ(Errors.size(), 1u);
    EXPECT_THAT(Errors[0], StartsWith(GetParam().Error));
    EXPECT_FALSE(Form.Dressed());
    // The undressed form keeps the size 1024×734, has no mask and hides its title buttons.
    EXPECT_EQ(Form.size(), QSize(1024, 734));
    EXPECT_TRUE(Form.mask().isEmpty());
    EXPECT_TRUE(Form.TitleButtons().Button(TTitleButton::Close).isHidden());
    EXPECT_TRUE(Form.PicConfig().PackMgr().Header().Files.empty()) << "the pack is emptied";

    // The hub's start went on: the player entered the table, and closing the window ends it.
    ASSERT_FALSE(Host->Frames.empty());
    EXPECT_EQ(Host->Frames[0].Data.at(9), 2) << "enter table";
    // Closing after a failed start must still report the cookie's table as closed and must not add
    // a second error.
    Form.close();
    EXPECT_THAT(Host->ClosedTables, ElementsAre(Cookie));
    EXPECT_EQ(Errors.size(), 1u);
}

// Flips bits in one middle byte: in a 1000-byte pack, byte 500 is XORed with 0x5A, so the pack
// keeps its length with one byte changed.
std::vector<std::uint8_t> Damaged(std::vector<std::uint8_t> Pack) {
    Pack[Pack.size() / 2] ^= 0x5A;
    return Pack;
}

// Seven ASCII bytes with no PNG signature, so decoding MainFrame.png from them fails.
const std::vector<std::uint8_t> NotAPicture = {'n', 'o', 't', ' ', 'p', 'n', 'g'};

// Four failures along the start-up: a corrupted pack, no pack, a pack without GameImage.ini, and
// an undecodable frame picture. The final lambda names each instantiated test after its case's
// Name.
INSTANTIATE_TEST_SUITE_P(
    Skins, TableFormBrokenSkin,
    testing::Values(TBrokenSkinCase{"DamagedPack",
                                    [](const TTableFormFixture& T) {
                                        T.WritePack(
                                            TTemplateUserConfigMgr::CRedSkin,
                                            Damaged(T.GeneratedPack(TTemplateUserConfigMgr::CRedSkin)));
                                    },
                                    "文件已经被损坏"},
                    TBrokenSkinCase{"MissingPack", [](const TTableFormFixture&) {}, "Cannot open file \""},
                    TBrokenSkinCase{"NoPictureLayout",
                                    [](const TTableFormFixture& T) {
                                        T.WritePack(TTemplateUserConfigMgr::CRedSkin,
                                                    T.RepackedSkin(TTemplateUserConfigMgr::CRedSkin,
                                                                   {{"GameImage.ini", std::nullopt}}));
                                    },
                                    "没有找到配置文件"},
                    TBrokenSkinCase{"BadFramePicture",
                                    [](const TTableFormFixture& T) {
                                        T.WritePack(TTemplateUserConfigMgr::CRedSkin,
                                                    T.RepackedSkin(TTemplateUserConfigMgr::CRedSkin,
                                                                   {{"MainFrame.png", NotAPicture}}));
                                    },
                                    "Invalid PNG image: "}),
    [](const testing::TestParamInfo<TBrokenSkinCase>& Info) { return std::string(Info.param.Name); });

} // namespace
