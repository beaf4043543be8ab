// scripts/bootstrap on a machine that has every package: it succeeds for a user who may not change the
// system, and it leaves /etc as it was (the skin's font is mapped inside our programs, not by the machine's
// font configuration).
#include "platform/ChildProcess.h"
#include "platform/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Every entry under Root that can be read, with its type, size and modification time.
std::map<std::string, std::string> Listing(const fs::path& Root) {
    std::map<std::string, std::string> Entries;
    std::error_code Error;
    for (fs::recursive_directory_iterator It(Root, fs::directory_options::skip_permission_denied, Error), End;
         !Error && It != End; It.increment(Error)) {
        struct stat Info;
        if (lstat(It->path().c_str(), &Info) != 0) continue;
        Entries[It->path().string()] = std::to_string(Info.st_mode) + " " + std::to_string(Info.st_size) +
                                       " " + std::to_string(Info.st_mtim.tv_sec) + "." +
                                       std::to_string(Info.st_mtim.tv_nsec);
    }
    return Entries;
}

std::string Differences(const std::map<std::string, std::string>& Before,
                        const std::map<std::string, std::string>& After) {
    std::string Text;
    for (const auto& [Path, Stamp] : After) {
        const auto Was = Before.find(Path);
        if (Was == Before.end())
            Text += "added " + Path + "\n";
        else if (Was->second != Stamp)
            Text += "changed " + Path + "\n";
    }
    for (const auto& [Path, Stamp] : Before)
        if (!After.count(Path)) Text += "removed " + Path + "\n";
    return Text;
}

} // namespace

TEST(Bootstrap, AnUnprivilegedUserWithEveryPackageInstalledChangesNothingUnderEtc) {
    const bool Root = geteuid() == 0;
    if (Root && std::system("command -v setpriv >/dev/null") != 0)
        GTEST_SKIP() << "running as root without setpriv (util-linux): no way to run as an unprivileged user";
    // Where an earlier version already wrote its file under /etc, only the script's text shows the fault.
    EXPECT_THAT(TTempFolder::Read(PELLIMOR_BOOTSTRAP), testing::Not(testing::HasSubstr("/etc")));

    // A copy the unprivileged user can reach wherever the source tree lies (the script needs nothing beside
    // it).
    TTempFolder Folder;
    fs::permissions(Folder.Path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                       fs::perms::others_read | fs::perms::others_exec);
    const std::string Script = Folder.File("bootstrap");
    fs::copy_file(PELLIMOR_BOOTSTRAP, Script);
    const std::string Output = Folder.File("output");
    const std::map<std::string, std::string> Before = Listing("/etc");
    // Without a controlling terminal, so that a sudo in the script fails at once instead of asking.
    const int Status = RunInChild([&] {
        const int OutputFile = open(Output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(OutputFile, STDOUT_FILENO);
        dup2(OutputFile, STDERR_FILENO);
        setsid();
        if (Root)
            execlp("setpriv", "setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", Script.c_str(),
                   nullptr);
        else
            execl(Script.c_str(), Script.c_str(), nullptr);
        return 127;
    });
    const std::string Printed = TTempFolder::Read(Output);
    if (Printed.find("bootstrap: installing") != std::string::npos)
        GTEST_SKIP() << "packages are missing on this machine, so the script needs an administrator:\n"
                     << Printed;

    EXPECT_TRUE(ExitedWith(Status, 0)) << Printed;
    EXPECT_EQ(Differences(Before, Listing("/etc")), "");
}
