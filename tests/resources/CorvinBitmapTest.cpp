// The 24-bit bitmap: row layout, size changes, brightness and grey.
#include "resources/CorvinBitmap.h"

#include <gtest/gtest.h>

#include <QPainter>

#include <cstring>
#include <utility>

namespace {

// A bitmap of Width x 1 pixels, every pixel (blue, green, red) = (B, G, R).
TCorvinBitmap Filled(int Width, std::uint8_t B, std::uint8_t G, std::uint8_t R) {
    // Rows are set one at a time through ScanLine, in blue, green, red order within each 3-byte
    // pixel.
    TCorvinBitmap Bitmap;
    Bitmap.SetSize(Width, 1);
    for (int X = 0; X < Width; ++X) {
        std::uint8_t* Pixel = Bitmap.ScanLine(0) + 3 * X;
        Pixel[0] = B, Pixel[1] = G, Pixel[2] = R;
    }
    return Bitmap;
}

std::uint8_t Byte(const TCorvinBitmap& Bitmap, int X, int Channel) {
    return Bitmap.ScanLine(0)[3 * X + Channel];
}

// A small BMP file whose header claims Width x Height pixels.
TMemoryStream ClaimingBmp(std::int32_t Width, std::int32_t Height) {
    // Saves a real 2 x 1 bitmap, then overwrites only the width and height fields. The pixel data
    // stays two pixels long, so any size above 2 x 1 is a claim the data cannot back.
    TMemoryStream Stream;
    Filled(2, 1, 2, 3).SaveToStream(Stream);
    // A BMP file header is 14 bytes and the info header opens with its 4-byte size. That puts the
    // 32-bit width at byte 18 and the height at byte 22.
    constexpr std::size_t CWidthAt = 18, CHeightAt = 22; // in the info header after the file header
    std::memcpy(Stream.Memory() + CWidthAt, &Width, sizeof Width);
    std::memcpy(Stream.Memory() + CHeightAt, &Height, sizeof Height);
    Stream.SetPosition(0);
    return Stream;
}

} // namespace

// A row is 3 x Width bytes rounded up to a multiple of 4. Since 3W + P must be divisible by 4, the
// padding P equals W mod 4. For example, width 5 gives 15 bytes, padded by 1 to 16, and width 3
// gives 9, padded by 3 to 12.
TEST(CorvinBitmap, RowsAreThreeBytesPerPixelPaddedByWidthModFour) {
    struct TCase {
        int Width, Stride, Padding;
    };
    for (const TCase& Case : {TCase{1, 4, 1}, TCase{2, 8, 2}, TCase{3, 12, 3}, TCase{4, 12, 0},
                              TCase{5, 16, 1}, TCase{6, 20, 2}, TCase{7, 24, 3}, TCase{8, 24, 0}}) {
        TCorvinBitmap Bitmap;
        Bitmap.SetSize(Case.Width, 3);
        EXPECT_EQ(Case.Stride, Bitmap.RowStride()) << Case.Width;
        EXPECT_EQ(Case.Padding, Bitmap.RowPadding()) << Case.Width;
        EXPECT_EQ(Bitmap.ScanLine(0) + Case.Stride, Bitmap.ScanLine(1)) << "rows run top-down";
    }
}

TEST(CorvinBitmap, SizeChangesNotifyAndZeroOrNegativeSizesLeaveItEmpty) {
    TCorvinBitmap Bitmap;
    int Changes = 0;
    // OnChange counts only real size changes. A repeat of the current size, or a negative size
    // clamped to the current 0, fires nothing.
    Bitmap.OnChange = [&] { ++Changes; };
    Bitmap.SetSize(4, 2);
    EXPECT_TRUE(Bitmap.Valid());
    EXPECT_EQ(1, Changes);
    Bitmap.SetSize(4, 2);
    EXPECT_EQ(1, Changes) << "the same size again does nothing";
    Bitmap.SetWidth(-3);
    EXPECT_TRUE(Bitmap.Empty());
    EXPECT_FALSE(Bitmap.Valid());
    EXPECT_EQ(0, Bitmap.Width());
    EXPECT_EQ(2, Changes);
    Bitmap.SetSize(-1, -1);
    EXPECT_EQ(2, Changes) << "negative sizes count as 0, which it already is";
}

// The cases fit in + 102 x (255 - in) div 256 for an amount of 40, and in - 102 x in div 256 for
// -40. For example, 128 gives 128 + 50 = 178, and 100 gives 100 - 39 = 61. The amount 120 acts as
// the full amount, raising every value to 255, just as -100 lowers every value to 0.
TEST(CorvinBitmap, AdjustBrightnessUsesTheLinearTableOfTheClampedAmount) {
    struct TCase {
        int Amount;
        std::uint8_t In, Out;
    };
    for (const TCase& Case :
         {TCase{40, 0, 101}, TCase{40, 128, 178}, TCase{40, 255, 255}, TCase{-100, 0, 0}, TCase{-100, 200, 0},
          TCase{-100, 255, 0}, TCase{120, 0, 255}, TCase{120, 77, 255}, TCase{-40, 255, 154},
          TCase{-40, 100, 61}, TCase{0, 90, 90}}) {
        TCorvinBitmap Bitmap = Filled(5, Case.In, Case.In, Case.In);
        Bitmap.AdjustBrightness(Case.Amount, TCorvinBitmap::CAllChannels);
        for (int X = 0; X < 5; ++X)
            for (int Channel = 0; Channel < 3; ++Channel)
                ASSERT_EQ(Case.Out, Byte(Bitmap, X, Channel))
                    << "amount " << Case.Amount << ", value " << int(Case.In);
    }
}

// Bit 4 selects blue, 2 green and 1 red, and 0 selects none. Unselected channels keep their bytes
// in both operations. Grey writes 19 into each selected channel of a (10, 20, 30) pixel.
TEST(CorvinBitmap, ChannelBitsSelectBlueGreenAndRed) {
    struct TCase {
        int Channels;
        bool Blue, Green, Red;
    };
    for (const TCase& Case :
         {TCase{4, true, false, false}, TCase{2, false, true, false}, TCase{1, false, false, true},
          TCase{5, true, false, true}, TCase{0, false, false, false}}) {
        TCorvinBitmap Brighter = Filled(3, 0, 0, 0);
        Brighter.AdjustBrightness(40, Case.Channels);
        TCorvinBitmap Grey = Filled(3, 10, 20, 30);
        Grey.MakeGray(Case.Channels);
        EXPECT_EQ(Case.Blue ? 101 : 0, Byte(Brighter, 2, 0)) << Case.Channels;
        EXPECT_EQ(Case.Green ? 101 : 0, Byte(Brighter, 2, 1)) << Case.Channels;
        EXPECT_EQ(Case.Red ? 101 : 0, Byte(Brighter, 2, 2)) << Case.Channels;
        EXPECT_EQ(Case.Blue ? 19 : 10, Byte(Grey, 2, 0)) << Case.Channels;
        EXPECT_EQ(Case.Green ? 19 : 20, Byte(Grey, 2, 1)) << Case.Channels;
        EXPECT_EQ(Case.Red ? 19 : 30, Byte(Grey, 2, 2)) << Case.Channels;
    }
}

TEST(CorvinBitmap, MakeGrayThenLightenGivesTheDisabledLook) {
    TCorvinBitmap Bitmap = Filled(1, 10, 20, 30);
    // Mask 7 selects all three channels, so grey 19 is lightened in blue and red alike.
    Bitmap.MakeGray(7);
    Bitmap.AdjustBrightness(40, 7);
    // 19 + 102 x 236 div 256 = 19 + 94
    EXPECT_EQ(113, Byte(Bitmap, 0, 0));
    EXPECT_EQ(113, Byte(Bitmap, 0, 2));
}

TEST(CorvinBitmap, AssignKeepsPixelsAndAnEmptySourceEmpties) {
    QImage Source(3, 2, QImage::Format_ARGB32);
    Source.fill(qRgba(200, 100, 50, 128));
    TCorvinBitmap Bitmap;
    // The ARGB source is stored as blue, green, red bytes: red 200 ends up in byte 2 and blue 50
    // in byte 0.
    Bitmap.Assign(Source);
    ASSERT_EQ(3, Bitmap.Width());
    EXPECT_EQ(50, Byte(Bitmap, 0, 0));
    EXPECT_EQ(100, Byte(Bitmap, 0, 1));
    EXPECT_EQ(200, Byte(Bitmap, 0, 2));
    TCorvinBitmap Copy;
    Copy.Assign(Bitmap);
    EXPECT_EQ(Bitmap.Image(), Copy.Image());
    // Assigning an empty bitmap empties the target instead of leaving the old pixels.
    Copy.Assign(TCorvinBitmap());
    EXPECT_TRUE(Copy.Empty());
}

TEST(CorvinBitmap, StreamsAsBmpAndRejectsOtherData) {
    TCorvinBitmap Bitmap = Filled(5, 1, 2, 3);
    TMemoryStream Stream;
    Bitmap.SaveToStream(Stream);
    Stream.SetPosition(0);
    TCorvinBitmap Read;
    Read.LoadFromStream(Stream);
    EXPECT_EQ(Bitmap.Image(), Read.Image());

    // Twelve bytes that are not a bitmap must raise runtime_error rather than leave a half-read
    // image.
    TMemoryStream Garbage("not a bitmap", 12);
    EXPECT_THROW(Read.LoadFromStream(Garbage), std::runtime_error);
}

TEST(CorvinBitmap, RefusesAClaimedSizeBeyondTheLimitsBeforeDecoding) {
    const int Over = TCorvinBitmap::CMaxSide + 1;
    for (const auto& [Width, Height] :
         {std::pair{Over, 1}, std::pair{1, Over}, std::pair{5000, 5000}, std::pair{4096, 4097}}) {
        // Each claimed size must fail with a "too large" message. The stream only holds 2 x 1
        // pixels, so the size check has to happen on the header alone.
        TMemoryStream Stream = ClaimingBmp(Width, Height);
        TCorvinBitmap Bitmap;
        try {
            Bitmap.LoadFromStream(Stream);
            ADD_FAILURE() << Width << " x " << Height << " decoded";
        } catch (const std::runtime_error& Error) {
            EXPECT_NE(std::string(Error.what()).find("too large"), std::string::npos)
                << Width << " x " << Height << ": " << Error.what();
        }
    }
    TMemoryStream Huge = ClaimingBmp(60000, 60000); // the decoder's own header check refuses this one
    EXPECT_THROW(TCorvinBitmap().LoadFromStream(Huge), std::runtime_error);
}

TEST(CorvinBitmap, DrawCopiesARectangleSizedPartUnscaled) {
    TCorvinBitmap Bitmap = Filled(4, 0, 0, 255);
    QImage Canvas(6, 3, QImage::Format_RGB32);
    Canvas.fill(Qt::white);
    QPainter Painter(&Canvas);
    // The rectangle is 2 x 5 at (1, 1), but the bitmap is 4 x 1. Only columns 1 and 2 of row 1
    // turn red, so the copy is clipped to the rectangle's width and the bitmap's height, without
    // scaling.
    Bitmap.Draw(Painter, QRect(1, 1, 2, 5));
    Painter.end();
    EXPECT_EQ(qRgb(255, 255, 255), Canvas.pixel(0, 1));
    EXPECT_EQ(qRgb(255, 0, 0), Canvas.pixel(1, 1));
    EXPECT_EQ(qRgb(255, 0, 0), Canvas.pixel(2, 1));
    EXPECT_EQ(qRgb(255, 255, 255), Canvas.pixel(3, 1)) << "only the rectangle's width";
    EXPECT_EQ(qRgb(255, 255, 255), Canvas.pixel(1, 2)) << "the bitmap is one row high";
}
