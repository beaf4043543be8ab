/*
 * Tests converting between UTF-8 and GBK: byte lengths, the question mark put in for what cannot
 * be converted, cutting to a byte limit without splitting a character, NUL-padded fixed fields,
 * and UTF-16 lengths.
 */
#include "base/GbkText.h"

#include <gtest/gtest.h>

TEST(GbkText, RoundTripsChineseAndCountsTwoBytesPerCharacter) {
    const std::string Text = "方位1用户";
    const std::string Gbk = Utf8ToGbk(Text);
    // Four two-byte Chinese characters and one ASCII digit give 4 × 2 + 1 = 9 bytes.
    EXPECT_EQ(Gbk.size(), 9u);
    EXPECT_EQ(GbkLength(Text), 9u);
    EXPECT_EQ(GbkToUtf8(Gbk), Text);
}

TEST(GbkText, BadBytesBecomeQuestionMarks) {
    EXPECT_EQ(GbkToUtf8(std::string("ab\x81", 3)), "ab?"); // lead byte cut off at the end
    EXPECT_EQ(Utf8ToGbk("a\xF0\x9F\x98\x80"
                        "b"),
              "a?b");                                    // emoji has no GBK form
    EXPECT_EQ(Utf8ToGbk(std::string("a\xC3", 2)), "a?"); // broken UTF-8
}

TEST(GbkText, CutsAtWholeCharacters) {
    struct Case {
        const char* Text;
        std::size_t Max;
        const char* Expected;
    };
    const Case Cases[] = {
        {"ab游戏", 3, "ab"}, {"ab游戏", 4, "ab游"}, {"ab游戏", 100, "ab游戏"}, {"游戏", 0, ""}, {"", 5, ""},
    };
    for (const auto& C : Cases)
        EXPECT_EQ(CutToGbkBytes(C.Text, C.Max), C.Expected) << C.Text << " " << C.Max;
}

TEST(GbkText, FixedFieldsAreNulPaddedAndReadToTheFirstNul) {
    std::uint8_t Field[6];
    WriteGbkField("游戏豆", Field, sizeof Field); // 6 bytes exactly: no terminator needed
    EXPECT_EQ(ReadGbkField(Field, sizeof Field), "游戏豆");
    WriteGbkField("a游戏豆", Field, sizeof Field); // the last character does not fit whole
    // "a游戏豆" needs 7 bytes, so only "a游戏" (5 bytes) fits in the 6-byte field, and the spare byte
    // stays 0.
    EXPECT_EQ(ReadGbkField(Field, sizeof Field), "a游戏");
    EXPECT_EQ(Field[5], 0);
}

TEST(GbkText, Utf16LengthCountsSurrogatePairsTwice) {
    EXPECT_EQ(Utf16Length("广播abc"), 5u);
    EXPECT_EQ(Utf16Length("\xF0\x9F\x98\x80"), 2u);
}
