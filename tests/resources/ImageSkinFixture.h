// A complete skin for the image manager, written by the pack writer: "GameImage.ini" from a typed layout
// record and every picture the skin needs (docs/skin-contents.md). Each single picture, strip tile and
// folder picture is painted in a colour of its own (PartColour), so tests can tell which one landed
// where; strip gaps are magenta. The small profile is for tests, the realistic one has the sizes of a
// real skin for benchmarks.
#pragma once

#include "resources/ResourceTestSupport.h"
#include "resources/TemplatePicConfigST.h"

#include <QImage>

#include <string>
#include <vector>

enum class TSkinProfile { Small, Realistic };

class TImageSkinFixture {
public:
    explicit TImageSkinFixture(TSkinProfile Profile = TSkinProfile::Small);

    // Written as "GameImage.ini" by SavePack; the pictures were made from its sizes at construction.
    TTemplatePicConfig Config;

    // Adds or replaces an entry.
    void PutFile(const std::string& Name, TBytes Data);
    void PutFolderFile(const std::string& Folder, const std::string& Name, TBytes Data);
    // False when there was no such entry.
    bool RemoveFile(const std::string& Name);
    bool RemoveFolderFile(const std::string& Folder, const std::string& Name);

    void SavePack(const std::string& FileName) const;
    // "Ad.png" and "Logo1.png".
    void SaveImageFolderFiles(const std::string& Folder) const;

    // The colour of part Index (tile or folder picture; 0 for a single picture) of the entry Name (file
    // name without extension, or folder name). Opaque.
    static QRgb PartColour(const std::string& Name, int Index = 0);
    static constexpr QRgb CGapColour = 0xFFFF00FF;
    // A strip of Cols x Rows tiles with the given tile size and gap, tile i in PartColour(Name, i).
    TBytes MakeStripPng(const std::string& Name, const TConfigTileSize& Tile, int Cols, int Rows = 1) const;
    // Pictures Name00.png ... of a folder, each Width x Height.
    void PutFolder(const std::string& Folder, int Count, int Width, int Height);

private:
    struct TEntry {
        std::string Folder; // empty for the root
        std::string Name;
        TBytes Data;
    };

    QImage MakeStripImage(const std::string& Name, const TConfigTileSize& Tile, int Cols, int Rows) const;
    void Paint(QImage& Image, const QRect& Area, QRgb Colour) const;
    TBytes MakeSinglePng(const std::string& Name, int Width, int Height) const;
    void PutSingles(const std::vector<std::string>& Names, int Width, int Height);
    void BuildLayout();
    void BuildPictures();

    TSkinProfile FProfile;
    std::vector<TEntry> FEntries;
};

// Encoders for test pictures.
TBytes EncodePng(const QImage& Image);
TBytes EncodeBmp(const QImage& Image);
TBytes EncodeJpeg(const QImage& Image, int Quality = 90);
