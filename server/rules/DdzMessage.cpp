/*
 * Turns game messages and seat decisions into bytes with PacketBytes through std::visit. Decoding
 * matches the first byte against each alternative's Id in declaration order and reads the whole
 * buffer, id byte included, as that packet; an EReadError thrown while reading becomes an empty
 * result.
 */
#include "rules/DdzMessage.h"

#include "gamemodel/TemplateGameReader.h"
#include "gamemodel/TemplateGameWriter.h"

std::vector<std::uint8_t> TDdzMessage::Bytes() const {
    return std::visit([](const auto& Answer) { return PacketBytes(Answer); }, Packet);
}

std::vector<std::uint8_t> QuestBytes(const TDdzQuest& Quest) {
    return std::visit([](const auto& Packet) { return PacketBytes(Packet); }, Quest);
}

namespace {

// Reads the alternative of Variant whose message id is Id.
template <typename TVariant, std::size_t Index = 0>
std::optional<TVariant> ReadById(std::uint8_t Id, std::span<const std::uint8_t> Data) {
    // Past the last alternative no Id matched, so an unknown id yields nothing.
    if constexpr (Index == std::variant_size_v<TVariant>) {
        return std::nullopt;
    } else {
        using TPacket = std::variant_alternative_t<Index, TVariant>;
        // The first alternative whose Id matches wins; later ones are not tried.
        if (TPacket::Id == Id) return TVariant(ReadPacket<TPacket>(Data));
        return ReadById<TVariant, Index + 1>(Id, Data);
    }
}

template <typename TVariant> std::optional<TVariant> ReadMessage(std::span<const std::uint8_t> Data) {
    // Without a first byte there is no id to dispatch on.
    if (Data.empty()) return std::nullopt;
    try {
        return ReadById<TVariant>(Data[0], Data);
    } catch (const EReadError&) {
        return std::nullopt;
    }
}

} // namespace

std::optional<TDdzAnswer> ReadAnswer(std::span<const std::uint8_t> Data) {
    return ReadMessage<TDdzAnswer>(Data);
}

std::optional<TDdzQuest> ReadQuest(std::span<const std::uint8_t> Data) {
    return ReadMessage<TDdzQuest>(Data);
}
