/*
 * Creates, lists, extracts and verifies resource packs through the pack writer and reader.
 * CreatePack reads the source folder sorted by name and refuses names that SamePackName matches
 * once converted to GBK. It also refuses anything but regular files at the root or one folder
 * level down, and hands each file's bytes to the writer before a single save at the end. The
 * reading commands first load the whole pack. ExtractPack then checks each stored name as a single
 * path component and copies each entry's bytes out of the loaded pack data.
 */
#include "pack-tool/PackToolCommands.h"

#include "base/GbkText.h"
#include "resources/MemoryStream.h"
#include "resources/PackToolDoPackSteamMgr.h"
#include "resources/PackToolDoUnpackSteamMgr.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The whole file is loaded into memory and its bytes are copied into the vector the writer takes.
std::vector<std::uint8_t> ReadBytes(const fs::path& File) {
    TMemoryStream Stream;
    Stream.LoadFromFile(File.string());
    return std::vector<std::uint8_t>(Stream.Memory(), Stream.Memory() + Stream.Size());
}

// The entries of a folder sorted by name, so that a pack does not depend on the order on disk.
std::vector<fs::directory_entry> SortedEntries(const fs::path& Dir) {
    std::vector<fs::directory_entry> Entries{fs::directory_iterator(Dir), fs::directory_iterator()};
    std::sort(Entries.begin(), Entries.end(),
              [](const auto& A, const auto& B) { return A.path().filename() < B.path().filename(); });
    return Entries;
}

// Two names that the reader cannot tell apart would hide one of the files.
void CheckUniqueNames(const std::vector<fs::directory_entry>& Entries) {
    // Every pair is compared once, so the cost grows with the square of the folder's size. Names
    // are compared in their GBK form because that is how the pack stores them, and the first
    // matching pair ends the command.
    for (std::size_t I = 0; I < Entries.size(); ++I)
        for (std::size_t J = I + 1; J < Entries.size(); ++J)
            if (SamePackName(Utf8ToGbk(Entries[I].path().filename().string()),
                             Utf8ToGbk(Entries[J].path().filename().string())))
                throw std::runtime_error("names differ only in case: " + Entries[I].path().string() +
                                         " and " + Entries[J].path().string());
}

void AddFolder(TPackToolDoPackSteamMgr& Writer, const fs::directory_entry& Folder,
               const TPackCreateOptions& Options) {
    const auto Entries = SortedEntries(Folder.path());
    // An empty subfolder is an error; it is never stored as a folder with no files.
    if (Entries.empty()) throw std::runtime_error("folder without files: " + Folder.path().string());
    CheckUniqueNames(Entries);
    for (const fs::directory_entry& Entry : Entries) {
        if (!Entry.is_regular_file())
            throw std::runtime_error("folders nest one level only: " + Entry.path().string());
        // Every file is stored under the subfolder's own name, with the same optional FileKey
        // passed as for root files.
        Writer.AddFolderFile(Folder.path().filename().string(), Entry.path().filename().string(),
                             ReadBytes(Entry.path()), Options.FileKey);
    }
}

// A name from the pack used as a file name inside the target folder.
fs::path SafeName(const std::string& Name) {
    // Empty, "." and ".." are refused, as is any name holding '/', '\\' or a NUL. The set is built
    // with length 3 because the literal alone would stop at its embedded NUL and search only two
    // characters.
    if (Name.empty() || Name == "." || Name == ".." ||
        Name.find_first_of(std::string("/\\\0", 3)) != std::string::npos)
        throw std::runtime_error("unsafe name in pack: \"" + Name + "\"");
    return fs::path(Name);
}

void WriteEntry(const TPackToolDoUnpackSteamMgr& Reader, const TPackFileInfo& File, const fs::path& Target) {
    // Entries of a loaded pack lie inside its data; empty and negative sizes give empty files.
    const std::size_t Size = File.FileSize > 0 ? static_cast<std::size_t>(File.FileSize) : 0;
    // With Size 0 no offset is added and a null pointer goes out with length 0. For example,
    // FileSize -5 gives Size 0 and an empty file.
    const std::uint8_t* Bytes = Size > 0 ? Reader.PackData().Memory() + File.FileOffset : nullptr;
    TMemoryStream(Bytes, Size).SaveToFile(Target.string());
}

} // namespace

void CreatePack(const std::string& PackFile, const std::string& Dir, const TPackCreateOptions& Options) {
    // Checked first so that a missing or plain-file Dir fails with this message instead of an
    // error from the directory iterator.
    if (!fs::is_directory(Dir)) throw std::runtime_error("not a folder: " + Dir);
    TPackToolDoPackSteamMgr Writer;
    // When no key is given the writer is left to pick its own.
    if (Options.PackKey) Writer.SetPackKey(*Options.PackKey);
    const auto Entries = SortedEntries(Dir);
    CheckUniqueNames(Entries);
    for (const fs::directory_entry& Entry : Entries) {
        // Root files and subfolders are handled in one pass in sorted name order, so the writer
        // receives them interleaved.
        if (Entry.is_regular_file())
            Writer.AddFile(Entry.path().filename().string(), ReadBytes(Entry.path()), Options.FileKey);
        else if (Entry.is_directory())
            AddFolder(Writer, Entry, Options);
        else
            throw std::runtime_error("neither a file nor a folder: " + Entry.path().string());
    }
    // Nothing is written to PackFile until every entry has been read and checked, so a refused
    // entry leaves the target file untouched.
    Writer.SavePack(PackFile);
}

void ListPack(const std::string& PackFile, std::ostream& Out) {
    TPackToolDoUnpackSteamMgr Reader;
    Reader.LoadPack(PackFile);
    // Root files come first, then each folder's files; the size is printed exactly as stored in
    // the header.
    for (const TPackFileInfo& File : Reader.Header().Files)
        Out << File.FileSize << '\t' << File.FileName << '\n';
    for (const TPackFileFolder& Folder : Reader.Header().Folders)
        for (const TPackFileInfo& File : Folder.Files)
            Out << File.FileSize << '\t' << Folder.FolderName << '/' << File.FileName << '\n';
}

void ExtractPack(const std::string& PackFile, const std::string& Dir) {
    TPackToolDoUnpackSteamMgr Reader;
    Reader.LoadPack(PackFile);
    const fs::path Root(Dir);
    // When Root already exists this call does nothing, so extracting into an existing folder is
    // allowed.
    fs::create_directories(Root);
    for (const TPackFileInfo& File : Reader.Header().Files)
        WriteEntry(Reader, File, Root / SafeName(File.FileName));
    for (const TPackFileFolder& Folder : Reader.Header().Folders) {
        // The folder name passes the same check as file names, so a folder entry cannot point
        // outside Root either.
        const fs::path FolderPath = Root / SafeName(Folder.FolderName);
        fs::create_directories(FolderPath);
        for (const TPackFileInfo& File : Folder.Files)
            WriteEntry(Reader, File, FolderPath / SafeName(File.FileName));
    }
}

void VerifyPack(const std::string& PackFile, std::ostream& Out) {
    TPackToolDoUnpackSteamMgr Reader;
    Reader.LoadPack(PackFile);
    // Root files and every folder's files are added together. For example, 3 root files plus
    // folders of 2 and 4 give "9 files, 2 folders".
    std::size_t Files = Reader.Header().Files.size();
    for (const TPackFileFolder& Folder : Reader.Header().Folders)
        Files += Folder.Files.size();
    Out << PackFile << ": OK, " << Files << " files, " << Reader.Header().Folders.size() << " folders\n";
}
