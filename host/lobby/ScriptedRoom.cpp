/*
 * Builds the fixed list of frames a scripted room plays: three users at seats 0 to 2, the own
 * player first, then the table setup, a chat from the second player, a game start and a game end.
 */
#include "ScriptedRoom.h"

#include "plugin/PluginFrameWriter.h"

namespace {

using W = TPluginFrameWriter;

// Face follows the seat, so seat 0 shows face 1; beans and score are the same for every seated
// user.
STRU_PLUGIN_USERINFO SeatedUser(std::uint8_t Seat, std::int64_t UserID, const std::string& NickName) {
    STRU_PLUGIN_USERINFO User = MakeUserInfo(UserID, Seat, 1, "user" + std::to_string(UserID), NickName);
    User.Face = static_cast<std::uint16_t>(Seat + 1);
    User.Beans = 1000;
    User.Score = 100;
    return User;
}

} // namespace

TScriptedRoom::TScriptedRoom(std::int64_t OwnUserID, const std::string& OwnNickName) {
    const std::string NickNames[] = {OwnNickName, "玩家二", "玩家三"};
    std::vector<STRU_PLUGIN_USERINFO> Users;
    TPluginTableSetupMessage Setup;
    for (std::uint8_t Seat = 0; Seat < 3; ++Seat) {
        // The other two get the next user ids: with OwnUserID 10001, seats 1 and 2 hold 10002 and
        // 10003.
        Users.push_back(SeatedUser(Seat, OwnUserID + Seat, NickNames[Seat]));
        Setup.Players.push_back(MakePlayerEntry(OwnUserID + Seat, NickNames[Seat], Seat));
    }

    FSteps = {
        {"user list: three players at seats 0-2", W::UserList(Users)},
        {"table setup", W::GameData(0, W::TableSetupMessage(Setup))},
        {"chat from " + NickNames[1], W::TableText(Users[1].UserID, TPluginFrame::Chat, "大家好")},
        {"game start", W::TableFrame(0, TPluginFrame::GameStart)},
        {"game end", W::TableFrame(0, TPluginFrame::GameEnd)},
    };
}
