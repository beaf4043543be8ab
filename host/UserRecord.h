// One user as the server and the host describe him: the packed 198-byte user record of the user list,
// user enter frames and the table's private copies.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

struct TUserRecord {
    static constexpr std::size_t Size = 198;

    std::uint8_t Seat = 0;   // table position 0-2 (the watched one for a spectator)
    std::uint8_t Seated = 0; // 1 plays, 0 watches
    std::int64_t UserID = 0;
    std::string UserName; // UTF-8; a 20-byte GBK field
    std::string NickName; // UTF-8; a 20-byte GBK field
    std::uint8_t Sex = 0;
    std::int32_t FaceIndex = 0;
    std::uint16_t Face = 0;
    std::int64_t Beans = 0;
    std::int64_t Coins = 0;
    std::int64_t Score = 0;
    std::int32_t Wins = 0;
    std::int32_t Losses = 0;
    std::int32_t Draws = 0;
    std::int32_t Escapes = 0;
    std::int32_t Disconnects = 0;
    std::uint8_t VipLevel = 0;
    std::int32_t ExtraValue = 0;

    std::array<std::uint8_t, Size> Bytes() const;
};
