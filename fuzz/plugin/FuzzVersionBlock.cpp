// The version block reader on a module file, as the host reads a module's class id and the module its own
// strings: ReadFileVersionInfomation finds the ".veyl_version" section and reads the block in it.
//
// Input: byte 0 picks what the rest is. Even: a version block, which the target puts as that section into
// a minimal module file. Odd: a whole module file. The file is one per process in /tmp, rewritten for each
// input in place (not truncated first: on ext4 a file truncated to nothing is flushed to disk when it is
// closed) and removed at exit.
#include "platform/VersionBlock.h"
#include "plugin/ElfSectionFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <span>
#include <string>
#include <unistd.h>

namespace {

class TModuleFile {
public:
    TModuleFile() : FName("/tmp/pellimor-fuzz-version-block-" + std::to_string(getpid()) + ".so") {}
    ~TModuleFile() { std::remove(FName.c_str()); }

    const std::string& Write(std::span<const std::uint8_t> Bytes) const {
        const int File = open(FName.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        const auto Size = static_cast<ssize_t>(Bytes.size());
        const bool Written =
            File >= 0 && pwrite(File, Bytes.data(), Bytes.size(), 0) == Size && ftruncate(File, Size) == 0;
        if (File < 0 || close(File) != 0 || !Written) {
            std::fprintf(stderr, "cannot write %s\n", FName.c_str());
            std::abort();
        }
        return FName;
    }

private:
    std::string FName;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    static const TModuleFile File;
    if (Size == 0) return 0;
    const std::span<const std::uint8_t> Rest(Data + 1, Size - 1);
    const bool WholeFile = Data[0] % 2 == 1;
    const std::string& Name =
        WholeFile ? File.Write(Rest) : File.Write(ElfFileWithSection(".veyl_version", Rest));
    ReadFileVersionInfomation(Name);
    return 0;
}
