#include "resources/JPEGImage.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
// jpeglib.h needs FILE and size_t declared first.
#include <jpeglib.h>

namespace {

struct TJpegErrorManager {
    jpeg_error_mgr Base;
    std::jmp_buf Escape;
    char Message[JMSG_LENGTH_MAX];
};

[[noreturn]] void OnJpegError(j_common_ptr Info) {
    auto* Errors = reinterpret_cast<TJpegErrorManager*>(Info->err);
    Info->err->format_message(Info, Errors->Message);
    std::longjmp(Errors->Escape, 1);
}

void OnJpegMessage(j_common_ptr, int) {}

// Four bytes per pixel in the order of QImage::Format_RGB32 (0xffRRGGBB in a native 32-bit word).
constexpr J_COLOR_SPACE CInputSpace = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRX : JCS_EXT_XRGB;
constexpr J_COLOR_SPACE COutputSpace = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRA : JCS_EXT_ARGB;

// Plain C style on purpose: the error handler jumps back here, so no object with a destructor may live in
// this frame. Returns false with Message filled on failure.
bool DecodeJpeg(const unsigned char* Data, unsigned long Size, QImage& Image, TJpegErrorManager& Errors) {
    jpeg_decompress_struct Info;
    Info.err = jpeg_std_error(&Errors.Base);
    Errors.Base.error_exit = OnJpegError;
    Errors.Base.emit_message = OnJpegMessage;
    if (setjmp(Errors.Escape)) {
        jpeg_destroy_decompress(&Info);
        return false;
    }
    jpeg_create_decompress(&Info);
    jpeg_mem_src(&Info, Data, Size);
    jpeg_read_header(&Info, TRUE);
    if (Info.image_width > TJPEGImage::CMaxSide || Info.image_height > TJPEGImage::CMaxSide ||
        std::int64_t{Info.image_width} * Info.image_height > TJPEGImage::CMaxPixels) {
        std::snprintf(Errors.Message, sizeof Errors.Message, "%u x %u pixels is too large", Info.image_width,
                      Info.image_height);
        jpeg_destroy_decompress(&Info);
        return false;
    }
    Info.out_color_space = COutputSpace;
    jpeg_start_decompress(&Info);
    Image = QImage(static_cast<int>(Info.output_width), static_cast<int>(Info.output_height),
                   QImage::Format_RGB32);
    if (Image.isNull()) {
        std::snprintf(Errors.Message, sizeof Errors.Message, "out of memory");
        jpeg_destroy_decompress(&Info);
        return false;
    }
    while (Info.output_scanline < Info.output_height) {
        JSAMPROW Row = Image.scanLine(static_cast<int>(Info.output_scanline));
        jpeg_read_scanlines(&Info, &Row, 1);
    }
    jpeg_finish_decompress(&Info);
    jpeg_destroy_decompress(&Info);
    return true;
}

// Plain C style on purpose: the error handler jumps back here, so no object with a destructor may live in
// this frame. On success Output holds a buffer from malloc that the caller frees; false with Message
// filled on failure.
bool EncodeJpeg(const QImage& Pixels, int Quality, unsigned char*& Output, unsigned long& Size,
                TJpegErrorManager& Errors) {
    jpeg_compress_struct Info;
    Info.err = jpeg_std_error(&Errors.Base);
    Errors.Base.error_exit = OnJpegError;
    Errors.Base.emit_message = OnJpegMessage;
    if (setjmp(Errors.Escape)) {
        jpeg_destroy_compress(&Info);
        return false;
    }
    jpeg_create_compress(&Info);
    jpeg_mem_dest(&Info, &Output, &Size);
    Info.image_width = static_cast<JDIMENSION>(Pixels.width());
    Info.image_height = static_cast<JDIMENSION>(Pixels.height());
    Info.input_components = 4;
    Info.in_color_space = CInputSpace;
    jpeg_set_defaults(&Info);
    jpeg_set_quality(&Info, Quality, TRUE);
    jpeg_start_compress(&Info, TRUE);
    while (Info.next_scanline < Info.image_height) {
        // libjpeg only reads the rows it is given.
        auto* Row = const_cast<JSAMPROW>(Pixels.constScanLine(static_cast<int>(Info.next_scanline)));
        jpeg_write_scanlines(&Info, &Row, 1);
    }
    jpeg_finish_compress(&Info);
    jpeg_destroy_compress(&Info);
    return true;
}

} // namespace

void TJPEGImage::LoadFromStream(TMemoryStream& Stream) {
    const std::size_t Start = std::min(Stream.Position(), Stream.Size());
    TJpegErrorManager Errors{};
    QImage Decoded;
    if (!DecodeJpeg(Stream.Memory() + Start, static_cast<unsigned long>(Stream.Size() - Start), Decoded,
                    Errors))
        throw std::runtime_error(std::string("Invalid JPEG image: ") + Errors.Message);
    Stream.SetPosition(Stream.Size());
    FImage = std::move(Decoded);
}

std::vector<std::uint8_t> TJPEGImage::Encode(const QImage& Picture, int Quality) {
    if (Picture.isNull()) throw std::runtime_error("Invalid JPEG image: the picture is empty");
    const QImage Pixels = Picture.convertToFormat(QImage::Format_RGB32);
    unsigned char* Output = nullptr;
    unsigned long Size = 0;
    TJpegErrorManager Errors{};
    const bool Done = EncodeJpeg(Pixels, std::clamp(Quality, 1, 100), Output, Size, Errors);
    std::vector<std::uint8_t> Bytes;
    if (Done) Bytes.assign(Output, Output + Size);
    std::free(Output);
    if (!Done) throw std::runtime_error(std::string("Invalid JPEG image: ") + Errors.Message);
    return Bytes;
}
