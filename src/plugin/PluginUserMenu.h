// The pop-up menu of a user: twelve items (three of them separators) whose captions the share hub fills
// for the user it is opened for. A click on an item is reported with the item's index.
//
// Each time the menu opens it reduces its separators and gives its items hot keys:
// - Separators: none at the top or the bottom, and of separators with no shown item between them only the
//   last; a separator's own visibility is decided here alone.
// - Hot keys: every shown item gets a key of its own from "1234567890ABCDEFGHIJKLMNOPQRSTUVWXYZ". An item
//   takes the first letter or digit of its caption that is still free; where items compete, the
//   assignment that gives the most items a key of their own caption wins (an item that found none gets the
//   first choice in the next round). A caption with Chinese characters shows its key as "(&K)" at its end
//   (before a closing "..."), any other caption underlines the letter itself. Items still without a key
//   take the free keys from the end of the list (Z, Y, ...), from the bottom item up, as "(&K)"; a caption
//   without Chinese characters gets no key that way.
#pragma once

#include "frames/PluginUserInfo.h"

#include <QMenu>

#include <array>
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

    // The characters hot keys are taken from, in the order they are handed out.
    static constexpr std::string_view CHotkeys = "1234567890ABCDEFGHIJKLMNOPQRSTUVWXYZ";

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
    // The caption as it was set, without a hot key.
    std::string Caption(int Index) const { return FCaptions.at(Index); }
    // Sets a caption as plain text ("&" is shown, not taken as a hot key).
    void SetCaption(int Index, const std::string& Caption);
    // Fills the captions and shows the items for the user.
    void Prepare(const STRU_PLUGIN_USERINFO& User, const TUserFacts& Facts);
    // Flips the block item between blocked ("◆" in front) and not; true when it now blocks.
    bool ToggleBlockMark();

    // What the menu does each time it opens (see above).
    void RethinkLines();
    void RethinkHotkeys();

    std::function<void(int Index)> OnItemClick;

private:
    std::array<std::string, ItemCount> FCaptions;
};
