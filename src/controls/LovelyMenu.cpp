/*
 * Skins a QMenu and its sub-menus by giving each the shared proxy style, the owner's font and
 * contents margins, and this object as event filter. The style sends item size queries to
 * MeasureItem. The filter replaces painting with a cached per-menu background plus DrawItem for
 * each visible item, re-renders the background on show and resize, and attaches sub-menus added
 * later. Backgrounds live in a map keyed by menu pointer; an entry is erased when its menu is
 * destroyed, and the map is emptied on release and on a new picture.
 */
#include "controls/LovelyMenu.h"

#include "controls/NineSliceStretch.h"
#include "controls/ShapeRegion.h"

#include <QActionEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QPaintEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>

// Measures the items through the component and leaves no frame or margin of its own around them.
class TLovelyMenu::TMenuStyle : public QProxyStyle {
public:
    // The owner holds the style in FStyle, so the reference cannot outlive it.
    explicit TMenuStyle(const TLovelyMenu& Owner) : FOwner(Owner) {}

    // Zeroing the panel width and margins leaves the contents margins set in Attach as the only
    // space around the items.
    int pixelMetric(PixelMetric Metric, const QStyleOption* Option, const QWidget* Widget) const override {
        switch (Metric) {
        case PM_MenuPanelWidth:
        case PM_MenuHMargin:
        case PM_MenuVMargin:
        case PM_MenuDesktopFrameWidth:
            return 0;
        default:
            return QProxyStyle::pixelMetric(Metric, Option, Widget);
        }
    }

    QSize sizeFromContents(ContentsType Type, const QStyleOption* Option, const QSize& Contents,
                           const QWidget* Widget) const override {
        const QSize PlatformSize = QProxyStyle::sizeFromContents(Type, Option, Contents, Widget);
        const auto* Item = qstyleoption_cast<const QStyleOptionMenuItem*>(Option);
        const auto* Menu = qobject_cast<const QMenu*>(Widget);
        // Any other query, or one without a menu item option or a QMenu widget, keeps the
        // platform's answer.
        if (Type != CT_MenuItem || !Item || !Menu) return PlatformSize;
        return FOwner.MeasureItem(*Menu, Item->menuItemType == QStyleOptionMenuItem::Separator, Contents,
                                  PlatformSize);
    }

private:
    const TLovelyMenu& FOwner;
};

// The colours are read from the application palette once, here; later palette changes do not reach
// them.
TLovelyMenu::TLovelyMenu(QObject* Parent)
    : QObject(Parent), SelectFont("宋体", 9),
      SelectFontColor(QGuiApplication::palette().color(QPalette::HighlightedText)), CommonFont("宋体", 9),
      CommonFontColor(QGuiApplication::palette().color(QPalette::WindowText)),
      SelectColor(QGuiApplication::palette().color(QPalette::Highlight)),
      LineColor(QGuiApplication::palette().color(QPalette::Button)),
      BackColor(QGuiApplication::palette().color(QPalette::Base)),
      FStyle(std::make_unique<TMenuStyle>(*this)) {}

TLovelyMenu::~TLovelyMenu() {
    Release();
}

void TLovelyMenu::SetPopupMenu(QMenu* Menu) {
    // Setting the same menu again is a no-op, so it is not released and re-attached.
    if (Menu == FPopupMenu) return;
    Release();
    FPopupMenu = Menu;
    if (Menu) Attach(*Menu);
}

void TLovelyMenu::Attach(QMenu& Menu) {
    // A menu already attached is skipped, which also ends the recursion when a sub-menu is reached
    // twice.
    for (const QPointer<QMenu>& Known : FMenus)
        if (Known == &Menu) return;
    FMenus.emplace_back(&Menu);
    // QWidget::setStyle does not take ownership; the style stays owned by FStyle and is shared by
    // every attached menu.
    Menu.setStyle(FStyle.get());
    Menu.setFont(CommonFont);
    Menu.setContentsMargins(SpaceLeft, SpaceTop, SpaceRight, SpaceBottom);
    Menu.installEventFilter(this);
    // The raw pointer is only a map key here; by the time destroyed fires the menu must not be
    // used.
    connect(&Menu, &QObject::destroyed, this, [this, Key = &Menu] { FBackgrounds.erase(Key); });
    // Only sub-menus present now are reached here; ActionAdded in eventFilter covers later ones.
    for (QAction* Item : Menu.actions())
        if (QMenu* Sub = Item->menu()) Attach(*Sub);
}

void TLovelyMenu::Release() {
    for (const QPointer<QMenu>& Menu : FMenus) {
        if (!Menu) continue;
        Menu->removeEventFilter(this);
        // A null style returns the menu to the application style.
        Menu->setStyle(nullptr);
        Menu->clearMask();
        // This also drops the destroyed connection made in Attach.
        disconnect(Menu, nullptr, this, nullptr);
    }
    FMenus.clear();
    FBackgrounds.clear();
}

const QImage& TLovelyMenu::Background(const QMenu& Menu) const {
    // An empty image has a null size, so Paint sees it as stale and renders.
    static const QImage None;
    const auto Found = FBackgrounds.find(&Menu);
    return Found == FBackgrounds.end() ? None : Found->second;
}

QSize TLovelyMenu::MeasureItem(const QMenu&, bool Separator, QSize Caption, QSize PlatformSize) const {
    if (Separator) return PlatformSize;
    // Example: a caption 60 wide gives 20 + 60 + 12 + 12 = 104 by 20.
    return {CCheckSpace + Caption.width() + CArrowSpace + 12, CItemHeight};
}

void TLovelyMenu::DrawItem(QPainter& Canvas, const QMenu& Menu, const QAction& Item,
                           const QRect& Rect) const {
    if (Item.isSeparator()) {
        Canvas.setPen(LineColor);
        const int Middle = Rect.top() + Rect.height() / 2;
        Canvas.drawLine(Rect.left(), Middle, Rect.right(), Middle);
        return;
    }
    // An active but disabled item is drawn unselected.
    const bool Selected = Menu.activeAction() == &Item && Item.isEnabled();
    const QColor& Brush = Selected ? SelectColor : BackColor;
    if (Brush.isValid()) Canvas.fillRect(Rect, Brush);
    Canvas.setFont(Selected ? SelectFont : CommonFont);
    Canvas.setPen(!Item.isEnabled() ? Menu.palette().color(QPalette::Disabled, QPalette::Text)
                                    : (Selected ? SelectFontColor : CommonFontColor));
    const QRect TextRect = Rect.adjusted(CCheckSpace, 0, -CArrowSpace, 0);
    QString Caption = Item.text();
    // Text after a tab is taken as the shortcut column; e.g. "Open\tCtrl+O" draws "Open" left and
    // "Ctrl+O" right. Without a tab the action's own shortcut is used.
    const qsizetype Tab = Caption.indexOf(u'\t');
    const QString Shortcut =
        Tab >= 0 ? Caption.mid(Tab + 1) : Item.shortcut().toString(QKeySequence::NativeText);
    if (Tab >= 0) Caption.truncate(Tab);
    Canvas.drawText(TextRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextShowMnemonic,
                    Caption);
    if (!Shortcut.isEmpty())
        Canvas.drawText(TextRect, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, Shortcut);
    const int Middle = Rect.top() + Rect.height() / 2;
    if (Item.isCheckable() && Item.isChecked()) {
        // Example: with Rect.left() 0 the tick starts at x 6, dips to (9, Middle + 3) and rises to
        // (14, Middle - 2), centred in the check space.
        const int Left = Rect.left() + CCheckSpace / 2 - 4;
        Canvas.drawPolyline(
            QPolygon({QPoint(Left, Middle), QPoint(Left + 3, Middle + 3), QPoint(Left + 8, Middle - 2)}));
    }
    if (Item.menu()) {
        const int Left = Rect.right() - CArrowSpace + 4;
        // The arrow is filled in the text colour; the brush is reset afterwards so later shapes
        // are not filled.
        Canvas.setBrush(Canvas.pen().color());
        Canvas.drawPolygon(
            QPolygon({QPoint(Left, Middle - 3), QPoint(Left + 3, Middle), QPoint(Left, Middle + 3)}));
        Canvas.setBrush(Qt::NoBrush);
    }
}

void TLovelyMenu::RenderBackground(QMenu& Menu) {
    // operator[] creates the entry on first use.
    QImage& Background = FBackgrounds[&Menu];
    Background = QImage(Menu.size(), QImage::Format_ARGB32_Premultiplied);
    // A menu of zero size gives a null image; the mask is left as it was.
    if (Background.isNull()) return;
    Background.fill(BackColor.isValid() ? BackColor : QColor(Qt::white));
    if (!FPicture.isNull()) {
        QPainter Canvas(&Background);
        Canvas.drawImage(0, 0, NineSliceStretch(FPicture, Menu.width(), Menu.height(), CenterX, CenterY));
    }
    if (ShowBorder || !TransparentColor.isValid()) {
        Menu.clearMask();
    } else {
        Menu.setMask(ShapeRegion(Background, TransparentColor, TransparentSpace));
    }
}

void TLovelyMenu::Paint(QMenu& Menu) {
    // Renders when no background exists yet or the menu's size changed since the last one.
    if (Background(Menu).size() != Menu.size()) RenderBackground(Menu);
    QPainter Canvas(&Menu);
    Canvas.drawImage(0, 0, Background(Menu));
    for (QAction* Item : Menu.actions()) {
        if (!Item->isVisible()) continue;
        const QRect Rect = Menu.actionGeometry(Item);
        if (Rect.isValid()) DrawItem(Canvas, Menu, *Item, Rect);
    }
}

bool TLovelyMenu::eventFilter(QObject* Watched, QEvent* Event) {
    auto* Menu = qobject_cast<QMenu*>(Watched);
    if (!Menu) return false;
    switch (Event->type()) {
    case QEvent::Paint:
        Paint(*Menu);
        // Returning true stops QMenu's own painting.
        return true;
    case QEvent::Resize:
    case QEvent::Show:
        RenderBackground(*Menu);
        // Returning false lets the menu handle the resize or show as well.
        return false;
    case QEvent::ActionAdded:
        if (auto* Sub = static_cast<QActionEvent*>(Event)->action()->menu()) Attach(*Sub);
        return false;
    default:
        return false;
    }
}
