// Fuzz target: picture decoding through the image loader. The input is [kind][a][b][c] and a payload:
//   kind % 6  0: PNG, 1: 24-bit BMP, 2: JPEG: the payload is a picture, the root file of a pack, loaded
//                by the image loader as the image manager loads single pictures;
//             3: the payload is a PNG strip cut into four button tiles of a x b pixels, c pixels apart;
//             4: the payload is a BMP cut into an image list of four a x b tiles, c pixels apart, magenta
//                drawn transparent;
//             5: the payload is the text of every frame list (FramePicIndex, FrameLeft, FrameTop and
//                FramePlayCount) of a frame-table animation of a + 256 (b % 4) frames over three pictures,
//                c milliseconds apart.
// Sizes, gaps and the interval are signed bytes, so that negative ones come too.
#include "resources/FuzzGuiApp.h"
#include "resources/FuzzPackFiles.h"
#include "resources/PackToolDoPackSteamMgr.h"
#include "resources/PngImageProcessor.h"
#include "resources/TemplateImageLoader.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>

namespace {

enum TKind { Png, Bmp, Jpeg, PngStrip, BmpList, FrameLists, KindCount };

constexpr std::size_t CHeaderBytes = 4;
constexpr std::int32_t CMagenta = 0xFF00FF;
constexpr int CAnimationPictures = 3;

const char* PictureName(int Kind) {
    switch (Kind) {
    case Bmp:
    case BmpList:
        return "Picture.bmp";
    case Jpeg:
        return "Picture.jpg";
    default:
        return "Picture.png";
    }
}

TConfigTileSize TileSize(const std::uint8_t* Header) {
    return {static_cast<std::int8_t>(Header[1]), static_cast<std::int8_t>(Header[2]),
            static_cast<std::int8_t>(Header[3])};
}

std::vector<std::uint8_t> BlankPng(int Width, int Height) {
    TMemoryStream Stream;
    WriteBlankPng(Width, Height, Stream);
    return {Stream.Memory(), Stream.Memory() + Stream.Size()};
}

// The folder "Ani" of three blank pictures for the animations, packed and loaded once.
const TPackToolDoUnpackSteamMgr& AnimationPack() {
    static const TPackToolDoUnpackSteamMgr Pack = [] {
        TPackToolDoPackSteamMgr Writer;
        Writer.AddFile("Readme.txt", {'A', 'n', 'i'});
        for (int Index = 0; Index < CAnimationPictures; ++Index)
            Writer.AddFolderFile("Ani", "Ani0" + std::to_string(Index) + ".png", BlankPng(Index + 1, 2));
        const std::vector<std::uint8_t> Bytes = Writer.SavePackToBytes();
        TPackToolDoUnpackSteamMgr Loaded;
        LoadPackBytes(Loaded, Bytes.data(), Bytes.size());
        return Loaded;
    }();
    return Pack;
}

void LoadAnimation(const std::uint8_t* Header, const std::uint8_t* Text, std::size_t Size) {
    TConfigAlterPngAnimation Config;
    Config.TotalFrameCount = Header[1] + 256 * (Header[2] % 4);
    Config.FrameInterval = static_cast<std::int8_t>(Header[3]);
    Config.FramePicIndex.assign(reinterpret_cast<const char*>(Text), Size);
    Config.FrameLeft = Config.FrameTop = Config.FramePlayCount = Config.FramePicIndex;
    TTemplateImageLoader(AnimationPack()).LoadAlterAnimation("Ani", Config);
}

void LoadPicture(int Kind, const std::uint8_t* Header, const std::uint8_t* Picture, std::size_t Size) {
    TPackToolDoUnpackSteamMgr Pack;
    const std::vector<std::uint8_t> Bytes = PackRootFiles({{PictureName(Kind), {Picture, Picture + Size}}});
    LoadPackBytes(Pack, Bytes.data(), Bytes.size());
    TTemplateImageLoader Loader(Pack);
    switch (Kind) {
    case Png:
        Loader.LoadPng(PictureName(Kind));
        break;
    case Bmp:
        Loader.LoadBmp(PictureName(Kind));
        break;
    case Jpeg:
        Loader.LoadJpeg(PictureName(Kind));
        break;
    case PngStrip:
        Loader.LoadButtonFromStrip(PictureName(Kind), TConfigPngButton{TileSize(Header), {}, {}});
        break;
    case BmpList: {
        const TConfigTileSize Tile = TileSize(Header);
        TBitmapImageList List;
        Loader.LoadImageList(PictureName(Kind), {CMagenta, Tile.SmallWidth, Tile.SmallHeight, Tile.Interval},
                             4, List);
        break;
    }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    StartFuzzGuiApp();
    AnimationPack();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    if (Size < CHeaderBytes) return 0;
    const int Kind = Data[0] % KindCount;
    try {
        if (Kind == FrameLists)
            LoadAnimation(Data, Data + CHeaderBytes, Size - CHeaderBytes);
        else
            LoadPicture(Kind, Data, Data + CHeaderBytes, Size - CHeaderBytes);
    } catch (const std::runtime_error&) {
        // the decoders' "Invalid ... image" and the loader's messages for a wrong size or count
    }
    return 0;
}
