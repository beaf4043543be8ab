/*
 * Builds the table window, wires it to the share hub and loads the skin when the hub starts.
 * CreateDesign makes the design's panels and hands them to the hub. FormCreate then puts the game
 * client with its table view, title-bar buttons and pop panels into the game panel. The hub's
 * Initialize callback runs LoadSkin once; it reads the user configuration, pack, layout, pictures
 * and sounds, then dresses every part and configures the view. Title-bar clicks, host commands and
 * close requests go through ReportingCall, so whatever they raise is reported rather than passed
 * on. A namespace-scope object also registers the form's class by name for the module's lifetime.
 */
#include "table/TemplatePluginClientFrm.h"

#include "controls/LovelyMenu.h"
#include "controls/PlatformColor.h"
#include "controls/PluginScrollbarReplacer.h"
#include "controls/TemplateSinglePngImage.h"
#include "game/TemplateGameClient.h"
#include "panels/ChatDressing.h"
#include "panels/ChatView.h"
#include "panels/PluginAction50.h"
#include "panels/PluginChat50.h"
#include "panels/PluginDialog50.h"
#include "panels/PluginOption50.h"
#include "panels/PluginUser50.h"
#include "panels/PopPluginChat.h"
#include "panels/PopPluginUser.h"
#include "panels/UserListDressing.h"
#include "panels/UserView.h"
#include "platform/ClassRegistry.h"
#include "platform/ErrorReporter.h"
#include "platform/ShellOpen.h"
#include "platform/UiEvents.h"
#include "plugin/PluginShare50.h"
#include "scores/PluginHistoryScore.h"
#include "table/PlainMessage.h"
#include "table/TablePanelDressing.h"
#include "table/TableSnapshot.h"
#include "table/TableWindowShape.h"
#include "table/TemplateTableView.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDateTime>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The registration and the unregistration both use this constant, so they always name the same
// class.
constexpr char FormClassName[] = "TFormPluginClient";

// The design: the form, the game panel, the dialog, the settings panel with its two check boxes, the action
// panel and the chat.
constexpr QSize FormSize(1024, 734);
constexpr std::int32_t FormColor = 11791032;
constexpr int FormFontPixels = 12;
constexpr QRect GamePanelBounds(10, 38, 799, 686);
constexpr std::int32_t GamePanelColor = 9466426;
constexpr QRect DialogBounds(104, 110, 273, 129);
constexpr int DialogTitleHeight = 30;
constexpr int DialogTitleLeft = 50;
constexpr std::int32_t DialogTitleShadowColor = 8591370;
constexpr int DialogLifeCount = 30;
constexpr QMargins DialogSelectSpaces(9, 3, 4, 5); // left, top, right, bottom
constexpr std::int32_t DialogSelectColor = 16444885;
constexpr QRect SettingBounds(111, 262, 234, 131);
constexpr int SettingTitleHeight = 30;
constexpr QRect HaveSoundBounds(32, 55, 49, 19);
constexpr QRect HaveBackMusicBounds(120, 55, 73, 19);
constexpr std::int32_t CheckBoxColor = 0xFFFFFF;
constexpr int PanelButtonBottomSpace = 8;
constexpr QRect ActionBounds(464, 73, 271, 378);
constexpr QMargins ActionEditorSpaces(6, 32, 6, 0); // left, top, right
constexpr int DialogCloseTop = 6;
constexpr int DialogCloseRight = 10;
constexpr QRect ChatBounds(6, 440, 200, 246);
constexpr QRect UserListBounds(11, 98, 186, 102);
// The scroll bars' style: XP-like.
constexpr int ScrollBarStyle = 1;

// The chat line category of the snapshot's path.
constexpr std::int64_t SnapshotLineSender = 10;

// The form's class is known by name from the moment the module is loaded until it is unloaded.
class TFormClassRegistration {
public:
    TFormClassRegistration() {
        // The factory builds a form without a parent, so each form the registry makes is a
        // top-level window.
        RegisterWidgetClass(FormClassName, [] { return new TFormPluginClient; });
    }
    ~TFormClassRegistration() { UnregisterWidgetClass(FormClassName); }
    TFormClassRegistration(const TFormClassRegistration&) = delete;
    TFormClassRegistration& operator=(const TFormClassRegistration&) = delete;
};

// Static storage ties the registration to the module: the constructor runs during static
// initialisation and the destructor during static destruction.
const TFormClassRegistration Registration;

// Every check box starts checked; ApplyTableOptions and PluginSettingConfigOption later set it
// from the player's saved settings. The caption is decoded as UTF-8, and Bounds are in the parent
// panel's coordinates.
QCheckBox* NewCheckBox(QWidget* Parent, const char* Name, const char* Caption, QRect Bounds) {
    auto* Box = new QCheckBox(QString::fromUtf8(Caption), Parent);
    Box->setObjectName(Name);
    Box->setGeometry(Bounds);
    Box->setChecked(true);
    SetBackColour(*Box, CheckBoxColor);
    return Box;
}

} // namespace

TFormPluginClient::TFormPluginClient(QWidget* Parent)
    : QWidget(Parent, Qt::Window | Qt::FramelessWindowHint) {
    // CreateDesign must run first: FormCreate uses the game panel, the hub, the user list and the
    // chat that it creates.
    CreateDesign();
    FormCreate();
}

TFormPluginClient::~TFormPluginClient() {
    FSoundPlayer.StopAllSounds();
    // The hub is a child widget, so QWidget's destructor deletes it after this object's members
    // are gone. Cleared callbacks keep it from reaching the sound player or the user configuration
    // at that point.
    FPluginShare->OnInitialize = nullptr;
    FPluginShare->OnFinialize = nullptr;
    // The view goes before the game client, and the client with every control on it before the pictures
    // and the button skins the controls show.
    FTableView.reset();
    FPopUser.reset();
    FPopChat.reset();
    // This also deletes the user list and the chat, which FormCreate moved onto the game client.
    delete FGameClient;
    FTitleButtons.reset();
}

void TFormPluginClient::CreateDesign() {
    setWindowTitle("FormPluginClient");
    resize(FormSize);
    // The family name is requested as written; Qt falls back to another font if it is missing.
    QFont Font("宋体");
    Font.setPixelSize(FormFontPixels);
    setFont(Font);
    SetBackColour(*this, FormColor);

    FImageMainFrame = new TTemplateSinglePngImage(this);
    FImageMainFrame->setObjectName("ImageMainFrame");

    // These design bounds hold until DressFrame replaces them with the skin layout's rectangle.
    FPanelGameClient = new QWidget(this);
    FPanelGameClient->setObjectName("PanelGameClient");
    FPanelGameClient->setGeometry(GamePanelBounds);
    SetBackColour(*FPanelGameClient, GamePanelColor);

    FPluginDialog = new TPluginDialog50(this);
    FPluginDialog->setObjectName("PluginDialog");
    FPluginDialog->setGeometry(DialogBounds);
    FPluginDialog->SetCaption("确认");
    FPluginDialog->SetTitleHeight(DialogTitleHeight);
    FPluginDialog->SetTitleLeft(DialogTitleLeft);
    FPluginDialog->SetTitleShadowColor(PlatformColor(DialogTitleShadowColor));
    FPluginDialog->SetLifeCount(DialogLifeCount);
    FPluginDialog->SetSelectLeftSpace(DialogSelectSpaces.left());
    FPluginDialog->SetSelectTopSpace(DialogSelectSpaces.top());
    FPluginDialog->SetSelectRightSpace(DialogSelectSpaces.right());
    FPluginDialog->SetSelectBottomSpace(DialogSelectSpaces.bottom());
    FPluginDialog->SetSelectColor(PlatformColor(DialogSelectColor));
    FPluginDialog->Buttons().SetCloseTop(DialogCloseTop);
    FPluginDialog->Buttons().SetCloseRight(DialogCloseRight);

    FPluginSetting = new TPluginOption50(this);
    FPluginSetting->setObjectName("PluginSetting");
    FPluginSetting->setGeometry(SettingBounds);
    FPluginSetting->SetCaption("游戏设置");
    FPluginSetting->SetTitleHeight(SettingTitleHeight);
    FPluginSetting->Buttons().SetButtonBottomSpace(PanelButtonBottomSpace);
    FPluginSetting->OnConfigOption = [this](TLovelyPanel&) { PluginSettingConfigOption(); };
    FPluginSetting->OnAcceptOption = [this](TLovelyPanel&) { PluginSettingAcceptOption(); };
    // Both check boxes are children of the settings panel, so their bounds are relative to it.
    FCheckBoxHaveSound = NewCheckBox(FPluginSetting, "CheckBoxHaveSound", "音效", HaveSoundBounds);
    FCheckBoxHaveBackMusic =
        NewCheckBox(FPluginSetting, "CheckBoxHaveBackMusic", "背景音乐", HaveBackMusicBounds);

    FPluginAction = new TPluginAction50(this);
    FPluginAction->setObjectName("PluginAction");
    FPluginAction->setGeometry(ActionBounds);
    FPluginAction->SetCaption("编辑特定动作");
    FPluginAction->Buttons().SetButtonBottomSpace(PanelButtonBottomSpace);
    FPluginAction->SetEditorLeftSpace(ActionEditorSpaces.left());
    FPluginAction->SetEditorTopSpace(ActionEditorSpaces.top());
    FPluginAction->SetEditorRightSpace(ActionEditorSpaces.right());
    FPluginAction->SetEditorColor(Qt::white);

    FPluginChat = new TPluginChat50(this);
    FPluginChat->setObjectName("PluginChat");
    FPluginChat->setGeometry(ChatBounds);

    FPluginUser = new TPluginUser50(this);
    FPluginUser->setObjectName("PluginUser");
    FPluginUser->setGeometry(UserListBounds);
    // Hidden here because FormCreate moves it onto the game client, where its pop button shows it.
    FPluginUser->hide();
    FPluginUser->OnSelectChange = [this](TPluginUser50&) { PluginUserSelectChange(); };

    FPluginMenu = new TLovelyMenu(this);
    FPluginMenu->setObjectName("PluginMenu");

    // The hub is created last because it is handed every panel made above.
    FPluginShare = new TPluginShare50(this);
    FPluginShare->setObjectName("PluginShare");
    FPluginShare->SetPluginDialog(FPluginDialog);
    FPluginShare->SetPluginOption(FPluginSetting);
    FPluginShare->SetPluginAction(FPluginAction);
    FPluginShare->SetPluginChat(FPluginChat);
    FPluginShare->SetPluginUser(FPluginUser);
    FPluginShare->SetLovelyMenu(FPluginMenu);
    FPluginShare->OnInitialize = [this](TCustomPluginShare*) { PluginShareInitialize(); };
    FPluginShare->OnFinialize = [this](TCustomPluginShare*) { PluginShareFinalize(); };
}

void TFormPluginClient::FormCreate() {
    FGameClient = new TTemplateGameClient(FPanelGameClient);
    // A layout with no margins makes the game client fill the panel and follow it when DressFrame
    // resizes the panel.
    auto* Fill = new QVBoxLayout(FPanelGameClient);
    Fill->setContentsMargins(0, 0, 0, 0);
    Fill->addWidget(FGameClient);
    // Only a pointer is handed over; the configuration is still empty until LoadSkin reads the
    // option file.
    FGameClient->SetUserConfig(&FUserConfig);
    FPluginShare->SetPluginClient(FGameClient);
    FPluginShare->OnUserInfoUpdated = [this](TCustomPluginShare*) { PluginUserSelectChange(); };
    FTableView = std::make_unique<TTemplateTableView>(*FGameClient);

    FScrollbars = new TPluginScrollbarReplacer(this);
    FTitleButtons = std::make_unique<TTableTitleButtons>(*FGameClient);
    // ReportingCall reports what an action raises, such as a snapshot that cannot be saved,
    // instead of letting it leave the event handler.
    FTitleButtons->OnClick = [this](TTitleButton Which) { ReportingCall([&] { TitleButtonClick(Which); }); };
    // The user list and the chat lie on the game client, over the table's controls, and open and close
    // with their buttons.
    FPopUser = std::make_unique<TPopPluginUser>(FGameClient, FPluginUser);
    FPopChat = std::make_unique<TPopPluginChat>(FGameClient, FPluginChat);
    // Both are reparented after their pop objects are built. In Qt a reparented widget is hidden
    // anyway; the explicit hide keeps both closed until their pop buttons open them.
    for (QWidget* Panel : {static_cast<QWidget*>(FPluginUser), static_cast<QWidget*>(FPluginChat)}) {
        Panel->setParent(FGameClient);
        Panel->hide();
    }
}

// ---- Start-up and shut-down

void TFormPluginClient::PluginShareInitialize() {
    if (FSkinStarted) return;
    // The flag is set before loading, so a second Initialize does not retry a skin that failed the
    // first time.
    FSkinStarted = true;
    // A skin that cannot be read stops the start-up here with its own message; the hub's start goes on, so
    // the table is entered and can be closed.
    ReportingCall([this] { LoadSkin(); });
}

void TFormPluginClient::LoadSkin() {
    TPluginShare50& Share = *FPluginShare;
    const std::string Folder = Share.ImageFolder();
    // The configuration must be read first because its skin file name selects the pack.
    FUserConfig.LoadUserConfig(Share.OptionFile());
    // Set at once, so PluginShareFinalize saves the configuration even if a later step throws.
    FUserConfigLoaded = true;
    TPackToolDoUnpackSteamMgr& Pack = FPicConfig.PackMgr();
    try {
        Pack.LoadPack(Folder + FUserConfig.SkinFileName());
        FPicConfig.LoadPicConfig();
        FImageResMgr.LoadImages(Folder);
    } catch (...) {
        // The pack is released on the failing path as well; the rethrow hands the error to
        // ReportingCall in PluginShareInitialize.
        Pack.ClearPack();
        throw;
    }
    FSoundPlayer.InitSound(Share.SoundFolder(), Share.OwnUserID());
    // The pack is released only after the layout and pictures have been read from it.
    Pack.ClearPack();
    Dress();
    // Dressing and table options need the loaded pictures and layout, so they come after the
    // loads.
    ApplyTableOptions();
    FTableView->Configure(FImageResMgr, FPicConfig, FUserConfig, FSoundPlayer);
    // This runs after Configure, because the view and the frame have taken their own copies of the
    // start-up pictures by then.
    FImageResMgr.ReleaseStartupPictures();
    // This is reached only when no step threw, so Dressed stays false after any failure.
    FDressed = true;
}

void TFormPluginClient::PluginShareFinalize() {
    FSoundPlayer.StopAllSounds();
    // An option file that cannot be written is reported; the table closes all the same.
    if (FUserConfigLoaded) ReportingCall([this] { FUserConfig.SaveUserConfig(); });
}

// ---- Dressing

void TFormPluginClient::Dress() {
    DressFrame();
    DressUserList(*FPluginUser, FPicConfig.UserList, FImageResMgr.UserListHeaderBgPic,
                  FImageResMgr.UserListHeaderSplitterPic);
    FPopUser->Dress(FImageResMgr, FPicConfig.UserList);
    DressPluginChat(*FPluginChat, FPicConfig, FImageResMgr);
    FPopChat->Dress(FImageResMgr, FPicConfig.PluginChat);
    // The user list, the chat and the table's history list all get the same scroll-bar style and
    // pictures.
    FScrollbars->Replace(
        {FPluginUser->UserListView(), FPluginChat->View(), FTableView->Controls().History().UserListView()},
        ScrollBarStyle, FPicConfig.ScrollBar);
    DressPluginMenu(*FPluginMenu, FPicConfig.PluginMenu, FImageResMgr.PluginMenuBack);
    DressDialogs();
    DressSettingCheckBox(*FCheckBoxHaveSound, FPicConfig.CheckBoxHaveSound);
    DressSettingCheckBox(*FCheckBoxHaveBackMusic, FPicConfig.CheckBoxHaveBackMusic);
    FTitleButtons->Dress(FImageResMgr, FPicConfig);
}

void TFormPluginClient::DressDialogs() {
    DressLovelyPanel(*FPluginDialog, FPicConfig.PluginDialog, FImageResMgr.PluginDialogBack);
    DressPanelButtons(FPluginDialog->Buttons(), FPicConfig.PluginDialog, FImageResMgr);
    DressLovelyPanel(*FPluginSetting, FPicConfig.PluginSetting, FImageResMgr.PluginSettingBack);
    DressPanelButtons(FPluginSetting->Buttons(), FPicConfig.PluginSetting, FImageResMgr);
    DressActionPanel(*FPluginAction, FPicConfig.PluginAction, FImageResMgr);
}

void TFormPluginClient::DressFrame() {
    // The form keeps its own copy of the picture, because the image manager releases its copy
    // after start-up.
    FMainFrame = FImageResMgr.MainFrame;
    resize(FMainFrame.Width(), FMainFrame.Height());
    // The window takes the frame's size, and the shape keeps out the pixels in the layout's
    // transparent colour.
    setMask(TableWindowShape(FMainFrame.Image(), PlatformColor(FPicConfig.MainFrame.TransColor)));
    FImageMainFrame->SetPicture(&FMainFrame);
    const TConfigRect& Panel = FPicConfig.PanelGameClient;
    FPanelGameClient->setGeometry(Panel.Left, Panel.Top, Panel.Width, Panel.Height);
}

void TFormPluginClient::ApplyTableOptions() {
    // The count is at least one, which keeps the modulo below from dividing by zero. Example: 3
    // cloths and a saved type of 4 give cloth 1, and that value is written back.
    const std::int32_t Count = std::max(FPicConfig.TableBack.TableBackCount, 1);
    const std::int32_t Cloth = FUserConfig.TableBackType() % Count;
    FUserConfig.SetTableBackType(Cloth);
    const TJPEGImageAry& Cloths = FImageResMgr.TableBack;
    // A cloth index with no loaded picture gives a null background.
    FTableView->SetBackground(Cloth < std::ssize(Cloths) ? Cloths[Cloth].get() : nullptr);

    const bool HaveSound = FUserConfig.HaveSound();
    FCheckBoxHaveSound->setChecked(HaveSound);
    // Sound goes to the hub, the player and the check box alike; music goes only to the player and
    // the check box.
    FPluginShare->SetHaveSound(HaveSound);
    FSoundPlayer.SetSoundOn(HaveSound);
    FCheckBoxHaveBackMusic->setChecked(FUserConfig.HaveBackMusic());
    FSoundPlayer.SetMusicWanted(FUserConfig.HaveBackMusic());
}

// ---- Settings

void TFormPluginClient::PluginSettingConfigOption() {
    // When the panel opens, the boxes show the saved settings, so changes that were never accepted
    // are dropped.
    FCheckBoxHaveSound->setChecked(FUserConfig.HaveSound());
    FCheckBoxHaveBackMusic->setChecked(FUserConfig.HaveBackMusic());
}

void TFormPluginClient::PluginSettingAcceptOption() {
    const bool HaveSound = FCheckBoxHaveSound->isChecked();
    FPluginShare->SetHaveSound(HaveSound);
    FSoundPlayer.SetSoundOn(HaveSound);
    // Kept only in memory here; PluginShareFinalize writes it to the option file.
    FUserConfig.SetHaveSound(HaveSound);
    const bool HaveBackMusic = FCheckBoxHaveBackMusic->isChecked();
    FSoundPlayer.SetMusicWanted(HaveBackMusic);
    FUserConfig.SetHaveBackMusic(HaveBackMusic);
}

void TFormPluginClient::PluginUserSelectChange() {
    // Without a coin name, the list's column headings stay as they are.
    if (!FPluginShare->CoinName().empty()) FPluginUser->NameColumns();
}

// ---- Title-bar buttons

void TFormPluginClient::TitleButtonClick(TTitleButton Which) {
    // A button clicks on release, so nothing holds the mouse any more when it acts.
    switch (Which) {
    case TTitleButton::ChangeSkin:
        ChangeSkin();
        break;
    case TTitleButton::Setting:
        FPluginShare->ShowOptionPanel();
        break;
    case TTitleButton::SnapShot:
        SnapShot();
        break;
    case TTitleButton::FeedBack:
        // An empty feedback address makes the button do nothing.
        if (!FUserConfig.FeedbackURL().empty()) ShellOpenUrl(FUserConfig.FeedbackURL());
        break;
    case TTitleButton::Min:
        showMinimized();
        break;
    case TTitleButton::Close:
        // This goes through closeEvent, so the hub decides whether the table ends.
        close();
        break;
    }
}

void TFormPluginClient::ChangeSkin() {
    // The pack is read once at start-up: the other skin shows from the next start.
    if (FUserConfig.SkinFileName() != TTemplateUserConfigMgr::CRedSkin) {
        FUserConfig.SetSkinFileName(TTemplateUserConfigMgr::CRedSkin);
        ShowPlainMessage(this, "皮肤已经修改成红色版，下次启动游戏生效");
    } else {
        FUserConfig.SetSkinFileName(TTemplateUserConfigMgr::CBlueSkin);
        ShowPlainMessage(this, "皮肤已经修改成蓝色版，下次启动游戏生效");
    }
}

void TFormPluginClient::SnapShot() {
    const std::string Path =
        SaveTableSnapshot(*this, FPluginShare->SettingsFolder(), QDateTime::currentDateTime());
    // The path is shown in the chat under line category SnapshotLineSender.
    FPluginShare->ShowChatText("截图路径为：\r\n" + Path, SnapshotLineSender);
}

// ---- Window events

bool TFormPluginClient::event(QEvent* Event) {
    // Only the host's Command message is taken here; every other event goes to QWidget.
    if (Event->type() != EventType(TWindowMessage::Command)) return QWidget::event(Event);
    // DispatchCommand takes no arguments, so the hub reads the command from its own state. The
    // event counts as handled even if the call throws.
    ReportingCall([this] { FPluginShare->DispatchCommand(); });
    return true;
}

void TFormPluginClient::closeEvent(QCloseEvent* Event) {
    // The close request is always refused here; CloseQuery lets the hub end the table its own way.
    Event->ignore();
    ReportingCall([this] { FPluginShare->CloseQuery(); });
}

void TFormPluginClient::showEvent(QShowEvent* Event) {
    QWidget::showEvent(Event);
    // Restored from the task bar, the window stays where the player left it.
    if (Event->spontaneous() || !screen()) return;
    // Centred on the work area; a window larger than it keeps its top-left corner (and its title-bar
    // buttons) on the screen.
    const QRect Work = screen()->availableGeometry();
    // Example: a 1920 x 1040 work area at the origin and a 1024 x 734 window give (448, 153). A
    // window 2000 wide gets x offset max(-40, 0), which is 0.
    move(Work.left() + std::max((Work.width() - width()) / 2, 0),
         Work.top() + std::max((Work.height() - height()) / 2, 0));
}

void TFormPluginClient::mousePressEvent(QMouseEvent* Event) {
    // Press, move and release are forwarded in that order; the drag object moves the window while
    // the button is held.
    FDrag.Press(*this, *Event);
}

void TFormPluginClient::mouseMoveEvent(QMouseEvent* Event) {
    FDrag.Move(*this, *Event);
}

void TFormPluginClient::mouseReleaseEvent(QMouseEvent*) {
    FDrag.Release();
}
