// Digit strips: ten tiles for 0 ... 9, or twelve tiles for a sign, a minus and 0 ... 9, in one of the
// table's number styles.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

enum class TDigitStyle {
    CardCount,    // white on the card-count badge
    CardCountBig, // yellow, for the badge's flash
    Score,        // gold, base score and multiple
    Clock,        // dark red on the clock's face
    Multiple,     // gold, the result panel's multiples; the sign tile is a times sign
    Change,       // white, another player's score change
    SelfChange,   // gold, the local player's score change
    Recent,       // white, the count of recent games
};

class TNumberArt {
public:
    // Ten tiles, 0 ... 9, Gap pixels apart.
    static QImage Digits(QSize Tile, int Gap, TDigitStyle Style);
    // Twelve tiles: the sign for values of 0 and above, the minus, then 0 ... 9.
    static QImage SignedDigits(QSize Tile, int Gap, TDigitStyle Style);
    // One tile.
    static QImage Glyph(QSize Tile, const QString& Text, TDigitStyle Style);
};
