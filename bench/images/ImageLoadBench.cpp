// LoadImages of a whole skin (the pack already loaded, as at start-up) beside decoding the same PNG and
// JPEG files with libpng and libjpeg-turbo alone. The first should stay within 1.5 times the second.
// Counters: the pictures' decoded bytes, the heap that one loaded skin keeps and the process's peak
// resident memory (pack, configuration and the pictures together).
#include "resources/ImageSkinFixture.h"
#include "resources/TemplateImageResMgr.h"

#include <benchmark/benchmark.h>
#include <png.h>

#include <cstdio>
#include <filesystem>
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <jpeglib.h>

namespace {

namespace fs = std::filesystem;

// The image folder with the red pack, "Ad.png" and "Logo1.png".
const std::string& ImageFolder() {
    // Built once, on the first call. The generated skin folder is used when it exists and holds
    // the pack; otherwise a realistic fixture is written to a temporary folder.
    static const std::string Folder = [] {
#ifdef GENERATED_SKIN_FOLDER
        if (fs::exists(fs::path(GENERATED_SKIN_FOLDER) / "GameImageRed.dat"))
            return std::string(GENERATED_SKIN_FOLDER);
#endif
        // The process id in the folder name keeps runs that happen at the same time from sharing
        // or deleting each other's files.
        const fs::path Made = fs::temp_directory_path() / ("bench-images-" + std::to_string(::getpid()));
        fs::create_directories(Made);
        const TImageSkinFixture Skin(TSkinProfile::Realistic);
        Skin.SavePack((Made / "GameImageRed.dat").string());
        Skin.SaveImageFolderFiles(Made.string());
        // atexit takes only a plain function, so the lambda captures nothing and rebuilds the same
        // path from the process id.
        std::atexit([] {
            fs::remove_all(fs::temp_directory_path() / ("bench-images-" + std::to_string(::getpid())));
        });
        return Made.string();
    }();
    return Folder;
}

TTemplatePicConfigMgr& LoadedConfig() {
    // Allocated once and kept for the rest of the process, so every benchmark and EncodedPictures
    // share one loaded pack and picture configuration.
    static TTemplatePicConfigMgr* Config = [] {
        auto* Result = new TTemplatePicConfigMgr;
        Result->PackMgr().LoadPack(ImageFolder() + "/GameImageRed.dat");
        Result->LoadPicConfig();
        return Result;
    }();
    return *Config;
}

// Jpeg selects the decoder in BM_DecodeAlone: libjpeg-turbo when true, libpng otherwise.
struct TEncoded {
    bool Jpeg;
    std::vector<std::uint8_t> Bytes;
};

// Copies the bytes out, so the one stream pointer can be reused by the next extraction.
std::vector<std::uint8_t> Copy(const TMemoryStream& Stream) {
    return {Stream.Memory(), Stream.Memory() + Stream.Size()};
}

bool EndsWith(const std::string& Text, const char* Tail) {
    const std::size_t Length = std::strlen(Tail);
    // The length check comes first, so the offset handed to compare cannot wrap below zero.
    return Text.size() >= Length && Text.compare(Text.size() - Length, Length, Tail) == 0;
}

// Every PNG of the pack, the configured table cloths and the two pictures of the image folder.
const std::vector<TEncoded>& EncodedPictures() {
    // Collected in this order: root files ending in ".png", then every file of every folder
    // (treated as PNG whatever its name), then the table cloths, then the two image-folder
    // pictures. Files that fail to extract are left out.
    static const std::vector<TEncoded> Files = [] {
        const TPackToolDoUnpackSteamMgr& Pack = LoadedConfig().PackMgr();
        std::vector<TEncoded> Result;
        std::unique_ptr<TMemoryStream> Stream;
        for (const TPackFileInfo& File : Pack.Header().Files)
            if (EndsWith(File.FileName, ".png") && Pack.ExtractFile(File.FileName, Stream))
                Result.push_back({false, Copy(*Stream)});
        for (const TPackFileFolder& Folder : Pack.Header().Folders)
            for (const TPackFileInfo& File : Folder.Files)
                if (Pack.ExtractFolderFile(Folder, File.FileName, Stream))
                    Result.push_back({false, Copy(*Stream)});
        for (int Index = 0; Index < LoadedConfig().TableBack.TableBackCount; ++Index) {
            char Name[32];
            // Two-digit numbering from zero: index 3 gives "TableBack03.jpg".
            std::snprintf(Name, sizeof Name, "TableBack%.2d.jpg", Index);
            if (Pack.ExtractFile(Name, Stream)) Result.push_back({true, Copy(*Stream)});
        }
        for (const char* Name : {"/Ad.png", "/Logo1.png"}) {
            TMemoryStream File;
            File.LoadFromFile(ImageFolder() + Name);
            Result.push_back({false, Copy(File)});
        }
        return Result;
    }();
    return Files;
}

// Uses libpng's simplified API with RGBA output. PNG_IMAGE_SIZE is the buffer for 4 bytes per
// pixel, and a row stride of 0 means tightly packed rows. Any decode failure aborts, so a broken
// file cannot be timed as cheaper work.
std::size_t DecodePng(const std::vector<std::uint8_t>& Bytes, std::vector<std::uint8_t>& Pixels) {
    png_image Image{};
    Image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&Image, Bytes.data(), Bytes.size())) std::abort();
    Image.format = PNG_FORMAT_RGBA;
    Pixels.resize(PNG_IMAGE_SIZE(Image));
    if (!png_image_finish_read(&Image, nullptr, Pixels.data(), 0, nullptr)) std::abort();
    return Pixels.size();
}

std::size_t DecodeJpeg(const std::vector<std::uint8_t>& Bytes, std::vector<std::uint8_t>& Pixels) {
    jpeg_decompress_struct Info;
    jpeg_error_mgr Errors;
    Info.err = jpeg_std_error(&Errors);
    jpeg_create_decompress(&Info);
    jpeg_mem_src(&Info, Bytes.data(), static_cast<unsigned long>(Bytes.size()));
    jpeg_read_header(&Info, TRUE);
    // A libjpeg-turbo colour space, set between reading the header and starting decompression. It
    // gives 4 bytes per pixel, like the PNG path.
    Info.out_color_space = JCS_EXT_BGRA;
    jpeg_start_decompress(&Info);
    // For an 800-pixel-wide picture the stride is 3200 bytes, and each scanline is written
    // straight to its own row of Pixels.
    const std::size_t Stride = 4 * static_cast<std::size_t>(Info.output_width);
    Pixels.resize(Stride * Info.output_height);
    while (Info.output_scanline < Info.output_height) {
        JSAMPROW Row = Pixels.data() + Stride * Info.output_scanline;
        jpeg_read_scanlines(&Info, &Row, 1);
    }
    jpeg_finish_decompress(&Info);
    jpeg_destroy_decompress(&Info);
    return Pixels.size();
}

// Heap bytes in use (small blocks and mapped ones).
std::size_t HeapInUse() {
    // glibc's mallinfo2: uordblks counts allocated arena bytes and hblkhd counts bytes in mmap'd
    // blocks. Together they cover both kinds of allocation.
    const struct mallinfo2 Info = ::mallinfo2();
    return Info.uordblks + Info.hblkhd;
}

double MiB(double Bytes) {
    // Divides by 1 << 20 = 1048576 bytes.
    return Bytes / (1 << 20);
}

void BM_DecodeAlone(benchmark::State& State) {
    const std::vector<TEncoded>& Files = EncodedPictures();
    std::size_t Decoded = 0;
    for (auto _ : State) {
        // Reset on each pass, so the counter reports one pass over all files and not a total
        // across iterations.
        Decoded = 0;
        for (const TEncoded& File : Files) {
            std::vector<std::uint8_t> Pixels; // a fresh buffer per picture, as a kept picture needs
            Decoded += File.Jpeg ? DecodeJpeg(File.Bytes, Pixels) : DecodePng(File.Bytes, Pixels);
            benchmark::DoNotOptimize(Pixels.data());
        }
    }
    State.counters["files"] = static_cast<double>(Files.size());
    State.counters["decoded_MiB"] = MiB(static_cast<double>(Decoded));
}
BENCHMARK(BM_DecodeAlone)->Unit(benchmark::kMillisecond);

void BM_LoadImages(benchmark::State& State) {
    const TTemplatePicConfigMgr& Config = LoadedConfig();
    // The skin's heap is measured once, outside the timed loop. It is the heap difference across
    // one LoadImages of a manager that is then freed before timing starts.
    const std::size_t Before = HeapInUse();
    auto Kept = std::make_unique<TTemplateImageResMgr>(Config);
    Kept->LoadImages(ImageFolder());
    const std::size_t Skin = HeapInUse() - Before;
    Kept.reset();
    for (auto _ : State) {
        // A new manager on each iteration, so every picture is decoded again rather than reused.
        TTemplateImageResMgr Images(Config);
        Images.LoadImages(ImageFolder());
        benchmark::DoNotOptimize(Images.MainFrame.Image().constBits());
    }
    State.counters["skin_heap_MiB"] = MiB(static_cast<double>(Skin));
    struct rusage Usage {};
    ::getrusage(RUSAGE_SELF, &Usage);
    // On Linux ru_maxrss is in kilobytes, so it is scaled by 1024 before conversion.
    State.counters["process_peak_MiB"] = MiB(static_cast<double>(Usage.ru_maxrss) * 1024);
}
BENCHMARK(BM_LoadImages)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Calling ImageFolder here also builds any fixture before the first benchmark, so that cost
    // never lands in a timed loop.
    std::printf("skin: %s\n", ImageFolder().c_str());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
