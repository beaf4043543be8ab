// The host's face pictures: cartoon heads, each drawn from its number (skin, hair, clothes, background and
// an accessory vary), as a strip of small faces for the host's face list ("FaceList.png": FaceCount faces
// of TSkinGeometry::Face side by side, face n at x = n * width) and one large picture per face
// ("Big/<n>.png").
#pragma once

#include <QImage>
#include <QSize>

class TFaceArt {
public:
    static constexpr int FaceCount = 16;
    static constexpr QSize BigSize{128, 128};

    static QImage FaceList();
    static QImage BigFace(int Index);
    // Face Index at any square size.
    static QImage Face(int Index, int Side);
};
