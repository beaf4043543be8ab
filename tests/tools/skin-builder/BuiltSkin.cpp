/*
 * Opens a skin pack through a configuration manager and reads files back out of it, either as
 * stored bytes or as pictures decoded by Qt. Open comes first, and the other helpers read through
 * the manager it returns. Each helper throws std::runtime_error, naming the file or folder, when
 * the pack lacks it.
 */
#include "tools/skin-builder/BuiltSkin.h"

#include <QByteArray>

#include <stdexcept>

namespace {

// Qt picks the decoder from the bytes themselves, so bytes in a format it does not know give a
// null image rather than an error.
QImage Decode(const std::uint8_t* Data, std::size_t Size) {
    return QImage::fromData(QByteArray(reinterpret_cast<const char*>(Data), static_cast<qsizetype>(Size)));
}

} // namespace

std::unique_ptr<TTemplatePicConfigMgr> TBuiltSkin::Open(const TSkinScheme& Scheme) {
    auto Mgr = std::make_unique<TTemplatePicConfigMgr>();
    Mgr->PackMgr().LoadPack(PackFile(Scheme));
    // The picture configuration is read only after LoadPack, because the layout it parses is a
    // file of that pack.
    Mgr->LoadPicConfig();
    return Mgr;
}

std::vector<std::uint8_t> TBuiltSkin::RootBytes(const TTemplatePicConfigMgr& Mgr, const std::string& Name) {
    std::unique_ptr<TMemoryStream> Stream;
    if (!Mgr.PackMgr().ExtractFile(Name, Stream)) throw std::runtime_error("no root file " + Name);
    // The stream's bytes are copied into the vector, so the result outlives the stream that is
    // freed on return.
    return {Stream->Memory(), Stream->Memory() + Stream->Size()};
}

QImage TBuiltSkin::RootPicture(const TTemplatePicConfigMgr& Mgr, const std::string& Name) {
    const std::vector<std::uint8_t> Bytes = RootBytes(Mgr, Name);
    return Decode(Bytes.data(), Bytes.size());
}

std::vector<QImage> TBuiltSkin::FolderPictures(const TTemplatePicConfigMgr& Mgr, const std::string& Folder) {
    const TPackFileFolder* Found = Mgr.PackMgr().FindFolder(Folder);
    if (!Found) throw std::runtime_error("no folder " + Folder);
    std::vector<QImage> Pictures;
    for (const TPackFileInfo& File : Found->Files) {
        std::unique_ptr<TMemoryStream> Stream;
        // Files are taken in the folder's stored order, so index N of the result is the folder's
        // Nth file.
        if (!Mgr.PackMgr().ExtractFolderFile(*Found, File.FileName, Stream))
            throw std::runtime_error("no file " + File.FileName);
        Pictures.push_back(Decode(Stream->Memory(), Stream->Size()));
    }
    return Pictures;
}
