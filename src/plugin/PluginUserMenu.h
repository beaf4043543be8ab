// The pop-up menu of a user: twelve items (three of them separators) whose captions the share hub fills
// for the user it is opened for. A click on an item is reported with the item's index.
#pragma once

#include "frames/PluginUserInfo.h"

#include <QMenu>

#include <functional>
#include <string>

class TPluginUserMenu : public QMenu {
    Q_OBJECT
public:
    enum TItem {
        UserNameItem = 0,
        NickNameItem = 1,
        BeansItem = 2,
        RatesItem = 4,
        LevelItem = 5,
        KickItem = 7,
        VipItem = 8,
        SpaceItem = 9,
        BlockSeparator = 10,
        BlockItem = 11,
        ItemCount = 12
    };

    // What the menu tells of the user beyond his record.
    struct TUserFacts {
        bool Own;         // the own user: no kick, no blocking
        bool Blocked;     // his chat lines are blocked
        bool GameRunning; // nobody can be asked to leave
        bool CanKick;     // the game allows asking others to leave
        std::string BeanName, CoinName, ScoreName, LevelName;
    };

    TPluginUserMenu();

    QAction* Item(int Index) const { return actions().at(Index); }
    std::string Caption(int Index) const;
    // Sets a caption as plain text ("&" is shown, not taken as a hot key).
    void SetCaption(int Index, const std::string& Caption);
    // Fills the captions and shows the items for the user.
    void Prepare(const STRU_PLUGIN_USERINFO& User, const TUserFacts& Facts);
    // Flips the block item between blocked ("◆" in front) and not; true when it now blocks.
    bool ToggleBlockMark();

    std::function<void(int Index)> OnItemClick;
};
