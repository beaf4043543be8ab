// Two copies of the own player at one table (the same cookie) are refused: in one process and across
// processes; the guard goes with the table that holds it, also when its process crashes.
#include "integration/TableTest.h"

#include <QProcess>

#include <filesystem>

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

using TTwoCopiesTest = TTableTest;

const std::string Refusal = "同一桌不可启动两个号,您不能坐在这里！";

TEST_F(TTwoCopiesTest, SecondEntryObjectAtTheSameTableIsRefused) {
    const std::int64_t Shared = NewCookie();
    IPluginInterface50* First = NewPlugin();
    ASSERT_EQ(StartPlugin(First, Shared), S_OK);
    ASSERT_THAT(SentFrames(), ElementsAre(EnterFrame(OwnUserID)));
    Forget();

    TRecordingHost* SecondHost = NewHost();
    IPluginInterface50* Second = NewPlugin(SecondHost);
    EXPECT_EQ(StartPlugin(Second, Shared), S_OK);
    for (const TRecordingHost::TSentFrame& Frame : SecondHost->Frames)
        EXPECT_NE(Frame.Data, EnterFrame(OwnUserID));
    EXPECT_THAT(SecondHost->ClosedTables, ElementsAre(Shared));
    EXPECT_THAT(Played(), Contains("Public_Error.wav"));
    EXPECT_TRUE(Modals.SawText(Refusal));

    // The refused copy stays closed; the first one is untouched and still plays.
    EXPECT_THAT(Host().Calls, Not(Contains(19)));
    ASSERT_EQ(First->DoCommand(10, TPluginFrameWriter::TableFrame(0, TPluginFrame::GameStart).data()), S_OK);
    EXPECT_THAT(Host().FilteredTexts, ElementsAre("****游戏开始****"));
}

TEST_F(TTwoCopiesTest, GuardGoesWithTheTableThatHoldsIt) {
    const std::int64_t Shared = NewCookie();
    IPluginInterface50* First = Table().Module.NewPlugin();
    ASSERT_EQ(First->SetInterface(&Host()), S_OK);
    ASSERT_EQ(StartPlugin(First, Shared), S_OK);
    ASSERT_EQ(First->ClosePlugin(0), S_OK);
    Table().Module.ReleasePlugin(First);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    TRecordingHost* Later = NewHost();
    ASSERT_EQ(StartPlugin(NewPlugin(Later), Shared), S_OK);
    ASSERT_FALSE(Later->Frames.empty());
    EXPECT_EQ(Later->Frames[0].Data, EnterFrame(OwnUserID));
    EXPECT_FALSE(Modals.SawText(Refusal));
}

// One table_holder process at the cookie; reads its first line.
class THolder {
public:
    THolder(std::int64_t Cookie, const char* Mode) {
        Process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        Process.start(PELLIMOR_TABLE_HOLDER, {QString::number(Cookie), Mode});
    }
    ~THolder() {
        if (Process.state() == QProcess::NotRunning) return;
        Process.closeWriteChannel();
        if (!Process.waitForFinished(30000)) Process.kill();
        Process.waitForFinished();
    }
    // What the holder's table did: "entered", "refused" or "silent"; Folder is its module folder.
    std::string Answer() {
        while (!Process.canReadLine())
            if (!Process.waitForReadyRead(60000)) return "(no answer)";
        const QStringList Words = QString::fromUtf8(Process.readLine().trimmed()).split(' ');
        Folder = Words.value(1).toStdString();
        return Words.value(0).toStdString();
    }
    QProcess Process;
    std::string Folder;
};

TEST_F(TTwoCopiesTest, SecondProcessAtTheSameTableIsRefused) {
    const std::int64_t Shared = NewCookie();
    THolder First(Shared, "hold");
    ASSERT_EQ(First.Answer(), "entered");
    THolder Second(Shared, "hold");
    EXPECT_EQ(Second.Answer(), "refused");

    THolder OtherTable(NewCookie(), "hold");
    EXPECT_EQ(OtherTable.Answer(), "entered");
}

TEST_F(TTwoCopiesTest, CrashedProcessDoesNotBlockALaterOne) {
    const std::int64_t Shared = NewCookie();
    {
        THolder Crashing(Shared, "crash");
        ASSERT_EQ(Crashing.Answer(), "entered");
        ASSERT_TRUE(Crashing.Process.waitForFinished(30000));
        EXPECT_EQ(Crashing.Process.exitStatus(), QProcess::CrashExit);
        if (Crashing.Folder.find("/pellimor-table-") != std::string::npos)
            std::filesystem::remove_all(Crashing.Folder);
    }
    THolder Later(Shared, "hold");
    EXPECT_EQ(Later.Answer(), "entered");
}

} // namespace
