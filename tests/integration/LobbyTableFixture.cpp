/*
 * Builds the lobby's table setup inside the test process: in-memory records feed both the room and
 * the top list service, and the link binds the player's seat to the room. StartLobby writes the
 * top list address into the table module before creating and starting the lobby table, whose
 * printed lines and exit code are stored on the fixture. RunUntil turns the Qt event loop while
 * the test waits, so the lobby, room and bots keep making progress.
 */
#include "integration/LobbyTableFixture.h"

#include "lobby/LobbyTopListURL.h"
#include "records/DdzRecordsStore.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QWidget>

#include <algorithm>

TLobbyTableFixture::TLobbyTableFixture(TDdzRoomOptions RoomOptions, bool AutoPlay)
    : Records(OpenDdzRecords(":memory:")), Room(std::move(RoomOptions), Records.get()),
      Link(Room, OwnUserID, OwnSeat), TopList(*Records, {}) {
    Options.UserID = OwnUserID;
    Options.Seat = OwnSeat;
    Options.AutoPlay = AutoPlay;
    Options.Verbose = true; // the tests read the frame trace
    Options.ThinkMs = Room.Options().BotThinkMs;
}

TLobbyTableFixture::~TLobbyTableFixture() {
    Lobby.reset();
    // Deferred deletions are flushed right after the lobby goes, so objects it scheduled for
    // deletion are destroyed while Room, Link and the records still exist.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TLobbyTableFixture::StartLobby() {
    WriteTableTopListURL(Table().Module, TopList.Url());
    Lobby = std::make_unique<TLobbyTable>(
        Table().Module, Link, Options, [this](const std::string& Line) { Lines.push_back(Line); },
        [this](int Code) { ExitCode = Code; });
    Lobby->Start();
}

bool TLobbyTableFixture::RunUntil(const std::function<bool()>& Done, int LimitMs) {
    QElapsedTimer Clock;
    Clock.start();
    while (!Done() && Clock.elapsed() < LimitMs)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    return Done();
}

int TLobbyTableFixture::LinesStarting(const std::string& Start) const {
    return int(std::count_if(Lines.begin(), Lines.end(),
                             [&](const std::string& Line) { return Line.starts_with(Start); }));
}

QWidget* TLobbyTableFixture::TableWindow() {
    for (QWidget* Window : QApplication::topLevelWidgets())
        if (Window->isVisible() && Window->inherits("TFormPluginClient")) return Window;
    return nullptr;
}

const TTemplateUserInfo& TLobbyTableFixture::OwnSeatRecord() const {
    return Room.Table(0).Game().Seats().at(OwnSeat);
}
