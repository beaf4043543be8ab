// The room the lobby plays while no game server is attached: the frames a server would send to a table
// where the player sits with two others, in order, each with a line saying what it is.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct TScriptStep {
    std::string Caption;
    std::vector<std::uint8_t> Frame;
};

class TScriptedRoom {
public:
    TScriptedRoom(std::int64_t OwnUserID, const std::string& OwnNickName);
    const std::vector<TScriptStep>& Steps() const { return FSteps; }

private:
    std::vector<TScriptStep> FSteps;
};
