// Table cloths: JPEG files decoded with libjpeg-turbo, and files that are not.
#include "resources/JPEGImage.h"

#include "resources/ImageSkinFixture.h"

#include <gtest/gtest.h>

namespace {

TMemoryStream StreamOf(const TBytes& Bytes) {
    return TMemoryStream(Bytes.data(), Bytes.size());
}

QImage Gradient(int Width, int Height) {
    QImage Image(Width, Height, QImage::Format_RGB32);
    for (int Y = 0; Y < Height; ++Y)
        for (int X = 0; X < Width; ++X)
            Image.setPixel(X, Y, qRgb(X * 255 / Width, Y * 255 / Height, 128));
    return Image;
}

// A small JPEG file whose frame header claims Width x Height pixels.
TBytes ClaimingJpeg(std::uint16_t Width, std::uint16_t Height) {
    TBytes Bytes = EncodeJpeg(Gradient(8, 8));
    // The bound At + 8 < size keeps the width's low byte in range. The marker is followed by two
    // length bytes and one precision byte, so the height starts at At + 5 and the width at At + 7,
    // both big-endian.
    for (std::size_t At = 0; At + 8 < Bytes.size(); ++At)
        if (Bytes[At] == 0xFF && Bytes[At + 1] == 0xC0) { // baseline frame: length, precision, height, width
            Bytes[At + 5] = static_cast<std::uint8_t>(Height >> 8);
            Bytes[At + 6] = static_cast<std::uint8_t>(Height);
            Bytes[At + 7] = static_cast<std::uint8_t>(Width >> 8);
            Bytes[At + 8] = static_cast<std::uint8_t>(Width);
            // Only the first baseline marker is rewritten, and the picture data still describes 8
            // x 8. A reader can therefore refuse the claimed size only by checking the header.
            return Bytes;
        }
    ADD_FAILURE() << "no baseline frame header";
    return Bytes;
}

} // namespace

TEST(JPEGImage, DecodesToOpaqueRgbOfTheFilesSize) {
    const QImage Source = Gradient(40, 24);
    TMemoryStream Stream = StreamOf(EncodeJpeg(Source, 95));
    TJPEGImage Picture;
    Picture.LoadFromStream(Stream);
    ASSERT_EQ(QSize(40, 24), Picture.Image().size());
    EXPECT_EQ(QImage::Format_RGB32, Picture.Image().format());
    // JPEG is lossy even at quality 95, so each colour channel may be off by up to 8, but alpha
    // must be exactly 255.
    for (const QPoint Point : {QPoint(0, 0), QPoint(39, 23), QPoint(20, 12)}) {
        const QRgb Decoded = Picture.Image().pixel(Point), Expected = Source.pixel(Point);
        EXPECT_EQ(255, qAlpha(Decoded));
        EXPECT_NEAR(qRed(Expected), qRed(Decoded), 8);
        EXPECT_NEAR(qGreen(Expected), qGreen(Decoded), 8);
        EXPECT_NEAR(qBlue(Expected), qBlue(Decoded), 8);
    }
    // Loading has to read the stream to its end.
    EXPECT_EQ(Stream.Size(), Stream.Position());
}

TEST(JPEGImage, RejectsWhatIsNotAJpegFileAndSurvivesACutOne) {
    TJPEGImage Picture;
    for (const TBytes& Bytes : {TBytes(), BytesOf("not a picture"), MakePng(3, 3, 1, 2, 3, 255)}) {
        TMemoryStream Stream = StreamOf(Bytes);
        EXPECT_THROW(Picture.LoadFromStream(Stream), std::runtime_error);
    }
    // Cut anywhere: either an error or the whole picture, the missing part filled in by libjpeg.
    const TBytes Whole = EncodeJpeg(Gradient(64, 64));
    // Every 13th length from 1 up tests cuts spread through the whole file; after any cut, a load
    // that does not throw must still give the full 64 x 64.
    for (std::size_t Length = 1; Length < Whole.size(); Length += 13) {
        TMemoryStream Stream(Whole.data(), Length);
        try {
            Picture.LoadFromStream(Stream);
            EXPECT_EQ(QSize(64, 64), Picture.Image().size()) << Length;
        } catch (const std::runtime_error&) {
        }
    }
}

TEST(JPEGImage, RefusesAClaimedSizeBeyondTheLimitsBeforeDecoding) {
    const int Over = TJPEGImage::CMaxSide + 1;
    // Each claimed size must raise runtime_error with "too large" in its message. A load that
    // succeeds fails the test, and a load that throws a different message fails the message check.
    for (const QSize Size :
         {QSize(60000, 60000), QSize(Over, 1), QSize(1, Over), QSize(16384, 16384), QSize(16384, 1025)}) {
        TMemoryStream Stream = StreamOf(ClaimingJpeg(Size.width(), Size.height()));
        TJPEGImage Picture;
        try {
            Picture.LoadFromStream(Stream);
            ADD_FAILURE() << Size.width() << " x " << Size.height() << " decoded";
        } catch (const std::runtime_error& Error) {
            EXPECT_NE(std::string(Error.what()).find("too large"), std::string::npos) << Error.what();
        }
    }
}
