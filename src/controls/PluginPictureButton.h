// The picture button of the table (play, bid, trustee, sort, last-turn and close buttons): drawn from a
// four-state skin it does not own. State 3 when disabled, else 2 while pressed by the left button, else 1
// while hovered, else 0. Clicks are the button's clicked signal; the button never takes the focus.
#pragma once

#include "controls/PluginPictureButtonSkin.h"

#include <QAbstractButton>

class TPluginPictureButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit TPluginPictureButton(QWidget* Parent = nullptr);

    // The skin must outlive the button; null draws nothing. A skin with a normal picture sizes the button.
    const TPluginPictureButtonSkin* Skin() const { return FSkin; }
    void SetSkin(const TPluginPictureButtonSkin* Skin);

    bool Hovered() const { return FHovered; }
    virtual int State() const;

protected:
    void paintEvent(QPaintEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void enterEvent(QEnterEvent* Event) override;
    void leaveEvent(QEvent* Event) override;

private:
    const TPluginPictureButtonSkin* FSkin = nullptr;
    bool FHovered = false;
};
