// Writers of the chunks of a blank RGBA PNG file (8 bits per channel, every pixel white and fully
// transparent). Each writer knows the image size and its four-letter chunk type, fills its data and
// appends the chunk to a stream as big-endian length, type, data and the CRC-32 of type and data.
#pragma once

#include "resources/MemoryStream.h"

#include <array>
#include <cstdint>
#include <vector>

class TChunkProcessor {
public:
    // Width and height must be from 1 to TPngObject::CMaxSide, the largest picture the table decodes
    // (std::logic_error otherwise).
    TChunkProcessor(int Width, int Height, const char (&ChunkType)[5]);
    virtual ~TChunkProcessor() = default;

    // Fills the data and appends the chunk (or chunks) to the stream.
    virtual void WriteChunk(TMemoryStream& Stream) = 0;

    int Width() const { return FWidth; }
    int Height() const { return FHeight; }

protected:
    // Appends one chunk holding the data as it is now.
    void AppendChunk(TMemoryStream& Stream) const;

    std::vector<std::uint8_t> FData;

private:
    int FWidth;
    int FHeight;
    std::array<std::uint8_t, 4> FChunkType;
};

// Header: size, bit depth 8, colour type 6 (RGBA), compression 0, filter 0, no interlace.
class TChunkIHDRProcessor : public TChunkProcessor {
public:
    TChunkIHDRProcessor(int Width, int Height);
    void WriteChunk(TMemoryStream& Stream) override;
};

// Physical pixel size: 2835 pixels per metre in both directions.
class TChunkpHYsProcessor : public TChunkProcessor {
public:
    TChunkpHYsProcessor(int Width, int Height);
    void WriteChunk(TMemoryStream& Stream) override;
};

// Image data: scanlines with filter type 1 (Sub) compressed by zlib at level 7, written as one chunk of
// CMaxChunkData bytes each time the output buffer fills and a last, shorter one when compression ends.
class TChunkIDATProcessor : public TChunkProcessor {
public:
    TChunkIDATProcessor(int Width, int Height);
    void WriteChunk(TMemoryStream& Stream) override;

    static constexpr std::size_t CMaxChunkData = 65535;
    static constexpr int CCompressionLevel = 7;
};

class TChunkIENDProcessor : public TChunkProcessor {
public:
    TChunkIENDProcessor(int Width, int Height);
    void WriteChunk(TMemoryStream& Stream) override;
};
