// The chat's lines: each kind of line with its text and colour, emoticon codes shown as the skin's
// pictures, web addresses as links that only the desktop's handler opens (and only for http and https),
// the view's bounded length, and hostile lines shown as the text they are.
#include "base/GbkText.h"
#include "cardview/RedSkin.h"
#include "panels/ChatDressing.h"
#include "panels/ChatTable.h"
#include "panels/ChatView.h"
#include "platform/TempFolder.h"

#include <gmock/gmock.h>

#include <QScrollBar>
#include <QTest>
#include <QTextDocument>

#include <chrono>
#include <sys/stat.h>
#include <thread>

namespace {

using C = TChatLineStyle;

// Adds to the chat table a lookup of the red skin's text colour for a colour slot. The expected
// colours below are built from these values.
class ChatLines : public TChatTable {
protected:
    static std::int32_t SkinColor(int Slot) {
        return RedSkin().Layout.PluginChat.TextColor[static_cast<std::size_t>(Slot)];
    }
};

// ---- Kinds of lines and their colours

struct TLineCase {
    // The sender id picks the kind of line, and with it the prefix and colour slot. The row with
    // 1<<32 added shows that only the low 32 bits are read.
    std::int64_t Sender;
    const char* Text;
    // The text expected from Lines(), which writes each emoticon picture as {index}.
    const char* Shown;
    int Slot; // the colour slot, -1: the view's default
};

// Worked examples of the prefixes: id 0 gets "[系统消息]: " and id 7 gets "[提示]：". A player in the
// room gets the seat's name and "：", while id 99999 and id 1 get only "：". Ids 6, 8 and 10 add
// nothing. A leading \x07 is dropped, and that line takes the action slot instead of the user
// slot.
const TLineCase LineCases[] = {
    {0, "服务器维护", "[系统消息]: 服务器维护", C::HostSlot},
    {6, "本局得分: +5", "本局得分: +5", C::ResultSlot},
    {7, "当前版本", "[提示]：当前版本", C::HintSlot},
    {8, "张三进入房间", "张三进入房间", C::RoomSlot},
    {10, "[张三]:大家好", "[张三]:大家好", C::ShoutSlot},
    {(std::int64_t{1} << 32) + 6, "高位不算", "高位不算", C::ResultSlot}, // the low 32 bits choose
    {TGameTable::LeftID, "你好", "左家：你好", C::UserSlot},
    {TGameTable::OwnID, "我来了", "自己：我来了", C::UserSlot},
    {99999, "陌生人", "：陌生人", C::UserSlot}, // not in the room: no name
    {TGameTable::RightID, "\x07右家对大家微笑(右家)", "右家对大家微笑(右家)", C::ActionSlot},
    {1, "其他类别", "：其他类别", C::UserSlot},
};

// Every case runs four times, once for each font colour type with and without the skin's colours.
// With the skin's colours the line shows PlatformColor of the skin colour; with CNoColor it falls
// back to that type's slot default.
TEST_F(ChatLines, EachKindOfLineReadsAndShowsInItsColour) {
    for (const int FontColorType : {0, 1}) {
        // The skin's colours, then each slot's default of the font colour type.
        for (const bool SkinColors : {true, false}) {
            // The type is set again on each pass, before the colours, so each pass starts from the
            // same style.
            Chat->SetFontColorType(FontColorType);
            // CNoColor unsets a slot, which makes the slot take its default.
            for (int Slot = 0; Slot < C::SlotCount; ++Slot)
                Chat->SetTextColor(Slot, SkinColors ? SkinColor(Slot) : CNoColor);
            for (const TLineCase& Case : LineCases) {
                SCOPED_TRACE(std::string(Case.Text) + " type " + std::to_string(FontColorType) +
                             (SkinColors ? " skin" : " default"));
                // Each line is checked as soon as it is added: Lines().back() and LastBlock() both
                // read the newest block.
                Chat->AddLine(Case.Text, Case.Sender);
                EXPECT_EQ(Lines().back(), QString::fromUtf8(Case.Shown));
                EXPECT_EQ(LineColor(LastBlock()), SkinColors ? PlatformColor(SkinColor(Case.Slot))
                                                             : Chat->LineStyle().SlotColor(Case.Slot));
            }
        }
    }
}

// Lines added while every slot is unset must take the skin's colours once they are set, block by
// block.
TEST_F(ChatLines, LinesShownBeforeTheSkinsColoursTakeThem) {
    // The table's first lines arrive before the skin dresses the chat.
    for (int Slot = 0; Slot < C::SlotCount; ++Slot)
        Chat->SetTextColor(Slot, CNoColor);
    for (const TLineCase& Case : LineCases)
        Chat->AddLine(Case.Text, Case.Sender);
    Chat->AddLine("看 http://example.com/", TGameTable::LeftID);
    for (int Slot = 0; Slot < C::SlotCount; ++Slot)
        Chat->SetTextColor(Slot, SkinColor(Slot));
    // The fixture's view starts empty, so the blocks follow LineCases in order, and the link line
    // comes right after them.
    QTextBlock Block = Chat->View()->document()->begin();
    for (const TLineCase& Case : LineCases) {
        EXPECT_EQ(LineColor(Block), PlatformColor(SkinColor(Case.Slot))) << Case.Text;
        Block = Block.next();
    }
    // A link takes its line's colour, as it does when the line comes after the colours.
    const QTextFragment Link = (--Block.end()).fragment();
    ASSERT_TRUE(Link.charFormat().isAnchor());
    EXPECT_EQ(Link.charFormat().foreground().color(), PlatformColor(SkinColor(C::UserSlot)));
}

// Each slot's default for font colour types 0 and 1. Slot 1 has none in either type, and UserSlot
// has none in type 0.
TEST_F(ChatLines, UnsetSlotsTakeTheirDefaults) {
    TChatLineStyle Style;
    const std::pair<int, std::array<std::int32_t, 2>> Defaults[] = {
        {C::HostSlot, {16711680, 16711680}},
        {C::ActionSlot, {128, 128}},
        {C::UserSlot, {CNoColor, 15263976}},
        {C::ResultSlot, {16711680, 4227327}},
        {C::HintSlot, {128, 128}},
        {C::RoomSlot, {8421504, 11053224}},
        {C::ShoutSlot, {15728880, 15728880}},
        {1, {CNoColor, CNoColor}},
    };
    for (const int Type : {0, 1}) {
        Style.SetFontColorType(Type);
        for (const auto& [Slot, Colour] : Defaults)
            EXPECT_EQ(Style.SlotColor(Slot), PlatformColor(Colour[static_cast<std::size_t>(Type)]))
                << "slot " << Slot << " type " << Type;
    }
    // Given this, slots whose default is 16711680, such as HostSlot, show in blue.
    EXPECT_EQ(PlatformColor(16711680), QColor(Qt::blue)) << "platform colours keep blue in the high byte";
}

// ---- Emoticons

TEST_F(ChatLines, EmoticonCodesShowAsTheSkinsPictures) {
    // A code is a slash and exactly three digits naming 0 to 89. "/0031" reads as {3}1, "/090" is
    // out of range and "/08" is too short, so both stay text. "/0/001" keeps "/0" and shows {1},
    // and "//002/" keeps the slashes around {2}. That gives six pictures in all: 3, 3, 3, 89, 1
    // and 2.
    Chat->AddLine("看/003和/003，/0031 /089 /090 /08 /0/001 //002/", LeftID);
    EXPECT_EQ(Lines().back(), "左家：看{3}和{3}，{3}1 {89} /090 /08 /0{1} /{2}/");
    int Images = 0;
    for (auto It = LastBlock().begin(); !It.atEnd(); ++It)
        if (It.fragment().charFormat().isImageFormat()) {
            ++Images;
            // The image name carries the emoticon index after ':'. The resource the document holds
            // under that name must be the skin's picture at that index.
            const QString Name = It.fragment().charFormat().toImageFormat().name();
            const int Index = Name.section(':', 1).toInt();
            EXPECT_EQ(
                Chat->View()->document()->resource(QTextDocument::ImageResource, QUrl(Name)).value<QImage>(),
                RedSkin().Images.ImageListEmotionPic.Image(Index));
        }
    EXPECT_EQ(Images, 6);
}

// With a list of three pictures, index 2 has a picture and index 3 does not. So "/002" shows as a
// picture while "/003" stays text, and with no list every code stays text.
TEST_F(ChatLines, OnlyEmoticonsWithAPictureShowAsPictures) {
    TBitmapImageList Three;
    Three.SetSize(24, 24);
    TCorvinBitmap Picture;
    Picture.SetSize(24, 24);
    for (int I = 0; I < 3; ++I)
        Three.AddMasked(Picture, 0);
    Chat->SetEmotionImages(&Three);
    Chat->AddLine("/002 /003", 8);
    EXPECT_EQ(Lines().back(), "{2} /003");
    Chat->SetEmotionImages(nullptr);
    Chat->AddLine("/002", 8);
    EXPECT_EQ(Lines().back(), "/002");
}

// ---- Links

class ChatLinks : public ChatLines {
protected:
    // A stand-in desktop handler first on the path: it writes the address it was given.
    void SetUp() override {
        // The script appends its arguments to a temporary file and then renames it to
        // xdg-open.args. The reader therefore sees the file only once it is complete.
        const std::string Handler = Folder.Write(
            "xdg-open",
            "#!/bin/sh\nprintf '%s\\n' \"$@\" >> \"$0.args.tmp\"\nmv \"$0.args.tmp\" \"$0.args\"\n");
        // The script must be executable to be found on PATH.
        chmod(Handler.c_str(), 0755);
        SavedPath = std::getenv("PATH");
        // Putting the folder first makes the chat's call to xdg-open run this script.
        setenv("PATH", (Folder.Path() + ":" + SavedPath).c_str(), 1);
    }
    void TearDown() override { setenv("PATH", SavedPath.c_str(), 1); }
    // The addresses the handler was given, waiting a while for it to run.
    std::string Opened() {
        const std::string Args = Folder.File("xdg-open.args");
        for (int I = 0; I < 300 && !std::filesystem::exists(Args); ++I)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        const std::string Text = TTempFolder::Read(Args);
        std::filesystem::remove(Args);
        return Text;
    }
    // Clicks one character into the link, at the point LinkPoint finds.
    void ClickLink(const QString& Address, Qt::KeyboardModifiers Modifiers = Qt::NoModifier) {
        Click(*Chat->View()->viewport(), LinkPoint(Address), Modifiers);
    }
    TTempFolder Folder;
    std::string SavedPath;
};

TEST_F(ChatLinks, OnlyHttpAndHttpsAddressesBecomeLinks) {
    Chat->AddLine("看 http://example.com/a?b=1&c=/003. 和 HTTPS://x.org/p，再 javascript:alert(1) "
                  "file:///etc/passwd ftp://x.org www.x.org http:// \"http://q.org/\"<b>",
                  LeftID);
    EXPECT_EQ(Links(), (QStringList{"http://example.com/a?b=1&c=/003", "HTTPS://x.org/p", "http://q.org/"}));
    EXPECT_EQ(Lines().back(),
              "左家：看 http://example.com/a?b=1&c=/003. 和 HTTPS://x.org/p，再 javascript:alert(1) "
              "file:///etc/passwd ftp://x.org www.x.org http:// \"http://q.org/\"<b>")
        << "an emoticon code inside an address stays part of it";
}

TEST_F(ChatLinks, ClickOpensTheAddressWithTheDesktopHandler) {
    Chat->AddLine("主页 http://example.com/a?b=1 和 https://x.org/p", LeftID);
    ClickLink("http://example.com/a?b=1");
    // The trailing newline comes from the script's printf, one line per argument.
    EXPECT_EQ(Opened(), "http://example.com/a?b=1\n");
    ClickLink("https://x.org/p");
    EXPECT_EQ(Opened(), "https://x.org/p\n");
}

// Ctrl- and Shift-clicks on a link, clicks on text that looks like an address, and a press
// released elsewhere must all leave the handler unrun.
TEST_F(ChatLinks, NothingElseOpens) {
    Chat->AddLine("javascript:alert(1) file:///etc/passwd http://example.com", LeftID);
    const QPoint Link = LinkPoint("http://example.com");
    ClickLink("http://example.com", Qt::ControlModifier);
    ClickLink("http://example.com", Qt::ShiftModifier);
    // The other addresses are text: clicks on them open nothing.
    Click(*Chat->View()->viewport(), TextPoint("javascript"));
    Click(*Chat->View()->viewport(), TextPoint("file:"));
    // A press on the link released elsewhere is no click either.
    QTest::mousePress(Chat->View()->viewport(), Qt::LeftButton, Qt::NoModifier, Link);
    QTest::mouseRelease(Chat->View()->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    // The handler would run apart from the test, so the test waits before checking that no
    // argument file appeared.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_FALSE(std::filesystem::exists(Folder.File("xdg-open.args"))) << "the handler never ran";
}

// ---- Length and hostile lines

TEST_F(ChatLines, ViewKeepsItsNewestLinesWithinBounds) {
    // The view keeps up to 119 lines; the 120th trims it to the newest 39, so it starts at "82"
    // (120 − 39 + 1). Every further 81 lines repeat the trim. After 10,000 lines it holds 39 +
    // 9880 % 81 = 39 + 79 = 118 lines.
    for (int Line = 1; Line <= 119; ++Line)
        Chat->AddLine(std::to_string(Line), 8);
    EXPECT_EQ(Chat->View()->LineCount(), 119);
    Chat->AddLine("120", 8);
    EXPECT_EQ(Chat->View()->LineCount(), 39);
    EXPECT_EQ(Lines().front(), "82");

    for (int Line = 121; Line <= 10'000; ++Line)
        Chat->AddLine("第" + std::to_string(Line) + "行 /001", 8);
    EXPECT_EQ(Chat->View()->LineCount(), 39 + (10'000 - 120) % 81);
    EXPECT_EQ(Lines().back(), "第10000行 {1}");

    // A line of many lines keeps the view as short.
    std::string Tall;
    // One AddLine of 501 CRLF-separated parts becomes 501 blocks, and the view still trims to
    // KeptLines.
    for (int Line = 0; Line < 500; ++Line)
        Tall += "行\r\n";
    Chat->AddLine(Tall + "末行", 8);
    EXPECT_EQ(Chat->View()->LineCount(), TChatView::KeptLines);
    EXPECT_EQ(Lines().back(), "末行");
}

// Markup and entities stay as literal text. Control characters, NUL, bidi overrides, line and
// paragraph separators, the object replacement character and each invalid UTF-8 byte show as
// U+FFFD; a tab shows as a space. Malformed emoticon codes stay as typed. No case yields a link or
// splits into more than one line.
TEST_F(ChatLines, HostileLinesShowAsText) {
    const std::pair<std::string, QString> Cases[] = {
        {"<script>alert(1)</script>", "<script>alert(1)</script>"},
        {"<img src=\"file:///etc/passwd\"><a href=\"javascript:x\">点我</a>",
         "<img src=\"file:///etc/passwd\"><a href=\"javascript:x\">点我</a>"},
        {"&lt;b&gt; &amp; &#x41;", "&lt;b&gt; &amp; &#x41;"},
        {"a\x01"
         "b\x1b[31mc\x7f"
         "d\te",
         "a\uFFFDb\uFFFD[31mc\uFFFDd e"},
        {"左\u202Eright\u2028x\uFFFCy\u2029z", "左\uFFFDright\uFFFDx\uFFFDy\uFFFDz"},
        {std::string("nul\0byte", 8), "nul\uFFFDbyte"},
        {"\xff\xfe\xc3(invalid utf-8", "\uFFFD\uFFFD\uFFFD(invalid utf-8"},
        {"/ /0 /00 /0a1 /09x /1000 /", "/ /0 /00 /0a1 /09x /1000 /"},
    };
    for (const auto& [Text, Shown] : Cases) {
        Chat->AddLine(Text, 8);
        EXPECT_EQ(Lines().back(), Shown) << Text;
    }
    EXPECT_TRUE(Links().isEmpty());
    EXPECT_EQ(Chat->View()->LineCount(), static_cast<int>(std::size(Cases)));

    // Invalid GBK from another player arrives through the hub as the characters it could read.
    const std::vector<std::uint8_t> Bytes = {0xC4, 0xE3, 0x81, 0x20, 0xFF, 0x80, '<', 'i', '>', 0xC4};
    // A chat frame from the left seat goes in through the host's command path. The expected line
    // is the seat prefix plus GbkToUtf8 of the same bytes, and the "<i>" in it stays text.
    Command(TPluginFrameWriter::TableFrame(LeftID, TPluginFrame::Chat, Bytes));
    EXPECT_EQ(Lines().back(),
              QString::fromStdString("左家：" + GbkToUtf8(std::string(Bytes.begin(), Bytes.end()))));
    EXPECT_TRUE(Lines().back().contains("<i>"));
}

// The panel is filled while it has no parent and is 400 by 600, then moved into Form at the chat's
// smaller size. The scroll bar must reach its end once pending events run.
TEST_F(ChatLines, PanelPlacedIntoAWindowShowsItsNewestLines) {
    TPluginChat50 Loose;
    DressPluginChat(Loose, RedSkin().Layout, RedSkin().Images);
    Loose.resize(400, 600);
    for (int Line = 0; Line < 60; ++Line)
        Loose.AddLine("第" + std::to_string(Line) + "行", 8);
    Loose.setParent(&Form);
    Loose.setGeometry(Chat->geometry());
    Loose.show();
    const QScrollBar& Bar = *Loose.View()->verticalScrollBar();
    ASSERT_GT(Bar.maximum(), 0);
    ASSERT_LT(Bar.value(), Bar.maximum()) << "the smaller view scrolled away from the end";
    // The move to the end happens only after queued events are handled, which qWait(0) does.
    QTest::qWait(0);
    EXPECT_EQ(Bar.value(), Bar.maximum());
}

// A million-character line shows only its first MaxShownLength characters followed by an ellipsis,
// so the final 尾 is dropped.
TEST_F(ChatLines, OverlongLineIsCut) {
    Chat->AddLine(std::string(1'000'000, 'x') + "尾", 8);
    EXPECT_EQ(Lines().back(), QString(MaxShownLength, 'x') + "…");
}

} // namespace
