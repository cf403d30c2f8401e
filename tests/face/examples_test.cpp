// The catalogue of example programs: the header gives the title and the captions, and a folder
// lists its listings by title.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

#include "modExamples.h"

namespace orvane::testing {
namespace {

class ExamplesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder = std::filesystem::temp_directory_path() /
                 ("orvane_face_" + std::to_string(::getpid()) + "_" + info->name());
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // Writes a file with the given lines, each ended by CR LF.
    void WriteFile(const std::string& strName, std::initializer_list<const char*> lines) {
        std::ofstream out(folder / strName, std::ios::binary);
        for (const char* strLine : lines)
            out << strLine << "\r\n";
    }

    std::filesystem::path folder;
};

TEST_F(ExamplesTest, TheHeaderGivesTitleAndCaptions) {
    const ExampleProgram program = ReadExampleHeader(
        "/x/gcd.txt",
        "# Greatest common divisor\r\n#\r\n# Labels: A GCD, B LCM, c SWAP;X, E\r\n"
        "#   Labels: D LATE\r\n#> 12 ENTER 18 A → 6.00\r\n001 LBL A\r\n# Labels: C NO\r\n");
    EXPECT_EQ(program.strFile, "/x/gcd.txt");
    EXPECT_EQ(program.strTitle, "Greatest common divisor");
    EXPECT_EQ(program.strLabels, "GCD;LCM;;LATE;");
    EXPECT_EQ(program.strFunctions, ";;SWAP X;;");

    const ExampleProgram bare = ReadExampleHeader("/x/bare.txt", "001 LBL A\n002 RTN\n");
    EXPECT_EQ(bare.strTitle, "bare");
    EXPECT_EQ(bare.strLabels, ";;;;");
    // A last line without its line break, and an empty file.
    EXPECT_EQ(ReadExampleHeader("/x/u.txt", "# Only a title\n# Labels: a UP,").strFunctions,
              "UP;;;;");
    EXPECT_EQ(ReadExampleHeader("/x/u.txt", "# Only a title").strTitle, "Only a title");
    EXPECT_EQ(ReadExampleHeader("/x/empty.txt", "").strTitle, "empty");
}

TEST_F(ExamplesTest, TheFolderIsListedByTitle) {
    WriteFile("b.txt", {"# Zeta", "LBL A"});
    WriteFile("a.txt", {"# Alpha", "LBL A"});
    WriteFile("notes.md", {"# Not a listing"});
    const std::vector<ExampleProgram> programs = ExamplePrograms(folder.string());
    ASSERT_EQ(programs.size(), 2u);
    EXPECT_EQ(programs[0].strTitle, "Alpha");
    EXPECT_EQ(programs[1].strTitle, "Zeta");
    EXPECT_TRUE(ExamplePrograms((folder / "missing").string()).empty());
    EXPECT_TRUE(HasExamplePrograms(folder.string()));
    EXPECT_FALSE(HasExamplePrograms((folder / "missing").string()));
    std::filesystem::remove(folder / "a.txt");
    std::filesystem::remove(folder / "b.txt");
    std::filesystem::create_directory(folder / "folder.txt");
    EXPECT_FALSE(HasExamplePrograms(folder.string()));  // notes.md and a folder are no listings
}

}  // namespace
}  // namespace orvane::testing
