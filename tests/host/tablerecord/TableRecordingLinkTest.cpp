// The recording link around a link to a service in this process: what passes, both ways, is handed on
// unchanged and lands in the file at once.
#include "tablerecord/TableRecordingLink.h"

#include "host/tablerecord/RecordText.h"
#include "hostlink/InProcessHostLink.h"
#include "platform/TempFolder.h"
#include "server/link/RecordingLinkService.h"
#include "tablerecord/TableRecordingReader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using TBytes = std::vector<std::uint8_t>;

// The handlers note each event as text in Seen, in the order they are delivered. Frame[1] reads
// the second byte, so every frame used here has at least two bytes.
class TableRecordingLinkTest : public ::testing::Test {
protected:
    TableRecordingLinkTest() {
        Link->OnLoginAnswer = [this](const TDdzLoginAnswer& Answer) {
            Seen.push_back("answer " + Answer.Text);
        };
        Link->OnFrame = [this](std::span<const std::uint8_t> Frame) {
            Seen.push_back("frame " + std::to_string(Frame[1]));
        };
        Link->OnClosed = [this](const std::string& Reason) { Seen.push_back("closed " + Reason); };
    }

    // The records in the file as it is now, without their times.
    std::vector<std::string> Recorded() const {
        // Reads the whole file on each call, so it shows what has reached the file at that moment.
        std::vector<std::string> Texts;
        for (const TTableRecord& Record : ReadTableRecordingFile(File))
            Texts.push_back(RecordText(Record.Message));
        return Texts;
    }

    TTempFolder Folder;
    const std::string File = Folder.File("game.rec");
    TRecordingLinkService Service;
    // Members initialize in declaration order, so Service and File exist before the link is built
    // over them, and the link is destroyed before Service.
    std::unique_ptr<THostLink> Link = OpenRecordingLink(std::make_unique<TInProcessHostLink>(Service), File);
    std::vector<std::string> Seen;
};

TEST_F(TableRecordingLinkTest, PassesEverythingOnAndRecordsItAsItHappens) {
    TDdzLogin Login;
    Login.UserID = 10001;
    Login.NickName = "玩家一";
    Link->Login(Login);
    Link->SendFrame(0, TBytes{3, 1});
    Link->SendFrame(10002, TBytes{3, 2});
    EXPECT_TRUE(Link->Connected());
    // Sent, not yet answered: already in the file, while the link is open.
    EXPECT_THAT(Recorded(), ElementsAre(HasSubstr("login 10001 '玩家一'"), "table frame to 0: 0301",
                                        "table frame to 10002: 0302"));

    // Only Poll delivers what the service answered. The calls before it were recorded straight
    // away.
    Link->Poll();
    EXPECT_THAT(Service.Calls, ElementsAre("Opened", "Login", "Frame", "Frame"));
    // The second frame reaches the service with its target unchanged.
    EXPECT_EQ(Service.Frames.at(1).Target, 10002);
    EXPECT_THAT(Seen, ElementsAre("answer 欢迎玩家一", "frame 1", "frame 2"));
    EXPECT_THAT(Recorded(),
                ElementsAre(HasSubstr("login"), HasSubstr("table frame"), HasSubstr("table frame"),
                            "login answer 0 '欢迎玩家一'", "server frame: 0301", "server frame: 0302"));

    Link->Close();
    EXPECT_FALSE(Link->Connected());
    // The close is reported through OnClosed only at the next Poll, and the end record is written
    // with it.
    Link->Poll();
    EXPECT_EQ(Seen.back(), "closed 连接已关闭");
    EXPECT_EQ(Recorded().back(), "end '连接已关闭'");

    const auto Records = ReadTableRecordingFile(File);
    for (std::size_t I = 1; I < Records.size(); ++I)
        EXPECT_GE(Records[I].TimeMs, Records[I - 1].TimeMs);
}

TEST_F(TableRecordingLinkTest, RecordsTheServersEndAndWhatTheInnerLinkRefusesIsNotRecorded) {
    // Every frame the service receives makes it close its side of the link.
    Service.AnswerFrame = [](TDdzLinkPeer& Peer, std::int64_t, std::span<const std::uint8_t>) {
        Peer.Close();
    };
    // The inner link refuses an empty frame, and the refusal leaves nothing in the file: only two
    // records follow.
    EXPECT_ANY_THROW(Link->SendFrame(0, TBytes{}));
    Link->SendFrame(0, TBytes{3, 1});
    Link->Poll();
    EXPECT_THAT(Seen, ElementsAre("closed 服务器关闭了连接"));
    EXPECT_THAT(Recorded(), ElementsAre("table frame to 0: 0301", "end '服务器关闭了连接'"));
    // Once the server has closed, sending throws and writes no record.
    EXPECT_ANY_THROW(Link->SendFrame(0, TBytes{3, 2}));
    EXPECT_EQ(Recorded().size(), 2u);
}

TEST(TableRecordingLink, NamesTheFileItCannotCreate) {
    TRecordingLinkService Service;
    EXPECT_THAT(
        [&] { OpenRecordingLink(std::make_unique<TInProcessHostLink>(Service), "/nonexistent/a.rec"); },
        testing::ThrowsMessage<std::runtime_error>(HasSubstr("/nonexistent/a.rec")));
}

} // namespace
