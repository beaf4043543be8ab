/*
 * Serializes the table setup record. A fixed 129-byte block is filled at fixed offsets, leaving
 * unset bytes zero, and is written after the 255 and 0 lead bytes and the five setup values. A
 * 32-bit player count and one 63-byte entry per player follow.
 */
#include "TableSetupMessage.h"

#include "platform/ByteStream.h"
#include "platform/GbkText.h"

#include <array>
#include <cstring>

namespace {

constexpr std::size_t BlockSize = 129;
constexpr std::size_t PlayerSize = 63;

template <typename T> void Put(std::uint8_t* At, T Value) {
    // memcpy stores the value's bytes at any offset in host byte order, whatever the alignment.
    std::memcpy(At, &Value, sizeof Value);
}

// A counted string: a length byte, then at most FieldSize - 1 GBK bytes.
void PutCounted(std::uint8_t* At, std::size_t FieldSize, const std::string& Utf8) {
    // For the 42-byte coin field this leaves at most 41 text bytes after the length byte, so the
    // text never runs into the next field at 87.
    const std::string Gbk = Utf8ToGbk(CutToGbkBytes(Utf8, FieldSize - 1));
    At[0] = static_cast<std::uint8_t>(Gbk.size());
    std::memcpy(At + 1, Gbk.data(), Gbk.size());
}

} // namespace

std::vector<std::uint8_t> TTableSetupMessage::Bytes() const {
    // The block is value-initialised, so reserved bytes such as 20-31, 36-39 and 43 go out as
    // zero.
    std::array<std::uint8_t, BlockSize> Block{};
    Put(&Block[0], MinGames);
    Put(&Block[4], ScoreLines);
    Put(&Block[8], BeanLines);
    Put(&Block[12], LeaveRule1);
    Put(&Block[16], LeaveRule2);
    Put(&Block[32], MinPlayerCount);
    Block[40] = MatchMode;
    Block[41] = HideUserInfo;
    Block[42] = ChatDisabled;
    Block[44] = FreeLeave;
    PutCounted(&Block[45], 42, CoinName);
    PutCounted(&Block[87], 21, BeanName);
    PutCounted(&Block[108], 20, ScoreName);

    TByteWriter Writer;
    Writer.Write<std::uint8_t>(255).Write<std::uint8_t>(0);
    Writer.Write(SetupValue1).Write(SetupValue2).Write(SetupValue3).Write(SetupValue4).Write(SetupValue5);
    Writer.WriteBytes(Block.data(), Block.size());
    Writer.Write(static_cast<std::int32_t>(Players.size()));
    for (const TSetupPlayer& Player : Players) {
        // Bytes 37 to 62 of each entry are never set and stay zero.
        std::array<std::uint8_t, PlayerSize> Entry{};
        Put(&Entry[0], Player.UserID);
        WriteGbkField(Player.NickName, &Entry[8], 20);
        Put(&Entry[28], Player.Seat);
        Entry[32] = Player.NoMinimum;
        Put(&Entry[33], Player.GamesPlayed);
        Writer.WriteBytes(Entry.data(), Entry.size());
    }
    return Writer.Release();
}
