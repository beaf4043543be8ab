/*
 * Reads fields through a byte reader over the reader's own copy of the message. Each message
 * reader checks the id byte with ReadId, then fills the record's fields one call at a time in wire
 * order, so the order of the calls is the layout. Counted parts (cards and table players) are
 * checked against the remaining bytes before anything is allocated. Seat records and the result
 * header have their own readers, which the result message uses in turn.
 */
#include "gamemodel/TemplateGameReader.h"

#include "base/GbkText.h"
#include "frames/PluginFrame.h"

// FReader points into FData, so FData must be built first, which its earlier declaration in the
// class ensures. The copy lets the caller's buffer go away after construction.
TTemplateGameReader::TTemplateGameReader(std::span<const std::uint8_t> Data)
    : FData(Data.begin(), Data.end()), FReader(FData.data(), FData.size()) {}

std::uint8_t TTemplateGameReader::ReadByte() {
    return FReader.Read<std::uint8_t>();
}

std::int32_t TTemplateGameReader::ReadInt32() {
    return FReader.Read<std::int32_t>();
}

std::int64_t TTemplateGameReader::ReadInt64() {
    return FReader.Read<std::int64_t>();
}

TGameCard TTemplateGameReader::ReadCard() {
    return FReader.Read<TGameCard>();
}

TGameCardAry TTemplateGameReader::ReadCards() {
    const auto Count = FReader.Read<std::uint16_t>();
    // The check comes before the vector is made: a count of 1000 with only 40 bytes left throws at
    // once instead of allocating 1000 cards.
    if (std::size_t(Count) * sizeof(TGameCard) > FReader.Remaining()) throw EReadError();
    TGameCardAry Cards(Count);
    // An empty hand reads no bytes, because the count alone was its whole encoding.
    if (Count > 0) FReader.ReadBytes(Cards.data(), Count * sizeof(TGameCard));
    return Cards;
}

TCardTypeInfo TTemplateGameReader::ReadCardType() {
    return FReader.Read<TCardTypeInfo>();
}

std::string TTemplateGameReader::ReadText() {
    const std::int32_t Count = ReadInt32();
    // Only the four count bytes are consumed here, whether the count is 0 or negative.
    if (Count <= 0) return {};
    const std::uint8_t* Bytes = FReader.Take(static_cast<std::size_t>(Count));
    return GbkToUtf8(std::string_view(reinterpret_cast<const char*>(Bytes), static_cast<std::size_t>(Count)));
}

std::string TTemplateGameReader::ReadFixedText(std::size_t Size) {
    // Exactly Size bytes are consumed, however short the text is, so the next field stays in
    // place.
    return ReadGbkField(FReader.Take(Size), Size);
}

void TTemplateGameReader::ReadId(std::uint8_t Id) {
    if (ReadByte() != Id) throw EReadError();
}

void TTemplateGameReader::Read(TPacketAnswerDealCard& Packet) {
    ReadId(Packet.Id);
    Packet.State = ReadByte();
    Packet.Time = ReadInt32();
    // Reads three hands in seat order 0, 1, 2, each with its own count.
    for (TGameCardAry& Hand : Packet.Cards)
        Hand = ReadCards();
}

void TTemplateGameReader::Read(TPacketAnswerDeclareTurn& Packet) {
    ReadId(Packet.Id);
    Packet.State = ReadByte();
    Packet.Time = ReadInt32();
    Packet.Seat = ReadInt32();
    Packet.MinScore = ReadByte();
}

void TTemplateGameReader::Read(TPacketAnswerDeclare& Packet) {
    ReadId(Packet.Id);
    Packet.Seat = ReadInt32();
    Packet.Score = ReadByte();
    Packet.BaseScore = ReadByte();
    Packet.NextSeat = ReadInt32();
}

void TTemplateGameReader::Read(TPacketAnswerLordInfo& Packet) {
    ReadId(Packet.Id);
    Packet.LordSeat = ReadInt32();
    Packet.BaseScore = ReadByte();
    Packet.BottomCards = ReadCards();
}

void TTemplateGameReader::Read(TPacketAnswerDiscardTurn& Packet) {
    ReadId(Packet.Id);
    Packet.State = ReadByte();
    Packet.Time = ReadInt32();
    Packet.Seat = ReadInt32();
    Packet.TrickSeat = ReadInt32();
    Packet.TrickType = ReadCardType();
}

void TTemplateGameReader::Read(TPacketAnswerDiscard& Packet) {
    ReadId(Packet.Id);
    Packet.Seat = ReadInt32();
    Packet.NextSeat = ReadInt32();
    Packet.CardType = ReadCardType();
    Packet.Cards = ReadCards();
    Packet.MultipleFactor = ReadByte();
    Packet.PlayMultiple = ReadInt32();
}

// Reads up to TaskFinished only; the seat records after it are left to
// Read(TPacketAnswerGameResult) or to another caller, which reads them one by one.
void TTemplateGameReader::ReadResultHeader(TPacketAnswerGameResult& Packet) {
    ReadId(Packet.Id);
    Packet.State = ReadByte();
    Packet.WinnerSeat = ReadInt32();
    Packet.BaseScore = ReadByte();
    Packet.MultipleFactor = ReadByte();
    Packet.PlayMultiple = ReadInt32();
    Packet.SpringKind = ReadByte();
    Packet.TaskFinished = ReadByte();
}

void TTemplateGameReader::Read(TPacketAnswerGameResult& Packet) {
    ReadResultHeader(Packet);
    for (TTemplateUserInfo& User : Packet.Seats)
        Read(User);
}

void TTemplateGameReader::Read(TPacketAnswerTrust& Packet) {
    ReadId(Packet.Id);
    Packet.Seat = ReadInt32();
    Packet.TrustState = ReadByte();
}

void TTemplateGameReader::Read(TPacketAnswerGameState& Packet) {
    ReadId(Packet.Id);
    Packet.State = ReadByte();
    Packet.Time = ReadInt32();
    Packet.Seat = ReadInt32();
}

void TTemplateGameReader::Read(TPacketAnswerRobLord& Packet) {
    ReadId(Packet.Id);
    Packet.State = ReadByte();
    Packet.Time = ReadInt32();
    Packet.Seat = ReadInt32();
    Packet.Robbed = ReadByte();
    Packet.RobMultiple = ReadInt32();
}

void TTemplateGameReader::Read(TPacketAnswerMingPai& Packet) {
    ReadId(Packet.Id);
    Packet.State = ReadByte();
    Packet.Time = ReadInt32();
    Packet.Seat = ReadInt32();
    Packet.Answer = ReadInt32();
}

void TTemplateGameReader::Read(TPacketSystemText& Packet) {
    ReadId(Packet.Id);
    Packet.Text = ReadFixedText(Packet.TextSize);
}

void TTemplateGameReader::Read(TPluginTableSetupMessage& Packet) {
    // The setup message's id is the frame's constant, not an Id member of the record.
    ReadId(TPluginFrame::TableSetupMessage);
    ReadByte(); // not read by the table
    Packet.SetupValues = FReader.Read<TPluginSetupValues>();
    Packet.TableSetup = FReader.Read<TPluginTableSetup>();
    const std::int32_t Count = ReadInt32();
    // A negative count or one above MaxPlayers returns here with the players unread and Players
    // unchanged, although SetupValues and TableSetup are already filled.
    if (Count < 0 || std::size_t(Count) > Packet.MaxPlayers) return;
    if (std::size_t(Count) * sizeof(TPluginPlayerEntry) > FReader.Remaining()) throw EReadError();
    Packet.Players.resize(std::size_t(Count));
    if (Count > 0)
        FReader.ReadBytes(Packet.Players.data(), Packet.Players.size() * sizeof(TPluginPlayerEntry));
}

void TTemplateGameReader::Read(TPacketQuestDeclare& Packet) {
    ReadId(Packet.Id);
    Packet.Seat = ReadInt32();
    Packet.Score = ReadByte();
}

void TTemplateGameReader::Read(TPacketQuestDiscard& Packet) {
    ReadId(Packet.Id);
    Packet.Seat = ReadInt32();
    Packet.Cards = ReadCards();
}

void TTemplateGameReader::Read(TPacketQuestTrust& Packet) {
    ReadId(Packet.Id);
    Packet.Seat = ReadInt32();
    Packet.Trust = ReadByte();
}

void TTemplateGameReader::Read(TPacketQuestRobLord& Packet) {
    ReadId(Packet.Id);
    Packet.Seat = ReadInt32();
    Packet.Rob = ReadByte();
}

void TTemplateGameReader::Read(TPacketQuestMingPai& Packet) {
    ReadId(Packet.Id);
    Packet.Seat = ReadInt32();
    Packet.Show = ReadByte();
}

// A seat record has no id byte because it appears inside other messages; the order below is the
// whole wire layout of one record.
void TTemplateGameReader::Read(TTemplateUserInfo& User) {
    User.Seat = ReadInt32();
    User.UserState = ReadByte();
    User.UserID = ReadInt64();
    User.ReadyFlag = ReadByte();
    User.UserInfoRight = ReadByte();
    TTemplateUserGameInfo& Game = User.GameInfo;
    Game.Spare1 = ReadByte();
    Game.HandCards = ReadCards();
    Game.TrustState = ReadByte();
    Game.DeclareScore = ReadByte();
    Game.RobState = ReadByte();
    Game.MingPaiFlag = ReadByte();
    Game.LastPlay = ReadCards();
    Game.Spare2 = ReadInt32();
    Game.PassCount = ReadByte();
    TTemplateUserScoreInfo& Score = User.ScoreInfo;
    Score.GameScore = ReadInt64();
    Score.TotalScore = ReadInt64();
    Score.Ranking = ReadInt32();
    // Reads as many int32 values as Score.Spare holds.
    for (std::int32_t& Spare : Score.Spare)
        Spare = ReadInt32();
}
