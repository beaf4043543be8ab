// Where the lobby finds the module and the host's folder: beside itself as in the build tree, else in the
// installed layout around its bin folder, and a message naming both places when neither holds the module.
#include "lobby/LobbyInstallLayout.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// A fresh folder tree under the temporary folder, removed at the end.
class LobbyInstallLayoutTest : public ::testing::Test {
protected:
    LobbyInstallLayoutTest() {
        std::string Template = (fs::temp_directory_path() / "pellimor-layout-XXXXXX").string();
        if (!mkdtemp(Template.data())) throw std::runtime_error("cannot make a folder under " + Template);
        Root = Template;
        fs::create_directories(Root / "bin");
    }
    ~LobbyInstallLayoutTest() override {
        std::error_code Ignored;
        fs::remove_all(Root, Ignored);
    }

    void MakeFile(const fs::path& Relative) {
        fs::create_directories((Root / Relative).parent_path());
        std::ofstream(Root / Relative) << "module";
    }

    fs::path Root;
};

TEST_F(LobbyInstallLayoutTest, TheBuildTreeHasTheModuleAndTheFacesBesideTheLobby) {
    MakeFile("bin/libPellimor_C.so");
    MakeFile("lib/pellimor/libPellimor_C.so"); // an installed copy does not count first
    const TLobbyInstallLayout Layout = TLobbyInstallLayout::Find((Root / "bin").string());
    EXPECT_EQ(fs::path(Layout.ModuleFile), Root / "bin" / "libPellimor_C.so");
    EXPECT_EQ(fs::path(Layout.DataFolder), Root / "bin");
}

TEST_F(LobbyInstallLayoutTest, TheInstalledLayoutHasTheModuleInLibAndTheFacesInShare) {
    MakeFile("lib/pellimor/libPellimor_C.so");
    fs::create_directories(Root / "bin" / "libPellimor_C.so"); // a folder of the name is no module
    for (const std::string& Program : {(Root / "bin").string(), (Root / "bin").string() + "/"}) {
        const TLobbyInstallLayout Layout = TLobbyInstallLayout::Find(Program);
        EXPECT_EQ(fs::path(Layout.ModuleFile), Root / "lib" / "pellimor" / "libPellimor_C.so") << Program;
        EXPECT_EQ(fs::path(Layout.DataFolder).lexically_normal(), Root / "share" / "pellimor") << Program;
    }
}

TEST_F(LobbyInstallLayoutTest, AModuleInNeitherPlaceIsAnErrorNamingBoth) {
    try {
        TLobbyInstallLayout::Find((Root / "bin").string());
        FAIL() << "no module, yet a layout";
    } catch (const ELobbyInstallError& Error) {
        EXPECT_THAT(Error.what(), HasSubstr((Root / "bin" / "libPellimor_C.so").string()));
        EXPECT_THAT(Error.what(), HasSubstr((Root / "lib" / "pellimor" / "libPellimor_C.so").string()));
    }
}

} // namespace
