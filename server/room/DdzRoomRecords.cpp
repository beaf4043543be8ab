/*
 * Each call reaches the store only when there is one, turning any exception it raises into a
 * counted failure and a false result.
 */
#include "room/DdzRoomRecords.h"

#include "records/DdzRankingDay.h"

#include <ctime>
#include <exception>

bool TDdzRoomRecords::Enter(STRU_PLUGIN_USERINFO& Info) {
    if (!FStore) return true;
    try {
        // FStartBeans goes to the store for a person it does not know yet; the record then
        // replaces the host's score and beans.
        const TDdzPlayerRecord Record = FStore->Enter(Info.UserID, ShownNickName(Info.NickName), FStartBeans);
        Info.Score = Record.Score;
        Info.Beans = Record.Beans;
        Info.Wins = Record.Wins;
        // Losses are derived: 12 games with 5 wins give 7.
        Info.Losses = Record.Games - Record.Wins;
        Info.Escapes = Record.Escapes;
        return true;
    } catch (const std::exception& Error) {
        Fail(Error);
        return false;
    }
}

bool TDdzRoomRecords::Write(const std::vector<TDdzResultLine>& Lines) {
    // A game with no person in it writes nothing.
    if (!FStore || Lines.empty()) return true;
    try {
        FStore->WriteResult(Lines, RankingDayOf(std::time(nullptr)));
        return true;
    } catch (const std::exception& Error) {
        Fail(Error);
        return false;
    }
}

void TDdzRoomRecords::Fail(const std::exception& Error) {
    ++FFailures;
    FLastFailure = Error.what();
    if (FOnFailure) FOnFailure(FLastFailure);
}
