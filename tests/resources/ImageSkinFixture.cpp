/*
 * Builds a complete skin pack in memory for tests. The constructor first fills Config with the
 * tile sizes and animation frame strings for the chosen profile, then paints and encodes every
 * picture from those sizes, so BuildLayout has to run before BuildPictures. Pictures are kept as
 * folder, name and bytes entries in the order they were first put; the Put methods replace an
 * entry with the same folder and name, and the Remove methods delete it. SavePack writes Config as
 * a GBK ini first and then every entry through the pack writer. Each part is painted in a colour
 * hashed from its name plus its index, and the PNG, BMP and JPEG encoders at the end turn the
 * images into bytes.
 */
#include "resources/ImageSkinFixture.h"

#include "base/GbkText.h"
#include "resources/JPEGImage.h"
#include "resources/PackToolDoPackSteamMgr.h"
#include "resources/TemplatePicConfigText.h"

#include <png.h>

#include <QBuffer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <stdexcept>

namespace {

bool Realistic(TSkinProfile Profile) {
    return Profile == TSkinProfile::Realistic;
}

TConfigTileSize Tile(int Width, int Height, int Gap) {
    return {Width, Height, Gap};
}

TConfigImageList ImageList(const TConfigTileSize& Size) {
    // For Tile(6, 5, 1) this gives {0xFF00FF, 6, 5, 1}: the tile size and gap are copied as they
    // are.
    return {0xFF00FF, Size.SmallWidth, Size.SmallHeight, Size.Interval}; // magenta drawn transparent
}

TConfigCardLayout CardLayout(int Width, int Height) {
    // The card size becomes a gap-free tile in the first field, and the other fields come from
    // integer division: CardLayout(71, 96) gives 71/3+1 = 24, 96/4+1 = 25, two fixed 2s and 96/5+1
    // = 20. The +1 keeps each of them at least 1 for the small sizes, so CardLayout(4, 5) gives 2,
    // 2, 2, 2, 2.
    return {Tile(Width, Height, 0), Width / 3 + 1, Height / 4 + 1, 2, 2, Height / 5 + 1};
}

std::string Numbered(const std::string& Folder, int Number) {
    char Digits[16];
    // %.2d pads to at least two digits, so Numbered("Arrow", 3) is "Arrow03.png", while 100 gives
    // "Arrow100.png".
    std::snprintf(Digits, sizeof Digits, "%.2d", Number);
    return Folder + Digits + ".png";
}

// Names of the pack: the picture files' base names.
const std::vector<std::string> CSingles = {"UserListHeaderBgPic",
                                           "UserListHeaderSplitterPic",
                                           "PopUserListBack",
                                           "ChatBack",
                                           "PopChatBack",
                                           "HISTORYLISTHeaderBgPic",
                                           "HISTORYLISTHeaderSplitterPic",
                                           "PopHistoryBack",
                                           "ImageUserReady",
                                           "CurUserHint",
                                           "HintImageMingP",
                                           "HintImageRobLord",
                                           "HintImageNoRobLord",
                                           "FaceInfoBack",
                                           "FaceInfoPhotoBack",
                                           "LabelCardCountPic",
                                           "NumBgOne",
                                           "ImageTrust",
                                           "ImageNotDiscard",
                                           "RemainCardBack",
                                           "LabelBaseScore",
                                           "LabelMulti",
                                           "TopListBack",
                                           "GameScoreBack",
                                           "ResultTitleWin",
                                           "ResultTitleLose",
                                           "GameMultiTotal",
                                           "GameMultiBomb",
                                           "GameMultiMingP",
                                           "GameMultiSpring",
                                           "GameMultiUnSpring",
                                           "WinOrLoseFlagLose",
                                           "WinOrLoseFlagWin",
                                           "SelfWinOrLoseFlagLose",
                                           "SelfWinOrLoseFlagWin",
                                           "RecentWinOrLoseBack",
                                           "RecentWinOrLoseFlagLose",
                                           "RecentWinOrLoseFlagWin",
                                           "TimerNumberBack",
                                           "TaskBox",
                                           "FinishTask"};
const std::vector<std::string> CPanelBacks = {"PluginDialogBack", "PluginSettingBack", "PluginActionBack"};
const std::vector<std::string> CButtonFolders = {
    "PopUserListBtn",  "PopChatBtn",  "PopHistoryBtn",   "ButtonReady",   "ButtonMingPai", "ButtonRobLord",
    "ButtonNoMingPai", "ButtonNoRob", "Button0Score",    "Button1Score",  "Button2Score",  "Button3Score",
    "ButtonDiscard",   "ButtonPass",  "ButtonHint",      "BtnTrust",      "BtnUnTrust",    "BtnSort",
    "BtnLastTurn",     "BtnTopList",  "TopListBtnClose", "GameScoreClose"};
const std::vector<std::string> CAnimationFolders = {
    "AniFarmerWin", "AniLordWin", "AnimationBtnReady", "AniWarning", "AniLandLordState", "AniFarmerState",
    "AniPlane",     "AniRocket",  "Ani1Series",        "Ani2Series", "AniBomb",          "AniNoBiggerCard"};
const std::vector<std::string> CButtonStrips = {"ButtonChangeSkin", "ButtonSetting", "ButtonSnapShot",
                                                "ButtonFeedBack",   "ButtonMin",     "ButtonClose"};

} // namespace

TImageSkinFixture::TImageSkinFixture(TSkinProfile Profile) : FProfile(Profile) {
    // Order matters: BuildPictures reads TableBackCount and the tile sizes that BuildLayout has
    // just stored in Config.
    BuildLayout();
    BuildPictures();
}

void TImageSkinFixture::BuildLayout() {
    const bool Real = Realistic(FProfile);
    TTemplatePicConfig& C = Config;
    // BuildPictures writes one TableBackNN.jpg per count: 00 to 02 in the realistic profile, 00
    // and 01 in the small one.
    C.TableBack.TableBackCount = Real ? 3 : 2;

    const TConfigTileSize ChatButton = Real ? Tile(24, 24, 0) : Tile(6, 5, 1);
    // All four chat image lists share one size; BuildPictures draws each of them as a strip of
    // four tiles.
    C.ImageListChatSend = C.ImageListChatEmotion = C.ImageListChatShout = C.ImageListChatAction =
        ImageList(ChatButton);
    C.ImageListEmotionPic.ImageList = ImageList(Real ? Tile(24, 24, 0) : Tile(4, 3, 1));
    C.ImageListDialogButton = C.ImageListDialogClose = ImageList(Real ? Tile(64, 24, 0) : Tile(7, 4, 2));

    const TConfigTileSize TitleButton = Real ? Tile(24, 24, 0) : Tile(8, 6, 2);
    // The six title buttons have to share one size, because BuildPictures draws all six strips
    // with ButtonChangeSkin's tile size.
    for (TConfigPngButton* Button : {&C.ButtonChangeSkin, &C.ButtonSetting, &C.ButtonSnapShot,
                                     &C.ButtonFeedBack, &C.ButtonMin, &C.ButtonClose})
        Button->TileSize = TitleButton;

    C.GameUserCard.SelfCard = Real ? CardLayout(71, 96) : CardLayout(7, 9);
    C.GameUserCard.OtherCard = Real ? CardLayout(50, 68) : CardLayout(5, 7);
    C.GameUserCard.RemainCard = Real ? CardLayout(40, 54) : CardLayout(4, 5);
    // Every seat gets the same sizes, which BuildPictures relies on when it draws both card count
    // strips from Seat[0] alone.
    for (TConfigCardCountSeat& Seat : C.GameUserCard.CardCount.Seat) {
        Seat.Num.TileSize = Real ? Tile(10, 14, 0) : Tile(4, 5, 1);
        Seat.BgNum.TileSize = Real ? Tile(16, 22, 0) : Tile(5, 6, 0);
    }
    C.LabelBaseScore.BaseScore.Num.TileSize = C.LabelBaseScore.Multi.Num.TileSize =
        Real ? Tile(12, 16, 0) : Tile(3, 4, 1);

    TConfigImageGameScore& Score = C.ImageGameScore;
    Score.MultiNumCfg.TileSize = Real ? Tile(14, 18, 0) : Tile(4, 5, 0);
    Score.ScoreNumCfg.TileSize = Real ? Tile(16, 20, 1) : Tile(5, 6, 1);
    Score.RecentPlayCount.Num.TileSize = Real ? Tile(10, 12, 0) : Tile(3, 4, 0);
    // The fixture itself never reads these frame strings; they only reach the pack when SavePack
    // formats the whole Config.
    Score.FarmerWin.Frame = {100, "0:5", "0:6", "1:2"};
    Score.LordWin.Frame = {100, "", "", ""};

    C.TimerNumber.Num.TileSize = Real ? Tile(20, 26, 1) : Tile(4, 5, 1);

    C.ButtonReady.Animation.Frame = {120, "0:3,1:-2", "2:7", "0:0,1:3"};
    C.AniWarning.Animation.Frame = {80, "", "", ""};
    C.AniUserState.Animation.Frame = {200, "", "", "0:4"};
    C.AniCardType.AniPlane.Animation = {{}, 4, 60, "0:0,1:1,2:2,3:5", "", "", ""};
    C.AniCardType.AniRocket.Animation = {{}, 3, 50, "0:1,1:0,2:1", "0:-4", "", "2:9"};
    // The four card-type animations share one 90 frame setting and have no extra strings.
    for (TConfigPosPngAnimation* Animation : {&C.AniCardType.Ani1Series, &C.AniCardType.Ani2Series,
                                              &C.AniCardType.AniBomb, &C.AniCardType.AniNoBiggerCard})
        Animation->Animation.Frame = {90, "", "", ""};
}

void TImageSkinFixture::BuildPictures() {
    const bool Real = Realistic(FProfile);
    const TTemplatePicConfig& C = Config;

    // The main frame is 1024 x 734 in the realistic profile and 16 x 12 in the small one, the same
    // size as each table cloth.
    PutFile("MainFrame.png", MakeSinglePng("MainFrame", Real ? 1024 : 16, Real ? 734 : 12));
    for (int Index = 0; Index < C.TableBack.TableBackCount; ++Index) {
        char Name[32];
        std::snprintf(Name, sizeof Name, "TableBack%.2d", Index);
        // Table cloths are the only JPEG pictures. JPEG is lossy, so their pixels come back only
        // near PartColour("TableBackNN"), and each cloth has its own colour because the digits are
        // part of the hashed name.
        QImage Cloth(Real ? 1024 : 16, Real ? 734 : 12, QImage::Format_RGBA8888);
        Paint(Cloth, Cloth.rect(), PartColour(Name));
        PutFile(std::string(Name) + ".jpg", EncodeJpeg(Cloth));
    }
    // Each single picture is 120 x 48 (or 6 x 4), and the plugin panel backs are 360 x 240 (or 9 x
    // 7), each coloured from its own name.
    PutSingles(CSingles, Real ? 120 : 6, Real ? 48 : 4);
    PutSingles(CPanelBacks, Real ? 360 : 9, Real ? 240 : 7);

    for (const char* Name : {"ChatComboBoxBack", "PluginMenuBack"}) {
        QImage Back(Real ? 160 : 5, Real ? 120 : 3, QImage::Format_RGBA8888);
        Paint(Back, Back.rect(), PartColour(Name));
        // These two backs go through EncodeBmp, which drops alpha.
        PutFile(std::string(Name) + ".bmp", EncodeBmp(Back));
    }
    // The tile size is read back from the image list's own fields, so each strip matches the
    // layout Config holds at construction. For example, the small ImageListEmotionPic is 10 x 4 +
    // 9 x 1 = 49 wide and 9 x 3 + 8 x 1 = 35 high.
    const auto PutBmpStrip = [&](const std::string& Name, const TConfigImageList& List, int Cols, int Rows) {
        const TConfigTileSize Size{List.SmallWidth, List.SmallHeight, List.Interval};
        PutFile(Name + ".bmp", EncodeBmp(MakeStripImage(Name, Size, Cols, Rows)));
    };
    PutBmpStrip("ImageListChatSend", C.ImageListChatSend, 4, 1);
    PutBmpStrip("ImageListEmotion", C.ImageListChatEmotion, 4, 1);
    PutBmpStrip("ImageListShout", C.ImageListChatShout, 4, 1);
    PutBmpStrip("ImageListAction", C.ImageListChatAction, 4, 1);
    PutBmpStrip("ImageListEmotionPic", C.ImageListEmotionPic.ImageList, 10, 9);
    PutBmpStrip("ImageListDialogButton", C.ImageListDialogButton, 4, 1);
    PutBmpStrip("ImageListDialogClose", C.ImageListDialogClose, 4, 1);

    for (const std::string& Name : CButtonStrips)
        PutFile(Name + ".png", MakeStripPng(Name, C.ButtonChangeSkin.TileSize, 4));
    for (const std::string& Folder : CButtonFolders)
        PutFolder(Folder, 4, Real ? 96 : 8, Real ? 36 : 6);

    const TConfigGameUserCard& Cards = C.GameUserCard;
    // Each card folder holds 59 pictures, 00 to 58, sized from the card layouts: the small self
    // cards are 7 x 9.
    PutFolder("CardImageSelf", 59, Cards.SelfCard.CardImageList.SmallWidth,
              Cards.SelfCard.CardImageList.SmallHeight);
    PutFolder("CardImageOther", 59, Cards.OtherCard.CardImageList.SmallWidth,
              Cards.OtherCard.CardImageList.SmallHeight);
    PutFile("LabelCardCountNumPic.png",
            MakeStripPng("LabelCardCountNumPic", Cards.CardCount.Seat[0].Num.TileSize, 10));
    PutFile("LabelCardCountBgNumPic.png",
            MakeStripPng("LabelCardCountBgNumPic", Cards.CardCount.Seat[0].BgNum.TileSize, 10));

    PutFolder("ImageScore", 4, Real ? 60 : 6, Real ? 30 : 4);
    PutFile("LabelBaseScoreNum.png",
            MakeStripPng("LabelBaseScoreNum", C.LabelBaseScore.BaseScore.Num.TileSize, 10));

    const TConfigImageGameScore& Score = C.ImageGameScore;
    // The multiplier and score strips have twelve tiles in one row; the self score strip lays out
    // the same count as a 6 x 2 grid.
    PutFile("GameMultiNum.png", MakeStripPng("GameMultiNum", Score.MultiNumCfg.TileSize, 12));
    PutFile("IncScoreNum.png", MakeStripPng("IncScoreNum", Score.ScoreNumCfg.TileSize, 12));
    PutFile("SelfIncScoreNum.png", MakeStripPng("SelfIncScoreNum", Score.ScoreNumCfg.TileSize, 6, 2));
    PutFile("RecentWinOrLoseNum.png",
            MakeStripPng("RecentWinOrLoseNum", Score.RecentPlayCount.Num.TileSize, 10));

    PutFolder("Arrow", 3, Real ? 40 : 5, Real ? 40 : 5);
    PutFile("TimerNumber.png", MakeStripPng("TimerNumber", C.TimerNumber.Num.TileSize, 10));
    PutFolder("UserChatBox", 4, Real ? 200 : 9, Real ? 90 : 6);

    for (const std::string& Folder : CAnimationFolders)
        PutFolder(Folder, Real ? 8 : 3, Real ? 200 : 6, Real ? 150 : 5);
}

void TImageSkinFixture::PutFile(const std::string& Name, TBytes Data) {
    // An empty folder name marks a root file.
    PutFolderFile("", Name, std::move(Data));
}

void TImageSkinFixture::PutFolderFile(const std::string& Folder, const std::string& Name, TBytes Data) {
    // This is a linear search by exact, case-sensitive folder and name. A match keeps its place in
    // the list and only its bytes change, so replacing a picture does not move it within the pack.
    for (TEntry& Entry : FEntries)
        if (Entry.Folder == Folder && Entry.Name == Name) {
            Entry.Data = std::move(Data);
            return;
        }
    // Otherwise the entry is appended, so entries are written in the order they were first put.
    FEntries.push_back({Folder, Name, std::move(Data)});
}

bool TImageSkinFixture::RemoveFile(const std::string& Name) {
    return RemoveFolderFile("", Name);
}

bool TImageSkinFixture::RemoveFolderFile(const std::string& Folder, const std::string& Name) {
    // std::erase_if returns the number removed. PutFolderFile never stores two entries with the
    // same folder and name, so the count is 0 or 1.
    return std::erase_if(FEntries, [&](const TEntry& Entry) {
               return Entry.Folder == Folder && Entry.Name == Name;
           }) > 0;
}

void TImageSkinFixture::SavePack(const std::string& FileName) const {
    TPackToolDoPackSteamMgr Writer;
    // Config is formatted, converted from UTF-8 to GBK and added before any picture.
    const std::string Ini = Utf8ToGbk(FormatPicConfig(Config));
    Writer.AddFile("GameImage.ini", TBytes(Ini.begin(), Ini.end()));
    // Entries go to the writer in FEntries order, and an empty Folder sends one to the root table.
    for (const TEntry& Entry : FEntries) {
        if (Entry.Folder.empty())
            Writer.AddFile(Entry.Name, Entry.Data);
        else
            Writer.AddFolderFile(Entry.Folder, Entry.Name, Entry.Data);
    }
    Writer.SavePack(FileName);
}

void TImageSkinFixture::SaveImageFolderFiles(const std::string& Folder) const {
    const bool Real = Realistic(FProfile);
    // These two PNG files go straight to disk under Folder, outside the pack, and FEntries is left
    // untouched.
    PutFileBytes(Folder + "/Ad.png", MakeSinglePng("Ad", Real ? 240 : 6, Real ? 160 : 5));
    PutFileBytes(Folder + "/Logo1.png", MakeSinglePng("Logo1", Real ? 120 : 7, Real ? 60 : 3));
}

QRgb TImageSkinFixture::PartColour(const std::string& Name, int Index) {
    // The value of std::hash is implementation-defined, so tests compare against PartColour itself
    // rather than against fixed colours.
    const std::size_t Hash = std::hash<std::string>{}(Name);
    // Red is Index + 1 wrapped to a byte, so the tiles of one name differ in red: index 0 gives
    // red 1, and index 255 wraps to 0. Green is the hash's low byte and blue its next seven bits,
    // which keeps blue at 127 or less and therefore never equal to the gap colour's 255.
    return qRgba((Index + 1) & 0xFF, static_cast<int>(Hash & 0xFF), static_cast<int>((Hash >> 8) & 0x7F),
                 255);
}

// Flat colour in the small profile; in the realistic one a pattern over it, so that the files compress
// about as well as drawn pictures.
void TImageSkinFixture::Paint(QImage& Image, const QRect& Area, QRgb Colour) const {
    // The loops use inclusive bounds because QRect's bottom() and right() are the last row and
    // column inside the area.
    for (int Y = Area.top(); Y <= Area.bottom(); ++Y)
        for (int X = Area.left(); X <= Area.right(); ++X) {
            // The noise is 0 to 63 and is XORed into red and blue only, so in the realistic
            // profile green and alpha stay exact while red and blue vary per pixel. At X = 1, Y =
            // 1 the noise is (7 + 13) ^ 1 = 21. Blue stays below 128 and so still never matches
            // the gap.
            const int Noise = Realistic(FProfile) ? ((X * 7 + Y * 13) ^ (X * Y)) & 0x3F : 0;
            Image.setPixel(
                X, Y, qRgba(qRed(Colour) ^ Noise, qGreen(Colour), qBlue(Colour) ^ Noise, qAlpha(Colour)));
        }
}

QImage TImageSkinFixture::MakeStripImage(const std::string& Name, const TConfigTileSize& Tile, int Cols,
                                         int Rows) const {
    // Gaps lie only between tiles: four tiles 6 wide with gap 1 make 4 x 6 + 3 x 1 = 27 pixels.
    const int Width = Cols * Tile.SmallWidth + (Cols - 1) * Tile.Interval;
    const int Height = Rows * Tile.SmallHeight + (Rows - 1) * Tile.Interval;
    QImage Strip(Width, Height, QImage::Format_RGBA8888);
    // The strip is filled with the gap colour first, so every pixel left between the tiles stays
    // magenta.
    Strip.fill(QColor::fromRgba(CGapColour));
    for (int Index = 0; Index < Cols * Rows; ++Index) {
        // Tiles run row by row: tile i sits at column i % Cols and row i / Cols, and each step is
        // the tile size plus the gap. With 6 columns, tile 7 lands at column 1, row 1.
        const QRect Area((Index % Cols) * (Tile.SmallWidth + Tile.Interval),
                         (Index / Cols) * (Tile.SmallHeight + Tile.Interval), Tile.SmallWidth,
                         Tile.SmallHeight);
        Paint(Strip, Area, PartColour(Name, Index));
    }
    return Strip;
}

TBytes TImageSkinFixture::MakeStripPng(const std::string& Name, const TConfigTileSize& Tile, int Cols,
                                       int Rows) const {
    return EncodePng(MakeStripImage(Name, Tile, Cols, Rows));
}

TBytes TImageSkinFixture::MakeSinglePng(const std::string& Name, int Width, int Height) const {
    QImage Picture(Width, Height, QImage::Format_RGBA8888);
    Paint(Picture, Picture.rect(), PartColour(Name));
    return EncodePng(Picture);
}

void TImageSkinFixture::PutSingles(const std::vector<std::string>& Names, int Width, int Height) {
    for (const std::string& Name : Names)
        PutFile(Name + ".png", MakeSinglePng(Name, Width, Height));
}

void TImageSkinFixture::PutFolder(const std::string& Folder, int Count, int Width, int Height) {
    for (int Index = 0; Index < Count; ++Index) {
        QImage Picture(Width, Height, QImage::Format_RGBA8888);
        // Picture Index of the folder is painted PartColour(Folder, Index) and stored inside
        // Folder under Numbered's name.
        Paint(Picture, Picture.rect(), PartColour(Folder, Index));
        PutFolderFile(Folder, Numbered(Folder, Index), EncodePng(Picture));
    }
}

TBytes EncodePng(const QImage& Image) {
    // libpng's simplified API is given RGBA8888 rows with Qt's line stride, so any source format
    // is converted first. Rgba keeps the pixels alive through both write calls.
    const QImage Rgba = Image.convertToFormat(QImage::Format_RGBA8888);
    png_image Png{};
    Png.version = PNG_IMAGE_VERSION;
    Png.width = static_cast<png_uint_32>(Rgba.width());
    Png.height = static_cast<png_uint_32>(Rgba.height());
    Png.format = PNG_FORMAT_RGBA;
    const auto Stride = static_cast<png_int_32>(Rgba.bytesPerLine());
    png_alloc_size_t Size = 0;
    // The first call, given no buffer, only reports in Size how many bytes the PNG needs; a
    // failure raises libpng's message.
    if (!png_image_write_to_memory(&Png, nullptr, &Size, 0, Rgba.constBits(), Stride, nullptr))
        throw std::runtime_error(Png.message);
    TBytes Bytes(Size);
    // The second call writes into a buffer of that size and leaves in Size the bytes actually
    // written, which resize then keeps.
    if (!png_image_write_to_memory(&Png, Bytes.data(), &Size, 0, Rgba.constBits(), Stride, nullptr))
        throw std::runtime_error(Png.message);
    Bytes.resize(Size);
    return Bytes;
}

TBytes EncodeBmp(const QImage& Image) {
    QByteArray Bytes;
    QBuffer Buffer(&Bytes);
    Buffer.open(QIODevice::WriteOnly);
    // BMP is written as 24-bit RGB888, so alpha is lost; a failed save raises runtime_error.
    if (!Image.convertToFormat(QImage::Format_RGB888).save(&Buffer, "BMP"))
        throw std::runtime_error("cannot write BMP");
    return TBytes(Bytes.begin(), Bytes.end());
}

TBytes EncodeJpeg(const QImage& Image, int Quality) {
    return TJPEGImage::Encode(Image, Quality);
}
