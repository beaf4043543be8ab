// The lobby host's link to a game server: the host logs in, relays the table's frames to the server and
// hands the server's frames to the table. Nothing happens behind the caller's back: the link does its
// work and runs the handlers only inside Poll, which never blocks.
#pragma once

#include "link/DdzLinkMessage.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>

class THostLink {
public:
    std::function<void(const TDdzLoginAnswer& Answer)> OnLoginAnswer;
    std::function<void(std::span<const std::uint8_t> Frame)> OnFrame;
    // Called once when the link has ended, for whatever reason (Close included).
    std::function<void(const std::string& Reason)> OnClosed;

    virtual ~THostLink() = default;

    // Login and SendFrame queue their message; both raise EDdzLinkError when the link is not connected or
    // the frame cannot travel (empty, or longer than TDdzLinkCodec::MaxTableFrame).
    virtual void Login(const TDdzLogin& Login) = 0;
    // A frame of the table, with the target the table named (0: the table itself).
    virtual void SendFrame(std::int64_t Target, std::span<const std::uint8_t> Frame) = 0;
    // Does the work that is due and runs the handlers; never blocks. Handlers must not destroy the link; an
    // exception from OnLoginAnswer or OnFrame ends the link with its text.
    virtual void Poll() = 0;
    // Connected from creation until Close is asked or the link ends.
    virtual bool Connected() const = 0;
    // Orderly close: what was sent still reaches the server, then the link ends and OnClosed is called
    // from a later Poll.
    virtual void Close() = 0;

protected:
    void FireLoginAnswer(const TDdzLoginAnswer& Answer);
    void FireFrame(std::span<const std::uint8_t> Frame);
    void FireClosed(const std::string& Reason);
};
