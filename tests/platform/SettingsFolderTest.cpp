#include "platform/SettingsFolder.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

std::string ReadFile(const std::string& Path) {
    std::ifstream In(Path);
    return std::string(std::istreambuf_iterator<char>(In), {});
}

void WriteFile(const std::string& Path, const std::string& Text) {
    std::ofstream(Path) << Text;
}

// A module folder holding the shipped option file, and a place for the player's configuration.
struct TSettingsFolderTest : testing::Test {
    QTemporaryDir Root;
    std::string Module = Root.path().toStdString() + "/module/";
    std::string Config = Root.path().toStdString() + "/config";

    void SetUp() override {
        ASSERT_TRUE(Root.isValid());
        fs::create_directories(Module);
        fs::create_directories(Config);
        WriteFile(Module + "options.ini", "[URL]\nTopList=http://shipped/\n");
        // Any user may make his folder in the configuration place; the module folder is its owner's.
        fs::permissions(Root.path().toStdString(), fs::perms(0755));
        fs::permissions(Config, fs::perms(0777));
    }

    // SettingsFolderFor as a player who may not write the module folder, with XDG_CONFIG_HOME set to
    // ConfigHome (unset when empty), without HOME. As root the call runs in a child that has become "nobody",
    // since root may write anywhere; otherwise the module folder is made read-only.
    std::string AsPlayerWithoutWriteAccess(const std::optional<std::string>& ConfigHome) {
        const bool Root = geteuid() == 0;
        if (!Root) fs::permissions(Module, fs::perms(0555));
        int Pipe[2];
        EXPECT_EQ(pipe(Pipe), 0);
        const pid_t Child = fork();
        if (Child == 0) {
            close(Pipe[0]);
            if (Root && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(3);
            unsetenv("HOME");
            if (ConfigHome)
                setenv("XDG_CONFIG_HOME", ConfigHome->c_str(), 1);
            else
                unsetenv("XDG_CONFIG_HOME");
            const std::string Folder = SettingsFolderFor(Module, "options.ini");
            const bool Written = write(Pipe[1], Folder.data(), Folder.size()) == ssize_t(Folder.size());
            _exit(Written ? 0 : 4);
        }
        close(Pipe[1]);
        std::string Folder;
        char Buffer[256];
        for (ssize_t Got; (Got = read(Pipe[0], Buffer, sizeof Buffer)) > 0;)
            Folder.append(Buffer, std::size_t(Got));
        close(Pipe[0]);
        int Status = 0;
        waitpid(Child, &Status, 0);
        EXPECT_TRUE(WIFEXITED(Status) && WEXITSTATUS(Status) == 0) << Status;
        if (!Root) fs::permissions(Module, fs::perms(0755));
        return Folder;
    }
};

TEST_F(TSettingsFolderTest, AWritableModuleFolderKeepsTheSettingsBesideTheModule) {
    setenv("XDG_CONFIG_HOME", Config.c_str(), 1);
    EXPECT_EQ(SettingsFolderFor(Module, "options.ini"), Module);
    unsetenv("XDG_CONFIG_HOME");
    EXPECT_FALSE(fs::exists(Config + "/pellimor"));
    EXPECT_EQ(fs::directory_iterator(Module)->path().filename(), "options.ini") << "no probe file left";
}

TEST_F(TSettingsFolderTest, AModuleFolderThePlayerMayNotWriteSendsTheSettingsToHisOwnSeededOnce) {
    const std::string Players = Config + "/pellimor/";
    EXPECT_EQ(AsPlayerWithoutWriteAccess(Config), Players);
    EXPECT_EQ(ReadFile(Players + "options.ini"), ReadFile(Module + "options.ini"));

    // The player's changes hold: the shipped file seeds his copy only the first time.
    WriteFile(Players + "options.ini", "[URL]\nTopList=http://changed/\n");
    EXPECT_EQ(AsPlayerWithoutWriteAccess(Config), Players);
    EXPECT_EQ(ReadFile(Players + "options.ini"), "[URL]\nTopList=http://changed/\n");
}

TEST_F(TSettingsFolderTest, WithoutAFolderOfThePlayersTheModuleFolderIsAllThereIs) {
    EXPECT_EQ(AsPlayerWithoutWriteAccess(std::nullopt), Module);
    EXPECT_EQ(AsPlayerWithoutWriteAccess("relative/config"), Module)
        << "only an absolute XDG_CONFIG_HOME counts";
}

} // namespace
