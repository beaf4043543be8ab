// The frames the table sends: each request wrapped as the host expects, to the right target.
#include "base/ByteStream.h"
#include "plugin/ShareFixture.h"

namespace {

using TBytesVector = std::vector<std::uint8_t>;

// SetUp starts the table, seats user 30001 at seat 1 beside the own user and drops the frames
// these steps produced. Each test then sees only its own sends.
class SendFrames : public TShareFixture {
protected:
    void SetUp() override {
        Start();
        EnterUsers({User(30001, 1, 1, "张三")});
        TakeFrames();
    }
    // A table frame is the byte 3, then the own id as eight bytes, then the sub code, then the
    // payload. The sub code therefore sits at index 9.
    static TBytesVector TableFrame(std::uint8_t Sub, const TBytesVector& Payload = {}) {
        TByteWriter Writer;
        Writer.Write<std::uint8_t>(3).Write(OwnID).Write(Sub).WriteBytes(Payload.data(), Payload.size());
        return Writer.Release();
    }
    // The user id as eight bytes, followed by one more byte when Then is given; UserFlag sends the
    // flag after the id this way.
    static TBytesVector IdBytes(std::int64_t UserID, std::optional<std::uint8_t> Then = {}) {
        TByteWriter Writer;
        Writer.Write(UserID);
        if (Then) Writer.Write(*Then);
        return Writer.Release();
    }
};

TEST_F(SendFrames, EachRequestHasItsFrameAndTarget) {
    const std::array<std::uint8_t, 61> Block = [] {
        std::array<std::uint8_t, 61> B;
        B.fill(0x11);
        return B;
    }();
    struct TCase {
        const char* Name;
        std::function<void()> Send;
        TBytesVector Frame;
        std::int64_t Target;
    };
    // The targets differ by request. GameData goes to the given user, Ready, UserFlag, EnterTable
    // and SetupAck go to 0, and the rest go to OwnID. Every frame carries the table's cookie.
    const TCase Cases[] = {
        {"GameData",
         [&] {
             Share.SendGameData(TBytesVector{1, 2}, 30001);
         },
         TableFrame(1, {1, 2}), 30001},
        {"Ready", [&] { Share.SendReady(); }, TableFrame(3), 0},
        {"TableByte", [&] { Client->SendTableByte(7); }, TableFrame(4, {7}), OwnID},
        {"TableBlock", [&] { Client->SendTableBlock(Block); }, TableFrame(5, TBytesVector(61, 0x11)), OwnID},
        {"Kick", [&] { Share.SendKickRequest(30001); }, TableFrame(6, IdBytes(30001)), OwnID},
        {"Vip", [&] { Share.SendVipRequest(); }, TableFrame(7), OwnID},
        {"Space", [&] { Share.SendSpaceRequest(30001); }, TableFrame(8, IdBytes(30001)), OwnID},
        {"UserFlag", [&] { UserPanel->SendUserFlag(4, 30001); }, TableFrame(33, IdBytes(30001, 4)), 0},
        {"EnterTable", [&] { Client->SendEnterTable(); }, TableFrame(2), 0},
        {"SetupAck", [&] { Share.SendSetupAck(); }, TBytesVector{7, 0x21, 0x4E, 0, 0, 0, 0, 0, 0}, 0},
    };
    // Each send must produce exactly one frame. TakeFrames empties the host's list, so the next
    // case starts clean.
    for (const TCase& Case : Cases) {
        Case.Send();
        const auto Frames = TakeFrames();
        ASSERT_EQ(Frames.size(), 1u) << Case.Name;
        EXPECT_EQ(Frames[0].Data, Case.Frame) << Case.Name;
        EXPECT_EQ(Frames[0].Target, Case.Target) << Case.Name;
        EXPECT_EQ(Frames[0].Cookie, Cookie) << Case.Name;
    }
}

TEST_F(SendFrames, LeavingASeatedTableSendsBothLeaveFrames) {
    // EnterUsers seated the own user at seat 0, so leaving sends two frames, the table frame 0x60
    // first. Once the seat message has cleared the seat, only one frame goes out.
    Share.SendLeave();
    const auto Frames = TakeFrames();
    ASSERT_EQ(Frames.size(), 2u);
    EXPECT_EQ(Frames[0].Data, TableFrame(0x60));
    EXPECT_EQ(Frames[1].Data, (TBytesVector{11, 0x21, 0x4E, 0, 0, 0, 0, 0, 0}));
    Command(TPluginFrameWriter::UserSeat(OwnID, 0, 0));
    TakeFrames();
    Share.SendLeave();
    EXPECT_EQ(TakeFrames().size(), 1u) << "a watcher only leaves the room";
}

TEST_F(SendFrames, ServerDataFillsTheWholeRecord) {
    Share.SendServerData(TBytesVector(65518, 0x5A));
    auto Frames = TakeFrames();
    ASSERT_EQ(Frames.size(), 1u);
    const TBytesVector& Data = Frames[0].Data;
    // The header is 1 + 1 + 8 + 4 + 4 = 18 bytes, so a 65518-byte payload fills indexes 18 to
    // 65535. The last byte, at index 65536, stays zero.
    ASSERT_EQ(Data.size(), 65537u);
    TByteReader Reader(Data.data(), Data.size());
    EXPECT_EQ(Reader.Read<std::uint8_t>(), 4);
    EXPECT_EQ(Reader.Read<std::uint8_t>(), 2);
    EXPECT_EQ(Reader.Read<std::int64_t>(), OwnID);
    EXPECT_EQ(Reader.Read<std::int32_t>(), 0) << "the own seat";
    EXPECT_EQ(Reader.Read<std::int32_t>(), 65518);
    EXPECT_EQ(Data[18], 0x5A);
    EXPECT_EQ(Data[18 + 65517], 0x5A);
    EXPECT_EQ(Data.back(), 0) << "the rest of the data area";

    // The 65519-byte send produces no frame, while the 3-byte send produces a full 65537-byte
    // record. The record size does not follow the payload.
    Share.SendServerData(TBytesVector(65519, 0x5A));
    Share.SendServerData(TBytesVector(3, 1));
    Frames = TakeFrames();
    ASSERT_EQ(Frames.size(), 1u) << "65519 bytes do not fit";
    EXPECT_EQ(Frames[0].Data.size(), 65537u);
    Command(TPluginFrameWriter::UserSeat(OwnID, 0, 0));
    Share.SendServerData(TBytesVector(3, 1));
    EXPECT_TRUE(TakeFrames().empty()) << "only a seated player sends server data";
}

TEST_F(SendFrames, HostFailureRaisesAndCommandsReportIt) {
    // A host set to fail with E_FAIL makes the send throw EOleSysError carrying that code.
    Host->Failures[19] = E_FAIL;
    try {
        Share.SendReady();
        ADD_FAILURE() << "a failed send raises";
    } catch (const EOleSysError& Error) {
        EXPECT_EQ(Error.Code, E_FAIL);
    }
    // While a command is handled the failure is reported and the hand-off returns normally.
    SetupTable(TPluginTableSetupMessage{});
    EXPECT_EQ(Errors.size(), 1u) << "the acknowledgement could not be sent";
}

TEST_F(SendFrames, NothingIsSentWithoutHost) {
    // Lone never gets SetInterface. The test passes if sending, chat and closing go through
    // without a host and the hub still counts as closed.
    TFormPluginClient Lone;
    Lone.PluginShare()->SetModuleFolder(ModuleFolder.path().toStdString() + "/");
    Lone.PluginShare()->StartPlugin("斗地主", "自己", UniqueCookie(), 1, OwnID, 0);
    Lone.PluginShare()->SendReady();
    Lone.PluginShare()->ShowChatText("你好", 30001);
    Lone.PluginShare()->ClosePlugin();
    EXPECT_TRUE(Lone.PluginShare()->Closed());
}

} // namespace
