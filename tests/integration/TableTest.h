// Fixture of the integration tests: the process's table module, a fresh recording host per test, and
// tables started for the own player with a cookie no other test process uses (the two-copies guard is
// system-wide). Entry objects are released and the host with them when the test ends.
#pragma once

#include "frames/PluginFrameWriter.h"
#include "hosting/RecordingHost.h"
#include "integration/ModalWatcher.h"
#include "integration/TableModule.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCoreApplication>

#include <cstdint>
#include <string>
#include <vector>

using TFrame = std::vector<std::uint8_t>;

class TTableTest : public testing::Test {
protected:
    static constexpr std::int64_t OwnUserID = 10001;
    static constexpr std::int64_t SecondUserID = 10002;
    static constexpr std::int64_t ThirdUserID = 10003;
    static const std::string OwnNickName;

    void SetUp() override;
    void TearDown() override;

    static TTableModule& Table();
    static std::int64_t NewCookie();
    TRecordingHost& Host() { return *FHost; }
    TRecordingHost* NewHost();

    // A new entry object, released when the test ends.
    IPluginInterface50* NewEntry();
    // A new entry object with the test's host (or OwnHost) set, not started.
    IPluginInterface50* NewPlugin(TRecordingHost* OwnHost = nullptr);
    // Starts the entry object for the own player at the table Cookie.
    HRESULT StartPlugin(IPluginInterface50* Entry, std::int64_t AtCookie);
    // The usual start: Plugin is set up and started at Cookie, and what the start sent is forgotten.
    void StartTable();
    HRESULT Send(const TFrame& Frame);
    // Forgets what the host and the sound log recorded so far.
    void Forget();

    // The user list of the room: the own player and two others seated at 0, 1, 2 (SeatedOwn 0: the own
    // player watches at seat 0); then forgets what it caused.
    void FillRoom(std::uint8_t SeatedOwn = 1);
    static STRU_PLUGIN_USERINFO User(std::int64_t UserID, const std::string& NickName, std::uint8_t Seat,
                                     std::uint8_t Seated);

    std::vector<std::string> Played() const { return Table().Sounds.Played(); }
    std::vector<TFrame> SentFrames() const;

    // Frames the table sends.
    static TFrame EnterFrame(std::int64_t UserID) { return TPluginFrameWriter::TableFrame(UserID, 2); }
    static TFrame LeaveSeatFrame(std::int64_t UserID) { return TPluginFrameWriter::TableFrame(UserID, 0x60); }
    static TFrame LeaveRoomFrame(std::int64_t UserID);
    static TFrame SetupAckFrame(std::int64_t UserID);
    // What closing the table sends while the own player sits: the leave-seat frame, then the leave-room
    // frame.
    static std::vector<TFrame> SeatedLeaveFrames();

    std::int64_t Cookie = 0;
    IPluginInterface50* Plugin = nullptr;
    TModalWatcher Modals;

private:
    TRecordingHost* FHost = nullptr;
    std::vector<TRecordingHost*> FHosts;
    std::vector<IPluginInterface50*> FPlugins;
};
