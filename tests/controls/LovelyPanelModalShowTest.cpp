// The skinned panel's modal show: ended by a modal result, by its life count, or by being hidden.
#include "controls/LovelyPanel.h"

#include <gtest/gtest.h>

#include <QTimer>

namespace {

// The parent Form is shown so the panel can become visible. Form owns the panel as its child.
class LovelyPanel : public testing::Test {
protected:
    void SetUp() override { Form.show(); }
    QWidget Form;
    TLovelyPanel* Panel = new TLovelyPanel(&Form);
};

TEST_F(LovelyPanel, ModalResultEndsTheShow) {
    // singleShot(0) runs once ShowModal's own loop is turning, so these checks see the show still
    // in progress.
    QTimer::singleShot(0, Panel, [this] {
        EXPECT_TRUE(Panel->ModalShowing());
        EXPECT_TRUE(Panel->isVisible());
        Panel->SetModalResult(6);
    });
    EXPECT_EQ(Panel->ShowModal(), 6);
    EXPECT_EQ(Panel->ModalResult(), 6);
    EXPECT_FALSE(Panel->ModalShowing());
    EXPECT_FALSE(Panel->isVisible());
}

TEST_F(LovelyPanel, LifeCountEndsTheShowWithZero) {
    Panel->SetLifeCount(1);
    EXPECT_EQ(Panel->ShowModal(), 0);
    EXPECT_EQ(Panel->ModalResult(), 0);
}

TEST_F(LovelyPanel, HidingEndsTheShowWithZero) {
    // Hiding the panel from inside the loop must end the show with 0.
    QTimer::singleShot(0, Panel, [this] { Panel->hide(); });
    EXPECT_EQ(Panel->ShowModal(), 0);
}

TEST_F(LovelyPanel, DestroyingThePanelEndsTheShow) {
    // The panel is deleted from inside its own modal loop, and ShowModal must still return 0.
    QTimer::singleShot(0, Panel, [this] { delete Panel; });
    EXPECT_EQ(Panel->ShowModal(), 0);
}

} // namespace
