#include "plugin/PluginLevels.h"

#include "platform/IniFile.h"

#include <algorithm>
#include <charconv>

namespace {

// The whole text as a decimal Int64; 0 when it is not one.
std::int64_t ParseInt64(const std::string& Text) {
    std::int64_t Value = 0;
    const char* End = Text.data() + Text.size();
    const auto [Ptr, Error] = std::from_chars(Text.data(), End, Value);
    return Error == std::errc() && Ptr == End ? Value : 0;
}

// A damaged count must not make the load run on for ever.
constexpr std::int32_t MaxLevelCount = 1000;

} // namespace

void TPluginLevels::Load(const TIniFile& File) {
    FLevels.clear();
    const std::int32_t Count = std::min(File.ReadInteger("Level", "LevelCount", 0), MaxLevelCount);
    for (std::int32_t I = 0; I < Count; ++I) {
        const std::string Number = std::to_string(I + 1);
        FLevels.push_back({ParseInt64(File.ReadString("Level", "Level" + Number + "Score", "0")),
                           File.ReadString("Level", "Level" + Number + "Name", "")});
    }
    // The first level takes every value, however low.
    if (!FLevels.empty()) FLevels.front().Threshold = -2147483647;
    FLevelRelateScore = File.ReadBool("Level", "LevelRelateScore", true);
}

std::string TPluginLevels::LevelName(std::int64_t Beans, std::int64_t Score) const {
    const std::int64_t Value = FLevelRelateScore ? Score : Beans;
    std::string Name;
    for (const TLevelNode& Level : FLevels)
        if (Level.Threshold <= Value) Name = Level.Name;
    return Name;
}
