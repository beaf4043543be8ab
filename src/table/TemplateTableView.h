// The table view: every control that shows the game on the game client, and the view's reactions to the
// game messages.
#pragma once

#include "game/TemplateGameView.h"

class TJPEGImage;
class TTemplateGameClient;
class TTemplateImageResMgr;
class TTemplatePicConfigMgr;
class TTemplateSoundPlayer;
class TTemplateUserConfigMgr;

class TTemplateTableView : public TTemplateGameView {
public:
    // Creates every control hidden on the client and becomes the client's view.
    explicit TTemplateTableView(TTemplateGameClient& Client);
    ~TTemplateTableView() override;

    // The form's managers (not owned; they outlive the view), once, after the skin is loaded: every control
    // takes its pictures and places.
    void Configure(const TTemplateImageResMgr& Images, const TTemplatePicConfigMgr& Layout,
                   TTemplateUserConfigMgr& UserConfig, TTemplateSoundPlayer& Sounds);
    // The table cloth drawn under everything (not owned).
    void SetBackground(const TJPEGImage* Cloth);
};
