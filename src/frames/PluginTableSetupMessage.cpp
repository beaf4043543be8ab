/*
 * Gives the table setup message the values of an ordinary table.
 */
#include "frames/PluginTableSetupMessage.h"

// TableSetup{} zeroes the block, so everything not set below, including every flag, rule and
// reserved byte, starts at 0.
TPluginTableSetupMessage::TPluginTableSetupMessage() : SetupValues{1, 0, 1, 0, 0}, TableSetup{} {
    TableSetup.ScoreLines = 1;
    TableSetup.BeanLines = 1;
    TableSetup.MinPlayerCount = 3;
    // Each name is short enough to fit its field.
    WriteCountedString("吧币", TableSetup.CoinName, sizeof TableSetup.CoinName);
    WriteCountedString("游戏豆", TableSetup.BeanName, sizeof TableSetup.BeanName);
    WriteCountedString("积分", TableSetup.ScoreName, sizeof TableSetup.ScoreName);
}
