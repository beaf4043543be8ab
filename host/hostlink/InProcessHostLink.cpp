/*
 * Drives an in-process service from Poll. The host's calls only queue into FSent, and the
 * service's answers only queue into FAnswered through TPeer. Each Poll opens the peer once, hands
 * FSent to the service, ticks it and hands FAnswered to the handlers. Two flags record which side
 * stopped, End keeps the first reason, and the Poll that finds the link no longer connected runs
 * Finish: it empties both queues, tells the service and calls OnClosed.
 */
#include "hostlink/InProcessHostLink.h"

#include "link/DdzLinkClock.h"
#include "link/DdzLinkCodec.h"
#include "link/DdzLinkError.h"

#include <exception>
#include <utility>

namespace {
const char* const ClosedText = "连接已关闭";
const char* const ServerClosedText = "服务器关闭了连接";

// Clears the flag when Poll is left, by return or by exception.
class TPollScope {
public:
    explicit TPollScope(bool& Polling) : FPolling(Polling) { FPolling = true; }
    ~TPollScope() { FPolling = false; }

private:
    bool& FPolling;
};
} // namespace

void TInProcessHostLink::TPeer::AnswerLogin(const TDdzLoginAnswer& Answer) {
    // An answer given after either side has closed is dropped.
    if (FLink.Connected()) FLink.FAnswered.emplace_back(Answer);
}

void TInProcessHostLink::TPeer::DeliverFrame(std::span<const std::uint8_t> Frame) {
    // The frame is checked before the connection, so a frame that cannot travel raises to the
    // service even after the link has closed.
    TDdzLinkCodec::CheckTableFrame(Frame);
    if (FLink.Connected())
        FLink.FAnswered.emplace_back(std::vector<std::uint8_t>(Frame.begin(), Frame.end()));
}

void TInProcessHostLink::TPeer::Close() {
    FLink.FServiceClosing = true;
    FLink.End(ServerClosedText);
}

TInProcessHostLink::TInProcessHostLink(TDdzLinkService& Service) : FService(Service) {}

TInProcessHostLink::~TInProcessHostLink() {
    TellServiceClosed();
}

void TInProcessHostLink::Login(const TDdzLogin& Login) {
    if (!Connected()) throw EDdzLinkError("与游戏服务器的连接已断开");
    FSent.emplace_back(Login);
}

void TInProcessHostLink::SendFrame(std::int64_t Target, std::span<const std::uint8_t> Frame) {
    if (!Connected()) throw EDdzLinkError("与游戏服务器的连接已断开");
    TDdzLinkCodec::CheckTableFrame(Frame);
    FSent.push_back(TSentFrame{Target, std::vector<std::uint8_t>(Frame.begin(), Frame.end())});
}

void TInProcessHostLink::Poll() {
    // A Poll reached from inside a handler or a service call returns at once, and after Finish
    // every Poll does nothing.
    if (FPolling || FEnded) return;
    TPollScope Scope(FPolling);
    if (!FOpened) {
        FOpened = true;
        CallService([&] { FService.Opened(FPeer); });
    }
    HandSent();
    CallService([&] { FService.Tick(TDdzLinkClock::NowMs()); });
    HandAnswered();
    // Close only sets a flag; the link ends here, after the queued sends reached the service, so
    // OnClosed is called only from a Poll.
    if (!Connected()) Finish();
}

bool TInProcessHostLink::Connected() const {
    return !FHostClosing && !FServiceClosing;
}

void TInProcessHostLink::Close() {
    FHostClosing = true;
    End(ClosedText);
}

// What the host sent before it closed still reaches the service; nothing does once the service closed.
void TInProcessHostLink::HandSent() {
    while (!FSent.empty() && !FServiceClosing) {
        TSent Sent = std::move(FSent.front());
        FSent.pop_front();
        if (const auto* Login = std::get_if<TDdzLogin>(&Sent)) {
            CallService([&] { FService.Login(FPeer, *Login); });
        } else {
            const auto& Frame = std::get<TSentFrame>(Sent);
            CallService([&] { FService.Frame(FPeer, Frame.Target, Frame.Frame); });
        }
    }
}

// The handlers cannot make the service answer, so the queue only shrinks here. Once the host closes (or a
// handler raises, which closes it) the rest is dropped.
void TInProcessHostLink::HandAnswered() {
    try {
        while (!FAnswered.empty() && !FHostClosing) {
            TAnswered Answered = std::move(FAnswered.front());
            FAnswered.pop_front();
            if (const auto* Answer = std::get_if<TDdzLoginAnswer>(&Answered)) {
                FireLoginAnswer(*Answer);
            } else {
                FireFrame(std::get<std::vector<std::uint8_t>>(Answered));
            }
        }
    } catch (const std::exception& Error) {
        FHostClosing = true;
        End(Error.what());
    }
}

template <typename TCall> void TInProcessHostLink::CallService(TCall&& Call) {
    try {
        Call();
    } catch (const std::exception& Error) {
        FServiceClosing = true;
        End(Error.what());
    }
}

void TInProcessHostLink::End(const std::string& Reason) {
    // The first reason is kept: after Close, a service that then raises still ends the link with
    // the close text.
    if (FEndReason.empty()) FEndReason = Reason;
}

void TInProcessHostLink::Finish() {
    FSent.clear();
    FAnswered.clear();
    TellServiceClosed();
    FEnded = true;
    FireClosed(FEndReason);
}

void TInProcessHostLink::TellServiceClosed() {
    // Without Opened the service never heard of the peer; the flag keeps Closed from being told
    // twice, once by Finish and again by the destructor.
    if (!FOpened || FServiceClosed) return;
    FServiceClosed = true;
    FService.Closed(FPeer);
}
