// The look of a picture button in its four states (0 normal, 1 hover, 2 pressed, 3 disabled): a picture,
// a font with its colour, a caption and the caption's position for each. The skin owns its pictures (as
// shared copies of the image manager's) and fonts; buttons keep a reference to it.
#pragma once

#include "resources/TemplateImageGlobalST.h"

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QString>

class QPainter;

#include <array>

class TPluginPictureButtonSkin {
public:
    static constexpr int CStateCount = 4;

    TPluginPictureButtonSkin();

    // State from 0 to 3; anything else is ignored or gives an empty value.
    void SetPicture(int State, const TPngObject& Picture);
    void SetPictures(const TPngButtonPictures& Pictures);
    void SetFont(int State, const QFont& Font, const QColor& Color);
    void SetCaption(int State, const QString& Caption);
    void SetTextPos(int State, QPoint Pos);

    const TPngObject& Picture(int State) const;
    const QFont& Font(int State) const;
    const QColor& FontColor(int State) const;
    const QString& Caption(int State) const;
    QPoint TextPos(int State) const;

    // Draws the state's picture at (0, 0) and, when the state has a caption, the caption at its position
    // in the state's font on a transparent background.
    void Draw(QPainter& Canvas, int State) const;

private:
    struct TFace {
        TPngObject Picture;
        QFont Font;
        QColor FontColor = Qt::black;
        QString Caption;
        QPoint TextPos;
    };
    static bool ValidState(int State) { return State >= 0 && State < CStateCount; }
    const TFace& Face(int State) const;

    std::array<TFace, CStateCount> FFaces;
};
