// The action template editor on the red skin and the real share hub: loading the sixteen templates from
// the option file, editing, saving (cut to 120 GBK bytes), restoring the defaults, dropping unsaved edits
// when shown again, the double click that puts an action into the chat, and the page of more actions.
#include "base/GbkText.h"
#include "cardview/RedSkin.h"
#include "panels/DialogPanelsSkin.h"
#include "panels/PluginAction50.h"
#include "platform/IniFile.h"
#include "platform/TempFolder.h"
#include "plugin/ShareFixture.h"

#include <gmock/gmock.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableWidget>

#include <chrono>
#include <sys/stat.h>
#include <thread>

namespace {

// Concatenates Count copies of Text, so Count of zero or less gives an empty string; Repeat("长",
// 65) gives 65 characters, which are 130 GBK bytes.
std::string Repeat(const std::string& Text, int Count) {
    std::string Result;
    for (int I = 0; I < Count; ++I)
        Result += Text;
    return Result;
}

// A press followed by a release at the centre of the button's own rectangle, in the button's
// coordinates.
void Click(QWidget& Button) {
    const QPoint Centre = Button.rect().center();
    SendMouse(Button, QEvent::MouseButtonPress, Centre);
    SendMouse(Button, QEvent::MouseButtonRelease, Centre);
}

// findChildren searches at any depth, and the first button whose caption matches wins; throwing
// makes a missing button fail the test with its caption rather than return a dangling reference.
TLovelyTextBtn& ButtonCalled(QWidget& Panel, const QString& Caption) {
    for (TLovelyTextBtn* Button : Panel.findChildren<TLovelyTextBtn*>())
        if (Button->text() == Caption) return *Button;
    throw std::logic_error("no button " + Caption.toStdString());
}

class ActionPanel : public TShareFixture {
protected:
    // The option file is written before Start() so the share hub finds it, and the panel is
    // dressed and handed to the share before LoadOptions reads it.
    void SetUp() override {
        // Only &2, &5 and &9 are in the file (rows 1, 4 and 8, since rows count from zero); &9
        // holds an empty value, and every other row falls back on its default.
        WriteOptions("[Action]\n&2=%1拍了拍%2\n&5=100%满意 %s %d %n %%\n&9=\n");
        Start();
        PaintAsTable(Form);
        DressFromSkin(*Panel);
        Share.SetPluginAction(Panel);
        Panel->LoadOptions();
        Form.show();
        Form.activateWindow();
        // Bounded at 100 event rounds so that a window that is never activated cannot hang SetUp;
        // the focus test depends on Form being the active window.
        for (int I = 0; I < 100 && QApplication::activeWindow() != &Form; ++I)
            QApplication::processEvents();
    }

    // Sets column 1 of the row directly, without opening the cell editor; column 0 holds the key.
    void Edit(int Row, const std::string& Text) {
        Panel->Editor().item(Row, 1)->setText(QString::fromStdString(Text));
    }
    std::string Stored(int Row) const {
        // "<missing>" as the fallback keeps an absent key apart from a stored empty template.
        return Share.OptionFile()->ReadString("Action", TPluginAction50::Key(Row), "<missing>");
    }

    // A child of Form, so Form deletes it.
    TPluginAction50* Panel = new TPluginAction50(&Form);
};

TEST_F(ActionPanel, LoadsTheFileOverTheDefaults) {
    // Row 1 is key &2: rows are zero-based and keys count from one.
    EXPECT_EQ(Panel->Template(1), "%1拍了拍%2");
    EXPECT_EQ(Panel->Template(4), "100%满意 %s %d %n %%") << "stray percent signs are plain text";
    EXPECT_EQ(Panel->Template(8), "") << "an empty value in the file is kept empty";
    // Rows 0 and 15 (&1 and &16) are not in the file, so they show their defaults.
    EXPECT_EQ(Panel->Template(0), Panel->DefaultTemplate("&1"));
    EXPECT_EQ(Panel->Template(15), Panel->DefaultTemplate("&16"));
    EXPECT_FALSE(Panel->DefaultTemplate("&16").empty());
    EXPECT_FALSE(Panel->Modified()) << "loading is not an edit";
    // Column 0 carries the keys "&1" to "&16" and is hidden, leaving only the templates on view.
    for (int Row = 0; Row < TPluginAction50::TemplateCount; ++Row)
        EXPECT_EQ(Panel->Editor().item(Row, 0)->text().toStdString(), "&" + std::to_string(Row + 1));
    EXPECT_TRUE(Panel->Editor().isColumnHidden(0));
}

TEST_F(ActionPanel, ButtonsRowsAndCloseSitWhereTheLayoutSays) {
    const TConfigPluginAction& Skin = RedSkin().Layout.PluginAction;
    const int W = Panel->width(), H = Panel->height();
    const QRect More = ButtonCalled(*Panel, "更多动作").geometry();
    const QRect Defaults = ButtonCalled(*Panel, "恢复默认").geometry();
    const QRect Save = ButtonCalled(*Panel, "保存").geometry();
    EXPECT_EQ(More.left(), 5);
    // QRect::right() is the last pixel, left + width - 1, so right() + 1 is the first pixel past
    // the button; Defaults starts 14 pixels after More ends.
    EXPECT_EQ(Defaults.left(), More.right() + 1 + 14);
    EXPECT_EQ(Save.right() + 1, W - 8);
    for (const QRect& Button : {More, Defaults, Save})
        EXPECT_EQ(Button.bottom() + 1, H - Skin.Panel.ButtonBottomSpace);
    const QRect Close = Panel->Buttons().Close().geometry();
    EXPECT_EQ(Close.topLeft(), QPoint(W - Close.width() - Skin.Panel.CloseRight, Skin.Panel.CloseTop));
    const QRect Editor = Panel->Editor().geometry();
    EXPECT_EQ(Editor, QRect(Skin.Margins.ViewLeftSpace, Skin.Margins.ViewTopSpace,
                            W - Skin.Margins.ViewLeftSpace - Skin.Margins.ViewRightSpace,
                            H - Skin.Margins.ViewTopSpace - Skin.Margins.ViewBottomSpace));
    // The last row lies wholly inside the viewport, so all sixteen rows fit without scrolling.
    const QRect Last =
        Panel->Editor().visualItemRect(Panel->Editor().item(TPluginAction50::TemplateCount - 1, 1));
    EXPECT_LE(Last.bottom(), Panel->Editor().viewport()->height() - 1) << "every row shows whole";
}

// Typed goes into row 2's cell; Stored is the value expected in the option file afterwards.
struct TSaveCase {
    const char* Name;
    std::string Typed, Stored;
};

// gtest prints a parameter through PrintTo, so failures name the case instead of dumping its
// strings.
void PrintTo(const TSaveCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

class ActionSave : public ActionPanel, public testing::WithParamInterface<TSaveCase> {};

// Row 2 is &3, which is not in the file, so before the edit it shows its default.
TEST_P(ActionSave, StoresTheFirst120BytesOfEveryTemplate) {
    Panel->ShowPanel();
    Edit(2, GetParam().Typed);
    EXPECT_TRUE(Panel->Modified());
    Click(ButtonCalled(*Panel, "保存"));
    EXPECT_EQ(Stored(2), GetParam().Stored);
    EXPECT_LE(GbkLength(Stored(2)), TPluginAction50::TemplateBytes);
    EXPECT_EQ(Panel->Template(2), GetParam().Stored) << "the row shows what was stored";
    EXPECT_EQ(Stored(1), "%1拍了拍%2") << "every row is written";
    EXPECT_EQ(Stored(15), Panel->DefaultTemplate("&16"));
    EXPECT_FALSE(Panel->Modified());
    EXPECT_FALSE(Panel->isVisible());
}

// LongAscii cuts 130 bytes to 120; LongChinese cuts 65 two-byte characters (130 bytes) to 60. In
// NeverHalfACharacter, 1 + 65 × 2 = 131 bytes; keeping 60 characters would take 121, so only 59
// stay, giving 119 bytes rather than half a character.
INSTANTIATE_TEST_SUITE_P(Templates, ActionSave,
                         testing::Values(TSaveCase{"Short", "%1向%2敬礼", "%1向%2敬礼"},
                                         TSaveCase{"Percent", "%1 100% %s%d %2 %", "%1 100% %s%d %2 %"},
                                         TSaveCase{"LongAscii", std::string(130, 'a'), std::string(120, 'a')},
                                         TSaveCase{"LongChinese", Repeat("长", 65), Repeat("长", 60)},
                                         TSaveCase{"NeverHalfACharacter", "a" + Repeat("长", 65),
                                                   "a" + Repeat("长", 59)},
                                         TSaveCase{"Empty", "", ""}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(ActionPanel, TheCellEditorTakesAtMost120Bytes) {
    Panel->ShowPanel();
    Panel->Editor().setCurrentCell(3, 1);
    Panel->Editor().editItem(Panel->Editor().item(3, 1));
    // The editor that editItem opened is looked for as a QLineEdit child of the table.
    auto* Editor = Panel->Editor().findChild<QLineEdit*>();
    ASSERT_NE(Editor, nullptr);
    Editor->selectAll();
    // Seventy two-byte keystrokes are 140 bytes; the editor stops taking them at 60 characters,
    // which is 120 bytes.
    for (int I = 0; I < 70; ++I) {
        QKeyEvent Key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, "字");
        QApplication::sendEvent(Editor, &Key);
    }
    EXPECT_EQ(Editor->text().toStdString(), Repeat("字", 60));
    // The editor is already full, so the ten inserted bytes are cut away and the text stays at 60
    // characters.
    Editor->insert(QString::fromStdString(std::string(10, 'x')));
    EXPECT_EQ(GbkLength(Editor->text().toStdString()), 120u) << "a paste is cut too";
    Click(ButtonCalled(*Panel, "保存"));
    EXPECT_EQ(Stored(3), Repeat("字", 60)) << "saving takes what the open editor holds";
}

// Restoring must both refill every row and write each default back to the file, even though only
// row 0 was edited.
TEST_F(ActionPanel, RestoringTheDefaultsRefillsAndStoresThem) {
    Panel->ShowPanel();
    Edit(0, "改过的");
    Click(ButtonCalled(*Panel, "恢复默认"));
    for (int Row = 0; Row < TPluginAction50::TemplateCount; ++Row) {
        const std::string Default = Panel->DefaultTemplate(TPluginAction50::Key(Row));
        EXPECT_EQ(Panel->Template(Row), Default);
        EXPECT_EQ(Stored(Row), Default);
    }
    EXPECT_FALSE(Panel->Modified());
    EXPECT_TRUE(Panel->isVisible()) << "the panel stays open";
}

// Closing hides the panel but keeps the edit pending; showing the panel again reloads row 1 from
// the file.
TEST_F(ActionPanel, ShowingAgainDropsUnsavedEdits) {
    Panel->ShowPanel();
    Edit(1, "没保存的");
    Click(Panel->Buttons().Close());
    EXPECT_FALSE(Panel->isVisible());
    EXPECT_TRUE(Panel->Modified());
    Panel->ShowPanel();
    EXPECT_EQ(Panel->Template(1), "%1拍了拍%2");
    EXPECT_FALSE(Panel->Modified());
    EXPECT_EQ(Stored(1), "%1拍了拍%2") << "closing stores nothing";
}

// The panel takes the focus for its table while shown and hands it back to the widget that had it
// before.
TEST_F(ActionPanel, TheFocusGoesBackWhenThePanelCloses) {
    auto* Input = new QLineEdit(&Form);
    Input->show();
    Input->setFocus();
    Panel->ShowPanel();
    EXPECT_TRUE(Panel->Editor().hasFocus());
    Click(Panel->Buttons().Close());
    EXPECT_TRUE(Input->hasFocus());
}

// Press, release, double click, release is the order Qt delivers a real double click in; events go
// to the viewport because an item view takes its mouse input there.
void DoubleClick(QTableWidget& Editor, int Row) {
    const QPoint At = Editor.visualItemRect(Editor.item(Row, 1)).center();
    QWidget& View = *Editor.viewport();
    SendMouse(View, QEvent::MouseButtonPress, At);
    SendMouse(View, QEvent::MouseButtonRelease, At);
    SendMouse(View, QEvent::MouseButtonDblClick, At);
    SendMouse(View, QEvent::MouseButtonRelease, At);
}

// Row 8 is &9, whose template is empty, so nothing is logged and the panel stays open; row 4 is
// &5, and the chat receives its key "&5", not the template text.
TEST_F(ActionPanel, DoubleClickOnATemplatePutsItsKeyIntoTheChat) {
    Panel->ShowPanel();
    TakeLog();
    DoubleClick(Panel->Editor(), 8);
    EXPECT_TRUE(TakeLog().empty()) << "an empty template does nothing";
    EXPECT_TRUE(Panel->isVisible());
    DoubleClick(Panel->Editor(), 4);
    EXPECT_THAT(TakeLog(), testing::ElementsAre("chat.SetInput &5  false"));
    EXPECT_FALSE(Panel->isVisible());
    EXPECT_EQ(Panel->Editor().findChild<QLineEdit*>(), nullptr) << "a double click does not edit";
}

// A stand-in desktop handler first on the path writes the address it was given.
class MoreActions : public ActionPanel, public testing::WithParamInterface<std::pair<std::string, bool>> {
protected:
    // The handler is written and PATH is set before ActionPanel::SetUp starts the panel; the
    // script writes its first argument to a .tmp file and then renames it, so Opened never reads a
    // half-written address.
    void SetUp() override {
        const std::string Handler = HandlerFolder.Write(
            "xdg-open", "#!/bin/sh\nprintf '%s' \"$1\" > \"$0.tmp\"\nmv \"$0.tmp\" \"$0.url\"\n");
        // Mode 0755 makes the script executable, so it can be found and run from PATH.
        chmod(Handler.c_str(), 0755);
        SavedPath = std::getenv("PATH");
        setenv("PATH", (HandlerFolder.Path() + ":" + SavedPath).c_str(), 1);
        ActionPanel::SetUp();
    }
    // Restores the PATH that SetUp saved, so later tests see the usual desktop handler again.
    void TearDown() override { setenv("PATH", SavedPath.c_str(), 1); }

    // What the handler opened, waiting up to Patience for it; "" when it did not run.
    std::string Opened(std::chrono::milliseconds Patience) const {
        // The script's own path is $0, so it writes next to itself in HandlerFolder as
        // "xdg-open.url".
        const std::string Url = HandlerFolder.File("xdg-open.url");
        // Polls every 10 ms until the file appears or Patience runs out, then reads it once.
        const auto Until = std::chrono::steady_clock::now() + Patience;
        while (!std::filesystem::exists(Url) && std::chrono::steady_clock::now() < Until)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return std::filesystem::exists(Url) ? TTempFolder::Read(Url) : "";
    }

    TTempFolder HandlerFolder;
    std::string SavedPath;
};

TEST_P(MoreActions, OpensOnlyAWebAddress) {
    const auto& [Address, Opens] = GetParam();
    // An empty Address leaves ActionURL unwritten, so the panel has no address at all.
    if (!Address.empty()) Share.OptionFile()->WriteString("URL", "ActionURL", Address);
    Panel->ShowPanel();
    Click(ButtonCalled(*Panel, "更多动作"));
    // A refused address starts nothing, so a short look is enough to see that nothing ran.
    EXPECT_EQ(Opened(std::chrono::milliseconds(Opens ? 5000 : 300)), Opens ? Address : "");
}

// The two web addresses must reach the handler exactly as given, shell characters included; the
// file and javascript addresses, the argument that starts with dashes and the missing address must
// start nothing.
INSTANTIATE_TEST_SUITE_P(
    Addresses, MoreActions,
    testing::Values(std::pair{std::string("https://example.com/actions?a=1&b=$(id)"), true},
                    std::pair{std::string("http://example.com/more"), true},
                    std::pair{std::string("file:///etc/passwd"), false},
                    std::pair{std::string("javascript:alert(1)"), false},
                    std::pair{std::string("--help"), false}, std::pair{std::string(""), false}));

TEST_F(ActionPanel, Shot) {
    Panel->ShowPanel();
    // Row 4 is made current so that the shot shows a selected row.
    Panel->Editor().setCurrentCell(4, 1);
    SaveShot(GrabInParent(*Panel), "action");
}

} // namespace
