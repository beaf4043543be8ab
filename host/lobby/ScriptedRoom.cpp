#include "ScriptedRoom.h"

#include "TableSetupMessage.h"

#include <utility>

namespace {

TUserRecord SeatedUser(std::uint8_t Seat, std::int64_t UserID, std::string NickName) {
    TUserRecord User;
    User.Seat = Seat;
    User.Seated = 1;
    User.UserID = UserID;
    User.UserName = "user" + std::to_string(UserID);
    User.NickName = std::move(NickName);
    User.Face = static_cast<std::uint16_t>(Seat + 1);
    User.Beans = 1000;
    User.Score = 100;
    return User;
}

} // namespace

TScriptedRoom::TScriptedRoom(std::int64_t OwnUserID, std::string OwnNickName) {
    const std::vector<TUserRecord> Users = {SeatedUser(0, OwnUserID, std::move(OwnNickName)),
                                            SeatedUser(1, OwnUserID + 1, "玩家二"),
                                            SeatedUser(2, OwnUserID + 2, "玩家三")};
    TTableSetupMessage Setup;
    for (const TUserRecord& User : Users)
        Setup.Players.push_back({User.UserID, User.NickName, User.Seat, 0, 0});

    FSteps = {
        {"user list: three players at seats 0-2", TServerFrames::UserList(Users)},
        {"table setup", TServerFrames::TableFrame(0, TServerFrames::GameData, Setup.Bytes())},
        {"chat from " + Users[1].NickName,
         TServerFrames::TableText(Users[1].UserID, TServerFrames::Chat, "大家好")},
        {"game start", TServerFrames::TableFrame(0, TServerFrames::GameStart)},
        {"game end", TServerFrames::TableFrame(0, TServerFrames::GameEnd)},
    };
}
