// A game at the lobby's own server, played through the recording link, then replayed through a fresh lobby
// table: the replayed table ends where the live one ended. It shows the same lists (the score history
// with the game's result, the users), tells the same texts in its chat box, and sends the same frames.
#include "host/tablerecord/RecordText.h"
#include "integration/LobbyTableFixture.h"
#include "platform/TempFolder.h"
#include "tablerecord/TableRecordingLink.h"
#include "tablerecord/TableRecordingReader.h"
#include "tablerecord/TableReplayLink.h"

#include <QTreeWidget>
#include <QWidget>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using ::testing::Contains;
using ::testing::IsEmpty;
using ::testing::StartsWith;

class TTableReplayTest : public TLobbyTableFixture {
protected:
    static TDdzRoomOptions RoomOptions() {
        TDdzRoomOptions Options;
        Options.TableCount = 1;
        Options.BotThinkMs = 20;
        return Options;
    }
    TTableReplayTest() : TLobbyTableFixture(RoomOptions(), true) {
        Options.Games = 1;
        Options.Verbose = true; // the frames the table sends and the texts it shows are printed too
    }

    // What a lobby table printed over a link, and the rows of the table's lists when its game ended.
    struct TSession {
        std::vector<std::string> Lines;
        std::vector<std::string> Rows;
        std::optional<int> ExitCode;
    };

    TSession Play(THostLink& Over) {
        TSession Session;
        auto Lobby = std::make_unique<TLobbyTable>(
            Table().Module, Over, Options,
            [&](const std::string& Line) {
                Session.Lines.push_back(Line);
                // Printed once the table has taken the game's end, before the lobby closes it.
                if (Line.starts_with("played ")) Session.Rows = ListRows();
            },
            [&](int Code) { Session.ExitCode = Code; });
        Lobby->Start();
        EXPECT_TRUE(RunUntil([&] { return Session.ExitCode.has_value(); }));
        Lobby.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return Session;
    }

    // Every row of every list in the table window, its cells joined.
    static std::vector<std::string> ListRows() {
        std::vector<std::string> Rows;
        QWidget* Window = TableWindow();
        if (!Window) return Rows;
        for (const QTreeWidget* List : Window->findChildren<QTreeWidget*>())
            for (int Row = 0; Row < List->topLevelItemCount(); ++Row) {
                std::string Text;
                for (int Column = 0; Column < List->columnCount(); ++Column)
                    Text += List->topLevelItem(Row)->text(Column).toStdString() + "|";
                Rows.push_back(Text);
            }
        return Rows;
    }

    // The records of a recording that satisfy Kind, as text without their times.
    template <typename TKind> static std::vector<std::string> Recorded(const std::string& File) {
        std::vector<std::string> Texts;
        for (const TTableRecord& Record : ReadTableRecordingFile(File))
            if (std::holds_alternative<TKind>(Record.Message)) Texts.push_back(RecordText(Record.Message));
        return Texts;
    }

    TTempFolder Folder;
};

TEST_F(TTableReplayTest, AReplayedGameEndsTheTableWhereTheLiveGameEndedIt) {
    const std::string LiveFile = Folder.File("live.rec"), ReplayFile = Folder.File("replay.rec");
    auto Checked = std::make_unique<TRoomCheckingLink>(Room, OwnUserID, OwnSeat);
    const TRoomCheckingLink& Checking = *Checked;
    const auto LiveLink = OpenRecordingLink(std::move(Checked), LiveFile);
    const TSession Live = Play(*LiveLink);
    ASSERT_EQ(Live.ExitCode, 0);
    EXPECT_THAT(Checking.Refused(), IsEmpty());
    EXPECT_THAT(Live.Lines, Contains(StartsWith("server result:")));
    EXPECT_THAT(Live.Lines, Contains("filter: ****游戏结束****"));
    // The lists hold the player's row: the score history and the user list.
    EXPECT_THAT(Live.Rows, Contains(StartsWith(OwnNickName + "|")));

    // The replay, recorded in turn, so that what the replayed table sends is kept too.
    const auto ReplayLink = OpenRecordingLink(OpenReplayLink(LiveFile, 20), ReplayFile);
    const TSession Replayed = Play(*ReplayLink);
    EXPECT_EQ(Replayed.ExitCode, 0);
    EXPECT_EQ(Replayed.Rows, Live.Rows);
    EXPECT_EQ(Replayed.Lines, Live.Lines);
    EXPECT_EQ(Recorded<TRecordedTableFrame>(ReplayFile), Recorded<TRecordedTableFrame>(LiveFile));
    // The replay hands the table the live game's frames until the table leaves at the game's end.
    const auto LiveFrames = Recorded<TRecordedServerFrame>(LiveFile);
    const auto ReplayedFrames = Recorded<TRecordedServerFrame>(ReplayFile);
    ASSERT_LE(ReplayedFrames.size(), LiveFrames.size());
    EXPECT_EQ(ReplayedFrames,
              decltype(LiveFrames)(LiveFrames.begin(), LiveFrames.begin() + ReplayedFrames.size()));
}

} // namespace
