/*
 * Keeps one scratch folder per process in the system temporary folder. A function-local static
 * creates it on first use, and its destructor removes it when the process exits normally.
 * FuzzScratchPath joins names under it and makes any subfolders. WriteFuzzScratchFile overwrites a
 * file there. Every filesystem failure goes through Fail and stops the process.
 */
#include "resources/FuzzScratch.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace {

[[noreturn]] void Fail(const std::string& What) {
    std::fprintf(stderr, "fuzz scratch folder: %s\n", What.c_str());
    // Aborts rather than throws, so the targets' catch of std::runtime_error cannot swallow a
    // broken scratch setup.
    std::abort();
}

class TScratchFolder {
public:
    TScratchFolder()
        : FPath(std::filesystem::temp_directory_path() /
                ("pellimor-fuzz-resources-" + std::to_string(getpid()))) {
        std::error_code Error;
        std::filesystem::create_directories(FPath, Error);
        if (Error) Fail("cannot make " + FPath.string() + ": " + Error.message());
    }
    ~TScratchFolder() {
        // Errors are dropped so that cleanup at exit never throws.
        std::error_code Ignored;
        std::filesystem::remove_all(FPath, Ignored);
    }

    const std::filesystem::path& Path() const { return FPath; }

private:
    std::filesystem::path FPath;
};

const TScratchFolder& Folder() {
    static const TScratchFolder Instance;
    return Instance;
}

} // namespace

std::string FuzzScratchPath(const std::string& Name) {
    const std::filesystem::path Path = Folder().Path() / Name;
    std::error_code Error;
    std::filesystem::create_directories(Path.parent_path(), Error);
    if (Error) Fail("cannot make " + Path.parent_path().string() + ": " + Error.message());
    return Path.string();
}

void WriteFuzzScratchFile(const std::string& Path, const void* Data, std::size_t Size) {
    std::FILE* File = std::fopen(Path.c_str(), "wb");
    if (!File) Fail("cannot open " + Path);
    // A size of 0 skips fwrite. The file is closed whether or not the write succeeded, and either
    // failure stops the process.
    const bool Written = Size == 0 || std::fwrite(Data, 1, Size, File) == Size;
    if (std::fclose(File) != 0 || !Written) Fail("cannot write " + Path);
}
