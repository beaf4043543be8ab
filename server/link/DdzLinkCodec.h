// The link messages of DdzLinkMessage.h in and out of bodies. Texts travel in GBK. Decoding is checked
// against the end of the body: a short body raises EReadError, an unknown kind or a body of the wrong size
// EDdzLinkError. The frames of decoded messages view the body they were read from.
#pragma once

#include "link/DdzLinkFrame.h"
#include "link/DdzLinkMessage.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <variant>
#include <vector>

// A table frame on its way to the server, with the target the table named (0: the table itself).
struct TDdzTargetedFrame {
    std::int64_t Target = 0;
    std::span<const std::uint8_t> Frame;
};

// A table frame on its way to the host.
struct TDdzDelivery {
    std::span<const std::uint8_t> Frame;
};

using TDdzHostMessage = std::variant<TDdzLogin, TDdzTargetedFrame>;
using TDdzServerMessage = std::variant<TDdzLoginAnswer, TDdzDelivery>;

class TDdzLinkCodec {
public:
    static constexpr std::size_t NickNameSize = 20;
    static constexpr std::size_t LoginSize = 49;  // kind, id, sex, face, beans, table, seat, watch, nickname
    static constexpr std::size_t FrameHeader = 9; // kind, target
    static constexpr std::size_t MaxTableFrame = TDdzLinkFrame::MaxBody - FrameHeader;

    static std::vector<std::uint8_t> EncodeLogin(const TDdzLogin& Login);
    static std::vector<std::uint8_t> EncodeFrame(std::int64_t Target, std::span<const std::uint8_t> Frame);
    static std::vector<std::uint8_t> EncodeLoginAnswer(const TDdzLoginAnswer& Answer);
    static std::vector<std::uint8_t> EncodeDelivery(std::span<const std::uint8_t> Frame);
    // Appends the Delivery body of the frame with its length in front, as it travels; raises EDdzLinkError
    // like EncodeDelivery.
    static void AppendFramedDelivery(std::vector<std::uint8_t>& Wire, std::span<const std::uint8_t> Frame);

    static TDdzHostMessage DecodeHostMessage(std::span<const std::uint8_t> Body);
    static TDdzServerMessage DecodeServerMessage(std::span<const std::uint8_t> Body);

    // Raises EDdzLinkError unless the link can carry the table frame: its main type byte at least, and at
    // most MaxTableFrame bytes.
    static void CheckTableFrame(std::span<const std::uint8_t> Frame);
};
