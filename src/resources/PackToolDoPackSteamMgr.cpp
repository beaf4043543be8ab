/*
 * Collects root files and folder files in memory, each with a GBK name and a one-byte key.
 * SavePackToBytes lays them out as a pack: a header, the root table, a folder count, each folder's
 * name and table, then all file data in the same order. Each file's bytes are XORed with its own
 * key, everything after the tables is XORed again with the pack key, and the MD5 digest is then
 * sealed into the header. SavePack writes those bytes to a file.
 */
#include "resources/PackToolDoPackSteamMgr.h"

#include "base/ByteStream.h"
#include "base/GbkText.h"
#include "resources/MemoryStream.h"
#include "resources/PackDigest.h"

#include <limits>
#include <random>
#include <stdexcept>

namespace {

// Counts and name lengths are stored in 16-bit words, so 65535 is the most any of them can hold.
constexpr std::size_t CMaxCount = std::numeric_limits<std::uint16_t>::max();

std::uint8_t RandomKey() {
    static std::mt19937 Generator{std::random_device{}()};
    // Keys run from 1 to 255, so zero is never drawn; one generator is seeded once and shared by
    // all calls.
    return static_cast<std::uint8_t>(std::uniform_int_distribution<int>(1, 255)(Generator));
}

std::string GbkNameOf(const std::string& Name) {
    std::string Gbk = Utf8ToGbk(Name);
    // The round trip rejects names that GBK cannot represent, instead of storing a changed name.
    if (GbkToUtf8(Gbk) != Name) throw std::invalid_argument("name has no GBK form: " + Name);
    if (Gbk.size() > CMaxCount) throw std::invalid_argument("name longer than 65535 bytes: " + Name);
    return Gbk;
}

void CheckCount(std::size_t Count, const char* What) {
    if (Count > CMaxCount) throw std::invalid_argument(std::string("more than 65535 ") + What);
}

void WriteCountedString(TByteWriter& Writer, const std::string& Gbk) {
    Writer.Write(static_cast<std::uint16_t>(Gbk.size())).WriteBytes(Gbk.data(), Gbk.size());
}

template <typename TFiles> std::size_t TableSize(const TFiles& Files) {
    std::size_t Size = 2;
    for (const auto& File : Files)
        Size += 1 + 2 + File.NameGbk.size() + 8 + 8;
    return Size;
}

// Writes the table and lays its files out from Offset on.
template <typename TFiles> void WriteTable(TByteWriter& Writer, const TFiles& Files, std::int64_t& Offset) {
    Writer.Write(static_cast<std::uint16_t>(Files.size()));
    for (const auto& File : Files) {
        Writer.Write(File.Key);
        WriteCountedString(Writer, File.NameGbk);
        Writer.Write(Offset).Write(static_cast<std::int64_t>(File.Data.size()));
        // Offset carries across tables, so the data follows the order of the tables: root files
        // first, then each folder's files.
        Offset += static_cast<std::int64_t>(File.Data.size());
    }
}

// Appends the files' bytes, each XORed with its own key.
template <typename TFiles> void WriteScrambledData(std::vector<std::uint8_t>& Pack, const TFiles& Files) {
    for (const auto& File : Files) {
        const std::size_t Start = Pack.size();
        Pack.insert(Pack.end(), File.Data.begin(), File.Data.end());
        XorPackBytes(Pack.data() + Start, File.Data.size(), File.Key);
    }
}

} // namespace

TPackToolDoPackSteamMgr::TPackToolDoPackSteamMgr() : FPackKey(RandomKey()), FCreateTime(PackDateTimeNow()) {}

TPackToolDoPackSteamMgr::TSourceFile TPackToolDoPackSteamMgr::MakeSource(const std::string& Name,
                                                                         std::vector<std::uint8_t> Data,
                                                                         std::optional<std::uint8_t> Key) {
    return TSourceFile{GbkNameOf(Name), Key.value_or(RandomKey()), std::move(Data)};
}

void TPackToolDoPackSteamMgr::AddFile(const std::string& Name, std::vector<std::uint8_t> Data,
                                      std::optional<std::uint8_t> FileKey) {
    FFiles.push_back(MakeSource(Name, std::move(Data), FileKey));
}

void TPackToolDoPackSteamMgr::AddFolderFile(const std::string& Folder, const std::string& Name,
                                            std::vector<std::uint8_t> Data,
                                            std::optional<std::uint8_t> FileKey) {
    const std::string FolderGbk = GbkNameOf(Folder);
    TSourceFolder* Target = nullptr;
    for (TSourceFolder& Existing : FFolders)
        if (Existing.NameGbk == FolderGbk) Target = &Existing;
    if (!Target) Target = &FFolders.emplace_back(TSourceFolder{FolderGbk, {}});
    Target->Files.push_back(MakeSource(Name, std::move(Data), FileKey));
}

std::vector<std::uint8_t> TPackToolDoPackSteamMgr::SavePackToBytes() const {
    if (FFiles.empty()) throw std::invalid_argument("a pack needs at least one root file");
    CheckCount(FFiles.size(), "root files");
    CheckCount(FFolders.size(), "folders");
    // DataStart is the length of everything before the data: header and digest, root table, 2-byte
    // folder count, and each folder's counted name and table. For example, one root file named "a"
    // and no folders gives CPackDigestOffset + CPackDigestSize + 22 + 2.
    std::size_t DataStart = CPackDigestOffset + CPackDigestSize + TableSize(FFiles) + 2;
    for (const TSourceFolder& Folder : FFolders) {
        CheckCount(Folder.Files.size(), "files in a folder");
        DataStart += 2 + Folder.NameGbk.size() + TableSize(Folder.Files);
    }

    TByteWriter Writer;
    Writer.Write(CPackVersion).Write(FCreateTime).Write(FPackKey);
    Writer.Write(static_cast<std::uint16_t>(CPackDigestSize));
    const TPackDigest Zero{};
    Writer.WriteBytes(Zero.data(), Zero.size());
    auto Offset = static_cast<std::int64_t>(DataStart);
    WriteTable(Writer, FFiles, Offset);
    Writer.Write(static_cast<std::uint16_t>(FFolders.size()));
    for (const TSourceFolder& Folder : FFolders) {
        WriteCountedString(Writer, Folder.NameGbk);
        WriteTable(Writer, Folder.Files, Offset);
    }

    std::vector<std::uint8_t> Pack = Writer.Release();
    // Offset now equals DataStart plus every file size, which is the final length, so appending
    // the data does not reallocate.
    Pack.reserve(static_cast<std::size_t>(Offset));
    WriteScrambledData(Pack, FFiles);
    for (const TSourceFolder& Folder : FFolders)
        WriteScrambledData(Pack, Folder.Files);
    // The pack key covers only the data area; the digest is taken afterwards, over the bytes as
    // stored.
    XorPackBytes(Pack.data() + DataStart, Pack.size() - DataStart, FPackKey);
    SealPackDigest(Pack.data(), Pack.size());
    return Pack;
}

void TPackToolDoPackSteamMgr::SavePack(const std::string& FileName) const {
    const std::vector<std::uint8_t> Pack = SavePackToBytes();
    // The bytes are copied into a stream only to reuse its SaveToFile.
    TMemoryStream(Pack.data(), Pack.size()).SaveToFile(FileName);
}
