// Seeds of fuzz_pictures: [kind][a][b][c] and a payload (see FuzzPictures.cpp), the pictures drawn by the
// skin builder and encoded by our writers.
#include "resources/SeedArt.h"
#include "resources/WriteSeeds.h"
#include "skin-builder/ButtonArt.h"
#include "skin-builder/SkinLayout.h"

namespace {

// The same order as TKind in FuzzPictures.cpp, which takes the first byte modulo 6. Reordering
// either one makes the seeds test the wrong kind.
enum : std::uint8_t { Png, Bmp, Jpeg, PngStrip, BmpList, FrameLists };

// A frame list as the skin layout writes it.
TSeedBytes FrameList(int Count, int Modulo) {
    // Frame i shows picture i % Modulo. For example, Count 12 and Modulo 3 gives 0, 1, 2, 0, …
    // over the target's three pictures.
    return SeedBytesOf(TSkinLayout::FrameList(
        Count, [Modulo](int Frame) { return Frame % Modulo; }, 0));
}

} // namespace

void WritePictureSeeds(TSeedFolder& Seeds) {
    const TSeedBytes Digits = SkinFileBytes(SeedDigitStrip(), TSkinFileKind::Png);
    const QImage Cloth = SeedCloth();

    // Plain decoding ignores a, b and c, so they are left at 0.
    Seeds.Put("pictures", "png-digits", Prefixed({Png, 0, 0, 0}, Digits));
    Seeds.Put("pictures", "png-blank", Prefixed({Png, 0, 0, 0}, BlankPngBytes(16, 4)));
    // Each "claims-60000" seed declares 60000 x 60000 pixels, beyond what the decoders accept, to
    // reach their size checks.
    Seeds.Put("pictures", "png-claims-60000", Prefixed({Png, 0, 0, 0}, PngClaiming(60000, 60000)));
    Seeds.Put("pictures", "bmp-keyed-strip",
              Prefixed({Bmp, 0, 0, 0}, SkinFileBytes(SeedKeyedButtonStrip(), TSkinFileKind::Bmp)));
    Seeds.Put("pictures", "bmp-corvin", Prefixed({Bmp, 0, 0, 0}, CorvinBmpBytes(Cloth.scaled(12, 8))));
    Seeds.Put("pictures", "bmp-claims-60000", Prefixed({Bmp, 0, 0, 0}, BmpClaiming(60000, 60000)));
    Seeds.Put("pictures", "jpeg-cloth", Prefixed({Jpeg, 0, 0, 0}, JpegBytes(Cloth, 90)));
    Seeds.Put("pictures", "jpeg-skin", Prefixed({Jpeg, 0, 0, 0}, SkinFileBytes(Cloth, TSkinFileKind::Jpeg)));
    Seeds.Put("pictures", "jpeg-claims-60000", Prefixed({Jpeg, 0, 0, 0}, JpegClaiming(60000, 60000)));
    // Tiles of 7 x 10 pixels, 1 pixel apart, match the digit strip. The four tiles the target cuts
    // use 4·7 + 3·1 = 31 pixels of its width.
    Seeds.Put("pictures", "strip-digits", Prefixed({PngStrip, 7, 10, 1}, Digits));
    Seeds.Put("pictures", "strip-close-button",
              Prefixed({PngStrip, 10, 10, 1},
                       SkinFileBytes(TButtonArt::Strip(SeedCloseButton(), 1), TSkinFileKind::Png)));
    Seeds.Put("pictures", "list-close-button",
              Prefixed({BmpList, 10, 10, 1}, SkinFileBytes(SeedKeyedButtonStrip(), TSkinFileKind::Bmp)));
    // a = 12 and b = 0 give 12 + 256·0 = 12 frames, the length of the list. c = 40 sets the
    // interval in milliseconds.
    Seeds.Put("pictures", "frames-by-three", Prefixed({FrameLists, 12, 0, 40}, FrameList(12, 3)));
    // An interval of 0, with a list that uses only the first two of the three pictures.
    Seeds.Put("pictures", "frames-by-two", Prefixed({FrameLists, 5, 0, 0}, FrameList(5, 2)));
}
