// The table setup record the server sends as a game message (first byte 255): the five setup values,
// the 129-byte table setup block (minimum games, result line switches, leave rules, match mode, hidden
// users, currency names) and the player entries.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct TSetupPlayer {
    std::int64_t UserID = 0;
    std::string NickName; // UTF-8; a 20-byte GBK field
    std::int32_t Seat = 0;
    std::uint8_t NoMinimum = 0;
    std::int32_t GamesPlayed = 0;
};

struct TTableSetupMessage {
    std::int32_t SetupValue1 = 1;
    std::int32_t SetupValue2 = 0;
    std::int32_t SetupValue3 = 1;
    std::int32_t SetupValue4 = 0;
    std::uint8_t SetupValue5 = 0;

    std::int32_t MinGames = 0;
    std::int32_t ScoreLines = 1;
    std::int32_t BeanLines = 1;
    std::int32_t LeaveRule1 = 0;
    std::int32_t LeaveRule2 = 0;
    std::int32_t MinPlayerCount = 3;
    std::uint8_t MatchMode = 0;
    std::uint8_t HideUserInfo = 0;
    std::uint8_t ChatDisabled = 0;
    std::uint8_t FreeLeave = 0;
    std::string CoinName = "吧币"; // UTF-8; counted GBK strings of 41, 20 and 19 bytes at most
    std::string BeanName = "游戏豆";
    std::string ScoreName = "积分";

    std::vector<TSetupPlayer> Players;

    std::vector<std::uint8_t> Bytes() const;
};
