#include "platform/IniFile.h"

#include "base/GbkText.h"
#include "platform/ChildProcess.h"
#include "platform/TempFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <sys/stat.h>

namespace {

// An option file written in GBK from UTF-8 text.
class IniFileTest : public testing::Test {
protected:
    std::string Make(std::string_view Utf8Text) { return Folder.Write("option.ini", Utf8ToGbk(Utf8Text)); }
    TTempFolder Folder;
};

const char* const Sample = "; table options\n"
                           "Orphan=before any section\n"
                           "[Option]\n"
                           "  HaveSound = 1  \n"
                           "Title=\"  quoted  \"\n"
                           "Single='x'\n"
                           "Odd=\"unbalanced\n"
                           "Twice=first\n"
                           "TWICE=second\n"
                           "; Comment=not a key\n"
                           "名字=斗地主\n"
                           "[option]\n"
                           "Later=hidden by the first section\n"
                           "[Level]\r\n"
                           "LevelCount=3\r\n";

} // namespace

TEST_F(IniFileTest, ReadsWithProfileSemantics) {
    const TIniFile Ini(Make(Sample));
    struct Case {
        const char* Section;
        const char* Key;
        const char* Expected;
    };
    const Case Cases[] = {
        {"option", "havesound", "1"},      // sections and keys ignore case; blanks trimmed
        {"Option", "Title", "  quoted  "}, // one pair of quotes removed, blanks inside kept
        {"Option", "Single", "x"},         // single quotes too
        {"Option", "Odd", "\"unbalanced"}, // a lone quote stays
        {"Option", "Twice", "first"},      // the first of two keys wins
        {"Option", "; Comment", "-"},      // comments are not keys
        {"Option", "名字", "斗地主"},      // GBK on disk, UTF-8 here
        {"Option", "Later", "-"},          // only the first section of a name counts
        {"", "Orphan", "-"},               // lines before any section belong to none
        {"Level", "LevelCount", "3"},      // CRLF lines
        {"Missing", "Key", "-"},
    };
    for (const Case& C : Cases)
        EXPECT_EQ(Ini.ReadString(C.Section, C.Key, "-"), C.Expected) << C.Section << "/" << C.Key;
}

TEST_F(IniFileTest, ReadsIntegersInDecimalAndHexOrTheDefault) {
    struct Case {
        const char* Text;
        std::int32_t Expected;
    };
    const Case Cases[] = {
        {"42", 42},
        {" 42 ", 42},
        {"\"5\"", 5},
        {"-7", -7},
        {"+3", 3},
        {"$1F", 31},
        {"0x1f", 31},
        {"0X10", 16},
        {"$FFFFFFFF", -1},
        {"-$10", -16},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", -99},
        {"$100000000", -99},
        {"12abc", -99},
        {"", -99},
        {"0x", -99},
        {"$", -99},
        {"abc", -99},
        {"1.5", -99},
        {"- 1", -99},
    };
    for (const Case& C : Cases) {
        const TIniFile Ini(Make(std::string("[N]\nV=") + C.Text + "\n"));
        EXPECT_EQ(Ini.ReadInteger("N", "V", -99), C.Expected) << "\"" << C.Text << "\"";
    }
}

TEST_F(IniFileTest, ReadsBooleansAsIntegersNotZero) {
    const TIniFile Ini(Make("[B]\nOn=1\nOff=0\nTwo=2\nWord=true\n"));
    EXPECT_TRUE(Ini.ReadBool("B", "On", false));
    EXPECT_FALSE(Ini.ReadBool("B", "Off", true));
    EXPECT_TRUE(Ini.ReadBool("B", "Two", false));
    EXPECT_FALSE(Ini.ReadBool("B", "Word", false)) << "not a number: the default";
    EXPECT_TRUE(Ini.ReadBool("B", "Word", true));
    EXPECT_TRUE(Ini.ReadBool("B", "Missing", true));
}

TEST_F(IniFileTest, MissingFileReadsAsEmptyAndTheFirstWriteCreatesIt) {
    TIniFile Ini(Folder.File("new.ini"));
    EXPECT_EQ(Ini.ReadString("Option", "HaveSound", "d"), "d");
    EXPECT_TRUE(Ini.ReadSections().empty());
    Ini.EraseSection("Option");
    Ini.DeleteKey("Option", "HaveSound");
    EXPECT_FALSE(std::filesystem::exists(Ini.FileName())) << "removing nothing writes nothing";

    Ini.WriteString("选项", "名字", "斗地主");
    Ini.WriteBool("选项", "HaveSound", true);
    Ini.WriteInteger("选项", "Count", -12);
    EXPECT_EQ(TTempFolder::Read(Ini.FileName()), Utf8ToGbk("[选项]\n名字=斗地主\nHaveSound=1\nCount=-12\n"));
    EXPECT_EQ(Ini.ReadInteger("选项", "count", 0), -12);
}

TEST_F(IniFileTest, WritesChangeOnlyTheLinesTheyTouch) {
    // A line that is not valid GBK survives a rewrite byte for byte.
    const std::string Broken = "; broken \x81\r\n";
    const std::string File =
        Folder.Write("option.ini", Broken + Utf8ToGbk("[Option]\r\nTwice=first\r\nTWICE=second\r\n\r\n"
                                                      "; about levels\r\n[Level]\r\nA=1\r\n"));
    TIniFile Ini(File);
    Ini.WriteString("option", "twice", "changed"); // replaces the first, keeps the key's spelling
    Ini.WriteString("Option", "New", "值");        // after the section's last key, before the blank line
    Ini.WriteString("Extra", "K", "v");            // a new section at the end, after a blank line
    EXPECT_EQ(TTempFolder::Read(File),
              Broken + Utf8ToGbk("[Option]\r\nTwice=changed\r\nTWICE=second\r\nNew=值\r\n\r\n"
                                 "; about levels\r\n[Level]\r\nA=1\r\n\r\n[Extra]\r\nK=v\r\n"));
    EXPECT_EQ(Ini.ReadString("Option", "Twice", ""), "changed");
}

TEST_F(IniFileTest, ListsErasesAndDeletes) {
    TIniFile Ini(Make("[A]\nx=1\ny=2\nX=3\n[B]\nz=1\n[a]\nw=1\n"));
    EXPECT_EQ(Ini.ReadSections(), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(Ini.ReadSection("a"), (std::vector<std::string>{"x", "y"}));
    EXPECT_TRUE(Ini.SectionExists("b"));
    EXPECT_TRUE(Ini.ValueExists("A", "Y"));
    EXPECT_FALSE(Ini.ValueExists("A", "w"));

    Ini.DeleteKey("A", "x");
    EXPECT_FALSE(Ini.ValueExists("A", "x")) << "every line of the key goes";
    Ini.EraseSection("A");
    EXPECT_FALSE(Ini.SectionExists("A")) << "every section of the name goes";
    EXPECT_EQ(TTempFolder::Read(Ini.FileName()), "[B]\nz=1\n");
}

TEST_F(IniFileTest, LineBreaksInWrittenTextCannotForgeLines) {
    TIniFile Ini(Make("[Action]\n"));
    Ini.WriteString("Action", "Hello", "hi\n[Option]\r\nHaveSound=0");
    EXPECT_FALSE(Ini.SectionExists("Option"));
    EXPECT_EQ(Ini.ReadString("Action", "Hello", ""), "hi [Option]  HaveSound=0");
}

TEST_F(IniFileTest, Utf8FilesKeepUtf8OnDisk) {
    TIniFile Ini(Folder.File("utf8.ini"), TIniEncoding::Utf8);
    Ini.WriteString("键", "名", "值");
    EXPECT_EQ(TTempFolder::Read(Ini.FileName()), "[键]\n名=值\n");
    EXPECT_EQ(Ini.ReadString("键", "名", ""), "值");
}

TEST_F(IniFileTest, WritesKeepPermissionsAndSymbolicLinks) {
    const std::string Real = Make("[A]\nx=1\n");
    chmod(Real.c_str(), 0640);
    const std::string Link = Folder.File("link.ini");
    std::filesystem::create_symlink(Real, Link);
    TIniFile(Link).WriteString("A", "x", "2");
    EXPECT_TRUE(std::filesystem::is_symlink(Link));
    EXPECT_EQ(TIniFile(Real).ReadString("A", "x", ""), "2");
    struct stat Info;
    ASSERT_EQ(stat(Real.c_str(), &Info), 0);
    EXPECT_EQ(Info.st_mode & 07777, 0640u);
}

// A write that fails, at the start or half way, raises and leaves the old file and nothing else behind.
TEST_F(IniFileTest, FailedWritesRaiseAndNeverLoseTheFile) {
    const std::string Old = Utf8ToGbk("[Option]\nHaveSound=1\n");
    const std::string File = Folder.Write("option.ini", Old);
    const auto WriteRaises = [&](const std::string& Value) {
        try {
            TIniFile(File).WriteString("Option", "Big", Value);
            return 1;
        } catch (const std::runtime_error& E) {
            return std::string(E.what()).find(File) != std::string::npos ? 0 : 2;
        }
    };

    // The disk fills up half way: the file size limit stops the temporary file at 1000 bytes.
    const int HalfWay = RunInChild([&] {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit Small{1000, 1000};
        setrlimit(RLIMIT_FSIZE, &Small);
        return WriteRaises(std::string(5000, 'x'));
    });
    EXPECT_TRUE(ExitedWith(HalfWay, 0)) << HalfWay;

    // A folder the writer may not change (the child gives up root, which would ignore the mode bits).
    chmod(Folder.Path().c_str(), 0555);
    const int ReadOnly = RunInChild([&] {
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) return 3;
        return WriteRaises("v");
    });
    chmod(Folder.Path().c_str(), 0755);
    EXPECT_TRUE(ExitedWith(ReadOnly, 0)) << ReadOnly;

    EXPECT_EQ(TTempFolder::Read(File), Old);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Folder.Path()), {}), 1)
        << "no temporary file left";
}

TEST_F(IniFileTest, AnUnreadableFileIsNotOverwritten) {
    const std::string Old = "[Option]\nHaveSound=1\n";
    const std::string File = Folder.Write("option.ini", Old);
    chmod(File.c_str(), 0200); // write-only: the writer could replace it but cannot read what it holds
    const int Status = RunInChild([&] {
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) return 3;
        try {
            TIniFile(File).WriteString("Option", "x", "1");
            return 1;
        } catch (const std::runtime_error&) {
            return 0;
        }
    });
    EXPECT_TRUE(ExitedWith(Status, 0)) << Status;
    chmod(File.c_str(), 0644);
    EXPECT_EQ(TTempFolder::Read(File), Old);
}
