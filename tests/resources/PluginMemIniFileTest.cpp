/*
 * Checks the in-memory INI store and the hashed string list it is tested beside. The Ini helper
 * converts UTF-8 test text to GBK and hands the store a memory stream, so Chinese section and key
 * names arrive in the encoding the store reads. The tests cover the loading rules (trimming,
 * comments, repeated sections and keys, line ends, case folding), lines without an equals sign,
 * and the stream's position. They also cover in-memory edits and how the list's last-match lookups
 * follow deletes and replacements.
 */
#include "resources/PluginMemIniFile.h"

#include "base/GbkText.h"
#include "resources/PluginHashedStringList.h"

#include <gtest/gtest.h>

namespace {

// The store built from a GBK stream of the UTF-8 text.
TPluginMemIniFile Ini(const std::string& Text) {
    // The stream is destroyed on return, so the store must finish reading it in its constructor,
    // as the position test below also relies on.
    const std::string Gbk = Utf8ToGbk(Text);
    TMemoryStream Stream(Gbk.data(), Gbk.size());
    return TPluginMemIniFile(&Stream);
}

using TLines = std::vector<std::string>;

TEST(PluginMemIniFile, LoadsByTheTrimmingCommentAndSectionRules) {
    struct Case {
        const char* Name;
        std::string Text;
        std::string Section, Key, Expected;
    };
    // Each row reads one key with <default> as fallback, so a missing entry shows as that marker.
    // A repeated section replaces the earlier one whole, while a repeated key keeps the later
    // value.
    const Case Cases[] = {
        {"blanks inside the brackets", "[  MainFrame \t]\n  BorderTop  =   12  \n", "MainFrame", "BorderTop",
         "12"},
        {"key in lower case", "[MainFrame]\nbordertop=7\n", "MainFrame", "BorderTop", "7"},
        {"section in other case", "[mainframe]\nBorderTop=7\n", "MAINFRAME", "bordertop", "7"},
        {"line before any section", "BorderTop=1\n[MainFrame]\n", "MainFrame", "BorderTop", "<default>"},
        {"comment line", "[MainFrame]\n;BorderTop=1\n  ;x=1\n", "MainFrame", ";BorderTop", "<default>"},
        {"second section of the name", "[MainFrame]\nA=1\nB=1\n[MainFrame]\nB=2\n", "MainFrame", "A",
         "<default>"},
        {"second section wins", "[MainFrame]\nB=1\n[MainFrame]\nB=2\n", "MainFrame", "B", "2"},
        {"later key wins", "[S]\nK=1\nk=2\n", "S", "K", "2"},
        {"empty value", "[S]\nK=\n", "S", "K", ""},
        {"value holding =", "[S]\nK = a=b \n", "S", "K", "a=b"},
        {"CR LF, LF and CR ends", "[S]\r\nA=1\rB=2\nC=3", "S", "B", "2"},
        {"last line without end", "[S]\r\nA=1\rB=2\nC=3", "S", "C", "3"},
        {"control characters trimmed", "[S]\n\x01\tK=v\x1f\n", "S", "K", "v"},
        {"Chinese names and values", "[节]\n键 = 值\n", "节", "键", "值"},
        {"ASCII folded beside Chinese", "[桌布A]\nK=1\n", "桌布a", "K", "1"},
        {"unknown section", "[S]\nK=1\n", "T", "K", "<default>"},
        {"empty file", "", "S", "K", "<default>"},
        {"entry without =", "[S]\nK\n", "S", "K", "<default>"},
    };
    for (const Case& C : Cases)
        EXPECT_EQ(Ini(C.Text).ReadString(C.Section, C.Key, "<default>"), C.Expected) << C.Name;
}

TEST(PluginMemIniFile, KeepsLinesWithoutEqualsAsNamelessEntries) {
    // [Broken has no closing bracket and plain text has no equals sign, so both stay entries of S
    // with an empty name; [] opens a section whose name is the empty string.
    const TPluginMemIniFile File = Ini("[S]\n[Broken\nA = 1\nplain text\n[]\nX=1\n");
    EXPECT_EQ(File.ReadSectionValues("S"), (TLines{"[Broken", "A=1", "plain text"}));
    EXPECT_EQ(File.ReadSection("S"), (TLines{"", "A", ""}));
    EXPECT_EQ(File.ReadSections(), (TLines{"S", ""}));
    EXPECT_EQ(File.ReadString("", "X", "?"), "1");
    EXPECT_TRUE(File.ReadSection("Missing").empty());
    EXPECT_TRUE(File.ReadSectionValues("Missing").empty());
}

TEST(PluginMemIniFile, ReadsTheWholeStreamAndKeepsItsPosition) {
    const std::string Text = "[S]\nK=v\n";
    TMemoryStream Stream(Text.data(), Text.size());
    // Position 4 is past the section header, yet K is still found and the position is 4
    // afterwards: the store reads from the start and puts the position back.
    Stream.SetPosition(4);
    const TPluginMemIniFile File(&Stream);
    EXPECT_EQ(File.ReadString("S", "K", ""), "v");
    EXPECT_EQ(Stream.Position(), 4u);
    EXPECT_TRUE(TPluginMemIniFile(nullptr).ReadSections().empty());
}

TEST(PluginMemIniFile, WritesEraseAndDeletesInMemory) {
    TPluginMemIniFile File = Ini("[A]\nK=1\nL=2\n[B]\nM=3\n");
    File.WriteString("A", "New", "n");
    EXPECT_EQ(File.ReadString("A", "new", ""), "n");
    // Writing an existing key in any case replaces its line in place with the written spelling, so
    // k=changed stays first; new keys and sections are appended.
    File.WriteString("a", "k", "changed");
    EXPECT_EQ(File.ReadSectionValues("A"), (TLines{"k=changed", "L=2", "New=n"}));
    File.WriteString("C", "Z", "z");
    EXPECT_EQ(File.ReadSections(), (TLines{"A", "B", "C"}));

    File.DeleteKey("A", "L");
    File.DeleteKey("A", "Missing");
    File.DeleteKey("Missing", "K");
    EXPECT_EQ(File.ReadSection("A"), (TLines{"k", "New"}));
    EXPECT_EQ(File.ReadString("A", "New", ""), "n"); // indices moved; the hashes follow

    File.EraseSection("b");
    File.EraseSection("Missing");
    EXPECT_EQ(File.ReadSections(), (TLines{"A", "C"}));
    EXPECT_EQ(File.ReadString("C", "Z", ""), "z");
    EXPECT_EQ(File.ReadString("B", "M", "gone"), "gone");
}

TEST(PluginHashedStringList, FindsTheLastEqualEntryAndFollowsEveryChange) {
    TPluginHashedStringList List;
    // Alpha=1 appears at 0 and 4 and ALPHA=3 at 2; lookups ignore case and return the last match,
    // so alpha finds 4.
    for (const char* Text : {"Alpha=1", "beta=2", "ALPHA=3", "gamma", "Alpha=1"})
        List.Add(Text);
    EXPECT_EQ(List.IndexOfName("alpha"), 4);
    EXPECT_EQ(List.IndexOf("alpha=1"), 4);
    EXPECT_EQ(List.IndexOfName("gamma"), -1); // no "=", no name
    EXPECT_EQ(List.IndexOf("GAMMA"), 3);
    // After deleting index 4, the last Alpha name is ALPHA=3 at 2, and the last whole-text match
    // for alpha=1 is back at 0.
    List.Delete(4);
    EXPECT_EQ(List.IndexOfName("Alpha"), 2);
    EXPECT_EQ(List.IndexOf("alpha=1"), 0);
    // Replacing index 2 drops ALPHA=3 from the lookups, leaving Alpha=1 at 0.
    List.Put(2, "delta=4");
    EXPECT_EQ(List.IndexOfName("Alpha"), 0);
    EXPECT_EQ(List.IndexOfName("DELTA"), 2);
    List.Clear();
    EXPECT_EQ(List.IndexOf("beta=2"), -1);

    // Passing true makes names compare with case, so key no longer matches Key.
    TPluginHashedStringList Exact(true);
    Exact.Add("Key=1");
    EXPECT_EQ(Exact.IndexOfName("key"), -1);
    EXPECT_EQ(Exact.IndexOfName("Key"), 0);
}

} // namespace
