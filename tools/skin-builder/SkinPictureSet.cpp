/*
 * Collects a pack's files in insertion order and hands them, encoded, to a pack writer. The Add
 * calls append root files or whole folders, and pictures are kept as QImage until AddTo. AddTo
 * encodes each picture, gives each file a key from its position, and sends all root files first,
 * then every folder's pictures in order.
 */
#include "skin-builder/SkinPictureSet.h"

#include <QBuffer>

#include <cstdio>
#include <stdexcept>

namespace {

// Keys from 1 to 255 that change from file to file.
std::uint8_t FileKey(std::size_t Index) {
    // Index 0 gives 32, 1 gives 129, 2 gives 226; the modulo yields 0 to 254, so the key is never
    // 0.
    return static_cast<std::uint8_t>(1 + (Index * 97 + 31) % 255);
}

} // namespace

void TSkinPictureSet::AddPng(const std::string& Name, QImage Picture) {
    FFiles.push_back({Name, TSkinFileKind::Png, std::move(Picture), {}});
}

void TSkinPictureSet::AddJpeg(const std::string& Name, QImage Picture) {
    FFiles.push_back({Name, TSkinFileKind::Jpeg, std::move(Picture), {}});
}

void TSkinPictureSet::AddBmp(const std::string& Name, QImage Picture) {
    FFiles.push_back({Name, TSkinFileKind::Bmp, std::move(Picture), {}});
}

void TSkinPictureSet::AddText(const std::string& Name, std::string Bytes) {
    FFiles.push_back({Name, TSkinFileKind::Text, {}, std::move(Bytes)});
}

void TSkinPictureSet::AddFolder(const std::string& Name, std::vector<QImage> Pictures) {
    FFolders.push_back({Name, std::move(Pictures)});
}

const TSkinFile& TSkinPictureSet::File(const std::string& Name) const {
    // Linear search; with duplicate names the first one added wins.
    for (const auto& F : FFiles)
        if (F.Name == Name) return F;
    throw std::out_of_range("no root file " + Name);
}

const TSkinFolder& TSkinPictureSet::Folder(const std::string& Name) const {
    for (const auto& F : FFolders)
        if (F.Name == Name) return F;
    throw std::out_of_range("no folder " + Name);
}

void TSkinPictureSet::AddTo(TPackToolDoPackSteamMgr& Writer) const {
    // One running index spans root files and folder pictures, so a file's key depends on its place
    // in the whole pack, and reordering the Add calls changes the keys.
    std::size_t Index = 0;
    for (const auto& F : FFiles) {
        // Text bytes are stored exactly as given, while pictures are encoded in their own format.
        std::vector<std::uint8_t> Bytes = F.Kind == TSkinFileKind::Text
                                              ? std::vector<std::uint8_t>(F.Text.begin(), F.Text.end())
                                              : Encode(F.Picture, F.Kind);
        Writer.AddFile(F.Name, std::move(Bytes), FileKey(Index++));
    }
    for (const auto& Folder : FFolders)
        for (std::size_t I = 0; I < Folder.Pictures.size(); ++I)
            Writer.AddFolderFile(Folder.Name, FolderFileName(Folder.Name, static_cast<int>(I)),
                                 Encode(Folder.Pictures[I], TSkinFileKind::Png), FileKey(Index++));
}

std::vector<std::uint8_t> TSkinPictureSet::Encode(const QImage& Picture, TSkinFileKind Kind) {
    QByteArray Bytes;
    QBuffer Buffer(&Bytes);
    Buffer.open(QIODevice::WriteOnly);
    bool Saved = false;
    switch (Kind) {
    case TSkinFileKind::Png:
        // Converting to ARGB32 gives the encoder straight colour; the JPEG and BMP cases drop
        // alpha through RGB888.
        Saved = Picture.convertToFormat(QImage::Format_ARGB32).save(&Buffer, "PNG");
        break;
    case TSkinFileKind::Jpeg:
        Saved = Picture.convertToFormat(QImage::Format_RGB888).save(&Buffer, "JPG", 92);
        break;
    case TSkinFileKind::Bmp:
        Saved = Picture.convertToFormat(QImage::Format_RGB888).save(&Buffer, "BMP");
        break;
    // Text is never encoded here: Saved stays false and the call raises.
    case TSkinFileKind::Text:
        break;
    }
    if (!Saved) throw std::runtime_error("cannot encode a picture");
    return {Bytes.begin(), Bytes.end()};
}

std::string TSkinPictureSet::FolderFileName(const std::string& Folder, int Index) {
    char Number[16];
    // Zero-pads to two digits: ("Arrow", 3) gives Arrow03.png, index 12 gives Arrow12.png, and 100
    // or more simply gets three digits.
    std::snprintf(Number, sizeof Number, "%.2d", Index);
    return Folder + Number + ".png";
}
