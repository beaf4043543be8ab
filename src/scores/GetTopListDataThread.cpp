/*
 * Runs HTTP GET requests for the top list on one worker thread through libcurl's multi interface.
 * The owner hands over a URL with Request; Run waits for it on the condition variable, fetches it
 * through Get and Drive, stores the body as the reply and calls OnDone, and the owner collects it
 * with TakeReply. The URL, time-outs, running flag and reply are shared under FLock. FStopping and
 * the multi handle let the destructor end a transfer in progress.
 */
#include "scores/GetTopListDataThread.h"

#include <memory>
#include <utility>

namespace {

using TClock = std::chrono::steady_clock;

// How long one wait for the transfer's sockets may last before the read time-out is checked again.
constexpr std::chrono::milliseconds CPollStep{50};

void InitCurlOnce() {
    static std::once_flag Once;
    // curl_global_init must not run concurrently, so call_once runs it once for all instances.
    std::call_once(Once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

} // namespace

struct TGetTopListDataThread::TTransfer {
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> Easy{curl_easy_init(), &curl_easy_cleanup};
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> Headers{nullptr, &curl_slist_free_all};
    std::string Body;
    // The last moment bytes came in; the read time-out counts from it once the connection is made.
    TClock::time_point LastData = TClock::now();
    bool Connected = false;

    // libcurl treats a return value other than Length as a write error, so returning 0 ends a body
    // that would pass CMaxReply.
    static std::size_t Write(char* Data, std::size_t Size, std::size_t Count, void* User) {
        auto& Transfer = *static_cast<TTransfer*>(User);
        const std::size_t Length = Size * Count;
        if (Transfer.Body.size() + Length > CMaxReply) return 0; // fails the transfer
        Transfer.Body.append(Data, Length);
        Transfer.LastData = TClock::now();
        return Length;
    }
    static std::size_t Header(char*, std::size_t Size, std::size_t Count, void* User) {
        // Header bytes also count as data, so a slow header phase does not trip the read time-out.
        static_cast<TTransfer*>(User)->LastData = TClock::now();
        return Size * Count;
    }
};

TGetTopListDataThread::TGetTopListDataThread(std::function<void()> OnDone) : FOnDone(std::move(OnDone)) {
    InitCurlOnce();
    // Created before the thread starts, because Run uses it.
    FMulti = curl_multi_init();
    FThread = std::thread([this] { Run(); });
}

TGetTopListDataThread::~TGetTopListDataThread() {
    {
        std::lock_guard Guard(FLock);
        // Set under the lock so the worker cannot test its wait predicate between the flag and the
        // notification and miss both.
        FStopping = true;
    }
    FWake.notify_all();
    // Interrupts curl_multi_poll, so a running transfer sees FStopping without waiting out the 50
    // ms step.
    if (FMulti) curl_multi_wakeup(FMulti);
    // Joined before the multi handle is cleaned up, because the worker may still be using it.
    FThread.join();
    if (FMulti) curl_multi_cleanup(FMulti);
}

void TGetTopListDataThread::SetTimeouts(TTopListTimeouts Timeouts) {
    std::lock_guard Guard(FLock);
    FTimeouts = Timeouts;
}

bool TGetTopListDataThread::Request(const std::string& URL) {
    {
        std::lock_guard Guard(FLock);
        // An empty URL is refused because an empty FRequestURL marks that no request is waiting.
        if (FRunning || !FRequestURL.empty() || URL.empty()) return false;
        FRequestURL = URL;
    }
    FWake.notify_all();
    return true;
}

bool TGetTopListDataThread::Busy() const {
    std::lock_guard Guard(FLock);
    return FRunning || !FRequestURL.empty();
}

std::optional<std::string> TGetTopListDataThread::TakeReply() {
    std::lock_guard Guard(FLock);
    // Exchanging with nullopt hands each reply out once; a second call returns none.
    return std::exchange(FReply, std::nullopt);
}

void TGetTopListDataThread::Run() {
    for (;;) {
        std::string URL;
        TTopListTimeouts Timeouts;
        {
            std::unique_lock Guard(FLock);
            FWake.wait(Guard, [this] { return FStopping || !FRequestURL.empty(); });
            if (FStopping) return;
            // Copied under the lock, so a SetTimeouts call during the transfer affects only later
            // requests.
            URL = FRequestURL;
            Timeouts = FTimeouts;
            FRunning = true;
        }
        std::string Reply = Get(URL, Timeouts);
        {
            // Free for the next request before the owner hears of this one.
            std::lock_guard Guard(FLock);
            FRunning = false;
            FRequestURL.clear();
            // A reply not taken yet is overwritten by this one.
            FReply = std::move(Reply);
            // When stopping, the reply is kept but OnDone is not called.
            if (FStopping) return;
        }
        // Called outside the lock, so OnDone may call TakeReply or Request without deadlocking on
        // FLock.
        FOnDone();
    }
}

std::string TGetTopListDataThread::Get(const std::string& URL, const TTopListTimeouts& Timeouts) {
    TTransfer Transfer;
    CURL* Easy = Transfer.Easy.get();
    if (!Easy || !FMulti) return {};
    Transfer.Headers.reset(curl_slist_append(nullptr, "Accept: text/html, */*"));
    curl_easy_setopt(Easy, CURLOPT_URL, URL.c_str());
    curl_easy_setopt(Easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // A 3xx answer is then not followed and fails the status check below.
    curl_easy_setopt(Easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(Easy, CURLOPT_PROXY, ""); // a direct connection, whatever the environment says
    // Keeps libcurl from using signals for its time-outs, since it runs on a worker thread.
    curl_easy_setopt(Easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(Easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(Timeouts.Connect.count()));
    // A server that trickles bytes never trips the read time-out; the whole request ends within both.
    curl_easy_setopt(Easy, CURLOPT_TIMEOUT_MS, static_cast<long>((Timeouts.Connect + Timeouts.Read).count()));
    // Rejects a body whose announced size is too large before it arrives; Write catches bodies
    // without an announced size.
    curl_easy_setopt(Easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(CMaxReply));
    curl_easy_setopt(Easy, CURLOPT_HTTPHEADER, Transfer.Headers.get());
    curl_easy_setopt(Easy, CURLOPT_WRITEFUNCTION, &TTransfer::Write);
    curl_easy_setopt(Easy, CURLOPT_WRITEDATA, &Transfer);
    curl_easy_setopt(Easy, CURLOPT_HEADERFUNCTION, &TTransfer::Header);
    curl_easy_setopt(Easy, CURLOPT_HEADERDATA, &Transfer);
    if (curl_multi_add_handle(FMulti, Easy) != CURLM_OK) return {};
    const bool Ended = Drive(Transfer, Timeouts);
    // Stays an error when no done message arrives, as after a stop or a read time-out.
    CURLcode Result = CURLE_ABORTED_BY_CALLBACK;
    int Left = 0;
    while (const CURLMsg* Message = curl_multi_info_read(FMulti, &Left))
        if (Message->msg == CURLMSG_DONE && Message->easy_handle == Easy) Result = Message->data.result;
    // Removed before Transfer goes out of scope and cleans up the easy handle.
    curl_multi_remove_handle(FMulti, Easy);
    long Status = 0;
    curl_easy_getinfo(Easy, CURLINFO_RESPONSE_CODE, &Status);
    // E.g. a 404 or a 301 gives an empty body even if bytes arrived.
    if (!Ended || Result != CURLE_OK || Status < 200 || Status > 299) return {};
    return std::move(Transfer.Body);
}

bool TGetTopListDataThread::Drive(TTransfer& Transfer, const TTopListTimeouts& Timeouts) {
    for (;;) {
        if (FStopping) return false;
        int Running = 0;
        if (curl_multi_perform(FMulti, &Running) != CURLM_OK) return false;
        // No transfer left running means it ended; Get reads from the done message whether it
        // succeeded.
        if (Running == 0) return true;
        if (!Transfer.Connected) {
            // Connected once the request is about to go out; the connect time-out is libcurl's until then.
            curl_off_t Ready = 0;
            curl_easy_getinfo(Transfer.Easy.get(), CURLINFO_PRETRANSFER_TIME_T, &Ready);
            // The time is in microseconds and stays 0 until the request is ready to be sent.
            if (Ready > 0) {
                Transfer.Connected = true;
                Transfer.LastData = TClock::now();
            }
        }
        // E.g. with a 20000 ms read time-out, a transfer with no byte for over 20000 ms after
        // connecting is aborted, noticed within one 50 ms poll step.
        if (Transfer.Connected && TClock::now() - Transfer.LastData > Timeouts.Read) return false;
        // Returns on socket activity, a wakeup from the destructor or after 50 ms, whichever comes
        // first.
        curl_multi_poll(FMulti, nullptr, 0, static_cast<int>(CPollStep.count()), nullptr);
    }
}
