// What travels between a lobby host and the game server besides the table's own frames. Every link
// message is one length-prefixed body (TDdzLinkFrame); its first byte tells its kind:
//   host to server: Login [0x01][user id, 8][sex][face, 2][beans, 8][table, 4][seat, 4][watch][nickname,
//                   20 bytes GBK, NUL-padded]; Frame [0x02][target user id, 8][a frame of the table]
//   server to host: LoginAnswer [0x81][code][text, GBK, to the end]; Frame [0x82][a frame for the table]
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// A host's login: who sits down, and at which table and seat.
struct TDdzLogin {
    static constexpr std::int32_t AnySeat = -1;
    std::int64_t UserID = 0;
    std::string NickName; // UTF-8; at most 20 GBK bytes travel
    std::uint8_t Sex = 0;
    std::uint16_t Face = 0;
    std::int64_t Beans = 0;
    std::int32_t Table = 0;
    std::int32_t Seat = AnySeat;
    bool Watch = false; // watch the seat instead of sitting down
};

// The server's answer to a login: Code 0 accepts it, any other refuses it with Text.
struct TDdzLoginAnswer {
    enum TCode : std::uint8_t { Accepted = 0, Refused = 1 };
    std::uint8_t Code = Accepted;
    std::string Text; // UTF-8
};

struct TDdzLinkKind {
    enum : std::uint8_t { Login = 0x01, Frame = 0x02, LoginAnswer = 0x81, Delivery = 0x82 };
};
