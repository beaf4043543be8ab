// One seat of the table as the game sees it: who sits there, the hand and this game's answers, and the
// scores. The fields marked as spare are the server's; they are kept and sent back where they travel.
#pragma once

#include "cards/TemplateCardGlobalST.h"

#include <array>
#include <cstdint>

// The seat's part of the current game.
struct TTemplateUserGameInfo {
    std::uint8_t Spare1 = 1;
    TGameCardAry HandCards;          // card backs only: a hand the local player may not see
    std::uint8_t TrustState = 0;     // 0 off, 1 on, 2 on and locked
    std::uint8_t DeclareScore = 255; // 255: has not bid
    std::uint8_t RobState = 0;       // 0 no answer, 1 declined, 2 robbed
    std::uint8_t MingPaiFlag = 0;    // 1: showed the cards
    TGameCardAry LastPlay;
    std::int32_t Spare2 = 0;
    std::uint8_t PassCount = 0;
    std::uint8_t Spare3 = 0; // never travels
    TGameCardAry PrevPlay;   // the last play before the seat's current turn; never travels
};

struct TTemplateUserScoreInfo {
    std::int64_t GameScore = 0;  // change of the last game; negative: lost
    std::int64_t TotalScore = 0; // at this table
    std::int32_t Ranking = 0;    // shown only above 0
    std::array<std::int32_t, 3> Spare{};
};

struct TTemplateUserInfo {
    std::int32_t Seat = 0;
    std::uint8_t UserState = 0; // 0 empty seat, 1 seated, 2 disconnected, 3 escaped
    std::int64_t UserID = -1;
    std::uint8_t ReadyFlag = 0;
    std::uint8_t Voice = 0; // 0 female, 1 male; from the user records, never from the server
    std::uint8_t UserInfoRight = 0;
    TTemplateUserGameInfo GameInfo;
    TTemplateUserScoreInfo ScoreInfo;
};

// The three seats, index = seat.
using TTemplateUserInfoAry = std::array<TTemplateUserInfo, 3>;
