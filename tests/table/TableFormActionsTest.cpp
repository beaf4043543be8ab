// What the started table form does for the player: its title-bar buttons, the settings' check boxes, the
// shut-down, dragging the borderless window and placing it on the screen.
#include "game/TemplateGameClient.h"
#include "plugin/CustomPluginOption.h"
#include "resources/JPEGImage.h"
#include "table/TableFormFixture.h"

#include <gmock/gmock.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QMouseEvent>
#include <QScreen>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using ::testing::StartsWith;

using TableForm = TTableFormFixture;

// ---- Change skin

struct TSkinCase {
    const char* Stored; // "" writes no name
    // Skin name expected in the options after the first click.
    const char* Next;
    const char* Message;
};

class TableFormChangeSkin : public TTableFormFixture, public testing::WithParamInterface<TSkinCase> {};

const char* const RedMessage = "皮肤已经修改成红色版，下次启动游戏生效";
const char* const BlueMessage = "皮肤已经修改成蓝色版，下次启动游戏生效";

TEST_P(TableFormChangeSkin, AlternatesRedAndBlueForTheNextStartAndSaysSo) {
    // An empty Stored writes no options file at all; that case expects the same as a stored red
    // skin.
    if (*GetParam().Stored) WriteOptions(std::string("[Option]\nSkinFileName=") + GetParam().Stored + "\n");
    Start();
    ASSERT_TRUE(Form.Dressed());
    // Kept to prove the click changes only the stored choice, not the loaded pack.
    const std::string Loaded = Form.PicConfig().PackMgr().PackFileName();
    TPluginPictureButton& Button = Form.TitleButtons().Button(TTitleButton::ChangeSkin);
    Button.click();
    EXPECT_THAT(Messages, ElementsAre(GetParam().Message));
    EXPECT_EQ(StoredOption("SkinFileName"), GetParam().Next);
    EXPECT_EQ(Form.PicConfig().PackMgr().PackFileName(), Loaded)
        << "the table keeps its skin until the next start";

    // The second click flips from the newly stored name, not from the loaded skin, so it yields
    // the other colour.
    Button.click();
    const bool WasRed = std::string(GetParam().Next) == TTemplateUserConfigMgr::CRedSkin;
    EXPECT_THAT(Messages, ElementsAre(GetParam().Message, WasRed ? BlueMessage : RedMessage));
    EXPECT_EQ(StoredOption("SkinFileName"),
              WasRed ? TTemplateUserConfigMgr::CBlueSkin : TTemplateUserConfigMgr::CRedSkin);
    EXPECT_THAT(Errors, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    StoredSkin, TableFormChangeSkin,
    testing::Values(TSkinCase{"", TTemplateUserConfigMgr::CBlueSkin, BlueMessage},
                    TSkinCase{"GameImageRed.dat", TTemplateUserConfigMgr::CBlueSkin, BlueMessage},
                    TSkinCase{"GameImageBlue.dat", TTemplateUserConfigMgr::CRedSkin, RedMessage}));

// ---- Snapshot

std::vector<std::string> Snapshots(const std::string& Folder) {
    std::vector<std::string> Files;
    // Keeps only files whose extension is exactly ".Jpg" and sorts them, so the count and order do
    // not depend on the directory order.
    for (const fs::directory_entry& Entry : fs::directory_iterator(Folder))
        if (Entry.path().extension() == ".Jpg") Files.push_back(Entry.path().string());
    std::sort(Files.begin(), Files.end());
    return Files;
}

TJPEGImage ReadJpeg(const std::string& File) {
    std::ifstream In(File, std::ios::binary);
    // The extra parentheses keep the first argument from being parsed as a function declaration.
    const std::vector<char> Bytes((std::istreambuf_iterator<char>(In)), std::istreambuf_iterator<char>());
    TMemoryStream Stream(Bytes.data(), Bytes.size());
    TJPEGImage Picture;
    Picture.LoadFromStream(Stream);
    return Picture;
}

TEST_F(TableForm, SnapshotsTakenInOneSecondGetFilesOfTheirOwnAndTellTheirPathsInTheChat) {
    Start();
    ASSERT_TRUE(Form.Dressed());
    // Cleared so that only the snapshot lines are looked for.
    Host->FilteredTexts.clear();
    Form.TitleButtons().Button(TTitleButton::SnapShot).click();
    // Two clicks in quick succession must still give two files.
    Form.TitleButtons().Button(TTitleButton::SnapShot).click();
    ASSERT_THAT(Errors, IsEmpty());

    const std::vector<std::string> Files = Snapshots(Share.PluginFolder());
    ASSERT_THAT(Files, SizeIs(2));
    for (const std::string& File : Files) {
        EXPECT_THAT(File, StartsWith(Share.PluginFolder()));
        EXPECT_THAT(Host->FilteredTexts, Contains("截图路径为：\r\n" + File));
        const TJPEGImage Picture = ReadJpeg(File);
        EXPECT_EQ(QSize(Picture.Width(), Picture.Height()), Form.size());
    }
}

TEST_F(TableForm, SnapshotIntoAFolderThatCannotBeWrittenReportsTheSaveErrorAndWritesNoChatLine) {
    Start();
    ASSERT_TRUE(Form.Dressed());
    Host->FilteredTexts.clear();
    const QString Folder = ModuleFolder.path();
    // With the module folder renamed away the plugin folder is missing, so saving fails; it is
    // renamed back before the asserts below, so a failure does not leave it moved.
    ASSERT_TRUE(QDir().rename(Folder, Folder + "-away"));
    Form.TitleButtons().Button(TTitleButton::SnapShot).click();
    ASSERT_TRUE(QDir().rename(Folder + "-away", Folder));
    ASSERT_THAT(Errors, SizeIs(1));
    EXPECT_THAT(Errors[0], StartsWith("Cannot create file \"" + Share.PluginFolder()));
    EXPECT_THAT(Host->FilteredTexts, IsEmpty());
    EXPECT_THAT(Snapshots(Share.PluginFolder()), IsEmpty());
}

// ---- Settings, minimise and close

TEST_F(TableForm, SettingsButtonOpensTheHubsOptionPanel) {
    Start();
    // Parented to the form, hidden, then handed to the share; the button must show it.
    auto* Option = new TCustomPluginOption(&Form);
    Option->hide();
    Share.SetPluginOption(Option);
    Form.TitleButtons().Button(TTitleButton::Setting).click();
    EXPECT_FALSE(Option->isHidden());
}

TEST_F(TableForm, SettingsCheckBoxesShowAndSetTheSoundAndMusicSwitches) {
    WriteOptions("[Option]\nHaveSound=0\nHaveBackMusic=1\n");
    Start();
    // The boxes are set against the stored values before the panel opens, so the checks prove
    // opening reloads them.
    Form.CheckBoxHaveSound()->setChecked(true);
    Form.CheckBoxHaveBackMusic()->setChecked(false);
    Form.PluginSettingConfigOption();
    EXPECT_FALSE(Form.CheckBoxHaveSound()->isChecked()) << "the panel opens with the stored settings";
    EXPECT_TRUE(Form.CheckBoxHaveBackMusic()->isChecked());

    // Then sound on and music off are accepted, reaching the share, the sound player, the user
    // config and the options file.
    Form.CheckBoxHaveSound()->setChecked(true);
    Form.CheckBoxHaveBackMusic()->setChecked(false);
    Form.PluginSettingAcceptOption();
    EXPECT_TRUE(Share.HaveSound());
    EXPECT_TRUE(Form.SoundPlayer().SoundOn());
    EXPECT_TRUE(Form.UserConfig().HaveSound());
    EXPECT_FALSE(Form.SoundPlayer().MusicWanted());
    EXPECT_FALSE(Form.UserConfig().HaveBackMusic());
    EXPECT_EQ(StoredOption("HaveSound"), "1");
    EXPECT_EQ(StoredOption("HaveBackMusic"), "0");
}

TEST_F(TableForm, MinimiseAndCloseButtonsMinimiseTheWindowAndAskTheHubToClose) {
    Start();
    Form.show();
    Form.TitleButtons().Button(TTitleButton::Min).click();
    EXPECT_TRUE(Form.isMinimized());
    Form.TitleButtons().Button(TTitleButton::Close).click();
    EXPECT_THAT(Host->ClosedTables, ElementsAre(Cookie)) << "a player who may leave freely leaves at once";
}

// ---- Shut-down

TEST_F(TableForm, FinalizeStopsTheSoundsAndSavesTheSoundChoicesAndTheCloth) {
    WriteOptions("[Option]\nHaveSound=0\nHaveBackMusic=0\nTableBackType=7\n");
    Start();
    // The options file is emptied, so the values read after ClosePlugin must have been written by
    // it; the stored cloth 7 comes back as 1.
    WriteOptions("");
    Sounds->Commands.clear();
    Share.ClosePlugin();
    EXPECT_EQ(StoredOption("TableBackType"), "1");
    EXPECT_EQ(StoredOption("HaveSound"), "0");
    EXPECT_EQ(StoredOption("HaveBackMusic"), "0");
    // Sound aliases are "Sound-", the own ID and a number; the checks cover numbers 0 and 19.
    const std::string Alias = "Sound-" + std::to_string(OwnID) + "-";
    EXPECT_THAT(Sounds->Commands, Contains("close " + Alias + "0"));
    EXPECT_THAT(Sounds->Commands, Contains("close " + Alias + "19"));
}

TEST_F(TableForm, ClosingATableThatNeverStartedSavesNothing) {
    // The table never started, so closing writes no options file and reports no error.
    Share.ClosePlugin();
    EXPECT_FALSE(fs::exists(OptionFile()));
    EXPECT_THAT(Errors, IsEmpty());
}

// ---- Dragging and placing the window

// A mouse event as the platform delivers it: to the control under the point (the window itself where there
// is none), in its coordinates, with the global position given.
class TPointer {
public:
    explicit TPointer(QWidget& Window) : FWindow(Window) {}
    void Press(QPoint At) {
        // childAt returns the deepest child under the point, so a press lands on a game control
        // rather than on the form.
        FTarget = FWindow.childAt(At);
        if (!FTarget) FTarget = &FWindow;
        FGlobal = FWindow.mapToGlobal(At);
        Send(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
    }
    void MoveBy(QPoint Offset) {
        // Moves add up in global coordinates; each event recomputes its local position in the
        // pressed target's coordinates.
        FGlobal += Offset;
        Send(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton);
    }
    void Release() { Send(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton); }
    QWidget* Target() const { return FTarget; }

private:
    // Sends straight to the pressed target, as the platform would after a grab.
    void Send(QEvent::Type Type, Qt::MouseButton Button, Qt::MouseButtons Held) {
        QMouseEvent Event(Type, QPointF(FTarget->mapFromGlobal(FGlobal)), QPointF(FGlobal), Button, Held,
                          Qt::NoModifier);
        QApplication::sendEvent(FTarget, &Event);
    }

    QWidget& FWindow;
    QWidget* FTarget = nullptr;
    QPoint FGlobal;
};

TEST_F(TableForm, DraggingTheSurfaceMovesTheWindowAndAPressOnATitleButtonDoesNot) {
    Start();
    ASSERT_TRUE(Form.Dressed());
    Form.show();
    const QPoint Start = Form.pos();

    TPointer Surface(Form);
    Surface.Press(QPoint(Form.width() / 2, Form.height() / 2));
    // The press lands on a child, so dragging must work from events the form's children receive.
    ASSERT_NE(Surface.Target(), &Form) << "the game fills the window";
    Surface.MoveBy(QPoint(40, 25));
    Surface.MoveBy(QPoint(-10, 5));
    Surface.Release();
    // Net offset (40 - 10, 25 + 5) = (30, 30).
    EXPECT_EQ(Form.pos(), Start + QPoint(30, 30));

    const TPluginPictureButton& Setting = Form.TitleButtons().Button(TTitleButton::Setting);
    TPointer OnButton(Form);
    // The button's geometry is in game client coordinates; adding the client's origin in the form
    // gives the point in form coordinates.
    OnButton.Press(Setting.geometry().center() + Form.GameClient()->mapTo(&Form, QPoint(0, 0)));
    ASSERT_EQ(OnButton.Target(), &Setting);
    OnButton.MoveBy(QPoint(40, 25));
    OnButton.Release();
    // A drag that starts on a title button leaves the window where the first drag put it.
    EXPECT_EQ(Form.pos(), Start + QPoint(30, 30));
}

TEST(TableFormPlace, ShownFormIsCentredOnTheWorkAreaAndKeepsItsCornerOnTheScreen) {
    // The available geometry leaves out areas such as taskbars.
    const QRect Work = QGuiApplication::primaryScreen()->availableGeometry();
    TFormPluginClient Small;
    Small.resize(Work.width() / 2, Work.height() / 3);
    Small.show();
    // Integer centring, e.g. work area 1920 by 1040 at the origin with a 960 by 346 form gives
    // (480, 347).
    EXPECT_EQ(Small.pos(), Work.topLeft() + QPoint((Work.width() - Small.width()) / 2,
                                                   (Work.height() - Small.height()) / 2));

    TFormPluginClient Large;
    Large.resize(Work.width() + 100, Work.height() + 40);
    Large.show();
    // A form larger than the work area would get a negative centring offset; instead its corner
    // stays at the work area's corner.
    EXPECT_EQ(Large.pos(), Work.topLeft());
}

} // namespace
