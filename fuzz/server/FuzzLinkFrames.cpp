// link_frames: the link's frame decoder takes a byte stream once in one piece and once in the pieces the
// first input byte draws, as a socket hands it what each read brought. Both must give the same bodies and
// break at the same point, and between reads the decoder holds less than one whole frame. Each body goes
// on to both decoders of the link codec.
#include "common/FuzzCheck.h"
#include "link/DdzLinkError.h"
#include "link/DdzLinkFrame.h"
#include "link/DdzLinkFrameDecoder.h"
#include "server/LinkBodyChecks.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <vector>

namespace {

using TBody = std::vector<std::uint8_t>;

struct TOutcome {
    std::vector<TBody> Bodies;
    bool Broken = false;
};

// The lengths of the pieces: 1 to 64 bytes drawn from the seed; seed 0 gives a byte at a time.
class TPieces {
public:
    explicit TPieces(std::uint8_t Seed) : FSeed(Seed) {}
    std::size_t Next() {
        FState = static_cast<std::uint8_t>(FState * 73 + FSeed);
        return 1 + FState % 64;
    }

private:
    std::uint8_t FSeed;
    std::uint8_t FState = 0;
};

struct TWhole {
    std::size_t Next() { return std::numeric_limits<std::size_t>::max(); }
};

// Takes every whole body after a read, as the link does; false once the stream is broken.
bool TakeBodies(TDdzLinkFrameDecoder& Decoder, TOutcome& Out) {
    try {
        while (auto Body = Decoder.Next())
            Out.Bodies.push_back(std::move(*Body));
    } catch (const EDdzLinkError&) {
        Out.Broken = true;
        return false;
    }
    FuzzCheck(Decoder.Buffered() < TDdzLinkFrame::HeaderSize + TDdzLinkFrame::MaxBody,
              "the decoder holds less than one whole frame between reads");
    return true;
}

template <typename TPieceLengths>
TOutcome Decode(std::span<const std::uint8_t> Stream, TPieceLengths Pieces) {
    TDdzLinkFrameDecoder Decoder;
    TOutcome Out;
    for (std::size_t At = 0; At < Stream.size();) {
        const std::size_t Count = std::min(Pieces.Next(), Stream.size() - At);
        Decoder.Feed(Stream.subspan(At, Count));
        At += Count;
        if (!TakeBodies(Decoder, Out)) break;
    }
    return Out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    if (Size == 0) return 0;
    const std::span<const std::uint8_t> Stream(Data + 1, Size - 1);
    const TOutcome Whole = Decode(Stream, TWhole{});
    const TOutcome Pieces = Decode(Stream, TPieces(Data[0]));
    FuzzCheck(Pieces.Bodies == Whole.Bodies && Pieces.Broken == Whole.Broken,
              "a stream gives the same bodies whatever pieces it arrives in");
    for (const TBody& Body : Whole.Bodies) {
        CheckHostBody(Body);
        CheckServerBody(Body);
    }
    return 0;
}
