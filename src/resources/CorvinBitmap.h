// A 24-bit picture: top-down rows of blue, green, red bytes, each row padded to a multiple of 4 bytes
// (stride 3 x width + width mod 4). It can turn chosen colour channels grey or lighter; the skinned
// scroll bars draw their disabled look with it, and the skin's bitmaps are held in it.
#pragma once

#include "resources/MemoryStream.h"

#include <QImage>

#include <cstdint>
#include <functional>

class QPainter;
class QRect;

class TCorvinBitmap {
public:
    // Channel bits of AdjustBrightness and MakeGray.
    enum : int { CRed = 1, CGreen = 2, CBlue = 4, CAllChannels = 7 };

    TCorvinBitmap() = default;

    int Width() const { return FImage.width(); }
    int Height() const { return FImage.height(); }
    bool Empty() const { return FImage.isNull(); }
    // True while pixels exist.
    bool Valid() const { return !FImage.isNull(); }
    int RowStride() const { return FImage.isNull() ? 0 : static_cast<int>(FImage.bytesPerLine()); }
    int RowPadding() const { return FImage.isNull() ? 0 : RowStride() - 3 * Width(); }
    std::uint8_t* ScanLine(int Row) { return FImage.scanLine(Row); }
    const std::uint8_t* ScanLine(int Row) const { return FImage.constScanLine(Row); }
    // Format_BGR888.
    const QImage& Image() const { return FImage; }

    // Releases the pixels and, when both sizes are above 0, makes new ones (contents undefined until
    // assigned). Negative sizes count as 0; the current size again does nothing.
    void SetSize(int Width, int Height);
    void SetWidth(int Width) { SetSize(Width, Height()); }
    void SetHeight(int Height) { SetSize(Width(), Height); }

    // Same size and pixels as Source (an empty source empties this picture).
    void Assign(const TCorvinBitmap& Source);
    // Same size, pixels read as 24-bit (alpha dropped).
    void Assign(const QImage& Source);
    // The picture as a platform image (Format_RGB32), for drawing and for other picture kinds.
    QImage AssignTo() const;
    // Copies the pixels to the painter at the rectangle's top-left corner, rectangle-sized and unscaled.
    void Draw(QPainter& Canvas, const QRect& Rect) const;

    // A BMP file from the stream's position to its end; anything else, or a header claiming more than
    // CMaxSide pixels in either direction or CMaxPixels in all, raises std::runtime_error.
    void LoadFromStream(TMemoryStream& Stream);
    // Appends the picture as a BMP file.
    void SaveToStream(TMemoryStream& Stream) const;

    // Lightens (Amount > 0) or darkens (Amount < 0) the chosen channels. Amount is taken as a signed byte
    // and clamped to -100 ... 100 (100: all white, -100: all black). Nothing when empty or Channels is 0.
    void AdjustBrightness(int Amount, int Channels);
    // Sets the chosen channels to blue div 3 + green div 3 + red div 3. Nothing when empty.
    void MakeGray(int Channels);

    // Called after every change of size or pixels.
    std::function<void()> OnChange;

    // The decoder fills in the rows a short file lacks, so a header of a few bytes claiming thousands of
    // pixels each way costs seconds and hundreds of megabytes. No bitmap of a skin comes near these.
    static constexpr int CMaxSide = 16384;
    static constexpr std::int64_t CMaxPixels = 4096 * 4096;

private:
    void Changed();
    void ApplyTable(const std::uint8_t (&Table)[256], int Channels);

    QImage FImage;
};
