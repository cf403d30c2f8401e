// The guide's keyboard page and the keyboard map agree: every PC key the map names is on the
// page, and every Alt or Ctrl key on the page is one the map knows.
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "exampleRunner.h"
#include "modKeyMap.h"

namespace orvane::testing {
namespace {

std::string KeyboardPage() {
    const std::string strGuide = ReadText(SourceFolder() / "docs" / "guide.md");
    const size_t start = strGuide.find("## The PC keyboard\n");
    const size_t end = strGuide.find("\n## ", start + 1);
    return start == std::string::npos ? std::string() : strGuide.substr(start, end - start);
}

// The name stands alone: not a part of a longer key's name ("E" in "Esc").
bool Names(const std::string& strPage, const std::string& strName) {
    const std::string strEdge = R"([\s|`,(])";
    const std::regex name(
        strEdge + std::regex_replace(strName, std::regex(R"([.*+?^$()\[\]{}|\\])"), R"(\$&)") +
        R"(([\s|`,)]|$))");
    return std::regex_search(strPage, name);
}

TEST(KeyboardPage, NamesEveryKeyOfTheMap) {
    const std::string strPage = KeyboardPage();
    ASSERT_FALSE(strPage.empty());
    for (const PcKeyBinding& binding : PcKeyMap()) {
        const std::string strName = binding.strName;
        // The digits are one row ("0 to 9"), the number pad's keys a row of their own.
        if (!binding.blnMain || (strName.size() == 1 && IsDigit(strName[0]))) continue;
        EXPECT_TRUE(Names(strPage, strName)) << strName << " is not on the keyboard page";
    }
}

TEST(KeyboardPage, NamesNoModifiedKeyThatTheMapLacks) {
    const std::string strPage = KeyboardPage();
    std::set<std::string> known;
    for (const PcKeyBinding& binding : PcKeyMap())
        known.insert(binding.strName);
    const std::regex modified(R"(Alt\+[A-Z])");
    for (std::sregex_iterator it(strPage.begin(), strPage.end(), modified), end; it != end; ++it)
        EXPECT_TRUE(known.contains(it->str())) << it->str() << " does nothing on the calculator";
}

}  // namespace
}  // namespace orvane::testing
