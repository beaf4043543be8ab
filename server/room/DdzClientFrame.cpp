#include "room/DdzClientFrame.h"

#include "base/ByteStream.h"
#include "base/GbkText.h"
#include "frames/PluginFrame.h"

namespace {

using TFrame = TDdzClientFrame;

TFrame Of(TFrame::TKind Kind) {
    TFrame Frame;
    Frame.Kind = Kind;
    return Frame;
}

std::optional<TFrame> ReadText(TFrame::TKind Kind, TByteReader& Reader) {
    const std::size_t Size = Reader.Remaining();
    if (Size == 0 || Size > TFrame::MaxTextBytes) return std::nullopt;
    const auto* Bytes = reinterpret_cast<const char*>(Reader.Take(Size));
    TFrame Frame = Of(Kind);
    Frame.Text = GbkToUtf8(std::string_view(Bytes, Size));
    return Frame;
}

std::optional<TFrame> ReadTableFrame(TByteReader& Reader, std::int64_t OwnUserID) {
    if (Reader.Read<std::int64_t>() != OwnUserID) return std::nullopt;
    const auto Sub = Reader.Read<std::uint8_t>();
    switch (Sub) {
    case TPluginFrame::GameDataOut: {
        if (Reader.Remaining() == 0) return std::nullopt;
        TFrame Frame = Of(TFrame::GameData);
        const std::size_t Size = Reader.Remaining();
        const std::uint8_t* Bytes = Reader.Take(Size);
        Frame.Data.assign(Bytes, Bytes + Size);
        return Frame;
    }
    case TPluginFrame::EnterTable:
        return Of(TFrame::EnterTable);
    case TPluginFrame::Ready:
        return Of(TFrame::Ready);
    case TPluginFrame::LeaveTable:
        return Of(TFrame::LeaveSeat);
    case TPluginFrame::Chat:
        return ReadText(TFrame::Chat, Reader);
    case TPluginFrame::Shout:
        return ReadText(TFrame::Shout, Reader);
    case TPluginFrame::KickRequest: {
        TFrame Frame = Of(TFrame::Kick);
        Frame.UserID = Reader.Read<std::int64_t>();
        return Frame;
    }
    case TPluginFrame::UserFlag: {
        TFrame Frame = Of(TFrame::UserFlag);
        Frame.UserID = Reader.Read<std::int64_t>();
        Frame.Value = Reader.Read<std::uint8_t>();
        return Frame;
    }
    case TPluginFrame::TableByte:
        Reader.Skip(1);
        return Of(TFrame::Unserved);
    case TPluginFrame::TableBlock:
    case TPluginFrame::VipRequest:
        return Of(TFrame::Unserved);
    case TPluginFrame::SpaceRequest:
        Reader.Skip(8);
        return Of(TFrame::Unserved);
    default:
        return std::nullopt;
    }
}

} // namespace

std::optional<TDdzClientFrame> TDdzClientFrame::Read(std::span<const std::uint8_t> Frame,
                                                     std::int64_t OwnUserID) {
    try {
        TByteReader Reader(Frame.data(), Frame.size());
        switch (Reader.Read<std::uint8_t>()) {
        case TPluginFrame::TableMain:
            return ReadTableFrame(Reader, OwnUserID);
        case TPluginFrame::ServerDataMain:
            Reader.Skip(TPluginFrame::ServerDataHeader - 1);
            return Of(Unserved);
        case TPluginFrame::SetupAckMain:
            if (Reader.Read<std::int64_t>() != OwnUserID) return std::nullopt;
            return Of(SetupAck);
        case TPluginFrame::LeaveRoomMain:
            if (Reader.Read<std::int64_t>() != OwnUserID) return std::nullopt;
            return Of(LeaveRoom);
        case TPluginFrame::SeatRequestMain: {
            TDdzClientFrame Request = Of(SeatRequest);
            Request.Seat = Reader.Read<std::uint8_t>();
            Request.Value = Reader.Read<std::uint8_t>();
            if (Request.Seat > 2 || Request.Value > 1) return std::nullopt;
            return Request;
        }
        default:
            return std::nullopt;
        }
    } catch (const EReadError&) {
        return std::nullopt;
    }
}
