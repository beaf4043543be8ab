// How the fuzz targets of the game server read their input, shared with write_seeds_server.
//   link_frames    [piece seed][a link's byte stream]: the stream arrives in pieces of 1 to 64 bytes whose
//                  lengths the seed draws; seed 0 feeds it a byte at a time
//   link_codec     [direction][one body]: the low bit of the direction picks the decoder
//   client_frames  [one frame of the table], read as the frame of OwnUserID
//   decisions      a script of decisions for one table (DecisionScript.h)
#pragma once

#include <cstdint>

struct TServerFuzzInput {
    static constexpr std::int64_t OwnUserID = 10001;
    enum TDirection : std::uint8_t { HostToServer = 0, ServerToHost = 1 };
};
