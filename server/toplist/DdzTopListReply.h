// The day's ranking as the table's top list reads it: GBK text in three parts separated by "|". The own
// entry is "0" for a player without a place that day, else "1,<place>,0,<day score>"; then the first
// Rows places as "place,name,score" rows separated by ";"; then the prizes as "place,prize" rows separated
// by ";". A name never carries a separator: "|", ";" and "," become their full-width forms, control
// characters go, and a character whose GBK bytes hold a "|" becomes "?", so a reader that splits the
// bytes before decoding them reads the same rows.
#pragma once

#include "records/DdzPlayerRecords.h"

#include <cstdint>
#include <string>
#include <vector>

// What a place of the day's ranking wins, as the list shows it (UTF-8).
struct TDdzPrize {
    std::int32_t Place = 0;
    std::string Prize;
};
using TDdzPrizes = std::vector<TDdzPrize>;

class TDdzTopListReply {
public:
    // The places the list shows: ten rows on each of its five pages.
    static constexpr std::int32_t Rows = 50;
    // The longest name of a row in GBK bytes, the size of a nickname.
    static constexpr std::size_t NameBytes = 20;

    // The prizes of the first ten places, in beans.
    static const TDdzPrizes& DailyPrizes();

    // The reply for the player LoginID on Day. Raises EDdzRecordsError when the records fail.
    static std::string Build(TDdzPlayerRecords& Records, std::int64_t LoginID, const TDdzRankingDay& Day,
                             const TDdzPrizes& Prizes);
    // A name as a row carries it, in GBK; the user id stands in for a name that is left empty.
    static std::string RowName(const std::string& NickName, std::int64_t UserID);
};
