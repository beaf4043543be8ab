// A table recording: what passed over a table's link, both ways, each message with the milliseconds since
// the link was opened (docs/table-recording.md). A file is a header (magic and version) followed by
// records [kind][time][body length][body], little-endian. The bodies of the link's messages are the link's
// own bodies after their kind byte (link/DdzLinkMessage.h), so the login's fields and texts are kept as the
// link carries them; the end's reason is UTF-8.
#pragma once

#include "link/DdzLinkMessage.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

// A frame the table sent, with the target it named (0: the table itself).
struct TRecordedTableFrame {
    std::int64_t Target = 0;
    std::vector<std::uint8_t> Frame;
};

// A frame the server sent to the table.
struct TRecordedServerFrame {
    std::vector<std::uint8_t> Frame;
};

// The link ended, and why.
struct TRecordedEnd {
    std::string Reason; // UTF-8
};

using TTableRecordMessage =
    std::variant<TDdzLogin, TDdzLoginAnswer, TRecordedTableFrame, TRecordedServerFrame, TRecordedEnd>;

struct TTableRecord {
    std::uint32_t TimeMs = 0; // since the link was opened
    TTableRecordMessage Message;
};

class TTableRecordingFormat {
public:
    static constexpr std::array<std::uint8_t, 4> Magic = {'P', 'T', 'R', 'C'};
    static constexpr std::uint16_t Version = 1;
    static constexpr std::size_t HeaderSize = 6;       // magic, version
    static constexpr std::size_t RecordHeaderSize = 9; // kind, time, body length
    // The link's kinds for its four messages, and one of our own for the end.
    struct TKind {
        enum : std::uint8_t {
            Login = TDdzLinkKind::Login,
            TableFrame = TDdzLinkKind::Frame,
            LoginAnswer = TDdzLinkKind::LoginAnswer,
            ServerFrame = TDdzLinkKind::Delivery,
            End = 0xFF
        };
    };
    // The longest reason an end keeps; a longer one is cut to whole characters.
    static constexpr std::size_t MaxReason = 1000;

    struct TBodyLimits {
        std::size_t Min = 0, Max = 0;
    };

    static std::uint8_t KindOf(const TTableRecordMessage& Message);
    // The sizes a body of the kind may have; std::nullopt for a kind the format does not know.
    static std::optional<TBodyLimits> BodyLimits(std::uint8_t Kind);
    // The kind's name, for messages.
    static std::string KindName(std::uint8_t Kind);

    // The body of a message; raises ETableRecordingError for a frame the link could not carry.
    static std::vector<std::uint8_t> EncodeBody(const TTableRecordMessage& Message);
    // The message of a body of a known kind whose size is within its limits.
    static TTableRecordMessage DecodeBody(std::uint8_t Kind, std::span<const std::uint8_t> Body);
};
