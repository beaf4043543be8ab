/*
 * Turns decoded pictures and the layout's frame-list texts into animation frames. TFramePlacement
 * parses the offset and play-count lists once, then reads them by frame index. The frame-table
 * variant also reads a picture index per frame, so its frame count comes from the config rather
 * than from the pictures.
 */
#include "resources/PngAnimationBuilder.h"

#include "resources/PngFrameList.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace {

// Offsets accept the whole int32 range, so only a missing or non-numeric entry falls back to 0.
constexpr std::int32_t CMinInt = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t CMaxInt = std::numeric_limits<std::int32_t>::max();

// The offsets and play counts of every frame.
class TFramePlacement {
public:
    TFramePlacement(const std::string& Left, const std::string& Top, const std::string& PlayCount)
        : FLeft(Left), FTop(Top), FPlayCount(PlayCount) {}

    TPngAnimationFrame Frame(int Index, const TPngObject& Picture) const {
        // A play count below 1, e.g. "3:0", is out of range and becomes the default 1.
        return {FLeft.Value(Index, CMinInt, CMaxInt, 0), FTop.Value(Index, CMinInt, CMaxInt, 0),
                FPlayCount.Value(Index, 1, CMaxInt, 1), Picture};
    }

private:
    TPngFrameList FLeft, FTop, FPlayCount;
};

} // namespace

TPngAnimationPic BuildPngAnimation(const TPngObjectAry& Pictures, const TConfigPngFrame& Config) {
    const TFramePlacement Placement(Config.FrameLeft, Config.FrameTop, Config.FramePlayCount);
    TPngAnimationPic Animation;
    Animation.FrameInterval = Config.FrameInterval;
    Animation.Frames.reserve(Pictures.size());
    for (std::size_t Index = 0; Index < Pictures.size(); ++Index)
        Animation.Frames.push_back(Placement.Frame(static_cast<int>(Index), *Pictures[Index]));
    return Animation;
}

TPngAnimationPic BuildAlterPngAnimation(const TPngObjectAry& Pictures,
                                        const TConfigAlterPngAnimation& Config) {
    if (Pictures.empty()) throw std::logic_error("Assertion failed: frame-table animation without pictures");
    const TFramePlacement Placement(Config.FrameLeft, Config.FrameTop, Config.FramePlayCount);
    const TPngFrameList PicIndex(Config.FramePicIndex);
    // Pictures is not empty here, so size() - 1 cannot wrap; with 3 pictures the indexes 0 ... 2
    // are accepted and "5:7" gives picture 0.
    const auto LastPicture = static_cast<std::int32_t>(Pictures.size() - 1);
    TPngAnimationPic Animation;
    Animation.FrameInterval = Config.FrameInterval;
    // A negative TotalFrameCount reserves nothing, and the loop below then makes no frame.
    Animation.Frames.reserve(static_cast<std::size_t>(std::max(Config.TotalFrameCount, 0)));
    for (int Index = 0; Index < Config.TotalFrameCount; ++Index) {
        // The range check in Value keeps Picture inside Pictures, so the subscript below stays in
        // bounds.
        const std::int32_t Picture = PicIndex.Value(Index, 0, LastPicture, 0);
        Animation.Frames.push_back(Placement.Frame(Index, *Pictures[static_cast<std::size_t>(Picture)]));
    }
    return Animation;
}
