/*
 * Maps each record message to its kind byte, sets the body sizes each kind may have, and turns
 * messages into bodies and back. A link message is encoded by the link codec and stored without
 * the codec's kind byte, which the record's own kind replaces; decoding puts the link's kind byte
 * back so the codec reads and checks the body as it would off the link. The end's reason is stored
 * as its bytes, cut to MaxReason.
 */
#include "tablerecord/TableRecordingFormat.h"

#include "link/DdzLinkCodec.h"
#include "link/DdzLinkFrame.h"
#include "tablerecord/TableRecordingError.h"

#include <stdexcept>
#include <type_traits>

namespace {

using TBytes = std::vector<std::uint8_t>;

// A link body without its kind byte.
TBytes WithoutKind(const TBytes& LinkBody) {
    // LinkBody must hold at least its kind byte; begin() + 1 would pass the end of an empty one.
    return {LinkBody.begin() + 1, LinkBody.end()};
}

TBytes WithKind(std::uint8_t Kind, std::span<const std::uint8_t> Body) {
    TBytes LinkBody;
    LinkBody.reserve(Body.size() + 1);
    LinkBody.push_back(Kind);
    LinkBody.insert(LinkBody.end(), Body.begin(), Body.end());
    return LinkBody;
}

// The longest prefix of no more than MaxBytes bytes that does not split a UTF-8 character.
std::string CutToUtf8Bytes(const std::string& Text, std::size_t MaxBytes) {
    // When Text is longer, Text[MaxBytes] exists, and the cut steps back over continuation bytes
    // (10xxxxxx). Example: "a" followed by the two bytes C3 A9, cut to 2: Text[2] is A9, a
    // continuation, so End falls to 1 and "a" is kept.
    if (Text.size() <= MaxBytes) return Text;
    std::size_t End = MaxBytes;
    while (End > 0 && (static_cast<unsigned char>(Text[End]) & 0xC0) == 0x80)
        --End;
    return Text.substr(0, End);
}

} // namespace

std::uint8_t TTableRecordingFormat::KindOf(const TTableRecordMessage& Message) {
    static constexpr std::uint8_t Kinds[] = {TKind::Login, TKind::LoginAnswer, TKind::TableFrame,
                                             TKind::ServerFrame, TKind::End};
    // The table follows the variant's alternatives in order; the assert checks only that the
    // counts match, so a reordered variant must be mirrored here by hand.
    static_assert(std::size(Kinds) == std::variant_size_v<TTableRecordMessage>);
    return Kinds[Message.index()];
}

std::optional<TTableRecordingFormat::TBodyLimits> TTableRecordingFormat::BodyLimits(std::uint8_t Kind) {
    // A table frame body is the 8-byte target followed by a frame of at least 1 byte. So its
    // limits are 9 to 8 + MaxTableFrame. A login has the codec's fixed size less the kind byte.
    constexpr std::size_t TargetSize = sizeof(std::int64_t);
    switch (Kind) {
    case TKind::Login:
        return TBodyLimits{TDdzLinkCodec::LoginSize - 1, TDdzLinkCodec::LoginSize - 1};
    case TKind::TableFrame:
        return TBodyLimits{TargetSize + 1, TargetSize + TDdzLinkCodec::MaxTableFrame};
    case TKind::LoginAnswer:
        return TBodyLimits{1, TDdzLinkFrame::MaxBody - 1};
    case TKind::ServerFrame:
        return TBodyLimits{1, TDdzLinkCodec::MaxTableFrame};
    case TKind::End:
        return TBodyLimits{0, MaxReason};
    default:
        return std::nullopt;
    }
}

std::string TTableRecordingFormat::KindName(std::uint8_t Kind) {
    switch (Kind) {
    case TKind::Login:
        return "login";
    case TKind::TableFrame:
        return "table frame";
    case TKind::LoginAnswer:
        return "login answer";
    case TKind::ServerFrame:
        return "server frame";
    case TKind::End:
        return "end";
    default:
        return "kind " + std::to_string(Kind);
    }
}

std::vector<std::uint8_t> TTableRecordingFormat::EncodeBody(const TTableRecordMessage& Message) {
    try {
        return std::visit(
            [](const auto& Each) -> TBytes {
                using T = std::decay_t<decltype(Each)>;
                // Each branch drops the codec's kind byte; the end's reason is cut to whole UTF-8
                // characters first.
                if constexpr (std::is_same_v<T, TDdzLogin>)
                    return WithoutKind(TDdzLinkCodec::EncodeLogin(Each));
                else if constexpr (std::is_same_v<T, TDdzLoginAnswer>)
                    return WithoutKind(TDdzLinkCodec::EncodeLoginAnswer(Each));
                else if constexpr (std::is_same_v<T, TRecordedTableFrame>)
                    return WithoutKind(TDdzLinkCodec::EncodeFrame(Each.Target, Each.Frame));
                else if constexpr (std::is_same_v<T, TRecordedServerFrame>)
                    return WithoutKind(TDdzLinkCodec::EncodeDelivery(Each.Frame));
                else {
                    const std::string Reason = CutToUtf8Bytes(Each.Reason, MaxReason);
                    return {Reason.begin(), Reason.end()};
                }
            },
            Message);
    } catch (const std::runtime_error& Error) {
        // The codec's runtime_error for a frame it cannot carry is raised again as
        // ETableRecordingError naming the record's kind.
        throw ETableRecordingError("a " + KindName(KindOf(Message)) + " cannot be recorded: " + Error.what());
    }
}

TTableRecordMessage TTableRecordingFormat::DecodeBody(std::uint8_t Kind, std::span<const std::uint8_t> Body) {
    switch (Kind) {
    case TKind::Login:
        // The kind byte is put back so the codec decodes and checks the login as a host message.
        return std::get<TDdzLogin>(TDdzLinkCodec::DecodeHostMessage(WithKind(TDdzLinkKind::Login, Body)));
    case TKind::TableFrame: {
        const TBytes LinkBody = WithKind(TDdzLinkKind::Frame, Body);
        const auto Frame = std::get<TDdzTargetedFrame>(TDdzLinkCodec::DecodeHostMessage(LinkBody));
        return TRecordedTableFrame{Frame.Target, {Frame.Frame.begin(), Frame.Frame.end()}};
    }
    case TKind::LoginAnswer:
        return std::get<TDdzLoginAnswer>(
            TDdzLinkCodec::DecodeServerMessage(WithKind(TDdzLinkKind::LoginAnswer, Body)));
    case TKind::ServerFrame:
        // Server frames and end reasons are taken as raw bytes with no check here; only BodyLimits
        // bounds their size.
        return TRecordedServerFrame{{Body.begin(), Body.end()}};
    case TKind::End:
        return TRecordedEnd{{Body.begin(), Body.end()}};
    default:
        // The reader checks BodyLimits before decoding, so an unknown kind fails there first when
        // a recording is read.
        throw ETableRecordingError("unknown record " + KindName(Kind));
    }
}
