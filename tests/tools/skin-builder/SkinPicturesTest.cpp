// Pictures whose exact pixels matter to the table: the key colour that shapes the window, the icon's
// transparent corner, the faces the host lends, and a build that repeats itself byte for byte.
#include "skin-builder/SkinGeometry.h"
#include "skin-builder/SkinPackBuilder.h"
#include "tools/skin-builder/BuiltSkin.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace {

// The key colour every scheme must use: the frame's TransColor and the icon's corner are both
// compared with it.
const QColor SKey(255, 0, 255);

// Reads a whole file as raw bytes, for a byte-for-byte comparison and for reading the bitmap
// header by offset.
std::vector<char> FileBytes(const std::filesystem::path& Path) {
    std::ifstream In(Path, std::ios::binary);
    return {std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>()};
}

TEST(SkinPictures, FrameIsTransparentOnlyOutsideItsRoundedCorners) {
    for (const TSkinScheme& Scheme : TBuiltSkin::Schemes()) {
        const auto Mgr = TBuiltSkin::Open(Scheme);
        // Converting to RGB32 makes every pixel opaque, so pixelColor can equal the opaque key
        // QColor instead of differing in alpha.
        const QImage Frame =
            TBuiltSkin::RootPicture(*Mgr, "MainFrame.png").convertToFormat(QImage::Format_RGB32);
        // TransColor holds red in its low byte, then green, then blue: the key 255,0,255 is stored
        // as 0xFF00FF.
        const QColor Key(Mgr->MainFrame.TransColor & 0xFF, (Mgr->MainFrame.TransColor >> 8) & 0xFF,
                         (Mgr->MainFrame.TransColor >> 16) & 0xFF);
        ASSERT_EQ(Key, SKey);
        ASSERT_EQ(Frame.size(), QSize(1024, 734));
        for (const QPoint Corner : {QPoint(0, 0), QPoint(1023, 0), QPoint(0, 733), QPoint(1023, 733)})
            EXPECT_EQ(Frame.pixelColor(Corner), Key) << Scheme.PackName;
        // Every key pixel lies in a corner; anything else would punch a hole in the window. Pixels next to
        // the key colour are frame colours, not blends of it (the window's shape takes colours as they are).
        int KeyPixels = 0;
        for (int Y = 0; Y < Frame.height(); ++Y)
            for (int X = 0; X < Frame.width(); ++X) {
                const QColor Pixel = Frame.pixelColor(X, Y);
                if (Pixel != Key) {
                    // A non-key pixel that is still strongly red and blue with little green would
                    // be a near miss of the key, left pink around the cut corners.
                    EXPECT_FALSE(Pixel.red() > 200 && Pixel.blue() > 200 && Pixel.green() < 60)
                        << X << "," << Y;
                    continue;
                }
                ++KeyPixels;
                // Distance to the nearest side on each axis: the pixel 1020,731 gives Dx 3 and Dy
                // 2, inside the 10-pixel corner square.
                const int Dx = std::min(X, 1023 - X), Dy = std::min(Y, 733 - Y);
                EXPECT_TRUE(Dx < 10 && Dy < 10) << "hole at " << X << "," << Y;
            }
        // More than 4 × 10 key pixels, so the corners are cut by more than a few pixels each; four
        // bare corner pixels alone would fail.
        EXPECT_GT(KeyPixels, 4 * 10);
    }
}

TEST(SkinPictures, ImageFolderHoldsLogoAdvertisementAndIconWithItsKeyCorner) {
    const auto& Folder = TBuiltSkin::ImageFolder();
    EXPECT_EQ(QImage(QString::fromStdString((Folder / "Logo1.png").string())).size(), TSkinGeometry::Logo);
    EXPECT_EQ(QImage(QString::fromStdString((Folder / "Ad.png").string())).size(), TSkinGeometry::Ad);
    const auto Bytes = FileBytes(Folder / "Icon.bmp");
    // 54 bytes covers the BMP file header and the info header, which holds the bit count at offset
    // 28.
    ASSERT_GE(Bytes.size(), 54u);
    EXPECT_EQ(static_cast<unsigned char>(Bytes[28]), 24u) << "a 24-bit bitmap";
    const QImage Icon(QString::fromStdString((Folder / "Icon.bmp").string()));
    ASSERT_EQ(Icon.size(), TSkinGeometry::Icon);
    // The bottom-left pixel is the reference; the top-left pixel must match it, while the centre
    // and a point near the bottom edge must not, so the key stays in the corners.
    const QColor Corner = Icon.pixelColor(0, Icon.height() - 1);
    EXPECT_EQ(Corner, SKey) << "the bottom-left colour is the one the table draws transparent";
    EXPECT_EQ(Icon.pixelColor(0, 0), Corner);
    EXPECT_NE(Icon.pixelColor(16, 16), Corner);
    EXPECT_NE(Icon.pixelColor(16, Icon.height() - 3), Corner);
}

TEST(SkinPictures, FaceFolderHoldsTheFaceStripAndOneBigFaceEach) {
    const auto& Folder = TBuiltSkin::FaceFolder();
    const QImage Strip(QString::fromStdString((Folder / "FaceList.png").string()));
    // The strip places 16 faces side by side at the face size, one row high.
    EXPECT_EQ(Strip.size(), QSize(16 * TSkinGeometry::Face.width(), TSkinGeometry::Face.height()));
    for (int I = 0; I < 16; ++I)
        EXPECT_EQ(
            QImage(QString::fromStdString((Folder / "Big" / (std::to_string(I) + ".png")).string())).size(),
            QSize(128, 128))
            << I;
    // Exactly 16 big faces: 0 to 15 exist and the next index does not.
    EXPECT_FALSE(std::filesystem::exists(Folder / "Big" / "16.png"));
    // Neighbouring faces differ.
    EXPECT_NE(Strip.copy(0, 0, 64, 64), Strip.copy(64, 0, 64, 64));
}

TEST(SkinPictures, BuildingAgainWritesTheSameBytes) {
    const TSkinScheme Scheme = TSkinScheme::Blue();
    const TSkinPackBuilder Builder(Scheme);
    // mkdtemp rewrites the XXXXXX in place, so the template must be a writable array.
    char Folder[] = "/tmp/skin-builder-XXXXXX";
    ASSERT_TRUE(mkdtemp(Folder));
    const std::filesystem::path Again = std::filesystem::path(Folder) / Scheme.PackName;
    Builder.WritePack(Builder.Build(), Again.string());
    // Any byte that varies from one build to the next makes the fresh pack differ from the one
    // TBuiltSkin already holds for this scheme.
    EXPECT_EQ(FileBytes(Again), FileBytes(TBuiltSkin::PackFile(Scheme)));
    std::filesystem::remove_all(Folder);
}

} // namespace
