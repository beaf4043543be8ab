/*
 * Loads fuzz bytes into a pack reader that takes only a file name, by writing them to one scratch
 * file first. Builds deterministic packs of root files with the packer. Reads back every root
 * file, every folder file and each folder's PNG sequence from a loaded pack.
 */
#include "resources/FuzzPackFiles.h"

#include "resources/FuzzScratch.h"
#include "resources/PackToolDoPackSteamMgr.h"

namespace {

// The pack key and the one key shared by every file in PackRootFiles; being fixed, the same files
// always give the same bytes.
constexpr std::uint8_t CPackKey = 0x5A;
constexpr std::uint8_t CFileKey = 0xA7;

} // namespace

void LoadPackBytes(TPackToolDoUnpackSteamMgr& Pack, const void* Data, std::size_t Size) {
    // Built once: every call reuses and overwrites the same "pack.dat".
    static const std::string File = FuzzScratchPath("pack.dat");
    WriteFuzzScratchFile(File, Data, Size);
    Pack.LoadPack(File);
}

std::vector<std::uint8_t>
PackRootFiles(const std::vector<std::pair<std::string, std::vector<std::uint8_t>>>& Files) {
    TPackToolDoPackSteamMgr Writer;
    Writer.SetPackKey(CPackKey);
    Writer.SetCreateTime(CFuzzPackCreateTime);
    for (const auto& [Name, Bytes] : Files)
        Writer.AddFile(Name, Bytes, CFileKey);
    return Writer.SavePackToBytes();
}

void ReadWholePack(const TPackToolDoUnpackSteamMgr& Pack) {
    for (const TPackFileInfo& File : Pack.Header().Files) {
        std::unique_ptr<TMemoryStream> Stream;
        Pack.ExtractFile(File.FileName, Stream);
    }
    for (const TPackFileFolder& Folder : Pack.Header().Folders) {
        // A listed folder is looked up again by its name, so that FindFolder is exercised as well
        // as the listing.
        const TPackFileFolder* Found = Pack.FindFolder(Folder.FolderName);
        if (!Found) continue; // a name without a UTF-8 round trip cannot be asked for
        for (const TPackFileInfo& File : Found->Files) {
            std::unique_ptr<TMemoryStream> Stream;
            Pack.ExtractFolderFile(*Found, File.FileName, Stream);
        }
        TPngObjectAry Pictures;
        // Decoding can raise std::runtime_error for a bad picture, which ends the whole read.
        Pack.LoadPngSequence(Folder.FolderName, Pictures);
    }
}
