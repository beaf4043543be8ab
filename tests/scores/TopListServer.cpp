/*
 * Loopback test servers. TTopListServer runs cpp-httplib on its own thread; the handler records
 * each request, waits while requests are held, then answers with the current status and body.
 * Answer, Hold and Release share that state with the handler under FLock. TSilentServer polls its
 * listener and accepted connections on a thread, reading and discarding data until its destructor
 * sets the stop flag. ClosedAddress binds a free port and closes it again.
 */
#include "scores/TopListServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// A socket bound to a free loopback port; its port in Port.
int BoundLoopbackSocket(int& Port) {
    // The zeroed address has port 0, so the kernel picks a free port, and getsockname reads it
    // back. On failure the socket is closed before throwing.
    const int Socket = ::socket(AF_INET, SOCK_STREAM, 0);
    if (Socket < 0) throw std::runtime_error("socket failed");
    sockaddr_in Address{};
    Address.sin_family = AF_INET;
    Address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t Length = sizeof(Address);
    if (::bind(Socket, reinterpret_cast<sockaddr*>(&Address), Length) != 0 ||
        ::getsockname(Socket, reinterpret_cast<sockaddr*>(&Address), &Length) != 0) {
        ::close(Socket);
        throw std::runtime_error("bind failed");
    }
    Port = ntohs(Address.sin_port);
    return Socket;
}

} // namespace

TTopListServer::TTopListServer() {
    // Requests are recorded before the wait, so held ones already appear in Seen. The wait
    // releases FLock, so the test thread can call Answer or Release meanwhile. Status and body are
    // read after waking, so an Answer made during a hold applies to the held request.
    FServer.Get(".*", [this](const httplib::Request& Request, httplib::Response& Response) {
        std::unique_lock Guard(FLock);
        FSeen.push_back({Request.target, Request.get_param_value("LoginID"),
                         Request.get_header_value("Accept"), TClock::now()});
        FReleased.wait(Guard, [this] { return !FHeld; });
        Response.status = FStatus;
        if (FStatus >= 300 && FStatus < 400) Response.set_header("Location", Address("/elsewhere"));
        Response.set_content(FBody, "text/plain");
    });
    FPort = FServer.bind_to_any_port("127.0.0.1");
    if (FPort <= 0) throw std::runtime_error("the HTTP server found no port");
    FThread = std::thread([this] { FServer.listen_after_bind(); });
    // A stop before the loop runs would be lost, and the loop would never end.
    while (!FServer.is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// Release comes first, so any handler blocked in the wait can return before the server stops and
// its thread is joined.
TTopListServer::~TTopListServer() {
    Release();
    FServer.stop();
    FThread.join();
}

std::string TTopListServer::Address(const std::string& Path) const {
    return "http://127.0.0.1:" + std::to_string(FPort) + Path;
}

void TTopListServer::Answer(const std::string& Body, int Status) {
    std::lock_guard Guard(FLock);
    FBody = Body;
    FStatus = Status;
}

void TTopListServer::Hold() {
    std::lock_guard Guard(FLock);
    FHeld = true;
}

void TTopListServer::Release() {
    {
        std::lock_guard Guard(FLock);
        FHeld = false;
    }
    FReleased.notify_all();
}

std::vector<TTopListServer::TSeen> TTopListServer::Seen() const {
    std::lock_guard Guard(FLock);
    return FSeen;
}

TSilentServer::TSilentServer() {
    FListener = BoundLoopbackSocket(FPort);
    if (::listen(FListener, 8) != 0) {
        ::close(FListener);
        throw std::runtime_error("listen failed");
    }
    FThread = std::thread([this] { Run(); });
}

// Run checks FStopping on each poll round, at least every 10 ms, so the join ends promptly. The
// listener is closed only after Run has stopped using it.
TSilentServer::~TSilentServer() {
    FStopping = true;
    FThread.join();
    ::close(FListener);
}

std::string TSilentServer::Address() const {
    return "http://127.0.0.1:" + std::to_string(FPort) + "/toplist";
}

// Entry 0 is the listener and the rest are connections; the vector only grows. A read of zero or
// less means end of stream or an error, and the data read is discarded.
void TSilentServer::Run() {
    std::vector<pollfd> Sockets{{FListener, POLLIN, 0}};
    while (!FStopping) {
        // Zero on timeout or -1 on error both go back to the stop check.
        if (::poll(Sockets.data(), Sockets.size(), 10) <= 0) continue;
        if (Sockets[0].revents & POLLIN) {
            const int Connection = ::accept(FListener, nullptr, nullptr);
            if (Connection >= 0) {
                Sockets.push_back({Connection, POLLIN, 0});
                ++FConnections;
            }
        }
        char Buffer[4096];
        for (std::size_t I = 1; I < Sockets.size(); ++I)
            if ((Sockets[I].revents & (POLLIN | POLLHUP)) &&
                ::read(Sockets[I].fd, Buffer, sizeof(Buffer)) <= 0) {
                ::close(Sockets[I].fd);
                Sockets[I].fd = -1; // closed by the other side: poll skips it
            }
    }
    for (std::size_t I = 1; I < Sockets.size(); ++I)
        if (Sockets[I].fd >= 0) ::close(Sockets[I].fd);
}

// The port was free a moment ago and nothing listens on it now, so a connect to it is refused
// unless another socket takes the port.
std::string ClosedAddress() {
    int Port = 0;
    ::close(BoundLoopbackSocket(Port));
    return "http://127.0.0.1:" + std::to_string(Port) + "/toplist";
}
