// What the seat manager needs from its owner: the card rules for moving cards between hands, and the
// users' records and the configured voice for filling the seats' voices. The game client is the owner on
// the table; a server or a test may be another.
#pragma once

#include "cards/TemplateGameLogicProc.h"
#include "frames/PluginUserInfo.h"

#include <cstdint>

class TTemplateUserMgrOwner {
public:
    virtual const TTemplateGameLogicProc& GameLogic() const = 0;
    // The record of a user in the room; none when he is not there.
    virtual const STRU_PLUGIN_USERINFO* FindUser(std::int64_t UserID) const = 0;
    // The voice of a seat whose user hides his sex: 0 female, 1 male.
    virtual std::uint8_t SecretSexSound() const = 0;

protected:
    ~TTemplateUserMgrOwner() = default;
};
