// Texts from the server cut into lines a terminal shows as they are meant.
#include "narration/TextLines.h"

#include <gtest/gtest.h>

namespace {

TEST(TextLines, EveryKindOfBreakStartsALineAndControlCharactersAreLeftOut) {
    using TLines = std::vector<std::string>;
    const struct {
        std::string Text;
        TLines Lines;
    } Cases[] = {
        {"", {}},
        {"本局积分:", {"本局积分:"}},
        {"本局积分:\r小明 : +6\r老王 : -3", {"本局积分:", "小明 : +6", "老王 : -3"}},
        {"a\r\nb\nc\rd", {"a", "b", "c", "d"}},
        {"a\n\rb", {"a", "", "b"}}, // LF then a CR of its own: two breaks
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"a\r", {"a"}},
        {"\r\n", {""}},
        {"\x1b[31mred\x1b[0m\a", {"[31mred[0m"}},
        {"tab\there\x7f", {"tab here"}},
    };
    for (const auto& Case : Cases)
        EXPECT_EQ(TextLines(Case.Text), Case.Lines) << Case.Text;
}

} // namespace
