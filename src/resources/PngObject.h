// A PNG picture of the skin: decoded once with libpng into 8-bit RGBA with straight (not premultiplied)
// alpha and kept for the table's lifetime. The image manager owns the pictures; controls hold references.
#pragma once

#include "resources/MemoryStream.h"

#include <QImage>

#include <memory>
#include <vector>

class TPngObject {
public:
    // Decodes the PNG file that runs from the stream's position to its end. A stream that is not a PNG
    // file, or whose picture is larger than CMaxSide pixels in either direction or than CMaxPixels in all,
    // raises std::runtime_error.
    void LoadFromStream(TMemoryStream& Stream);

    int Width() const { return FImage.width(); }
    int Height() const { return FImage.height(); }
    bool Empty() const { return FImage.isNull(); }
    // Format_RGBA8888.
    const QImage& Image() const { return FImage; }
    QImage& Image() { return FImage; }

    static constexpr int CMaxSide = 16384;
    // A few kilobytes of well-compressed rows may claim a gigabyte of pixels. The longest strips of a skin
    // (16384 x 1400) stay well below this.
    static constexpr std::int64_t CMaxPixels = 8192 * 4096;

private:
    QImage FImage;
};

using TPngObjectAry = std::vector<std::unique_ptr<TPngObject>>;
