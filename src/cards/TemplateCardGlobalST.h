// The card types shared by every part of the table that touches cards: the card value, card arrays, the
// scan of a card array into runs of equal rank, the description of a play, and the display name tables.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

// A card is rank * 256 + suit; stored little-endian, so the suit byte comes first in memory and on the wire.
using TGameCard = std::uint16_t;
using TGameCardAry = std::vector<TGameCard>;

enum TCardSuit : std::uint8_t {
    csDiamond = 1,
    csClub = 2,
    csHeart = 3,
    csSpade = 4,
    csJoker = 5,
    csBack = 6,
};

constexpr std::uint8_t RankLowest = 3; // the 3
constexpr std::uint8_t RankAce = 14;   // the highest rank a sequence may reach
constexpr std::uint8_t RankTwo = 15;   // the 2, the highest suited rank
constexpr std::uint8_t RankSmallJoker = 16;
constexpr std::uint8_t RankBigJoker = 17;

constexpr TGameCard MakeCard(std::uint8_t Rank, std::uint8_t Suit) {
    return TGameCard(Rank << 8 | Suit);
}
constexpr std::uint8_t CardRank(TGameCard Card) {
    return std::uint8_t(Card >> 8);
}
constexpr std::uint8_t CardSuit(TGameCard Card) {
    return std::uint8_t(Card & 0xFF);
}

// A face-down card: an opponent's hidden hand is an array of these.
constexpr TGameCard CardBack = MakeCard(0, csBack);
constexpr TGameCard SmallJoker = MakeCard(RankSmallJoker, csJoker);
constexpr TGameCard BigJoker = MakeCard(RankBigJoker, csJoker);
constexpr std::size_t DeckSize = 54;

// One run of equal rank in a card array: its first card, its length and where it starts.
struct TCardScanItem {
    TGameCard Card = 0;
    std::int32_t Count = 0;
    std::int32_t Position = 0;
};
using TCardScanItemAry = std::vector<TCardScanItem>;

// The description of a play. Travels in game messages and is kept in the game state, so the layout is
// fixed: four shape bytes and the key card. All zero means no play.
#pragma pack(push, 1)
struct TCardTypeInfo {
    std::uint8_t GroupCount = 0;  // main groups: the length of a sequence, 1 otherwise
    std::uint8_t GroupSize = 0;   // cards per main group: 1 single, 2 pair, 3 triple, 4 four of a kind
    std::uint8_t AttachCount = 0; // attached groups (wings, kickers)
    std::uint8_t AttachSize = 0;  // cards per attached group: 1 single, 2 pair
    TGameCard KeyCard = 0;        // the card that ranks the play

    bool operator==(const TCardTypeInfo&) const = default;
};
#pragma pack(pop)

static_assert(sizeof(TCardTypeInfo) == 6);
static_assert(offsetof(TCardTypeInfo, GroupCount) == 0);
static_assert(offsetof(TCardTypeInfo, GroupSize) == 1);
static_assert(offsetof(TCardTypeInfo, AttachCount) == 2);
static_assert(offsetof(TCardTypeInfo, AttachSize) == 3);
static_assert(offsetof(TCardTypeInfo, KeyCard) == 4);

// Display names of the plays that have one, of the suit bytes 0 ... 6 and of the rank bytes 0 ... 17.
constexpr std::array<std::string_view, 8> PlayTypeNames = {"火箭", "炸弹", "3顺",  "单顺",
                                                           "双顺", "3条",  "对子", "单牌"};
constexpr std::array<std::string_view, 7> SuitNames = {"没有", "方块", "梅花", "红心", "黑桃", "", "牌背"};
constexpr std::array<std::string_view, 18> RankNames = {"",  "A",  "2", "3", "4", "5", "6", "7",    "8",
                                                        "9", "10", "J", "Q", "K", "A", "2", "小王", "大王"};

void CopyCards(std::span<const TGameCard> Source, TGameCardAry& Dest);
bool IsValidSeat(std::int32_t Seat);
// Where a seat sits as the local player sees the table: 0 the local seat, 1 the next seat, 2 the seat after
// it. Both seats 0 ... 2.
std::int32_t ViewPosition(std::int32_t Seat, std::int32_t LocalSeat);
// True when every card is a card back; true for an empty array.
bool AllCardBacks(std::span<const TGameCard> Cards);
void ClearCardType(TCardTypeInfo& Info);
