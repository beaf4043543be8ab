#include "PackToolDoUnpackSteamMgr.h"

#include "PackDigest.h"
#include "platform/ByteStream.h"
#include "platform/GbkText.h"

#include <cstdio>
#include <cstring>
#include <optional>
#include <stdexcept>

namespace {

const char* const SVersionMismatch = "文件版本不一致";
const char* const SPackDamaged = "文件已经被损坏";
const char* const SPackEmpty = "文件中没有资源";

std::string ReadCountedString(TByteReader& Reader) {
    const auto Length = Reader.Read<std::uint16_t>();
    const std::uint8_t* Bytes = Reader.Take(Length);
    return std::string(reinterpret_cast<const char*>(Bytes), Length);
}

TPackFileInfoAry ReadFileTable(TByteReader& Reader) {
    const auto Count = Reader.Read<std::uint16_t>();
    if (Count == 0) throw std::runtime_error(SPackEmpty);
    TPackFileInfoAry Files(Count);
    for (TPackFileInfo& File : Files) {
        File.FileKey = Reader.Read<std::uint8_t>();
        File.FileNameGbk = ReadCountedString(Reader);
        File.FileName = GbkToUtf8(File.FileNameGbk);
        File.FileOffset = Reader.Read<std::int64_t>();
        File.FileSize = Reader.Read<std::int64_t>();
    }
    return Files;
}

// The name as the pack stores it; none when it has no GBK form (no pack entry can carry it then).
std::optional<std::string> PackNameOf(const std::string& Utf8Name) {
    std::string Gbk = Utf8ToGbk(Utf8Name);
    if (GbkToUtf8(Gbk) != Utf8Name) return std::nullopt;
    return Gbk;
}

const TPackFileInfo* FindFileByName(const TPackFileInfoAry& Files, const std::string& Utf8Name) {
    const std::optional<std::string> Gbk = PackNameOf(Utf8Name);
    return Gbk ? FindPackFile(Files, *Gbk) : nullptr;
}

template <typename Visit> void ForEachFile(const TPackFileHeader& Header, Visit&& Body) {
    for (const TPackFileInfo& File : Header.Files) Body(File);
    for (const TPackFileFolder& Folder : Header.Folders)
        for (const TPackFileInfo& File : Folder.Files) Body(File);
}

} // namespace

TPackToolDoUnpackSteamMgr::TPackToolDoUnpackSteamMgr() { ClearPack(); }

void TPackToolDoUnpackSteamMgr::LoadPack(const std::string& FileName) {
    FPackFileName = FileName;
    ClearPack();
    FPackData.LoadFromFile(FileName);
    ReadTables();
    CheckFileRanges();
    VerifyDigest();
    Descramble();
}

void TPackToolDoUnpackSteamMgr::ReadTables() {
    TByteReader Reader(FPackData.Memory(), FPackData.Size());
    FHeader.Version = Reader.Read<std::int32_t>();
    if (FHeader.Version != CPackVersion) throw std::runtime_error(SVersionMismatch);
    FHeader.CreateTime = Reader.Read<double>();
    FHeader.PackKey = Reader.Read<std::uint8_t>();
    FDigestPos = Reader.Position();
    if (Reader.Read<std::uint16_t>() != CPackDigestSize) throw std::runtime_error(SPackDamaged);
    Reader.ReadBytes(FHeader.Digest.data(), FHeader.Digest.size());
    FHeader.Files = ReadFileTable(Reader);
    FHeader.Folders.resize(Reader.Read<std::uint16_t>());
    for (TPackFileFolder& Folder : FHeader.Folders) {
        Folder.FolderNameGbk = ReadCountedString(Reader);
        Folder.FolderName = GbkToUtf8(Folder.FolderNameGbk);
        Folder.Files = ReadFileTable(Reader);
    }
    FDataStart = Reader.Position();
}

// Every byte that is de-scrambled or copied out later lies inside the data area; a table that points
// elsewhere is a damaged pack. Entries of size 0 or below are never touched and need no range.
void TPackToolDoUnpackSteamMgr::CheckFileRanges() const {
    const auto Start = static_cast<std::int64_t>(FDataStart);
    const auto End = static_cast<std::int64_t>(FPackData.Size());
    ForEachFile(FHeader, [&](const TPackFileInfo& File) {
        if (File.FileSize > 0 && (File.FileOffset < Start || File.FileOffset > End || File.FileSize > End - File.FileOffset))
            throw std::runtime_error(SPackDamaged);
    });
}

void TPackToolDoUnpackSteamMgr::VerifyDigest() {
    std::uint8_t* Pack = FPackData.Memory();
    const std::uint16_t Length = CPackDigestSize;
    std::memcpy(Pack + FDigestPos, &Length, sizeof Length);
    std::memset(Pack + FDigestPos + sizeof Length, 0, CPackDigestSize);
    if (!SamePackDigest(FHeader.Digest, Md5Of(Pack, FPackData.Size()))) throw std::runtime_error(SPackDamaged);
}

void TPackToolDoUnpackSteamMgr::Descramble() {
    std::uint8_t* Pack = FPackData.Memory();
    XorPackBytes(Pack + FDataStart, FPackData.Size() - FDataStart, FHeader.PackKey);
    ForEachFile(FHeader, [&](const TPackFileInfo& File) {
        if (File.FileSize > 0)
            XorPackBytes(Pack + File.FileOffset, static_cast<std::size_t>(File.FileSize), File.FileKey);
    });
}

bool TPackToolDoUnpackSteamMgr::CopyOut(const TPackFileInfo* File, std::unique_ptr<TMemoryStream>& Stream) const {
    if (!File || File->FileSize <= 0) return false;
    // Ranges were checked when the pack was loaded.
    Stream = std::make_unique<TMemoryStream>(FPackData.Memory() + File->FileOffset,
                                             static_cast<std::size_t>(File->FileSize));
    Stream->SetPosition(Stream->Size());
    return true;
}

bool TPackToolDoUnpackSteamMgr::ExtractFile(const std::string& Name, std::unique_ptr<TMemoryStream>& Stream) const {
    return CopyOut(FindFileByName(FHeader.Files, Name), Stream);
}

const TPackFileFolder* TPackToolDoUnpackSteamMgr::FindFolder(const std::string& Name) const {
    const std::optional<std::string> Gbk = PackNameOf(Name);
    if (!Gbk) return nullptr;
    for (const TPackFileFolder& Folder : FHeader.Folders)
        if (SamePackName(Folder.FolderNameGbk, *Gbk)) return &Folder;
    return nullptr;
}

bool TPackToolDoUnpackSteamMgr::ExtractFolderFile(const TPackFileFolder& Folder, const std::string& Name,
                                                  std::unique_ptr<TMemoryStream>& Stream) const {
    return CopyOut(FindFileByName(Folder.Files, Name), Stream);
}

bool TPackToolDoUnpackSteamMgr::LoadPngSequence(const std::string& FolderName, TPngObjectAry& Pictures) const {
    if (!Pictures.empty()) throw std::logic_error("LoadPngSequence needs an empty picture list");
    const TPackFileFolder* Folder = FindFolder(FolderName);
    if (!Folder) return false;
    for (int N = 0;; ++N) {
        char Number[16];
        std::snprintf(Number, sizeof Number, "%.2d", N);
        std::unique_ptr<TMemoryStream> Stream;
        if (!ExtractFolderFile(*Folder, FolderName + Number + ".png", Stream)) break;
        Stream->SetPosition(0);
        Pictures.push_back(std::make_unique<TPngObject>());
        Pictures.back()->LoadFromStream(*Stream);
    }
    return true;
}

void TPackToolDoUnpackSteamMgr::ClearPack() {
    FHeader = TPackFileHeader{};
    FHeader.CreateTime = PackDateTimeNow();
    FDigestPos = 0;
    FDataStart = 0;
    FPackData.Clear();
}
