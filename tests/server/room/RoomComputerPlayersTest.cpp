// Who the computer players appear to be: nicknames of their own, distinct at a table and never a person's
// there, the same ones for the same seed; faces of the generated face list that fit their sex; nicknames
// that fit the user record's 20-byte field.
#include "base/GbkText.h"
#include "frames/PluginFrame.h"
#include "room/DdzComputerIdentity.h"
#include "server/room/RoomFixture.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <set>

namespace {

using ::testing::Contains;
using ::testing::Not;

constexpr std::int32_t Tables = 6;

// The number of faces in the generated strip: square faces side by side, so its width over its height.
std::int32_t GeneratedFaceCount() {
    std::ifstream File(std::string(GENERATED_FACE_FOLDER) + "/FaceList.png", std::ios::binary);
    std::array<unsigned char, 24> Header{};
    File.read(reinterpret_cast<char*>(Header.data()), Header.size());
    EXPECT_TRUE(File) << "the skin builder's face list";
    const auto BigEndian = [&Header](std::size_t At) {
        return std::int32_t(Header[At]) << 24 | Header[At + 1] << 16 | Header[At + 2] << 8 | Header[At + 3];
    };
    const std::int32_t Width = BigEndian(16), Height = BigEndian(20); // the IHDR chunk
    return Height > 0 ? Width / Height : 0;
}

bool IsOurName(const std::string& NickName) {
    const auto Names = TDdzComputerIdentity::Names();
    return std::any_of(Names.begin(), Names.end(), [&NickName](const TDdzComputerIdentity::TName& Name) {
        return NickName == Name.NickName;
    });
}

class RoomComputerPlayersTest : public RoomFixture {
protected:
    RoomComputerPlayersTest() {
        Options.Bots = true;
        Options.TableCount = Tables;
    }

    // A person with the nickname sits down at the table's seat (or watches it).
    TRecordingPeer& EnterAs(std::int64_t UserID, const std::string& NickName, std::int32_t Table,
                            std::int32_t Seat, bool Watch = false) {
        TRecordingPeer& Peer = Connect();
        TDdzLogin Login;
        Login.UserID = UserID;
        Login.NickName = NickName;
        Login.Table = Table;
        Login.Seat = Seat;
        Login.Watch = Watch;
        Room->Login(Peer, Login);
        EXPECT_EQ(Peer.Answers.at(0).Code, TDdzLoginAnswer::Accepted);
        Send(Peer, EnterTableFrame(UserID));
        return Peer;
    }
    // The nicknames of a table's three seats, as the table shows them.
    std::vector<std::string> SeatNames(std::int32_t Table) const {
        std::vector<std::string> Names;
        for (std::int32_t Seat = 0; Seat < 3; ++Seat) {
            const TDdzRoomUser* Holder = Room->Table(Table).SeatHolder(Seat);
            Names.push_back(Holder ? ShownNickName(Holder->Info.NickName) : "");
        }
        return Names;
    }
    // One person at each table, at a seat that changes from table to table; the seats' names.
    std::vector<std::vector<std::string>> SeatEveryTable(std::uint32_t Seed) {
        Options.Seed = Seed;
        Rebuild();
        std::vector<std::vector<std::string>> Names;
        for (std::int32_t Table = 0; Table < Tables; ++Table) {
            EnterAs(20001 + Table, "玩家" + std::to_string(Table), Table, Table % 3);
            Names.push_back(SeatNames(Table));
        }
        return Names;
    }
};

TEST_F(RoomComputerPlayersTest, EveryTableOfEverySeedSeatsComputerPlayersWithNamesAndFacesOfTheirOwn) {
    const std::int32_t FaceCount = GeneratedFaceCount();
    ASSERT_EQ(FaceCount, TDdzComputerIdentity::FaceCount) << "the faces the host's list holds";
    std::set<std::string> Seen;
    for (std::uint32_t Seed = 1; Seed <= 40; ++Seed) {
        SeatEveryTable(Seed);
        for (std::int32_t Table = 0; Table < Tables; ++Table) {
            std::set<std::string> AtTable;
            std::set<std::uint16_t> Faces;
            for (std::int32_t Seat = 0; Seat < 3; ++Seat) {
                const STRU_PLUGIN_USERINFO& Info = Room->Table(Table).SeatHolder(Seat)->Info;
                const std::string Name = ShownNickName(Info.NickName);
                AtTable.insert(Name);
                if (Seat == Table % 3) continue; // the person
                EXPECT_TRUE(IsOurName(Name)) << Name;
                Seen.insert(Name);
                // Copies: the record is packed, and the checks take their values by reference.
                const std::uint16_t Face = Info.Face;
                const std::int32_t FaceIndex = Info.FaceIndex;
                const std::uint8_t Sex = Info.Sex;
                EXPECT_GE(Face, 1) << "face 0 stands for a hidden user";
                EXPECT_LT(Face, FaceCount);
                EXPECT_EQ(FaceIndex, Face);
                EXPECT_EQ(Face % 2 == 1, Sex == 0) << "the generated faces with odd numbers are women";
                Faces.insert(Face);
            }
            EXPECT_EQ(AtTable.size(), 3u) << "seed " << Seed << ", table " << Table;
            EXPECT_EQ(Faces.size(), 2u) << "seed " << Seed << ", table " << Table;
        }
    }
    EXPECT_GE(Seen.size(), TDdzComputerIdentity::Names().size() - 2) << "names are not tied to seats";
}

TEST_F(RoomComputerPlayersTest, TheSameSeedSeatsTheSameComputerPlayers) {
    const auto First = SeatEveryTable(7);
    EXPECT_EQ(SeatEveryTable(7), First);
    EXPECT_NE(SeatEveryTable(8), First);
}

TEST_F(RoomComputerPlayersTest, NoComputerPlayerTakesTheNameOfAPersonAtItsTable) {
    for (const TDdzComputerIdentity::TName& Name : TDdzComputerIdentity::Names())
        for (std::uint32_t Seed = 1; Seed <= 10; ++Seed) {
            Options.Seed = Seed;
            Rebuild();
            EnterAs(20001, Name.NickName, 0, 1);
            const std::vector<std::string> Names = SeatNames(0);
            EXPECT_EQ(std::count(Names.begin(), Names.end(), Name.NickName), 1) << Name.NickName << Seed;
        }
}

TEST_F(RoomComputerPlayersTest, APersonWhoComesLaterWithAComputerPlayersNameGetsItAlone) {
    Rebuild();
    EnterAs(20001, "玩家一", 0, 0);
    const std::string Taken = SeatNames(0)[2];
    TRecordingPeer& Watcher = EnterAs(20002, Taken, 0, 2, true);
    const std::vector<std::string> Names = SeatNames(0);
    EXPECT_THAT(Names, Not(Contains(Taken))) << "the computer player made way for one with another name";
    EXPECT_TRUE(IsOurName(Names[2])) << "the seat is filled again";
    EXPECT_EQ(Watcher.Of(TPluginFrame::UserEnterMain).size(), 1u)
        << "after his user list the watcher sees the new computer player enter, never the one who left";
}

TEST(ComputerIdentityTest, TheNamesAreDistinctAndFitTheNicknameFieldAndACrowdLeavesANumberedOne) {
    std::set<std::string> Names;
    std::set<std::uint8_t> Sexes;
    for (const TDdzComputerIdentity::TName& Name : TDdzComputerIdentity::Names()) {
        Names.insert(Name.NickName);
        Sexes.insert(Name.Sex);
        const STRU_PLUGIN_USERINFO Info = MakeUserInfo(1, 0, 1, "computer1", Name.NickName);
        EXPECT_EQ(ShownNickName(Info.NickName), Name.NickName) << "travels as GBK and back";
        EXPECT_LT(GbkLength(Name.NickName), sizeof Info.NickName);
    }
    EXPECT_EQ(Names.size(), TDdzComputerIdentity::Names().size());
    EXPECT_GE(Names.size(), 20u);
    EXPECT_EQ(Sexes, (std::set<std::uint8_t>{0, 1}));

    // Watchers may take every name: the drawn one then carries a number no one has.
    std::vector<std::string> Crowd(Names.begin(), Names.end());
    for (const std::string& Name : Names)
        Crowd.push_back(Name + "2");
    for (std::uint32_t Seed = 0; Seed < 50; ++Seed) {
        const TDdzComputerIdentity Identity = TDdzComputerIdentity::Draw(Seed, Crowd, {});
        EXPECT_THAT(Crowd, Not(Contains(Identity.NickName)));
        EXPECT_EQ(Identity.NickName.substr(Identity.NickName.size() - 1), "3");
        EXPECT_EQ(ShownNickName(MakeUserInfo(1, 0, 1, "c", Identity.NickName).NickName), Identity.NickName);
    }
}

} // namespace
