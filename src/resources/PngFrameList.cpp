/*
 * Parses a frame list into a map from index text to value text, and answers per-frame lookups with
 * a range check.
 */
#include "resources/PngFrameList.h"

#include "resources/CommaText.h"
#include "resources/IntegerText.h"

TPngFrameList::TPngFrameList(std::string_view Text) {
    for (const std::string& Pair : SplitCommaText(Text)) {
        const std::size_t Colon = Pair.find(':');
        // Pairs without a colon are dropped, and emplace keeps the first of several pairs with the
        // same index.
        if (Colon != std::string::npos) FPairs.emplace(Pair.substr(0, Colon), Pair.substr(Colon + 1));
    }
}

std::int32_t TPngFrameList::Value(int Frame, std::int32_t Min, std::int32_t Max, std::int32_t Default) const {
    // Lookup is by exact text, so "01:5" never matches frame 1.
    const auto Found = FPairs.find(std::to_string(Frame));
    if (Found == FPairs.end()) return Default;
    const std::optional<std::int32_t> Value = TryStrToInt(Found->second);
    return Value && *Value >= Min && *Value <= Max ? *Value : Default;
}
