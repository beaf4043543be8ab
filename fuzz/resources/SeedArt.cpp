/*
 * Draws small pictures with the skin builder's art in the red scheme and encodes them with the
 * project's PNG, BMP and JPEG writers. It also forges files that claim huge sizes. PngClaiming has
 * libpng write a header with no image data after it. BmpClaiming and JpegClaiming encode a tiny
 * real picture and then overwrite its size fields in place.
 */
#include "resources/SeedArt.h"

#include "resources/CorvinBitmap.h"
#include "resources/JPEGImage.h"
#include "resources/PngImageProcessor.h"
#include "skin-builder/ButtonArt.h"
#include "skin-builder/NumberArt.h"
#include "skin-builder/SkinPaint.h"
#include "skin-builder/TableArt.h"

#include <png.h>

#include <cstring>
#include <stdexcept>

namespace {

const TSkinScheme& Scheme() {
    // The red scheme is built on first use and shared by every drawing below.
    static const TSkinScheme Red = TSkinScheme::Red();
    return Red;
}

void PutLittleEndian32(TSeedBytes& Bytes, std::size_t At, std::int32_t Value) {
    // Copies the value in host byte order, which matches the bitmap's little-endian fields on
    // little-endian machines; At + 4 must not exceed the size.
    std::memcpy(Bytes.data() + At, &Value, sizeof Value);
}

void PutBigEndian16(TSeedBytes& Bytes, std::size_t At, std::uint16_t Value) {
    // Most significant byte first, as JPEG stores it: 60000 = 0xEA60 is written as EA, 60. at()
    // throws std::out_of_range past the end.
    Bytes.at(At) = static_cast<std::uint8_t>(Value >> 8);
    Bytes.at(At + 1) = static_cast<std::uint8_t>(Value);
}

// libpng's write callback: the I/O pointer is the byte vector registered by png_set_write_fn, and
// each chunk is appended to it.
void AppendPngBytes(png_structp Png, png_bytep Data, png_size_t Size) {
    auto* Bytes = static_cast<TSeedBytes*>(png_get_io_ptr(Png));
    Bytes->insert(Bytes->end(), Data, Data + Size);
}

} // namespace

QImage SeedDigitStrip() {
    return TNumberArt::Digits(QSize(7, 10), 1, TDigitStyle::Score);
}

std::vector<QImage> SeedCloseButton() {
    return TButtonArt(Scheme()).Close(QSize(10, 10));
}

QImage SeedKeyedButtonStrip() {
    return TSkinPaint::KeyedBitmap(TButtonArt::Strip(SeedCloseButton(), 1), Scheme().PanelBack,
                                   QColor(255, 0, 255));
}

QImage SeedCloth() {
    return TTableArt(Scheme()).Cloth(0).scaled(48, 32, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

TSeedBytes SkinFileBytes(const QImage& Picture, TSkinFileKind Kind) {
    return TSkinPictureSet::Encode(Picture, Kind);
}

TSeedBytes BlankPngBytes(int Width, int Height) {
    TMemoryStream Stream;
    WriteBlankPng(Width, Height, Stream);
    return {Stream.Memory(), Stream.Memory() + Stream.Size()};
}

TSeedBytes CorvinBmpBytes(const QImage& Picture) {
    TCorvinBitmap Bitmap;
    Bitmap.Assign(Picture);
    TMemoryStream Stream;
    Bitmap.SaveToStream(Stream);
    return {Stream.Memory(), Stream.Memory() + Stream.Size()};
}

TSeedBytes JpegBytes(const QImage& Picture, int Quality) {
    return TJPEGImage::Encode(Picture, Quality);
}

TSeedBytes PngClaiming(std::uint32_t Width, std::uint32_t Height) {
    TSeedBytes Bytes;
    png_structp Png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop Info = Png ? png_create_info_struct(Png) : nullptr;
    // libpng longjmps back here on any error after this point. Creation failure and later errors
    // both free the structs and raise std::runtime_error.
    if (!Info || setjmp(png_jmpbuf(Png))) {
        png_destroy_write_struct(&Png, &Info);
        throw std::runtime_error("cannot write the PNG header");
    }
    png_set_write_fn(Png, &Bytes, AppendPngBytes, nullptr);
    png_set_IHDR(Png, Info, Width, Height, 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // Writes the signature and the IHDR chunk only. No rows and no png_write_end follow, so the
    // file has no image data.
    png_write_info(Png, Info);
    png_destroy_write_struct(&Png, &Info);
    return Bytes;
}

TSeedBytes BmpClaiming(std::int32_t Width, std::int32_t Height) {
    // The 14-byte file header plus the 4-byte header size puts the width at 18 and the height at
    // 22.
    constexpr std::size_t CWidthAt = 18, CHeightAt = 22; // in the BITMAPINFOHEADER after the file header
    // A real 2 x 2 bitmap, so everything but the claimed size is valid.
    TSeedBytes Bytes = CorvinBmpBytes(SeedCloth().scaled(2, 2));
    PutLittleEndian32(Bytes, CWidthAt, Width);
    PutLittleEndian32(Bytes, CHeightAt, Height);
    return Bytes;
}

TSeedBytes JpegClaiming(std::uint16_t Width, std::uint16_t Height) {
    TSeedBytes Bytes = JpegBytes(SeedCloth().scaled(8, 8), 50);
    // The baseline frame header: FF C0, length, precision, then height and width.
    for (std::size_t At = 0; At + 8 < Bytes.size(); ++At)
        if (Bytes[At] == 0xFF && Bytes[At + 1] == 0xC0) {
            PutBigEndian16(Bytes, At + 5, Height);
            PutBigEndian16(Bytes, At + 7, Width);
            return Bytes;
        }
    // Raised when the encoder wrote no baseline frame marker, so no size could be forged.
    throw std::runtime_error("the JPEG writer wrote no baseline frame header");
}
