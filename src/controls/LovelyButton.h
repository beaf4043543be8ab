// A graphic button drawn from an image list: image StartIndex + state, the state being 3 when disabled,
// else 2 while pressed, else 1 while hot (the mouse over it), else 0. Hot tracking checks every 200 ms and
// when the mouse leaves whether the mouse is still over the enabled button. Clicks are the clicked signal.
#pragma once

#include "resources/BitmapImageList.h"

#include <QAbstractButton>
#include <QTimer>

#include <memory>

class TLovelyButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit TLovelyButton(QWidget* Parent = nullptr);

    // Setting a list sizes the button to one image. A list freed while the button lives counts as none
    // from then on: null draws the button's class name on a plain face.
    const TBitmapImageList* Images() const { return FImagesAlive.expired() ? nullptr : FImages; }
    void SetImages(const TBitmapImageList* Images);
    int StartIndex() const { return FStartIndex; }
    void SetStartIndex(int Value);

    bool Hot() const { return FHot; }
    bool Pressed() const { return FPressed; }
    virtual int State() const;

protected:
    // The image list changed: take the size the button needs from it.
    virtual void ImagesChanged();
    // The image of the current state, null when the list has none.
    const QImage* StateImage() const;
    // The face drawn without images.
    void PaintPlain(QPainter& Canvas);

    void paintEvent(QPaintEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void leaveEvent(QEvent* Event) override;

private:
    void CheckHot();

    const TBitmapImageList* FImages = nullptr;
    std::weak_ptr<const void> FImagesAlive;
    int FStartIndex = 0;
    bool FHot = false;
    bool FPressed = false;
    QTimer FHotTimer;
};
