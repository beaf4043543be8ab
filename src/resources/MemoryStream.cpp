/*
 * Keeps the bytes in one block owned by FData, FSize of them in use out of FCapacity, with a
 * position that may lie past FSize. All growth goes through Reserve, which moves the used bytes
 * into a new block. Files are read with a raw descriptor straight into the block and written
 * through stdio.
 */
#include "resources/MemoryStream.h"

#include "base/ByteStream.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Takes the descriptor's address so that a unique_ptr can guard it, closing it on every way out of
// LoadFromFile.
struct TDescriptorCloser {
    void operator()(const int* Handle) const { ::close(*Handle); }
};

struct TFileCloser {
    void operator()(std::FILE* File) const { std::fclose(File); }
};
using TFilePtr = std::unique_ptr<std::FILE, TFileCloser>;

[[noreturn]] void RaiseFileError(const char* What, const std::string& FileName) {
    // The message uses errno as it is at the time of the call, so callers set errno themselves
    // when the failing step did not.
    throw EFOpenError(std::string(What) + " \"" + FileName + "\". " + std::strerror(errno));
}

} // namespace

TMemoryStream::TMemoryStream(const void* Data, std::size_t Size) {
    Write(Data, Size);
    FPosition = 0;
}

void TMemoryStream::LoadFromFile(const std::string& FileName) {
    const int Handle = ::open(FileName.c_str(), O_RDONLY | O_CLOEXEC);
    if (Handle < 0) RaiseFileError("Cannot open file", FileName);
    const std::unique_ptr<const int, TDescriptorCloser> Guard(&Handle);
    struct stat Info {};
    if (::fstat(Handle, &Info) != 0) RaiseFileError("Cannot open file", FileName);
    // Directories and other non-regular files are refused and reported with the EISDIR text.
    if (!S_ISREG(Info.st_mode)) {
        errno = EISDIR;
        RaiseFileError("Cannot open file", FileName);
    }
    Clear();
    // The size comes from fstat; a file that grows while it is read is cut off at that size.
    SetSize(static_cast<std::size_t>(Info.st_size));
    std::size_t Done = 0;
    while (Done < FSize) {
        const ssize_t Count = ::read(Handle, FData.get() + Done, FSize - Done);
        if (Count < 0 && errno == EINTR) continue;
        if (Count <= 0) {
            if (Count == 0) errno = EIO; // the file shrank while it was read
            Clear();
            RaiseFileError("Cannot read file", FileName);
        }
        Done += static_cast<std::size_t>(Count);
    }
}

void TMemoryStream::SaveToFile(const std::string& FileName) const {
    TFilePtr File(std::fopen(FileName.c_str(), "wb"));
    if (!File) RaiseFileError("Cannot create file", FileName);
    // fflush brings write errors out here, because the closer drops the result of fclose.
    if ((FSize > 0 && std::fwrite(FData.get(), 1, FSize, File.get()) != FSize) ||
        std::fflush(File.get()) != 0)
        RaiseFileError("Cannot write file", FileName);
}

void TMemoryStream::SetSize(std::size_t Size) {
    if (Size == 0) {
        FData.reset();
        FCapacity = 0;
    } else if (Size > FCapacity) {
        Reserve(Size);
    }
    FSize = Size;
    FPosition = std::min(FPosition, FSize);
}

std::size_t TMemoryStream::Read(void* Buffer, std::size_t Count) {
    if (FPosition >= FSize) return 0;
    const std::size_t Done = std::min(Count, FSize - FPosition);
    std::memcpy(Buffer, FData.get() + FPosition, Done);
    FPosition += Done;
    return Done;
}

void TMemoryStream::ReadBuffer(void* Buffer, std::size_t Count) {
    if (FPosition > FSize || Count > FSize - FPosition) throw EReadError();
    Read(Buffer, Count);
}

void TMemoryStream::Write(const void* Buffer, std::size_t Count) {
    if (Count == 0) return;
    const std::size_t End = FPosition + Count;
    // Grows by at least half the capacity: with capacity 100, a write ending at 110 reserves 150.
    if (End > FCapacity) Reserve(std::max(End, FCapacity + FCapacity / 2));
    // After SetPosition past the end, the gap before the written bytes is filled with zeros.
    if (FPosition > FSize) std::memset(FData.get() + FSize, 0, FPosition - FSize);
    std::memcpy(FData.get() + FPosition, Buffer, Count);
    FPosition = End;
    FSize = std::max(FSize, End);
}

void TMemoryStream::TBlockFree::operator()(std::uint8_t* Block) const {
    std::free(Block);
}

// Large blocks (a whole resource pack) are aligned for huge pages, which makes touching them for the first
// time much cheaper than page by page.
void TMemoryStream::Reserve(std::size_t Capacity) {
    constexpr std::size_t CHugePage = 2u << 20;
    void* Memory = nullptr;
    // Blocks of 4 MiB or more get 2 MiB alignment; madvise covers only whole huge pages (a 5 MiB
    // block advises its first 4 MiB), and its result is ignored.
    if (Capacity >= 2 * CHugePage) {
        if (posix_memalign(&Memory, CHugePage, Capacity) == 0)
            ::madvise(Memory, Capacity & ~(CHugePage - 1), MADV_HUGEPAGE);
    } else {
        Memory = std::malloc(Capacity);
    }
    if (!Memory) throw std::bad_alloc();
    std::unique_ptr<std::uint8_t, TBlockFree> Block(static_cast<std::uint8_t*>(Memory));
    if (FSize > 0) std::memcpy(Block.get(), FData.get(), FSize);
    FData = std::move(Block);
    FCapacity = Capacity;
}
