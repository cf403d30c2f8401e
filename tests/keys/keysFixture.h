// A machine as the window sets it up, on the virtual clock, with helpers to key codes in the
// way the panel does and to read back what the display showed and when.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "clsKeys.h"
#include "clsOrvane.h"
#include "clsVirtualHost.h"
#include "engine/storedProgram.h"
#include "modNumber.h"

namespace orvane {

// Readable timelines in failure messages.
inline void PrintTo(const clsVirtualHost::TimedText& text, std::ostream* out) {
    *out << "{" << text.intTime << ", \"" << text.strText << "\"}";
}

}  // namespace orvane

namespace orvane::testing {

class KeysTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SetDecimalSeparator('.');
        keys.Configure();
    }
    void TearDown() override {
        SetDecimalSeparator('.');
        if (!folder.empty()) std::filesystem::remove_all(folder);
    }

    // Hands a key-code text to the dispatcher and returns what stays pending.
    std::string Code(const std::string& strText) { return keys.ExecuteCode(strText); }
    // Hands several complete codes in turn.
    void Codes(std::initializer_list<const char*> codes) {
        for (const char* strCode : codes)
            EXPECT_EQ(Code(strCode), "") << strCode;
    }
    // One click on key n: pressed now and released at the first yield after the press.
    void Click(int16_t intCode) { keys.Click(intCode); }
    // Clicks the keys of a blank-separated list ("05 41 03 61").
    void Click(const std::string& strCodes) {
        std::istringstream groups(strCodes);
        std::string strGroup;
        while (groups >> strGroup)
            Click(static_cast<int16_t>(std::stoi(strGroup)));
    }
    // Stores the steps from step 001 on, then goes back to RUN mode on step 000.
    void Program(std::initializer_list<const char*> steps) { StoreSteps(engine, steps); }
    double X() const { return engine.stackValue(0); }
    double Register(int16_t n) const { return engine.registerValue(n); }

    // The display texts that stayed on for some time (the last one counts too), with the
    // time each appeared: what a user could actually see.
    std::vector<clsVirtualHost::TimedText> Visible(int64_t intFrom = 0) const {
        std::vector<clsVirtualHost::TimedText> seen;
        const auto& texts = host.texts;
        for (size_t i = 0; i < texts.size(); ++i) {
            if (texts[i].intTime < intFrom) continue;
            const bool blnLast = i + 1 == texts.size();
            if (blnLast || texts[i + 1].intTime > texts[i].intTime) seen.push_back(texts[i]);
        }
        return seen;
    }

    // A folder of its own for the files of one test.
    std::string File(const std::string& strName) {
        if (folder.empty()) {
            const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
            folder = std::filesystem::temp_directory_path() /
                     ("orvane_keys_" + std::to_string(::getpid()) + "_" + info->name());
            std::filesystem::create_directories(folder);
        }
        return (folder / strName).string();
    }
    // A file's bytes, all of them; empty when it cannot be read.
    static std::string FileText(const std::string& strFile) {
        std::ifstream in(strFile, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Writes a file with the given lines, each ended by CR LF.
    std::string WriteFile(const std::string& strName, std::initializer_list<const char*> lines) {
        const std::string strFile = File(strName);
        std::ofstream out(strFile, std::ios::binary);
        for (const char* strLine : lines)
            out << strLine << "\r\n";
        return strFile;
    }

    clsOrvane engine;
    clsVirtualHost host;
    clsKeys keys{engine, host};
    std::filesystem::path folder;
};

}  // namespace orvane::testing
