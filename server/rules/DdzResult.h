// The settlement of a finished game: spring or anti-spring, the total multiple and the score change of
// every seat. The landlord wins or loses twice what each farmer loses or wins, so the changes sum to zero.
#pragma once

#include <array>
#include <cstdint>

struct TDdzResult {
    enum TSpring : std::uint8_t { NoSpring = 0, Spring = 1, AntiSpring = 2 };

    struct TInput {
        std::int32_t LordSeat = 0;
        std::int32_t WinnerSeat = 0;
        std::int64_t BaseScore = 1;
        std::int64_t MultipleFactor = 1;
        std::int64_t PlayMultiple = 1;
        std::int64_t RobMultiple = 1;
        bool LordShowedCards = false;
        std::array<std::int32_t, 3> PlayCounts{}; // accepted plays (passes excluded) of each seat
    };

    std::uint8_t SpringKind = NoSpring;
    std::int64_t TotalMultiple = 1;
    std::array<std::int64_t, 3> ScoreChanges{};

    // Spring: the landlord won and neither farmer ever played. Anti-spring: the farmers won and the landlord
    // played only his first play. Either doubles the multiple, and so does the landlord's showing his cards.
    static TDdzResult Settle(const TInput& Input);
};
