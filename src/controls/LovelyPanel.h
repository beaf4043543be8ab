// The skinned panel every room panel and dialog of the table is built on. For now it carries what the
// panels need to run modally: a modal result that ends a modal show, and a life count in seconds after
// which a modal show ends by itself with result 0.
#pragma once

#include "platform/UiEvents.h"

#include <QWidget>

class TLovelyPanel : public QWidget {
    Q_OBJECT
public:
    explicit TLovelyPanel(QWidget* Parent = nullptr);

    // Seconds a modal show lasts at most; 0 or less waits without limit.
    int LifeCount() const { return FLifeCount; }
    void SetLifeCount(int Value) { FLifeCount = Value; }

    int ModalResult() const { return FModalResult; }
    // A result other than 0 ends a modal show that is running, which returns it.
    void SetModalResult(int Value);

    bool ModalShowing() const { return FModalLoop.Running(); }

    // Shows the panel, runs the modal loop until a modal result is set, the life count runs out or the
    // panel is hidden, hides it again and returns the result (0 for the last two).
    virtual int ShowModal();

private:
    int FLifeCount = 0;
    int FModalResult = 0;
    TModalLoop FModalLoop;
};
