/*
 * Tests the length-prefixed framing of the link. TDdzLinkFrame::Encode puts a four-byte length,
 * lowest byte first, in front of a body, and it refuses empty or oversize bodies.
 * TDdzLinkFrameDecoder takes bytes through Feed and gives back one whole body per Next call. It
 * gives nothing while a frame is still incomplete and throws EDdzLinkError on a bad length. The
 * helpers build bodies with varied bytes, raw length headers and joined streams, so a stream can
 * be cut anywhere or broken on purpose.
 */
#include "link/DdzLinkFrameDecoder.h"

#include "link/DdzLinkError.h"
#include "link/DdzLinkFrame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using TBytes = std::vector<std::uint8_t>;

// Bytes run Seed, Seed+7, Seed+14 and so on, wrapping at 256 (Seed 3 at I 40 gives 283, kept as
// 27), so a body cut at the wrong place does not compare equal.
TBytes Body(std::size_t Size, std::uint8_t Seed) {
    TBytes Bytes(Size);
    for (std::size_t I = 0; I < Size; ++I)
        Bytes[I] = static_cast<std::uint8_t>(Seed + I * 7);
    return Bytes;
}

// Builds a bare header with no body behind it, lowest byte first as Encode writes it, so a test
// can send any length, including ones Encode refuses.
TBytes LengthBytes(std::uint32_t Length) {
    return {static_cast<std::uint8_t>(Length), static_cast<std::uint8_t>(Length >> 8),
            static_cast<std::uint8_t>(Length >> 16), static_cast<std::uint8_t>(Length >> 24)};
}

void Append(TBytes& Stream, const TBytes& Bytes) {
    Stream.insert(Stream.end(), Bytes.begin(), Bytes.end());
}

} // namespace

TEST(DdzLinkFrame, EncodesTheLengthInFrontOfTheBody) {
    EXPECT_EQ(TDdzLinkFrame::Encode(TBytes{0xAB, 0xCD}), (TBytes{0x02, 0, 0, 0, 0xAB, 0xCD}));
    EXPECT_EQ(TDdzLinkFrame::Encode(TBytes(TDdzLinkFrame::MaxBody)).size(), TDdzLinkFrame::MaxBody + 4);
    EXPECT_THROW(TDdzLinkFrame::Encode({}), EDdzLinkError);
    EXPECT_THROW(TDdzLinkFrame::Encode(TBytes(TDdzLinkFrame::MaxBody + 1)), EDdzLinkError);
}

// The same stream fed in pieces of every size gives the same bodies, and the decoder never holds more than
// one body and one piece.
TEST(DdzLinkFrameDecoder, CutsAStreamFedInAnyPiecesIntoItsBodies) {
    const std::vector<TBytes> Bodies = {Body(1, 1), Body(300, 2), Body(TDdzLinkFrame::MaxBody, 3), Body(5, 4),
                                        Body(65537, 5)};
    TBytes Stream;
    for (const TBytes& Each : Bodies)
        Append(Stream, TDdzLinkFrame::Encode(Each));

    for (const std::size_t Piece :
         {std::size_t{1}, std::size_t{2}, std::size_t{3}, std::size_t{5}, std::size_t{4093}, Stream.size()}) {
        SCOPED_TRACE("pieces of " + std::to_string(Piece));
        TDdzLinkFrameDecoder Decoder;
        std::vector<TBytes> Out;
        for (std::size_t At = 0; At < Stream.size(); At += Piece) {
            // The last piece may be shorter than Piece, and a Piece equal to the stream size feeds
            // the whole stream in one call.
            const std::size_t Count = std::min(Piece, Stream.size() - At);
            Decoder.Feed({Stream.data() + At, Count});
            while (auto Next = Decoder.Next())
                Out.push_back(std::move(*Next));
            // Once Next has nothing more, what is left is an incomplete frame, so it must be
            // shorter than the largest whole frame; a decoder that kept bytes of bodies it already
            // handed out would grow past this.
            ASSERT_LT(Decoder.Buffered(), TDdzLinkFrame::HeaderSize + TDdzLinkFrame::MaxBody);
        }
        EXPECT_EQ(Out, Bodies);
        EXPECT_EQ(Decoder.Buffered(), 0u);
    }
}

TEST(DdzLinkFrameDecoder, WaitsForAWholeHeaderAndBody) {
    TDdzLinkFrameDecoder Decoder;
    Decoder.Feed(TBytes{0x03, 0, 0});
    EXPECT_FALSE(Decoder.Next());
    Decoder.Feed(TBytes{0, 0xAA, 0xBB});
    EXPECT_FALSE(Decoder.Next());
    Decoder.Feed(TBytes{0xCC});
    EXPECT_EQ(Decoder.Next(), (TBytes{0xAA, 0xBB, 0xCC}));
    EXPECT_FALSE(Decoder.Next());
}

// A bad length is an error as soon as its four bytes are in, before any body, and the stream stays broken.
TEST(DdzLinkFrameDecoder, RefusesZeroAndOversizeLengths) {
    for (const std::uint32_t Length :
         {0u, static_cast<std::uint32_t>(TDdzLinkFrame::MaxBody + 1), 0x80000000u, 0xFFFFFFFFu}) {
        SCOPED_TRACE(Length);
        TDdzLinkFrameDecoder Decoder;
        TBytes Stream = TDdzLinkFrame::Encode(TBytes{0x42});
        Append(Stream, LengthBytes(Length));
        Decoder.Feed(Stream);
        // The good frame ahead of the bad header still comes out, and the good frame fed after it
        // does not, because the decoder stays failed.
        EXPECT_EQ(Decoder.Next(), TBytes{0x42});
        EXPECT_THROW(Decoder.Next(), EDdzLinkError);
        Decoder.Feed(TDdzLinkFrame::Encode(TBytes{0x43}));
        EXPECT_THROW(Decoder.Next(), EDdzLinkError);
    }
}
