#include "server/rules/DdzMessage.h"

#include "game/TemplateGameReader.h"
#include "game/TemplateGameWriter.h"

std::vector<std::uint8_t> TDdzMessage::Bytes() const {
    return std::visit([](const auto& Answer) { return PacketBytes(Answer); }, Packet);
}

std::optional<TDdzQuest> ReadQuest(std::span<const std::uint8_t> Data) {
    if (Data.empty()) return std::nullopt;
    try {
        switch (Data[0]) {
        case TPacketQuestDeclare::Id:
            return ReadPacket<TPacketQuestDeclare>(Data);
        case TPacketQuestDiscard::Id:
            return ReadPacket<TPacketQuestDiscard>(Data);
        case TPacketQuestTrust::Id:
            return ReadPacket<TPacketQuestTrust>(Data);
        case TPacketQuestRobLord::Id:
            return ReadPacket<TPacketQuestRobLord>(Data);
        case TPacketQuestMingPai::Id:
            return ReadPacket<TPacketQuestMingPai>(Data);
        default:
            return std::nullopt;
        }
    } catch (const EReadError&) {
        return std::nullopt;
    }
}
