/*
 * Tests the GBK XML document loader and the rush-tips lookup built on it. Parse converts each
 * UTF-8 test text to GBK, feeds it through a memory stream and turns any thrown exception into its
 * message, so every case compares one string. The document tests cover the tree, names matched
 * without regard to case, attributes, entity decoding, depth, stream position and the single error
 * message for malformed input. The RushTips fixture writes Match<N>.xml files into a temporary
 * RushTips folder. TRushTipxXmlConfigMgr reads them when it is constructed and answers level,
 * round and placing queries with fallbacks.
 */
#include "resources/CorvinXmlDocument.h"

#include "base/GbkText.h"
#include "resources/CorvinXmlReader.h"
#include "resources/ResourceTestSupport.h"
#include "resources/RushTipsXmlConfigMgr.h"

#include <gtest/gtest.h>

namespace {

// Parses the UTF-8 text as a GBK file; returns the error message, or "" when it loaded.
std::string Parse(TCorvinXmlDocument& Document, const std::string& Text) {
    // The declaration promises gb2312, so the UTF-8 literals are turned into GBK bytes before the
    // loader sees them.
    const std::string Gbk = Utf8ToGbk(Text);
    TMemoryStream Stream(Gbk.data(), Gbk.size());
    try {
        Document.LoadFromStream(Stream);
        return "";
    } catch (const std::exception& Error) {
        return Error.what();
    }
}

// Depth elements, each inside the one before.
std::string Nested(int Depth) {
    std::string Text;
    for (int I = 0; I < Depth; ++I)
        Text += "<a>";
    for (int I = 0; I < Depth; ++I)
        Text += "</a>";
    return Text;
}

// RejectsMalformedFiles shows that a file must open with this declaration: one without it, or with
// it later in the file, fails.
const char* const SDeclaration = "<?xml version=\"1.0\" encoding=\"gb2312\"?>\n";

TEST(CorvinXmlDocument, BuildsTheTreeOfTheDocumentElement) {
    TCorvinXmlDocument Document;
    // The text exercises comments (one containing -- and ->), closing tags whose case differs from
    // the opening tags, spaces around =, and a duplicate attribute name that differs only in case.
    ASSERT_EQ(
        Parse(Document,
              std::string(SDeclaration) +
                  "<!-- tips of one match -->\n"
                  "<Match Name=\"周赛\" name=\"ignored\" Empty=\"\">\n"
                  "  <LevelID1>  level text  \n"
                  "    <Hint1 Sec=\"5\" Msg=\"加油\"/>\n"
                  "    <!-- a comment -- with -> inside -->\n"
                  "    <Hint2 Sec = \"10\"   Msg=\"a &gt; b &lt; c &quot;d&quot; &#65;&#66; &amp; &x;\" />\n"
                  "  </levelid1>\n"
                  "  <Other/>\n"
                  "</MATCH>\n"),
        "");
    const TCorvinXmlNode& Root = Document.Root();
    EXPECT_EQ(Root.Name(), "Match");
    EXPECT_EQ(Root.Parent(), nullptr);
    EXPECT_EQ(Root.Props().GetProp("name"), "周赛"); // the first of two equal names counts
    // The count is 2 rather than 3, so the second "name" is dropped and only Name and Empty are
    // stored.
    EXPECT_EQ(Root.Props().Count(), 2);
    EXPECT_EQ(Root.Props().GetProp("Missing"), "");
    ASSERT_EQ(Root.ChildCount(), 2);
    const TCorvinXmlNode* Level = Root.FindChild("LEVELID1");
    ASSERT_NE(Level, nullptr);
    EXPECT_EQ(Level->Parent(), &Root);
    // Text before the first child is trimmed of the spaces around it.
    EXPECT_EQ(Level->NodeText(), "level text");
    ASSERT_EQ(Level->ChildCount(), 2);
    EXPECT_EQ(Level->Child(0).Props().GetProp("Msg"), "加油");
    EXPECT_EQ(Level->Child(1).Props().GetProp("Sec"), "10");
    // Named entities gt, lt and quot and the numeric ones are decoded, while &amp; and the unknown
    // &x; stay as written.
    EXPECT_EQ(Level->Child(1).Props().GetProp("Msg"), "a > b < c \"d\" AB &amp; &x;");
    EXPECT_EQ(Root.Child(1).Name(), "Other");
    EXPECT_EQ(Root.FindChild("Nothing"), nullptr);
}

TEST(CorvinXmlDocument, RejectsMalformedFiles) {
    const std::string D = SDeclaration;
    struct Case {
        const char* Name;
        std::string Text;
    };
    const Case Cases[] = {
        {"no declaration", "<Match></Match>"},
        {"declaration not first", "<Match/>" + D},
        {"empty file", ""},
        {"single quotes", D + "<Match Sec='5'/>"},
        {"unquoted value", D + "<Match Sec=5/>"},
        {"unterminated value", D + "<Match Sec=\"5/>"},
        {"text after the attributes", D + "<Match Sec=\"5\" junk/>"},
        {"different closing name", D + "<Match><Level></Round></Match>"},
        {"ends before the closing tag", D + "<Match><Level/>"},
        {"ends inside a tag", D + "<Match><Level"},
        {"< inside a tag", D + "<Match <Level/></Match>"},
        {"numeric entity not a number", D + "<Match Msg=\"&#abc;\"/>"},
        {"numeric entity above 255", D + "<Match Msg=\"&#300;\"/>"},
        {"numeric entity below 0", D + "<Match Msg=\"&#-1;\"/>"},
        {"empty numeric entity in text", D + "<Match>&#;</Match>"},
        {"nested too deep", D + Nested(TCorvinXmlDocument::CMaxDepth + 1)},
    };
    for (const Case& C : Cases) {
        TCorvinXmlDocument Document;
        // Every kind of malformed input, from quoting to entity ranges to depth, yields the same
        // message "Invalid file format".
        EXPECT_EQ(Parse(Document, C.Text), "Invalid file format") << C.Name;
    }
    TCorvinXmlDocument Deepest;
    // Exactly CMaxDepth levels of nesting still load; one more is rejected by the last case above.
    EXPECT_EQ(Parse(Deepest, D + Nested(TCorvinXmlDocument::CMaxDepth)), "");
}

TEST(CorvinXmlDocument, ReadsFromTheStreamPositionAndPutsItBack) {
    const std::string Text = std::string("junk") + SDeclaration + "<A><B/></A>";
    TMemoryStream Stream(Text.data(), Text.size());
    Stream.SetPosition(4);
    TCorvinXmlDocument Document;
    // Parsing starts at the current position 4, past "junk", and the position is back at 4
    // afterwards.
    Document.LoadFromStream(Stream);
    EXPECT_EQ(Stream.Position(), 4u);
    EXPECT_EQ(Document.Root().Child(0).Name(), "B");

    const std::string Other = std::string(SDeclaration) + "<C/>";
    TMemoryStream Second(Other.data(), Other.size());
    Document.LoadFromStream(Second); // the old tree is gone
    EXPECT_EQ(Document.Root().Name(), "C");
    EXPECT_EQ(Document.Root().ChildCount(), 0);
}

TEST(CorvinXmlReader, DecodesEntitiesLeftToRight) {
    struct Case {
        const char* Text;
        std::string Expected;
    };
    const Case Cases[] = {
        {"&lt;b&gt;", "<b>"}, {"&amp;lt;", "&amp;lt;"}, {"&#38;lt;", "&lt;"}, {"&#0;", std::string(1, '\0')},
        {"&#255;", "\xFF"},   {"a & b", "a & b"},       {"&#12", "&#12"},     {"&quot", "&quot"},
        {"&&gt;", "&>"},
    };
    for (const Case& C : Cases)
        EXPECT_EQ(DecodeXmlEntities(C.Text), C.Expected) << C.Text;
}

class RushTips : public ::testing::Test {
protected:
    // Writes the GBK bytes of the text as RushTips/Match<Match>.xml under the temporary folder,
    // creating the folder first.
    void Write(int Match, const std::string& Xml) {
        std::filesystem::create_directories(Dir.Path() / "RushTips");
        PutFileBytes(Dir.File("RushTips/Match" + std::to_string(Match) + ".xml"), BytesOf(Utf8ToGbk(Xml)));
    }
    TTempDir Dir;
    // Folder ends in a slash; the manager appears to join its own file path onto it.
    std::string Folder = Dir.Path().string() + "/";
};

// The seconds and texts of the tips.
std::vector<std::string> Describe(const TRushTipsRecAry& Tips) {
    std::vector<std::string> Lines;
    for (const TRushTipsRec& Tip : Tips) {
        EXPECT_FALSE(Tip.Shown);
        // Every tip must also come back with Shown cleared.
        Lines.push_back(std::to_string(Tip.Sec) + ":" + Tip.Msg);
    }
    return Lines;
}

TEST_F(RushTips, FindsTheTipsOfALevelRoundAndPlacingWithTheFallBacks) {
    // Hint2's Sec is "x" and one Hint1 in Round2 has no Sec. The cases show both read as 0
    // seconds.
    Write(3, std::string(SDeclaration) +
                 "<Match>\n"
                 " <LevelID1>\n"
                 "  <Round1><Placing1><Hint1 Sec=\"5\" Msg=\"第一轮\"/><Hint2 Sec=\"x\" "
                 "Msg=\"二\"/></Placing1></Round1>\n"
                 "  <Round2>\n"
                 "   <Placing1><Hint1 Sec=\"7\" Msg=\"R2P1\"/></Placing1>\n"
                 "   <Placing2><Hint1 Msg=\"no seconds\"/><Hint2 Sec=\"9\" Msg=\"R2P2\"/></Placing2>\n"
                 "  </Round2>\n"
                 "  <Round3><Placing1><Hint1 Sec=\"30\" Msg=\"last\"/></Placing1></Round3>\n"
                 " </LevelID1>\n"
                 "</Match>\n");
    const TRushTipxXmlConfigMgr Mgr(3, Folder);
    using TLines = std::vector<std::string>;
    struct Case {
        int Level, Round, Placing;
        TLines Expected;
    };
    const Case Cases[] = {
        {1, 1, 1, {"5:第一轮", "0:二"}}, {1, 2, 2, {"0:no seconds", "9:R2P2"}},
        {1, 3, 1, {"30:last"}},          {1, 5, 1, {"30:last"}}, // past the last round: the last round
        {7, 2, 1, {"7:R2P1"}},                                   // the only level
        {1, 1, 4, {"5:第一轮", "0:二"}},                         // the only placing
    };
    for (const Case& C : Cases)
        EXPECT_EQ(Describe(Mgr.GetTips(C.Level, C.Round, C.Placing)), C.Expected)
            << C.Level << "/" << C.Round << "/" << C.Placing;
}

TEST_F(RushTips, AMissingOrEmptyFileGivesNoTipsAndABrokenOneRaises) {
    // No file for match 1 and a bare root for match 2 both give empty tip lists rather than
    // errors.
    EXPECT_TRUE(TRushTipxXmlConfigMgr(1, Folder).GetTips(1, 1, 1).empty());
    Write(2, std::string(SDeclaration) + "<Match/>");
    EXPECT_TRUE(TRushTipxXmlConfigMgr(2, Folder).GetTips(1, 1, 1).empty());
    Write(4, std::string(SDeclaration) + "<Match><LevelID1/><LevelID2/></Match>");
    EXPECT_TRUE(TRushTipxXmlConfigMgr(4, Folder).GetTips(3, 1, 1).empty()); // the walk ends at the root
    Write(5, "<Match/>");
    // A file without the declaration fails in the constructor with a runtime_error.
    EXPECT_THROW(TRushTipxXmlConfigMgr(5, Folder), std::runtime_error);
}

} // namespace
