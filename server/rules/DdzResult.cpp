/*
 * Settles a finished game from who won and who played. The multiple is the product of the three
 * factors, doubled for a spring or anti-spring and again for shown cards.
 */
#include "rules/DdzResult.h"

TDdzResult TDdzResult::Settle(const TInput& Input) {
    TDdzResult Result;
    const bool LordWon = Input.WinnerSeat == Input.LordSeat;
    bool FarmersPlayed = false;
    for (int Seat = 0; Seat < 3; ++Seat)
        if (Seat != Input.LordSeat && Input.PlayCounts[Seat] > 0) FarmersPlayed = true;
    if (LordWon && !FarmersPlayed)
        Result.SpringKind = Spring;
    else if (!LordWon && Input.PlayCounts[Input.LordSeat] == 1)
        Result.SpringKind = AntiSpring;

    Result.TotalMultiple = Input.MultipleFactor * Input.PlayMultiple * Input.RobMultiple;
    if (Result.SpringKind != NoSpring) Result.TotalMultiple *= 2;
    if (Input.LordShowedCards) Result.TotalMultiple *= 2;

    // Example: base 3, multiple 4, landlord wins: each farmer gets -12 and the landlord gets -2 ×
    // -12 = +24.
    const std::int64_t FarmerChange = Input.BaseScore * Result.TotalMultiple * (LordWon ? -1 : 1);
    for (int Seat = 0; Seat < 3; ++Seat)
        Result.ScoreChanges[Seat] = Seat == Input.LordSeat ? -2 * FarmerChange : FarmerChange;
    return Result;
}
