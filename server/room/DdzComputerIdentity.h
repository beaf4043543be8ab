// Who a computer player appears to be at a table: an ordinary Chinese nickname, the sex that goes with it
// (the seats choose a voice by it) and a face of the host's face list that fits the sex. Each is drawn
// from a seed the table derives from the room's own, so the same seed seats the same players, and never
// with a nickname already in use at the table.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

struct TDdzComputerIdentity {
    // The faces of the host's face list as the skin builder draws it: faces 0 to FaceCount - 1, the odd
    // ones female. Face 0 stands for a hidden user, so no computer player wears it.
    static constexpr std::uint16_t FaceCount = 16;

    struct TName {
        const char* NickName;
        std::uint8_t Sex; // 0 female, 1 male
    };

    std::string NickName;
    std::uint8_t Sex = 0;
    std::uint16_t Face = 0;

    // Every nickname a computer player may go by.
    static std::span<const TName> Names();
    // An identity whose nickname is none of TakenNames, with a face out of TakenFaces when the sex has one
    // left. When every nickname is taken, one of them gets the first number that makes it free.
    static TDdzComputerIdentity Draw(std::uint32_t Seed, const std::vector<std::string>& TakenNames,
                                     const std::vector<std::uint16_t>& TakenFaces);
};
