// The 90 emoticons of the chat, in the order of their codes "/000" ... "/089": faces with their
// expressions, then objects and hand signs. Each is a small transparent picture; the grid for the chat's
// image list puts them in rows of ten.
#pragma once

#include <QImage>
#include <QSize>

class TEmotionArt {
public:
    static constexpr int Count = 90;

    static QImage Emotion(int Index, QSize Size);
    // All emoticons in a grid of Columns per row with Gap pixels between neighbours.
    static QImage Grid(QSize Size, int Columns, int Gap);
};
