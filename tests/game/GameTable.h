// A started table on the real table form: its share hub with a recording host, the game client the form
// made with a recording view on it, and three players in the room, the own player at seat 1. Frames reach
// the hub as the host hands them over (exact-size buffers); the game messages the table sends are taken
// from the host. Errors raised while a frame is handled are collected.
#pragma once

#include "frames/PluginFrameWriter.h"
#include "game/RecordingGameView.h"
#include "game/TemplateGameClient.h"
#include "gamemodel/TemplateGameWriter.h"
#include "hosting/RecordingHost.h"
#include "platform/MciCommand.h"
#include "plugin/PluginShare50.h"
#include "table/TemplatePluginClientFrm.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <memory>
#include <string>
#include <vector>

class TGameTable : public testing::Test {
public:
    static constexpr std::int64_t LeftID = 30001;  // seat 0
    static constexpr std::int64_t OwnID = 30002;   // seat 1
    static constexpr std::int64_t RightID = 30003; // seat 2
    static constexpr std::int32_t OwnSeat = 1;

    // Faces: the face pictures the host lends the table (not owned; none without).
    explicit TGameTable(IFaceImageList* Faces = nullptr);
    ~TGameTable() override;

    void Command(const std::vector<std::uint8_t>& Frame);
    template <typename TPacket> void Message(const TPacket& Packet) { GameData(PacketBytes(Packet)); }
    void GameData(const std::vector<std::uint8_t>& Message);
    void Scene(const std::vector<std::uint8_t>& Bytes);
    // The scene of SceneState, SceneSeats and SceneRules as they are now.
    std::vector<std::uint8_t> SceneBytes() const;
    void SendScene() { Scene(SceneBytes()); }

    // The game messages the table sent since they were last taken, as hex.
    std::vector<std::string> TakeSent();
    // The client's state and seat records as they would travel, for comparing before and after.
    std::string RecordsHex() const;

    TTemplateGameStateMgr& State() { return Client.GameStateMgr(); }
    TTemplateUserInfo& Seat(std::int32_t Seat) { return Client.GameUserMgr().Users()[Seat]; }
    TPluginShare50& Share() { return *Form.PluginShare(); }

    std::vector<std::string> Errors;
    QTemporaryDir ModuleFolder;
    std::shared_ptr<TRecordingMciBackend> Sounds = std::make_shared<TRecordingMciBackend>();
    TRecordingHost* Host = new TRecordingHost;
    TRecordingGameView View;
    TFormPluginClient Form;
    TTemplateGameClient& Client;

    // What SceneBytes sends: waiting for ready, the three players seated, the own one male, the left one
    // female and the right one hiding his sex; every rule at its default.
    TTemplateGameStateMgr SceneState;
    TTemplateGameUserMgr SceneSeats;
    TTemplateGameRuleMgr SceneRules;
};
