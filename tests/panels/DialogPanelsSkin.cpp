/*
 * Gives dialog tests a table-sized window in TableColour, dresses the dialog, action and option
 * panels from the red skin's layout and images, and grabs and saves what a panel looks like inside
 * its parent. GrabInParent needs the widget to have a parent.
 */
#include "panels/DialogPanelsSkin.h"

#include "cardview/RedSkin.h"
#include "controls/PlatformColor.h"
#include "table/TablePanelDressing.h"

#include <QDir>

void PaintAsTable(QWidget& Table) {
    Table.resize(1024, 734);
    QPalette Colours = Table.palette();
    Colours.setColor(QPalette::Window, TableColour);
    Table.setPalette(Colours);
    Table.setAutoFillBackground(true);
}

void DressFromSkin(TPluginDialog50& Dialog) {
    const TTemplatePicConfig& Layout = RedSkin().Layout;
    DressLovelyPanel(Dialog, Layout.PluginDialog, RedSkin().Images.PluginDialogBack);
    DressPanelButtons(Dialog.Buttons(), Layout.PluginDialog, RedSkin().Images);
    // Life count 30 gives the hub question its "(30)". Select spaces 9, 3, 4 and 5 are the insets
    // the layout and message tests measure against.
    Dialog.SetLifeCount(30);
    Dialog.SetSelectLeftSpace(9);
    Dialog.SetSelectTopSpace(3);
    Dialog.SetSelectRightSpace(4);
    Dialog.SetSelectBottomSpace(5);
    Dialog.SetSelectColor(PlatformColor(16444885));
}

void DressFromSkin(TPluginAction50& Action) {
    DressActionPanel(Action, RedSkin().Layout.PluginAction, RedSkin().Images);
}

void DressFromSkin(TPluginOption50& Option) {
    const TTemplatePicConfig& Layout = RedSkin().Layout;
    DressLovelyPanel(Option, Layout.PluginSetting, RedSkin().Images.PluginSettingBack);
    DressPanelButtons(Option.Buttons(), Layout.PluginSetting, RedSkin().Images);
}

QImage GrabInParent(QWidget& Widget) {
    // RGB32 keeps every pixel opaque, so shots compare colour by colour.
    return Widget.parentWidget()->grab(Widget.geometry()).toImage().convertToFormat(QImage::Format_RGB32);
}

void SaveShot(const QImage& Picture, const QString& Name) {
    QDir().mkpath("/tmp/panels-dialogs");
    Picture.save("/tmp/panels-dialogs/" + Name + ".png");
}
