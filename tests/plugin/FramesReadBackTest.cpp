// What the frame writer writes, the share hub's dispatcher and the game client read back whole: every byte
// of the records, the ones they do not read included.
#include "frames/MarkedUser.h"
#include "plugin/ShareFixture.h"

#include <cstring>

namespace {

using W = TPluginFrameWriter;

// Compares the raw bytes of the whole struct, reserved fields and any padding included, so a field
// that is dropped or moved while reading makes it fail.
template <typename T> bool SameBytes(const T& Read, const T& Written) {
    return std::memcmp(&Read, &Written, sizeof Written) == 0;
}

class FramesReadBack : public TShareFixture {
protected:
    void SetUp() override { Start(); }
};

TEST_F(FramesReadBack, UserRecordsOfTheListAndTheEnterFrame) {
    const STRU_PLUGIN_USERINFO Listed = MarkedUser(30001, 1, "张三");
    const STRU_PLUGIN_USERINFO Entering = MarkedUser(30002, 2, "李四");
    // One record arrives through the list and one through the enter frame, and both stored records
    // must match byte for byte.
    Command(W::UserList({Listed}));
    Command(W::UserEnter(Entering));
    ASSERT_NE(Share.FindUser(30001), nullptr);
    ASSERT_NE(Share.FindUser(30002), nullptr);
    EXPECT_TRUE(SameBytes(*Share.FindUser(30001), Listed));
    EXPECT_TRUE(SameBytes(*Share.FindUser(30002), Entering));
}

TEST_F(FramesReadBack, TableSetupMessage) {
    TPluginTableSetupMessage Setup;
    Setup.SetupValues = {7, -1, 3, 0x01020304, 9};
    TPluginTableSetup& Block = Setup.TableSetup;
    Block.MinGames = 2;
    Block.LeaveRule2 = 1;
    Block.HideUserInfo = 1;
    // Reserved bytes are set to 0x5A so that bytes no one interprets must still come back
    // unchanged.
    Block.Reserved1[0] = Block.Reserved2[3] = Block.Reserved3 = Block.Reserved4 = 0x5A;
    WriteCountedString("金币", Block.CoinName, sizeof Block.CoinName);
    TPluginPlayerEntry Marked = MakePlayerEntry(30001, "张三", 1, 1, 4);
    Marked.Reserved[0] = Marked.Reserved[25] = 0x5A;
    Setup.Players = {MakePlayerEntry(OwnID, "自己", 0), Marked};
    SetupTable(Setup);

    // Keeps the memcmp below covering exactly the client's copy of the setup values.
    static_assert(sizeof(Client->SetupValues()) == sizeof(TPluginSetupValues));
    EXPECT_EQ(std::memcmp(&Client->SetupValues(), &Setup.SetupValues, sizeof(TPluginSetupValues)), 0);
    EXPECT_TRUE(SameBytes(Client->TableSetup(), Block));
    EXPECT_TRUE(SameBytes(Client->FindPlayerEntry(OwnID), Setup.Players[0]));
    EXPECT_TRUE(SameBytes(Client->FindPlayerEntry(30001), Marked));
}

} // namespace
