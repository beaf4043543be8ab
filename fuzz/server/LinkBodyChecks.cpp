/*
 * Decodes one link body and checks that a decoded message goes round again. DecodeOrNothing turns
 * the codec's two error types into an empty result, so any other exception leaves the check and
 * reaches the fuzzer. A login or login answer is encoded and decoded again and compared by its
 * fields. A targeted frame or a delivery must encode to exactly the bytes it was read from.
 */
#include "server/LinkBodyChecks.h"

#include "base/ByteStream.h"
#include "common/FuzzCheck.h"
#include "link/DdzLinkCodec.h"
#include "link/DdzLinkError.h"
#include "link/DdzLinkFrame.h"

#include <algorithm>
#include <optional>
#include <tuple>

namespace {

bool SameLogin(const TDdzLogin& A, const TDdzLogin& B) {
    // std::tie compares these eight fields in order; a field added to TDdzLogin is compared only
    // once it is named here too.
    return std::tie(A.UserID, A.NickName, A.Sex, A.Face, A.Beans, A.Table, A.Seat, A.Watch) ==
           std::tie(B.UserID, B.NickName, B.Sex, B.Face, B.Beans, B.Table, B.Seat, B.Watch);
}

bool SameBytes(std::span<const std::uint8_t> A, std::span<const std::uint8_t> B) {
    // The four-iterator std::equal also fails on different lengths.
    return std::equal(A.begin(), A.end(), B.begin(), B.end());
}

template <typename TDecode> auto DecodeOrNothing(TDecode Decode, std::span<const std::uint8_t> Body) {
    using TMessage = decltype(Decode(Body));
    try {
        // EReadError and EDdzLinkError give an empty optional; every other exception passes
        // through.
        return std::optional<TMessage>(Decode(Body));
    } catch (const EReadError&) {
    } catch (const EDdzLinkError&) {
    }
    return std::optional<TMessage>();
}

} // namespace

void CheckHostBody(std::span<const std::uint8_t> Body) {
    const auto Message = DecodeOrNothing(TDdzLinkCodec::DecodeHostMessage, Body);
    if (!Message || Body.size() > TDdzLinkFrame::MaxBody) return; // the link carries no longer body
    if (const auto* Login = std::get_if<TDdzLogin>(&*Message)) {
        const auto Again = TDdzLinkCodec::DecodeHostMessage(TDdzLinkCodec::EncodeLogin(*Login));
        FuzzCheck(SameLogin(std::get<TDdzLogin>(Again), *Login), "a login reads back as it was written");
        return;
    }
    // Any host message that is not a login is taken here as a targeted frame.
    const auto& Frame = std::get<TDdzTargetedFrame>(*Message);
    FuzzCheck(SameBytes(TDdzLinkCodec::EncodeFrame(Frame.Target, Frame.Frame), Body),
              "a targeted frame encodes to the body it was read from");
}

void CheckServerBody(std::span<const std::uint8_t> Body) {
    const auto Message = DecodeOrNothing(TDdzLinkCodec::DecodeServerMessage, Body);
    if (!Message || Body.size() > TDdzLinkFrame::MaxBody) return;
    if (const auto* Answer = std::get_if<TDdzLoginAnswer>(&*Message)) {
        const auto Again = TDdzLinkCodec::DecodeServerMessage(TDdzLinkCodec::EncodeLoginAnswer(*Answer));
        const auto& Read = std::get<TDdzLoginAnswer>(Again);
        // Only Code and Text are compared.
        FuzzCheck(Read.Code == Answer->Code && Read.Text == Answer->Text,
                  "a login answer reads back as it was written");
        return;
    }
    const auto& Frame = std::get<TDdzDelivery>(*Message).Frame;
    if (Frame.size() > TDdzLinkCodec::MaxTableFrame) return; // read, though no server writes it
    FuzzCheck(SameBytes(TDdzLinkCodec::EncodeDelivery(Frame), Body),
              "a delivery encodes to the body it was read from");
}
