/*
 * Reads whole files and replaces them by writing a temporary file beside the target, flushing it
 * and renaming it over the target. WriteFileAtomically first resolves symbolic links so that the
 * rename replaces the link's target, and removes temporaries left by dead writers of the same
 * target. It then creates a new temporary named from the process id and a counter, gives it the
 * old file's permission bits, writes and fsyncs it, closes it and renames it. Any failure before
 * the rename unlinks the temporary and raises, so the old file stays as it was. Each temporary is
 * named "<name>.tmp<pid>-<n>", and RemoveAbandonedTemporaries parses that name to find its writer.
 */
#include "platform/AtomicFile.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace {

[[noreturn]] void RaiseWriteError(const std::string& FileName, int Error) {
    throw std::runtime_error("无法写入文件 " + FileName + ": " + std::strerror(Error));
}

// The file a write must replace: the target of a symbolic link, so that the link survives.
std::string ResolveTarget(const std::string& FileName) {
    char Resolved[PATH_MAX];
    // When realpath fails, for example because the file does not exist yet, the name is used as
    // given.
    if (realpath(FileName.c_str(), Resolved)) return Resolved;
    return FileName;
}

std::string FolderOf(const std::string& Path) {
    // Examples: "a/b.ini" gives "a", "b.ini" gives ".", and "/b.ini" gives "/".
    const std::size_t Slash = Path.rfind('/');
    if (Slash == std::string::npos) return ".";
    return Slash == 0 ? "/" : Path.substr(0, Slash);
}

bool WriteAll(int Fd, std::string_view Bytes) {
    while (!Bytes.empty()) {
        // write may take fewer bytes than offered, so the loop repeats until the rest is empty; an
        // interrupted call is simply retried.
        const ssize_t Done = write(Fd, Bytes.data(), Bytes.size());
        if (Done < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        Bytes.remove_prefix(static_cast<std::size_t>(Done));
    }
    return true;
}

// Removes the temporaries a writer of Target left behind when it was killed before its rename: those of
// processes that no longer exist. A living writer's temporary is never touched.
void RemoveAbandonedTemporaries(const std::string& Target) {
    const std::string Folder = FolderOf(Target);
    const std::size_t Slash = Target.rfind('/');
    // For the target "/d/x.ini" the prefix is "x.ini.tmp", and a temporary "x.ini.tmp1234-7"
    // belongs to process 1234.
    const std::string Prefix = (Slash == std::string::npos ? Target : Target.substr(Slash + 1)) + ".tmp";
    DIR* Listing = opendir(Folder.c_str());
    if (!Listing) return;
    while (const dirent* Entry = readdir(Listing)) {
        const std::string_view Name = Entry->d_name;
        if (!Name.starts_with(Prefix)) continue;
        char* End = nullptr;
        const long Writer = std::strtol(Entry->d_name + Prefix.size(), &End, 10);
        // Skipped: names without a positive number followed by '-' after the prefix, and this
        // process's own temporaries.
        if (Writer <= 0 || *End != '-' || Writer == getpid()) continue;
        // Signal 0 only checks that the process exists. A file is removed only on ESRCH; EPERM
        // means the process is alive under another user, so its file is kept.
        if (kill(static_cast<pid_t>(Writer), 0) != 0 && errno == ESRCH)
            unlinkat(dirfd(Listing), Entry->d_name, 0);
    }
    closedir(Listing);
}

// Creates a new, unused file beside Target; the kernel applies the umask to its mode.
int CreateTemporary(const std::string& Target, std::string& TempName) {
    static std::atomic<unsigned> Counter{0};
    for (int Attempt = 0; Attempt < 100; ++Attempt) {
        // The process id and the counter make the name unique across processes and threads. O_EXCL
        // refuses an existing file, so a collision moves on to the next counter value, for at most
        // 100 tries.
        TempName = Target + ".tmp" + std::to_string(getpid()) + "-" + std::to_string(Counter++);
        const int Fd = open(TempName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        // Any error other than EEXIST returns -1 at once, leaving errno for the caller.
        if (Fd >= 0 || errno != EEXIST) return Fd;
    }
    errno = EEXIST;
    return -1;
}

} // namespace

std::optional<std::string> ReadFileBytes(const std::string& FileName) {
    const int Fd = open(FileName.c_str(), O_RDONLY | O_CLOEXEC);
    if (Fd < 0) {
        // A missing file is a normal answer, not an error; other open failures raise.
        if (errno == ENOENT) return std::nullopt;
        throw std::runtime_error("无法读取文件 " + FileName + ": " + std::strerror(errno));
    }
    std::string Bytes;
    char Buffer[16384];
    for (;;) {
        const ssize_t Done = read(Fd, Buffer, sizeof Buffer);
        if (Done == 0) break;
        if (Done < 0) {
            if (errno == EINTR) continue;
            // errno is saved before close, which may overwrite it.
            const int Error = errno;
            close(Fd);
            throw std::runtime_error("无法读取文件 " + FileName + ": " + std::strerror(Error));
        }
        Bytes.append(Buffer, static_cast<std::size_t>(Done));
    }
    close(Fd);
    return Bytes;
}

void WriteFileAtomically(const std::string& FileName, std::string_view Bytes) {
    const std::string Target = ResolveTarget(FileName);
    RemoveAbandonedTemporaries(Target);
    std::string TempName;
    const int Fd = CreateTemporary(Target, TempName);
    if (Fd < 0) RaiseWriteError(FileName, errno);

    struct stat Old;
    // When the target does not exist, stat fails and the temporary keeps its umask-derived mode;
    // otherwise all permission bits, including setuid, setgid and sticky, are copied.
    bool Ok = stat(Target.c_str(), &Old) != 0 || fchmod(Fd, Old.st_mode & 07777) == 0;
    // The data is flushed before the rename, so the renamed file never has unflushed content.
    Ok = Ok && WriteAll(Fd, Bytes) && fsync(Fd) == 0;
    // The first failure's errno is kept; a close failure replaces it only when nothing failed
    // before.
    int Error = errno;
    if (close(Fd) != 0 && Ok) {
        Ok = false;
        Error = errno;
    }
    // The temporary is in the target's own folder, so the rename stays on one filesystem and
    // replaces the target in one step.
    if (Ok && rename(TempName.c_str(), Target.c_str()) != 0) {
        Ok = false;
        Error = errno;
    }
    if (!Ok) {
        unlink(TempName.c_str());
        RaiseWriteError(FileName, Error);
    }
    // Make the rename itself durable; the new content is already complete either way.
    const int Folder = open(FolderOf(Target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A folder that cannot be opened is skipped without raising, because the write has already
    // succeeded.
    if (Folder >= 0) {
        fsync(Folder);
        close(Folder);
    }
}
