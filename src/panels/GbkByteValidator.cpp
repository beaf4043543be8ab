/*
 * Limits a line editor to a GBK byte budget by cutting the text rather than rejecting it. It
 * always returns Acceptable, and after a cut it moves the caret no further than the shortened
 * text's length.
 */
#include "panels/GbkByteValidator.h"

#include "base/GbkText.h"

#include <algorithm>

TGbkByteValidator::TGbkByteValidator(std::size_t MaxBytes, QObject* Parent)
    : QValidator(Parent), FMaxBytes(MaxBytes) {}

QValidator::State TGbkByteValidator::validate(QString& Input, int& Position) const {
    const std::string Text = Input.toStdString();
    if (GbkLength(Text) > FMaxBytes) {
        Input = QString::fromStdString(CutToGbkBytes(Text, FMaxBytes));
        Position = std::min(Position, static_cast<int>(Input.size()));
    }
    return Acceptable;
}
