// Tools on PNG pictures beyond decoding: a blank RGBA picture made by writing a real PNG file and decoding
// it, and compositing one picture over a rectangle of another. The PNG divider builds its tiles with both.
#pragma once

#include "resources/MemoryStream.h"
#include "resources/PngObject.h"

#include <QPoint>
#include <QRect>

// Appends a complete PNG file of Width x Height pixels, every pixel white and fully transparent: the
// signature, IHDR, pHYs, IDAT and IEND chunks (see ChunkProcessor.h). Sizes from 1 to
// TPngObject::CMaxSide, std::logic_error otherwise.
void WriteBlankPng(int Width, int Height, TMemoryStream& Stream);

// Writes the blank PNG file into a memory stream and decodes it into Picture.
void CreateBlankPng(int Width, int Height, TPngObject& Picture);

// Draws Source over Dest inside DestRect: destination pixel (x, y) takes source pixel
// (x + SourceOffset.x - left, y + SourceOffset.y - top), where left and top are the rectangle's corner
// clipped to 0. The rectangle is clipped to Dest and to the part that Source covers. Per pixel, with the
// alphas sA and dA: A = 65025 - (255 - sA)(255 - dA); colour = (255 sA source + (255 - sA) dA dest) / A
// and alpha = A / 255, both rounded to the nearest integer; A = 0 gives white. On a blank destination this
// copies the source exactly, except that pixels of alpha 0 become white.
// Dest and Source must be different pictures and the offset must not be negative (std::logic_error).
void DrawPngOnPng(TPngObject& Dest, const TPngObject& Source, const QRect& DestRect, QPoint SourceOffset);
