#include "resources/PackToolDoUnpackSteamMgr.h"

#include "base/ByteStream.h"
#include "base/GbkText.h"
#include "resources/Md5Digest.h"
#include "resources/PackDigest.h"

#include <algorithm>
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

// The fewest bytes a file entry and a folder take; a count is never trusted for more entries than the bytes
// left can hold, so that a short file claiming full tables allocates no more than its bytes can fill.
constexpr std::size_t CMinFileEntry = 1 + 2 + 8 + 8;
constexpr std::size_t CMinFolder = 2 + 2;

std::size_t PlausibleCount(const TByteReader& Reader, std::size_t Count, std::size_t MinSize) {
    return std::min(Count, Reader.Remaining() / MinSize);
}

TPackFileInfoAry ReadFileTable(TByteReader& Reader) {
    const auto Count = Reader.Read<std::uint16_t>();
    if (Count == 0) throw std::runtime_error(SPackEmpty);
    TPackFileInfoAry Files;
    Files.reserve(PlausibleCount(Reader, Count, CMinFileEntry));
    for (int Index = 0; Index < Count; ++Index) {
        TPackFileInfo& File = Files.emplace_back();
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
    for (const TPackFileInfo& File : Header.Files)
        Body(File);
    for (const TPackFileFolder& Folder : Header.Folders)
        for (const TPackFileInfo& File : Folder.Files)
            Body(File);
}

// XORs the files' bytes with their keys, a span of the pack at a time, the spans in ascending order.
class TFileKeyDescrambler {
public:
    explicit TFileKeyDescrambler(const TPackFileHeader& Header) {
        ForEachFile(Header, [&](const TPackFileInfo& File) {
            if (File.FileSize > 0)
                FPending.push_back({static_cast<std::size_t>(File.FileOffset),
                                    static_cast<std::size_t>(File.FileOffset + File.FileSize), File.FileKey});
        });
        std::sort(FPending.begin(), FPending.end(),
                  [](const TRange& A, const TRange& B) { return A.Begin > B.Begin; });
    }

    // De-scrambles the files' parts inside [From, To); spans follow one another upwards.
    void Apply(std::uint8_t* Pack, std::size_t From, std::size_t To) {
        while (!FPending.empty() && FPending.back().Begin < To) {
            FActive.push_back(FPending.back());
            FPending.pop_back();
        }
        for (const TRange& Range : FActive) {
            const std::size_t Begin = std::max(Range.Begin, From);
            const std::size_t End = std::min(Range.End, To);
            if (Begin < End) XorPackBytes(Pack + Begin, End - Begin, Range.Key);
        }
        std::erase_if(FActive, [&](const TRange& Range) { return Range.End <= To; });
    }

private:
    struct TRange {
        std::size_t Begin;
        std::size_t End;
        std::uint8_t Key;
    };
    std::vector<TRange> FPending; // by descending start, so the next one is at the back
    std::vector<TRange> FActive;
};

} // namespace

TPackToolDoUnpackSteamMgr::TPackToolDoUnpackSteamMgr() {
    ClearPack();
}

void TPackToolDoUnpackSteamMgr::LoadPack(const std::string& FileName) {
    FPackFileName = FileName;
    ClearPack();
    FPackData.LoadFromFile(FileName);
    ReadTables();
    CheckFileRanges();
    VerifyAndDescramble();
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
    const auto FolderCount = Reader.Read<std::uint16_t>();
    FHeader.Folders.reserve(PlausibleCount(Reader, FolderCount, CMinFolder));
    for (int Index = 0; Index < FolderCount; ++Index) {
        TPackFileFolder& Folder = FHeader.Folders.emplace_back();
        Folder.FolderNameGbk = ReadCountedString(Reader);
        Folder.FolderName = GbkToUtf8(Folder.FolderNameGbk);
        Folder.Files = ReadFileTable(Reader);
    }
    FDataStart = Reader.Position();
}

// Every byte that is de-scrambled or copied out later lies inside the data area, and the files together
// are no larger than it (so that de-scrambling costs one pass, however the table is made); a table that
// breaks either rule is a damaged pack. Entries of size 0 or below are never touched and need no range.
void TPackToolDoUnpackSteamMgr::CheckFileRanges() const {
    const auto Start = static_cast<std::int64_t>(FDataStart);
    const auto End = static_cast<std::int64_t>(FPackData.Size());
    std::int64_t Total = 0;
    ForEachFile(FHeader, [&](const TPackFileInfo& File) {
        if (File.FileSize <= 0) return;
        if (File.FileOffset < Start || File.FileOffset > End || File.FileSize > End - File.FileOffset ||
            File.FileSize > End - Start - Total)
            throw std::runtime_error(SPackDamaged);
        Total += File.FileSize;
    });
}

// One pass over the pack in chunks: each chunk is hashed as stored and then, while it is still in the
// cache, XORed with the pack key (inside the data area) and with the key of every file that covers it.
// This is the digest check followed by both de-scrambling steps, done together; when the digest does not
// match, the pack is rejected and its bytes are of no further use.
void TPackToolDoUnpackSteamMgr::VerifyAndDescramble() {
    constexpr std::size_t CChunk = 64 * 1024;
    std::uint8_t* Pack = FPackData.Memory();
    const std::size_t Size = FPackData.Size();
    ZeroPackDigest(Pack, Size);
    TFileKeyDescrambler Files(FHeader);
    TMd5Digest Md5;
    for (std::size_t At = 0; At < Size; At += CChunk) {
        const std::size_t End = std::min(At + CChunk, Size);
        Md5.Update(Pack + At, End - At);
        if (End <= FDataStart) continue;
        const std::size_t From = std::max(At, FDataStart);
        XorPackBytes(Pack + From, End - From, FHeader.PackKey);
        Files.Apply(Pack, From, End);
    }
    if (!SamePackDigest(FHeader.Digest, Md5.Final())) throw std::runtime_error(SPackDamaged);
}

bool TPackToolDoUnpackSteamMgr::CopyOut(const TPackFileInfo* File,
                                        std::unique_ptr<TMemoryStream>& Stream) const {
    if (!File || File->FileSize <= 0) return false;
    // Ranges were checked when the pack was loaded.
    Stream = std::make_unique<TMemoryStream>(FPackData.Memory() + File->FileOffset,
                                             static_cast<std::size_t>(File->FileSize));
    Stream->SetPosition(Stream->Size());
    return true;
}

bool TPackToolDoUnpackSteamMgr::ExtractFile(const std::string& Name,
                                            std::unique_ptr<TMemoryStream>& Stream) const {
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

bool TPackToolDoUnpackSteamMgr::LoadPngSequence(const std::string& FolderName,
                                                TPngObjectAry& Pictures) const {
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
