// The loose pictures of the image folder, shared by both skins: the logo on the title bar ("Logo1.png"),
// the advertisement strip ("Ad.png") and the window icon ("Icon.bmp", whose bottom-left colour the table
// draws transparent).
#pragma once

#include <QImage>

class TBrandArt {
public:
    static QImage Logo();
    static QImage Ad();
    static QImage Icon();
};
