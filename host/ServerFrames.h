// The command frames a game server sends to the table through the host, built byte for byte. Byte 0 is
// the main type; table frames (main type 3) are [3][sender id][sub type][payload]. Texts are given in
// UTF-8 and leave as GBK.
#pragma once

#include "UserRecord.h"

#include <cstdint>
#include <string>
#include <vector>

using TFrame = std::vector<std::uint8_t>;

// One entry of a result block: 40 bytes.
struct TResultEntry {
    std::int64_t UserID = 0;
    std::int64_t ScoreChange = 0;
    std::int64_t Score = 0;
    std::int64_t BeanChange = 0;
    std::int64_t Beans = 0;
};

class TServerFrames {
public:
    // Table frame sub types the server sends.
    enum TTableSub : std::uint8_t {
        GameData = 17,
        GameScene = 18,
        Ready = 19,
        PropNotice = 20,
        BankResult = 21,
        UserFlag = 33,
        GameStart = 49,
        GameEnd = 50,
        SystemText = 65,
        Shout = 66,
        Chat = 67,
        ColorText = 73
    };

    static TFrame TableFrame(std::int64_t Sender, std::uint8_t Sub,
                             const std::vector<std::uint8_t>& Payload = {});
    // A text sub type (system text, shout, chat, coloured text): the payload is the GBK text.
    static TFrame TableText(std::int64_t Sender, std::uint8_t Sub, const std::string& Text);
    // Ready of a user: payload = the user's id and a flag byte.
    static TFrame UserReady(std::int64_t UserID, std::uint8_t Flag = 1);

    static TFrame UserState(std::int64_t UserID, std::uint8_t State); // main type 8
    static TFrame UserList(const std::vector<TUserRecord>& Users);    // main type 9
    static TFrame UserEnter(const TUserRecord& User);                 // main type 10
    static TFrame UserLeave(std::int64_t UserID);                     // main type 12
    static TFrame UserSeat(std::int64_t UserID, std::uint8_t Seat, std::uint8_t Seated,
                           std::uint8_t Changed = 1); // main type 14
    // Main type 16: kind, count and the 8000-byte block of up to 200 entries.
    static TFrame GameResult(std::uint8_t Kind, const std::vector<TResultEntry>& Entries);
    static TFrame Bulletin(const std::string& Text);                      // main type 25
    static TFrame ShowTable(std::uint8_t Flag);                           // main type 26
    static TFrame UserValue(std::int64_t UserID, std::int32_t Value);     // main type 30
    static TFrame UserText(std::int64_t Sender, const std::string& Text); // main type 31
};
