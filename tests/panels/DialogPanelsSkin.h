// The dialog, action and option panels dressed from the generated red skin the way the table form dresses
// them, on a coloured stand-in for the table; shots of them kept in /tmp/panels-dialogs for looking at.
#pragma once

#include "panels/PluginAction50.h"
#include "panels/PluginDialog50.h"
#include "panels/PluginOption50.h"

#include <QColor>
#include <QImage>
#include <QString>

// The colour of the stand-in table under the panels.
inline const QColor TableColour(40, 120, 200);

// A window of the table's size filled with TableColour.
void PaintAsTable(QWidget& Table);

void DressFromSkin(TPluginDialog50& Dialog);
void DressFromSkin(TPluginAction50& Action);
void DressFromSkin(TPluginOption50& Option);

// The widget's rectangle as its parent shows it: everything painted there, the panel and what lies beneath.
QImage GrabInParent(QWidget& Widget);
// Saves the picture as /tmp/panels-dialogs/<Name>.png.
void SaveShot(const QImage& Picture, const QString& Name);
