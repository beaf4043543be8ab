// The toggle of the user list: the pop button "PopUserListBtn" and the frame "PopUserListBack.png", placed
// by the "UserList" layout.
#pragma once

#include "panels/PopPluginPanel.h"

class TCustomPluginUser;
class TTemplateImageResMgr;

class TPopPluginUser : public TPopPluginPanel {
    Q_OBJECT
public:
    TPopPluginUser(QWidget* Parent, TCustomPluginUser* UserList);

    // The user list's pictures and places.
    void Dress(const TTemplateImageResMgr& Images, const TConfigUserList& Layout);
};
