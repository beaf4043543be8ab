/*
 * Checks that HasFocusInside is true for the window holding the focus widget and for that widget
 * itself, and false for another window, for null and once focus moves away; FlashWindow must
 * accept a child widget or null without failing.
 */
#include "platform/WindowFlash.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>

TEST(WindowFlash, FocusInsideMeansTheWindowOrOneOfItsChildren) {
    QWidget Table;
    auto* Chat = new QLineEdit(&Table);
    QWidget Other;
    auto* OtherEdit = new QLineEdit(&Other);
    Table.show();
    Other.show();

    Table.activateWindow();
    QApplication::setActiveWindow(&Table);
    Chat->setFocus();
    // Focus changes arrive as events, so they are processed before the focus widget is read.
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), Chat);
    EXPECT_TRUE(HasFocusInside(&Table));
    EXPECT_TRUE(HasFocusInside(Chat));
    EXPECT_FALSE(HasFocusInside(&Other));
    EXPECT_FALSE(HasFocusInside(nullptr));

    QApplication::setActiveWindow(&Other);
    OtherEdit->setFocus();
    QApplication::processEvents();
    EXPECT_FALSE(HasFocusInside(&Table));
    FlashWindow(Chat); // asks the desktop to mark the table's window; nothing to see offscreen
    FlashWindow(nullptr);
}
