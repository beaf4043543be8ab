/*
 * Serializes messages and seat records into an internal byte buffer, field by field, built from
 * the element writers: integers and cards go straight to the byte writer, card lists carry a
 * uint16 count, and texts are converted from UTF-8 to GBK. The order of the calls inside each
 * Write is the wire layout the reader mirrors, so moving or adding a call shifts every later
 * field. PacketBytes wraps one Write in a fresh writer and returns its bytes.
 */
#include "gamemodel/TemplateGameWriter.h"

#include "base/GbkText.h"
#include "frames/PluginFrameWriter.h"

#include <cassert>
#include <limits>

void TTemplateGameWriter::WriteByte(std::uint8_t Value) {
    FWriter.Write(Value);
}

void TTemplateGameWriter::WriteInt32(std::int32_t Value) {
    FWriter.Write(Value);
}

void TTemplateGameWriter::WriteInt64(std::int64_t Value) {
    FWriter.Write(Value);
}

void TTemplateGameWriter::WriteCard(TGameCard Card) {
    FWriter.Write(Card);
}

void TTemplateGameWriter::WriteCards(std::span<const TGameCard> Cards) {
    // The count travels as uint16, so at most 65535 cards fit; a longer list is treated as a
    // programming error.
    assert(Cards.size() <= std::numeric_limits<std::uint16_t>::max());
    FWriter.Write(static_cast<std::uint16_t>(Cards.size()));
    // The cards go as their raw in-memory bytes, size_bytes being the count times the size of one
    // card.
    FWriter.WriteBytes(Cards.data(), Cards.size_bytes());
}

void TTemplateGameWriter::WriteCardType(const TCardTypeInfo& Info) {
    // The card type info is handed to the byte writer as one value rather than field by field.
    FWriter.Write(Info);
}

void TTemplateGameWriter::WriteText(std::string_view Utf8) {
    const std::string Gbk = Utf8ToGbk(Utf8);
    // The count is of GBK bytes, not UTF-8 ones: two Chinese characters take 6 UTF-8 bytes but are
    // written as 4.
    WriteInt32(static_cast<std::int32_t>(Gbk.size()));
    FWriter.WriteBytes(Gbk.data(), Gbk.size());
}

void TTemplateGameWriter::WriteFixedText(std::string_view Utf8, std::size_t Size) {
    // The vector starts zeroed, so any space the text leaves is padded with zero bytes.
    std::vector<std::uint8_t> Field(Size);
    WriteGbkField(Utf8, Field.data(), Size);
    FWriter.WriteBytes(Field.data(), Size);
}

void TTemplateGameWriter::Write(const TPacketAnswerDealCard& Packet) {
    // The id byte comes first in every message, so a receiver can pick the layout before reading
    // the rest.
    WriteByte(Packet.Id);
    WriteByte(Packet.State);
    WriteInt32(Packet.Time);
    // One count-prefixed card list per hand, in the order Packet.Cards holds them.
    for (const TGameCardAry& Hand : Packet.Cards)
        WriteCards(Hand);
}

void TTemplateGameWriter::Write(const TPacketAnswerDeclareTurn& Packet) {
    WriteByte(Packet.Id);
    WriteByte(Packet.State);
    WriteInt32(Packet.Time);
    WriteInt32(Packet.Seat);
    WriteByte(Packet.MinScore);
}

void TTemplateGameWriter::Write(const TPacketAnswerDeclare& Packet) {
    WriteByte(Packet.Id);
    WriteInt32(Packet.Seat);
    WriteByte(Packet.Score);
    WriteByte(Packet.BaseScore);
    WriteInt32(Packet.NextSeat);
}

void TTemplateGameWriter::Write(const TPacketAnswerLordInfo& Packet) {
    WriteByte(Packet.Id);
    WriteInt32(Packet.LordSeat);
    WriteByte(Packet.BaseScore);
    WriteCards(Packet.BottomCards);
}

void TTemplateGameWriter::Write(const TPacketAnswerDiscardTurn& Packet) {
    WriteByte(Packet.Id);
    WriteByte(Packet.State);
    WriteInt32(Packet.Time);
    WriteInt32(Packet.Seat);
    WriteInt32(Packet.TrickSeat);
    WriteCardType(Packet.TrickType);
}

void TTemplateGameWriter::Write(const TPacketAnswerDiscard& Packet) {
    WriteByte(Packet.Id);
    WriteInt32(Packet.Seat);
    WriteInt32(Packet.NextSeat);
    WriteCardType(Packet.CardType);
    WriteCards(Packet.Cards);
    WriteByte(Packet.MultipleFactor);
    WriteInt32(Packet.PlayMultiple);
}

void TTemplateGameWriter::Write(const TPacketAnswerGameResult& Packet) {
    WriteByte(Packet.Id);
    WriteByte(Packet.State);
    WriteInt32(Packet.WinnerSeat);
    WriteByte(Packet.BaseScore);
    WriteByte(Packet.MultipleFactor);
    WriteInt32(Packet.PlayMultiple);
    WriteByte(Packet.SpringKind);
    WriteByte(Packet.TaskFinished);
    // The seat records follow the header fields, one per entry of Packet.Seats, in order.
    for (const TTemplateUserInfo& User : Packet.Seats)
        Write(User);
}

void TTemplateGameWriter::Write(const TPacketAnswerTrust& Packet) {
    WriteByte(Packet.Id);
    WriteInt32(Packet.Seat);
    WriteByte(Packet.TrustState);
}

void TTemplateGameWriter::Write(const TPacketAnswerGameState& Packet) {
    WriteByte(Packet.Id);
    WriteByte(Packet.State);
    WriteInt32(Packet.Time);
    WriteInt32(Packet.Seat);
}

void TTemplateGameWriter::Write(const TPacketAnswerRobLord& Packet) {
    WriteByte(Packet.Id);
    WriteByte(Packet.State);
    WriteInt32(Packet.Time);
    WriteInt32(Packet.Seat);
    WriteByte(Packet.Robbed);
    WriteInt32(Packet.RobMultiple);
}

void TTemplateGameWriter::Write(const TPacketAnswerMingPai& Packet) {
    WriteByte(Packet.Id);
    WriteByte(Packet.State);
    WriteInt32(Packet.Time);
    WriteInt32(Packet.Seat);
    WriteInt32(Packet.Answer);
}

void TTemplateGameWriter::Write(const TPacketSystemText& Packet) {
    WriteByte(Packet.Id);
    WriteFixedText(Packet.Text, Packet.TextSize);
}

void TTemplateGameWriter::Write(const TPluginTableSetupMessage& Packet) {
    // The table setup message takes its bytes whole from the plugin frame writer; no id byte is
    // written here.
    const std::vector<std::uint8_t> Message = TPluginFrameWriter::TableSetupMessage(Packet);
    FWriter.WriteBytes(Message.data(), Message.size());
}

void TTemplateGameWriter::Write(const TPacketQuestDeclare& Packet) {
    WriteByte(Packet.Id);
    WriteInt32(Packet.Seat);
    WriteByte(Packet.Score);
}

void TTemplateGameWriter::Write(const TPacketQuestDiscard& Packet) {
    WriteByte(Packet.Id);
    WriteInt32(Packet.Seat);
    WriteCards(Packet.Cards);
}

void TTemplateGameWriter::Write(const TPacketQuestTrust& Packet) {
    WriteByte(Packet.Id);
    WriteInt32(Packet.Seat);
    WriteByte(Packet.Trust);
}

void TTemplateGameWriter::Write(const TPacketQuestRobLord& Packet) {
    WriteByte(Packet.Id);
    WriteInt32(Packet.Seat);
    WriteByte(Packet.Rob);
}

void TTemplateGameWriter::Write(const TPacketQuestMingPai& Packet) {
    WriteByte(Packet.Id);
    WriteInt32(Packet.Seat);
    WriteByte(Packet.Show);
}

// Voice, PrevPlay and Spare3 are not written, so they never leave this side.
void TTemplateGameWriter::Write(const TTemplateUserInfo& User) {
    WriteInt32(User.Seat);
    WriteByte(User.UserState);
    WriteInt64(User.UserID);
    WriteByte(User.ReadyFlag);
    WriteByte(User.UserInfoRight);
    const TTemplateUserGameInfo& Game = User.GameInfo;
    WriteByte(Game.Spare1);
    WriteCards(Game.HandCards);
    WriteByte(Game.TrustState);
    WriteByte(Game.DeclareScore);
    WriteByte(Game.RobState);
    WriteByte(Game.MingPaiFlag);
    WriteCards(Game.LastPlay);
    WriteInt32(Game.Spare2);
    WriteByte(Game.PassCount);
    const TTemplateUserScoreInfo& Score = User.ScoreInfo;
    WriteInt64(Score.GameScore);
    WriteInt64(Score.TotalScore);
    WriteInt32(Score.Ranking);
    // All three spare ints travel, in array order.
    for (std::int32_t Spare : Score.Spare)
        WriteInt32(Spare);
}
