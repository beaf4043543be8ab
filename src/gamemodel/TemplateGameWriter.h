// Writes game messages, the game scene's parts and seat records into a fresh buffer, field by field in
// wire order (packed, little-endian): the exact bytes TTemplateGameReader reads. Texts are given as UTF-8
// and written as GBK.
#pragma once

#include "base/ByteStream.h"
#include "gamemodel/TemplateGamePacketST.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

class TTemplateGameWriter {
public:
    // Elements.
    void WriteByte(std::uint8_t Value);
    void WriteInt32(std::int32_t Value);
    void WriteInt64(std::int64_t Value);
    void WriteCard(TGameCard Card);
    // uint16 count, then the cards, suit byte first. More than 65535 cards cannot travel: a programming
    // error.
    void WriteCards(std::span<const TGameCard> Cards);
    void WriteCardType(const TCardTypeInfo& Info);
    // int32 byte count, then the GBK bytes.
    void WriteText(std::string_view Utf8);
    // Exactly Size bytes: the GBK text cut to whole characters, padded with zero bytes.
    void WriteFixedText(std::string_view Utf8, std::size_t Size);

    // Whole messages, id byte first.
    void Write(const TPacketAnswerDealCard& Packet);
    void Write(const TPacketAnswerDeclareTurn& Packet);
    void Write(const TPacketAnswerDeclare& Packet);
    void Write(const TPacketAnswerLordInfo& Packet);
    void Write(const TPacketAnswerDiscardTurn& Packet);
    void Write(const TPacketAnswerDiscard& Packet);
    void Write(const TPacketAnswerGameResult& Packet);
    void Write(const TPacketAnswerTrust& Packet);
    void Write(const TPacketAnswerGameState& Packet);
    void Write(const TPacketAnswerRobLord& Packet);
    void Write(const TPacketAnswerMingPai& Packet);
    void Write(const TPacketSystemText& Packet);
    void Write(const TPluginTableSetupMessage& Packet);
    void Write(const TPacketQuestDeclare& Packet);
    void Write(const TPacketQuestDiscard& Packet);
    void Write(const TPacketQuestTrust& Packet);
    void Write(const TPacketQuestRobLord& Packet);
    void Write(const TPacketQuestMingPai& Packet);

    // One seat record as it travels (without Voice, PrevPlay and the last spare byte of the game part).
    void Write(const TTemplateUserInfo& User);

    const std::vector<std::uint8_t>& Bytes() const { return FWriter.Bytes(); }

private:
    TByteWriter FWriter;
};

// The bytes of one message.
template <typename TPacket> std::vector<std::uint8_t> PacketBytes(const TPacket& Packet) {
    TTemplateGameWriter Writer;
    Writer.Write(Packet);
    return Writer.Bytes();
}
