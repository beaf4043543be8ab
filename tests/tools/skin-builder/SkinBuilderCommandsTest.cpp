// The command line of skin-builder.
#include "skin-builder/SkinBuilderCommands.h"

#include <gtest/gtest.h>

namespace {

using TKind = TSkinBuilderCommand::TKind;

// Parse accepts three forms. The write form takes both folders, preview takes an output and an
// optional scheme, and table takes an output. Anything else yields an empty result: no arguments,
// a single folder, an option without its value, two outputs, mixed forms, an unknown scheme, an
// unknown option, or a scheme given to the write form.
TEST(SkinBuilderCommands, ParsesTheThreeFormsAndNothingElse) {
    const auto Write = TSkinBuilderCommands::Parse({"--image-folder", "img", "--face-folder", "face"});
    ASSERT_TRUE(Write);
    EXPECT_EQ(Write->Kind, TKind::Write);
    EXPECT_EQ(Write->ImageFolder, "img");
    EXPECT_EQ(Write->FaceFolder, "face");

    const auto Preview = TSkinBuilderCommands::Parse({"--preview", "sheet.png", "--scheme", "blue"});
    ASSERT_TRUE(Preview);
    EXPECT_EQ(Preview->Kind, TKind::Preview);
    EXPECT_EQ(Preview->Output, "sheet.png");
    EXPECT_TRUE(Preview->Blue);

    const auto Table = TSkinBuilderCommands::Parse({"--table", "table.png"});
    ASSERT_TRUE(Table);
    EXPECT_EQ(Table->Kind, TKind::Table);
    // Without --scheme the scheme is red, so Blue stays false.
    EXPECT_FALSE(Table->Blue);

    const std::vector<std::vector<std::string>> Wrong = {
        {},
        {"--image-folder", "img"},
        {"--preview"},
        {"--preview", "a.png", "--table", "b.png"},
        {"--preview", "a.png", "--image-folder", "img", "--face-folder", "face"},
        {"--table", "a.png", "--scheme", "green"},
        {"--output", "a.png"},
        {"--image-folder", "img", "--face-folder", "face", "--scheme", "blue"},
    };
    // PrintToString puts the rejected argument list into the failure message, so a failure shows
    // which list Parse accepted.
    for (const auto& Args : Wrong)
        EXPECT_FALSE(TSkinBuilderCommands::Parse(Args)) << ::testing::PrintToString(Args);
}

} // namespace
