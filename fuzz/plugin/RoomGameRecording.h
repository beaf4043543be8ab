// Games of the reference server as the table of one player receives them: the player logs in at a seat of
// a table that computer players fill, the host's auto player plays for him, and every frame the room delivers
// to his table is kept in order until the games have ended. The same seed records the same games.
#pragma once

#include <cstdint>
#include <vector>

using TRecordedFrame = std::vector<std::uint8_t>;

std::vector<TRecordedFrame> RecordRoomGames(std::int64_t UserID, std::int32_t Seat, int Games,
                                            std::uint32_t Seed);
