/*
 * Keeps a list of equal-size images ready to draw. SetSize empties the list, so it must come
 * before the adds. Each added bitmap is size-checked, converted to premultiplied 32-bit, and its
 * transparent-colour pixels are zeroed.
 */
#include "resources/BitmapImageList.h"

#include <stdexcept>

void TBitmapImageList::SetSize(int Width, int Height) {
    FWidth = Width;
    FHeight = Height;
    FImages.clear();
}

void TBitmapImageList::AddMasked(const TCorvinBitmap& Bitmap, std::int32_t TransColor) {
    if (Bitmap.Width() != FWidth || Bitmap.Height() != FHeight)
        throw std::logic_error("Assertion failed: image list bitmap of the wrong size");
    const auto Colour = static_cast<std::uint32_t>(TransColor);
    // qRgb gives alpha 255, like the opaque pixels of the converted 24-bit source, so pixels can
    // be compared whole; TransColor 0x0000FF means red 255.
    const QRgb Transparent = qRgb(Colour & 0xFF, (Colour >> 8) & 0xFF, (Colour >> 16) & 0xFF);
    QImage Image = Bitmap.Image().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int Y = 0; Y < Image.height(); ++Y) {
        auto* Pixel = reinterpret_cast<QRgb*>(Image.scanLine(Y));
        for (int X = 0; X < Image.width(); ++X)
            if (Pixel[X] == Transparent) Pixel[X] = 0;
    }
    FImages.push_back(std::move(Image));
}
