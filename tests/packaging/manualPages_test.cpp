// The manual pages name every option that the programs' own --help lists.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace {

std::string Output(const std::string& strCommand) {
    std::string text;
    std::FILE* pipe = ::popen(strCommand.c_str(), "r");
    if (pipe == nullptr) return text;
    std::array<char, 4096> buffer{};
    std::size_t count;
    while ((count = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        text.append(buffer.data(), count);
    ::pclose(pipe);
    return text;
}

// The page as it reads: roff's escaped hyphens as hyphens.
std::string Page(const std::string& strFile) {
    std::ifstream in(strFile);
    std::stringstream text;
    text << in.rdbuf();
    return std::regex_replace(text.str(), std::regex(R"(\\-)"), "-");
}

std::set<std::string> Options(const std::string& strHelp) {
    std::set<std::string> options;
    const std::regex option(R"((^|[\s,])(--?[a-z][a-z-]*))");
    for (std::sregex_iterator it(strHelp.begin(), strHelp.end(), option), end; it != end; ++it)
        options.insert((*it)[2]);
    return options;
}

struct Program {
    const char* strName;
    const char* strExecutable;
    const char* strPage;
};

TEST(ManualPageTest, EveryOptionOfTheHelpIsInThePage) {
    const Program programs[] = {{"orvane", ORVANE_WINDOW, ORVANE_WINDOW_PAGE},
                                {"orvane-cli", ORVANE_CLI, ORVANE_CLI_PAGE}};
    for (const Program& program : programs) {
        SCOPED_TRACE(program.strName);
        const std::string strHelp =
            Output("QT_QPA_PLATFORM=offscreen '" + std::string(program.strExecutable) + "' --help");
        const std::set<std::string> options = Options(strHelp);
        ASSERT_TRUE(options.contains("--help")) << strHelp;
        ASSERT_TRUE(options.contains("--state")) << strHelp;
        const std::string strPage = Page(program.strPage);
        ASSERT_TRUE(strPage.starts_with(".TH ")) << program.strPage;
        for (const std::string& strOption : options) {
            EXPECT_NE(strPage.find(strOption), std::string::npos)
                << strOption << " is missing from " << program.strPage;
        }
    }
}

}  // namespace
