// Reads game messages, the game scene's parts and seat records from the bytes of one message, field by
// field in wire order (packed, little-endian). Every read is checked against the message's end: a short
// message raises EReadError at the first missing field, and a count (of cards, of text bytes) that runs
// past the end is a read error before anything is allocated for it. Bytes after the last field are
// ignored. Texts arrive as GBK and are returned as UTF-8. The reader reads its own copy of the bytes.
#pragma once

#include "base/ByteStream.h"
#include "gamemodel/TemplateGamePacketST.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

class TTemplateGameReader {
public:
    explicit TTemplateGameReader(std::span<const std::uint8_t> Data);
    TTemplateGameReader(const TTemplateGameReader&) = delete;
    TTemplateGameReader& operator=(const TTemplateGameReader&) = delete;

    // Elements.
    std::uint8_t ReadByte();
    std::int32_t ReadInt32();
    std::int64_t ReadInt64();
    TGameCard ReadCard();
    // uint16 count, then the cards, suit byte first.
    TGameCardAry ReadCards();
    TCardTypeInfo ReadCardType();
    // int32 byte count (0 or negative: empty), then the GBK bytes.
    std::string ReadText();
    // Size bytes; the text ends at the first zero byte or at Size.
    std::string ReadFixedText(std::size_t Size);

    // Whole messages, id byte included: an id other than the record's is a read error.
    void Read(TPacketAnswerDealCard& Packet);
    void Read(TPacketAnswerDeclareTurn& Packet);
    void Read(TPacketAnswerDeclare& Packet);
    void Read(TPacketAnswerLordInfo& Packet);
    void Read(TPacketAnswerDiscardTurn& Packet);
    void Read(TPacketAnswerDiscard& Packet);
    void Read(TPacketAnswerGameResult& Packet); // header and the three seat records
    void Read(TPacketAnswerTrust& Packet);
    void Read(TPacketAnswerGameState& Packet);
    void Read(TPacketAnswerRobLord& Packet);
    void Read(TPacketAnswerMingPai& Packet);
    void Read(TPacketSystemText& Packet);
    // A count outside 0 to 200 leaves Players as they were.
    void Read(TPluginTableSetupMessage& Packet);
    void Read(TPacketQuestDeclare& Packet);
    void Read(TPacketQuestDiscard& Packet);
    void Read(TPacketQuestTrust& Packet);
    void Read(TPacketQuestRobLord& Packet);
    void Read(TPacketQuestMingPai& Packet);

    // The id and the fixed fields of a game result, without its seat records.
    void ReadResultHeader(TPacketAnswerGameResult& Packet);
    // One seat record into memory. Voice and PrevPlay do not travel and keep their values.
    void Read(TTemplateUserInfo& User);

    std::size_t Remaining() const { return FReader.Remaining(); }

private:
    void ReadId(std::uint8_t Id);

    const std::vector<std::uint8_t> FData;
    TByteReader FReader;
};

// The message of the record's type read from the whole buffer.
template <typename TPacket> TPacket ReadPacket(std::span<const std::uint8_t> Data) {
    TTemplateGameReader Reader(Data);
    TPacket Packet;
    Reader.Read(Packet);
    return Packet;
}
