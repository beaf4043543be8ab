#include "LovelyPanel.h"

#include <QPointer>

TLovelyPanel::TLovelyPanel(QWidget* Parent) : QWidget(Parent) {}

void TLovelyPanel::SetModalResult(int Value) {
    FModalResult = Value;
    if (Value != 0) FModalLoop.End(Value);
}

int TLovelyPanel::ShowModal() {
    FModalResult = 0;
    const QPointer<TLovelyPanel> Self(this);
    const int Result = FModalLoop.Run(this, FLifeCount);
    if (Self) FModalResult = Result;
    return Result;
}
