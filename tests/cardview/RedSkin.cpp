/*
 * Loads the generated red skin once and gives the card tests helpers to deliver mouse events and
 * to read tooltips. The layout pack and picture configuration load before the images, which are
 * built from that layout. RedSkin builds the instance on first use and returns the same one after
 * that.
 */
#include "cardview/RedSkin.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QTextDocument>
#include <QWidget>

#include <string>

TRedSkin::TRedSkin() {
    Layout.PackMgr().LoadPack(std::string(GENERATED_SKIN_FOLDER) + "/GameImageRed.dat");
    Layout.LoadPicConfig();
    Images.LoadImages(GENERATED_SKIN_FOLDER);
}

const TRedSkin& RedSkin() {
    static const TRedSkin Skin;
    return Skin;
}

void SendMouse(QWidget& Widget, QEvent::Type Type, QPoint At, Qt::MouseButton Button) {
    const Qt::MouseButtons Held =
        Type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Button);
    // A move reports the buttons held, not a button of its own.
    const Qt::MouseButton Changed = Type == QEvent::MouseMove ? Qt::NoButton : Button;
    QMouseEvent Event(Type, At, Widget.mapToGlobal(At), Changed, Held, Qt::NoModifier);
    QCoreApplication::sendEvent(&Widget, &Event);
}

QString PlainToolTip(const QWidget& Widget) {
    QTextDocument Hint;
    Hint.setHtml(Widget.toolTip());
    return Hint.toPlainText();
}
