// The generated red skin, loaded once per program: its picture layout and every picture. Shared by the
// card-control tests and benchmarks.
#pragma once

#include "resources/TemplateImageResMgr.h"
#include "resources/TemplatePicConfigMgr.h"

#include <QEvent>
#include <QPoint>

class QWidget;

struct TRedSkin {
    TRedSkin();
    TTemplatePicConfigMgr Layout;
    TTemplateImageResMgr Images{Layout};
};

const TRedSkin& RedSkin();

// A mouse press, move, release or double click of Button at the point, delivered to the widget as the
// platform does: the button is held during a press, a move and a double click.
void SendMouse(QWidget& Widget, QEvent::Type Type, QPoint At, Qt::MouseButton Button = Qt::LeftButton);

// A widget's tooltip as the text a player reads (tooltips of outside text are written as rich text).
QString PlainToolTip(const QWidget& Widget);
