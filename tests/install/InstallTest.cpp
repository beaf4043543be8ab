// The build installed into a fresh prefix: the usual layout, the build's data file for file, nothing that
// leads back into the build tree, and the installed programs running from there.
#include "install/InstalledTree.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string_view>

namespace fs = std::filesystem;

namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::StartsWith;
using ::testing::UnorderedElementsAre;

const std::string ClassId = PELLIMOR_CLASS_ID;
const std::string BuildFolder = PELLIMOR_BUILD_FOLDER;
const std::string SourceFolder = PELLIMOR_SOURCE_FOLDER;

// The files under Folder, relative to it, following links.
std::set<std::string> FilesUnder(const fs::path& Folder) {
    std::set<std::string> Files;
    for (const auto& Entry : fs::recursive_directory_iterator(Folder))
        if (Entry.is_regular_file()) Files.insert(Entry.path().lexically_relative(Folder).string());
    return Files;
}

std::string Contents(const fs::path& File) {
    std::ifstream In(File, std::ios::binary);
    return {std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>()};
}

bool IsElf(const fs::path& File) {
    char Magic[4] = {};
    std::ifstream(File, std::ios::binary).read(Magic, sizeof Magic);
    return std::string_view(Magic, sizeof Magic) == "\177ELF";
}

// The entries of the file's RPATH and RUNPATH, as readelf shows them.
std::vector<std::string> RunPaths(const fs::path& File) {
    QProcess ReadElf;
    const TProgramRun Run = RunProgram(ReadElf, "readelf", {"-d", QString::fromStdString(File.string())});
    EXPECT_EQ(Run.ExitCode, 0) << "readelf " << File << ": " << Run.Errors;
    const std::string& Output = Run.Output;
    std::vector<std::string> Paths;
    const std::regex Entry(R"(\((?:RPATH|RUNPATH)\)[^\[]*\[([^\]]*)\])");
    for (auto Match = std::sregex_iterator(Output.begin(), Output.end(), Entry);
         Match != std::sregex_iterator(); ++Match) {
        std::istringstream List((*Match)[1].str());
        for (std::string Path; std::getline(List, Path, ':');)
            Paths.push_back(Path);
    }
    return Paths;
}

class TInstallTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        try {
            FTree = std::make_unique<TInstalledTree>();
        } catch (const std::exception& Error) {
            FInstallError = Error.what();
        }
    }
    static void TearDownTestSuite() { FTree.reset(); }
    void SetUp() override { ASSERT_TRUE(FTree) << FInstallError; }

    static fs::path Installed(const std::string& Relative) { return fs::path(FTree->Prefix()) / Relative; }

    static inline std::unique_ptr<TInstalledTree> FTree;
    static inline std::string FInstallError;
};

TEST_F(TInstallTest, PutsTheProgramsTheModuleAndTheDocsInTheUsualLayout) {
    // bin/ holds the four programs and nothing else: no test, benchmark or build-time helper.
    std::set<std::string> Programs;
    for (const auto& Entry : fs::directory_iterator(Installed("bin"))) {
        Programs.insert(Entry.path().filename().string());
        EXPECT_NE(fs::status(Entry).permissions() & fs::perms::others_exec, fs::perms::none) << Entry.path();
    }
    EXPECT_THAT(Programs, UnorderedElementsAre("ddz-server", "lobby", "pack-tool", "skin-builder"));

    EXPECT_TRUE(fs::is_regular_file(Installed("lib/pellimor/libPellimor_C.so")));
    EXPECT_TRUE(IsElf(Installed("lib/pellimor/libPellimor_C.so")));
    const std::set<std::string> Docs = FilesUnder(Installed("share/doc/pellimor"));
    EXPECT_TRUE(Docs.count("README.md"));
    EXPECT_TRUE(Docs.count("architecture.md"));
    EXPECT_TRUE(fs::is_regular_file(Installed("share/doc/ddz-server/examples/ddz-server.service")));
}

TEST_F(TInstallTest, InstallsTheBuildsDataFileForFileAndTheModuleReachesItBesideItself) {
    const struct {
        std::string Built, Installed;
    } Folders[] = {
        {"bin/Image/" + ClassId, "share/pellimor/Image/" + ClassId},
        {"bin/Sound/" + ClassId, "share/pellimor/Sound/" + ClassId},
        {"bin/Face", "share/pellimor/Face"},
    };
    for (const auto& Folder : Folders) {
        SCOPED_TRACE(Folder.Installed);
        const std::set<std::string> Built = FilesUnder(fs::path(BuildFolder) / Folder.Built);
        EXPECT_THAT(Built, Not(IsEmpty()));
        EXPECT_EQ(FilesUnder(Installed(Folder.Installed)), Built);
    }
    EXPECT_TRUE(FilesUnder(Installed("share/pellimor/Image/" + ClassId)).count("GameImageRed.dat"));
    EXPECT_TRUE(FilesUnder(Installed("share/pellimor/Face")).count("FaceList.png"));

    // Relative links, so that the tree can move (a package's staging folder, DESTDIR).
    for (const std::string Folder : {"Image", "Sound"}) {
        const fs::path Link = Installed("lib/pellimor/" + Folder);
        ASSERT_TRUE(fs::is_symlink(Link)) << Link;
        EXPECT_EQ(fs::read_symlink(Link), fs::path("../../share/pellimor/" + Folder));
        EXPECT_TRUE(fs::is_directory(Link / ClassId)) << Link;
    }
}

TEST_F(TInstallTest, NothingInstalledLeadsBackIntoTheBuildTree) {
    const fs::path Prefix = fs::canonical(FTree->Prefix());
    for (const auto& Entry : fs::recursive_directory_iterator(Prefix)) {
        const fs::path& File = Entry.path();
        if (Entry.is_symlink()) {
            EXPECT_TRUE(fs::read_symlink(File).is_relative()) << File;
            const std::string Target = fs::weakly_canonical(File).string();
            EXPECT_THAT(Target, StartsWith(Prefix.string() + "/")) << File;
        } else if (!Entry.is_regular_file()) {
            continue;
        } else if (IsElf(File)) {
            // Our libraries are static and the module is opened by its path: no run-time path is needed,
            // and one relative to the file itself would be the only kind that survives a move.
            for (const std::string& Path : RunPaths(File))
                EXPECT_THAT(Path, StartsWith("$ORIGIN")) << File << " has a run-time path";
        } else {
            const std::string Text = Contents(File);
            EXPECT_EQ(Text.find(BuildFolder), std::string::npos) << File << " names the build tree";
            EXPECT_EQ(Text.find(SourceFolder + "/"), std::string::npos) << File << " names the source tree";
        }
    }
}

TEST_F(TInstallTest, TheInstalledLobbyPlaysAGameWithTheInstalledModuleWithoutADisplay) {
    const TProgramRun Lobby = FTree->Run("lobby", {"--games", "1", "--think", "0"}, 180000);
    ASSERT_EQ(Lobby.ExitCode, 0) << Lobby.Output << Lobby.Errors;
    EXPECT_THAT(Lobby.Output, HasSubstr("game over: "));
    EXPECT_TRUE(std::regex_search(Lobby.Output, std::regex("(^|\n)result: "))) << Lobby.Output;
    // The table reports a file of the installed tree it cannot read or write (a missing skin pack, an
    // option file it cannot save) and plays on: its reports name the file.
    EXPECT_THAT(Lobby.Errors, Not(HasSubstr(FTree->Prefix()))) << Lobby.Errors;
}

// Usage, one line per option and the exit codes on standard output.
TEST_F(TInstallTest, EveryInstalledProgramAnswersHelp) {
    for (const std::string Program : {"lobby", "ddz-server", "pack-tool", "skin-builder"}) {
        SCOPED_TRACE(Program);
        const TProgramRun Help = FTree->Run(Program, {"--help"});
        EXPECT_EQ(Help.ExitCode, 0) << Help.Errors;
        EXPECT_THAT(Help.Errors, IsEmpty());
        EXPECT_THAT(Help.Output, HasSubstr("usage: " + Program));
        std::string Lower = Help.Output;
        std::transform(Lower.begin(), Lower.end(), Lower.begin(),
                       [](unsigned char C) { return std::tolower(C); });
        EXPECT_THAT(Lower, HasSubstr("exit"));
        // Every option the text names has a line of its own that starts with it.
        const std::regex OptionName("--[a-z][a-z-]*");
        std::set<std::string> Options(
            std::sregex_token_iterator(Help.Output.begin(), Help.Output.end(), OptionName),
            std::sregex_token_iterator());
        EXPECT_THAT(Options, Not(IsEmpty()));
        for (const std::string& Option : Options)
            EXPECT_TRUE(
                std::regex_search(Help.Output, std::regex("(^|\n) +(-[a-z], )?" + Option + "(?=[\\s=,]|$)")))
                << Option << " has no line of its own";
    }
}

} // namespace
