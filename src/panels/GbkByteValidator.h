// Keeps a line editor's text within a number of GBK bytes: a longer text (typed or pasted) is cut to its
// longest prefix that fits, never inside a character.
#pragma once

#include <QValidator>

#include <cstddef>

class TGbkByteValidator : public QValidator {
    Q_OBJECT
public:
    TGbkByteValidator(std::size_t MaxBytes, QObject* Parent);

    State validate(QString& Input, int& Position) const override;

private:
    std::size_t FMaxBytes;
};
