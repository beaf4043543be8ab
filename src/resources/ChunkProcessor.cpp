/*
 * Writes the chunks of a blank PNG into a memory stream. Each writer's constructor checks the size
 * and keeps the chunk type. WriteChunk fills the protected FData and calls AppendChunk, which adds
 * the length and CRC around it. The IDAT writer may call AppendChunk several times, using FData as
 * zlib's output buffer. The caller runs the writers in PNG order, header first and end last.
 */
#include "resources/ChunkProcessor.h"

#include "resources/PngObject.h"

#include <zlib.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace {

// PNG stores every length and number big-endian; 2835 is written as 00 00 0B 13.
void PutBigEndian32(std::uint8_t* Target, std::uint32_t Value) {
    Target[0] = static_cast<std::uint8_t>(Value >> 24);
    Target[1] = static_cast<std::uint8_t>(Value >> 16);
    Target[2] = static_cast<std::uint8_t>(Value >> 8);
    Target[3] = static_cast<std::uint8_t>(Value);
}

void AppendBigEndian32(std::vector<std::uint8_t>& Data, std::uint32_t Value) {
    std::uint8_t Bytes[4];
    PutBigEndian32(Bytes, Value);
    Data.insert(Data.end(), Bytes, Bytes + 4);
}

struct TDeflateEnd {
    void operator()(z_stream* Stream) const { deflateEnd(Stream); }
};

} // namespace

TChunkProcessor::TChunkProcessor(int Width, int Height, const char (&ChunkType)[5])
    : FWidth(Width), FHeight(Height) {
    // The bounds keep the IDAT scanline size of 1 + 4 x width and the uint32 casts in IHDR in
    // range.
    if (Width <= 0 || Height <= 0 || Width > TPngObject::CMaxSide || Height > TPngObject::CMaxSide)
        throw std::logic_error("Assertion failed: PNG size " + std::to_string(Width) + " x " +
                               std::to_string(Height) + " out of range");
    // Only the four letters are copied; the fifth char of the literal is its terminating zero.
    for (std::size_t I = 0; I < FChunkType.size(); ++I)
        FChunkType[I] = static_cast<std::uint8_t>(ChunkType[I]);
}

void TChunkProcessor::AppendChunk(TMemoryStream& Stream) const {
    std::uint8_t Word[4];
    // The length word counts only the data, not the type or the CRC.
    PutBigEndian32(Word, static_cast<std::uint32_t>(FData.size()));
    Stream.Write(Word, 4);
    Stream.Write(FChunkType.data(), FChunkType.size());
    if (!FData.empty()) Stream.Write(FData.data(), FData.size());
    // The CRC covers the type and then the data, but not the length word.
    uLong Crc = crc32(0L, FChunkType.data(), static_cast<uInt>(FChunkType.size()));
    // Not with empty data: zlib answers a null buffer with the initial value instead of the running CRC.
    if (!FData.empty()) Crc = crc32(Crc, FData.data(), static_cast<uInt>(FData.size()));
    PutBigEndian32(Word, static_cast<std::uint32_t>(Crc));
    Stream.Write(Word, 4);
}

TChunkIHDRProcessor::TChunkIHDRProcessor(int Width, int Height) : TChunkProcessor(Width, Height, "IHDR") {}

void TChunkIHDRProcessor::WriteChunk(TMemoryStream& Stream) {
    FData.clear();
    // Thirteen data bytes: width, height, then the five one-byte fields.
    AppendBigEndian32(FData, static_cast<std::uint32_t>(Width()));
    AppendBigEndian32(FData, static_cast<std::uint32_t>(Height()));
    const std::uint8_t BitDepth = 8, ColourTypeRgba = 6, Compression = 0, Filter = 0, Interlace = 0;
    FData.insert(FData.end(), {BitDepth, ColourTypeRgba, Compression, Filter, Interlace});
    AppendChunk(Stream);
}

TChunkpHYsProcessor::TChunkpHYsProcessor(int Width, int Height) : TChunkProcessor(Width, Height, "pHYs") {}

void TChunkpHYsProcessor::WriteChunk(TMemoryStream& Stream) {
    const std::uint32_t PixelsPerMetre = 2835;
    const std::uint8_t UnitMetre = 1;
    FData.clear();
    AppendBigEndian32(FData, PixelsPerMetre);
    AppendBigEndian32(FData, PixelsPerMetre);
    FData.push_back(UnitMetre);
    AppendChunk(Stream);
}

TChunkIDATProcessor::TChunkIDATProcessor(int Width, int Height) : TChunkProcessor(Width, Height, "IDAT") {}

void TChunkIDATProcessor::WriteChunk(TMemoryStream& Stream) {
    // The zero initialisation leaves zalloc, zfree and opaque null, so zlib uses its default
    // allocator.
    z_stream Deflater{};
    if (deflateInit(&Deflater, CCompressionLevel) != Z_OK)
        throw std::runtime_error("zlib: deflateInit failed");
    // Created only after a successful init, so deflateEnd runs on every later exit, including the
    // throws inside Compress.
    const std::unique_ptr<z_stream, TDeflateEnd> Guard(&Deflater);

    // One scanline: filter type 1 (Sub), then the first pixel white and transparent; every later byte is
    // the difference to the same byte of the pixel on its left, which is 0.
    std::vector<std::uint8_t> Scanline(1 + 4 * static_cast<std::size_t>(Width()), 0);
    // For width 3 the row is 13 bytes: 1, 255, 255, 255, then nine zeros.
    Scanline[0] = 1;
    Scanline[1] = Scanline[2] = Scanline[3] = 255;

    // FData is zlib's output buffer, so at each AppendChunk it holds exactly the compressed bytes
    // since the last chunk.
    FData.resize(CMaxChunkData);
    Deflater.next_out = FData.data();
    Deflater.avail_out = CMaxChunkData;
    // Runs the compressor on the pending input, writing a full chunk whenever the output buffer fills.
    const auto Compress = [&](int Flush) {
        int Result;
        do {
            Result = deflate(&Deflater, Flush);
            if (Result == Z_STREAM_ERROR) throw std::runtime_error("zlib: deflate failed");
            // A full buffer keeps its full size and is written as one chunk of CMaxChunkData
            // bytes, then reused from its start.
            if (Deflater.avail_out == 0) {
                AppendChunk(Stream);
                Deflater.next_out = FData.data();
                Deflater.avail_out = CMaxChunkData;
            }
        } while (Deflater.avail_in > 0 || (Flush == Z_FINISH && Result != Z_STREAM_END));
    };
    // Every row of the blank image is the same, so the one scanline is fed once per row.
    for (int Row = 0; Row < Height(); ++Row) {
        Deflater.next_in = Scanline.data();
        Deflater.avail_in = static_cast<uInt>(Scanline.size());
        Compress(Z_NO_FLUSH);
    }
    Compress(Z_FINISH);
    // No bytes are pending when compression ended exactly on a full buffer, and then no empty IDAT
    // is written.
    const std::size_t Pending = CMaxChunkData - Deflater.avail_out;
    if (Pending > 0) {
        // Shrinking FData makes AppendChunk write only the pending bytes.
        FData.resize(Pending);
        AppendChunk(Stream);
    }
}

TChunkIENDProcessor::TChunkIENDProcessor(int Width, int Height) : TChunkProcessor(Width, Height, "IEND") {}

void TChunkIENDProcessor::WriteChunk(TMemoryStream& Stream) {
    // IEND has no data: length 0, the type, and the CRC of the type alone.
    FData.clear();
    AppendChunk(Stream);
}
