// A host's link to a game server in the same process and on the same thread. What the host sends is
// queued and handed to the service during Poll; what the service answers is queued and handed to the
// handlers during Poll too, so a table that sends a frame is never called back from inside its own call.
// The service must outlive the link.
#pragma once

#include "hostlink/HostLink.h"
#include "link/DdzLinkService.h"

#include <cstdint>
#include <deque>
#include <string>
#include <variant>
#include <vector>

class TInProcessHostLink final : public THostLink {
public:
    explicit TInProcessHostLink(TDdzLinkService& Service);
    // Tells the service the peer is gone if it has not heard it yet; OnClosed is not called.
    ~TInProcessHostLink() override;
    TInProcessHostLink(const TInProcessHostLink&) = delete;
    TInProcessHostLink& operator=(const TInProcessHostLink&) = delete;

    void Login(const TDdzLogin& Login) override;
    void SendFrame(std::int64_t Target, std::span<const std::uint8_t> Frame) override;
    // Hands the service what was sent (the first Poll opens the peer), ticks the service with the steady
    // clock, then hands the handlers what the service answered.
    void Poll() override;
    bool Connected() const override;
    void Close() override;

private:
    // The link as the service sees it.
    class TPeer final : public TDdzLinkPeer {
    public:
        explicit TPeer(TInProcessHostLink& Link) : FLink(Link) {}
        void AnswerLogin(const TDdzLoginAnswer& Answer) override;
        void DeliverFrame(std::span<const std::uint8_t> Frame) override;
        void Close() override;

    private:
        TInProcessHostLink& FLink;
    };

    struct TSentFrame {
        std::int64_t Target = 0;
        std::vector<std::uint8_t> Frame;
    };
    using TSent = std::variant<TDdzLogin, TSentFrame>;
    using TAnswered = std::variant<TDdzLoginAnswer, std::vector<std::uint8_t>>;

    void HandSent();
    void HandAnswered();
    // Runs a call of the service; an exception from it ends the link with its text.
    template <typename TCall> void CallService(TCall&& Call);
    void End(const std::string& Reason);
    void Finish();
    void TellServiceClosed();

    TDdzLinkService& FService;
    TPeer FPeer{*this};
    std::deque<TSent> FSent;
    std::deque<TAnswered> FAnswered;
    bool FOpened = false;         // the service heard Opened
    bool FHostClosing = false;    // the host asked to close: nothing more is handed to it
    bool FServiceClosing = false; // the service gave up on the peer: nothing more is handed to it
    bool FServiceClosed = false;  // the service heard Closed
    bool FEnded = false;          // OnClosed was called
    bool FPolling = false;
    std::string FEndReason; // why the link ends, once it is to end
};
