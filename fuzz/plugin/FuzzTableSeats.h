// Who sits at the table the fuzz targets drive: the own player the host starts the table for, and the two
// players of the table's baseline. The seed writer seats the same own player in the games it records, so
// that recorded frames reach the table as his.
#pragma once

#include <cstdint>

struct TFuzzTableSeats {
    static constexpr std::int64_t LeftID = 30001;  // seat 0
    static constexpr std::int64_t OwnID = 20001;   // seat 1
    static constexpr std::int64_t RightID = 30003; // seat 2
    static constexpr std::uint8_t OwnSeat = 1;
};
