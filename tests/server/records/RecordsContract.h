// What every store of player records does, whatever keeps them: one suite of cases, run against each
// store. A store's test file instantiates the suite with the store's name and a factory that makes a new,
// empty store:
//     INSTANTIATE_TEST_SUITE_P(Sqlite, RecordsContract, ::testing::Values(TRecordsStore{"File", ...}));
#pragma once

#include "records/DdzPlayerRecords.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

// A kind of store: its name in the tests' names, and how to make a new one that holds no record yet.
struct TRecordsStore {
    std::string Name;
    std::function<std::unique_ptr<TDdzPlayerRecords>()> Make;
};

inline void PrintTo(const TRecordsStore& Store, std::ostream* Out) {
    *Out << Store.Name;
}

inline std::string StoreName(const ::testing::TestParamInfo<TRecordsStore>& Info) {
    return Info.param.Name;
}

class RecordsContract : public ::testing::TestWithParam<TRecordsStore> {
protected:
    void SetUp() override { Records = GetParam().Make(); }

    // Enters players with the given ids and Start beans, named "玩家<id>".
    void EnterPlayers(const std::vector<std::int64_t>& UserIDs, std::int64_t Start = 1000);
    // The records of the players, in the same order; a default record for one the store does not know.
    std::vector<TDdzPlayerRecord> RecordsOf(const std::vector<std::int64_t>& UserIDs);

    std::unique_ptr<TDdzPlayerRecords> Records;
};

// One line of a result whose beans change ten times the score.
TDdzResultLine ResultLine(std::int64_t UserID, std::int64_t ScoreChange, bool Won = false,
                          bool Escaped = false);
