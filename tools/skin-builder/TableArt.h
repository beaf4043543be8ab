// The window frame ("MainFrame.png", whose magenta corners shape the window) and the table cloths
// ("TableBack%.2d.jpg"). The game area covers the whole window, so every cloth carries the frame's title bar
// and borders around its felt; the frame picture shows the first cloth's felt.
#pragma once

#include "skin-builder/SkinScheme.h"

#include <QImage>

class TTableArt {
public:
    explicit TTableArt(const TSkinScheme& Scheme) : FScheme(Scheme) {}

    QImage MainFrame() const;
    // Cloth Index of the scheme's cloths.
    QImage Cloth(int Index) const;
    int ClothCount() const { return static_cast<int>(FScheme.Cloths.size()); }

private:
    void DrawChrome(QPainter& Painter) const;
    void DrawFelt(QImage& Image, int Index) const;

    const TSkinScheme& FScheme;
};
