/*
 * Moves the game state to and from the scene's state block, and derives the total multiple from it
 * and the lord's seat record. ReadState and WriteState list the same fields in the same order, so
 * a block written here reads back into equal fields; a change to one must be made to the other.
 */
#include "gamemodel/TemplateGameStateMgr.h"

#include "gamemodel/TemplateGameReader.h"
#include "gamemodel/TemplateGameUserMgr.h"
#include "gamemodel/TemplateGameWriter.h"

#include <limits>

namespace {

// A × B, held at the int64 limit of the product's sign when it does not fit.
std::int64_t SaturatedProduct(std::int64_t A, std::int64_t B) {
    // __builtin_mul_overflow returns true on overflow, and the sign rule then picks the limit:
    // 2^62 × 4 gives the maximum, −2^62 × 4 the minimum.
    std::int64_t Product;
    if (!__builtin_mul_overflow(A, B, &Product)) return Product;
    return (A < 0) != (B < 0) ? std::numeric_limits<std::int64_t>::min()
                              : std::numeric_limits<std::int64_t>::max();
}

} // namespace

void TTemplateGameStateMgr::ReadState(TTemplateGameReader& Reader) {
    FGameState = Reader.ReadByte();
    FCurrentSeat = Reader.ReadInt32();
    FTimeLeft = Reader.ReadInt32();
    FLordSeat = Reader.ReadInt32();
    FBottomCards = Reader.ReadCards();
    FMinDeclare = Reader.ReadByte();
    FBaseScore = Reader.ReadByte();
    FMultipleFactor = Reader.ReadByte();
    FPlayMultiple = Reader.ReadInt32();
    FSpringKind = Reader.ReadByte();
    FTrickSeat = Reader.ReadInt32();
    FTrickType = Reader.ReadCardType();
    FGameNo = Reader.ReadInt32();
    FWinnerSeat = Reader.ReadInt32();
    FSpare1 = Reader.ReadInt32();
    FRobMultiple = Reader.ReadInt32();
    FSpare2 = Reader.ReadInt32();
    FTaskText = Reader.ReadText();
    FSpare3 = Reader.ReadInt32();
    FTaskFinished = Reader.ReadByte();
}

void TTemplateGameStateMgr::WriteState(TTemplateGameWriter& Writer) const {
    Writer.WriteByte(FGameState);
    Writer.WriteInt32(FCurrentSeat);
    Writer.WriteInt32(FTimeLeft);
    Writer.WriteInt32(FLordSeat);
    Writer.WriteCards(FBottomCards);
    Writer.WriteByte(FMinDeclare);
    Writer.WriteByte(FBaseScore);
    Writer.WriteByte(FMultipleFactor);
    Writer.WriteInt32(FPlayMultiple);
    Writer.WriteByte(FSpringKind);
    Writer.WriteInt32(FTrickSeat);
    Writer.WriteCardType(FTrickType);
    Writer.WriteInt32(FGameNo);
    Writer.WriteInt32(FWinnerSeat);
    Writer.WriteInt32(FSpare1);
    Writer.WriteInt32(FRobMultiple);
    Writer.WriteInt32(FSpare2);
    Writer.WriteText(FTaskText);
    Writer.WriteInt32(FSpare3);
    Writer.WriteByte(FTaskFinished);
}

std::int64_t TTemplateGameStateMgr::TotalMultiple(const TTemplateGameUserMgr& Users) const {
    // A uint8 times an int32 always fits in int64, since it is at most 255 × 2^31 in size. For
    // example, factor 2, play multiple 3 and rob multiple 2 give 12, which becomes 24 after a
    // spring and 48 if the lord showed his cards. A rob multiple of 0 makes the total 0.
    std::int64_t Total = SaturatedProduct(std::int64_t(FMultipleFactor) * FPlayMultiple, FRobMultiple);
    if (FSpringKind != 0) Total = SaturatedProduct(Total, 2);
    const TTemplateUserInfo* Lord = Users.SeatRecord(FLordSeat);
    // If there is no record for the lord seat, the doubling is skipped.
    if (Lord && Lord->GameInfo.MingPaiFlag != 0) Total = SaturatedProduct(Total, 2);
    return Total;
}
