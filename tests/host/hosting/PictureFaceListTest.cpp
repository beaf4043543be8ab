/*
 * Tests a face list that reads FaceList.png from a folder as a horizontal strip of square faces,
 * each as wide as the strip is high. The generated strip is checked against Qt's own cutting of
 * the same image. A hand-made strip checks the straight-alpha 0xAARRGGBB pixel values and the
 * dropping of a leftover partial face. Further cases check that out-of-range indices and a null
 * buffer are refused without writing, and that a missing, empty, foreign, truncated or too-narrow
 * file gives no faces and a size of zero.
 */
#include "hosting/PictureFaceList.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

#include <cstdint>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

namespace {

// Picture Index of the list, or nothing when the list refuses it.
std::vector<std::uint32_t> Read(TPictureFaceList& Faces, std::int32_t Index) {
    // The buffer holds exactly one face. A refusal returns an empty vector, so a comparison with
    // Cut fails visibly instead of reading garbage.
    std::vector<std::uint32_t> Pixels(static_cast<std::size_t>(Faces.Width() * Faces.Height()));
    if (!Faces.ReadPicture(Index, Pixels.data())) return {};
    return Pixels;
}

// The strip cut at face Index as the module expects it: 0xAARRGGBB, row by row.
std::vector<std::uint32_t> Cut(const QImage& Strip, int Index) {
    // Converting to ARGB32 makes pixel() return unpremultiplied 0xAARRGGBB. Face Index starts at
    // column Index × height and is height by height pixels.
    const QImage Face = Strip.convertToFormat(QImage::Format_ARGB32)
                            .copy(Index * Strip.height(), 0, Strip.height(), Strip.height());
    std::vector<std::uint32_t> Pixels;
    for (int y = 0; y < Face.height(); ++y)
        for (int x = 0; x < Face.width(); ++x)
            Pixels.push_back(Face.pixel(x, y));
    return Pixels;
}

TEST(PictureFaceList, CutsTheGeneratedStripIntoItsFaces) {
    TPictureFaceList Faces(GENERATED_FACE_FOLDER);
    QImage Strip;
    ASSERT_TRUE(Strip.load(QString(GENERATED_FACE_FOLDER) + "/FaceList.png"));
    ASSERT_GT(Strip.height(), 0);
    EXPECT_EQ(Faces.Width(), Strip.height()) << "square faces";
    EXPECT_EQ(Faces.Height(), Strip.height());
    // The count is width divided by height with integer division, so columns left over never form
    // a face.
    EXPECT_EQ(Faces.Count(), Strip.width() / Strip.height());
    ASSERT_GE(Faces.Count(), 2);
    for (const int Index : {0, 1, Faces.Count() - 1}) {
        SCOPED_TRACE(Index);
        EXPECT_EQ(Read(Faces, Index), Cut(Strip, Index));
    }
    // The first two faces must differ, otherwise a wrong offset in ReadPicture could still match
    // Cut.
    EXPECT_NE(Read(Faces, 0), Read(Faces, 1));
}

TEST(PictureFaceList, KeepsStraightAlphaAndDropsAPartialFace) {
    QTemporaryDir Folder;
    // 40 / 16 gives 2 faces, and the remaining 8 columns are dropped.
    QImage Strip(40, 16, QImage::Format_ARGB32); // two faces of 16 and 8 columns left over
    Strip.fill(QColor(10, 20, 30, 128));
    Strip.setPixel(16, 0, qRgba(200, 100, 50, 255)); // the first pixel of face 1
    ASSERT_TRUE(Strip.save(Folder.filePath("FaceList.png")));
    TPictureFaceList Faces(Folder.path().toStdString());
    EXPECT_EQ(Faces.Count(), 2);
    EXPECT_EQ(Faces.Width(), 16);
    const std::vector<std::uint32_t> First = Read(Faces, 0);
    ASSERT_EQ(First.size(), 16u * 16u);
    // 128, 10, 20 and 30 are 0x80, 0x0A, 0x14 and 0x1E. Premultiplied storage would have scaled
    // the colour bytes down by 128/255.
    EXPECT_EQ(First[0], 0x800A141Eu) << "alpha 128 over red 10, green 20, blue 30, not premultiplied";
    // 200, 100 and 50 are 0xC8, 0x64 and 0x32, read from column 16, the first column of face 1.
    EXPECT_EQ(Read(Faces, 1).front(), 0xFFC86432u);
}

TEST(PictureFaceList, RefusesFacesOutsideTheList) {
    TPictureFaceList Faces(GENERATED_FACE_FOLDER);
    // The buffer is filled with a marker value so that any write during a refusal shows up.
    std::vector<std::uint32_t> Pixels(static_cast<std::size_t>(Faces.Width() * Faces.Height()), 0x12345678u);
    // Tested indices: one below the range, one past the end, and both int32 extremes.
    for (const std::int32_t Index : {-1, Faces.Count(), std::numeric_limits<std::int32_t>::max(),
                                     std::numeric_limits<std::int32_t>::min()}) {
        SCOPED_TRACE(Index);
        EXPECT_FALSE(Faces.ReadPicture(Index, Pixels.data()));
    }
    EXPECT_EQ(Pixels, std::vector<std::uint32_t>(Pixels.size(), 0x12345678u)) << "nothing written";
    // A null buffer is refused even for a valid index.
    EXPECT_FALSE(Faces.ReadPicture(0, nullptr));
}

TEST(PictureFaceList, HasNoFacesWithoutAUsableStrip) {
    struct TCase {
        const char* Name;
        std::string Contents; // of FaceList.png; none: no file
        bool Exists;
    };
    // 10 / 16 is 0 faces, even though the PNG itself is valid.
    QImage Narrow(10, 16, QImage::Format_ARGB32); // narrower than one face
    Narrow.fill(Qt::red);
    QTemporaryDir Scratch;
    ASSERT_TRUE(Narrow.save(Scratch.filePath("Narrow.png")));
    // The PNG's bytes are read back so the cases can write them, or the first half of them, as
    // file contents.
    std::ifstream NarrowFile(Scratch.filePath("Narrow.png").toStdString(), std::ios::binary);
    const std::string NarrowPng((std::istreambuf_iterator<char>(NarrowFile)),
                                std::istreambuf_iterator<char>());
    const TCase Cases[] = {
        {"no file", "", false},
        {"empty file", "", true},
        {"not a PNG", "GIF89a not a png", true},
        {"cut-off PNG", NarrowPng.substr(0, NarrowPng.size() / 2), true},
        {"narrower than a face", NarrowPng, true},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        QTemporaryDir Folder;
        // In the "no file" case nothing is written, so the folder has no FaceList.png.
        if (Case.Exists)
            std::ofstream(Folder.filePath("FaceList.png").toStdString(), std::ios::binary) << Case.Contents;
        TPictureFaceList Faces(Folder.path().toStdString());
        EXPECT_EQ(Faces.Count(), 0);
        EXPECT_EQ(Faces.Width(), 0);
        EXPECT_EQ(Faces.Height(), 0);
        std::uint32_t Pixel = 0;
        EXPECT_FALSE(Faces.ReadPicture(0, &Pixel));
    }
    // A list built without a folder also has no faces.
    TPictureFaceList Empty;
    EXPECT_EQ(Empty.Count(), 0);
}

} // namespace
