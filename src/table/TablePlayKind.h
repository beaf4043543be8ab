// The kind of a play as the table shows it: the rocket, a bomb, an airplane, a straight and a pair straight
// each have their animation and their play effect; every other play, and a pass, is plain. The numbers are
// the sound player's special kinds.
#pragma once

#include "cards/TemplateCardGlobalST.h"

enum class TTablePlayKind : int {
    Plain = 0,
    Rocket = 1,
    Bomb = 2,
    Airplane = 3,
    Straight = 4,
    PairStraight = 5
};

// The kind of the play its description gives.
TTablePlayKind TablePlayKind(const TCardTypeInfo& Play);
