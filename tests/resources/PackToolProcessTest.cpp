// The built pack-tool run as a process, as the build runs it.
#include "resources/PackToolDoPackSteamMgr.h"
#include "resources/PackToolDoUnpackSteamMgr.h"
#include "resources/ResourceTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <sys/wait.h>

namespace fs = std::filesystem;

namespace {

// Outcome of one tool run: the exit status, or -1 when the process did not exit normally, and all
// it wrote to standard output and standard error.
struct TRun {
    int ExitCode;
    std::string Out;
    std::string Err;
};

// Wraps an argument in single quotes so the shell passes it as one word, even with spaces or the
// Chinese names used below.
std::string Quoted(const std::string& Text) {
    return "'" + Text + "'";
}

// Reads the whole file as bytes; a file that cannot be opened gives an empty string, so a missing
// output shows up as a failed comparison.
std::string ReadText(const fs::path& File) {
    std::ifstream In(File, std::ios::binary);
    std::ostringstream Text;
    Text << In.rdbuf();
    return Text.str();
}

class PackToolProcess : public ::testing::Test {
protected:
    // Runs the built tool through the shell with stdout and stderr redirected to files in the
    // temporary folder, then reads both back. Each call overwrites those files, so use a result
    // before the next run. WIFEXITED separates a normal exit from death by a signal, which is
    // reported as -1.
    TRun Run(const std::string& Arguments) {
        const std::string Command = Quoted(PACK_TOOL_PATH) + " " + Arguments + " >" +
                                    Quoted(Dir.File("out.txt")) + " 2>" + Quoted(Dir.File("err.txt"));
        const int Status = std::system(Command.c_str());
        return {WIFEXITED(Status) ? WEXITSTATUS(Status) : -1, ReadText(Dir.File("out.txt")),
                ReadText(Dir.File("err.txt"))};
    }
    // Writes a source file below the skin folder, creating parent folders first so names such as
    // ButtonReady/ButtonReady00.png get their subfolder.
    void Put(const std::string& RelativeName, const std::string& Content) {
        const fs::path File = Source / fs::path(RelativeName);
        fs::create_directories(File.parent_path());
        PutFileBytes(File.string(), BytesOf(Content));
    }

    // Declared before Source and Pack so it is constructed first, since both of their initialisers
    // call into it.
    TTempDir Dir;
    fs::path Source = Dir.Path() / "skin";
    std::string Pack = Dir.File("GameImageBlue.dat");
};

TEST_F(PackToolProcess, CreatesAPackTheReaderLoadsAndListsExtractsAndVerifiesIt) {
    Put("GameImage.ini", "[MainFrame]\nBorderTop=3\n");
    Put("MainFrame.png", "frame");
    Put("ButtonReady/ButtonReady00.png", "r0");
    Put("ButtonReady/ButtonReady01.png", "r1");
    Put("卡牌/红桃.png", "hearts");

    // The file key is given in hex; the reader check below expects 9, so the tool must parse the
    // 0x prefix.
    TRun Created =
        Run("create " + Quoted(Pack) + " " + Quoted(Source.string()) + " --pack-key 7 --file-key 0x09");
    ASSERT_EQ(Created.ExitCode, 0) << Created.Err;

    TPackToolDoUnpackSteamMgr Reader;
    Reader.LoadPack(Pack);
    EXPECT_EQ(Reader.Header().PackKey, 7);
    // Only the two root files are in the header's file list; folder contents are reached through
    // FindFolder.
    ASSERT_EQ(Reader.Header().Files.size(), 2u);
    EXPECT_EQ(Reader.Header().Files[0].FileName, "GameImage.ini");
    EXPECT_EQ(Reader.Header().Files[0].FileKey, 9);
    const TPackFileFolder* Cards = Reader.FindFolder("卡牌");
    ASSERT_NE(Cards, nullptr);
    std::unique_ptr<TMemoryStream> Stream;
    ASSERT_TRUE(Reader.ExtractFolderFile(*Cards, "红桃.png", Stream));
    EXPECT_EQ(Stream->View(), "hearts");

    const TRun Listed = Run("list " + Quoted(Pack));
    EXPECT_EQ(Listed.ExitCode, 0);
    // Each line is the stored size, a tab and the path. 24 is the length of the ini text (two
    // 11-byte lines plus two line feeds), and 6 is the length of hearts.
    EXPECT_EQ(Listed.Out, "24\tGameImage.ini\n5\tMainFrame.png\n2\tButtonReady/ButtonReady00.png\n"
                          "2\tButtonReady/ButtonReady01.png\n6\t卡牌/红桃.png\n");

    const fs::path Out = Dir.Path() / "out";
    ASSERT_EQ(Run("extract " + Quoted(Pack) + " " + Quoted(Out.string())).ExitCode, 0);
    for (const char* Name :
         {"GameImage.ini", "MainFrame.png", "ButtonReady/ButtonReady01.png", "卡牌/红桃.png"})
        EXPECT_EQ(ReadText(Out / Name), ReadText(Source / Name)) << Name;

    const TRun Verified = Run("verify " + Quoted(Pack));
    EXPECT_EQ(Verified.ExitCode, 0);
    EXPECT_NE(Verified.Out.find("OK, 5 files, 2 folders"), std::string::npos) << Verified.Out;
}

TEST_F(PackToolProcess, FailsClearlyOnDamagedPacksAndBadInput) {
    Put("GameImage.ini", "x");
    ASSERT_EQ(Run("create " + Quoted(Pack) + " " + Quoted(Source.string())).ExitCode, 0);
    // Flipping one bit of the last byte damages the pack without changing its length.
    TBytes Damaged = FileBytes(Pack);
    Damaged.back() ^= 0x40;
    const std::string DamagedPack = Dir.File("damaged.dat");
    PutFileBytes(DamagedPack, Damaged);

    // Built in-process with the writer class so the pack holds an entry name that climbs out of
    // the extraction folder.
    TPackToolDoPackSteamMgr Unsafe;
    Unsafe.AddFile("../escaped.txt", BytesOf("x"));
    const std::string UnsafePack = Dir.File("unsafe.dat");
    Unsafe.SavePack(UnsafePack);

    // Four source folders, each breaking one rule of create: files two levels deep, a folder with
    // no files, two names that differ only in case, and no file at the root.
    fs::create_directories(Dir.Path() / "nested/Folder/Deeper");
    PutFileBytes(Dir.File("nested/Root.ini"), BytesOf("x"));
    PutFileBytes(Dir.File("nested/Folder/Deeper/A.png"), BytesOf("x"));
    fs::create_directories(Dir.Path() / "emptyfolder/Empty");
    PutFileBytes(Dir.File("emptyfolder/Root.ini"), BytesOf("x"));
    fs::create_directories(Dir.Path() / "twins");
    PutFileBytes(Dir.File("twins/a.png"), BytesOf("1"));
    PutFileBytes(Dir.File("twins/A.PNG"), BytesOf("2"));
    fs::create_directories(Dir.Path() / "onlyfolders/F");
    PutFileBytes(Dir.File("onlyfolders/F/A.png"), BytesOf("x"));

    struct Case {
        std::string Arguments;
        int ExitCode;
        std::string Message;
    };
    const std::string Out = Quoted(Dir.File("new.dat"));
    // Runtime failures must exit with 1. Usage errors must exit with 2: a pack key of 256, a
    // missing source, an unknown command and no command at all. Each expected fragment must appear
    // in standard error.
    const Case Cases[] = {
        {"verify " + Quoted(DamagedPack), 1, "文件已经被损坏"},
        {"list " + Quoted(DamagedPack), 1, "文件已经被损坏"},
        {"extract " + Quoted(DamagedPack) + " " + Quoted(Dir.File("x")), 1, "文件已经被损坏"},
        {"verify " + Quoted(Dir.File("missing.dat")), 1, "Cannot open file"},
        {"create " + Out + " " + Quoted(Dir.File("missing")), 1, "not a folder"},
        {"create " + Out + " " + Quoted(Dir.File("nested")), 1, "one level"},
        {"create " + Out + " " + Quoted(Dir.File("emptyfolder")), 1, "without files"},
        {"create " + Out + " " + Quoted(Dir.File("twins")), 1, "only in case"},
        {"create " + Out + " " + Quoted(Dir.File("onlyfolders")), 1, "root file"},
        {"extract " + Quoted(UnsafePack) + " " + Quoted(Dir.File("unsafe")), 1, "unsafe name"},
        {"create " + Out + " " + Quoted(Source.string()) + " --pack-key 256", 2, "usage"},
        {"create " + Out, 2, "usage"},
        {"frobnicate", 2, "usage"},
        {"", 2, "usage"},
    };
    for (const Case& C : Cases) {
        const TRun Result = Run(C.Arguments);
        EXPECT_EQ(Result.ExitCode, C.ExitCode) << C.Arguments;
        EXPECT_NE(Result.Err.find(C.Message), std::string::npos) << C.Arguments << ": " << Result.Err;
    }
    // Following ../escaped.txt from the unsafe folder would have put this file directly in the
    // temporary folder.
    EXPECT_FALSE(fs::exists(Dir.Path() / "escaped.txt"));
    EXPECT_FALSE(fs::exists(Dir.File("new.dat")));
}

} // namespace
