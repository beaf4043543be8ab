// The room's use of the lasting player records. A person's record is entered when he logs in and gives
// him his score and beans in the room (the beans his host claims never count); every game's result goes
// to the records as one result of the ranking day of that moment. Computer players have no records: the
// day's ranking is a ranking of people. Without a store nothing lasts beyond the room. A store that fails
// never stops the room: the failure is counted and kept for the operator, and the caller tells the players.
#pragma once

#include "frames/PluginUserInfo.h"
#include "records/DdzPlayerRecords.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <utility>
#include <vector>

class TDdzRoomRecords {
public:
    using TFailureHandler = std::function<void(const std::string& Message)>;

    // Store: none, or the records the room uses (not owned). StartBeans: the beans of a new player.
    // OnFailure, when given, hears the store's message of each failure.
    TDdzRoomRecords(TDdzPlayerRecords* Store, std::int64_t StartBeans, TFailureHandler OnFailure = {})
        : FStore(Store), FStartBeans(StartBeans), FOnFailure(std::move(OnFailure)) {}

    // The person logs in: his record is entered under his nickname, and his score, beans, wins, losses and
    // escapes become the record's. False when the store failed; true without a store.
    bool Enter(STRU_PLUGIN_USERINFO& Info);
    // A game's result, one line for each person who played it, in the ranking day of now. False when the
    // store failed and nothing was written; true without a store.
    bool Write(const std::vector<TDdzResultLine>& Lines);

    std::int32_t Failures() const { return FFailures; }
    // The store's message of the last failure; empty before the first.
    const std::string& LastFailure() const { return FLastFailure; }

private:
    void Fail(const std::exception& Error);

    TDdzPlayerRecords* FStore;
    std::int64_t FStartBeans;
    TFailureHandler FOnFailure;
    std::int32_t FFailures = 0;
    std::string FLastFailure;
};
