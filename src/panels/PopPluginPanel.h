// A toggle that opens and closes a room panel of the table: a picture button (always visible, hand
// cursor) and, while the panel is open, a frame picture around it. Each click on the button flips the
// shown flag and places the parts: open puts the panel, the button and the frame at their open places and
// shows panel and frame; closed puts the button at its closed place and hides panel and frame. The user
// list's and the chat's toggles are this one with their own pictures and places.
#pragma once

#include "controls/PluginPictureButton.h"
#include "controls/PluginPictureButtonSkin.h"
#include "controls/TemplateSinglePngImage.h"
#include "resources/PngObject.h"
#include "resources/TemplateImageGlobalST.h"
#include "resources/TemplatePicConfigST.h"

#include <QObject>
#include <QPoint>
#include <QPointer>

// Where the parts go, in the parent's coordinates.
struct TPopPluginPlaces {
    QPoint ButtonClosed, ButtonOpen, FrameOpen, PanelOpen;
    bool operator==(const TPopPluginPlaces&) const = default;
};

class TPopPluginPanel : public QObject {
    Q_OBJECT
public:
    // The button and the frame are made on Parent, the frame under the button; Panel (not owned) is the
    // panel to toggle and stays as it is until the first placement. Starts closed. The toggle has no
    // parent object: its owner deletes it, before or after Parent and Panel.
    TPopPluginPanel(QWidget* Parent, QWidget* Panel);
    // Deletes the button and the frame unless their parent took them first.
    ~TPopPluginPanel() override;

    // The button's four state pictures and the frame picture (kept as shared copies); the parts take their
    // pictures' sizes.
    void SetPictures(const TPngButtonPictures& Button, const TPngObject& Frame);
    // The four places; the parts are placed for the current state at once.
    const TPopPluginPlaces& Places() const { return FPlaces; }
    void SetPlaces(const TPopPluginPlaces& Places);
    // The user list's and the chat's layout: button closed at BtnHide, open at BtnUp, the frame at
    // PngBack, the panel at the top-left corner of Panel.
    void SetPlaces(const TConfigPos& BtnHide, const TConfigPos& BtnUp, const TConfigPos& PngBack,
                   const TConfigRect& Panel);

    bool Shown() const { return FShown; }
    // Sets the flag and places the parts.
    void SetShown(bool Value);
    // What a click on the button does.
    void Toggle() { SetShown(!FShown); }

    TPluginPictureButton* Button() const { return FButton; }
    TTemplateSinglePngImage* Frame() const { return FFrame; }
    QWidget* Panel() const { return FPanel; }

private:
    void Place();
    // The frame goes right under whichever of the panel and the button lies lower, so that it covers
    // neither.
    QWidget* LowerOfPanelAndButton() const;

    QPointer<QWidget> FPanel;
    QPointer<TTemplateSinglePngImage> FFrame;
    QPointer<TPluginPictureButton> FButton;
    TPluginPictureButtonSkin FButtonSkin;
    TPngObject FFramePicture;
    TPopPluginPlaces FPlaces;
    bool FShown = false;
};
