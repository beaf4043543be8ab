// The state of the current game as the server last described it: the phase, whose turn it is and for how
// long, the landlord and the bottom cards, the play to beat, the factors of the multiple and the task.
// Nothing here decides anything; messages and game scenes set the fields, and nothing resets them between
// games. The spare fields are the server's: kept and sent back where they travel.
#pragma once

#include "base/TickDiff.h"
#include "cards/TemplateCardGlobalST.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>

class TTemplateGameReader;
class TTemplateGameUserMgr;
class TTemplateGameWriter;

class TTemplateGameStateMgr {
public:
    virtual ~TTemplateGameStateMgr() = default;

    // The state block of the game scene, in its wire order (which is not the order of the fields here).
    // Each field is applied as it is read.
    void ReadState(TTemplateGameReader& Reader);
    void WriteState(TTemplateGameWriter& Writer) const;

    // MultipleFactor × PlayMultiple × RobMultiple, doubled for a spring and doubled again when the landlord
    // showed his cards. Beyond the range of int64 it stays at the limit.
    std::int64_t TotalMultiple(const TTemplateGameUserMgr& Users) const;

    std::uint8_t GameState() const { return FGameState; }
    std::int32_t CurrentSeat() const { return FCurrentSeat; }
    std::int32_t TimeLeft() const { return FTimeLeft; }
    std::int32_t LordSeat() const { return FLordSeat; }
    const TGameCardAry& BottomCards() const { return FBottomCards; }
    std::uint8_t MinDeclare() const { return FMinDeclare; }
    std::uint8_t BaseScore() const { return FBaseScore; }
    std::uint8_t MultipleFactor() const { return FMultipleFactor; }
    std::int32_t PlayMultiple() const { return FPlayMultiple; }
    std::uint8_t SpringKind() const { return FSpringKind; }
    std::int32_t TrickSeat() const { return FTrickSeat; }
    const TCardTypeInfo& TrickType() const { return FTrickType; }
    std::int32_t WinnerSeat() const { return FWinnerSeat; }
    std::int32_t Spare1() const { return FSpare1; }
    std::int32_t RobMultiple() const { return FRobMultiple; }
    std::int32_t Spare2() const { return FSpare2; }
    std::int32_t GameNo() const { return FGameNo; }
    const std::string& TaskText() const { return FTaskText; }
    std::int32_t Spare3() const { return FSpare3; }
    std::uint8_t TaskFinished() const { return FTaskFinished; }

    void SetGameState(std::uint8_t Value) { FGameState = Value; }
    void SetCurrentSeat(std::int32_t Value) { FCurrentSeat = Value; }
    void SetTimeLeft(std::int32_t Value) { FTimeLeft = Value; }
    void SetLordSeat(std::int32_t Value) { FLordSeat = Value; }
    void SetBottomCards(std::span<const TGameCard> Cards) { CopyCards(Cards, FBottomCards); }
    void SetMinDeclare(std::uint8_t Value) { FMinDeclare = Value; }
    void SetBaseScore(std::uint8_t Value) { FBaseScore = Value; }
    void SetMultipleFactor(std::uint8_t Value) { FMultipleFactor = Value; }
    void SetPlayMultiple(std::int32_t Value) { FPlayMultiple = Value; }
    void SetSpringKind(std::uint8_t Value) { FSpringKind = Value; }
    void SetTrickSeat(std::int32_t Value) { FTrickSeat = Value; }
    void SetTrickType(const TCardTypeInfo& Value) { FTrickType = Value; }
    void SetWinnerSeat(std::int32_t Value) { FWinnerSeat = Value; }
    void SetRobMultiple(std::int32_t Value) { FRobMultiple = Value; }
    void SetGameNo(std::int32_t Value) { FGameNo = Value; }
    void SetTaskText(const std::string& Value) { FTaskText = Value; }
    void SetTaskFinished(std::uint8_t Value) { FTaskFinished = Value; }

private:
    std::uint8_t FGameState = 0;
    std::int32_t FCurrentSeat = -1;
    std::int32_t FTimeLeft = -1;
    std::int32_t FLordSeat = -1;
    TGameCardAry FBottomCards;
    std::uint8_t FMinDeclare = 0;
    std::uint8_t FBaseScore = 0;
    std::uint8_t FMultipleFactor = 1;
    std::int32_t FPlayMultiple = 1;
    std::uint8_t FSpringKind = 0;
    std::int32_t FTrickSeat = -1;
    TCardTypeInfo FTrickType;
    std::int32_t FWinnerSeat = -1;
    std::int32_t FSpare1 = -1;
    std::int32_t FRobMultiple = 0;
    std::int32_t FSpare2 = 0;
    std::int32_t FGameNo = 0;
    std::string FTaskText;
    std::int32_t FSpare3 = 0;
    std::uint8_t FTaskFinished = 0;
};

// The distance of two millisecond tick counts in either order: the smaller of the two wrap-aware
// differences. Inline over the support library's TickDiff, so that the game model itself needs no link to
// that library (which carries Qt); a caller links pellimor_support.
inline std::uint32_t TickDistance(std::uint32_t A, std::uint32_t B) {
    return std::min(TickDiff(A, B), TickDiff(B, A));
}
