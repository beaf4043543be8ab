// Skinned scroll bars on real views: they appear and hide with the view's bars, follow the wheel, a drag
// and the view's enabled state, keep the corner, and let the views go.
#include "controls/ControlTestSupport.h"
#include "controls/PlatformColor.h"
#include "controls/PluginScrollbarReplacer.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QTextEdit>
#include <QWheelEvent>

namespace {

// The list sits inside a shown 300 x 200 form, and its bars are replaced with style 1 and the test
// colours.
class SkinnedList : public testing::Test {
protected:
    void SetUp() override {
        List->resize(200, 120);
        Form.resize(300, 200);
        Form.show();
        Replacer.Replace({List}, 1, ScrollBarColours());
    }
    // Lays the items out and processes events after adding them, so the bars' ranges and
    // visibility are up to date before a test reads them.
    void Fill(int Count, const QString& Text = "项目") {
        for (int i = 0; i < Count; ++i)
            List->addItem(QString("%1 %2").arg(Text).arg(i));
        List->doItemsLayout();
        QApplication::processEvents();
    }
    // The list's vertical scroll bar.
    QScrollBar& Bar() { return *List->verticalScrollBar(); }
    // Looks up this list's replacer and returns its corner widget.
    TCVScrollBarCorner* Corner() { return Replacer.Replacers().Find(List)->Corner(); }
    // The thumb's span along the vertical bar: rows whose middle pixel has the thumb's highlight column.
    std::pair<int, int> ThumbRows() {
        const QImage Shot = Grab(Bar());
        int First = -1, Last = -1;
        const QColor Track = PlatformColor(ScrollBarColours().BackBarColor);
        // Skips 17 pixels at each end, where the arrow buttons are, and reads column 8, the middle
        // of the 17-pixel-wide bar. The result is (-1, -1) when every row shows the track colour.
        for (int y = 17; y < Shot.height() - 17; ++y)
            if (Shot.pixelColor(8, y) != Track) {
                if (First < 0) First = y;
                Last = y;
            }
        return {First, Last};
    }
    // Sends a wheel event at (20, 20) in the viewport with a vertical angle delta; -120 is one
    // notch downward.
    void Wheel(int Delta) {
        const QPointF Pos(20, 20);
        QWheelEvent Event(Pos, List->viewport()->mapToGlobal(Pos), QPoint(), QPoint(0, Delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(List->viewport(), &Event);
        QApplication::processEvents();
    }
    QWidget Form;
    QListWidget* List = new QListWidget(&Form);
    TPluginScrollbarReplacer Replacer;
};

TEST_F(SkinnedList, AListThatFitsShowsNoBarAndNoCorner) {
    Fill(2);
    EXPECT_FALSE(Bar().isVisible());
    EXPECT_FALSE(List->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(Corner()->isVisible());
}

// The thumb's first row is 17, right below the up button, because the list starts at the top.
TEST_F(SkinnedList, ALongListShowsTheSkinnedBarWithItsThumbAtTheTop) {
    Fill(100);
    ASSERT_TRUE(Bar().isVisible());
    EXPECT_EQ(Bar().width(), TCVScrollBarStyle::CExtent);
    const QImage Shot = Grab(Bar());
    SaveShot(Shot, "scrollbar-list-vertical");
    EXPECT_EQ(Shot.pixelColor(8, 0),
              PlatformColor(ScrollBarColours().LightColor)); // top of the up button (odd width)
    const auto [First, Last] = ThumbRows();
    EXPECT_EQ(First, 17);
    EXPECT_GT(Last, First + 2);
}

// One notch down raises the value and moves the thumb down without changing its length.
TEST_F(SkinnedList, TheWheelMovesTheThumbAtOnce) {
    Fill(100);
    const auto Before = ThumbRows();
    Wheel(-120);
    EXPECT_GT(Bar().value(), 0);
    const auto After = ThumbRows();
    EXPECT_GT(After.first, Before.first);
    EXPECT_EQ(After.second - After.first, Before.second - Before.first);
}

// Presses in the middle of the thumb, drags 30 pixels down and releases, all sent straight to the
// bar.
TEST_F(SkinnedList, DraggingTheThumbScrollsTheList) {
    Fill(100);
    const auto [First, Last] = ThumbRows();
    const QPoint Grip(8, (First + Last) / 2);
    const auto Send = [&](QEvent::Type Type, QPoint Pos, Qt::MouseButtons Buttons) {
        QMouseEvent Event(Type, QPointF(Pos), Bar().mapToGlobal(QPointF(Pos)), Qt::LeftButton, Buttons,
                          Qt::NoModifier);
        QApplication::sendEvent(&Bar(), &Event);
    };
    Send(QEvent::MouseButtonPress, Grip, Qt::LeftButton);
    Send(QEvent::MouseMove, Grip + QPoint(0, 30), Qt::LeftButton);
    Send(QEvent::MouseButtonRelease, Grip + QPoint(0, 30), Qt::NoButton);
    QApplication::processEvents();
    EXPECT_GT(Bar().value(), 0);
    EXPECT_GT(ThumbRows().first, First);
}

TEST_F(SkinnedList, ClickingTheDownButtonStepsDown) {
    Fill(100);
    // Five pixels above the bottom lies inside the down button.
    const QPoint Button(8, Bar().height() - 5);
    QMouseEvent Press(QEvent::MouseButtonPress, QPointF(Button), Bar().mapToGlobal(QPointF(Button)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&Bar(), &Press);
    QMouseEvent Release(QEvent::MouseButtonRelease, QPointF(Button), Bar().mapToGlobal(QPointF(Button)),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&Bar(), &Release);
    // One click on the button moves the value by exactly one single step.
    EXPECT_EQ(Bar().value(), Bar().singleStep());
}

// A disabled view shows no thumb rows at all, and every pixel of the first 17 x 17 square, the up
// button, is grey.
TEST_F(SkinnedList, DisablingTheViewGreysTheButtonsAndHidesTheThumb) {
    Fill(100);
    List->setEnabled(false);
    const QImage Shot = Grab(Bar());
    SaveShot(Shot, "scrollbar-list-disabled");
    EXPECT_EQ(ThumbRows(), std::make_pair(-1, -1));
    for (int y = 0; y < 17; ++y)
        for (int x = 0; x < 17; ++x) {
            const QColor Pixel = Shot.pixelColor(x, y);
            ASSERT_TRUE(Pixel.red() == Pixel.green() && Pixel.green() == Pixel.blue()) << x << "," << y;
        }
}

TEST_F(SkinnedList, BothBarsShowTheCornerInItsColour) {
    // Eighty wide characters per item make the rows wider than the view, so the horizontal bar
    // appears too.
    Fill(100, QString(80, u'宽'));
    ASSERT_TRUE(List->horizontalScrollBar()->isVisible());
    ASSERT_TRUE(Corner()->isVisible());
    const QImage Shot = Grab(*List);
    SaveShot(Shot, "scrollbar-list-both");
    const QRect Square = Corner()->geometry();
    EXPECT_EQ(Square.size(), QSize(17, 17));
    // The corner starts where the horizontal bar ends, mapped into the list's coordinates.
    EXPECT_EQ(Square.topLeft(),
              List->horizontalScrollBar()->mapTo(List, QPoint(List->horizontalScrollBar()->width(), 0)));
    EXPECT_EQ(Shot.pixelColor(Square.center()), PlatformColor(ScrollBarColours().CornerColor));
    // The corner ignores the mouse, so clicks pass through to what lies beneath it.
    EXPECT_TRUE(Corner()->testAttribute(Qt::WA_TransparentForMouseEvents));
}

// After the list is made 300 pixels tall, the bar spans the list's height less its frame on both
// sides, and only one bar is shown, so the corner stays hidden.
TEST_F(SkinnedList, ResizingLaysTheBarOutAgain) {
    Fill(100);
    List->resize(200, 300);
    QApplication::processEvents();
    EXPECT_EQ(Bar().height(), List->height() - 2 * List->frameWidth());
    EXPECT_FALSE(Corner()->isVisible());
}

// A 30-pixel bar is too short for two full buttons, so each button gets half of it and the slider
// rectangle is empty. ThumbShown is false at 30 pixels, true at 50, and false again once maximum
// equals minimum.
TEST(ScrollBarLayout, AShortBarHasTwoHalfButtonsAndNoThumb) {
    QScrollBar Bar(Qt::Horizontal);
    const TCVScrollBarSkinCacher Cacher(1, ScrollBarColours());
    const auto Painter = TCVScrollBarSkinner::Create(Cacher);
    TCVScrollBarStyle Style(*Painter, nullptr);
    Bar.setStyle(&Style);
    Bar.setRange(0, 10);
    Bar.resize(30, 20);
    QStyleOptionSlider Option;
    Option.initFrom(&Bar);
    Option.orientation = Qt::Horizontal;
    Option.minimum = 0;
    Option.maximum = 10;
    Option.pageStep = 5;
    Option.rect = QRect(0, 0, 30, 20);
    EXPECT_EQ(Style.subControlRect(QStyle::CC_ScrollBar, &Option, QStyle::SC_ScrollBarSubLine, &Bar),
              QRect(0, 0, 15, 20));
    EXPECT_EQ(Style.subControlRect(QStyle::CC_ScrollBar, &Option, QStyle::SC_ScrollBarAddLine, &Bar),
              QRect(15, 0, 15, 20));
    EXPECT_TRUE(
        Style.subControlRect(QStyle::CC_ScrollBar, &Option, QStyle::SC_ScrollBarSlider, &Bar).isEmpty());
    EXPECT_FALSE(TCVScrollBarStyle::ThumbShown(Option));
    Option.rect = QRect(0, 0, 50, 20);
    EXPECT_TRUE(TCVScrollBarStyle::ThumbShown(Option));
    Option.maximum = 0;
    EXPECT_FALSE(TCVScrollBarStyle::ThumbShown(Option));
}

// The null entry is skipped, giving a count of two. Replacing the Text view again with style 0
// keeps its first style, 1. Deleting List drops the count to one. When the replacer goes out of
// scope, Text gets its original bar style back and its corner is removed.
TEST(ScrollbarReplacer, ForgetsDestroyedViewsAndGivesTheOthersTheirBarsBack) {
    QWidget Form;
    auto* List = new QListWidget(&Form);
    auto* Text = new QTextEdit(&Form);
    QStyle* Plain = Text->verticalScrollBar()->style();
    {
        TPluginScrollbarReplacer Replacer;
        Replacer.Replace({List, Text, nullptr}, 1, ScrollBarColours());
        Replacer.Replace({Text}, 0, ScrollBarColours()); // already skinned
        EXPECT_EQ(Replacer.Replacers().Count(), 2);
        EXPECT_EQ(Replacer.Replacers().Find(Text)->Cacher().Style(), 1);
        EXPECT_NE(Text->verticalScrollBar()->style(), Plain);
        delete List;
        EXPECT_EQ(Replacer.Replacers().Count(), 1);
    }
    EXPECT_EQ(Text->verticalScrollBar()->style(), Plain);
    EXPECT_EQ(Text->findChildren<TCVScrollBarCorner*>().size(), 0);
}

} // namespace
