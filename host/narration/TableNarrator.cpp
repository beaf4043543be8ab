/*
 * Turns the frames the table receives and sends into lines a player reads. Received hands the game
 * result frame whole to Settle and every other frame to ReadFrame, which dispatches on the main
 * type to users, seats, bulletins and chat, or to ReadTableFrame, whose game data goes on to
 * ReadGameMessage. Between calls the narrator keeps the landlord's seat and each seat's count of
 * cards: a deal resets them, the landlord packet adds the bottom cards, each play subtracts, and
 * game over uses the landlord to name the winners. Sent tells only the player's own chat.
 */
#include "narration/TableNarrator.h"

#include "base/GbkText.h"
#include "cards/CardText.h"
#include "frames/PluginFrame.h"
#include "gamemodel/TemplateGameReader.h"
#include "narration/GameResultFrame.h"
#include "narration/TextLines.h"

#include <algorithm>

namespace {

// The lines of a text after Lead, which opens the first; the others are indented under it. An empty text
// gives no line.
void AddText(TTableNarrator::TLines& Lines, const std::string& Lead, std::string_view Text) {
    const std::vector<std::string> Parts = TextLines(Text);
    for (std::size_t I = 0; I < Parts.size(); ++I)
        Lines.push_back((I ? "    " : Lead) + Parts[I]);
}

// A GBK text of a frame, up to its first NUL byte, as UTF-8.
std::string FrameText(TByteReader& Reader, std::size_t Size) {
    // The whole field of Size bytes is taken from the reader; only the part before the first NUL
    // is converted.
    const auto* Bytes = reinterpret_cast<const char*>(Reader.Take(Size));
    return GbkToUtf8(std::string_view(Bytes, std::find(Bytes, Bytes + Size, '\0') - Bytes));
}

// A coloured notice is "CATEGORY@TEXT"; the category only picks the colour.
std::string_view WithoutColour(std::string_view Text) {
    // Example: "3@hello" gives "hello", while "@hello" (At is 0) and "red@hello" stay whole, as
    // the category must be non-empty and all digits.
    const std::size_t At = Text.find('@');
    if (At == std::string_view::npos || At == 0) return Text;
    const std::string_view Category = Text.substr(0, At);
    const bool Digits =
        std::all_of(Category.begin(), Category.end(), [](char C) { return C >= '0' && C <= '9'; });
    return Digits ? Text.substr(At + 1) : Text;
}

// Only positive values get a plus sign: 5 gives "+5", 0 gives "0", -3 gives "-3".
std::string Signed(std::int64_t Value) {
    return (Value > 0 ? "+" : "") + std::to_string(Value);
}

} // namespace

TTableNarrator::TLines TTableNarrator::Received(std::span<const std::uint8_t> Frame) {
    TLines Lines;
    // The result is read whole: one cut short tells nothing rather than part of the players.
    if (!Frame.empty() && Frame[0] == TPluginFrame::GameResultMain) {
        Settle(Frame, Lines);
        return Lines;
    }
    try {
        TByteReader Reader(Frame.data(), Frame.size());
        ReadFrame(Reader, Lines);
    } catch (const EReadError&) {
        // What was read before the missing field is told (the first users of a list); the rest is not.
    }
    return Lines;
}

TTableNarrator::TLines TTableNarrator::Sent(std::span<const std::uint8_t> Frame) {
    TLines Lines;
    // Byte 9 is the sub type, after the main byte and the eight-byte sender that ReadTableFrame
    // reads; any frame the table sends other than its chat at the table gives no line.
    if (Frame.size() <= TPluginFrame::TableHeader || Frame[0] != TPluginFrame::TableMain ||
        Frame[9] != TPluginFrame::Chat)
        return Lines;
    TByteReader Reader(Frame.data(), Frame.size());
    Reader.Skip(TPluginFrame::TableHeader);
    // The speaker is named as the own user rather than read from the frame.
    AddText(Lines, FPeople.Name(FPeople.OwnUserID()) + ": ", FrameText(Reader, Reader.Remaining()));
    return Lines;
}

void TTableNarrator::ReadFrame(TByteReader& Reader, TLines& Lines) {
    // FPeople's methods return an optional line; Add pushes only the ones that are present.
    const auto Add = [&Lines](const std::optional<std::string>& Line) {
        if (Line) Lines.push_back(*Line);
    };
    // An unknown main type reads only its first byte and adds nothing.
    switch (Reader.Read<std::uint8_t>()) {
    case TPluginFrame::TableMain:
        ReadTableFrame(Reader, Lines);
        break;
    case TPluginFrame::UserListMain: {
        const auto Count = Reader.Read<std::int32_t>();
        // At most MaxUsers entries are read, whatever the count says; a negative count reads none.
        for (std::int32_t I = 0; I < Count && I < std::int32_t(TPluginFrame::MaxUsers); ++I)
            Add(FPeople.Arrive(Reader.Read<STRU_PLUGIN_USERINFO>()));
        break;
    }
    case TPluginFrame::UserEnterMain:
        Add(FPeople.Arrive(Reader.Read<STRU_PLUGIN_USERINFO>()));
        break;
    case TPluginFrame::UserLeaveMain:
        Add(FPeople.Leave(Reader.Read<std::int64_t>()));
        break;
    case TPluginFrame::UserSeatMain: {
        const auto UserID = Reader.Read<std::int64_t>();
        const auto Seat = Reader.Read<std::uint8_t>();
        const auto Seated = Reader.Read<std::uint8_t>();
        // The seat change is told only when the fourth byte is non-zero; the third byte becomes
        // the flag passed to FPeople.Seat.
        if (Reader.Read<std::uint8_t>()) Add(FPeople.Seat(UserID, Seat, Seated != 0));
        break;
    }
    case TPluginFrame::BulletinMain: {
        const auto Length = Reader.Read<std::uint16_t>();
        // The length is capped by what remains, so a length past the frame's end reads the rest
        // instead of failing.
        AddText(Lines, "bulletin: ", FrameText(Reader, std::min<std::size_t>(Length, Reader.Remaining())));
        break;
    }
    case TPluginFrame::UserChatMain: {
        const auto Sender = Reader.Read<std::int64_t>();
        AddText(Lines, FPeople.Name(Sender) + ": ", FrameText(Reader, Reader.Remaining()));
        break;
    }
    default:
        break;
    }
}

void TTableNarrator::ReadTableFrame(TByteReader& Reader, TLines& Lines) {
    const auto Sender = Reader.Read<std::int64_t>();
    const auto Sub = Reader.Read<std::uint8_t>();
    // Every sub type reads its content as the whole rest of the frame after the sender and sub
    // byte.
    const std::size_t Size = Reader.Remaining();
    switch (Sub) {
    case TPluginFrame::GameDataIn:
        // The game message is passed as a span over those remaining bytes, starting at its own
        // packet id.
        ReadGameMessage({Reader.Take(Size), Size}, Lines);
        break;
    case TPluginFrame::GameStart:
        Lines.push_back("a new game starts");
        break;
    case TPluginFrame::SystemText:
        AddText(Lines, "notice: ", FrameText(Reader, Size));
        break;
    case TPluginFrame::ColorText:
        AddText(Lines, "notice: ", WithoutColour(FrameText(Reader, Size)));
        break;
    case TPluginFrame::Shout:
        AddText(Lines, FPeople.Name(Sender) + " shouts: ", FrameText(Reader, Size));
        break;
    case TPluginFrame::Chat:
        AddText(Lines, FPeople.Name(Sender) + ": ", FrameText(Reader, Size));
        break;
    default:
        break;
    }
}

void TTableNarrator::ReadGameMessage(std::span<const std::uint8_t> Message, TLines& Lines) {
    // An empty message has no id byte to switch on.
    if (Message.empty()) return;
    switch (Message[0]) {
    case TPacketAnswerDealCard::Id:
        Deal(ReadPacket<TPacketAnswerDealCard>(Message), Lines);
        break;
    case TPacketAnswerDeclare::Id: {
        const auto Bid = ReadPacket<TPacketAnswerDeclare>(Message);
        Lines.push_back(FPeople.SeatName(Bid.Seat) +
                        (Bid.Score ? " bids " + std::to_string(Bid.Score) : std::string(" does not bid")));
        break;
    }
    case TPacketAnswerRobLord::Id: {
        const auto Rob = ReadPacket<TPacketAnswerRobLord>(Message);
        Lines.push_back(FPeople.SeatName(Rob.Seat) +
                        (Rob.Robbed ? " robs the landlord (multiple " + std::to_string(Rob.RobMultiple) + ")"
                                    : std::string(" does not rob")));
        break;
    }
    case TPacketAnswerLordInfo::Id:
        Lord(ReadPacket<TPacketAnswerLordInfo>(Message), Lines);
        break;
    case TPacketAnswerMingPai::Id:
        // Only answer 2 is told; any other answer of this packet adds no line.
        if (const auto Show = ReadPacket<TPacketAnswerMingPai>(Message); Show.Answer == 2)
            Lines.push_back(FPeople.SeatName(Show.Seat) + " shows his cards");
        break;
    case TPacketAnswerDiscard::Id:
        Play(ReadPacket<TPacketAnswerDiscard>(Message), Lines);
        break;
    case TPacketAnswerGameResult::Id:
        GameOver(ReadPacket<TPacketAnswerGameResult>(Message), Lines);
        break;
    case TPacketAnswerTrust::Id: {
        const auto Trust = ReadPacket<TPacketAnswerTrust>(Message);
        Lines.push_back(FPeople.SeatName(Trust.Seat) +
                        (Trust.TrustState ? " lets the computer play for him" : " plays by hand again"));
        break;
    }
    case TPacketSystemText::Id:
        AddText(Lines, "notice: ", ReadPacket<TPacketSystemText>(Message).Text);
        break;
    case TPluginFrame::TableSetupMessage:
        // The setup adds no line; it hands FPeople the players it lists.
        FPeople.Take(ReadPacket<TPluginTableSetupMessage>(Message));
        break;
    default: // turns and states: the plays that follow tell them
        break;
    }
}

// Example: two entries give "result: A +10 (+200 beans), B -10 (-200 beans)"; a frame
// ReadGameResultFrame rejects adds no line.
void TTableNarrator::Settle(std::span<const std::uint8_t> Frame, TLines& Lines) const {
    const auto Entries = ReadGameResultFrame(Frame);
    if (!Entries) return;
    std::string Line = "result:";
    for (std::size_t I = 0; I < Entries->size(); ++I) {
        const TPluginResultEntry& Entry = (*Entries)[I];
        Line += (I ? ", " : " ") + FPeople.Name(Entry.UserID) + " " + Signed(Entry.ScoreChange) + " (" +
                Signed(Entry.BeanChange) + " beans)";
    }
    Lines.push_back(Line);
}

void TTableNarrator::Deal(const TPacketAnswerDealCard& Deal, TLines& Lines) {
    const std::optional<std::int32_t> Own = FPeople.OwnSeat();
    // Only a deal in the Dealing state resets the landlord and the counts; any other state only
    // tells the other seats' hands that are not all card backs.
    if (Deal.State != TGameState::Dealing) {
        // Dealt again while the game runs: a hand shown to everybody.
        for (std::int32_t Seat = 0; Seat < 3; ++Seat)
            if (Seat != Own && !AllCardBacks(Deal.Cards[Seat]))
                Lines.push_back(FPeople.SeatName(Seat) + "'s cards: " + AscendingRanksText(Deal.Cards[Seat]));
        return;
    }
    FLordSeat = -1;
    // Each count starts from the size of the dealt hand, card backs included.
    for (std::int32_t Seat = 0; Seat < 3; ++Seat)
        FCardsLeft[Seat] = int(Deal.Cards[Seat].size());
    std::string Line = "cards dealt";
    // The own hand is told only when the player has a seat and its cards are not all backs.
    if (Own && !AllCardBacks(Deal.Cards[*Own]))
        Line += ": " + FPeople.SeatName(*Own) + " holds " + AscendingRanksText(Deal.Cards[*Own]);
    Lines.push_back(Line);
}

void TTableNarrator::Lord(const TPacketAnswerLordInfo& Lord, TLines& Lines) {
    // A landlord packet with an invalid seat is ignored and leaves FLordSeat as it was.
    if (!IsValidSeat(Lord.LordSeat)) return;
    FLordSeat = Lord.LordSeat;
    // A count below zero is left untouched; otherwise the landlord's count grows by the bottom
    // cards, e.g. a hand of 17 and 3 bottom cards give 20.
    if (FCardsLeft[FLordSeat] >= 0) FCardsLeft[FLordSeat] += int(Lord.BottomCards.size());
    Lines.push_back(FPeople.SeatName(FLordSeat) + " is the landlord, bottom cards " +
                    AscendingRanksText(Lord.BottomCards) + ", base score " + std::to_string(Lord.BaseScore));
}

void TTableNarrator::Play(const TPacketAnswerDiscard& Play, TLines& Lines) {
    if (!IsValidSeat(Play.Seat)) return;
    const std::string Name = FPeople.SeatName(Play.Seat);
    // An empty play is a pass and changes no count.
    if (Play.Cards.empty()) {
        Lines.push_back(Name + " passes");
        return;
    }
    std::string Line = Name + " plays " + PlayText(Play.Cards, Play.CardType);
    // Only a rocket takes "the", every other named kind takes "a", and an empty kind name adds
    // nothing.
    if (const std::string_view Kind = PlayKindName(Play.CardType); !Kind.empty())
        Line += std::string(", ") + (Kind == "rocket" ? "the " : "a ") + std::string(Kind);
    int& Left = FCardsLeft[Play.Seat];
    if (Left >= 0) {
        // The count never goes below zero: 5 left and a play of 3 cards give "(2 left)".
        Left = std::max(0, Left - int(Play.Cards.size()));
        Line += " (" + std::to_string(Left) + " left)";
    }
    Lines.push_back(Line);
}

void TTableNarrator::GameOver(const TPacketAnswerGameResult& Result, TLines& Lines) const {
    if (!IsValidSeat(Result.WinnerSeat)) return;
    std::string Line = "game over: ";
    // Without a valid landlord only the winning seat is named; a farmers' win names the two other
    // seats, e.g. a landlord at seat 2 gives seats 0 and 1.
    if (!IsValidSeat(FLordSeat))
        Line += FPeople.SeatName(Result.WinnerSeat) + " wins";
    else if (Result.WinnerSeat == FLordSeat)
        Line += "the landlord " + FPeople.SeatName(FLordSeat) + " wins";
    else
        Line += "the farmers " + FPeople.SeatName((FLordSeat + 1) % 3) + " and " +
                FPeople.SeatName((FLordSeat + 2) % 3) + " win";
    Line += " (base score " + std::to_string(Result.BaseScore);
    // SpringKind 1 and 2 each add their word; any other value adds none.
    if (Result.SpringKind == 1) Line += ", spring";
    if (Result.SpringKind == 2) Line += ", anti-spring";
    Lines.push_back(Line + ")");
}
