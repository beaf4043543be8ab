// Digit and sign pictures whose colour tells which they are, and a reader that turns a drawn number back
// into text.
#pragma once

#include "resources/TemplateImageGlobalST.h"

#include <QColor>
#include <QImage>

#include <string>

constexpr int CDigitWidth = 8;
constexpr int CDigitHeight = 10;
extern const QColor LabelColour;

QColor DigitColour(int Digit);
TPngDigitPictures DigitSkin();
// 0 plus, 1 minus, then the digits.
TPngSignedNumberPictures SignedSkin();
TPngLabelDigits LabelSkin();
// Reads Count pictures from (x, y) stepping Step pixels: a digit, "+", "-" or "?" for anything else.
std::string ReadDigits(const QImage& Shot, int x, int y, int Count, int Step);
