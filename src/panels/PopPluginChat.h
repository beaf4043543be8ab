// The toggle of the chat: the pop button "PopChatBtn" and the frame "PopChatBack.png", placed by the
// "PluginChat" layout.
#pragma once

#include "panels/PopPluginPanel.h"

class TCustomPluginChat;
class TTemplateImageResMgr;

class TPopPluginChat : public TPopPluginPanel {
    Q_OBJECT
public:
    TPopPluginChat(QWidget* Parent, TCustomPluginChat* Chat);

    // The chat's pictures and places.
    void Dress(const TTemplateImageResMgr& Images, const TConfigPluginChat& Layout);
};
