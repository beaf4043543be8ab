#include "platform/MarkerWindow.h"

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// A name in the abstract socket namespace: owned by the kernel, released when the last descriptor
// closes, whatever way the process ends. The user id scopes it to one user's session.
sockaddr_un MarkerAddress(const std::string& ClassName, const std::string& Caption, socklen_t& Length) {
    const std::string Name = "veyl-marker/" + std::to_string(getuid()) + "/" + ClassName + "/" + Caption;
    sockaddr_un Address{};
    Address.sun_family = AF_UNIX;
    std::string Key = Name;
    if (Key.size() > sizeof Address.sun_path - 1) {
        // Too long for the address: two 64-bit FNV-1a hashes of the whole name (two start values) stand in.
        std::uint64_t A = 0xcbf29ce484222325ull, B = 0x84222325cbf29ce4ull;
        for (const unsigned char C : Name) {
            A = (A ^ C) * 0x100000001b3ull;
            B = (B ^ C) * 0x100000001b3ull;
        }
        char Hash[64];
        std::snprintf(Hash, sizeof Hash, "veyl-marker#%016llx%016llx", static_cast<unsigned long long>(A),
                      static_cast<unsigned long long>(B));
        Key = Hash;
    }
    Address.sun_path[0] = '\0';
    std::memcpy(Address.sun_path + 1, Key.data(), Key.size());
    Length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + Key.size());
    return Address;
}

int NewSocket() {
    const int Fd = socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (Fd < 0) throw std::runtime_error(std::string("无法创建标记窗口: ") + std::strerror(errno));
    return Fd;
}

} // namespace

TMarkerWindow::TMarkerWindow(std::string ClassName, std::string Caption, int Handle)
    : FClassName(std::move(ClassName)), FCaption(std::move(Caption)), FHandle(Handle) {}

TMarkerWindow::~TMarkerWindow() {
    close(FHandle);
}

std::unique_ptr<TMarkerWindow> TMarkerWindow::Create(const std::string& ClassName,
                                                     const std::string& Caption) {
    socklen_t Length = 0;
    const sockaddr_un Address = MarkerAddress(ClassName, Caption, Length);
    const int Fd = NewSocket();
    if (bind(Fd, reinterpret_cast<const sockaddr*>(&Address), Length) != 0) {
        const int Error = errno;
        close(Fd);
        if (Error == EADDRINUSE) return nullptr;
        throw std::runtime_error(std::string("无法创建标记窗口: ") + std::strerror(Error));
    }
    return std::unique_ptr<TMarkerWindow>(new TMarkerWindow(ClassName, Caption, Fd));
}

bool TMarkerWindow::Exists(const std::string& ClassName, const std::string& Caption) {
    // Connecting finds a bound name without taking it (a trial bind would hold it for a moment).
    socklen_t Length = 0;
    const sockaddr_un Address = MarkerAddress(ClassName, Caption, Length);
    const int Fd = NewSocket();
    const bool Found = connect(Fd, reinterpret_cast<const sockaddr*>(&Address), Length) == 0;
    close(Fd);
    return Found;
}
