// Cutting PNG pictures and bitmaps into tiles: the grid rule, tile order, alpha and the errors.
#include "resources/ImageSkinFixture.h"
#include "resources/PluginBmpImageDivMgr.h"
#include "resources/PluginPngImageDivMgr.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

TPngObject StripPicture(const TConfigTileSize& Tile, int Cols, int Rows, int ExtraWidth = 0) {
    // Builds a PNG of Cols x Rows tiles with the skin fixture and loads it. A non-zero ExtraWidth
    // changes the width by that many columns through QImage::copy, keeping the height.
    const TImageSkinFixture Skin;
    TPngObject Result;
    TMemoryStream Stream;
    const TBytes Png = Skin.MakeStripPng("Strip", Tile, Cols, Rows);
    Stream.Write(Png.data(), Png.size());
    Stream.SetPosition(0);
    Result.LoadFromStream(Stream);
    if (ExtraWidth != 0)
        Result.Image() = Result.Image().copy(0, 0, Result.Width() + ExtraWidth, Result.Height());
    return Result;
}

// Returns the runtime_error message, or "" when the action does not throw. Other exception types
// pass through.
std::string MessageOf(const std::function<void()>& Action) {
    try {
        Action();
    } catch (const std::runtime_error& Error) {
        return Error.what();
    }
    return "";
}

} // namespace

// The cases fit Cols = (Width + Gap) div (TileWidth + Gap), and the same for rows, because the
// last tile needs no trailing gap. For example, 137 gives 139 div 34 = 4 (4 x 32 + 3 x 2 = 134
// fits), 133 gives 135 div 34 = 3, and a height of 83 gives 85 div 42 = 2.
TEST(ImageDivider, CountsWholeTilesWithGapsAndIgnoresAShortMargin) {
    struct TCase {
        int Width, Height, TileWidth, TileHeight, Gap, Rows, Cols;
    };
    for (const TCase& Case :
         {TCase{138, 40, 32, 40, 2, 1, 4}, TCase{137, 40, 32, 40, 2, 1, 4}, TCase{133, 40, 32, 40, 2, 1, 3},
          TCase{32, 40, 32, 40, 2, 1, 1}, TCase{170, 83, 32, 40, 2, 2, 5}, TCase{10, 10, 3, 3, 0, 3, 3},
          TCase{10, 10, 10, 10, 2147483647, 1, 1}}) {
        TImageDivGeometry Grid;
        Grid.SetTileSize({Case.TileWidth, Case.TileHeight, Case.Gap});
        Grid.PlanGrid(Case.Width, Case.Height);
        EXPECT_EQ(Case.Rows, Grid.TileGrid.Rows) << Case.Width << "x" << Case.Height;
        EXPECT_EQ(Case.Cols, Grid.TileGrid.Cols) << Case.Width << "x" << Case.Height;
    }
}

// Tile i starts at column i mod Cols and row i div Cols, each step being tile plus gap. In the 66
// x 82 picture the grid is 2 x 2, so tile 2 starts the second row at y = 40 + 2 = 42.
TEST(ImageDivider, TilesStartAtMultiplesOfTileAndGapInRowMajorOrder) {
    TImageDivGeometry Grid;
    Grid.SetTileSize({32, 40, 2});
    Grid.PlanGrid(138, 40);
    EXPECT_EQ(QPoint(0, 0), Grid.TileOrigin(0));
    EXPECT_EQ(QPoint(34, 0), Grid.TileOrigin(1));
    EXPECT_EQ(QPoint(68, 0), Grid.TileOrigin(2));
    EXPECT_EQ(QPoint(102, 0), Grid.TileOrigin(3));

    Grid.PlanGrid(66, 82);
    EXPECT_EQ(QPoint(0, 0), Grid.TileOrigin(0));
    EXPECT_EQ(QPoint(34, 0), Grid.TileOrigin(1));
    EXPECT_EQ(QPoint(0, 42), Grid.TileOrigin(2));
    EXPECT_EQ(QPoint(34, 42), Grid.TileOrigin(3));

    // A gap near the 32-bit limit leaves the one tile at the corner.
    Grid.SetTileSize({10, 10, 2147483647});
    Grid.PlanGrid(10, 10);
    EXPECT_EQ(QPoint(0, 0), Grid.TileOrigin(0));
}

// The checks run in order: a non-positive tile side is reported even when the gap is also
// negative, then a negative gap, then a tile wider or higher than the 10 x 10 picture.
TEST(ImageDivider, RaisesTheGridErrorsInTheirOrder) {
    struct TCase {
        int TileWidth, TileHeight, Gap;
        const char* Message;
    };
    for (const TCase& Case :
         {TCase{0, 5, -1, "小图片大小非法"}, TCase{5, -2, 0, "小图片大小非法"},
          TCase{5, 5, -1, "图片间隙像素不能小于0"}, TCase{11, 5, 0, "大图片太小，不足以分割成小图片"},
          TCase{5, 11, 3, "大图片太小，不足以分割成小图片"}}) {
        TImageDivGeometry Grid;
        Grid.SetTileSize({Case.TileWidth, Case.TileHeight, Case.Gap});
        EXPECT_EQ(Case.Message, MessageOf([&] { Grid.PlanGrid(10, 10); }))
            << Case.TileWidth << "x" << Case.TileHeight << " gap " << Case.Gap;
    }
}

// Tiles of 3 x 2 with a gap of 1 in a 2 x 2 strip. Each tile must be filled only with its own part
// colour, so no gap pixel is copied, and it comes out as RGBA8888.
TEST(PngImageDivider, CutsTilesInRowMajorOrderWithoutGapPixels) {
    const TConfigTileSize Tile{3, 2, 1};
    const TPngObject Strip = StripPicture(Tile, 2, 2);
    TPluginPngImageDivMgr Divider;
    Divider.SetTileSize(Tile);
    TPngObjectAry Tiles;
    Divider.DivideImage(&Strip, Tiles);
    ASSERT_EQ(4u, Tiles.size());
    for (int Index = 0; Index < 4; ++Index) {
        const QImage& Image = Tiles[static_cast<std::size_t>(Index)]->Image();
        ASSERT_EQ(QSize(3, 2), Image.size());
        EXPECT_EQ(QImage::Format_RGBA8888, Image.format());
        for (int Y = 0; Y < 2; ++Y)
            for (int X = 0; X < 3; ++X)
                EXPECT_EQ(TImageSkinFixture::PartColour("Strip", Index), Image.pixel(X, Y)) << Index;
    }
}

// The pixel with alpha 0 loses its colour and becomes transparent white, while alpha 1 already
// keeps its colour unchanged.
TEST(PngImageDivider, TilesKeepTheSourceAlphaAndWhitenFullyTransparentPixels) {
    TPngObject Source;
    Source.Image() = QImage(4, 1, QImage::Format_RGBA8888);
    Source.Image().setPixel(0, 0, qRgba(10, 20, 30, 128));
    Source.Image().setPixel(1, 0, qRgba(40, 50, 60, 0));
    Source.Image().setPixel(2, 0, qRgba(70, 80, 90, 1));
    Source.Image().setPixel(3, 0, qRgba(1, 2, 3, 255));
    TPluginPngImageDivMgr Divider;
    Divider.SetTileSize({2, 1, 0});
    TPngObjectAry Tiles;
    Divider.DivideImage(&Source, Tiles);
    ASSERT_EQ(2u, Tiles.size());
    EXPECT_EQ(qRgba(10, 20, 30, 128), Tiles[0]->Image().pixel(0, 0));
    EXPECT_EQ(qRgba(255, 255, 255, 0), Tiles[0]->Image().pixel(1, 0));
    EXPECT_EQ(qRgba(70, 80, 90, 1), Tiles[1]->Image().pixel(0, 0));
    EXPECT_EQ(qRgba(1, 2, 3, 255), Tiles[1]->Image().pixel(1, 0));
}

TEST(PngImageDivider, MakesOnlyTheWantedTilesButCountsTheWholeGrid) {
    const TConfigTileSize Tile{4, 5, 1};
    const TPngObject Strip = StripPicture(Tile, 13, 1);
    TPluginPngImageDivMgr Divider;
    Divider.SetTileSize(Tile);
    TPngObjectAry Tiles;
    // The last argument limits the tiles made to 12, while TileCount still reports the whole grid
    // of 13.
    Divider.DivideImage(&Strip, Tiles, 12);
    EXPECT_EQ(12u, Tiles.size());
    EXPECT_EQ(13, Divider.TileCount());
    EXPECT_EQ(TImageSkinFixture::PartColour("Strip", 11), Tiles[11]->Image().pixel(0, 0));
}

TEST(PngImageDivider, RequiresAPictureAndAnEmptyTileList) {
    const TPngObject Strip = StripPicture({2, 2, 0}, 2, 1);
    TPluginPngImageDivMgr Divider;
    Divider.SetTileSize({2, 2, 0});
    TPngObjectAry Tiles;
    // A null picture and an output list that already holds a tile both raise logic_error, unlike
    // the grid errors, which are runtime_error.
    EXPECT_THROW(Divider.DivideImage(nullptr, Tiles), std::logic_error);
    Tiles.push_back(std::make_unique<TPngObject>());
    EXPECT_THROW(Divider.DivideImage(&Strip, Tiles), std::logic_error);
}

TEST(BmpImageDivider, CopiesEachTilePixelForPixel) {
    QImage Source(9, 3, QImage::Format_RGB32);
    for (int Y = 0; Y < 3; ++Y)
        for (int X = 0; X < 9; ++X)
            Source.setPixel(X, Y, qRgb(X * 30, Y * 80, 5));
    TCorvinBitmap Bitmap;
    Bitmap.Assign(Source);
    TPluginBmpImageDivMgr Divider;
    Divider.SetTileSize({2, 3, 1});
    TBitmapAry Tiles;
    Divider.DivideImage(&Bitmap, Tiles);
    ASSERT_EQ(3u, Tiles.size()) << "(9 + 1) div (2 + 1) columns, the last pixel column ignored";
    for (int Index = 0; Index < 3; ++Index) {
        const TCorvinBitmap& Tile = *Tiles[static_cast<std::size_t>(Index)];
        ASSERT_EQ(QSize(2, 3), Tile.Image().size());
        // Tile i copies source columns 3i and 3i + 1; column 3i + 2 is the gap.
        EXPECT_EQ(Bitmap.Image().copy(Index * 3, 0, 2, 3), Tile.Image()) << Index;
    }
    TBitmapAry NotEmpty;
    NotEmpty.push_back(std::make_unique<TCorvinBitmap>());
    // The bitmap divider also refuses an output list that already holds a tile.
    EXPECT_THROW(Divider.DivideImage(&Bitmap, NotEmpty), std::logic_error);
}
