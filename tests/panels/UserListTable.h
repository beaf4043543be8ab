// A started table whose share hub has the real user list (on screen, offscreen, 400 x 220, six columns of
// 50 pixels) and the user menu skinned from the generated red skin; every other panel is a recording one
// (tests/plugin/ShareFixture.h). The room's levels follow the score: "Bronze", from 200 "Silver", from 500
// "gold".
#pragma once

#include "controls/LovelyMenu.h"
#include "panels/PluginUser50.h"
#include "plugin/ShareFixture.h"

#include <QPoint>

#include <string>
#include <vector>

class TUserListTable : public TShareFixture {
public:
    TUserListTable();

    // The ids of the rows, top to bottom.
    std::vector<std::int64_t> RowIDs() const;
    // The texts of a row's cells, left to right.
    std::vector<std::string> RowTexts(int Row) const;
    // The middle of a row's cell in the view's viewport.
    QPoint CellPoint(int Row, int Column = 0) const;
    // A left click on the header of the column at that place.
    void ClickHeader(int Column);
    // Mouse presses and double clicks on a row.
    void PressRow(int Row, Qt::MouseButton Button);
    void DoubleClickRow(int Row);
    // The chat lines of the call log since it was last taken, without the other calls.
    TCallLog TakeChatLines();
    // A user record with a score, beans and coins.
    static STRU_PLUGIN_USERINFO Player(std::int64_t UserID, const std::string& NickName, std::int64_t Score,
                                       std::int64_t Beans, std::int64_t Coins = 0, std::uint8_t Seat = 1);

    TPluginUser50 List;
    TLovelyMenu MenuSkin;
};
