// The table form's parts on their own: the window shape cut from a picture, the snapshot's name and its
// JPEG encoding.
#include "resources/JPEGImage.h"
#include "table/TableSnapshot.h"
#include "table/TableWindowShape.h"

#include <gtest/gtest.h>

#include <QDateTime>

#include <cstdlib>

namespace {

// ---- Window shape

struct TShapeCase {
    const char* Name;
    QRgb Pixel;
    bool Shaped;
};

// Each case sets one pixel at (1,1) in a 3×2 picture filled with the key. Every other pixel must
// drop out, so the shape is either empty or that single pixel, giving rectCount 0 or 1. A pixel is
// kept once its channel differences sum to 3: (254,1,255) sums to 2 and is dropped, while
// (254,1,254) sums to 3 and is kept.
TEST(TableWindowShape, KeepsThePixelsFartherThanNothingFromTheTransparentColour) {
    const QColor Key(255, 0, 255);
    const TShapeCase Cases[] = {
        {"the transparent colour", qRgb(255, 0, 255), false},
        {"one step off", qRgb(254, 0, 255), false},
        {"two steps off in all", qRgb(254, 1, 255), false},
        {"three steps off in all", qRgb(254, 1, 254), true},
        {"three steps off in one channel", qRgb(255, 3, 255), true},
        {"far off", qRgb(10, 120, 30), true},
        {"the colour, fully transparent: alpha is not looked at", qRgba(255, 0, 255, 0), false},
        {"another colour, fully transparent", qRgba(0, 0, 0, 0), true},
    };
    for (const TShapeCase& Case : Cases) {
        QImage Picture(3, 2, QImage::Format_RGBA8888);
        Picture.fill(Key);
        Picture.setPixel(1, 1, Case.Pixel);
        const QRegion Shape = TableWindowShape(Picture, Key);
        EXPECT_EQ(Shape.contains(QPoint(1, 1)), Case.Shaped) << Case.Name;
        EXPECT_EQ(Shape.rectCount(), Case.Shaped ? 1 : 0) << Case.Name;
    }
}

// The holes split row 0 into runs at x 1–2 and x 4, leave row 1 whole and start row 2 at x 2. The
// region must hold exactly one rectangle per run, in row order, with no merging across rows.
TEST(TableWindowShape, EachRunOfARowIsOneRectangle) {
    QImage Picture(6, 3, QImage::Format_RGB32);
    Picture.fill(Qt::black);
    const QColor Key(Qt::magenta);
    for (const QPoint Hole : {QPoint(0, 0), QPoint(3, 0), QPoint(5, 0), QPoint(0, 2), QPoint(1, 2)})
        Picture.setPixelColor(Hole, Key);
    const QRegion Shape = TableWindowShape(Picture, Key);
    const QList<QRect> Expected = {QRect(1, 0, 2, 1), QRect(4, 0, 1, 1), QRect(0, 1, 6, 1),
                                   QRect(2, 2, 4, 1)};
    EXPECT_EQ(QList<QRect>(Shape.begin(), Shape.end()), Expected);
}

// An invalid QColor keeps the full rectangle even though every pixel is magenta; a null picture
// yields an empty region.
TEST(TableWindowShape, WithoutATransparentColourTheWindowStaysRectangular) {
    QImage Picture(4, 3, QImage::Format_RGB32);
    Picture.fill(Qt::magenta);
    EXPECT_EQ(TableWindowShape(Picture, QColor()), QRegion(0, 0, 4, 3));
    EXPECT_TRUE(TableWindowShape(QImage(), Qt::magenta).isEmpty());
}

// ---- Snapshot name and picture

TEST(TableSnapshot, NameCarriesTheTimeToTheMillisecond) {
    // Milliseconds are zero-padded to three digits: 42 ms shows as 042, and one millisecond later
    // as 043.
    const QDateTime First(QDate(2025, 3, 14), QTime(9, 30, 5, 42));
    EXPECT_EQ(TableSnapshotName(First), "20250314-093005-042.Jpg");
    EXPECT_EQ(TableSnapshotName(First.addMSecs(1)), "20250314-093005-043.Jpg");
    EXPECT_EQ(TableSnapshotName(QDateTime(QDate(2025, 12, 1), QTime(23, 59, 59, 999))),
              "20251201-235959-999.Jpg");
}

// Mean difference per channel between a picture and its JPEG at a quality.
double JpegError(const QImage& Picture, int Quality) {
    // Round-trips through bytes, so the measured error covers both encoding and decoding.
    const std::vector<std::uint8_t> Bytes = TJPEGImage::Encode(Picture, Quality);
    TMemoryStream Stream(Bytes.data(), Bytes.size());
    TJPEGImage Decoded;
    Decoded.LoadFromStream(Stream);
    EXPECT_EQ(Decoded.Image().size(), Picture.size());
    double Sum = 0;
    for (int Y = 0; Y < Picture.height(); ++Y)
        for (int X = 0; X < Picture.width(); ++X) {
            const QRgb A = Picture.pixel(X, Y), B = Decoded.Image().pixel(X, Y);
            Sum +=
                std::abs(qRed(A) - qRed(B)) + std::abs(qGreen(A) - qGreen(B)) + std::abs(qBlue(A) - qBlue(B));
        }
    // Three channels per pixel: a 64×48 picture gives 9216 terms.
    return Sum / (3.0 * Picture.width() * Picture.height());
}

TEST(TableSnapshot, JpegAtQuality100KeepsThePictureCloseToItsPixels) {
    QImage Picture(64, 48, QImage::Format_RGB32);
    // The gradient varies in every channel and stays in range: red tops out at 63·4 = 252, green
    // at 47·5 = 235 and blue at 110·2 = 220.
    for (int Y = 0; Y < Picture.height(); ++Y)
        for (int X = 0; X < Picture.width(); ++X)
            Picture.setPixel(X, Y, qRgb(X * 4, Y * 5, (X + Y) * 2));
    const double Best = JpegError(Picture, 100);
    EXPECT_LT(Best, 1.5);
    EXPECT_LT(Best, JpegError(Picture, 50));
    // A null picture makes Encode throw instead of returning bytes.
    EXPECT_THROW(TJPEGImage::Encode(QImage(), 100), std::runtime_error);
}

} // namespace
