// The packs hold what the table's loading steps read, with the counts and tile grids they demand, and the
// table's own image manager loads them.
#include "resources/TemplateImageResMgr.h"
#include "tools/skin-builder/BuiltSkin.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

// Tiles of a W x H picture cut into Tile-sized pieces Gap apart, as the table's dividers count them.
int TileCount(QSize Picture, int Width, int Height, int Gap) {
    // Adding one Gap lets a row of n tiles and n - 1 gaps divide into exactly n steps. For
    // example, 4 * 30 + 3 * 2 = 126, and (126 + 2) / (30 + 2) = 4. Pixels short of a whole tile
    // are dropped by the integer division.
    const int Cols = (Picture.width() + Gap) / (Width + Gap);
    const int Rows = (Picture.height() + Gap) / (Height + Gap);
    return Cols * Rows;
}

// A root strip picture, the tile size the layout cuts it with, and the number of tiles it must
// yield.
struct TStrip {
    const char* Name;
    TConfigTileSize Tile;
    int Tiles;
};

// Image lists give their tile as SmallWidth, SmallHeight and Interval. A file cut by two layout
// entries appears twice, as LabelBaseScoreNum.png does for the base score and the multiple.
std::vector<TStrip> Strips(const TTemplatePicConfig& C) {
    const auto List = [](const TConfigImageList& L) {
        return TConfigTileSize{L.SmallWidth, L.SmallHeight, L.Interval};
    };
    const auto& Score = C.ImageGameScore;
    return {
        {"ImageListChatSend.bmp", List(C.ImageListChatSend), 4},
        {"ImageListEmotion.bmp", List(C.ImageListChatEmotion), 4},
        {"ImageListShout.bmp", List(C.ImageListChatShout), 4},
        {"ImageListAction.bmp", List(C.ImageListChatAction), 4},
        {"ImageListEmotionPic.bmp", List(C.ImageListEmotionPic.ImageList), 90},
        {"ImageListDialogButton.bmp", List(C.ImageListDialogButton), 4},
        {"ImageListDialogClose.bmp", List(C.ImageListDialogClose), 4},
        {"ButtonChangeSkin.png", C.ButtonChangeSkin.TileSize, 4},
        {"ButtonSetting.png", C.ButtonSetting.TileSize, 4},
        {"ButtonSnapShot.png", C.ButtonSnapShot.TileSize, 4},
        {"ButtonFeedBack.png", C.ButtonFeedBack.TileSize, 4},
        {"ButtonMin.png", C.ButtonMin.TileSize, 4},
        {"ButtonClose.png", C.ButtonClose.TileSize, 4},
        {"LabelCardCountNumPic.png", C.GameUserCard.CardCount.Seat[0].Num.TileSize, 10},
        {"LabelCardCountBgNumPic.png", C.GameUserCard.CardCount.Seat[0].BgNum.TileSize, 10},
        {"LabelBaseScoreNum.png", C.LabelBaseScore.BaseScore.Num.TileSize, 10},
        {"LabelBaseScoreNum.png", C.LabelBaseScore.Multi.Num.TileSize, 10},
        {"GameMultiNum.png", Score.MultiNumCfg.TileSize, 12},
        {"IncScoreNum.png", Score.ScoreNumCfg.TileSize, 12},
        {"SelfIncScoreNum.png", Score.ScoreNumCfg.TileSize, 12},
        {"RecentWinOrLoseNum.png", Score.RecentPlayCount.Num.TileSize, 10},
        {"TimerNumber.png", C.TimerNumber.Num.TileSize, 10},
    };
}

// Root pictures that are checked as whole files and not cut into tiles.
const std::vector<std::string> SSinglePictures = {"MainFrame.png",
                                                  "UserListHeaderBgPic.png",
                                                  "UserListHeaderSplitterPic.png",
                                                  "PopUserListBack.png",
                                                  "ChatBack.png",
                                                  "PopChatBack.png",
                                                  "HISTORYLISTHeaderBgPic.png",
                                                  "HISTORYLISTHeaderSplitterPic.png",
                                                  "PopHistoryBack.png",
                                                  "ChatComboBoxBack.bmp",
                                                  "PluginMenuBack.bmp",
                                                  "PluginDialogBack.png",
                                                  "PluginSettingBack.png",
                                                  "PluginActionBack.png",
                                                  "ImageUserReady.png",
                                                  "CurUserHint.png",
                                                  "HintImageMingP.png",
                                                  "HintImageRobLord.png",
                                                  "HintImageNoRobLord.png",
                                                  "FaceInfoBack.png",
                                                  "FaceInfoPhotoBack.png",
                                                  "LabelCardCountPic.png",
                                                  "NumBgOne.png",
                                                  "ImageTrust.png",
                                                  "ImageNotDiscard.png",
                                                  "RemainCardBack.png",
                                                  "LabelBaseScore.png",
                                                  "LabelMulti.png",
                                                  "TopListBack.png",
                                                  "GameScoreBack.png",
                                                  "ResultTitleWin.png",
                                                  "ResultTitleLose.png",
                                                  "GameMultiTotal.png",
                                                  "GameMultiBomb.png",
                                                  "GameMultiMingP.png",
                                                  "GameMultiSpring.png",
                                                  "GameMultiUnSpring.png",
                                                  "WinOrLoseFlagLose.png",
                                                  "WinOrLoseFlagWin.png",
                                                  "SelfWinOrLoseFlagLose.png",
                                                  "SelfWinOrLoseFlagWin.png",
                                                  "RecentWinOrLoseBack.png",
                                                  "RecentWinOrLoseFlagLose.png",
                                                  "RecentWinOrLoseFlagWin.png",
                                                  "TimerNumberBack.png",
                                                  "TaskBox.png",
                                                  "FinishTask.png"};

// Folders and how many pictures each holds; animations need at least MinFrames to move.
constexpr int SAnimation = -1;
// The smallest picture count allowed for a folder marked SAnimation.
constexpr std::size_t SMinFrames = 4;
// Folders with a fixed count must hold exactly that many pictures. A folder marked SAnimation may
// hold any count from SMinFrames up.
const std::vector<std::pair<std::string, int>> SFolders = {{"PopUserListBtn", 4},
                                                           {"PopChatBtn", 4},
                                                           {"PopHistoryBtn", 4},
                                                           {"ButtonReady", 4},
                                                           {"ButtonMingPai", 4},
                                                           {"ButtonRobLord", 4},
                                                           {"ButtonNoMingPai", 4},
                                                           {"ButtonNoRob", 4},
                                                           {"CardImageSelf", 59},
                                                           {"CardImageOther", 59},
                                                           {"Button0Score", 4},
                                                           {"Button1Score", 4},
                                                           {"Button2Score", 4},
                                                           {"Button3Score", 4},
                                                           {"ImageScore", 4},
                                                           {"ButtonDiscard", 4},
                                                           {"ButtonPass", 4},
                                                           {"ButtonHint", 4},
                                                           {"BtnTrust", 4},
                                                           {"BtnUnTrust", 4},
                                                           {"BtnSort", 4},
                                                           {"BtnLastTurn", 4},
                                                           {"BtnTopList", 4},
                                                           {"TopListBtnClose", 4},
                                                           {"GameScoreClose", 4},
                                                           {"AniFarmerWin", SAnimation},
                                                           {"AniLordWin", SAnimation},
                                                           {"Arrow", 3},
                                                           {"UserChatBox", 4},
                                                           {"AnimationBtnReady", SAnimation},
                                                           {"AniWarning", SAnimation},
                                                           {"AniLandLordState", SAnimation},
                                                           {"AniFarmerState", SAnimation},
                                                           {"AniPlane", SAnimation},
                                                           {"AniRocket", SAnimation},
                                                           {"Ani1Series", SAnimation},
                                                           {"Ani2Series", SAnimation},
                                                           {"AniBomb", SAnimation},
                                                           {"AniNoBiggerCard", SAnimation}};

class SkinPack : public ::testing::TestWithParam<TSkinScheme> {
protected:
    // Each test opens its own manager for its scheme, unlike TablePlaces, which shares one red
    // pack.
    void SetUp() override { Mgr = TBuiltSkin::Open(GetParam()); }
    const TTemplatePicConfig& Layout() const { return *Mgr; }

    std::unique_ptr<TTemplatePicConfigMgr> Mgr;
};

TEST_P(SkinPack, LoadsThroughTheTablesImageManager) {
    // The image manager reads its layout from the loaded configuration and its pictures from the
    // image folder.
    TTemplateImageResMgr Images(*Mgr);
    ASSERT_NO_THROW(Images.LoadImages(TBuiltSkin::ImageFolder().string()));
    EXPECT_EQ(Images.TableBack.size(), 3u);
    EXPECT_EQ(Images.MainFrame.Width(), 1024);
    EXPECT_EQ(Images.MainFrame.Height(), 734);
    EXPECT_EQ(Mgr->EmotionHints().size(), 90u);
    // The hint at index 33 is checked as a sample, showing that the hints decode to the expected
    // UTF-8 text.
    EXPECT_EQ(Mgr->EmotionHints()[33], "嘘...");
    // The plane animation must have as many frames as the layout's TotalFrameCount.
    EXPECT_EQ(Images.AniPlane.Frames.size(),
              static_cast<std::size_t>(Layout().AniCardType.AniPlane.Animation.TotalFrameCount));
}

TEST_P(SkinPack, HoldsExactlyTheRootFilesAndFoldersTheTableReads) {
    const auto& Pack = Mgr->PackMgr().Header();
    // The expected root holds the single pictures, the INI, each strip's file and the table backs.
    // For I = 0, 1, 2 the table backs are TableBack00.jpg, TableBack01.jpg and TableBack02.jpg.
    std::set<std::string> Expected(SSinglePictures.begin(), SSinglePictures.end());
    Expected.insert("GameImage.ini");
    for (const TStrip& Strip : Strips(Layout()))
        Expected.insert(Strip.Name);
    for (int I = 0; I < Layout().TableBack.TableBackCount; ++I)
        Expected.insert("TableBack0" + std::to_string(I) + ".jpg");
    std::set<std::string> Root;
    for (const auto& File : Pack.Files)
        EXPECT_TRUE(Root.insert(File.FileName).second) << File.FileName << " twice";
    EXPECT_EQ(Root, Expected);
    // The 47 single pictures and the 21 distinct strip names make the 68 pictures.
    EXPECT_EQ(Root.size(), 1u + 68u + 3u) << "the layout, 68 pictures and the cloths";

    std::map<std::string, const TPackFileFolder*> Folders;
    for (const auto& Folder : Pack.Folders)
        EXPECT_TRUE(Folders.emplace(Folder.FolderName, &Folder).second) << Folder.FolderName << " twice";
    // With equal sizes and every expected name present, the pack holds no extra folder.
    EXPECT_EQ(Folders.size(), SFolders.size());
    for (const auto& [Name, Count] : SFolders) {
        ASSERT_TRUE(Folders.count(Name)) << Name;
        const TPackFileFolder& Folder = *Folders[Name];
        if (Count == SAnimation)
            EXPECT_GE(Folder.Files.size(), SMinFrames) << Name;
        else
            EXPECT_EQ(Folder.Files.size(), static_cast<std::size_t>(Count)) << Name;
        // Numbered from 00 without a gap, or the table stops reading at the gap.
        for (std::size_t N = 0; N < Folder.Files.size(); ++N) {
            // The expected name is the folder name plus a two-digit index, so Arrow's pictures are
            // Arrow00.png, Arrow01.png and Arrow02.png.
            char Expect[64];
            std::snprintf(Expect, sizeof Expect, "%s%.2d.png", Name.c_str(), static_cast<int>(N));
            EXPECT_EQ(Folder.Files[N].FileName, Expect);
        }
    }
}

TEST_P(SkinPack, StripsCutIntoExactlyTheirTiles) {
    for (const TStrip& Strip : Strips(Layout())) {
        const QImage Picture = TBuiltSkin::RootPicture(*Mgr, Strip.Name);
        // A null image means Qt could not decode the file.
        ASSERT_FALSE(Picture.isNull()) << Strip.Name;
        EXPECT_EQ(
            TileCount(Picture.size(), Strip.Tile.SmallWidth, Strip.Tile.SmallHeight, Strip.Tile.Interval),
            Strip.Tiles)
            << Strip.Name;
        // No margin either: the strip is exactly its tiles.
        const int Cols =
            (Picture.width() + Strip.Tile.Interval) / (Strip.Tile.SmallWidth + Strip.Tile.Interval);
        // The width must be exactly Cols tiles and Cols - 1 gaps. TileCount alone would accept
        // trailing pixels short of a tile. Only the width is checked for such a margin.
        EXPECT_EQ(Picture.width(), Cols * Strip.Tile.SmallWidth + (Cols - 1) * Strip.Tile.Interval)
            << Strip.Name;
    }
}

TEST_P(SkinPack, CardPicturesHaveTheLayoutsSize) {
    const auto& Card = Layout().GameUserCard;
    const std::pair<const char*, const TConfigCardLayout*> Sets[] = {{"CardImageSelf", &Card.SelfCard},
                                                                     {"CardImageOther", &Card.OtherCard}};
    // Every picture in both card folders must have its layout's small card size.
    for (const auto& [Folder, Layout] : Sets)
        for (const QImage& Picture : TBuiltSkin::FolderPictures(*Mgr, Folder))
            EXPECT_EQ(Picture.size(),
                      QSize(Layout->CardImageList.SmallWidth, Layout->CardImageList.SmallHeight))
                << Folder;
    // The bottom row shows the other seats' pictures with its own spacing.
    EXPECT_EQ(Card.RemainCard.CardImageList, Card.OtherCard.CardImageList);
    // Every seat's counter cuts its digits like seat 0, whose sizes cut the strips.
    for (const auto& Seat : Card.CardCount.Seat) {
        // Strips cuts the counter strips with seat 0's tile sizes only, so every other seat must
        // match them.
        EXPECT_EQ(Seat.Num.TileSize, Card.CardCount.Seat[0].Num.TileSize);
        EXPECT_EQ(Seat.BgNum.TileSize, Card.CardCount.Seat[0].BgNum.TileSize);
    }
}

TEST_P(SkinPack, PicturesAreInTheFormatsTheLoaderDecodes) {
    for (int I = 0; I < Layout().TableBack.TableBackCount; ++I) {
        const std::string Name = "TableBack0" + std::to_string(I) + ".jpg";
        const auto Bytes = TBuiltSkin::RootBytes(*Mgr, Name);
        ASSERT_GE(Bytes.size(), 3u);
        // JPEG files begin with the bytes 0xFF 0xD8.
        EXPECT_EQ(Bytes[0], 0xFF);
        EXPECT_EQ(Bytes[1], 0xD8) << Name << " is a JPEG file";
        EXPECT_EQ(TBuiltSkin::RootPicture(*Mgr, Name).size(), QSize(1024, 734)) << Name;
    }
    for (const char* Name : {"ChatComboBoxBack.bmp", "PluginMenuBack.bmp", "ImageListEmotionPic.bmp",
                             "ImageListDialogButton.bmp"}) {
        const auto Bytes = TBuiltSkin::RootBytes(*Mgr, Name);
        // 54 bytes cover the 14-byte BMP file header and the 40-byte info header. Bytes 28 and 29
        // hold the bits per pixel, little-endian, and byte 30 is the low byte of the compression
        // field, where 0 means uncompressed.
        ASSERT_GE(Bytes.size(), 54u);
        EXPECT_EQ(std::string(Bytes.begin(), Bytes.begin() + 2), "BM") << Name;
        EXPECT_EQ(Bytes[28] | (Bytes[29] << 8), 24) << Name << " is a 24-bit bitmap";
        EXPECT_EQ(Bytes[30], 0) << Name << " is not compressed";
    }
    const auto Png = TBuiltSkin::RootBytes(*Mgr, "ButtonClose.png");
    // Byte 25 of a PNG is the IHDR colour type, after the 8-byte signature, the chunk length and
    // type, the width, height and bit depth. Colour type 6 is RGB with alpha.
    EXPECT_EQ(Png[25], 6) << "PNG pictures are RGBA";
}

TEST_P(SkinPack, AnimationFrameTablesPickPicturesThatExist) {
    for (const auto* Ani :
         {&Layout().AniCardType.AniPlane.Animation, &Layout().AniCardType.AniRocket.Animation}) {
        // The folder name follows from which animation the loop is on.
        const std::string Folder = Ani == &Layout().AniCardType.AniPlane.Animation ? "AniPlane" : "AniRocket";
        const int Pictures = static_cast<int>(TBuiltSkin::FolderPictures(*Mgr, Folder).size());
        EXPECT_GE(Ani->TotalFrameCount, 2);
        std::set<int> Used;
        std::size_t Start = 0;
        // FramePicIndex is a comma-separated list of "frame:picture" pairs. For example, "0:1,1:2"
        // picks pictures 1 and 2.
        while (Start < Ani->FramePicIndex.size()) {
            // find() returns npos when no comma remains, and min clamps it to the end so the last
            // pair is read.
            const std::size_t End = std::min(Ani->FramePicIndex.find(',', Start), Ani->FramePicIndex.size());
            const std::string Pair = Ani->FramePicIndex.substr(Start, End - Start);
            // std::stoi throws std::invalid_argument when a pair has no number after its ':'.
            const int Index = std::stoi(Pair.substr(Pair.find(':') + 1));
            EXPECT_LT(Index, Pictures) << Folder << " " << Pair;
            Used.insert(Index);
            // Start skips past the comma. After the last pair it passes the string's size and ends
            // the loop.
            Start = End + 1;
        }
        // Every index is below the picture count, so a count of distinct picks one less than the
        // picture count leaves exactly one picture unpicked.
        EXPECT_EQ(static_cast<int>(Used.size()) + 1, Pictures) << Folder << ": every picture but 0 is picked";
    }
}

// The pack contents are checked for both the red and the blue scheme.
INSTANTIATE_TEST_SUITE_P(BothSkins, SkinPack, ::testing::ValuesIn(TBuiltSkin::Schemes()), SchemeTestName);

} // namespace
