// A borderless pop-up window that stays on top, never takes the activation or the focus, and sizes itself
// to its content. While it is shown it watches the control that has the focus: when that control loses the
// focus, is hidden, or the pop-up is cancelled (Escape in the control, or Cancel), it hides and stops
// watching.
#pragma once

#include <QPointer>
#include <QWidget>

class TPopupBox : public QWidget {
    Q_OBJECT
public:
    explicit TPopupBox(QWidget* Parent = nullptr);

    // The content is re-parented into the box, which takes its size.
    void SetContent(QWidget* Content);
    QWidget* Content() const { return FContent; }

    // Shows the box with its top-left corner at the screen point (kept on the screen), watching Focused.
    void Popup(QPoint TopLeft, QWidget* Focused);
    void Cancel();

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    void hideEvent(QHideEvent* Event) override;

private:
    void StopWatching();

    QWidget* FContent = nullptr;
    QPointer<QWidget> FWatched;
};
