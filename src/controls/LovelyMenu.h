// Gives a pop-up menu the skin's look: the menu's background is the skin picture stretched in nine slices,
// every item (of the menu and, recursively, its sub-menus) is measured and drawn by this component, and
// the pop-up window can be cut to the picture's shape by a transparent colour.
//
// Qt computes the item sizes through the menu's style, so the menu and its sub-menus get a style of this
// component that asks MeasureItem; drawing goes through a paint filter that calls DrawItem. The space
// around the items (SpaceLeft ... SpaceBottom) is the menu's contents margins.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QMenu>
#include <QObject>
#include <QPointer>

#include <map>
#include <memory>
#include <vector>

class QAction;
class QPainter;
class QProxyStyle;

class TLovelyMenu : public QObject {
    Q_OBJECT
public:
    explicit TLovelyMenu(QObject* Parent = nullptr);
    ~TLovelyMenu() override;

    // The skinned menu; null when none or once it is destroyed. Setting a menu releases the previous one.
    // The fonts and spaces below are given to the menu when it is set: set them first.
    QMenu* PopupMenu() const { return FPopupMenu; }
    void SetPopupMenu(QMenu* Menu);

    const QImage& Picture() const { return FPicture; }
    void SetPicture(const QImage& Value) {
        FPicture = Value;
        FBackgrounds.clear();
    }
    int CenterX = 0, CenterY = 0;
    int SpaceLeft = 0, SpaceRight = 0, SpaceTop = 0, SpaceBottom = 0;
    QFont SelectFont;
    QColor SelectFontColor;
    QFont CommonFont;
    QColor CommonFontColor;
    QColor SelectColor;
    QColor LineColor;
    // An invalid colour leaves the item background transparent.
    QColor BackColor;
    // False: the pop-up window is cut to shape.
    bool ShowBorder = false;
    // Invalid: no colour is transparent and the window stays rectangular.
    QColor TransparentColor;
    int TransparentSpace = 0;

    // Height of every item that is not a separator.
    static constexpr int CItemHeight = 20;
    // Space of the check mark in front of the caption and of the sub-menu arrow after it.
    static constexpr int CCheckSpace = 20;
    static constexpr int CArrowSpace = 12;

    // The menu's background as last rendered (the menu's size).
    const QImage& Background(const QMenu& Menu) const;

protected:
    // The item's size given the size of its caption; separators keep the height Qt gives them.
    virtual QSize MeasureItem(const QMenu& Menu, bool Separator, QSize Caption, QSize PlatformSize) const;
    virtual void DrawItem(QPainter& Canvas, const QMenu& Menu, const QAction& Item, const QRect& Rect) const;

    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    class TMenuStyle;

    void Attach(QMenu& Menu);
    void Release();
    void RenderBackground(QMenu& Menu);
    void Paint(QMenu& Menu);

    QPointer<QMenu> FPopupMenu;
    std::vector<QPointer<QMenu>> FMenus; // the menu and its sub-menus
    std::unique_ptr<QProxyStyle> FStyle;
    QImage FPicture;
    std::map<const QMenu*, QImage> FBackgrounds;
};
