/*
 * Makes blank pictures by writing a complete PNG into memory and decoding it, and composites one
 * RGBA picture over another pixel by pixel. DrawPngOnPng clips the rectangle, converts both images
 * to RGBA8888, then walks the rows with Composite. Composite applies straight-alpha "over" in
 * integer arithmetic scaled by 255 squared.
 */
#include "resources/PngImageProcessor.h"

#include "resources/ChunkProcessor.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

namespace {

const std::uint8_t CPngSignature[8] = {137, 80, 78, 71, 13, 10, 26, 10};

// The source pixel S drawn over the destination pixel D (both RGBA, straight alpha).
inline void Composite(std::uint8_t* D, const std::uint8_t* S) {
    const unsigned SourceAlpha = S[3];
    const unsigned DestAlpha = D[3];
    // Shortcuts that give exactly what the formula gives.
    if (SourceAlpha == 255 || (DestAlpha == 0 && SourceAlpha != 0)) {
        D[0] = S[0], D[1] = S[1], D[2] = S[2], D[3] = static_cast<std::uint8_t>(SourceAlpha);
        return;
    }
    // Both factors are at most 255, so Alpha lies in 0 ... 65025; e.g. sA = 128 and dA = 128 give
    // 65025 - 127 * 127 = 48896.
    const unsigned Alpha = 65025 - (255 - SourceAlpha) * (255 - DestAlpha);
    // Alpha is 0 only when both alphas are 0.
    if (Alpha == 0) {
        D[0] = D[1] = D[2] = 255;
        return; // the destination alpha is 0 already
    }
    const unsigned SourceWeight = 255 * SourceAlpha;
    const unsigned DestWeight = (255 - SourceAlpha) * DestAlpha;
    for (int Channel = 0; Channel < 3; ++Channel)
        D[Channel] = static_cast<std::uint8_t>(
            (SourceWeight * S[Channel] + DestWeight * D[Channel] + Alpha / 2) / Alpha);
    // Rounds Alpha / 255 to the nearest value: 48896 gives (48896 + 127) / 255 = 192.
    D[3] = static_cast<std::uint8_t>((Alpha + 127) / 255);
}

void EnsureRgba(QImage& Image) {
    // A null image is left alone; any other format is converted in place so scan lines hold four
    // bytes per pixel.
    if (!Image.isNull() && Image.format() != QImage::Format_RGBA8888)
        Image.convertTo(QImage::Format_RGBA8888);
}

} // namespace

void WriteBlankPng(int Width, int Height, TMemoryStream& Stream) {
    TChunkIHDRProcessor Header(Width, Height); // checks the size before anything is written
    Stream.Write(CPngSignature, sizeof CPngSignature);
    Header.WriteChunk(Stream);
    TChunkpHYsProcessor(Width, Height).WriteChunk(Stream);
    TChunkIDATProcessor(Width, Height).WriteChunk(Stream);
    TChunkIENDProcessor(Width, Height).WriteChunk(Stream);
}

void CreateBlankPng(int Width, int Height, TPngObject& Picture) {
    TMemoryStream Stream;
    WriteBlankPng(Width, Height, Stream);
    // Rewinds because LoadFromStream decodes from the stream's current position.
    Stream.SetPosition(0);
    Picture.LoadFromStream(Stream);
}

void DrawPngOnPng(TPngObject& Dest, const TPngObject& Source, const QRect& DestRect, QPoint SourceOffset) {
    if (&Dest == &Source) throw std::logic_error("Assertion failed: DrawPngOnPng onto its own source");
    if (SourceOffset.x() < 0 || SourceOffset.y() < 0)
        throw std::logic_error("Assertion failed: DrawPngOnPng with a negative source offset");

    // Only the top-left corner is clipped to 0; the source column for x is x + SourceOffset.x -
    // Left, so the copied source area always starts at SourceOffset.
    const int Left = std::max(DestRect.left(), 0);
    const int Top = std::max(DestRect.top(), 0);
    // Right is the least of the rectangle's right edge, Dest's width and the end of the source
    // columns; long long keeps x + width from overflowing int. E.g. DestRect (0, 0, 32, 32), Dest
    // 32 wide, Source 100 wide, offset x 80: Right = min(32, 32, 20) = 20.
    const long long Right =
        std::min<long long>({static_cast<long long>(DestRect.x()) + DestRect.width(), Dest.Width(),
                             static_cast<long long>(Source.Width()) + Left - SourceOffset.x()});
    const long long Bottom =
        std::min<long long>({static_cast<long long>(DestRect.y()) + DestRect.height(), Dest.Height(),
                             static_cast<long long>(Source.Height()) + Top - SourceOffset.y()});
    // Nothing is left after clipping, so neither picture is converted.
    if (Left >= Right || Top >= Bottom) return;

    EnsureRgba(Dest.Image());
    // A local copy is converted, so Source keeps its own format.
    QImage SourceImage = Source.Image();
    EnsureRgba(SourceImage);
    for (int Y = Top; Y < Bottom; ++Y) {
        // The non-const scanLine detaches Dest's pixels when they are shared, so tiles copied from
        // one blank picture do not draw into each other.
        std::uint8_t* Target = Dest.Image().scanLine(Y) + 4 * static_cast<std::size_t>(Left);
        // Source row Y + SourceOffset.y - Top, starting at column SourceOffset.x.
        const std::uint8_t* From = SourceImage.constScanLine(Y + SourceOffset.y() - Top) +
                                   4 * static_cast<std::size_t>(SourceOffset.x());
        for (int X = Left; X < Right; ++X, Target += 4, From += 4)
            Composite(Target, From);
    }
}
