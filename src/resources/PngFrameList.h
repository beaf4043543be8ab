// A frame list of an animation's layout: "index:value" pairs separated by commas or blanks ("0:12,1:14"),
// read per frame.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

class TPngFrameList {
public:
    explicit TPngFrameList(std::string_view Text);

    // The value of the first pair whose index text is the decimal text of Frame, when it is an integer
    // from Min to Max; Default otherwise (no such pair included).
    std::int32_t Value(int Frame, std::int32_t Min, std::int32_t Max, std::int32_t Default) const;

private:
    std::unordered_map<std::string, std::string> FPairs; // index text -> value text, first pair wins
};
