// The picture layout as text: the list of its keys and the "GameImage.ini" that holds a record. The skin
// builder writes the file of the default skins with it; it is UTF-8 (store it in the pack as GBK).
#pragma once

#include "resources/TemplatePicConfigST.h"

#include <string>
#include <vector>

struct TPicConfigKey {
    std::string Section;
    std::string Key;
    bool operator==(const TPicConfigKey&) const = default;
};

// Every key in reading order; ButtonReady appears twice, as its keys are read in two places.
std::vector<TPicConfigKey> ListPicConfigKeys();

// An INI text that reads back as Config: each section once (the two parts of ButtonReady together), every
// key with its value (integers in decimal, Booleans as 1 or 0).
std::string FormatPicConfig(const TTemplatePicConfig& Config);
