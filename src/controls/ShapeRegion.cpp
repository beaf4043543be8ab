/*
 * Scans each row for runs of opaque pixels and turns each run into a one-pixel-high rectangle. The
 * rectangles are added to the region in batches.
 */
#include "controls/ShapeRegion.h"

#include <cstdlib>
#include <vector>

namespace {

constexpr std::size_t CBatchSize = 2000;

// Comparing the sum with 3 × Tolerance avoids dividing for the mean. With tolerance 10 and
// differences 12, 9 and 6, the sum is 27 ≤ 30, so the pixel is transparent.
bool IsTransparent(QRgb Pixel, const QColor& Colour, int Tolerance) {
    const int Sum = std::abs(qRed(Pixel) - Colour.red()) + std::abs(qGreen(Pixel) - Colour.green()) +
                    std::abs(qBlue(Pixel) - Colour.blue());
    return Sum <= 3 * Tolerance;
}

} // namespace

QRegion ShapeRegion(const QImage& Picture, const QColor& TransparentColor, int Tolerance) {
    return ShapeRegion(Picture,
                       [&](QRgb Pixel) { return !IsTransparent(Pixel, TransparentColor, Tolerance); });
}

QRegion ShapeRegion(const QImage& Picture, const std::function<bool(QRgb Pixel)>& Opaque) {
    QRegion Region;
    if (Picture.isNull()) return Region;
    // In RGB32 every scan line is an array of QRgb with the alpha byte fixed, so only colour
    // decides opacity.
    const QImage Pixels = Picture.convertToFormat(QImage::Format_RGB32);
    std::vector<QRect> Batch;
    Batch.reserve(CBatchSize);
    const auto Flush = [&] {
        QRegion Part;
        Part.setRects(Batch.data(), static_cast<int>(Batch.size()));
        Region += Part;
        Batch.clear();
    };
    for (int y = 0; y < Pixels.height(); ++y) {
        const auto* Row = reinterpret_cast<const QRgb*>(Pixels.constScanLine(y));
        int x = 0;
        while (x < Pixels.width()) {
            // Skips the gap before the next run; a row that ends inside a gap leaves an empty run,
            // which is not stored.
            while (x < Pixels.width() && !Opaque(Row[x]))
                ++x;
            const int RunStart = x;
            while (x < Pixels.width() && Opaque(Row[x]))
                ++x;
            if (x > RunStart) Batch.emplace_back(RunStart, y, x - RunStart, 1);
            // At most one rectangle is added per pass, so checking for equality is enough to flush
            // at exactly CBatchSize.
            if (Batch.size() == CBatchSize) Flush();
        }
    }
    // Adds the final partial batch.
    if (!Batch.empty()) Flush();
    return Region;
}
