// Player records in a real SQLite file of a fresh folder, and a way to let players play on a day.
#pragma once

#include "platform/TempFolder.h"
#include "records/DdzSqliteRecords.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

class TTopListFixture : public ::testing::Test {
public:
    static constexpr const char* Day = "2024-05-01";

protected:
    // The player logs in under Name and ends games with these score changes on GameDay.
    void Play(std::int64_t UserID, const std::string& Name, std::initializer_list<std::int64_t> Changes,
              const TDdzRankingDay& GameDay = Day) {
        Records.Enter(UserID, Name, 10000);
        for (const std::int64_t Change : Changes)
            Records.WriteResult({{UserID, Change, Change * 10, Change > 0, false}}, GameDay);
    }

    TTempFolder Folder;
    TDdzSqliteRecords Records{Folder.File("records.db")};
};
