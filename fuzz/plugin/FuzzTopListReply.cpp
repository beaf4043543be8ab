// The day's top list reply as the top list dialog reads what the service answered: TTopListReply::Apply
// on the whole input (GBK text), over a ranking read before. Besides the sanitizers, the target checks
// what the reply promises: a reply it refuses leaves the ranking as it was, and no reply makes more rows
// or longer items than the list shows, nor leaves a control character in an item.
#include "common/FuzzCheck.h"
#include "scores/TopListReply.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

// At most MaxCharacters UTF-8 characters, none of them a control character.
bool IsShown(std::string_view Utf8, std::size_t MaxCharacters = TTopListReply::CMaxItemLength) {
    std::size_t Characters = 0;
    for (const char C : Utf8) {
        const auto Byte = static_cast<unsigned char>(C);
        if (Byte < 0x20 || Byte == 0x7F) return false;
        if ((Byte & 0xC0) != 0x80) ++Characters;
    }
    return Characters <= MaxCharacters;
}

// "个人积分:" before the score item.
constexpr std::size_t ScorePrefixCharacters = 5;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    static const TTopListReply Before = [] {
        TTopListReply Reply;
        Reply.Apply("1,3,0,900|1,first,10;2,second,5|1,prize");
        return Reply;
    }();
    TTopListReply Reply = Before;
    const bool Applied = Reply.Apply(std::string_view(reinterpret_cast<const char*>(Data), Size));
    if (!Applied) {
        FuzzCheck(Reply.RankText() == Before.RankText() && Reply.ScoreText() == Before.ScoreText() &&
                      Reply.Rows() == Before.Rows(),
                  "a refused reply changed the ranking");
        return 0;
    }
    FuzzCheck(Reply.Rows().size() <= TTopListReply::CMaxRows, "more rows than the list shows");
    for (const TTopListRow& Row : Reply.Rows())
        FuzzCheck(IsShown(Row.Place) && IsShown(Row.Name) && IsShown(Row.Score) && IsShown(Row.Prize),
                  "an item too long or with a control character");
    FuzzCheck(IsShown(Reply.ScoreText(), ScorePrefixCharacters + TTopListReply::CMaxItemLength),
              "a score text too long or with a control character");
    return 0;
}
