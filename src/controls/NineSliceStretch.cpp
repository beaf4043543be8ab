#include "controls/NineSliceStretch.h"

#include <algorithm>
#include <vector>

namespace {

// For each target index the source index: the head stays, the tail ends on the last index, the split
// index fills the band between. The tail is placed after the head, so it wins where they overlap.
std::vector<int> SliceMap(int Source, int Target, int Split) {
    std::vector<int> Map(static_cast<std::size_t>(Target));
    const int TailStart = Target - (Source - Split);
    for (int i = 0; i < Target; ++i)
        Map[static_cast<std::size_t>(i)] = i >= TailStart ? i - (Target - Source) : (i < Split ? i : Split);
    return Map;
}

} // namespace

QImage NineSliceStretch(const QImage& Picture, int Width, int Height, int CenterX, int CenterY) {
    if (Picture.isNull() || Width <= 0 || Height <= 0) return {};
    const QImage Source = Picture.depth() == 32 ? Picture : Picture.convertToFormat(QImage::Format_ARGB32);
    const std::vector<int> Columns =
        SliceMap(Source.width(), Width, std::clamp(CenterX, 0, Source.width() - 1));
    const std::vector<int> Rows =
        SliceMap(Source.height(), Height, std::clamp(CenterY, 0, Source.height() - 1));
    QImage Result(Width, Height, Source.format());
    for (int y = 0; y < Height; ++y) {
        const auto* From =
            reinterpret_cast<const quint32*>(Source.constScanLine(Rows[static_cast<std::size_t>(y)]));
        auto* To = reinterpret_cast<quint32*>(Result.scanLine(y));
        for (int x = 0; x < Width; ++x)
            To[x] = From[Columns[static_cast<std::size_t>(x)]];
    }
    return Picture.depth() == 32 ? Result : Result.convertToFormat(Picture.format());
}
