/*
 * Turns frames into single trace lines. DescribeFrame dispatches on the main type byte; table
 * frames name their sub type and show chat text decoded or other payloads as hex, and any frame it
 * cannot read falls back to a hex dump. DescribeResultFrame relies on the game result reader and
 * lists each entry's id and changes.
 */
#include "hosting/FrameDescription.h"

#include "base/ByteStream.h"
#include "base/GbkText.h"
#include "frames/PluginFrame.h"
#include "narration/GameResultFrame.h"

#include <cstdio>

namespace {

std::string Hex(const std::uint8_t* Data, std::size_t Size) {
    std::string Text;
    char Byte[4];
    for (std::size_t I = 0; I < Size; ++I) {
        // Three characters and a terminating zero fill the 4-byte buffer; bytes {0x03, 0xFF} give
        // "03 FF".
        std::snprintf(Byte, sizeof Byte, I ? " %02X" : "%02X", Data[I]);
        Text += Byte;
    }
    return Text;
}

std::string TableSubName(std::uint8_t Sub) {
    switch (Sub) {
    case TPluginFrame::GameDataOut:
        return "game data";
    case TPluginFrame::EnterTable:
        return "enter table";
    case TPluginFrame::Ready:
        return "ready";
    case TPluginFrame::TableByte:
        return "table byte";
    case TPluginFrame::TableBlock:
        return "table block";
    case TPluginFrame::KickRequest:
        return "kick request";
    case TPluginFrame::VipRequest:
        return "VIP request";
    case TPluginFrame::SpaceRequest:
        return "space request";
    case TPluginFrame::UserFlag:
        return "user flag";
    case TPluginFrame::Shout:
        return "shout";
    case TPluginFrame::Chat:
        return "chat";
    case TPluginFrame::LeaveTable:
        return "leave seat";
    default:
        // An unnamed sub type shows its number, for example "sub type 99".
        return "sub type " + std::to_string(Sub);
    }
}

std::string DescribeTableFrame(TByteReader& Reader) {
    const auto Sender = Reader.Read<std::int64_t>();
    const auto Sub = Reader.Read<std::uint8_t>();
    const std::size_t PayloadSize = Reader.Remaining();
    // Everything after the sender and the sub type byte is payload.
    const std::uint8_t* Payload = Reader.Take(PayloadSize);
    std::string Line = "table frame from " + std::to_string(Sender) + ": " + TableSubName(Sub);
    // Shout and chat payloads are GBK text and are shown decoded to UTF-8 in quotes. Other
    // payloads are shown as hex, or not at all when empty.
    if (Sub == TPluginFrame::Shout || Sub == TPluginFrame::Chat)
        return Line + " \"" +
               GbkToUtf8(std::string_view(reinterpret_cast<const char*>(Payload), PayloadSize)) + "\"";
    return PayloadSize ? Line + " [" + Hex(Payload, PayloadSize) + "]" : Line;
}

} // namespace

std::string DescribeFrame(std::int64_t Target, const std::vector<std::uint8_t>& Frame) {
    // A target of 0 adds no recipient suffix.
    const std::string To = Target ? " (to user " + std::to_string(Target) + ")" : "";
    try {
        TByteReader Reader(Frame.data(), Frame.size());
        switch (Reader.Read<std::uint8_t>()) {
        case TPluginFrame::TableMain:
            return DescribeTableFrame(Reader) + To;
        case TPluginFrame::ServerDataMain:
            // Server data frames report only their total size, header byte included.
            return "server data, " + std::to_string(Frame.size()) + " bytes" + To;
        case TPluginFrame::SetupAckMain:
            return "table setup acknowledged by " + std::to_string(Reader.Read<std::int64_t>()) + To;
        case TPluginFrame::LeaveRoomMain:
            return "leave room: " + std::to_string(Reader.Read<std::int64_t>()) + To;
        case TPluginFrame::SeatRequestMain: {
            const auto Seat = Reader.Read<std::uint8_t>();
            const auto Seated = Reader.Read<std::uint8_t>();
            return "seat request: seat " + std::to_string(Seat) + (Seated ? ", sit" : ", stand") + To;
        }
        default:
            break;
        }
    } catch (const EReadError&) {
    }
    // An unknown main type, or a frame too short for its fields, ends here as a hex dump of every
    // byte.
    return "frame [" + Hex(Frame.data(), Frame.size()) + "]" + To;
}

std::optional<std::string> DescribeResultFrame(std::span<const std::uint8_t> Frame) {
    const auto Entries = ReadGameResultFrame(Frame);
    if (!Entries) return std::nullopt;
    std::string Line = "server result:";
    // Entries are separated by ", " and the first follows a single space, for example "server
    // result: 5 -10 20, 6 10 -20".
    for (std::size_t I = 0; I < Entries->size(); ++I) {
        const TPluginResultEntry& Entry = (*Entries)[I];
        Line += (I ? ", " : " ") + std::to_string(Entry.UserID) + " " + std::to_string(Entry.ScoreChange) +
                " " + std::to_string(Entry.BeanChange);
    }
    return Line;
}
