// The toggle of the history list: the pop button "PopHistoryBtn" and the frame "PopHistoryBack.png",
// placed by the "HistoryList" layout. It opens and closes the list as the user list's and the chat's
// toggles open theirs.
#pragma once

#include "panels/PopPluginPanel.h"

class TPluginHistoryScore;
class TTemplateImageResMgr;

class TPopPluginHistory : public TPopPluginPanel {
    Q_OBJECT
public:
    TPopPluginHistory(QWidget* Parent, TPluginHistoryScore* History);

    // The history list's pictures and places.
    void Dress(const TTemplateImageResMgr& Images, const TConfigHistoryList& Layout);
};
