/*
 * Decodes a PNG held in a memory stream into an RGBA8888 QImage with libpng's simplified API. The
 * size from the header is checked before any pixel buffer is made.
 */
#include "resources/PngObject.h"

#include <png.h>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace {

struct TPngImageFree {
    void operator()(png_image* Image) const { png_image_free(Image); }
};

[[noreturn]] void RaiseInvalidPng(const png_image& Image) {
    throw std::runtime_error(std::string("Invalid PNG image: ") + Image.message);
}

} // namespace

void TPngObject::LoadFromStream(TMemoryStream& Stream) {
    // A position past the end is clamped, so the length passed below cannot wrap.
    const std::size_t Start = std::min(Stream.Position(), Stream.Size());
    png_image Image{};
    Image.version = PNG_IMAGE_VERSION;
    std::unique_ptr<png_image, TPngImageFree> Guard(&Image); // frees the decoder state on every path
    if (!png_image_begin_read_from_memory(&Image, Stream.Memory() + Start, Stream.Size() - Start))
        RaiseInvalidPng(Image);
    // Each side may be up to 16384, but the pixel total is capped lower, so a 16384 x 4096 picture
    // is still refused.
    if (Image.width > CMaxSide || Image.height > CMaxSide ||
        std::int64_t(Image.width) * Image.height > CMaxPixels) {
        throw std::runtime_error("Invalid PNG image: " + std::to_string(Image.width) + " x " +
                                 std::to_string(Image.height) + " pixels is too large");
    }
    // Requests 8-bit RGBA output whatever the file's colour type.
    Image.format = PNG_FORMAT_RGBA;
    QImage Decoded(static_cast<int>(Image.width), static_cast<int>(Image.height), QImage::Format_RGBA8888);
    if (Decoded.isNull()) throw std::bad_alloc();
    // Rows are written at QImage's own stride.
    if (!png_image_finish_read(&Image, nullptr, Decoded.bits(),
                               static_cast<png_int_32>(Decoded.bytesPerLine()), nullptr))
        RaiseInvalidPng(Image);
    // The stream ends at its end, as after reading the whole file; FImage is replaced only after
    // decoding succeeded, so a failure keeps the previous picture.
    Stream.SetPosition(Stream.Size());
    FImage = std::move(Decoded);
}
