// The loading primitives of the image manager: single pictures from the pack root, strips cut into
// tiles, numbered picture folders, button pictures, numbers, animations and card picture sets. Each
// raises the skin's message when a source is missing or holds the wrong number or size of pictures.
#pragma once

#include "resources/BitmapImageList.h"
#include "resources/JPEGImage.h"
#include "resources/PackToolDoUnpackSteamMgr.h"
#include "resources/PluginBmpImageDivMgr.h"
#include "resources/PluginPngImageDivMgr.h"
#include "resources/TemplateImageGlobalST.h"
#include "resources/TemplatePicConfigST.h"

#include <array>
#include <memory>
#include <string>

class TTemplateImageLoader {
    enum class TCountRule { AtLeast, Exactly };

public:
    // The pack must stay loaded while pictures are read.
    explicit TTemplateImageLoader(const TPackToolDoUnpackSteamMgr& Pack) : FPack(Pack) {}

    // Root files; "没有找到Png图片", "没有找到Jpg图片", "没有找到Bmp图片" when missing.
    TPngObject LoadPng(const std::string& Name) const;
    std::unique_ptr<TJPEGImage> LoadJpeg(const std::string& Name) const;
    TCorvinBitmap LoadBmp(const std::string& Name) const;

    // The bitmap cut with the configured tile size and gap; its first Count tiles, drawn with TransColor
    // transparent, replace the list's images. Fewer tiles: "图片列表数量错误".
    void LoadImageList(const std::string& Name, const TConfigImageList& Config, int Count,
                       TBitmapImageList& List);

    // Tiles 0 ... 3 of the strip (at least 4), or pictures 0 ... 3 of the folder (at least 4).
    TPngButtonPictures LoadButtonFromStrip(const std::string& Name, const TConfigPngButton& Config);
    TPngButtonPictures LoadButtonFromFolder(const std::string& Folder) const;
    // The label and a strip of exactly 10 digit tiles.
    TPngLabelDigits LoadLabelWithDigits(const std::string& Label, const std::string& Digits,
                                        const TConfigTileSize& TileSize);
    TPngDigitPictures LoadDigits(const std::string& Name, const TConfigTileSize& TileSize);
    // A strip of exactly 12 tiles: plus, minus, digits 0 ... 9.
    TPngSignedNumberPictures LoadTwelveTileNumber(const std::string& Name, const TConfigTileSize& TileSize);
    // The first 10 tiles of a strip of at least 10.
    TPngDigitPictures LoadLeadingDigits(const std::string& Name, const TConfigTileSize& TileSize);

    // A folder of exactly N pictures.
    template <std::size_t N> std::array<TPngObject, N> LoadFolderPictures(const std::string& Folder) const {
        return TakeFirst<N>(LoadFolder(Folder, N, TCountRule::Exactly));
    }

    // Animations from a folder of at least one picture. A frame-table animation first needs a
    // TotalFrameCount of at least 2 ("动画至少有2帧") and at most CMaxAnimationFrames ("动画帧数过多").
    TPngAnimationPic LoadAnimation(const std::string& Folder, const TConfigPngAnimation& Config) const;
    TPngAnimationPic LoadAlterAnimation(const std::string& Folder,
                                        const TConfigAlterPngAnimation& Config) const;

    // Exactly 59 pictures ("图片列表数量错误"), each of the layout's card size ("图片大小数量错误"), spread
    // over the 67 slots of TCardPictureSet.
    TCardPictureSet LoadCardPictureSet(const std::string& Folder, const TConfigCardLayout& Layout) const;

    static constexpr int CMaxAnimationFrames = 100000;

private:
    template <std::size_t N> static std::array<TPngObject, N> TakeFirst(const TPngObjectAry& Pictures) {
        std::array<TPngObject, N> Result;
        for (std::size_t Index = 0; Index < N; ++Index)
            Result[Index] = *Pictures[Index];
        return Result;
    }
    // The folder's pictures, at least or exactly Count of them.
    TPngObjectAry LoadFolder(const std::string& Folder, std::size_t Count, TCountRule Rule) const;
    // The first N tiles of the strip, which has at least or exactly N.
    template <std::size_t N>
    std::array<TPngObject, N> LoadTiles(const std::string& Name, const TConfigTileSize& TileSize,
                                        TCountRule Rule);

    const TPackToolDoUnpackSteamMgr& FPack;
    TPluginPngImageDivMgr FPngDivider;
    TPluginBmpImageDivMgr FBmpDivider;
};
