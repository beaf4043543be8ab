// Image-list buttons whose list is freed while they live (the image manager goes before the panels that
// show its lists): from then on they draw their plain face, and hovering and clicking still work.
#include "cardview/RedSkin.h"
#include "controls/LovelyTextBtn.h"
#include "panels/DialogPanelsSkin.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

#include <chrono>
#include <memory>
#include <thread>

namespace {

// Press and release at the centre, which a button counts as one click.
void Click(QWidget& Button) {
    const QPoint Centre = Button.rect().center();
    SendMouse(Button, QEvent::MouseButtonPress, Centre);
    SendMouse(Button, QEvent::MouseButtonRelease, Centre);
}

// Hovers over the button and waits past its 200 ms hot check.
void Hover(QWidget& Button) {
    // A real-time wait with events pumped every 5 ms, so the button's own timer can fire. 300 ms
    // leaves room past the check.
    SendMouse(Button, QEvent::MouseMove, Button.rect().center());
    const auto Until = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
    while (std::chrono::steady_clock::now() < Until) {
        QApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

struct TButtonCase {
    const char* Name;
    // Make builds the button on the given parent, so Table owns and deletes it.
    std::function<TLovelyButton*(QWidget* Parent)> Make;
};

void PrintTo(const TButtonCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

class FreedImageList : public testing::TestWithParam<TButtonCase> {};

TEST_P(FreedImageList, TheButtonDrawsItsPlainFaceAndStillWorks) {
    QWidget Table;
    Table.resize(200, 100);
    // The test owns a copy of the skin's list, so resetting it frees only that copy.
    auto List = std::make_unique<TBitmapImageList>(RedSkin().Images.ImageListDialogButton);
    TLovelyButton* Button = GetParam().Make(&Table);
    Button->setText("确定");
    Button->SetImages(List.get());
    Table.show();
    const QImage Drawn = Button->grab().toImage();
    // Before the list goes, the top middle pixel differs from the palette's button colour, showing
    // that a picture is drawn there.
    EXPECT_NE(Drawn.pixelColor(Button->width() / 2, 2), Button->palette().color(QPalette::Button));

    List.reset();
    // Freeing the list clears the button's pointer to it.
    EXPECT_EQ(Button->Images(), nullptr);
    int Clicks = 0;
    QObject::connect(Button, &QAbstractButton::clicked, [&] { ++Clicks; });
    Hover(*Button);
    const QImage Hovered = Button->grab().toImage();
    Click(*Button);
    const QImage Clicked = Button->grab().toImage();
    EXPECT_EQ(Clicks, 1);
    for (const QImage& Shot : {Hovered, Clicked})
        EXPECT_EQ(Shot.pixelColor(Button->width() / 2, 2), Button->palette().color(QPalette::Button))
            << "the plain face, not a freed picture";
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, FreedImageList,
    testing::Values(TButtonCase{"Image", [](QWidget* P) { return new TLovelyButton(P); }},
                    TButtonCase{"Text", [](QWidget* P) { return new TLovelyTextBtn(P); }}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST(FreedImageListCopy, ACopyLivesOnItsOwn) {
    auto Original = std::make_unique<TBitmapImageList>(RedSkin().Images.ImageListDialogClose);
    // Copy is a separate list, so freeing Original must not clear the button's pointer to Copy.
    const TBitmapImageList Copy = *Original;
    TLovelyButton Button;
    Button.SetImages(&Copy);
    Original.reset();
    EXPECT_EQ(Button.Images(), &Copy);
}

TEST(FreedImageListDialog, AnswersAfterTheListsAreGone) {
    QWidget Table;
    PaintAsTable(Table);
    auto* Dialog = new TPluginDialog50(&Table);
    DressFromSkin(*Dialog);
    auto Buttons = std::make_unique<TBitmapImageList>(RedSkin().Images.ImageListDialogButton);
    auto Close = std::make_unique<TBitmapImageList>(RedSkin().Images.ImageListDialogClose);
    // Lists the test owns replace the skin's, and they are freed before the dialog is ever shown.
    Dialog->Buttons().SetButtonImages(Buttons.get());
    Dialog->Buttons().SetCloseImages(Close.get());
    Dialog->SetMode(TCustomPluginDialog::TwoButtons);
    Dialog->SetLifeCount(0);
    Table.show();
    Buttons.reset();
    Close.reset();
    QTimer::singleShot(0, Dialog, [&] {
        GrabInParent(*Dialog);
        Hover(Dialog->Button2());
        Click(Dialog->Button2());
    });
    // Button2 still answers 2 with no pictures, and both list pointers are left cleared.
    EXPECT_EQ(Dialog->ShowModal(), 2);
    EXPECT_EQ(Dialog->Buttons().ButtonImages(), nullptr);
    EXPECT_EQ(Dialog->Buttons().CloseImages(), nullptr);
}

} // namespace
