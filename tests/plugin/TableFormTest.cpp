// The table form: made by its registered name, borderless, and holding the share hub.
#include "platform/ClassRegistry.h"
#include "plugin/PluginShare50.h"
#include "table/TemplatePluginClientFrm.h"

#include <gtest/gtest.h>

#include <memory>

// Builds the form only through the factory registered under its class name. The unique_ptr owns
// the result, so the form and its children are destroyed when the test ends.
TEST(TableForm, IsRegisteredByNameAndHoldsTheShareHub) {
    const TWidgetClass FormClass = FindWidgetClass("TFormPluginClient");
    ASSERT_TRUE(FormClass);
    const std::unique_ptr<QWidget> Form(FormClass());
    auto* Table = qobject_cast<TFormPluginClient*>(Form.get());
    ASSERT_NE(Table, nullptr);
    EXPECT_EQ(Form->size(), QSize(1024, 734));
    EXPECT_TRUE(Form->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(Form->windowTitle(), "FormPluginClient");
    // The lists match only when the form has exactly one TCustomPluginShare among its descendants,
    // and that one is the hub PluginShare returns.
    EXPECT_EQ(Form->findChildren<TCustomPluginShare*>(), QList<TCustomPluginShare*>{Table->PluginShare()});
    EXPECT_EQ(Table->PluginShare()->OwnerForm(), Form.get());
}
