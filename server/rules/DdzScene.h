// The game scene of a table as one viewer may see it: the whole state of the game at once, sent to
// everyone who enters, watches or comes back, and whenever a table must catch up (the task of a new deal).
#pragma once

#include "rules/DdzTable.h"

#include <cstdint>
#include <vector>

// The scene's bytes: the state block, the three seat records (hands the viewer may not see are card backs)
// and the rule block. Viewer is a seat or TDdzTable::Spectator.
std::vector<std::uint8_t> DdzSceneBytes(const TDdzTable& Table, std::int32_t Viewer, TDdzTable::TTime Now);
