// The tips of a match round: "RushTips/Match<n>.xml" beside the module, a tree of LevelID<l>, Round<r>,
// Placing<p> and Hint elements whose Sec and Msg attributes give the second after the round clock started
// and the text. A missing file gives no tips.
#pragma once

#include "resources/CorvinXmlDocument.h"

#include <cstdint>
#include <string>
#include <vector>

struct TRushTipsRec {
    std::int32_t Sec = 0; // seconds after the round clock started
    std::string Msg;
    bool Shown = false; // set by the tips control
    bool operator==(const TRushTipsRec&) const = default;
};
using TRushTipsRecAry = std::vector<TRushTipsRec>;

class TRushTipxXmlConfigMgr {
public:
    // The tips file of the match beside this module. Raises "GetModuleFileName Failed!" when the module's
    // path is not known and "Invalid file format" for a malformed file.
    explicit TRushTipxXmlConfigMgr(int MatchNumber);
    // The tips file of the match in ModuleFolder (which ends with "/").
    TRushTipxXmlConfigMgr(int MatchNumber, const std::string& ModuleFolder);

    // The tips for a level, round and placing. A round beyond the last one falls back to the last round, a
    // missing level or placing to the only one there is; the tips are the found "Hint1" and its siblings.
    TRushTipsRecAry GetTips(int Level, int Round, int Placing) const;

    const TCorvinXmlDocument& Document() const { return FDocument; }

private:
    TCorvinXmlDocument FDocument;
};
