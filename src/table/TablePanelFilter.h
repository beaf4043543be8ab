// What the game panel itself shows and answers, watched from outside the panel: the table cloth, painted
// after the panel's own painting and so under every control on it, and the player's gestures on the bare
// table (or on a control that passes its gestures on to the table): a double click and a press of the
// right mouse button. Gestures that reach the panel from any other control are left alone.
#pragma once

#include <QImage>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <vector>

class TTablePanelFilter : public QObject {
public:
    // Watches Panel until either goes.
    explicit TTablePanelFilter(QWidget& Panel);

    // The cloth is kept as a copy (its pixels are shared); a null picture paints nothing.
    void SetCloth(const QImage& Cloth);
    const QImage& Cloth() const { return FCloth; }
    // A control on the panel whose double clicks and presses count as the panel's own.
    void AddForwarder(QWidget& Control);

    std::function<void()> OnDoubleClick;
    std::function<void()> OnRightPress;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    // Whether a gesture at the point of the panel was made on the table or on a forwarding control.
    bool IsTableGesture(QPoint At) const;

    QPointer<QWidget> FPanel;
    QImage FCloth;
    std::vector<QPointer<QWidget>> FForwarders;
};
