// Loading a 32 MB resource pack (one read, the digest, both de-scrambling passes) beside what MD5 of the
// same file costs with OpenSSL alone (read in 64 KB chunks and hashed). The first should stay within 1.3
// times the second.
#include "resources/PackToolDoPackSteamMgr.h"
#include "resources/PackToolDoUnpackSteamMgr.h"

#include <benchmark/benchmark.h>
#include <openssl/evp.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>
#include <unistd.h>

namespace {

// 32 << 20 = 33554432 bytes. Both benchmarks report this many bytes per iteration.
constexpr std::size_t CPackBytes = 32u << 20;

// A pack of 32 MB in 512 files of 64 KB: 256 at the root and 256 in eight folders.
const std::string& PackFile() {
    static const std::string FileName = [] {
        const std::string Name =
            (std::filesystem::temp_directory_path() / ("bench-pack-" + std::to_string(::getpid()) + ".dat"))
                .string();
        // A fixed seed gives the same file contents in every run.
        std::mt19937 Random(7);
        TPackToolDoPackSteamMgr Writer;
        constexpr std::size_t FileBytes = 64u << 10;
        for (std::size_t I = 0; I < CPackBytes / FileBytes; ++I) {
            std::vector<std::uint8_t> Data(FileBytes);
            for (auto& Byte : Data)
                Byte = static_cast<std::uint8_t>(Random());
            const std::string FileName = "Picture" + std::to_string(I) + ".png";
            if (I % 2 == 0)
                Writer.AddFile(FileName, std::move(Data));
            else
                Writer.AddFolderFile("Folder" + std::to_string(I % 16), FileName, std::move(Data));
        }
        Writer.SavePack(Name);
        // Calls PackFile again, which returns the name already stored.
        std::atexit([] { std::filesystem::remove(PackFile()); });
        return Name;
    }();
    return FileName;
}

void BM_LoadPack(benchmark::State& State) {
    const std::string& FileName = PackFile();
    TPackToolDoUnpackSteamMgr Reader;
    for (auto _ : State) {
        Reader.LoadPack(FileName);
        benchmark::DoNotOptimize(Reader.PackData().Memory());
        // Clearing after each load makes every iteration read and decode the whole pack from
        // scratch.
        Reader.ClearPack();
    }
    State.SetBytesProcessed(static_cast<std::int64_t>(State.iterations() * CPackBytes));
}

void BM_Md5OfFileAlone(benchmark::State& State) {
    const std::string& FileName = PackFile();
    std::vector<unsigned char> Chunk(64u << 10);
    for (auto _ : State) {
        // fclose runs at the end of each iteration, so every pass reopens and rereads the file.
        std::unique_ptr<std::FILE, int (*)(std::FILE*)> File(std::fopen(FileName.c_str(), "rb"),
                                                             &std::fclose);
        EVP_MD_CTX* Context = EVP_MD_CTX_new();
        EVP_DigestInit_ex(Context, EVP_md5(), nullptr);
        // The loop stops when fread returns 0 at end of file.
        for (std::size_t Count; (Count = std::fread(Chunk.data(), 1, Chunk.size(), File.get())) > 0;)
            EVP_DigestUpdate(Context, Chunk.data(), Count);
        unsigned char Digest[EVP_MAX_MD_SIZE];
        unsigned Length = 0;
        EVP_DigestFinal_ex(Context, Digest, &Length);
        EVP_MD_CTX_free(Context);
        benchmark::DoNotOptimize(Digest);
    }
    State.SetBytesProcessed(static_cast<std::int64_t>(State.iterations() * CPackBytes));
}

BENCHMARK(BM_Md5OfFileAlone)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadPack)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
