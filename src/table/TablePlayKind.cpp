#include "table/TablePlayKind.h"

TTablePlayKind TablePlayKind(const TCardTypeInfo& Play) {
    const bool Sequence = Play.GroupCount > 1;
    switch (Play.GroupSize) {
    case 1:
        return Sequence ? TTablePlayKind::Straight : TTablePlayKind::Plain;
    case 2:
        return Sequence ? TTablePlayKind::PairStraight : TTablePlayKind::Plain;
    case 3:
        return Sequence && Play.AttachCount != 0 ? TTablePlayKind::Airplane : TTablePlayKind::Plain;
    case 4:
        // Four of a kind with attachments is a plain play; alone it is a bomb, of the two jokers the rocket.
        if (Play.GroupCount != 1 || Play.AttachCount != 0) return TTablePlayKind::Plain;
        return CardSuit(Play.KeyCard) == csJoker ? TTablePlayKind::Rocket : TTablePlayKind::Bomb;
    default:
        return TTablePlayKind::Plain;
    }
}
