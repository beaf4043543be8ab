// The frames of every animation folder: the ready button's idle shimmer, the low-cards warning lamp, the
// landlord and farmer signs, the results' winner banners, the bomb, the straight and pair straight, the
// cannot-beat notice, and the pictures of the plane and the rocket that their frame tables move across
// the table.
#pragma once

#include "skin-builder/ButtonArt.h"
#include "skin-builder/SkinScheme.h"

#include <QImage>

#include <vector>

class TAnimationArt {
public:
    explicit TAnimationArt(const TSkinScheme& Scheme) : FScheme(Scheme) {}

    // The ready button's normal face with a shine that sweeps across it.
    std::vector<QImage> Ready(const QImage& Face) const;
    std::vector<QImage> Warning() const;
    std::vector<QImage> UserState(bool Landlord) const;
    std::vector<QImage> Winner(bool Landlord) const;
    std::vector<QImage> Bomb() const;
    // The straight ("顺子") or the pair straight ("连对").
    std::vector<QImage> Series(bool Pairs) const;
    std::vector<QImage> NoBiggerCard() const;
    std::vector<QImage> Plane() const;
    std::vector<QImage> Rocket() const;

private:
    const TSkinScheme& FScheme;
};
