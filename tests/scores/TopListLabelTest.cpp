/*
 * Tests a top-list link label by sending it real Qt enter, leave and mouse events and by rendering
 * it over white. The fixture gives it a plain font colour, a hover style and a disabled style,
 * each in its own colour. Width tests compare the label with font metrics for its current text and
 * state. Drawing tests count exact pixel colours over the whole image or along the underline row.
 * Click tests check when clicked is emitted.
 */
#include "scores/TopListLabel.h"

#include "controls/SkinFont.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QEnterEvent>
#include <QFontMetrics>
#include <QImage>
#include <QMouseEvent>

namespace {

// The three colours differ from each other and from white, so a pixel count tells which state
// painted.
const QColor CFont(20, 20, 20);
const QColor CHover(200, 30, 10);
const QColor CDisabled(120, 110, 100);
constexpr int CHeight = 18;

// A link as the top list dresses it: plain font, bold when hovered or disabled, underlined when hovered.
class TopListLabelTest : public testing::Test {
protected:
    TopListLabelTest() {
        Label.SetTextFont(SkinFont(9, false), CFont);
        Label.SetHoverStyle({CHover, true, true});
        Label.SetDisabledStyle({CDisabled, true, false});
        Label.SetLabelHeight(CHeight);
    }

    // Entering sets all three positions to (2, 2), inside the label; leaving is a plain Leave
    // event.
    void Hover(bool On) {
        if (On) {
            QEnterEvent Enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
            QApplication::sendEvent(&Label, &Enter);
        } else {
            QEvent Leave(QEvent::Leave);
            QApplication::sendEvent(&Label, &Leave);
        }
    }

    // On a press the held buttons include the pressed one; on a release none are held, as Qt
    // reports a release.
    void Mouse(QEvent::Type Type, QPoint At, Qt::MouseButton Button = Qt::LeftButton) {
        QMouseEvent Event(Type, At, Label.mapToGlobal(At), Button,
                          Type == QEvent::MouseButtonPress ? Qt::MouseButtons(Button) : Qt::NoButton,
                          Qt::NoModifier);
        QApplication::sendEvent(&Label, &Event);
    }

    // The label drawn alone over white.
    QImage Drawn() {
        // Empty render flags paint only the label's own drawing, with no window background or
        // children, over the white fill.
        QImage Image(Label.size(), QImage::Format_RGB32);
        Image.fill(Qt::white);
        Label.render(&Image, QPoint(), QRegion(), QWidget::RenderFlags());
        return Image;
    }

    // A negative Row counts the whole image, otherwise only that row. Matching is exact, so
    // blended edge pixels never count.
    static int Count(const QImage& Image, const QColor& Colour, int Row = -1) {
        int Found = 0;
        for (int Y = Row < 0 ? 0 : Row; Y < (Row < 0 ? Image.height() : Row + 1); ++Y)
            for (int X = 0; X < Image.width(); ++X)
                Found += Image.pixelColor(X, Y) == Colour;
        return Found;
    }

    QWidget Parent;
    // Parent owns the label through Qt's parent chain and deletes it. Parent is declared first, so
    // it exists when the label is created.
    TTopListLabel& Label = *new TTopListLabel(QStringLiteral("更多排名"), &Parent);
};

} // namespace

// The rest width is the plain advance plus one underline pixel. Hover switches to bold, still plus
// one. Disabled stays bold but drops the pixel, and changing the text while disabled resizes to
// the bold advance of "1".
TEST_F(TopListLabelTest, FitsItsWidthToTheTextAndItsState) {
    QFont Plain = SkinFont(9, false);
    QFont Bold = SkinFont(9, true);
    const int PlainWidth = QFontMetrics(Plain).horizontalAdvance(Label.Text());
    const int BoldWidth = QFontMetrics(Bold).horizontalAdvance(Label.Text());
    EXPECT_EQ(Label.size(), QSize(PlainWidth + 1, CHeight)) << "one pixel for the underline";
    Hover(true);
    EXPECT_EQ(Label.width(), BoldWidth + 1);
    Hover(false);
    Label.setEnabled(false);
    EXPECT_EQ(Label.width(), BoldWidth) << "a disabled link is not underlined";
    Label.SetText(QStringLiteral("1"));
    EXPECT_EQ(Label.width(), QFontMetrics(Bold).horizontalAdvance(QStringLiteral("1")));
}

// LineRow, the plain font's height, is where the underline is expected. With a line, that whole
// row must be in the line colour; without one, fewer than half its pixels may be in the text
// colour.
TEST_F(TopListLabelTest, DrawsEachStateInItsColoursAndLine) {
    struct TCase {
        const char* Name;
        bool Hovered, Enabled;
        QColor Text;
        QColor Line; // invalid: no line
    };
    const int LineRow = QFontMetrics(SkinFont(9, false)).height();
    for (const TCase& Case :
         {TCase{"resting", false, true, CFont, CFont}, TCase{"hovered", true, true, CHover, CHover},
          TCase{"disabled", false, false, CDisabled, QColor()},
          TCase{"disabled under the mouse", true, false, CDisabled, QColor()}}) {
        SCOPED_TRACE(Case.Name);
        // Each case sets enabled and hover itself, and hover is cleared at the end, so no case
        // inherits the previous one's state.
        Label.setEnabled(Case.Enabled);
        Hover(Case.Hovered);
        const QImage Image = Drawn();
        QDir().mkpath("/tmp/scores-toplist");
        Image.scaled(Image.size() * 4)
            .save(QStringLiteral("/tmp/scores-toplist/label-%1.png").arg(Case.Name).replace(' ', '-'));
        EXPECT_GT(Count(Image, Case.Text), 10) << "the text";
        for (const QColor& Other : {CFont, CHover, CDisabled})
            EXPECT_TRUE(Other == Case.Text || Other == Case.Line || Count(Image, Other) == 0)
                << Other.name().toStdString();
        if (Case.Line.isValid()) {
            EXPECT_EQ(Count(Image, Case.Line, LineRow), Image.width()) << "a line under the whole text";
        } else {
            EXPECT_LT(Count(Image, Case.Text, LineRow), Image.width() / 2) << "no line";
        }
        Hover(false);
    }
}

// A hover style with an invalid colour keeps the font colour and, in this style, gives no
// underline; leaving clears the hover state.
TEST_F(TopListLabelTest, HoverWithoutColourKeepsTheFontColour) {
    Label.SetHoverStyle({QColor(), false, true});
    Hover(true);
    EXPECT_EQ(Label.ShownColor(), CFont);
    EXPECT_FALSE(Label.ShownFont().underline());
    Hover(false);
    EXPECT_FALSE(Label.Hovering());
}

// Only the first pair counts: a release outside the label, the right button, and a disabled label
// each leave the count at one.
TEST_F(TopListLabelTest, ClicksOnlyWhenEnabledAndReleasedOnIt) {
    int Clicks = 0;
    QObject::connect(&Label, &TTopListLabel::clicked, [&Clicks] { ++Clicks; });
    const QPoint Inside(3, 3);
    Mouse(QEvent::MouseButtonPress, Inside);
    Mouse(QEvent::MouseButtonRelease, Inside);
    EXPECT_EQ(Clicks, 1);
    Mouse(QEvent::MouseButtonPress, Inside);
    Mouse(QEvent::MouseButtonRelease, QPoint(Label.width() + 5, 3));
    EXPECT_EQ(Clicks, 1) << "released elsewhere";
    Mouse(QEvent::MouseButtonPress, Inside, Qt::RightButton);
    Mouse(QEvent::MouseButtonRelease, Inside, Qt::RightButton);
    EXPECT_EQ(Clicks, 1) << "right button";
    Label.setEnabled(false);
    Mouse(QEvent::MouseButtonPress, Inside);
    Mouse(QEvent::MouseButtonRelease, Inside);
    EXPECT_EQ(Clicks, 1) << "disabled";
}
