// Reader of a resource pack: loads the whole file into memory once, checks its digest, removes the
// scrambling in place and hands out single files as fresh memory streams. Format in PackToolGlobalST.h.
#pragma once

#include "resources/MemoryStream.h"
#include "resources/PackToolGlobalST.h"
#include "resources/PngObject.h"

#include <cstddef>
#include <memory>
#include <string>

class TPackToolDoUnpackSteamMgr {
public:
    TPackToolDoUnpackSteamMgr();

    // Loads, checks and de-scrambles the pack. Raises "文件版本不一致" for a version other than 3,
    // "文件中没有资源" for an empty file table, "文件已经被损坏" for a bad digest length, a digest mismatch,
    // a file range outside the data area or files larger together than it, EFOpenError when the file
    // cannot be read and EReadError when it ends inside the header or the tables. Always clears first, so
    // a reader can be loaded again.
    void LoadPack(const std::string& FileName);

    // Looks the name up in the root table only. Found with a size above 0: a new stream holding a copy of
    // the file, positioned at its end (rewind it before reading), and true. Otherwise false and no stream.
    bool ExtractFile(const std::string& Name, std::unique_ptr<TMemoryStream>& Stream) const;
    // The first folder of that name, or null.
    const TPackFileFolder* FindFolder(const std::string& Name) const;
    // As ExtractFile, inside the folder's table.
    bool ExtractFolderFile(const TPackFileFolder& Folder, const std::string& Name,
                           std::unique_ptr<TMemoryStream>& Stream) const;
    // Decodes Name00.png, Name01.png, ... of the folder Name into Pictures, which must be empty, up to the
    // first missing or empty number. False only when there is no such folder.
    bool LoadPngSequence(const std::string& FolderName, TPngObjectAry& Pictures) const;

    // Empties the tables and releases the pack's memory.
    void ClearPack();

    const std::string& PackFileName() const { return FPackFileName; }
    const TPackFileHeader& Header() const { return FHeader; }
    std::size_t DigestPos() const { return FDigestPos; }
    std::size_t DataStart() const { return FDataStart; }
    const TMemoryStream& PackData() const { return FPackData; }

private:
    void ReadTables();
    void CheckFileRanges() const;
    void VerifyAndDescramble();
    bool CopyOut(const TPackFileInfo* File, std::unique_ptr<TMemoryStream>& Stream) const;

    std::string FPackFileName;
    TPackFileHeader FHeader;
    std::size_t FDigestPos = 0;
    std::size_t FDataStart = 0;
    TMemoryStream FPackData;
};
