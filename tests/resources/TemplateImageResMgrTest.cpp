// Loading a whole skin from a pack written by the pack writer: every field, the slicing and the
// start-up failures of missing, extra and malformed pictures.
#include "resources/TemplateImageResMgr.h"

#include "resources/ImageSkinFixture.h"
#include "resources/SkinPictureChecks.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// A skin saved to a temporary image folder and loaded the way the table form loads it.
class TLoadedSkin {
public:
    // Order matters: the pack and the folder files are written first, then the pack is loaded into
    // the config's pack manager, and only after that is the layout read.
    explicit TLoadedSkin(const TImageSkinFixture& Skin) {
        Skin.SavePack(Folder.File("GameImageRed.dat"));
        Skin.SaveImageFolderFiles(Folder.Path().string());
        Config.PackMgr().LoadPack(Folder.File("GameImageRed.dat"));
        Config.LoadPicConfig();
    }
    // Loading is kept out of the constructor so that a test can change the saved folder first, as
    // the Ad and Logo1 test does.
    void Load() { Images.LoadImages(Folder.Path().string()); }

    // Members are built in declaration order. The folder exists before the constructor body writes
    // into it, Images is given Config, which is declared before it, and the folder is removed
    // last.
    TTempDir Folder;
    TTemplatePicConfigMgr Config;
    TTemplateImageResMgr Images{Config};
};

// The message the loading of the skin fails with; empty when it loads.
std::string LoadFailure(const TImageSkinFixture& Skin) {
    // Only std::runtime_error is turned into a message; any other exception propagates out of the
    // function.
    TLoadedSkin Loaded(Skin);
    try {
        Loaded.Load();
    } catch (const std::runtime_error& Error) {
        return Error.what();
    }
    return "";
}

// The top-left pixel stands for the whole picture and is compared against the colour the fixture
// gave that part.
QRgb Colour(const TPngObject& Picture) {
    return Picture.Image().pixel(0, 0);
}

QRgb Part(const std::string& Name, int Index = 0) {
    return TImageSkinFixture::PartColour(Name, Index);
}

// First shifts the fixture's part numbering, for arrays that take their parts from partway through
// a set.
template <std::size_t N>
void ExpectParts(const std::array<TPngObject, N>& Pictures, const std::string& Name, int First = 0) {
    for (std::size_t Index = 0; Index < N; ++Index)
        EXPECT_EQ(Part(Name, First + static_cast<int>(Index)), Colour(Pictures[Index]))
            << Name << " " << Index;
}

class TemplateImageResMgrTest : public testing::Test {
protected:
    // One skin is built and loaded for the whole suite and only read through the const Images().
    // Tests that change a skin build their own TLoadedSkin.
    static void SetUpTestSuite() {
        Loaded = new TLoadedSkin(TImageSkinFixture());
        Loaded->Load();
    }
    static void TearDownTestSuite() {
        delete Loaded;
        Loaded = nullptr;
    }
    const TTemplateImageResMgr& Images() const { return Loaded->Images; }

    static TLoadedSkin* Loaded;
};
TLoadedSkin* TemplateImageResMgrTest::Loaded = nullptr;

} // namespace

TEST_F(TemplateImageResMgrTest, FillsEveryPictureWithTheLayoutsSizes) {
    ExpectPicturesMatchLayout(Images(), Loaded->Config);
}

TEST_F(TemplateImageResMgrTest, LoadsSinglePicturesAndTableCloths) {
    EXPECT_EQ(Part("MainFrame"), Colour(Images().MainFrame));
    // The fixture draws the single pictures and table cloths at 16 x 12.
    EXPECT_EQ(QSize(16, 12), Images().MainFrame.Image().size());
    ASSERT_EQ(2u, Images().TableBack.size());
    for (int Index = 0; Index < 2; ++Index) {
        const QImage& Cloth = Images().TableBack[static_cast<std::size_t>(Index)]->Image();
        EXPECT_EQ(QSize(16, 12), Cloth.size());
        const QRgb Expected = Part(Index == 0 ? "TableBack00" : "TableBack01");
        // Sampled at the centre with a tolerance of 4 per channel, because decoding a JPEG does
        // not return the exact colours.
        EXPECT_NEAR(qRed(Expected), qRed(Cloth.pixel(8, 6)), 4) << "JPEG is lossy";
        EXPECT_NEAR(qGreen(Expected), qGreen(Cloth.pixel(8, 6)), 4);
    }
    EXPECT_EQ(Part("HISTORYLISTHeaderBgPic"), Colour(Images().HISTORYLISTHeaderBgPic));
    EXPECT_EQ(Part("FinishTask"), Colour(Images().FinishTask));
    // ChatComboBoxBack is read through AssignTo rather than Image().
    EXPECT_EQ(Part("ChatComboBoxBack"), Images().ChatComboBoxBack.AssignTo().pixel(0, 0));
    EXPECT_EQ(Part("Ad"), Colour(Images().Ad));
}

TEST_F(TemplateImageResMgrTest, ButtonsTakeTheFirstFourTilesOrPictures) {
    ExpectParts(Images().ButtonClose, "ButtonClose");
    // Button tiles are 8 x 6; index 3 is the last of the four tiles kept.
    EXPECT_EQ(QSize(8, 6), Images().ButtonClose[3].Image().size());
    ExpectParts(Images().PopChatBtn, "PopChatBtn");
    ExpectParts(Images().ButtonNoRob, "ButtonNoRob");
    ExpectParts(Images().ButtonScore[2], "Button2Score");
    ExpectParts(Images().GameScoreInfoSkin.GameScoreClose, "GameScoreClose");
    // Every state of Logo1 carries the colour of the single Logo1 part.
    for (const TPngObject& State : Images().Logo1)
        EXPECT_EQ(Part("Logo1"), Colour(State));
}

TEST_F(TemplateImageResMgrTest, ImageListsHoldTheirTilesWithTheTransparentColour) {
    const TBitmapImageList& Emotions = Images().ImageListEmotionPic;
    EXPECT_EQ(90, Emotions.Count());
    EXPECT_EQ(4, Emotions.Width());
    EXPECT_EQ(3, Emotions.Height());
    // Tile 11 is row 1, column 1 of the 10-column grid.
    EXPECT_EQ(Part("ImageListEmotionPic", 11), Emotions.Image(11).pixel(3, 2));
    EXPECT_EQ(4, Images().ImageListDialogClose.Count());
    EXPECT_EQ(Part("ImageListDialogClose", 3), Images().ImageListDialogClose.Image(3).pixel(0, 0));
}

TEST_F(TemplateImageResMgrTest, CardSetsSpreadFiftyNinePicturesOverSixtySevenSlots) {
    const TCardPictureBlock& Cards = Images().CardPictureBlock;
    // Self cards take 15 slots per suit: 13 faces, then the ace and the two again. For suit 2,
    // part 26 goes to slot 30 and again to slot 43, and part 27 goes to slot 44.
    for (int Suit = 0; Suit < 4; ++Suit) {
        for (int Face = 0; Face < 13; ++Face)
            EXPECT_EQ(Part("CardImageSelf", 13 * Suit + Face), Colour(Cards.CardImageSelf[15 * Suit + Face]));
        EXPECT_EQ(Part("CardImageSelf", 13 * Suit), Colour(Cards.CardImageSelf[15 * Suit + 13]))
            << "ace again";
        EXPECT_EQ(Part("CardImageSelf", 13 * Suit + 1), Colour(Cards.CardImageSelf[15 * Suit + 14]))
            << "two again";
    }
    // Slots 60 to 66 of the other set take parts 52 to 58, so 59 pictures fill 67 slots.
    for (int Slot = 60; Slot < 67; ++Slot)
        EXPECT_EQ(Part("CardImageOther", Slot - 8),
                  Colour(Cards.CardImageOther[static_cast<std::size_t>(Slot)]));
    // Self cards measure 7 x 9, while the other cards measure 5 x 7.
    EXPECT_EQ(QSize(7, 9), Cards.CardImageSelf[66].Image().size());
    EXPECT_EQ(QSize(5, 7), Cards.CardImageOther[0].Image().size());
    ExpectParts(Cards.LabelCardCountNumPic, "LabelCardCountNumPic");
    ExpectParts(Cards.LabelCardCountBgNumPic, "LabelCardCountBgNumPic");
    EXPECT_EQ(Part("RemainCardBack"), Colour(Cards.RemainCardBack));
}

TEST_F(TemplateImageResMgrTest, NumbersAreCutFromTheirStrips) {
    ExpectParts(Images().LabelBaseScore.Digits, "LabelBaseScoreNum");
    // LabelMulti's digits are compared against the LabelBaseScoreNum parts, so both digit sets
    // come from one strip.
    ExpectParts(Images().LabelMulti.Digits, "LabelBaseScoreNum");
    EXPECT_EQ(Part("LabelMulti"), Colour(Images().LabelMulti.Label));
    const TGameScoreInfoSkin& Score = Images().GameScoreInfoSkin;
    ExpectParts(Score.GameMultiNum, "GameMultiNum");
    ExpectParts(Score.SelfIncScoreNum, "SelfIncScoreNum"); // a grid of two rows
    ExpectParts(Score.RecentWinOrLoseNum, "RecentWinOrLoseNum");
    EXPECT_EQ(Part("RecentWinOrLoseBack"), Colour(Score.RecentWinOrLoseBack));
    ExpectParts(Images().TimerNumber, "TimerNumber");
    ExpectParts(Images().Arrow, "Arrow");
    ExpectParts(Images().ImageScore, "ImageScore");
    ExpectParts(Images().UserChatBox, "UserChatBox");
}

TEST_F(TemplateImageResMgrTest, AnimationsFollowTheirFrameLists) {
    const TPngAnimationPic& Ready = Images().AnimationBtnReady;
    // Frame offsets may be negative, as frame 1's left of -2 shows, and play counts may exceed 1.
    EXPECT_EQ(120, Ready.FrameInterval);
    ASSERT_EQ(3u, Ready.Frames.size());
    EXPECT_EQ(3, Ready.Frames[0].FrameLeft);
    EXPECT_EQ(1, Ready.Frames[0].PlayCount);
    EXPECT_EQ(-2, Ready.Frames[1].FrameLeft);
    EXPECT_EQ(3, Ready.Frames[1].PlayCount);
    EXPECT_EQ(7, Ready.Frames[2].FrameTop);
    EXPECT_EQ(Part("AnimationBtnReady", 2), Colour(Ready.Frames[2].Picture));

    const TPngAnimationPic& Plane = Images().AniPlane;
    ASSERT_EQ(4u, Plane.Frames.size());
    EXPECT_EQ(Part("AniPlane", 2), Colour(Plane.Frames[2].Picture));
    EXPECT_EQ(Part("AniPlane", 0), Colour(Plane.Frames[3].Picture)) << "index 5 of 3 pictures";
    const TPngAnimationPic& Rocket = Images().AniRocket;
    ASSERT_EQ(3u, Rocket.Frames.size());
    EXPECT_EQ(Part("AniRocket", 1), Colour(Rocket.Frames[2].Picture));
    // A single frame can be played many times, here 9.
    EXPECT_EQ(9, Rocket.Frames[2].PlayCount);
    EXPECT_EQ(-4, Rocket.Frames[0].FrameLeft);

    EXPECT_EQ(4, Images().AniFarmerState.Frames[0].PlayCount) << "AniUserState serves both states";
    EXPECT_EQ(Part("AniLandLordState", 1), Colour(Images().AniLandLordState.Frames[1].Picture));
    EXPECT_EQ(5, Images().GameScoreInfoSkin.AniFarmerWin.Frames[0].FrameLeft);
    EXPECT_EQ(3u, Images().AniNoBiggerCard.Frames.size());
}

// Uses its own skin because releasing changes it. The copy taken before the release shows that a
// holder of a copy keeps its pixels afterwards.
TEST(TemplateImageResMgr, ReleaseStartupPicturesFreesOnlyTheStartUpPictures) {
    TLoadedSkin Loaded{TImageSkinFixture()};
    Loaded.Load();
    const TPngObject KeptByAControl = Loaded.Images.MainFrame;
    Loaded.Images.ReleaseStartupPictures();
    const TTemplateImageResMgr& Images = Loaded.Images;
    // Released: these seven plus ChatComboBoxBack and PluginMenuBack. PopChatBack and
    // HISTORYLISTHeaderBgPic are kept.
    for (const TPngObject* Released :
         {&Images.MainFrame, &Images.UserListHeaderBgPic, &Images.UserListHeaderSplitterPic, &Images.ChatBack,
          &Images.PluginDialogBack, &Images.PluginSettingBack, &Images.PluginActionBack})
        EXPECT_TRUE(Released->Empty());
    EXPECT_TRUE(Images.ChatComboBoxBack.Empty());
    EXPECT_TRUE(Images.PluginMenuBack.Empty());
    EXPECT_FALSE(Images.PopChatBack.Empty());
    EXPECT_FALSE(Images.HISTORYLISTHeaderBgPic.Empty());
    EXPECT_EQ(Part("MainFrame"), Colour(KeptByAControl)) << "a control's copy keeps its pixels";
}

// Each case applies one change to a copy of Base and compares the failure message; an empty
// expected message means the skin loads.
TEST(TemplateImageResMgr, MissingOrExtraPicturesFailWithTheSkinsMessage) {
    const TImageSkinFixture Base;
    struct TCase {
        const char* What;
        std::function<void(TImageSkinFixture&)> Change;
        const char* Message;
    };
    // Strip replaces Name.png with a strip of Cols tiles of the layout's own tile size, so only
    // the number of tiles is wrong.
    const auto Strip = [](const char* Name, TConfigTileSize Tile, int Cols) {
        return [=](TImageSkinFixture& Skin) {
            Skin.PutFile(std::string(Name) + ".png", Skin.MakeStripPng(Name, Tile, Cols));
        };
    };
    const TTemplatePicConfig& C = Base.Config;
    // Buttons keep their first four tiles or pictures, so five load. Three fail, and so does a gap
    // in the folder's numbering.
    const std::vector<TCase> Cases = {
        {"complete skin", [](TImageSkinFixture&) {}, ""},
        {"no MainFrame.png", [](TImageSkinFixture& S) { S.RemoveFile("MainFrame.png"); }, "没有找到Png图片"},
        {"no TableBack01.jpg", [](TImageSkinFixture& S) { S.RemoveFile("TableBack01.jpg"); },
         "没有找到Jpg图片"},
        {"one table cloth more than configured",
         [](TImageSkinFixture& S) { S.Config.TableBack.TableBackCount = 3; }, "没有找到Jpg图片"},
        {"no PluginMenuBack.bmp", [](TImageSkinFixture& S) { S.RemoveFile("PluginMenuBack.bmp"); },
         "没有找到Bmp图片"},
        {"no FinishTask.png (last pack picture)",
         [](TImageSkinFixture& S) { S.RemoveFile("FinishTask.png"); }, "没有找到Png图片"},
        {"button folder of 3",
         [](TImageSkinFixture& S) { S.RemoveFolderFile("PopChatBtn", "PopChatBtn03.png"); },
         "图片列表数量错误"},
        {"button folder of 5", [](TImageSkinFixture& S) { S.PutFolder("BtnSort", 5, 8, 6); }, ""},
        {"button folder with a hole",
         [](TImageSkinFixture& S) { S.RemoveFolderFile("BtnSort", "BtnSort01.png"); }, "图片列表数量错误"},
        {"button strip of 3", Strip("ButtonMin", C.ButtonMin.TileSize, 3), "图片列表数量错误"},
        {"button strip of 5", Strip("ButtonMin", C.ButtonMin.TileSize, 5), ""},
        {"58 self cards",
         [](TImageSkinFixture& S) { S.RemoveFolderFile("CardImageSelf", "CardImageSelf58.png"); },
         "图片列表数量错误"},
        {"60 other cards", [](TImageSkinFixture& S) { S.PutFolder("CardImageOther", 60, 5, 7); },
         "图片列表数量错误"},
        {"a card one pixel wider",
         [](TImageSkinFixture& S) {
             // Card 17 made 8 x 9 instead of 7 x 9 fails on its size, not on the count.
             S.PutFolderFile("CardImageSelf", "CardImageSelf17.png",
                             EncodePng(QImage(8, 9, QImage::Format_RGBA8888)));
         },
         "图片大小数量错误"},
        {"emoticon grid of 89",
         [](TImageSkinFixture& S) {
             const TConfigImageList& L = S.Config.ImageListEmotionPic.ImageList;
             // N tiles with a gap between neighbours and none after the last are N*(width+gap)-gap
             // wide; with a width of 4 and a gap of 1, 89 tiles make 444 pixels.
             QImage Grid(89 * (L.SmallWidth + L.Interval) - L.Interval, L.SmallHeight, QImage::Format_RGB888);
             S.PutFile("ImageListEmotionPic.bmp", EncodeBmp(Grid));
         },
         "图片列表数量错误"},
        {"chat send list of 5",
         [](TImageSkinFixture& S) {
             const TConfigImageList& L = S.Config.ImageListChatSend;
             S.PutFile("ImageListChatSend.bmp", EncodeBmp(QImage(5 * (L.SmallWidth + L.Interval) - L.Interval,
                                                                 L.SmallHeight, QImage::Format_RGB888)));
         },
         ""},
        {"GameMultiNum of 13", Strip("GameMultiNum", C.ImageGameScore.MultiNumCfg.TileSize, 13),
         "图片列表数量错误"},
        {"IncScoreNum of 11", Strip("IncScoreNum", C.ImageGameScore.ScoreNumCfg.TileSize, 11),
         "图片列表数量错误"},
        {"card count digits of 11",
         Strip("LabelCardCountNumPic", C.GameUserCard.CardCount.Seat[0].Num.TileSize, 11),
         "图片列表数量错误"},
        {"base score digits of 9", Strip("LabelBaseScoreNum", C.LabelBaseScore.BaseScore.Num.TileSize, 9),
         "图片列表数量错误"},
        {"multiple digits cut differently",
         [](TImageSkinFixture& S) { S.Config.LabelBaseScore.Multi.Num.TileSize.SmallWidth += 1; },
         "图片列表数量错误"},
        {"TimerNumber of 11", Strip("TimerNumber", C.TimerNumber.Num.TileSize, 11), ""},
        {"TimerNumber of 9", Strip("TimerNumber", C.TimerNumber.Num.TileSize, 9), "图片列表数量错误"},
        {"ImageScore of 5", [](TImageSkinFixture& S) { S.PutFolder("ImageScore", 5, 6, 4); },
         "图片列表数量错误"},
        {"Arrow of 2", [](TImageSkinFixture& S) { S.RemoveFolderFile("Arrow", "Arrow02.png"); },
         "图片列表数量错误"},
        {"UserChatBox of 5", [](TImageSkinFixture& S) { S.PutFolder("UserChatBox", 5, 9, 6); },
         "图片列表数量错误"},
        {"no AniBomb folder",
         [](TImageSkinFixture& S) {
             // Removing all three frames leaves the AniBomb folder empty, which is reported as a
             // count error.
             for (const char* Name : {"AniBomb00.png", "AniBomb01.png", "AniBomb02.png"})
                 S.RemoveFolderFile("AniBomb", Name);
         },
         "图片列表数量错误"},
        {"AniRocket of one frame",
         [](TImageSkinFixture& S) { S.Config.AniCardType.AniRocket.Animation.TotalFrameCount = 1; },
         "动画至少有2帧"},
        {"AniPlane of a billion frames",
         [](TImageSkinFixture& S) { S.Config.AniCardType.AniPlane.Animation.TotalFrameCount = 1000000000; },
         "动画帧数过多"},
        {"button tile width 0",
         [](TImageSkinFixture& S) {
             // A tile width of zero is rejected with its own message.
             S.Config.ButtonMin.TileSize = {0, 6, -1};
         },
         "小图片大小非法"},
        {"negative image list gap", [](TImageSkinFixture& S) { S.Config.ImageListChatShout.Interval = -1; },
         "图片间隙像素不能小于0"},
        {"timer digits larger than the strip",
         [](TImageSkinFixture& S) { S.Config.TimerNumber.Num.TileSize.SmallHeight = 6; },
         "大图片太小，不足以分割成小图片"},
    };
    for (const TCase& Case : Cases) {
        // A fresh copy for each case keeps one case's change out of the next.
        TImageSkinFixture Skin = Base;
        Case.Change(Skin);
        EXPECT_EQ(Case.Message, LoadFailure(Skin)) << Case.What;
    }
}

TEST(TemplateImageResMgr, PicturesThatDoNotDecodeFail) {
    TImageSkinFixture Skin;
    // Bytes that are no image make Load throw; so does PNG data saved under a .jpg name.
    Skin.PutFile("ChatBack.png", BytesOf("not a picture"));
    EXPECT_THROW(TLoadedSkin(Skin).Load(), std::runtime_error);
    Skin = TImageSkinFixture();
    Skin.PutFile("TableBack00.jpg", Skin.MakeStripPng("TableBack00", {4, 4, 0}, 1));
    EXPECT_THROW(TLoadedSkin(Skin).Load(), std::runtime_error);
}

TEST(TemplateImageResMgr, TheImageFolderMustExistAndHoldAdAndLogo) {
    TLoadedSkin Loaded{TImageSkinFixture()};
    try {
        // A missing image folder fails with its own message rather than one naming a picture.
        Loaded.Images.LoadImages(Loaded.Folder.File("missing"));
        FAIL() << "loaded from a missing folder";
    } catch (const std::runtime_error& Error) {
        EXPECT_STREQ("图片路径不存在", Error.what());
    }
    // The constructor has already written and loaded the pack, so a file removed before Load is
    // missing only from the folder, and Load throws EFOpenError rather than returning a message.
    for (const char* Name : {"Ad.png", "Logo1.png"}) {
        TLoadedSkin Without{TImageSkinFixture()};
        std::filesystem::remove(Without.Folder.File(Name));
        EXPECT_THROW(Without.Load(), EFOpenError) << Name;
    }
}
