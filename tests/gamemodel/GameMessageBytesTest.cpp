// Every game message in both directions, against its bytes written out by hand from the wire layouts: the
// record writes exactly these bytes, reading them and writing the result again gives the same bytes, every
// shorter prefix is a read error, and bytes after the message are ignored.
#include "cards/CardNotation.h"
#include "gamemodel/HexBytes.h"
#include "gamemodel/SeatRecordBytes.h"
#include "gamemodel/TemplateGameReader.h"
#include "gamemodel/TemplateGameWriter.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using TBytesOf = std::vector<std::uint8_t>;

// One message under test: its expected hex in plain form, the bytes its record writes, and a
// read-then-write function.
struct TGoldenCase {
    std::string Name;
    std::string Hex;
    TBytesOf Written;
    // Reads the message and writes the record read.
    std::function<TBytesOf(std::span<const std::uint8_t>)> Reread;
};

// Written is produced once, here. Reread reads a TPacket from the given bytes and writes it again,
// so matching Hex proves the reader and writer agree. The template argument fixes which packet
// type the read expects.
template <typename TPacket>
TGoldenCase Golden(std::string Name, const TPacket& Packet, const std::string& Hex) {
    return {std::move(Name), PlainHex(Hex), PacketBytes(Packet),
            [](std::span<const std::uint8_t> Bytes) { return PacketBytes(ReadPacket<TPacket>(Bytes)); }};
}

// Also used by the count test further down, which relies on its single player with ID 10001
// surviving a bad count.
TPluginTableSetupMessage TableSetup() {
    TPluginTableSetupMessage Setup;
    Setup.SetupValues = {2, 3, 4, 5, 6};
    Setup.TableSetup.MinGames = 9;
    Setup.TableSetup.MatchMode = 1;
    Setup.Players = {MakePlayerEntry(10001, "Bob", 1, 0, 5)};
    return Setup;
}

std::vector<TGoldenCase> GoldenCases() {
    // In the discard cases these type records appear as four single bytes followed by the card's
    // two bytes, e.g. 01 02 00 00 0409.
    const TCardTypeInfo Pair{1, 2, 0, 0, Card("9s")};
    const TCardTypeInfo Bomb{1, 4, 0, 0, Card("7s")};
    // Its seat records come from the seat helpers, and the expected hex joins their matching hex
    // helpers.
    const TPacketAnswerGameResult Result{.State = 8,
                                         .WinnerSeat = 1,
                                         .BaseScore = 3,
                                         .MultipleFactor = 2,
                                         .PlayMultiple = 8,
                                         .SpringKind = 1,
                                         .TaskFinished = 1,
                                         .Seats = {EmptySeat(0), SeatedUser(), EmptySeat(2)}};
    // Spaces in the hex only group fields. Integers are little-endian, e.g. 15 is 0f000000 and a
    // card count of 2 is 0200. The system text fills a 500-byte field: 4 text bytes plus 496
    // zeros.
    return {
        Golden("deal", TPacketAnswerDealCard{2, 15, {Cards("X 3s"), {CardBack, CardBack}, {}}},
               "01 02 0f000000  0200 0511 0403  0200 0600 0600  0000"),
        Golden("declare turn", TPacketAnswerDeclareTurn{3, 15, 1, 2}, "02 03 0f000000 01000000 02"),
        Golden("declare", TPacketAnswerDeclare{2, 3, 3, 0}, "03 02000000 03 03 00000000"),
        Golden("landlord", TPacketAnswerLordInfo{1, 3, Cards("x 2h Kc")},
               "04 01000000 03  0300 0510 030f 020d"),
        Golden("discard turn", TPacketAnswerDiscardTurn{6, 20, 0, 2, Pair},
               "05 06 14000000 00000000 02000000  01 02 00 00 0409"),
        Golden("discard", TPacketAnswerDiscard{1, 2, Bomb, Cards("7777"), 2, 4},
               "06 01000000 02000000  01 04 00 00 0407  0400 0407 0307 0207 0107  02 04000000"),
        Golden("pass", TPacketAnswerDiscard{0, 1, {}, {}, 1, 1},
               "06 00000000 01000000  00 00 00 00 0000  0000  01 01000000"),
        Golden("result", Result,
               "07 08 01000000 03 02 08000000 01 01" + EmptySeatHex(0) + SeatedUserHex + EmptySeatHex(2)),
        Golden("trust", TPacketAnswerTrust{2, 2}, "08 02000000 02"),
        Golden("game state", TPacketAnswerGameState{1, -1, -1}, "09 01 ffffffff ffffffff"),
        Golden("rob answer", TPacketAnswerRobLord{4, 5, 2, 1, 2}, "10 04 05000000 02000000 01 02000000"),
        Golden("show-cards answer", TPacketAnswerMingPai{5, 5, 1, 2}, "11 05 05000000 01000000 02000000"),
        Golden("system text", TPacketSystemText{"系统"}, "fe cfb5 cdb3" + Zeros(496)),
        Golden("table setup", TableSetup(),
               "ff 00  02000000 03000000 04000000 05000000 06"
               "  09000000 01000000 01000000 00000000 00000000" +
                   Zeros(12) + " 03000000" + Zeros(4) + " 01 00 00 00 00" + " 04 b0c9 b1d2" + Zeros(37) +
                   " 06 d3ce cfb7 b6b9" + Zeros(14) + " 04 bbfd b7d6" + Zeros(15) + " 00" +
                   "  01000000  1127000000000000 426f62" + Zeros(17) + " 01000000 00 05000000" + Zeros(26)),
        Golden("bid", TPacketQuestDeclare{1, 2}, "03 01000000 02"),
        Golden("play", TPacketQuestDiscard{2, Cards("4s 3d")}, "06 02000000 0200 0404 0103"),
        Golden("pass request", TPacketQuestDiscard{0, {}}, "06 00000000 0000"),
        Golden("trustee on", TPacketQuestTrust{0, 1}, "08 00000000 01"),
        Golden("rob", TPacketQuestRobLord{1, 1}, "12 01000000 01"),
        Golden("no show", TPacketQuestMingPai{2, 0}, "13 02000000 00"),
    };
}

// Two checks per case: the writer's bytes equal the hex, and reading that hex then writing again
// gives it back unchanged.
TEST(GameMessageBytes, EveryMessageHasItsLayout) {
    for (const TGoldenCase& Case : GoldenCases()) {
        EXPECT_EQ(ToHex(Case.Written), Case.Hex) << Case.Name;
        EXPECT_EQ(ToHex(Case.Reread(FromHex(Case.Hex))), Case.Hex) << Case.Name;
    }
}

// Every length from 0 up to one short of the full size must throw, including an empty input.
TEST(GameMessageBytes, EveryShorterMessageIsAReadError) {
    for (const TGoldenCase& Case : GoldenCases()) {
        const TBytesOf Bytes = FromHex(Case.Hex);
        for (std::size_t Length = 0; Length < Bytes.size(); ++Length)
            EXPECT_THROW(Case.Reread(std::span(Bytes).first(Length)), EReadError)
                << Case.Name << ", " << Length << " of " << Bytes.size() << " bytes";
    }
}

// Four trailing bytes are appended; the read stops at the message's end, so rewriting yields only
// the original bytes.
TEST(GameMessageBytes, BytesAfterTheMessageAreIgnored) {
    for (const TGoldenCase& Case : GoldenCases()) {
        TBytesOf Bytes = FromHex(Case.Hex);
        Bytes.insert(Bytes.end(), {0xAB, 0xCD, 0x00, 0xFF});
        EXPECT_EQ(ToHex(Case.Reread(Bytes)), Case.Hex) << Case.Name;
    }
}

// The first byte is the message id: declare is 03, so 04 is refused. The rob answer's id 10 is
// refused by the rob request, whose id is 12.
TEST(GameMessageBytes, MessageOfAnotherIdIsAReadError) {
    // The same layout under the landlord's id, and an answer read as a request.
    EXPECT_THROW(ReadPacket<TPacketAnswerDeclare>(FromHex("04 02000000 03 03 00000000")), EReadError);
    EXPECT_THROW(ReadPacket<TPacketQuestRobLord>(FromHex("10 04 05000000 02000000 01 02000000")), EReadError);
}

// Counts are checked against the bytes left: ffff is 65535 cards with one present, 0080 is 32768,
// and ffffff7f is 2147483647 text bytes.
TEST(GameMessageBytes, CountsThatRunPastTheEndAreReadErrors) {
    struct TCase {
        const char* Name;
        std::function<void()> Read;
    } Cases[] = {
        {"bottom cards of 65535 with one card present",
         [] { ReadPacket<TPacketAnswerLordInfo>(FromHex("04 01000000 03 ffff 0511")); }},
        {"bottom cards of 3 with two present",
         [] { ReadPacket<TPacketAnswerLordInfo>(FromHex("04 01000000 03 0300 0511 0510")); }},
        {"a hand of 32768", [] { ReadPacket<TPacketAnswerDealCard>(FromHex("01 02 0f000000 0080 0511")); }},
        {"a played card cut in half",
         [] { ReadPacket<TPacketQuestDiscard>(FromHex("06 00000000 0100 05")); }},
        {"text of 2147483647 bytes", [] { TTemplateGameReader(FromHex("ffffff7f 4142")).ReadText(); }},
        {"text of 3 bytes with 2 present", [] { TTemplateGameReader(FromHex("03000000 4142")).ReadText(); }},
        {"200 player entries without a byte of them",
         [] {
             // After "ff 00", the 17 plus 129 zero bytes reach the player count, and c8000000 asks
             // for 200 entries with nothing behind it.
             TPluginTableSetupMessage Setup;
             TTemplateGameReader(FromHex("ff 00" + Zeros(17 + 129) + "c8000000")).Read(Setup);
         }},
    };
    for (const TCase& Case : Cases)
        EXPECT_THROW(Case.Read(), EReadError) << Case.Name;
}

// Counts of 0, -1 and the lowest int32 all give an empty text and consume only the 4 count bytes,
// leaving the two that follow.
TEST(GameMessageBytes, TextCountsOfZeroOrLessGiveAnEmptyText) {
    for (const char* Hex : {"00000000 4142", "ffffffff 4142", "00000080 4142"}) {
        TTemplateGameReader Reader(FromHex(Hex));
        EXPECT_EQ(Reader.ReadText(), "") << Hex;
        EXPECT_EQ(Reader.Remaining(), 2u) << Hex << ": the bytes after the count are the next field";
    }
    // A positive count reads that many bytes as the text.
    TTemplateGameReader Reader(FromHex("04000000 b4ba ccec"));
    EXPECT_EQ(Reader.ReadText(), "春天");
}

TEST(GameMessageBytes, SystemTextEndsAtTheFirstZeroByteOrAtItsSize) {
    // Reading stops at the zero byte, so the 43 44 after it is dropped.
    EXPECT_EQ(ReadPacket<TPacketSystemText>(FromHex("fe 4142 00 4344" + Zeros(495))).Text, "AB");
    const std::string Full(500, 'x');
    // Writing a 502-character text fills the 500-byte field with no zero byte, and reading yields
    // just the first 500 characters.
    EXPECT_EQ(ReadPacket<TPacketSystemText>(PacketBytes(TPacketSystemText{Full + "yz"})).Text, Full);
}

// Counts of 201 and -1 fall outside 0 to 200. SetupValue1 still becomes 7 and MinGames becomes 0
// from the zeros, but Players keeps the one entry from TableSetup().
TEST(GameMessageBytes, TableSetupWithACountOutsideTheListKeepsThePlayers) {
    // A count outside 0 to 200 carries no list: the players read before stay; the fields before it apply.
    for (const char* Count : {"c9000000", "ffffffff"}) {
        TPluginTableSetupMessage Setup = TableSetup();
        TTemplateGameReader(FromHex("ff 00 07000000" + Zeros(13 + 129) + Count)).Read(Setup);
        EXPECT_EQ(std::int32_t{Setup.SetupValues.SetupValue1}, 7) << Count;
        EXPECT_EQ(std::int32_t{Setup.TableSetup.MinGames}, 0) << Count;
        ASSERT_EQ(Setup.Players.size(), 1u) << Count;
        EXPECT_EQ(std::int64_t{Setup.Players[0].UserID}, 10001) << Count;
    }
    // A count of 0 is inside the range and empties the list.
    TPluginTableSetupMessage Setup = TableSetup();
    TTemplateGameReader(FromHex("ff 00" + Zeros(17 + 129) + "00000000")).Read(Setup);
    EXPECT_TRUE(Setup.Players.empty());
}

} // namespace
