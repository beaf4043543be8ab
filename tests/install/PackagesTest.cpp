// The Debian packages cpack makes from the build: the table and the server, which together hold exactly
// the installed tree under /usr, each depending on the libraries its programs link.
#include "install/InstalledTree.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <vector>

namespace fs = std::filesystem;

namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::IsSupersetOf;
using ::testing::Not;
using ::testing::UnorderedElementsAre;

const std::string ClassId = PELLIMOR_CLASS_ID;

// Runs dpkg-deb with the default timeout of RunProgram.
TProgramRun DpkgDeb(const QStringList& Arguments) {
    QProcess Process;
    return RunProgram(Process, "dpkg-deb", Arguments);
}

// The files and links of the tree under Folder ("usr/bin/lobby"), without its folders.
std::set<std::string> EntriesUnder(const fs::path& Folder, const std::string& Above) {
    // is_symlink is checked first because is_regular_file follows links: a link to a folder, such
    // as lib/pellimor/Image, would otherwise be dropped. The iterator does not descend through
    // folder links, so their contents are not listed twice.
    std::set<std::string> Entries;
    for (const auto& Entry : fs::recursive_directory_iterator(Folder))
        if (Entry.is_symlink() || Entry.is_regular_file())
            Entries.insert(Above + Entry.path().lexically_relative(Folder).string());
    return Entries;
}

// One package file: its control fields and the files and links it holds.
struct TPackage {
    std::string File;

    std::string Field(const char* Name) const {
        const TProgramRun Run = DpkgDeb({"-f", QString::fromStdString(File), Name});
        EXPECT_EQ(Run.ExitCode, 0) << Run.Errors;
        // Strips the trailing newlines. On empty or all-newline output, find_last_not_of gives
        // npos, and npos + 1 wraps to 0, which yields an empty string.
        return Run.Output.substr(0, Run.Output.find_last_not_of('\n') + 1);
    }

    std::set<std::string> Entries() const {
        const TProgramRun Run = DpkgDeb({"-c", QString::fromStdString(File)});
        EXPECT_EQ(Run.ExitCode, 0) << Run.Errors;
        // "-rwxr-xr-x root/root 651784 2026-12-13 15:37 ./usr/bin/lobby", links with " -> TARGET"
        const std::regex Line(R"(^([-l])\S*\s+\S+\s+\d+\s+\S+\s+\S+\s+\./(.*?)(?: -> .*)?$)");
        std::set<std::string> Entries;
        std::istringstream Lines(Run.Output);
        for (std::string Text; std::getline(Lines, Text);)
            if (std::smatch Match; std::regex_match(Text, Match, Line)) Entries.insert(Match[2]);
        return Entries;
    }
};

class TPackagesTest : public ::testing::Test {
protected:
    // cpack into a fresh folder; the packages by their names.
    static void SetUpTestSuite() {
        FFolder = std::make_unique<QTemporaryDir>();
        QProcess CPack;
        const TProgramRun Run = RunProgram(
            CPack, PELLIMOR_CPACK_COMMAND,
            {"--config", PELLIMOR_BUILD_FOLDER "/CPackConfig.cmake", "-B", FFolder->path()}, 300000);
        FCPackOutput = Run.Output + Run.Errors;
        // When cpack fails, FPackages stays empty, and SetUp then fails every test with cpack's
        // output.
        if (Run.ExitCode != 0) return;
        for (const auto& Entry : fs::directory_iterator(FFolder->path().toStdString()))
            if (Entry.path().extension() == ".deb") {
                TPackage Package{Entry.path().string()};
                // Packages are keyed by their Package field. A second .deb with the same name
                // would replace the first.
                FPackages[Package.Field("Package")] = Package;
            }
    }
    static void TearDownTestSuite() {
        FPackages.clear();
        FFolder.reset();
    }
    void SetUp() override {
        // Both packages must exist, so the lookups by name in the tests find real entries.
        ASSERT_TRUE(FPackages.count("pellimor") && FPackages.count("ddz-server")) << FCPackOutput;
    }

    static inline std::unique_ptr<QTemporaryDir> FFolder;
    static inline std::map<std::string, TPackage> FPackages;
    static inline std::string FCPackOutput;
};

TEST_F(TPackagesTest, HoldTheInstalledTreeUnderUsrTheServerApart) {
    const std::set<std::string> Table = FPackages["pellimor"].Entries();
    const std::set<std::string> Server = FPackages["ddz-server"].Entries();
    EXPECT_THAT(Server, UnorderedElementsAre("usr/bin/ddz-server",
                                             "usr/share/doc/ddz-server/examples/ddz-server.service"));
    EXPECT_THAT(Table,
                IsSupersetOf(std::vector<std::string>{
                    "usr/bin/lobby", "usr/bin/pack-tool", "usr/bin/skin-builder",
                    "usr/lib/pellimor/libPellimor_C.so", "usr/lib/pellimor/Image", "usr/lib/pellimor/Sound",
                    "usr/share/pellimor/Image/" + ClassId + "/GameImageRed.dat",
                    "usr/share/pellimor/Face/FaceList.png", "usr/share/doc/pellimor/README.md"}));

    std::set<std::string> Both = Table;
    Both.insert(Server.begin(), Server.end());
    // A set union drops duplicates, so the union is smaller than the sum of the two sizes exactly
    // when an entry is in both packages.
    EXPECT_EQ(Both.size(), Table.size() + Server.size()) << "a file in both packages";
    // A separate install is made to compare against. Its entries get the "usr/" prefix, so the two
    // packages together must match the installed tree entry for entry, links included.
    const TInstalledTree Tree;
    EXPECT_EQ(Both, EntriesUnder(Tree.Prefix(), "usr/"));
}

TEST_F(TPackagesTest, DependOnTheLibrariesTheirProgramsLinkAndTheTableOnItsFont) {
    const std::string Table = FPackages["pellimor"].Field("Depends");
    const std::string Server = FPackages["ddz-server"].Field("Depends");
    EXPECT_THAT(Table, AllOf(HasSubstr("fonts-wqy-microhei"), HasSubstr("qt6-qpa-plugins"),
                             HasSubstr("libqt6widgets6"), HasSubstr("libsdl2-mixer"), HasSubstr("libcurl")));
    EXPECT_THAT(Server, AllOf(HasSubstr("libsqlite3"), HasSubstr("libpq5"), Not(HasSubstr("libqt6"))));

    // Both packages carry the same section, a maintainer with an address and a description naming
    // the game.
    for (const char* Name : {"pellimor", "ddz-server"}) {
        SCOPED_TRACE(Name);
        const TPackage& Package = FPackages[Name];
        EXPECT_EQ(Package.Field("Section"), "games");
        EXPECT_THAT(Package.Field("Maintainer"), HasSubstr("@"));
        EXPECT_THAT(Package.Field("Description"), HasSubstr("Dou Di Zhu"));
    }
}

} // namespace
