// The window program's command line: every option read, what it refuses and why, --max-steps
// only with --screenshot, and the zoom found before the application exists.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "modWindowArguments.h"

namespace orvane::testing {
namespace {

// Calls ParseWindowOptions and, when a pointer is given, always overwrites *strError with the
// reason, even an empty one; calls that only look at the result pass nothing.
std::optional<WindowOptions> Parse(const std::vector<std::string>& args,
                                   std::string* strError = nullptr) {
    std::string strReason;
    auto result = ParseWindowOptions(args, strReason);
    if (strError != nullptr) *strError = strReason;
    return result;
}

TEST(WindowArguments, ReadsEveryOption) {
    // The --keys value has extra blanks around and between its codes, yet yields exactly four
    // codes; "--speed=very-fast" checks the joined name=value form, and the bare last word lands
    // in strLoad.
    const auto args = Parse({"--state", "s.ini", "--keys", " 05 41  03 61 ", "--speed=very-fast",
                             "--zoom", "2", "--screenshot", "shot.png", "card.crd"});
    ASSERT_TRUE(args);
    EXPECT_EQ(args->strState, "s.ini");
    EXPECT_EQ(args->keys, (std::vector<int16_t>{5, 41, 3, 61}));
    EXPECT_EQ(args->speed, Speed::VeryFast);
    EXPECT_EQ(args->dblZoom, 2);
    EXPECT_EQ(args->strScreenshot, "shot.png");
    EXPECT_EQ(args->strLoad, "card.crd");
    EXPECT_FALSE(args->blnHelp);

    EXPECT_EQ(Parse({"--load", "p.prg"})->strLoad, "p.prg");
    // After "--", a word starting with a dash is taken as the file rather than an option.
    EXPECT_EQ(Parse({"--", "-odd.crd"})->strLoad, "-odd.crd");
    EXPECT_TRUE(Parse({"-h"})->blnHelp);
    EXPECT_TRUE(Parse({"--help"})->blnHelp);
    EXPECT_TRUE(Parse({"--version"})->blnVersion);
    // With no arguments the speed is left unset, so the optional converts to false.
    EXPECT_FALSE(Parse({})->speed);
}

TEST(WindowArguments, RefusesWhatItCannotUse) {
    struct Case {
        std::vector<std::string> args;
        const char* reason;
    };
    // Each case must be refused, and its reason must match the expected text exactly, character
    // for character.
    const Case cases[] = {
        {{"--keys", "05 4"}, "not a two-digit key code: 4"},
        {{"--keys", "05 4x"}, "not a two-digit key code: 4x"},
        {{"--keys"}, "option --keys needs a value"},
        {{"--state="}, "option --state needs a value"},
        {{"--speed", "slow"}, "unknown speed: slow (normal, fast or very-fast)"},
        {{"--zoom", "0"}, "the zoom must be a number from 0.5 to 8: 0"},
        {{"--zoom", "big"}, "the zoom must be a number from 0.5 to 8: big"},
        {{"--frobnicate"}, "unknown option: --frobnicate"},
        {{"--help=x"}, "option --help takes no value"},
        {{"a.crd", "b.crd"}, "only one file can be loaded: b.crd"},
        {{"--load", "a.crd", "b.crd"}, "only one file can be loaded: b.crd"},
        // Qt's own options are the application's to take out; until then they are refused.
        {{"-platform", "offscreen", "--help"}, "unknown option: -platform"},
    };
    for (const Case& c : cases) {
        // Declared inside the loop, so every case starts with an empty reason.
        std::string strError;
        // Printing the arguments identifies which case failed, since all cases share one test.
        EXPECT_FALSE(Parse(c.args, &strError)) << ::testing::PrintToString(c.args);
        EXPECT_EQ(strError, c.reason);
    }
}

TEST(WindowArguments, FindsTheZoomBeforeTheApplicationExists) {
    // PeekZoom hands back the zoom as raw text in both the spaced and the joined forms.
    EXPECT_EQ(PeekZoom({"--zoom", "2"}), "2");
    EXPECT_EQ(PeekZoom({"--zoom=1.5"}), "1.5");
    // Nothing after "--" is seen as an option, so no zoom is found.
    EXPECT_EQ(PeekZoom({"--", "--zoom=3"}), std::nullopt);
    EXPECT_EQ(PeekZoom({}), std::nullopt);
    // Qt's own options are still among the arguments.
    EXPECT_EQ(PeekZoom({"-platform", "offscreen", "--zoom", "2"}), "2");
}

TEST(TraceArguments, MaxStepsGoesWithScreenshot) {
    std::string strError;
    const auto args = Parse({"--max-steps", "250", "--screenshot", "p.png"}, &strError);
    ASSERT_TRUE(args);
    EXPECT_EQ(args->intMaxSteps, 250);
    // Without --max-steps the count stays 0.
    EXPECT_EQ(Parse({"--screenshot=p.png"})->intMaxSteps, 0);
    const std::pair<std::vector<std::string>, const char*> refused[] = {
        {{"--max-steps", "250"}, "--max-steps works with --screenshot only"},
        {{"--max-steps", "0", "--screenshot", "p.png"},
         "--max-steps takes a number of steps from 1: 0"},
        {{"--max-steps=-4", "--screenshot", "p.png"},
         "--max-steps takes a number of steps from 1: -4"},
        {{"--max-steps", "many", "--screenshot", "p.png"},
         "--max-steps takes a number of steps from 1: many"},
        {{"--screenshot", "p.png", "--max-steps"}, "option --max-steps needs a value"},
    };
    // strError is shared across cases; this works only because Parse overwrites it on every call.
    for (const auto& [args, strReason] : refused) {
        EXPECT_FALSE(Parse(args, &strError)) << ::testing::PrintToString(args);
        EXPECT_EQ(strError, strReason);
    }
}

}  // namespace
}  // namespace orvane::testing
