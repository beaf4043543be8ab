/*
 * Widget factories are registered by name and found in any letter case. The widgets they make have
 * no parent, and a later registration of the same name in other case replaces the earlier one
 * until it is unregistered.
 */
#include "platform/ClassRegistry.h"

#include <gtest/gtest.h>

#include <QLabel>

#include <memory>

TEST(ClassRegistry, MakesRegisteredClassesByNameInAnyCase) {
    EXPECT_FALSE(FindWidgetClass("TFormPluginClient"));
    RegisterWidgetClass("TFormPluginClient", [] { return new QLabel("one"); });
    const TWidgetClass Make = FindWidgetClass("tformpluginclient");
    ASSERT_TRUE(Make);
    std::unique_ptr<QWidget> Made(Make());
    EXPECT_EQ(static_cast<QLabel*>(Made.get())->text(), "one");
    EXPECT_EQ(Made->parent(), nullptr);

    RegisterWidgetClass("TFORMPLUGINCLIENT", [] { return new QLabel("two"); });
    Made.reset(FindWidgetClass("TFormPluginClient")());
    EXPECT_EQ(static_cast<QLabel*>(Made.get())->text(), "two") << "registering again replaces";

    UnregisterWidgetClass("TFormPluginClient");
    EXPECT_FALSE(FindWidgetClass("TFormPluginClient"));
}
