// A list of equal-size bitmaps, each drawn with one colour transparent (what the chat buttons, the
// emoticons and the dialog buttons are drawn from). Each image is kept ready to draw: 32-bit with the
// transparent colour's pixels turned fully transparent.
#pragma once

#include "resources/CorvinBitmap.h"

#include <QImage>

#include <cstdint>
#include <memory>
#include <vector>

class TBitmapImageList {
public:
    // Sets the size of the images and empties the list.
    void SetSize(int Width, int Height);
    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    int Count() const { return static_cast<int>(FImages.size()); }

    // Appends the bitmap, which must have the list's size (std::logic_error otherwise); its pixels of
    // TransColor (a platform colour: red in the lowest byte, then green, then blue) become transparent.
    void AddMasked(const TCorvinBitmap& Bitmap, std::int32_t TransColor);
    // Format_ARGB32_Premultiplied; Index from 0 to Count() - 1.
    const QImage& Image(int Index) const { return FImages.at(static_cast<std::size_t>(Index)); }

    // Expires when this list is destroyed: what a control that shows the list keeps, so that it never
    // draws from a freed list. A copy or a moved-to list has a token of its own.
    std::weak_ptr<const void> LifeToken() const { return FLifeToken.Token; }

private:
    struct TLifeToken {
        TLifeToken() = default;
        TLifeToken(const TLifeToken&) {}
        TLifeToken& operator=(const TLifeToken&) { return *this; }
        std::shared_ptr<char> Token = std::make_shared<char>();
    };

    int FWidth = 0;
    int FHeight = 0;
    std::vector<QImage> FImages;
    TLifeToken FLifeToken;
};
