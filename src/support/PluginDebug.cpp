#include "support/PluginDebug.h"

#include "base/GbkText.h"
#include "platform/ModulePath.h"
#include "platform/TickCount.h"

#include <arpa/inet.h>
#include <cstdarg>
#include <cstdio>
#include <ctime>
#include <netdb.h>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The module's one UDP socket, made when the first datagram is sent and closed when the module unloads.
class TLogSocket {
public:
    TLogSocket() : FHandle(socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0)) {}
    ~TLogSocket() {
        if (FHandle >= 0) close(FHandle);
    }
    TLogSocket(const TLogSocket&) = delete;
    TLogSocket& operator=(const TLogSocket&) = delete;

    // One datagram to the log viewer; never waits, failures are ignored.
    void Send(const std::string& Bytes) const {
        if (FHandle < 0) return;
        sockaddr_in Viewer{};
        Viewer.sin_family = AF_INET;
        Viewer.sin_port = htons(LogViewerPort);
        inet_pton(AF_INET, LogViewerAddress, &Viewer.sin_addr);
        sendto(FHandle, Bytes.data(), Bytes.size(), MSG_DONTWAIT | MSG_NOSIGNAL,
               reinterpret_cast<const sockaddr*>(&Viewer), sizeof Viewer);
    }

private:
    int FHandle;
};

// The first IPv4 address of the local host name that is not "127.0.0.1", or empty.
std::string LookUpLocalAddress() {
    char HostName[256] = {};
    if (gethostname(HostName, sizeof HostName - 1) != 0) return {};
    addrinfo Hints{};
    Hints.ai_family = AF_INET;
    Hints.ai_socktype = SOCK_DGRAM;
    addrinfo* Found = nullptr;
    if (getaddrinfo(HostName, nullptr, &Hints, &Found) != 0) return {};
    std::string Address;
    for (const addrinfo* Entry = Found; Entry && Address.empty(); Entry = Entry->ai_next) {
        char Text[INET_ADDRSTRLEN] = {};
        const auto* Ip = reinterpret_cast<const sockaddr_in*>(Entry->ai_addr);
        if (inet_ntop(AF_INET, &Ip->sin_addr, Text, sizeof Text) && std::string_view(Text) != "127.0.0.1")
            Address = Text;
    }
    freeaddrinfo(Found);
    return Address;
}

// The local address once found; an empty result is looked up again next time. Threads that look it up at
// the same moment each publish their own copy once; the first one stays, so readers never see a torn text.
class TLocalAddressCache {
public:
    ~TLocalAddressCache() { delete FText.load(); }

    std::string Get() {
        if (const std::string* Cached = FText.load(std::memory_order_acquire)) return *Cached;
        std::string Address = LookUpLocalAddress();
        if (Address.empty()) return Address;
        const std::string* Expected = nullptr;
        auto* Fresh = new std::string(Address);
        if (!FText.compare_exchange_strong(Expected, Fresh, std::memory_order_acq_rel)) delete Fresh;
        return Address;
    }

private:
    std::atomic<const std::string*> FText{nullptr};
};

TLocalAddressCache& LocalAddress() {
    static TLocalAddressCache Cache;
    return Cache;
}

const std::string& ModuleName() {
    static const std::string Name = [] {
        const std::string Path = ModuleFileName();
        return Path.substr(Path.rfind('/') + 1);
    }();
    return Name;
}

// "[yyyy-mm-dd hh:nn:ss, zzz]" in local time.
std::string TimeStamp() {
    timespec Now{};
    clock_gettime(CLOCK_REALTIME, &Now);
    tm Local{};
    localtime_r(&Now.tv_sec, &Local);
    char Text[64];
    std::snprintf(Text, sizeof Text, "[%04d-%02d-%02d %02d:%02d:%02d, %03d]", Local.tm_year + 1900,
                  Local.tm_mon + 1, Local.tm_mday, Local.tm_hour, Local.tm_min, Local.tm_sec,
                  static_cast<int>(Now.tv_nsec / 1000000));
    return Text;
}

// The time stamp, module, local address, process, thread and tick count, then the message.
std::string LogLine(std::string_view Message) {
    const std::string Address = LocalAddress().Get();
    char Ids[48];
    std::snprintf(Ids, sizeof Ids, "[%.8u]<%.8u>(%.8u) ", static_cast<unsigned>(getpid()),
                  static_cast<unsigned>(gettid()), static_cast<unsigned>(GetTickCount()));
    std::string Line = TimeStamp();
    Line.append("[").append(ModuleName()).append("][").append(Address).append("]").append(Ids);
    Line.append(Message);
    return Line;
}

void Write(std::string_view Message) {
    const std::string Line = LogLine(Message);
    if (UseCodeSite) {
        const std::string Output = Line + "\n";
        std::fwrite(Output.data(), 1, Output.size(), stderr);
        return;
    }
    // The log viewer reads the table's text encoding.
    static const TLogSocket Socket;
    Socket.Send(Utf8ToGbk(Line));
}

std::string FormatPattern(const char* Pattern, va_list Arguments) {
    va_list Measure;
    va_copy(Measure, Arguments);
    const int Length = std::vsnprintf(nullptr, 0, Pattern, Measure);
    va_end(Measure);
    if (Length < 0) return {};
    std::string Text(static_cast<std::size_t>(Length) + 1, '\0');
    std::vsnprintf(Text.data(), Text.size(), Pattern, Arguments);
    Text.resize(static_cast<std::size_t>(Length));
    return Text;
}

} // namespace

void LogText(std::string_view Text) noexcept {
    if (!DebugLogEnabled) return;
    try {
        Write(Text);
    } catch (...) {
        // logging never disturbs its caller
    }
}

void LogFmt(const char* Pattern, ...) noexcept {
    if (!DebugLogEnabled || !Pattern) return;
    va_list Arguments;
    va_start(Arguments, Pattern);
    try {
        Write(FormatPattern(Pattern, Arguments));
    } catch (...) {
        // logging never disturbs its caller
    }
    va_end(Arguments);
}
