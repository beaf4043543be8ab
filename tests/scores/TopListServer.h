// Real servers on loopback for the top list's tests: an HTTP server (cpp-httplib) that answers every GET
// with a set status and body and can hold requests back, and a silent server that takes connections and
// reads what comes but never answers.
#pragma once

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class TTopListServer {
public:
    using TClock = std::chrono::steady_clock;
    struct TSeen {
        std::string Target; // path and query as sent
        std::string LoginID;
        std::string Accept;
        TClock::time_point At;
    };

    TTopListServer();
    ~TTopListServer();
    TTopListServer(const TTopListServer&) = delete;
    TTopListServer& operator=(const TTopListServer&) = delete;

    // "http://127.0.0.1:<port>" + Path.
    std::string Address(const std::string& Path = "/toplist") const;
    // What every request gets from now on (200 and an empty body at first). A status of 3xx comes with a
    // Location header pointing back at this server.
    void Answer(const std::string& Body, int Status = 200);
    // Requests wait for Release before they are answered.
    void Hold();
    void Release();

    // Requests seen so far, held ones included.
    std::vector<TSeen> Seen() const;
    std::size_t Requests() const { return Seen().size(); }

private:
    httplib::Server FServer;
    int FPort = 0;
    mutable std::mutex FLock;
    std::condition_variable FReleased;
    std::string FBody;
    int FStatus = 200;
    bool FHeld = false;
    std::vector<TSeen> FSeen;
    std::thread FThread;
};

// Listens on loopback, accepts every connection and reads from it, and never writes a byte.
class TSilentServer {
public:
    TSilentServer();
    ~TSilentServer();
    TSilentServer(const TSilentServer&) = delete;
    TSilentServer& operator=(const TSilentServer&) = delete;

    std::string Address() const;
    int Connections() const { return FConnections; }

private:
    void Run();

    int FListener = -1;
    int FPort = 0;
    std::atomic<int> FConnections = 0;
    std::atomic<bool> FStopping = false;
    std::thread FThread;
};

// The address of a loopback port that nothing listens on.
std::string ClosedAddress();
