// The game messages between the table and the game server, as records: one per message and direction,
// each with its id byte. On the wire every message is packed and little-endian, fields in the order of
// the record (TTemplateGameReader and TTemplateGameWriter know the layouts); in memory the records are
// plain. Seats are the server's seats 0, 1, 2; states are the values of TGameState.
#pragma once

#include "cards/TemplateCardGlobalST.h"
#include "frames/PluginTableSetupMessage.h"
#include "gamemodel/TemplateUserInfo.h"

#include <array>
#include <cstdint>
#include <string>

// The phases of a game, as the server sets them in the state byte.
struct TGameState {
    enum : std::uint8_t {
        Idle = 0,
        WaitReady = 1,
        Dealing = 2,
        Declaring = 3,
        RobbingLord = 4,
        ShowingCards = 5,
        Discarding = 6,
        GameOver = 7,
        ShowResult = 8,
    };
};

// The hands of seats 0, 1 and 2.
using TDealtHands = std::array<TGameCardAry, 3>;

// ---- Server to table

struct TPacketAnswerDealCard {
    static constexpr std::uint8_t Id = 1;
    std::uint8_t State = 0;
    std::int32_t Time = 0;
    TDealtHands Cards; // a hand the receiver may not see is all card backs
};

struct TPacketAnswerDeclareTurn {
    static constexpr std::uint8_t Id = 2;
    std::uint8_t State = 0;
    std::int32_t Time = 0;
    std::int32_t Seat = 0;
    std::uint8_t MinScore = 0;
};

struct TPacketAnswerDeclare {
    static constexpr std::uint8_t Id = 3;
    std::int32_t Seat = 0;
    std::uint8_t Score = 0; // 0 no bid, 1 to 3 points
    std::uint8_t BaseScore = 0;
    std::int32_t NextSeat = 0;
};

struct TPacketAnswerLordInfo {
    static constexpr std::uint8_t Id = 4;
    std::int32_t LordSeat = 0;
    std::uint8_t BaseScore = 0;
    TGameCardAry BottomCards;
};

struct TPacketAnswerDiscardTurn {
    static constexpr std::uint8_t Id = 5;
    std::uint8_t State = 0;
    std::int32_t Time = 0;
    std::int32_t Seat = 0;
    std::int32_t TrickSeat = 0; // equal to Seat when that seat leads a new trick
    TCardTypeInfo TrickType;
};

struct TPacketAnswerDiscard {
    static constexpr std::uint8_t Id = 6;
    std::int32_t Seat = 0;
    std::int32_t NextSeat = 0;
    TCardTypeInfo CardType;
    TGameCardAry Cards; // empty: a pass
    std::uint8_t MultipleFactor = 0;
    std::int32_t PlayMultiple = 0;
};

struct TPacketAnswerGameResult {
    static constexpr std::uint8_t Id = 7;
    std::uint8_t State = 0;
    std::int32_t WinnerSeat = 0;
    std::uint8_t BaseScore = 0;
    std::uint8_t MultipleFactor = 0;
    std::int32_t PlayMultiple = 0;
    std::uint8_t SpringKind = 0;
    std::uint8_t TaskFinished = 0;
    TTemplateUserInfoAry Seats; // follow the header on the wire, seat 0 first
};

struct TPacketAnswerTrust {
    static constexpr std::uint8_t Id = 8;
    std::int32_t Seat = 0;
    std::uint8_t TrustState = 0; // 0 off, 1 on, 2 on and locked
};

struct TPacketAnswerGameState {
    static constexpr std::uint8_t Id = 9;
    std::uint8_t State = 0;
    std::int32_t Time = 0;
    std::int32_t Seat = 0;
};

struct TPacketAnswerRobLord {
    static constexpr std::uint8_t Id = 16;
    std::uint8_t State = 0;
    std::int32_t Time = 0;
    std::int32_t Seat = 0;   // the seat that answered; the turn does not move
    std::uint8_t Robbed = 0; // non-zero: robbed
    std::int32_t RobMultiple = 0;
};

struct TPacketAnswerMingPai {
    static constexpr std::uint8_t Id = 17;
    std::uint8_t State = 0;
    std::int32_t Time = 0;
    std::int32_t Seat = 0;   // the seat that answered, also the new turn seat
    std::int32_t Answer = 0; // 0 none yet, 1 declined, 2 showed the cards
};

// A prompt: a fixed GBK text of 500 bytes.
struct TPacketSystemText {
    static constexpr std::uint8_t Id = 254;
    static constexpr std::size_t TextSize = 500;
    std::string Text;
};

// The table setup (id 255) is the shared record TPluginTableSetupMessage.

// ---- Table to server

struct TPacketQuestDeclare {
    static constexpr std::uint8_t Id = 3;
    std::int32_t Seat = 0;
    std::uint8_t Score = 0; // 0 no bid, 1 to 3
};

struct TPacketQuestDiscard {
    static constexpr std::uint8_t Id = 6;
    std::int32_t Seat = 0;
    TGameCardAry Cards; // empty: a pass
};

struct TPacketQuestTrust {
    static constexpr std::uint8_t Id = 8;
    std::int32_t Seat = 0;
    std::uint8_t Trust = 0; // 1 on, 0 off
};

struct TPacketQuestRobLord {
    static constexpr std::uint8_t Id = 18;
    std::int32_t Seat = 0;
    std::uint8_t Rob = 0; // 1 rob, 0 do not
};

struct TPacketQuestMingPai {
    static constexpr std::uint8_t Id = 19;
    std::int32_t Seat = 0;
    std::uint8_t Show = 0; // 1 show the cards, 0 do not
};
