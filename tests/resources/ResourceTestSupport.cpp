/*
 * Builds the inputs the resource tests feed to the code under test: per-process temporary folders,
 * raw file bytes, one-colour PNGs made with libpng's simplified write API, and packs laid out byte
 * by byte. BuildTables writes a TRawPack in one pass: the header, the root file table, then each
 * folder's name and table. Build appends the data area to those tables and seals the digest over
 * the whole result unless Seal is false. DataStart runs the same serialisation only to measure
 * where the data area begins.
 */
#include "resources/ResourceTestSupport.h"

#include "base/ByteStream.h"
#include "resources/MemoryStream.h"
#include "resources/PackDigest.h"

#include <png.h>

#include <atomic>
#include <stdexcept>
#include <unistd.h>

namespace fs = std::filesystem;

TTempDir::TTempDir() {
    // Counter tells apart folders made in one process, and the process id tells apart test
    // processes running side by side; the first folder a process makes ends in -<pid>-0.
    static std::atomic<int> Counter{0};
    FPath = fs::temp_directory_path() /
            ("pellimor-resources-" + std::to_string(::getpid()) + "-" + std::to_string(Counter++));
    // A folder left behind by an earlier process with the same id is cleared before it is reused.
    fs::remove_all(FPath);
    fs::create_directories(FPath);
}

TTempDir::~TTempDir() {
    // The error_code overload keeps remove_all from throwing out of the destructor.
    std::error_code Ignored;
    fs::remove_all(FPath, Ignored);
}

TBytes BytesOf(std::string_view Text) {
    return TBytes(Text.begin(), Text.end());
}

TBytes FileBytes(const std::string& FileName) {
    TMemoryStream Stream;
    Stream.LoadFromFile(FileName);
    return TBytes(Stream.Memory(), Stream.Memory() + Stream.Size());
}

void PutFileBytes(const std::string& FileName, const TBytes& Bytes) {
    fs::remove(FileName); // a new file: rewriting one in place makes the file system flush it on close
    TMemoryStream(Bytes.data(), Bytes.size()).SaveToFile(FileName);
}

TBytes MakePng(int Width, int Height, std::uint8_t R, std::uint8_t G, std::uint8_t B, std::uint8_t A) {
    TBytes Pixels;
    // Four bytes per pixel in R, G, B, A order with no row padding: a 2 x 3 picture gives 24
    // bytes, which matches the row stride of 0 passed below.
    for (int I = 0; I < Width * Height; ++I)
        Pixels.insert(Pixels.end(), {R, G, B, A});
    png_image Image{};
    Image.version = PNG_IMAGE_VERSION;
    Image.width = static_cast<png_uint_32>(Width);
    Image.height = static_cast<png_uint_32>(Height);
    Image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t Size = 0;
    // The first call passes no buffer and only asks libpng for the size it needs; the second
    // writes into a buffer of that size, and resize then trims it to the bytes actually written.
    if (!png_image_write_to_memory(&Image, nullptr, &Size, 0, Pixels.data(), 0, nullptr))
        throw std::runtime_error(Image.message);
    TBytes Png(Size);
    if (!png_image_write_to_memory(&Image, Png.data(), &Size, 0, Pixels.data(), 0, nullptr))
        throw std::runtime_error(Image.message);
    Png.resize(Size);
    return Png;
}

namespace {

void WriteName(TByteWriter& Writer, const std::string& Gbk) {
    // A name is a 16-bit length followed by its raw bytes, with no terminator.
    Writer.Write(static_cast<std::uint16_t>(Gbk.size())).WriteBytes(Gbk.data(), Gbk.size());
}

void WriteTable(TByteWriter& Writer, const std::vector<TRawEntry>& Files) {
    Writer.Write(static_cast<std::uint16_t>(Files.size()));
    for (const TRawEntry& File : Files) {
        Writer.Write(File.Key);
        WriteName(Writer, File.NameGbk);
        Writer.Write(File.Offset).Write(File.Size);
    }
}

TBytes BuildTables(const TRawPack& Pack) {
    TByteWriter Writer;
    // Header order: version, a fixed double, pack key, digest length, then DigestLength zero bytes
    // that reserve room for the digest Build seals in.
    Writer.Write(Pack.Version).Write(45000.5).Write(Pack.PackKey).Write(Pack.DigestLength);
    Writer.WriteBytes(TBytes(Pack.DigestLength, 0).data(), Pack.DigestLength);
    WriteTable(Writer, Pack.Files);
    Writer.Write(static_cast<std::uint16_t>(Pack.Folders.size()));
    for (const TRawFolder& Folder : Pack.Folders) {
        WriteName(Writer, Folder.NameGbk);
        WriteTable(Writer, Folder.Files);
    }
    return Writer.Release();
}

} // namespace

std::size_t TRawPack::DataStart() const {
    // The tables are serialised in full only to take their size, so the result follows the current
    // entries, names and folders.
    return BuildTables(*this).size();
}

TBytes TRawPack::Build() const {
    TBytes Bytes = BuildTables(*this);
    Bytes.insert(Bytes.end(), Data.begin(), Data.end());
    if (Seal) SealPackDigest(Bytes.data(), Bytes.size());
    return Bytes;
}
