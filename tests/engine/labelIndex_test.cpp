// Label search through the engine's index of program memory: after every kind of change to
// the program, `search` answers as a scan of memory from the counter would.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "clsOrvane.h"
#include "modPanelConfiguration.h"

namespace orvane {
namespace {

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The search as the calculator defines it: the steps from the counter to the last one in
// use, then those from step 000 to the counter; the first that holds the code, or one past
// the last step.
int16_t ScanSearch(const clsOrvane& engine, const std::string& strCode) {
    const int lastSlot = engine.steps() + 1;
    const std::string_view code = Trimmed(strCode);
    auto matches = [&](int slot) { return Trimmed(engine.programStep(slot)) == code; };
    for (int slot = std::max<int>(engine.counter(), 0);
         slot <= std::min<int>(engine.used(), lastSlot); ++slot) {
        if (matches(slot)) return static_cast<int16_t>(slot);
    }
    for (int slot = 0; slot <= std::min<int>(engine.counter(), lastSlot); ++slot) {
        if (matches(slot)) return static_cast<int16_t>(slot);
    }
    return static_cast<int16_t>(engine.steps() + 1);
}

// The codes looked for: labels, other steps, the same codes with other blanks, and codes
// that no step holds.
const std::vector<std::string> Wanted = {"31 25 11 ", "31 25 01 ", "32 25 12 ",  "84 ",
                                         "61 ",       "31 25 11",  " 31 25 01 ", "31 25 05 ",
                                         "31 25",     "",          "  "};
// What the steps are made of; the empty text is an empty step.
const std::vector<std::string> Pool = {"31 25 11 ", "31 25 01 ", "32 25 12 ", "84 ",   "61 ",
                                       "01 ",       "",          "31 25 11",  "22 01 "};

class LabelIndex : public ::testing::Test {
  protected:
    void SetUp() override { ConfigureMachine(engine); }

    // Every wanted code from several places of the counter, in RUN mode as a running
    // program looks them up; the counter and mode are put back afterwards.
    void ExpectScanAnswers(const std::string& strWhen) {
        const int16_t counter = engine.counter();
        const bool run = engine.run();
        if (!run) engine.run(true);
        for (int16_t at : {counter, int16_t{0}, int16_t{1}, int16_t{7}, engine.used(),
                           static_cast<int16_t>(engine.used() + 1), engine.steps()}) {
            engine.counter(at);
            if (engine.counter() != at) continue;  // beyond memory: the counter refused it
            for (const std::string& code : Wanted) {
                ASSERT_EQ(engine.search(code), ScanSearch(engine, code))
                    << strWhen << ", counter " << at << ", code \"" << code << "\"";
            }
        }
        if (!run) engine.run(false);
        engine.counter(std::min(counter, engine.steps()));
        engine.error(0);
    }

    std::string Card(const std::vector<std::string>& steps) {
        const std::filesystem::path file =
            std::filesystem::path(::testing::TempDir()) / "labelIndex_test.crd";
        std::ofstream out(file, std::ios::binary);
        out << "[Machine]\r\nSimulator=Orvane\r\n[Program]\r\n";
        for (std::size_t i = 0; i < steps.size(); ++i) {
            char key[24];
            std::snprintf(key, sizeof key, "%03zu", i + 1);
            out << key << "=" << steps[i] << "\r\n";
        }
        return file.string();
    }

    clsOrvane engine;
};

TEST_F(LabelIndex, KnownAnswers) {
    engine.run(false);
    for (int n = 1; n <= 45; ++n)
        engine.ins(n == 5 || n == 40 ? "31 25 11 " : "01 ");
    engine.run(true);
    const std::pair<int16_t, int16_t> cases[] = {{20, 40}, {50, 5}, {5, 5}, {0, 5}, {41, 5}};
    for (const auto& [counter, found] : cases) {
        engine.counter(counter);
        EXPECT_EQ(engine.search("31 25 11 "), found) << "counter " << counter;
    }
    EXPECT_EQ(engine.search("31 25 12 "), 225);
}

TEST_F(LabelIndex, FollowsEveryChangeOfProgramMemory) {
    std::mt19937 random(2500);
    auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    for (int round = 0; round < 600; ++round) {
        const int change = pick(10);
        std::string strWhen =
            "round " + std::to_string(round) + ", change " + std::to_string(change);
        switch (change) {
            case 0:
            case 1:
            case 2: {
                // Record a few steps, inserted or overwriting, somewhere in the program.
                engine.run(false);
                engine.insert(pick(2) == 0);
                engine.counter(static_cast<int16_t>(pick(engine.used() + 1)));
                for (int k = pick(6); k >= 0; --k) {
                    const std::string& code = Pool[pick(static_cast<int>(Pool.size()))];
                    engine.ins(code.empty() ? "84 " : code);
                }
                break;
            }
            case 3:
                // Delete a step.
                engine.run(false);
                engine.counter(static_cast<int16_t>(pick(engine.used() + 2)));
                engine.del();
                break;
            case 4:
                // A step written in place, as the runner writes "84 " into an empty step.
                engine.counter(static_cast<int16_t>(pick(engine.steps() + 1)));
                engine.step(Pool[pick(static_cast<int>(Pool.size()))]);
                break;
            case 5:
                if (pick(4) == 0) {
                    engine.run(pick(2) == 0);
                    engine.cl_prgm();
                }
                break;
            case 6:
                // Another memory size; the steps beyond it are dropped, and come back empty.
                engine.steps(static_cast<int16_t>(pick(2) == 0 ? 60 : 224));
                break;
            case 7:
                engine.dynamic(pick(2) == 0);
                break;
            case 8: {
                // A program card read after the current step.
                std::vector<std::string> steps;
                for (int k = pick(20); k >= 0; --k)
                    steps.push_back(Pool[pick(static_cast<int>(Pool.size()))]);
                std::string strFile = Card(steps);
                engine.run(false);
                engine.counter(static_cast<int16_t>(pick(engine.used() + 1)));
                ASSERT_FALSE(engine.restore(strFile));
                break;
            }
            default:
                if (pick(8) == 0) engine.reset();
                break;
        }
        ExpectScanAnswers(strWhen);
    }
}

}  // namespace
}  // namespace orvane
