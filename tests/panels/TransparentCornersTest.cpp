// Skinned panels over the table show the table through their pictures' key-colour pixels, never the key
// colour itself: as children (the parent's own grab, where child shapes may not apply) and as windows of
// their own on a platform without window masks.
#include "cardview/RedSkin.h"
#include "controls/PlatformColor.h"
#include "panels/DialogPanelsSkin.h"
#include "table/TablePanelDressing.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// The key colour of the skin pictures; the first test asserts that the top-left pixel of each
// picture is exactly this colour before it checks the panel.
const QColor Key(255, 0, 255);

// Uses QColor equality, which compares every channel including alpha, so only exact key pixels
// count; zero means the key shows nowhere in the image.
int KeyPixels(const QImage& Shot) {
    int Count = 0;
    for (int y = 0; y < Shot.height(); ++y)
        for (int x = 0; x < Shot.width(); ++x)
            Count += Shot.pixelColor(x, y) == Key;
    return Count;
}

// A panel of the table dressed from the skin, and the skin picture it was dressed with.
struct TPanelCase {
    const char* Name;
    // Builds the panel under the given parent, or as a top-level window when passed nullptr.
    std::function<TLovelyPanel*(QWidget* Parent)> Make;
    // A function, so the skin is read only when a test calls it and not while the static case list
    // is built.
    std::function<const TPngObject&()> Picture;
};

void PrintTo(const TPanelCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

// Shared maker for the three panel classes whose dressing comes entirely from DressFromSkin.
template <typename TPanel> TLovelyPanel* Dressed(QWidget* Parent) {
    auto* Panel = new TPanel(Parent);
    DressFromSkin(*Panel);
    return Panel;
}

// Dresses a plain TLovelyPanel by hand from the skin's chat layout: its rectangle, its centre
// values and its key colour, which passes through PlatformColor like the other skin colours.
TLovelyPanel* ChatBack(QWidget* Parent) {
    const TConfigPluginChat& Chat = RedSkin().Layout.PluginChat;
    auto* Panel = new TLovelyPanel(Parent);
    Panel->setGeometry(Chat.Chat.Left, Chat.Chat.Top, Chat.Chat.Width, Chat.Chat.Height);
    Panel->SetCenterX(Chat.Center.CenterX);
    Panel->SetCenterY(Chat.Center.CenterY);
    Panel->SetTransparentColor(PlatformColor(Chat.Center.TransparentColor));
    Panel->SetPicture(RedSkin().Images.ChatBack.Image());
    return Panel;
}

const std::vector<TPanelCase>& PanelCases() {
    // A function-local static, built on the first call, which is when ValuesIn asks for it at
    // registration.
    static const std::vector<TPanelCase> Cases = {
        {"Dialog", Dressed<TPluginDialog50>,
         []() -> const TPngObject& { return RedSkin().Images.PluginDialogBack; }},
        {"Action", Dressed<TPluginAction50>,
         []() -> const TPngObject& { return RedSkin().Images.PluginActionBack; }},
        {"Setting", Dressed<TPluginOption50>,
         []() -> const TPngObject& { return RedSkin().Images.PluginSettingBack; }},
        {"Chat", ChatBack, []() -> const TPngObject& { return RedSkin().Images.ChatBack; }}};
    return Cases;
}

class TransparentCorners : public testing::TestWithParam<TPanelCase> {};

TEST_P(TransparentCorners, ShowTheTableBeneathAChild) {
    const QImage& Picture = GetParam().Picture().Image();
    ASSERT_EQ(Picture.pixelColor(0, 0).rgb(), Key.rgb()) << "the skin's corner is keyed";
    QWidget Table;
    PaintAsTable(Table);
    TLovelyPanel* Panel = GetParam().Make(&Table);
    Panel->show();
    Table.show();
    const QImage Shot = GrabInParent(*Panel);
    SaveShot(Shot, QString("corners-") + GetParam().Name);
    // R and B are the last column and the last row, since pixel coordinates run from 0 to size -
    // 1.
    const int R = Shot.width() - 1, B = Shot.height() - 1;
    for (const QPoint Corner : {QPoint(0, 0), QPoint(R, 0), QPoint(0, B), QPoint(R, B)})
        EXPECT_EQ(Shot.pixelColor(Corner), TableColour) << Corner.x() << "," << Corner.y();
    EXPECT_EQ(KeyPixels(Shot), 0);
    // The middle must differ from the table, so a panel that draws nothing cannot pass the corner
    // checks.
    EXPECT_NE(Shot.pixelColor(Shot.width() / 2, Shot.height() / 2), TableColour) << "the panel itself shows";
}

TEST_P(TransparentCorners, NeverShowTheKeyAsAWindowOfTheirOwn) {
    // With no parent the panel is its own window, and the unique_ptr deletes it because no parent
    // will.
    std::unique_ptr<TLovelyPanel> Panel(GetParam().Make(nullptr));
    Panel->show();
    // Converted to RGB32, where every pixel is opaque like Key, before the count.
    EXPECT_EQ(KeyPixels(Panel->grab().toImage().convertToFormat(QImage::Format_RGB32)), 0);
}

INSTANTIATE_TEST_SUITE_P(Panels, TransparentCorners, testing::ValuesIn(PanelCases()),
                         [](const auto& Info) { return std::string(Info.param.Name); });

} // namespace
