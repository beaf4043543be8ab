// A table as the lobby opens it: the real table form, started by its share hub from a module folder that
// holds the build's generated skin and sounds, for a recording host whose folder holds the generated faces;
// the room's three players take their seats, the own player at seat 1. The form is shown (offscreen), so the
// event loop paints it as it would paint the window. Errors the table reports are collected.
#pragma once

#include "gamemodel/TemplateGameRuleMgr.h"
#include "gamemodel/TemplateGameStateMgr.h"
#include "gamemodel/TemplateGameUserMgr.h"
#include "gamemodel/TemplateGameWriter.h"
#include "hosting/PictureFaceList.h"
#include "table/TemplatePluginClientFrm.h"

#include <cstdint>
#include <string>
#include <vector>

class TRecordingHost;

class TStartedTable {
public:
    static constexpr std::int64_t LeftID = 30001, OwnID = 30002, RightID = 30003;
    static constexpr std::int32_t LeftSeat = 0, OwnSeat = 1, RightSeat = 2;

    // The form and the host; the table is not started yet.
    TStartedTable();
    ~TStartedTable();
    TStartedTable(const TStartedTable&) = delete;
    TStartedTable& operator=(const TStartedTable&) = delete;

    // The host's start of the table: the hub's StartPlugin, which runs the form's start-up.
    void Start();
    // The room's user list: the three players seated. The form is shown.
    void SeatPlayers();
    // The game as the server's scene tells it, with every rule at its default.
    void Scene(const TTemplateGameStateMgr& State, const TTemplateGameUserMgr& Seats);
    template <typename TPacket> void Message(const TPacket& Packet) { GameData(PacketBytes(Packet)); }

    // The generated image folder as the hub names it, for loading the skin without a form.
    static std::string ImageFolder();

    std::vector<std::string> Errors;
    TFormPluginClient Form;

private:
    void Command(const std::vector<std::uint8_t>& Frame);
    void GameData(const std::vector<std::uint8_t>& Message);

    TPictureFaceList FFaces;
    TRecordingHost* FHost;
};
