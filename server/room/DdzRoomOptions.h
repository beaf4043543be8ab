// How a room is set up: its tables, its computer players and its money.
#pragma once

#include "gamemodel/TemplateGameRuleMgr.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

struct TDdzRoomOptions {
    std::int32_t TableCount = 10;
    // Computer players fill the empty seats of a table where a person sits.
    bool Bots = true;
    // How long a computer player thinks before each decision, in milliseconds.
    std::uint64_t BotThinkMs = 800;
    // Seeds the deals and the computer players: the same seed replays the same games.
    std::uint32_t Seed = 1;
    // Beans won or lost per point of score.
    std::int64_t BeansPerPoint = 10;
    // The beans of a person the lasting player records have never seen.
    std::int64_t StartBeans = 10000;
    // Malformed frames a connection may send before it is closed.
    std::int32_t MaxStrikes = 10;
    // A connection that has not logged in after this long, in milliseconds, is closed.
    std::uint64_t LoginTimeoutMs = 30000;
    // The least time between two shouts of a person, in milliseconds: the table lets a shout go once four
    // seconds have passed since its last, and the room allows a tenth of a second for the link and the
    // tick. An earlier shout is refused with the table's own words and reaches nobody.
    std::uint64_t ShoutIntervalMs = 3900;
    // The ticks a shout takes to reach the whole room: each tick reaches a share of it.
    std::size_t ShoutSpreadTicks = 50;
    std::string Bulletin = "欢迎来到斗地主！文明游戏，快乐竞技。";
    TTemplateGameRuleMgr Rules;
    // Told the store's message each time the lasting player records fail (the room carries on); may be
    // empty.
    std::function<void(const std::string& Message)> OnRecordsFailure;
};
