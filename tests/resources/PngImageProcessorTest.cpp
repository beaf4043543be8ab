// Blank PNG pictures written by our own writer and read back by libpng and pngcheck; compositing.
#include "resources/PngImageProcessor.h"

#include "resources/ChunkProcessor.h"
#include "resources/ImageSkinFixture.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// One chunk as read back: its four-letter type, its data, and whether the stored CRC matches one
// computed over type and data.
struct TChunk {
    std::string Type;
    std::vector<std::uint8_t> Data;
    bool CrcMatches = false;
};

// PNG stores lengths, sizes and CRCs as big-endian 32-bit values.
std::uint32_t BigEndian32(const std::uint8_t* Bytes) {
    return std::uint32_t{Bytes[0]} << 24 | std::uint32_t{Bytes[1]} << 16 | std::uint32_t{Bytes[2]} << 8 |
           Bytes[3];
}

// Splits a PNG file into its chunks (after checking the signature).
std::vector<TChunk> ReadChunks(const TMemoryStream& Stream) {
    const std::uint8_t* Bytes = Stream.Memory();
    const std::uint8_t Signature[8] = {137, 80, 78, 71, 13, 10, 26, 10};
    EXPECT_EQ(0, std::memcmp(Bytes, Signature, 8));
    std::vector<TChunk> Chunks;
    // Each chunk is a four-byte length, a four-byte type, the data and a four-byte CRC, hence the
    // 12 bytes beyond the data that the loop requires and skips.
    for (std::size_t At = 8; At + 12 <= Stream.Size();) {
        const std::uint32_t Length = BigEndian32(Bytes + At);
        TChunk Chunk;
        Chunk.Type.assign(reinterpret_cast<const char*>(Bytes + At + 4), 4);
        Chunk.Data.assign(Bytes + At + 8, Bytes + At + 8 + Length);
        // The PNG CRC covers the type and the data but not the length field.
        const uLong Crc = crc32(0L, Bytes + At + 4, 4 + Length);
        Chunk.CrcMatches = Crc == BigEndian32(Bytes + At + 8 + Length);
        Chunks.push_back(std::move(Chunk));
        At += 12 + Length;
    }
    return Chunks;
}

// Returns a picture filled with one RGBA colour, used for either side of the compositing tests.
TPngObject Picture(int Width, int Height, QRgb Colour) {
    TPngObject Result;
    Result.Image() = QImage(Width, Height, QImage::Format_RGBA8888);
    Result.Image().fill(QColor::fromRgba(Colour));
    return Result;
}

TPngObject Blank(int Width, int Height) {
    TPngObject Result;
    CreateBlankPng(Width, Height, Result);
    return Result;
}

// A source whose pixel (x, y) has red x, green y, blue 7 and alpha 255.
TPngObject Coordinates(int Width, int Height) {
    TPngObject Result;
    Result.Image() = QImage(Width, Height, QImage::Format_RGBA8888);
    for (int Y = 0; Y < Height; ++Y)
        for (int X = 0; X < Width; ++X)
            Result.Image().setPixel(X, Y, qRgba(X, Y, 7, 255));
    return Result;
}

// Blank means white with zero alpha, the pixel the blank writer produces.
bool IsBlank(QRgb Pixel) {
    return Pixel == qRgba(255, 255, 255, 0);
}

} // namespace

TEST(CreateBlankPng, DecodesAsWhiteTransparentPictureOfTheRequestedSize) {
    for (const auto& [Width, Height] : std::vector<std::pair<int, int>>{{1, 1}, {3, 1}, {1, 5}, {33, 17}}) {
        const TPngObject Result = Blank(Width, Height);
        ASSERT_EQ(Width, Result.Width());
        ASSERT_EQ(Height, Result.Height());
        EXPECT_EQ(QImage::Format_RGBA8888, Result.Image().format());
        for (int Y = 0; Y < Height; ++Y)
            for (int X = 0; X < Width; ++X)
                ASSERT_TRUE(IsBlank(Result.Image().pixel(X, Y)))
                    << Width << "x" << Height << " at " << X << "," << Y;
    }
}

TEST(CreateBlankPng, WritesTheChunksInOrderWithValidCrcsAndSubFilteredLevel7Data) {
    TMemoryStream Stream;
    WriteBlankPng(5, 3, Stream);
    const std::vector<TChunk> Chunks = ReadChunks(Stream);
    ASSERT_EQ(4u, Chunks.size());
    EXPECT_EQ("IHDR", Chunks[0].Type);
    // The first eight IHDR bytes are width 5 and height 3 as big-endian values.
    EXPECT_EQ((std::vector<std::uint8_t>{0, 0, 0, 5, 0, 0, 0, 3, 8, 6, 0, 0, 0}), Chunks[0].Data);
    EXPECT_EQ("pHYs", Chunks[1].Type);
    EXPECT_EQ((std::vector<std::uint8_t>{0, 0, 0x0B, 0x13, 0, 0, 0x0B, 0x13, 1}), Chunks[1].Data);
    EXPECT_EQ("IDAT", Chunks[2].Type);
    EXPECT_EQ("IEND", Chunks[3].Type);
    EXPECT_TRUE(Chunks[3].Data.empty());
    for (const TChunk& Chunk : Chunks)
        EXPECT_TRUE(Chunk.CrcMatches) << Chunk.Type;

    const std::vector<std::uint8_t>& Compressed = Chunks[2].Data;
    // The top two bits of the second zlib header byte hold the compression level field, and 3 is
    // its highest value.
    EXPECT_EQ(3, Compressed[1] >> 6) << "zlib header names a level above 6";
    // Three rows of one filter byte plus 4 bytes for each of 5 pixels: 63 bytes, 21 per row.
    std::vector<std::uint8_t> Raw(3 * (1 + 4 * 5));
    uLongf RawSize = Raw.size();
    ASSERT_EQ(Z_OK, uncompress(Raw.data(), &RawSize, Compressed.data(), Compressed.size()));
    ASSERT_EQ(Raw.size(), RawSize);
    for (int Row = 0; Row < 3; ++Row) {
        const std::uint8_t* Line = Raw.data() + Row * 21;
        // Under the Sub filter each byte stores its difference from the same byte of the previous
        // pixel, so the first pixel holds 255, 255, 255, 0 and every later difference is 0.
        EXPECT_EQ(1, Line[0]) << "filter type Sub";
        EXPECT_EQ((std::vector<std::uint8_t>{255, 255, 255, 0}),
                  std::vector<std::uint8_t>(Line + 1, Line + 5));
        EXPECT_TRUE(std::all_of(Line + 5, Line + 21, [](std::uint8_t Byte) { return Byte == 0; }));
    }
}

// A blank picture compresses about 1000:1, so this one needs more than one full IDAT chunk.
TEST(CreateBlankPng, SplitsLargeDataIntoFullIdatChunksAndAShorterLastOne) {
    const int Width = TPngObject::CMaxSide, Height = 1400;
    TMemoryStream Stream;
    WriteBlankPng(Width, Height, Stream);
    std::vector<TChunk> Idat;
    for (TChunk& Chunk : ReadChunks(Stream))
        if (Chunk.Type == "IDAT") Idat.push_back(std::move(Chunk));
    // Every IDAT chunk except the last must be full, and the last must hold something but less
    // than a full chunk.
    ASSERT_GE(Idat.size(), 2u);
    for (std::size_t Index = 0; Index + 1 < Idat.size(); ++Index)
        EXPECT_EQ(TChunkIDATProcessor::CMaxChunkData, Idat[Index].Data.size());
    EXPECT_GT(Idat.back().Data.size(), 0u);
    EXPECT_LT(Idat.back().Data.size(), TChunkIDATProcessor::CMaxChunkData);

    // Rewinds so the reader decodes the split data, then checks that the far corner pixel is still
    // blank.
    Stream.SetPosition(0);
    TPngObject Decoded;
    Decoded.LoadFromStream(Stream);
    EXPECT_EQ(Width, Decoded.Width());
    EXPECT_EQ(Height, Decoded.Height());
    EXPECT_TRUE(IsBlank(Decoded.Image().pixel(Width - 1, Height - 1)));
}

TEST(CreateBlankPng, IsAcceptedByPngcheck) {
#ifndef PNGCHECK_PATH
    GTEST_SKIP() << "pngcheck is not installed";
#else
    TTempDir Folder;
    for (const auto& [Width, Height] :
         std::vector<std::pair<int, int>>{{1, 1}, {37, 11}, {TPngObject::CMaxSide, 1400}}) {
        TMemoryStream Stream;
        WriteBlankPng(Width, Height, Stream);
        const std::string File = Folder.File("blank.png");
        Stream.SaveToFile(File);
        // pngcheck exits with 0 when it accepts the file; each size overwrites the same file.
        const std::string Command = std::string(PNGCHECK_PATH) + " -q '" + File + "' > /dev/null";
        EXPECT_EQ(0, std::system(Command.c_str())) << Width << "x" << Height;
    }
#endif
}

TEST(CreateBlankPng, RejectsSizesOutsideTheDecodableRange) {
    TPngObject Result;
    // Zero or negative sides, and a side one past CMaxSide, must each throw logic_error.
    for (const auto& [Width, Height] :
         std::vector<std::pair<int, int>>{{0, 1}, {1, 0}, {-3, 4}, {TPngObject::CMaxSide + 1, 1}})
        EXPECT_THROW(CreateBlankPng(Width, Height, Result), std::logic_error) << Width << "x" << Height;
}

// A valid one-pixel file whose header is changed to claim Width x Height (the header's check sum made to
// match): only the claim can stop the decoder from setting aside room for every pixel.
TEST(PngObject, RefusesAClaimedSizeBeyondTheLimitsBeforeDecoding) {
    for (const auto& [Width, Height] : std::vector<std::pair<std::uint32_t, std::uint32_t>>{
             {16384, 16384}, {16384, 2049}, {TPngObject::CMaxSide + 1, 1}, {1, TPngObject::CMaxSide + 1}}) {
        TMemoryStream Stream;
        WriteBlankPng(1, 1, Stream);
        // Header points at the IHDR length field: the type starts 4 bytes in, the width at 8, the
        // height at 12, and the CRC at 21, after the 13 field bytes.
        std::uint8_t* Header = Stream.Memory() + 8; // length, "IHDR", 13 bytes of fields, check sum
        for (int Byte = 0; Byte < 4; ++Byte) {
            Header[8 + Byte] = std::uint8_t(Width >> (24 - 8 * Byte));
            Header[12 + Byte] = std::uint8_t(Height >> (24 - 8 * Byte));
        }
        // The CRC is recomputed over the type and the 13 field bytes, 17 in all, so only the size
        // claim can make the load fail.
        const std::uint32_t Sum = std::uint32_t(crc32(0, Header + 4, 17));
        for (int Byte = 0; Byte < 4; ++Byte)
            Header[21 + Byte] = std::uint8_t(Sum >> (24 - 8 * Byte));
        Stream.SetPosition(0);
        TPngObject Picture;
        try {
            Picture.LoadFromStream(Stream);
            ADD_FAILURE() << Width << " x " << Height << " decoded";
        } catch (const std::runtime_error& Error) {
            // The refusal must be a runtime_error whose message says too large; any other
            // exception escapes this catch and fails the test.
            EXPECT_NE(std::string(Error.what()).find("too large"), std::string::npos) << Error.what();
        }
    }
}

TEST(DrawPngOnPng, CopiesTheSourceCornerThatTheOffsetSelects) {
    TPngObject Dest = Blank(4, 4);
    // The offset is where reading starts in the source, so destination (x, y) gets source (x + 6,
    // y + 6).
    DrawPngOnPng(Dest, Coordinates(10, 10), QRect(0, 0, 4, 4), QPoint(6, 6));
    for (int Y = 0; Y < 4; ++Y)
        for (int X = 0; X < 4; ++X)
            EXPECT_EQ(qRgba(X + 6, Y + 6, 7, 255), Dest.Image().pixel(X, Y));
}

TEST(DrawPngOnPng, ClipsToTheSourceAndTheDestinationAndLeavesTheRestBlank) {
    // The source covers destination columns 2 ... 4 and rows 1 ... 2 only.
    TPngObject Dest = Blank(6, 5);
    // From source (1, 1) only 3 columns and 2 rows remain in the 4 by 3 source, which clips the 10
    // by 10 rectangle placed at destination (2, 1).
    DrawPngOnPng(Dest, Coordinates(4, 3), QRect(2, 1, 10, 10), QPoint(1, 1));
    for (int Y = 0; Y < 5; ++Y)
        for (int X = 0; X < 6; ++X) {
            const bool Covered = X >= 2 && X < 5 && Y >= 1 && Y < 3;
            if (Covered)
                EXPECT_EQ(qRgba(X - 2 + 1, Y - 1 + 1, 7, 255), Dest.Image().pixel(X, Y)) << X << "," << Y;
            else
                EXPECT_TRUE(IsBlank(Dest.Image().pixel(X, Y))) << X << "," << Y;
        }
}

TEST(DrawPngOnPng, ANegativeRectangleCornerStartsAtZeroWithTheOffsetUnchanged) {
    TPngObject Dest = Blank(3, 3);
    // A width of 4 from -2 ends before column 2, and a height of 3 from -1 ends before row 2.
    DrawPngOnPng(Dest, Coordinates(8, 8), QRect(-2, -1, 4, 3), QPoint(5, 4));
    // Clipped to columns 0 ... 1 and rows 0 ... 1; pixel (x, y) takes source (x + 5, y + 4).
    EXPECT_EQ(qRgba(5, 4, 7, 255), Dest.Image().pixel(0, 0));
    EXPECT_EQ(qRgba(6, 5, 7, 255), Dest.Image().pixel(1, 1));
    EXPECT_TRUE(IsBlank(Dest.Image().pixel(2, 0)));
    EXPECT_TRUE(IsBlank(Dest.Image().pixel(0, 2)));
}

TEST(DrawPngOnPng, FollowsTheCompositingFormulaForEveryAlphaPair) {
    // A is the result alpha times 255: 65025 minus the product of both transparencies. Each
    // channel weights the source by 255 times its alpha and the destination by the source's
    // transparency times its alpha, then divides by A and rounds. For SA 128 and DA 0, A = 65025 -
    // 127 * 255 = 32640, so the alpha is 128 and the colour is the source's own.
    const auto Expected = [](QRgb S, QRgb D) {
        const int SA = qAlpha(S), DA = qAlpha(D);
        const int A = 65025 - (255 - SA) * (255 - DA);
        // Both alphas 0 give A = 0, where the result is the blank pixel rather than a division by
        // zero.
        if (A == 0) return qRgba(255, 255, 255, 0);
        const auto Mix = [&](int Source, int Dest) {
            const double Exact = (255.0 * SA * Source + (255.0 - SA) * DA * Dest) / A;
            return static_cast<int>(Exact + 0.5);
        };
        return qRgba(Mix(qRed(S), qRed(D)), Mix(qGreen(S), qGreen(D)), Mix(qBlue(S), qBlue(D)),
                     static_cast<int>(A / 255.0 + 0.5));
    };
    const int Alphas[] = {0, 1, 77, 128, 200, 254, 255};
    for (int SourceAlpha : Alphas)
        for (int DestAlpha : Alphas) {
            const QRgb S = qRgba(250, 3, 99, SourceAlpha), D = qRgba(10, 240, 131, DestAlpha);
            TPngObject Dest = Picture(1, 1, D);
            DrawPngOnPng(Dest, Picture(1, 1, S), QRect(0, 0, 1, 1), QPoint(0, 0));
            EXPECT_EQ(Expected(S, D), Dest.Image().pixel(0, 0))
                << "source alpha " << SourceAlpha << ", destination alpha " << DestAlpha;
        }
}

TEST(DrawPngOnPng, OverABlankPictureKeepsColourAndAlphaAndWhitensFullyTransparentPixels) {
    // With destination alpha 0, A is 255 times the source alpha, so the formula returns the source
    // colour and alpha exactly.
    for (const QRgb Source : {qRgba(12, 34, 56, 128), qRgba(1, 2, 3, 1), qRgba(90, 80, 70, 255)}) {
        TPngObject Dest = Blank(1, 1);
        DrawPngOnPng(Dest, Picture(1, 1, Source), QRect(0, 0, 1, 1), QPoint(0, 0));
        EXPECT_EQ(Source, Dest.Image().pixel(0, 0));
    }
    TPngObject Dest = Blank(1, 1);
    // A source of alpha 0 over a blank pixel is the A = 0 case, so it gives blank white rather
    // than the source colour.
    DrawPngOnPng(Dest, Picture(1, 1, qRgba(12, 34, 56, 0)), QRect(0, 0, 1, 1), QPoint(0, 0));
    EXPECT_TRUE(IsBlank(Dest.Image().pixel(0, 0)));
}

TEST(DrawPngOnPng, RejectsTheSamePictureAndNegativeOffsets) {
    TPngObject Dest = Blank(2, 2);
    const TPngObject Source = Blank(2, 2);
    // Passing one object as both source and destination throws, as does either offset coordinate
    // below zero.
    EXPECT_THROW(DrawPngOnPng(Dest, Dest, QRect(0, 0, 2, 2), QPoint(0, 0)), std::logic_error);
    EXPECT_THROW(DrawPngOnPng(Dest, Source, QRect(0, 0, 2, 2), QPoint(-1, 0)), std::logic_error);
    EXPECT_THROW(DrawPngOnPng(Dest, Source, QRect(0, 0, 2, 2), QPoint(0, -1)), std::logic_error);
}
