// The square between a view's two skinned scroll bars, in the skin's corner colour: shown only while
// both bars are shown, at the horizontal bar's right edge and the vertical bar's bottom edge, as wide as
// the vertical bar and as high as the horizontal one. It lets the mouse through. It follows the bars by
// watching them (and the view) and placing itself once the view has laid them out.
#pragma once

#include <QAbstractScrollArea>
#include <QColor>
#include <QWidget>

class TCVScrollBarCorner : public QWidget {
    Q_OBJECT
public:
    // A child of the view.
    TCVScrollBarCorner(QAbstractScrollArea& Control, const QColor& Colour);

    // Shows and places the corner or hides it, from the bars as they are now.
    void UpdateCorner();

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    void paintEvent(QPaintEvent* Event) override;

private:
    void Watch(QWidget* Widget);

    QAbstractScrollArea& FControl;
    QColor FColour;
    bool FUpdatePending = false;
};
