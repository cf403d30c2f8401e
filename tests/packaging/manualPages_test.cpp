// The manual pages name every option that the programs' own --help lists, and orvane-cli's
// page every key of its --dump.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace {

// Runs the command through the shell and returns all it printed on standard output, read in
// 4096-byte blocks until fread gives 0. A failed popen gives an empty string, so callers' ASSERTs
// fail on the empty text instead of reading a null pipe. pclose's exit status is dropped, so only
// the output is judged.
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
    // The pattern is a backslash followed by a hyphen, so "\-\-help" in the roff source reads
    // "--help", the same form Options takes from the help text.
    return std::regex_replace(text.str(), std::regex(R"(\\-)"), "-");
}

// Collects every word of one or two hyphens, then a lower-case letter, then letters and hyphens,
// where the word follows whitespace, a comma or the start of the text; group 2 is the option
// alone. For example, "  -h, --help  Shows" gives "-h" and "--help". The set keeps each option
// once.
std::set<std::string> Options(const std::string& strHelp) {
    std::set<std::string> options;
    const std::regex option(R"((^|[\s,])(--?[a-z][a-z-]*))");
    for (std::sregex_iterator it(strHelp.begin(), strHelp.end(), option), end; it != end; ++it)
        options.insert((*it)[2]);
    return options;
}

// One program under test: strName labels the failure trace, strExecutable is run with --help, and
// strPage is the roff file searched.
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
        // QT_QPA_PLATFORM=offscreen lets the windowed program print its help without a display,
        // and the single quotes keep a path with spaces as one shell word.
        const std::string strHelp =
            Output("QT_QPA_PLATFORM=offscreen '" + std::string(program.strExecutable) + "' --help");
        const std::set<std::string> options = Options(strHelp);
        // Without these two checks, an empty or unparsed help text would give an empty set, and
        // the loop below would pass without testing anything.
        ASSERT_TRUE(options.contains("--help")) << strHelp;
        ASSERT_TRUE(options.contains("--state")) << strHelp;
        const std::string strPage = Page(program.strPage);
        ASSERT_TRUE(strPage.starts_with(".TH ")) << program.strPage;
        // A plain substring search, so the option counts as present wherever it appears in the
        // page, even inside longer text.
        for (const std::string& strOption : options) {
            EXPECT_NE(strPage.find(strOption), std::string::npos)
                << strOption << " is missing from " << program.strPage;
        }
    }
}

// The page's section that starts with ".SH NAME", up to the next section.
std::string Section(const std::string& strPage, const std::string& strName) {
    // The header is searched with its newline, so ".SH DUMPS" does not match "DUMP". An absent
    // section gives an empty string. The last section runs to the end of the page.
    const size_t start = strPage.find(".SH " + strName + "\n");
    if (start == std::string::npos) return {};
    const size_t end = strPage.find("\n.SH ", start + 1);
    return strPage.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

TEST(ManualPageTest, TheDumpSectionNamesEveryKeyOfTheDump) {
    const std::string strDump = Output("'" + std::string(ORVANE_CLI) + "' --dump 05 41 03 61");
    const std::string strSection = Section(Page(ORVANE_CLI_PAGE), "DUMP");
    ASSERT_FALSE(strSection.empty()) << "orvane-cli.1 has no DUMP section";
    std::set<std::string> keys;
    std::istringstream lines(strDump);
    std::string strLine;
    while (std::getline(lines, strLine)) {
        // Only key=value lines count, and the key is everything before the first '='.
        const size_t equals = strLine.find('=');
        if (equals == std::string::npos) continue;
        std::string strKey = strLine.substr(0, equals);
        // The registers and the program's steps are named as ranges.
        if (std::regex_match(strKey, std::regex("R[0-9]{2}")) ||
            std::regex_match(strKey, std::regex("[0-9]{3}")))
            continue;
        keys.insert(strKey);
    }
    // Requiring ERROR makes a failed or empty dump fail here, instead of leaving an empty key set
    // that would pass the loop.
    ASSERT_TRUE(keys.contains("ERROR")) << strDump;
    for (const std::string& strKey : keys) {
        // The \b boundaries stop a key from counting when it only appears inside a longer word.
        EXPECT_TRUE(std::regex_search(strSection, std::regex("\\b" + strKey + "\\b")))
            << strKey << " is missing from the DUMP section";
    }
    // The register keys were skipped above, so the section must name the register range by its
    // ends.
    for (const char* strRange : {"R00", "R25"})
        EXPECT_NE(strSection.find(strRange), std::string::npos) << strRange;
}

}  // namespace
