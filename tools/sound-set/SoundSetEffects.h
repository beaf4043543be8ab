// The short effects of the sound set, synthesised by sox: the sound player's effects and the share hub's
// notification sounds.
#pragma once

#include "sound-set/SoundSetPlan.h"

#include <string>
#include <vector>

class TSoundSetEffects {
public:
    // Every effect of the set. Raises when one of the named files has no recipe.
    static std::vector<TSoundSetItem> Items(const std::vector<std::string>& Named);
};
