// A painter of scroll bar elements into the bar's off-screen picture, in the colours of a skin cacher.
// Rectangles are in the picture's coordinates.
#pragma once

#include "controls/CVScrollBarSkinCacher.h"

#include <QImage>
#include <QRect>

#include <memory>

class TCVScrollBarSkinner {
public:
    enum TArrowKind { CArrowLeft = 0, CArrowRight = 1, CArrowUp = 2, CArrowDown = 3 };
    enum TBarKind { CHorizontal = 0, CVertical = 1 };
    // Arrow button states; the track has 0 (normal) and 1 (disabled).
    enum TState { CNormal = 0, CDisabled = 3 };

    explicit TCVScrollBarSkinner(const TCVScrollBarSkinCacher& Cacher) : FCacher(Cacher) {}
    virtual ~TCVScrollBarSkinner() = default;
    TCVScrollBarSkinner(const TCVScrollBarSkinner&) = delete;
    TCVScrollBarSkinner& operator=(const TCVScrollBarSkinner&) = delete;

    virtual void DrawArrowButton(QImage& Canvas, const QRect& Rect, int State, int ArrowKind,
                                 int BarKind) const = 0;
    virtual void DrawTrack(QImage& Canvas, const QRect& Rect, int State, int BarKind) const = 0;
    virtual void DrawThumb(QImage& Canvas, const QRect& Rect, int BarKind) const = 0;

    // The painter of the cacher's style (the standard one for unknown styles).
    static std::unique_ptr<TCVScrollBarSkinner> Create(const TCVScrollBarSkinCacher& Cacher);

protected:
    const TCVScrollBarSkinCacher& Cacher() const { return FCacher; }
    // The disabled look: the area made grey and lightened by 40 in all channels.
    static void GrayArea(QImage& Canvas, const QRect& Rect);
    // Sets one pixel when it lies on the canvas.
    static void Pixel(QImage& Canvas, int X, int Y, const QColor& Colour);

private:
    const TCVScrollBarSkinCacher& FCacher;
};
