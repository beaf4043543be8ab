/*
 * Dresses the user list's pop toggle: the button takes its skin name, and the skin's user-list
 * button and frame pictures and the user-list layout's places go to the shared toggle.
 */
#include "panels/PopPluginUser.h"

#include "plugin/CustomPluginUser.h"
#include "resources/TemplateImageResMgr.h"

TPopPluginUser::TPopPluginUser(QWidget* Parent, TCustomPluginUser* UserList)
    : TPopPluginPanel(Parent, UserList) {
    Button()->setObjectName("PopUserListBtn"); // named after its skin picture
}

void TPopPluginUser::Dress(const TTemplateImageResMgr& Images, const TConfigUserList& Layout) {
    SetPictures(Images.PopUserListBtn, Images.PopUserListBack);
    SetPlaces(Layout.BtnHide, Layout.BtnUp, Layout.PngBack, Layout.List);
}
