// The top list's HTTP worker: one thread that fetches one address at a time with an HTTP GET (libcurl) and
// keeps the answer until the user-interface thread takes it.
//
// The worker never waits for the user-interface thread: when a request ends it keeps the reply and calls
// OnDone, which only signals (posts) the other side. A request is abortable at any moment: destroying the
// worker stops a running transfer at once and joins the thread, so it never outlives its owner.
//
// A request fails, and its reply is empty, on no connection, a connection not made within the connect
// time-out, no data for the read time-out once connected, not done within both time-outs together, a status
// other than 2xx (redirections are not followed), a body larger than CMaxReply, or an address that is not
// http:// or https://.
#pragma once

#include <curl/curl.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

struct TTopListTimeouts {
    std::chrono::milliseconds Connect{10000};
    std::chrono::milliseconds Read{20000};
};

class TGetTopListDataThread {
public:
    static constexpr std::size_t CMaxReply = 1024 * 1024;

    // Starts the thread. OnDone runs on the worker thread after each request, once TakeReply has the reply;
    // it must not block.
    explicit TGetTopListDataThread(std::function<void()> OnDone);
    // Aborts a running request and joins the thread; OnDone is not called for it.
    ~TGetTopListDataThread();
    TGetTopListDataThread(const TGetTopListDataThread&) = delete;
    TGetTopListDataThread& operator=(const TGetTopListDataThread&) = delete;

    // For the requests that start after the call.
    void SetTimeouts(TTopListTimeouts Timeouts);
    // Hands the worker an address to fetch. False, and ignored, while a request is waiting or running.
    bool Request(const std::string& URL);
    // A request is waiting or running.
    bool Busy() const;
    // The last request's body (empty when it failed), once; none while no reply is waiting.
    std::optional<std::string> TakeReply();

private:
    struct TTransfer;
    void Run();
    std::string Get(const std::string& URL, const TTopListTimeouts& Timeouts);
    // Runs the transfer until it ends, is stopped or stays idle beyond the read time-out; true when it ended.
    bool Drive(TTransfer& Transfer, const TTopListTimeouts& Timeouts);

    const std::function<void()> FOnDone;
    mutable std::mutex FLock;
    std::condition_variable FWake;
    // Under FLock.
    TTopListTimeouts FTimeouts;
    std::string FRequestURL;
    bool FRunning = false;
    std::optional<std::string> FReply;
    // Set under FLock, read by the transfer without it.
    std::atomic<bool> FStopping = false;
    // Runs every transfer; woken from the owner's thread to stop one.
    CURLM* FMulti;
    std::thread FThread;
};
