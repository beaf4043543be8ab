// Pictures and grabs for the control tests: plain and patterned pictures made in memory, a widget rendered
// into an image, screenshots kept in /tmp/controls-shots for looking at, and the event loop run for the
// thread timers' ticks.
#pragma once

#include "resources/PngObject.h"
#include "resources/TemplatePicConfigST.h"

#include <QColor>
#include <QImage>
#include <QString>

#include <chrono>
#include <cstdint>
#include <functional>

class QWidget;

// A picture of one colour.
QImage PlainPicture(int Width, int Height, const QColor& Colour);
// A picture whose pixel (x, y) has red x, green y and blue Blue: every pixel tells where it came from.
QImage CoordinatePicture(int Width, int Height, int Blue = 0);
TPngObject PngPicture(const QImage& Picture);
// The widget rendered alone (its own pixels only) over Background.
QImage Grab(QWidget& Widget, const QColor& Background = Qt::white);
// Saves the picture as /tmp/controls-shots/<Name>.png.
void SaveShot(const QImage& Picture, const QString& Name);

// Runs the event loop (thread timer ticks included) until Done holds or Limit has passed; Done's last
// answer.
bool ProcessEventsUntil(const std::function<bool()>& Done,
                        std::chrono::milliseconds Limit = std::chrono::seconds(20));

// A platform colour value: red in the lowest byte.
constexpr std::int32_t Rgb(int R, int G, int B) {
    return R | (G << 8) | (B << 16);
}
// The scroll bar colours the scroll bar tests skin with.
TConfigScrollBar ScrollBarColours();
