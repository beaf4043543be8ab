// Small pictures for the seeds: drawn by the skin builder and encoded by our writers (the skin builder's
// encoder, the blank PNG writer, the bitmap's and the JPEG picture's writers), and pictures that claim a
// size far beyond what the decoders accept.
#pragma once

#include "common/SeedFolder.h"
#include "skin-builder/SkinPictureSet.h"

#include <QImage>

#include <cstdint>
#include <vector>

// Ten digits of 7 x 10 pixels, 1 pixel apart.
QImage SeedDigitStrip();
// The four states of a 10 x 10 close button.
std::vector<QImage> SeedCloseButton();
// The four close button states side by side, 1 pixel apart, over the panel colour with magenta for
// transparent: an image list bitmap as the skin stores it.
QImage SeedKeyedButtonStrip();
// A table cloth scaled down to 48 x 32 pixels.
QImage SeedCloth();

// The skin builder's encoding (PNG, JPEG at quality 92, 24-bit BMP).
TSeedBytes SkinFileBytes(const QImage& Picture, TSkinFileKind Kind);
TSeedBytes BlankPngBytes(int Width, int Height);
TSeedBytes CorvinBmpBytes(const QImage& Picture);
TSeedBytes JpegBytes(const QImage& Picture, int Quality);

// The PNG signature and a header of Width x Height pixels, and no image data.
TSeedBytes PngClaiming(std::uint32_t Width, std::uint32_t Height);
// A bitmap of a few pixels whose header claims Width x Height.
TSeedBytes BmpClaiming(std::int32_t Width, std::int32_t Height);
// A JPEG file of a few pixels whose frame header claims Width x Height.
TSeedBytes JpegClaiming(std::uint16_t Width, std::uint16_t Height);
