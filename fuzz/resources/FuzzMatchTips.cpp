// Fuzz target: the tips of a match round. The first three input bytes are the level, the round and the
// placing asked for (signed bytes), the rest is the tips file "RushTips/Match1.xml" (GBK) in a scratch
// module folder.
#include "resources/FuzzScratch.h"
#include "resources/RushTipsXmlConfigMgr.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>

namespace {

constexpr std::size_t CQuestionBytes = 3;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    if (Size < CQuestionBytes) return 0;
    static const std::string TipsFile = FuzzScratchPath("module/RushTips/Match1.xml");
    static const std::string ModuleFolder = FuzzScratchPath("module/");
    WriteFuzzScratchFile(TipsFile, Data + CQuestionBytes, Size - CQuestionBytes);
    try {
        const TRushTipxXmlConfigMgr Tips(1, ModuleFolder);
        const auto Level = static_cast<std::int8_t>(Data[0]);
        const auto Round = static_cast<std::int8_t>(Data[1]);
        const auto Placing = static_cast<std::int8_t>(Data[2]);
        Tips.GetTips(Level, Round, Placing);
    } catch (const std::runtime_error&) {
        // "Invalid file format"
    }
    return 0;
}
