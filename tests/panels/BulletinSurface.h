// What the bulletin and the pop-up toggles are drawn over in their tests: a table that paints itself with a
// picture (the skin's table cloth) or one colour, and the shots kept in /tmp/panels-bulletin for looking at.
#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <QWidget>

class TBulletinSurface : public QWidget {
public:
    // A table of the picture's size showing it.
    explicit TBulletinSurface(const QImage& Cloth);
    // A table of the size in one colour.
    TBulletinSurface(QSize Size, const QColor& Colour);

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    QImage FCloth;
    QColor FColour;
};

// The skin's first table cloth.
const QImage& SkinCloth();
// Saves the picture as /tmp/panels-bulletin/<Name>.png.
void SaveBulletinShot(const QImage& Picture, const QString& Name);
