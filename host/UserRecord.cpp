/*
 * Packs a user into the fixed 198-byte record by copying each field to its offset; the gaps
 * between fields stay zero.
 */
#include "UserRecord.h"

#include "platform/GbkText.h"

#include <cstring>

namespace {

template <typename T>
void Put(std::array<std::uint8_t, TUserRecord::Size>& Record, std::size_t Offset, T Value) {
    // Offsets such as 2 or 83 are unaligned, so values are copied byte by byte with memcpy rather
    // than stored through a typed pointer.
    std::memcpy(Record.data() + Offset, &Value, sizeof Value);
}

} // namespace

std::array<std::uint8_t, TUserRecord::Size> TUserRecord::Bytes() const {
    std::array<std::uint8_t, Size> Record{};
    Put(Record, 0, Seat);
    Put(Record, 1, Seated);
    Put(Record, 2, UserID);
    WriteGbkField(UserName, Record.data() + 10, 20);
    WriteGbkField(NickName, Record.data() + 30, 20);
    Put(Record, 50, Sex);
    Put(Record, 79, FaceIndex);
    Put(Record, 83, Face);
    Put(Record, 99, Beans);
    Put(Record, 107, Coins);
    Put(Record, 123, Score);
    Put(Record, 131, Wins);
    Put(Record, 135, Losses);
    Put(Record, 139, Draws);
    Put(Record, 143, Escapes);
    Put(Record, 147, Disconnects);
    Put(Record, 151, VipLevel);
    // The 4-byte value at 194 ends exactly at byte 198, the end of the record.
    Put(Record, 194, ExtraValue);
    return Record;
}
