// A picture button that loops an attract animation while idle (state 0) and shows its skin's hover,
// pressed or disabled face otherwise (states 1 ... 3, as the picture button). Hovering stops the animation
// and leaving starts it again from frame 0; showing starts it and hiding stops it.
#pragma once

#include "controls/PluginPictureButtonSkin.h"
#include "resources/TemplateImageGlobalST.h"

#include <QAbstractButton>

#include <memory>

class TPluginThreadTimer;
class TPluginThreadTimerMgr;

class TTemplateAnimationButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit TTemplateAnimationButton(QWidget* Parent = nullptr);
    ~TTemplateAnimationButton() override;

    // Creates the timer once (stopped).
    void Attach(TPluginThreadTimerMgr& Manager);
    // The skin must outlive the button; it sizes the button to its normal picture.
    void SetSkin(const TPluginPictureButtonSkin* Skin);
    void SetFrames(const TPngAnimationPic& Frames);

    void setVisible(bool Visible) override;

    virtual int State() const;
    bool Hovered() const { return FHovered; }
    bool Animating() const;
    int FrameIndex() const { return FFrameIndex; }
    // What one tick of the timer does.
    void TimerTick();
    TPluginThreadTimer* Timer() const { return FTimer.get(); }

protected:
    void paintEvent(QPaintEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void enterEvent(QEnterEvent* Event) override;
    void leaveEvent(QEvent* Event) override;
    void changeEvent(QEvent* Event) override;

private:
    // Runs the animation from frame 0 while idle and visible, stops it otherwise.
    void UpdateAnimation();

    std::unique_ptr<TPluginThreadTimer> FTimer;
    const TPluginPictureButtonSkin* FSkin = nullptr;
    TPngAnimationPic FFrames;
    bool FHovered = false;
    int FFrameIndex = 0;
    int FTickCount = 0;
};
