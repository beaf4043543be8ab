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

} // namespace

TEST(JPEGImage, DecodesToOpaqueRgbOfTheFilesSize) {
    const QImage Source = Gradient(40, 24);
    TMemoryStream Stream = StreamOf(EncodeJpeg(Source, 95));
    TJPEGImage Picture;
    Picture.LoadFromStream(Stream);
    ASSERT_EQ(QSize(40, 24), Picture.Image().size());
    EXPECT_EQ(QImage::Format_RGB32, Picture.Image().format());
    for (const QPoint Point : {QPoint(0, 0), QPoint(39, 23), QPoint(20, 12)}) {
        const QRgb Decoded = Picture.Image().pixel(Point), Expected = Source.pixel(Point);
        EXPECT_EQ(255, qAlpha(Decoded));
        EXPECT_NEAR(qRed(Expected), qRed(Decoded), 8);
        EXPECT_NEAR(qGreen(Expected), qGreen(Decoded), 8);
        EXPECT_NEAR(qBlue(Expected), qBlue(Decoded), 8);
    }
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
    for (std::size_t Length = 1; Length < Whole.size(); Length += 13) {
        TMemoryStream Stream(Whole.data(), Length);
        try {
            Picture.LoadFromStream(Stream);
            EXPECT_EQ(QSize(64, 64), Picture.Image().size()) << Length;
        } catch (const std::runtime_error&) {
        }
    }
}
