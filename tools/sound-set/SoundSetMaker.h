// Makes the files of the sound set in a folder by running their commands one after another.
#pragma once

#include "sound-set/SoundSetPlan.h"

#include <filesystem>
#include <vector>

class TSoundSetMaker {
public:
    // Writes every item into Folder (made as needed, files of the set replaced, other files kept). Raises
    // when a command cannot start or fails; scratch files go to a folder inside Folder that is removed.
    static void Make(const std::vector<TSoundSetItem>& Items, const std::filesystem::path& Folder);
};
