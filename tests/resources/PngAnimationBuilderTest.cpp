// Frame lists and the animations built from them.
#include "resources/PngAnimationBuilder.h"

#include "resources/PngFrameList.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// Makes Count pictures of height 1 and widths 1 to Count, so a frame's width shows which picture
// it received.
TPngObjectAry Pictures(int Count) {
    TPngObjectAry Result;
    for (int Index = 0; Index < Count; ++Index) {
        Result.push_back(std::make_unique<TPngObject>());
        Result.back()->Image() = QImage(Index + 1, 1, QImage::Format_RGBA8888); // width tells them apart
    }
    return Result;
}

} // namespace

TEST(PngFrameList, ReadsTheFirstPairOfTheFramesDecimalIndexWithinTheRange) {
    struct TCase {
        const char* Text;
        int Frame;
        std::int32_t Min, Max, Default, Expected;
    };
    // -Big is the lower bound of an open range; -Big - 1 is the smallest 32-bit value, included to
    // show it still parses.
    constexpr std::int32_t Big = std::numeric_limits<std::int32_t>::max();
    // Each text holds index:value pairs. Value takes the first pair whose index text equals Frame
    // in decimal and returns its value if it parses and lies within Min to Max, otherwise Default.
    // For example, 0:$10 gives 16, and 0:5 with Max 2 gives 0.
    for (const TCase& Case : {
             TCase{"0:12,1:14", 1, -Big, Big, 0, 14},
             TCase{"0:12,1:14", 2, -Big, Big, 0, 0}, // no pair
             TCase{"0:0,1:3", 0, 1, Big, 1, 1},      // 0 is outside the play counts
             TCase{"0:0,1:3", 1, 1, Big, 1, 3},      //
             TCase{"1:5,1:7", 1, -Big, Big, 0, 5},   // the first pair wins
             TCase{"1:x,1:7", 1, -Big, Big, 9, 9},   // even when it is not an integer
             TCase{"01:5", 1, -Big, Big, 0, 0},      // index text must be the decimal text
             TCase{"0:-2147483648", 0, -Big - 1, Big, 0, -Big - 1},
             TCase{"0:3 1:4", 1, -Big, Big, 0, 4}, // blanks split too
             TCase{"0: 3", 0, -Big, Big, 6, 6},    // so a pair must not contain one
             TCase{"0:$10", 0, -Big, Big, 0, 16},
             TCase{"0:5", 0, 0, 2, 0, 0}, // picture index beyond the last picture
             TCase{"", 0, -Big, Big, 4, 4},
             TCase{"0", 0, -Big, Big, 4, 4},
         }) {
        const TPngFrameList List(Case.Text);
        EXPECT_EQ(Case.Expected, List.Value(Case.Frame, Case.Min, Case.Max, Case.Default))
            << '"' << Case.Text << "\" frame " << Case.Frame;
    }
}

TEST(PngAnimationBuilder, MakesOneFramePerPictureWithItsPlacement) {
    const TPngObjectAry Source = Pictures(3);
    // The three texts give left, top and play count per frame. Frame 0 gets left 3, frame 1 gets
    // top 8 and play count 3, and frame 2 gets left -4. 0:0 is outside the play-count range, so
    // frame 0 keeps play count 1.
    const TPngAnimationPic Animation = BuildPngAnimation(Source, {75, "0:3,2:-4", "1:8", "0:0,1:3"});
    EXPECT_EQ(75, Animation.FrameInterval);
    ASSERT_EQ(3u, Animation.Frames.size());
    EXPECT_EQ(3, Animation.Frames[0].FrameLeft);
    EXPECT_EQ(0, Animation.Frames[0].FrameTop);
    EXPECT_EQ(1, Animation.Frames[0].PlayCount);
    EXPECT_EQ(8, Animation.Frames[1].FrameTop);
    EXPECT_EQ(3, Animation.Frames[1].PlayCount);
    EXPECT_EQ(-4, Animation.Frames[2].FrameLeft);
    for (int Index = 0; Index < 3; ++Index)
        EXPECT_EQ(Index + 1, Animation.Frames[static_cast<std::size_t>(Index)].Picture.Width());
}

TEST(PngAnimationBuilder, FrameTablePicksPicturesByIndexAndFallsBackToTheFirst) {
    const TPngObjectAry Source = Pictures(3);
    TConfigAlterPngAnimation Config;
    Config.TotalFrameCount = 5;
    Config.FrameInterval = 40;
    // With three pictures, frames 0 and 1 take picture 2 (width 3), and frame 3 takes picture 1
    // (width 2). Frame 2 asks for the missing picture 5 and frame 4 has no pair, so both get
    // picture 0 (width 1).
    Config.FramePicIndex = "0:2,1:2,2:5,3:1";
    Config.FramePlayCount = "4:6";
    const TPngAnimationPic Animation = BuildAlterPngAnimation(Source, Config);
    EXPECT_EQ(40, Animation.FrameInterval);
    ASSERT_EQ(5u, Animation.Frames.size());
    const int ExpectedWidths[] = {3, 3, 1, 2, 1};
    for (std::size_t Index = 0; Index < 5; ++Index)
        EXPECT_EQ(ExpectedWidths[Index], Animation.Frames[Index].Picture.Width()) << Index;
    EXPECT_EQ(6, Animation.Frames[4].PlayCount);
    EXPECT_EQ(Animation.Frames[0].Picture.Image().cacheKey(), Animation.Frames[1].Picture.Image().cacheKey())
        << "one picture serves both frames without a copy of its pixels";
    // With no pictures there is nothing to fall back to, so an empty source throws.
    EXPECT_THROW(BuildAlterPngAnimation(TPngObjectAry(), Config), std::logic_error);
}
