/*
 * Dresses the chat's pop toggle: the button takes its skin name, and the skin's chat button and
 * frame pictures and the chat layout's four places go to the shared toggle.
 */
#include "panels/PopPluginChat.h"

#include "plugin/CustomPluginChat.h"
#include "resources/TemplateImageResMgr.h"

TPopPluginChat::TPopPluginChat(QWidget* Parent, TCustomPluginChat* Chat) : TPopPluginPanel(Parent, Chat) {
    Button()->setObjectName("PopChatBtn"); // named after its skin picture
}

void TPopPluginChat::Dress(const TTemplateImageResMgr& Images, const TConfigPluginChat& Layout) {
    SetPictures(Images.PopChatBtn, Images.PopChatBack);
    SetPlaces(Layout.BtnHide, Layout.BtnUp, Layout.PngBack, Layout.Chat);
}
