// A JPEG picture of the skin (the table cloths): decoded once with libjpeg-turbo and kept.
#pragma once

#include "resources/MemoryStream.h"

#include <QImage>

#include <cstdint>
#include <memory>
#include <vector>

class TJPEGImage {
public:
    // Decodes the JPEG file that runs from the stream's position to its end. A stream that is not a JPEG
    // file libjpeg can turn into RGB, or a picture larger than CMaxSide pixels in either direction or than
    // CMaxPixels in all, raises std::runtime_error.
    void LoadFromStream(TMemoryStream& Stream);

    int Width() const { return FImage.width(); }
    int Height() const { return FImage.height(); }
    bool Empty() const { return FImage.isNull(); }
    // Format_RGB32.
    const QImage& Image() const { return FImage; }

    static constexpr int CMaxSide = 16384;
    // Decoding time and memory follow the size the header claims, whatever the file holds: a few hundred
    // bytes may claim 16384 x 16384 pixels, seconds of work and gigabytes. No table cloth comes near this.
    static constexpr std::int64_t CMaxPixels = 4096 * 4096;

    // A picture as a baseline JPEG file (the table's snapshots are saved at quality 100). Quality 1 ... 100
    // (values outside are clamped); the picture is encoded as its opaque RGB32 form. An empty picture, or one
    // libjpeg cannot encode, raises std::runtime_error.
    static std::vector<std::uint8_t> Encode(const QImage& Picture, int Quality);

private:
    QImage FImage;
};

using TJPEGImageAry = std::vector<std::unique_ptr<TJPEGImage>>;
