/*
 * Copies a skin layout's values onto panel widgets: position, colours, pictures, fonts, captions
 * and the panels' own geometry setters. Three local helpers carry the shared rules: a size is
 * applied only when both sides are positive, a caption only when non-empty, and a colour only when
 * PlatformColor gives a valid QColor. DressActionPanel builds on DressLovelyPanel and
 * DressPanelButtons with the same panel layout.
 */
#include "table/TablePanelDressing.h"

#include "controls/LovelyPanel.h"
#include "controls/PlatformColor.h"
#include "controls/SkinFont.h"
#include "panels/PanelButtons.h"
#include "panels/PluginAction50.h"
#include "resources/TemplateImageResMgr.h"

#include <QCheckBox>

namespace {

// A rectangle with zero or negative width or height moves the widget but keeps its size; for
// example Left 10, Top 20, Width 0 only moves it to (10, 20).
void Place(QWidget& Widget, const TConfigRect& Rect) {
    Widget.move(Rect.Left, Rect.Top);
    if (Rect.Width > 0 && Rect.Height > 0) Widget.resize(Rect.Width, Rect.Height);
}

void SetCaption(QWidget& Widget, const std::string& Caption) {
    if (!Caption.empty()) Widget.setWindowTitle(QString::fromStdString(Caption));
}

// The layout's "no colour" leaves the role as it is. True when the colour was set.
bool SetColour(QWidget& Widget, QPalette::ColorRole Role, std::int32_t Value) {
    const QColor Colour = PlatformColor(Value);
    if (!Colour.isValid()) return false;
    // A widget's palette can only be replaced as a whole, so it is copied, changed and set back.
    QPalette Colours = Widget.palette();
    Colours.setColor(Role, Colour);
    Widget.setPalette(Colours);
    return true;
}

} // namespace

void SetBackColour(QWidget& Widget, std::int32_t Colour) {
    // Auto-fill follows the outcome, so with no valid colour the background is left unfilled, and
    // an auto-fill switched on earlier is switched off.
    Widget.setAutoFillBackground(SetColour(Widget, Widget.backgroundRole(), Colour));
}

void DressLovelyPanel(TLovelyPanel& Panel, const TConfigPanel& Layout, const TPngObject& Picture) {
    Place(Panel, Layout.Rect);
    Panel.SetCenterX(Layout.Center.CenterX);
    Panel.SetCenterY(Layout.Center.CenterY);
    // Unlike the font and title colours, the transparent colour is passed even when invalid, so
    // the panel receives the layout's "no colour" as an invalid QColor.
    Panel.SetTransparentColor(PlatformColor(Layout.Center.TransparentColor));
    Panel.SetPicture(Picture.Image());
    // A font size of zero or less keeps the panel's current font.
    if (Layout.FontSize > 0) Panel.setFont(SkinFont(Layout.FontSize, false));
    SetColour(Panel, Panel.foregroundRole(), Layout.FontColor);
    SetCaption(Panel, Layout.Caption);
    Panel.SetTitleLeft(Layout.TitleLeft);
    Panel.SetTitleTop(Layout.TitleTop);
    Panel.SetTitleRight(Layout.TitleRight);
    Panel.SetTitleHeight(Layout.TitleHeight);
    // The title colour is set only when valid, while the shadow colour below is passed as it is,
    // valid or not.
    if (const QColor Title = PlatformColor(Layout.TitleColor); Title.isValid()) Panel.SetTitleColor(Title);
    Panel.SetTitleShadowColor(PlatformColor(Layout.TitleShadowColor));
}

void DressPanelButtons(TPanelButtons& Buttons, const TConfigPanel& Layout,
                       const TTemplateImageResMgr& Images) {
    Buttons.SetButtonImages(&Images.ImageListDialogButton);
    Buttons.SetCloseImages(&Images.ImageListDialogClose);
    Buttons.SetButtonBottomSpace(Layout.ButtonBottomSpace);
    Buttons.SetCloseTop(Layout.CloseTop);
    Buttons.SetCloseRight(Layout.CloseRight);
}

void DressActionPanel(TPluginAction50& Panel, const TConfigPluginAction& Layout,
                      const TTemplateImageResMgr& Images) {
    // The action panel is dressed as a lovely panel with its back picture and then gets its
    // buttons, both from Layout.Panel; the editor's spaces come from Layout.Margins.
    DressLovelyPanel(Panel, Layout.Panel, Images.PluginActionBack);
    DressPanelButtons(Panel.Buttons(), Layout.Panel, Images);
    Panel.SetEditorLeftSpace(Layout.Margins.ViewLeftSpace);
    Panel.SetEditorTopSpace(Layout.Margins.ViewTopSpace);
    Panel.SetEditorRightSpace(Layout.Margins.ViewRightSpace);
    Panel.SetEditorBottomSpace(Layout.Margins.ViewBottomSpace);
    // The editor colours are passed unchecked, so an invalid colour reaches the panel as it is.
    Panel.SetEditorColor(PlatformColor(Layout.EditorBackColor));
    Panel.SetEditorFontColor(PlatformColor(Layout.EditorFontColor));
}

void DressSettingCheckBox(QCheckBox& Box, const TConfigSettingCheckBox& Layout) {
    Place(Box, Layout.Rect);
    if (!Layout.Caption.empty()) Box.setText(QString::fromStdString(Layout.Caption));
    // SetBackColour leaves the box unfilled on "no colour"; the font colour goes through the same
    // validity check.
    SetBackColour(Box, Layout.Color);
    SetColour(Box, Box.foregroundRole(), Layout.FontColor);
}
