// The day's ranking as the top-list service answers it, read into what the top list shows: the player's
// own place and score texts and the rows of places, names, scores and prizes.
//
// A reply is GBK text in three parts separated by "|": the own entry ("0" for no ranking today, or
// "1,place,unused,score"), the rows ("place,name,score" separated by ";") and the prizes ("place,prize"
// separated by ";"). Anything else leaves the ranking as it was. Only the rows the top list can show are
// kept; items are cut to CMaxItemLength characters and control characters become blanks, so no reply can
// flood the dialog's memory or painting.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

struct TTopListRow {
    std::string Place, Name, Score, Prize; // UTF-8
    bool operator==(const TTopListRow&) const = default;
};

class TTopListReply {
public:
    // Five pages of ten rows.
    static constexpr std::size_t CMaxRows = 50;
    static constexpr std::size_t CMaxItemLength = 64;

    TTopListReply() { Reset(); }

    // No rows, "个人排名:" and "个人积分:".
    void Reset();
    // Reads a reply in GBK (blanks and line ends around it ignored). False, and nothing changed, unless it
    // has exactly three parts.
    bool Apply(std::string_view Gbk);

    const std::string& RankText() const { return FRankText; }
    const std::string& ScoreText() const { return FScoreText; }
    const std::vector<TTopListRow>& Rows() const { return FRows; }

private:
    void ApplyOwnEntry(std::string_view Part);
    void ApplyRows(std::string_view Rows, std::string_view Prizes);

    std::string FRankText;
    std::string FScoreText;
    std::vector<TTopListRow> FRows;
};
