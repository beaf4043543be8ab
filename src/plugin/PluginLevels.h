// The level table of the option file's section "Level": named thresholds of the score (or of the beans)
// that give a user's level name.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class TIniFile;

class TPluginLevels {
public:
    // Replaces the table with the one of the file; missing keys take their defaults.
    void Load(const TIniFile& File);

    bool LevelRelateScore() const { return FLevelRelateScore; }
    // The name of the last level whose threshold the score (or the beans) reaches; "" when none.
    std::string LevelName(std::int64_t Beans, std::int64_t Score) const;

private:
    struct TLevelNode {
        std::int64_t Threshold;
        std::string Name;
    };
    std::vector<TLevelNode> FLevels;
    bool FLevelRelateScore = true;
};
