/*
 * Reads pictures from the pack and shapes them into the skin's records. Single files are extracted
 * into memory streams and decoded, strips are cut by the PNG or bitmap divider, and folders come
 * from the pack's PNG sequence. Each result is checked against the count or size it needs. The
 * dividers are members whose tile size is set before each cut, so the strip methods are not const.
 */
#include "resources/TemplateImageLoader.h"

#include "resources/PngAnimationBuilder.h"

#include <stdexcept>

namespace {

const char* const SPngNotFound = "没有找到Png图片";
const char* const SJpgNotFound = "没有找到Jpg图片";
const char* const SBmpNotFound = "没有找到Bmp图片";
const char* const SWrongPictureCount = "图片列表数量错误";
const char* const SWrongCardSize = "图片大小数量错误";
const char* const STooFewFrames = "动画至少有2帧";
const char* const STooManyFrames = "动画帧数过多";

// 59 = 4 suits x 13 faces + 2 jokers + 3 backs + 2 overlays.
constexpr std::size_t CCardPictureCount = 59;

[[noreturn]] void RaiseWrongCount() {
    throw std::runtime_error(SWrongPictureCount);
}

// The 59 pictures of a card folder in their 67 slots: per suit 13 faces (ace, two, three ... king) and
// the ace and two again for the ranks 14 and 15; then the jokers, the three backs and the two overlays.
TCardPictureSet SpreadCardPictures(const TPngObjectAry& Pictures) {
    TCardPictureSet Slots;
    std::size_t Next = 0;
    for (std::size_t Suit = 0; Suit < 4; ++Suit) {
        // Suit blocks start at slots 0, 15, 30 and 45, leaving slots 13 and 14 of each block for
        // the repeated faces.
        const std::size_t First = 15 * Suit;
        for (std::size_t Face = 0; Face < 13; ++Face)
            Slots[First + Face] = *Pictures[Next++];
        // Slot 13 copies the ace and slot 14 the two; for the second suit that is 28 from 15 and
        // 29 from 16.
        Slots[First + 13] = Slots[First];
        Slots[First + 14] = Slots[First + 1];
    }
    // After four suits Next is 52, so slots 60 ... 66 take pictures 52 ... 58; the caller ensures
    // there are exactly 59.
    for (std::size_t Slot = 60; Slot < Slots.size(); ++Slot)
        Slots[Slot] = *Pictures[Next++];
    return Slots;
}

} // namespace

TPngObject TTemplateImageLoader::LoadPng(const std::string& Name) const {
    std::unique_ptr<TMemoryStream> Stream;
    // A file missing from the pack raises; otherwise the stream is rewound, since decoding starts
    // at its position.
    if (!FPack.ExtractFile(Name, Stream)) throw std::runtime_error(SPngNotFound);
    Stream->SetPosition(0);
    TPngObject Picture;
    Picture.LoadFromStream(*Stream);
    return Picture;
}

std::unique_ptr<TJPEGImage> TTemplateImageLoader::LoadJpeg(const std::string& Name) const {
    std::unique_ptr<TMemoryStream> Stream;
    if (!FPack.ExtractFile(Name, Stream)) throw std::runtime_error(SJpgNotFound);
    Stream->SetPosition(0);
    auto Picture = std::make_unique<TJPEGImage>();
    Picture->LoadFromStream(*Stream);
    return Picture;
}

TCorvinBitmap TTemplateImageLoader::LoadBmp(const std::string& Name) const {
    std::unique_ptr<TMemoryStream> Stream;
    if (!FPack.ExtractFile(Name, Stream)) throw std::runtime_error(SBmpNotFound);
    Stream->SetPosition(0);
    TCorvinBitmap Picture;
    Picture.LoadFromStream(*Stream);
    return Picture;
}

void TTemplateImageLoader::LoadImageList(const std::string& Name, const TConfigImageList& Config, int Count,
                                         TBitmapImageList& List) {
    const TCorvinBitmap Bitmap = LoadBmp(Name);
    FBmpDivider.SetTileSize({Config.SmallWidth, Config.SmallHeight, Config.Interval});
    TBitmapAry Tiles;
    FBmpDivider.DivideImage(&Bitmap, Tiles, Count);
    // The check uses the grid's full tile count, taken after the cut.
    if (FBmpDivider.TileCount() < Count) RaiseWrongCount();
    List.SetSize(FBmpDivider.TileWidth, FBmpDivider.TileHeight);
    for (int Index = 0; Index < Count; ++Index)
        List.AddMasked(*Tiles[static_cast<std::size_t>(Index)], Config.TransColor);
}

template <std::size_t N>
std::array<TPngObject, N> TTemplateImageLoader::LoadTiles(const std::string& Name,
                                                          const TConfigTileSize& TileSize, TCountRule Rule) {
    const TPngObject Strip = LoadPng(Name);
    FPngDivider.SetTileSize(TileSize);
    TPngObjectAry Tiles;
    // Only N tiles are made, but TileCount then reports every tile the strip holds, which lets
    // Exactly reject a strip with extra tiles.
    FPngDivider.DivideImage(&Strip, Tiles, static_cast<int>(N));
    const auto Count = static_cast<std::size_t>(FPngDivider.TileCount());
    // E.g. N = 10 and a strip of 12 tiles: AtLeast passes and returns tiles 0 ... 9, while Exactly
    // raises.
    if (Count < N || (Rule == TCountRule::Exactly && Count != N)) RaiseWrongCount();
    // Tiles holds N entries here, so TakeFirst reads only made tiles.
    return TakeFirst<N>(Tiles);
}

TPngButtonPictures TTemplateImageLoader::LoadButtonFromStrip(const std::string& Name,
                                                             const TConfigPngButton& Config) {
    // Tiles past the four button states are ignored.
    return LoadTiles<4>(Name, Config.TileSize, TCountRule::AtLeast);
}

TPngButtonPictures TTemplateImageLoader::LoadButtonFromFolder(const std::string& Folder) const {
    return TakeFirst<4>(LoadFolder(Folder, 4, TCountRule::AtLeast));
}

TPngLabelDigits TTemplateImageLoader::LoadLabelWithDigits(const std::string& Label, const std::string& Digits,
                                                          const TConfigTileSize& TileSize) {
    TPngLabelDigits Result;
    // The label is loaded before the digits, so a missing label raises first.
    Result.Label = LoadPng(Label);
    Result.Digits = LoadDigits(Digits, TileSize);
    return Result;
}

TPngDigitPictures TTemplateImageLoader::LoadDigits(const std::string& Name, const TConfigTileSize& TileSize) {
    return LoadTiles<10>(Name, TileSize, TCountRule::Exactly);
}

TPngSignedNumberPictures TTemplateImageLoader::LoadTwelveTileNumber(const std::string& Name,
                                                                    const TConfigTileSize& TileSize) {
    return LoadTiles<12>(Name, TileSize, TCountRule::Exactly);
}

TPngDigitPictures TTemplateImageLoader::LoadLeadingDigits(const std::string& Name,
                                                          const TConfigTileSize& TileSize) {
    return LoadTiles<10>(Name, TileSize, TCountRule::AtLeast);
}

TPngObjectAry TTemplateImageLoader::LoadFolder(const std::string& Folder, std::size_t Count,
                                               TCountRule Rule) const {
    TPngObjectAry Pictures;
    FPack.LoadPngSequence(Folder, Pictures);
    // The count is checked only after the whole folder is decoded.
    if (Pictures.size() < Count || (Rule == TCountRule::Exactly && Pictures.size() != Count))
        RaiseWrongCount();
    return Pictures;
}

TPngAnimationPic TTemplateImageLoader::LoadAnimation(const std::string& Folder,
                                                     const TConfigPngAnimation& Config) const {
    // Every picture from the first on gives one frame.
    return BuildPngAnimation(LoadFolder(Folder, 1, TCountRule::AtLeast), Config.Frame);
}

TPngAnimationPic TTemplateImageLoader::LoadAlterAnimation(const std::string& Folder,
                                                          const TConfigAlterPngAnimation& Config) const {
    // Checked before the folder is read, so a bad count raises without decoding any picture.
    if (Config.TotalFrameCount < 2) throw std::runtime_error(STooFewFrames);
    if (Config.TotalFrameCount > CMaxAnimationFrames) throw std::runtime_error(STooManyFrames);
    return BuildAlterPngAnimation(LoadFolder(Folder, 1, TCountRule::AtLeast), Config);
}

TCardPictureSet TTemplateImageLoader::LoadCardPictureSet(const std::string& Folder,
                                                         const TConfigCardLayout& Layout) const {
    // Every picture must match the layout's card size exactly, and the first mismatch raises.
    const TPngObjectAry Pictures = LoadFolder(Folder, CCardPictureCount, TCountRule::Exactly);
    for (const auto& Picture : Pictures)
        if (Picture->Width() != Layout.CardImageList.SmallWidth ||
            Picture->Height() != Layout.CardImageList.SmallHeight)
            throw std::runtime_error(SWrongCardSize);
    return SpreadCardPictures(Pictures);
}
