// The skinned panel every room panel and dialog of the table is built on: its background is the skin
// picture stretched in nine slices around (CenterX, CenterY), its shape can be cut out of that picture by a
// transparent colour, it draws a title with an optional shadow, can be dragged by the title, and can be
// shown modally with a life count in seconds after which the modal show ends by itself with result 0.
#pragma once

#include "platform/UiEvents.h"

#include <QColor>
#include <QImage>
#include <QWidget>

#include <functional>
#include <optional>

class TLovelyPanel : public QWidget {
    Q_OBJECT
public:
    using TNotifyEvent = std::function<void(TLovelyPanel& Sender)>;

    explicit TLovelyPanel(QWidget* Parent = nullptr);

    // The skin picture (kept as a copy); a change re-renders the background.
    const QImage& Picture() const { return FPicture; }
    void SetPicture(const QImage& Value);
    int CenterX() const { return FCenterX; }
    void SetCenterX(int Value);
    int CenterY() const { return FCenterY; }
    void SetCenterY(int Value);

    // The title is the window title, drawn in the band (TitleLeft, TitleTop) to
    // (width - TitleRight, TitleTop + TitleHeight) when TitleHeight > 0.
    QString Caption() const { return windowTitle(); }
    void SetCaption(const QString& Value) { setWindowTitle(Value); }
    int TitleHeight() const { return FTitleHeight; }
    void SetTitleHeight(int Value);
    int TitleLeft() const { return FTitleLeft; }
    void SetTitleLeft(int Value);
    int TitleRight() const { return FTitleRight; }
    void SetTitleRight(int Value);
    int TitleTop() const { return FTitleTop; }
    void SetTitleTop(int Value);
    // Horizontal alignment of the title (left, right or centre).
    Qt::Alignment TitleAlignment() const { return FTitleAlignment; }
    void SetTitleAlignment(Qt::Alignment Value);
    const QColor& TitleColor() const { return FTitleColor; }
    void SetTitleColor(const QColor& Value);
    // An invalid colour draws no shadow.
    const QColor& TitleShadowColor() const { return FTitleShadowColor; }
    void SetTitleShadowColor(const QColor& Value);

    // An invalid colour leaves the panel rectangular.
    const QColor& TransparentColor() const { return FTransparentColor; }
    void SetTransparentColor(const QColor& Value);
    int TransparentSpace() const { return FTransparentSpace; }
    void SetTransparentSpace(int Value);

    // True: the title does not drag the panel.
    bool LockedPoint() const { return FLockedPoint; }
    void SetLockedPoint(bool Value) { FLockedPoint = Value; }

    // The rendered background, the panel's size; the transparent colour's pixels are fully transparent.
    const QImage& Background() const { return FBackground; }

    // Seconds a modal show lasts at most; 0 or less waits without limit.
    int LifeCount() const { return FLifeCount; }
    void SetLifeCount(int Value) { FLifeCount = Value; }
    // Seconds left of the running modal show.
    int RemainingLife() const { return FRemainingLife; }
    // Called whenever the remaining life changes.
    TNotifyEvent OnLifeChange;

    int ModalResult() const { return FModalResult; }
    // A result other than 0 ends a modal show that is running, which returns it.
    void SetModalResult(int Value);

    bool ModalShowing() const { return FModalLoop.Running(); }

    // Shows the panel in front, runs the modal loop until a modal result is set, the life count runs out
    // or the panel is hidden or destroyed, hides it again and returns the result (0 for the others). A
    // second show while one runs returns 0 at once.
    virtual int ShowModal();

protected:
    // Re-renders the background and repaints.
    virtual void PictureChanged();
    // Stores the remaining life and fires OnLifeChange when it changes.
    virtual void SetRemainingLife(int Value);

    void paintEvent(QPaintEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void changeEvent(QEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;

private:
    void Render();

    QImage FPicture;
    QImage FBackground;
    int FCenterX = 0, FCenterY = 0;
    int FTitleHeight = 0, FTitleLeft = 0, FTitleRight = 0, FTitleTop = 0;
    Qt::Alignment FTitleAlignment = Qt::AlignLeft;
    QColor FTitleColor = Qt::black;
    QColor FTitleShadowColor;
    QColor FTransparentColor = QColor(255, 0, 255);
    int FTransparentSpace = 0;
    bool FLockedPoint = false;
    int FLifeCount = 0;
    int FRemainingLife = 0;
    int FModalResult = 0;
    // Where the title was grabbed, in panel coordinates, while a drag runs.
    std::optional<QPoint> FDragOrigin;
    TModalLoop FModalLoop;
};
