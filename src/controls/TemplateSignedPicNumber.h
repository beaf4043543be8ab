// A signed 64-bit number drawn with pictures: the plus sign (also for zero) or the minus sign at (0, 0),
// then the digits of the absolute value. The control sizes itself to the sign and the digits.
#pragma once

#include "resources/TemplateImageGlobalST.h"
#include "resources/TemplatePicConfigST.h"

#include <QWidget>

#include <cstdint>
#include <vector>

class TTemplateSignedPicNumber : public QWidget {
    Q_OBJECT
public:
    explicit TTemplateSignedPicNumber(QWidget* Parent = nullptr);

    // Pictures: 0 plus, 1 minus, 2 ... 11 the digits 0 ... 9.
    void SetSkinAndLayout(const TPngSignedNumberPictures& Skin, const TConfigNumStyle& Layout);
    std::int64_t Value() const { return FValue; }
    void SetValue(std::int64_t Value);

    // The digits drawn after the sign; empty while the skin has no plus sign or the digit width is not
    // positive.
    const std::vector<int>& Digits() const { return FDigits; }

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    void Rebuild();

    TPngSignedNumberPictures FSkin;
    TConfigNumStyle FLayout;
    std::int64_t FValue = 0;
    std::vector<int> FDigits;
};
