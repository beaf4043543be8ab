// The command frames between the host and the share hub, which are also what passes between the host and
// a game server. Byte 0 is the main type. Table frames are [3][sender id, 8 bytes][sub type][payload];
// server data frames are [4][sub][id, 8][value, 4][length, 4][data]. TPluginFrameWriter writes them all.
#pragma once

#include <cstddef>
#include <cstdint>

struct TPluginFrame {
    enum TMain : std::uint8_t {
        TableMain = 3,
        ServerDataMain = 4,
        SetupAckMain = 7,
        UserStateMain = 8,
        UserListMain = 9,
        UserEnterMain = 10,
        LeaveRoomMain = 11,
        UserLeaveMain = 12,
        SeatRequestMain = 13,
        UserSeatMain = 14,
        GameResultMain = 16,
        RushTipsMain = 23,
        BulletinMain = 25,
        ShowTableMain = 26,
        UserValueMain = 30,
        UserChatMain = 31,
    };
    enum TSub : std::uint8_t {
        GameDataOut = 1,
        EnterTable = 2,
        Ready = 3,
        TableByte = 4,
        TableBlock = 5,
        KickRequest = 6,
        VipRequest = 7,
        SpaceRequest = 8,
        GameDataIn = 17,
        GameScene = 18,
        UserReady = 19,
        PropNotice = 20,
        BankResult = 21,
        UserFlag = 33,
        GameStart = 49,
        GameEnd = 50,
        SystemText = 65,
        Shout = 66,
        Chat = 67,
        ColorText = 73,
        LeaveTable = 96,
    };
    enum TServerSub : std::uint8_t { ServerNotice0 = 0, ServerNotice1 = 1, ServerData = 2 };
    // First bytes of the two game messages that the game client's base reads itself.
    enum TGameMessage : std::uint8_t { SystemTextMessage = 254, TableSetupMessage = 255 };

    static constexpr std::size_t TableHeader = 10;       // main, sender id, sub
    static constexpr std::size_t ServerDataHeader = 18;  // main, sub, id, value, length
    static constexpr std::size_t ServerDataArea = 65519; // data bytes of an outgoing server data frame
    static constexpr std::size_t MaxUsers = 200;         // records of one user list
    static constexpr std::size_t MaxSystemText = 500;    // bytes of the system text message
};
