/*
 * Applies the skin layout's values to the user list and the plugin menu. DressUserList names the
 * columns, pairs each column tag with its layout width and hands them to DressListPanel.
 * DressListPanel places the panel, merges the layout's colours into the view's current ones, sets
 * the header pictures and then applies the widths.
 */
#include "panels/UserListDressing.h"

#include "controls/LovelyMenu.h"
#include "controls/PlatformColor.h"
#include "panels/PluginUser50.h"

namespace {

// The layout's colour, or the one there is when the layout gives none.
void Take(QColor& Colour, std::int32_t Value) {
    // An invalid result leaves Colour untouched.
    if (const QColor Given = PlatformColor(Value); Given.isValid()) Colour = Given;
}

} // namespace

void DressListPanel(QWidget& Panel, TCardQenListView& View, const TConfigRect& Place,
                    const TConfigListColors& Colours, const TPngObject& HeaderBgPic,
                    const TPngObject& HeaderSplitterPic,
                    std::span<const std::pair<int, std::int32_t>> Widths) {
    Panel.move(Place.Left, Place.Top);
    // A zero or negative width or height keeps the panel's current size.
    if (Place.Width > 0 && Place.Height > 0) Panel.resize(Place.Width, Place.Height);

    QColor Header = View.HeaderFontColor(), List = View.Color();
    Take(Header, Colours.HeaderFontColor);
    Take(List, Colours.UserListColor);
    View.SetHeaderFontColor(Header);
    View.SetColor(List);
    // The eight row colours are changed on a copy and set once, so the list repaints at most once
    // for them.
    TUserRowColors Rows = View.RowColors();
    Take(Rows.ListItemBack, Colours.ListItemBackColor);
    Take(Rows.ListItemFont, Colours.ListItemFontColor);
    Take(Rows.SelectBack, Colours.SelectBackColor);
    Take(Rows.SelectFont, Colours.SelectFontColor);
    Take(Rows.SelfInfoBack, Colours.SelfInfoBackColor);
    Take(Rows.SelfInfoFont, Colours.SelfInfoFontColor);
    Take(Rows.SelfSelectBack, Colours.SelfSelectBackColor);
    Take(Rows.SelfSelectFont, Colours.SelfSelectFontColor);
    View.SetRowColors(Rows);
    View.SetHeaderBgPicture(HeaderBgPic.Image());
    View.SetHeaderSplitPicture(HeaderSplitterPic.Image());

    // Columns are removed by tag, so the order of the pairs does not matter; a removed column
    // ignores any later width.
    for (const auto& [Tag, Width] : Widths) {
        if (Width > 0)
            View.SetColumnWidth(Tag, Width);
        else
            View.RemoveColumn(Tag);
    }
}

void DressUserList(TPluginUser50& Panel, const TConfigUserList& Layout, const TPngObject& HeaderBgPic,
                   const TPngObject& HeaderSplitterPic) {
    Panel.NameColumns();
    // The coins column takes the layout's gold width.
    const std::pair<int, std::int32_t> Widths[] = {{TPluginUser50::ColUserID, Layout.ColUserIDWidth},
                                                   {TPluginUser50::ColNickName, Layout.ColNickNameWidth},
                                                   {TPluginUser50::ColLevel, Layout.ColLevelWidth},
                                                   {TPluginUser50::ColBeans, Layout.ColBeanWidth},
                                                   {TPluginUser50::ColScore, Layout.ColScoreWidth},
                                                   {TPluginUser50::ColCoins, Layout.ColGoldWidth}};
    DressListPanel(Panel, *Panel.UserListView(), Layout.List, Layout.Colors, HeaderBgPic, HeaderSplitterPic,
                   Widths);
}

void DressPluginMenu(TLovelyMenu& Menu, const TConfigPluginMenu& Layout, const TCorvinBitmap& Picture) {
    Menu.SetPicture(Picture.AssignTo());
    Menu.CenterX = Layout.Center.CenterX;
    Menu.CenterY = Layout.Center.CenterY;
    // Set even when the layout gives no colour, unlike the colours below.
    Menu.TransparentColor = PlatformColor(Layout.Center.TransparentColor);
    Menu.SpaceLeft = Layout.Margins.ViewLeftSpace;
    Menu.SpaceTop = Layout.Margins.ViewTopSpace;
    Menu.SpaceRight = Layout.Margins.ViewRightSpace;
    Menu.SpaceBottom = Layout.Margins.ViewBottomSpace;
    // Each of the four colours keeps the menu's own when the layout gives none.
    Take(Menu.CommonFontColor, Layout.CommonTextColor);
    Take(Menu.LineColor, Layout.LineColor);
    Take(Menu.SelectColor, Layout.SelectColor);
    Take(Menu.SelectFontColor, Layout.SelectTextColor);
    Menu.BackColor = QColor();
}
