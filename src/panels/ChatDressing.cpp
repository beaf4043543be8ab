/*
 * Applies the skin layout's geometry, spaces and colours and the image manager's pictures to a
 * chat panel in one pass. The layout supplies the numbers, the image manager the pictures, and the
 * panel only receives setters. Image lists are passed by address, so they must outlive the panel's
 * use of them.
 */
#include "panels/ChatDressing.h"

#include "controls/PlatformColor.h"
#include "panels/PluginChat50.h"
#include "resources/TemplateImageResMgr.h"
#include "resources/TemplatePicConfigMgr.h"

void DressPluginChat(TPluginChat50& Panel, const TTemplatePicConfigMgr& Layout,
                     const TTemplateImageResMgr& Images) {
    using TButton = TPluginChat50::TButton;
    const TConfigPluginChat& Chat = Layout.PluginChat;
    Panel.setGeometry(Chat.Chat.Left, Chat.Chat.Top, Chat.Chat.Width, Chat.Chat.Height);
    Panel.SetCenterX(Chat.Center.CenterX);
    Panel.SetCenterY(Chat.Center.CenterY);
    Panel.SetTransparentColor(PlatformColor(Chat.Center.TransparentColor));
    Panel.SetPicture(Images.ChatBack.Image());

    Panel.SetViewLeftSpace(Chat.Margins.ViewLeftSpace);
    Panel.SetViewTopSpace(Chat.Margins.ViewTopSpace);
    Panel.SetViewRightSpace(Chat.Margins.ViewRightSpace);
    Panel.SetViewBottomSpace(Chat.Margins.ViewBottomSpace);
    Panel.SetViewColor(Chat.ViewColor);
    Panel.SetInputLeftSpace(Chat.InputLeftSpace);
    Panel.SetInputRightSpace(Chat.InputRightSpace);
    Panel.SetInputBottomSpace(Chat.InputBottomSpace);
    Panel.SetInputHeight(Chat.InputHeight);
    Panel.SetInputColor(Chat.InputColor);
    Panel.SetComboxImage(Images.ChatComboBoxBack.AssignTo());

    // One table drives the four buttons, so each gets its images, right space and bottom space the
    // same way.
    const struct {
        TButton Which;
        const TConfigChatButtonSpace& Space;
        const TBitmapImageList& Images;
    } Buttons[] = {{TButton::Say, Chat.Send, Images.ImageListChatSend},
                   {TButton::Emotion, Chat.Emotion, Images.ImageListEmotion},
                   {TButton::Shout, Chat.Shout, Images.ImageListShout},
                   {TButton::Action, Chat.Action, Images.ImageListAction}};
    for (const auto& Button : Buttons) {
        // Button.Images is a reference, so the pointer is to the image manager's list, not to the
        // local table, and stays valid after the table goes out of scope for as long as Images
        // lives.
        Panel.SetButtonImages(Button.Which, &Button.Images);
        Panel.SetButtonRightSpace(Button.Which, Button.Space.RightSpace);
        Panel.SetButtonBottomSpace(Button.Which, Button.Space.BottomSpace);
    }

    // Slots run from 0 to SlotCount - 1, each taking the colour at the same index of the layout's
    // TextColor.
    for (int Slot = 0; Slot < TChatLineStyle::SlotCount; ++Slot)
        Panel.SetTextColor(Slot, Chat.TextColor[static_cast<std::size_t>(Slot)]);
    Panel.SetEmotionImages(&Images.ImageListEmotionPic);
    Panel.SetEmotionHints(Layout.EmotionHints());
}
