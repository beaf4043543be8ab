#include "platform/ModulePath.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>

TEST(ModulePath, NamesTheFileHoldingTheCode) {
    // Linked into this test program, the code lives in the program itself.
    char Exe[PATH_MAX];
    ASSERT_NE(realpath("/proc/self/exe", Exe), nullptr);
    EXPECT_EQ(ModuleFileName(), Exe);
    const std::string Folder = ModuleFolder();
    EXPECT_EQ(Folder + ModuleFileName().substr(Folder.size()), Exe);
    EXPECT_EQ(Folder.back(), '/');
}
