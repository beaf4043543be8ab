// The table window: a borderless form of 1024 x 734 that holds the share hub and hands it the host's
// commands, the game client with its table view, the skin's managers (picture layout, pictures, sounds and
// the player's own settings) and the six title-bar buttons. When the hub has started the table, the form
// loads the skin once and dresses itself from it; a skin that cannot be read is reported, leaves the form
// undressed and the table still open, so the host can close it. The form's close request never closes it:
// the hub decides whether and how the table ends. The window is dragged by its surface (where no control
// takes the press) and is centred on the screen's work area when it is shown.
//
// The room panels are the form's: the dialog (the hub's questions run on it), the settings box with its two
// check boxes, the action templates, the skin of the pop-up menus, and the user list and the chat on the
// game client, each with its pop button.
//
// The form keeps no timer for minimising or restoring itself: for the window manager it is an ordinary
// top-level window, which the task bar minimises, restores and activates whatever its frame, and the host's
// request to bring the table forward reaches it through the entry object, which restores and raises it.
#pragma once

#include "resources/TemplateImageResMgr.h"
#include "resources/TemplatePicConfigMgr.h"
#include "resources/TemplateSoundPlayer.h"
#include "resources/TemplateUserConfigMgr.h"
#include "table/TableTitleButtons.h"
#include "table/TableWindowDrag.h"

#include <QWidget>

#include <memory>

class QCheckBox;
class TLovelyMenu;
class TPluginAction50;
class TPluginChat50;
class TPluginDialog50;
class TPluginOption50;
class TPluginScrollbarReplacer;
class TPluginShare50;
class TPluginUser50;
class TPopPluginChat;
class TPopPluginUser;
class TTemplateGameClient;
class TTemplateSinglePngImage;
class TTemplateTableView;

class TFormPluginClient : public QWidget {
    Q_OBJECT
public:
    explicit TFormPluginClient(QWidget* Parent = nullptr);
    ~TFormPluginClient() override;

    TPluginShare50* PluginShare() const { return FPluginShare; }
    QWidget* PanelGameClient() const { return FPanelGameClient; }
    TTemplateGameClient* GameClient() const { return FGameClient; }
    TTemplateTableView& TableView() const { return *FTableView; }
    TPluginDialog50* PluginDialog() const { return FPluginDialog; }
    TPluginOption50* PluginSetting() const { return FPluginSetting; }
    TPluginAction50* PluginAction() const { return FPluginAction; }
    TPluginChat50* PluginChat() const { return FPluginChat; }
    TPopPluginChat& PopChat() const { return *FPopChat; }
    TPluginUser50* PluginUser() const { return FPluginUser; }
    TPopPluginUser& PopUser() const { return *FPopUser; }
    TLovelyMenu* PluginMenu() const { return FPluginMenu; }
    QCheckBox* CheckBoxHaveSound() const { return FCheckBoxHaveSound; }
    QCheckBox* CheckBoxHaveBackMusic() const { return FCheckBoxHaveBackMusic; }
    TTableTitleButtons& TitleButtons() const { return *FTitleButtons; }
    const TTemplatePicConfigMgr& PicConfig() const { return FPicConfig; }
    const TTemplateImageResMgr& ImageResMgr() const { return FImageResMgr; }
    const TTemplateUserConfigMgr& UserConfig() const { return FUserConfig; }
    const TTemplateSoundPlayer& SoundPlayer() const { return FSoundPlayer; }
    // The skin is loaded, every part dressed and the table view configured.
    bool Dressed() const { return FDressed; }

    // The settings panel opens: its check boxes show the player's sound and music settings.
    void PluginSettingConfigOption();
    // The settings panel is accepted: sound and music follow the check boxes and are kept.
    void PluginSettingAcceptOption();
    // The user list's selection changed, or a game ended: with a coin name, the table's currency names head
    // the list's columns.
    void PluginUserSelectChange();
    // What a click on a title-bar button does. Raises what the action raises (a snapshot that cannot be
    // saved); the buttons report it.
    void TitleButtonClick(TTitleButton Which);

protected:
    bool event(QEvent* Event) override;
    void closeEvent(QCloseEvent* Event) override;
    void showEvent(QShowEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;

private:
    // The components of the design, in its order.
    void CreateDesign();
    // The managers are members; the game client with its view, the title-bar buttons, the scroll-bar
    // skinner, and the user list and the chat moved onto the game client with their pop buttons.
    void FormCreate();
    void PluginShareInitialize();
    void PluginShareFinalize();
    // The start-up: user configuration, pack and layout, pictures, sounds, dressing, table options, the
    // view's configuration. The first failure ends it.
    void LoadSkin();
    void Dress();
    void DressFrame();
    void DressDialogs();
    // The table cloth and the sound and music switches from the user configuration.
    void ApplyTableOptions();
    void ChangeSkin();
    void SnapShot();

    TPluginShare50* FPluginShare = nullptr;
    TTemplateSinglePngImage* FImageMainFrame = nullptr;
    QWidget* FPanelGameClient = nullptr;
    TPluginDialog50* FPluginDialog = nullptr;
    TPluginOption50* FPluginSetting = nullptr;
    TPluginAction50* FPluginAction = nullptr;
    TPluginChat50* FPluginChat = nullptr;
    TPluginUser50* FPluginUser = nullptr;
    TLovelyMenu* FPluginMenu = nullptr;
    QCheckBox* FCheckBoxHaveSound = nullptr;
    QCheckBox* FCheckBoxHaveBackMusic = nullptr;

    TTemplatePicConfigMgr FPicConfig;
    TTemplateImageResMgr FImageResMgr{FPicConfig};
    TTemplateUserConfigMgr FUserConfig;
    TTemplateSoundPlayer FSoundPlayer;
    TTemplateGameClient* FGameClient = nullptr;
    std::unique_ptr<TTemplateTableView> FTableView;
    std::unique_ptr<TTableTitleButtons> FTitleButtons;
    std::unique_ptr<TPopPluginUser> FPopUser;
    std::unique_ptr<TPopPluginChat> FPopChat;
    TPluginScrollbarReplacer* FScrollbars = nullptr;

    // The frame picture ImageMainFrame shows; the image manager lets go of its own after start-up.
    TPngObject FMainFrame;
    TTableWindowDrag FDrag;
    bool FSkinStarted = false;
    bool FUserConfigLoaded = false;
    bool FDressed = false;
};
