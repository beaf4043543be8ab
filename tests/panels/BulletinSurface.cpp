/*
 * Implements the test table: a widget that paints its picture at the top left, or fills itself
 * with its one colour when no picture was given, plus the skin's first cloth and saving shots as
 * PNG files.
 */
#include "panels/BulletinSurface.h"

#include "cardview/RedSkin.h"
#include "resources/JPEGImage.h"

#include <QDir>
#include <QPainter>

TBulletinSurface::TBulletinSurface(const QImage& Cloth) : FCloth(Cloth) {
    resize(Cloth.size());
}

TBulletinSurface::TBulletinSurface(QSize Size, const QColor& Colour) : FColour(Colour) {
    resize(Size);
}

void TBulletinSurface::paintEvent(QPaintEvent*) {
    QPainter Canvas(this);
    if (FCloth.isNull()) {
        Canvas.fillRect(rect(), FColour);
    } else {
        Canvas.drawImage(0, 0, FCloth);
    }
}

const QImage& SkinCloth() {
    static const QImage Cloth = RedSkin().Images.TableBack.at(0)->Image();
    return Cloth;
}

void SaveBulletinShot(const QImage& Picture, const QString& Name) {
    QDir().mkpath("/tmp/panels-bulletin");
    Picture.save("/tmp/panels-bulletin/" + Name + ".png");
}
