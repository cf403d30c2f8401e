// The auto-repeat filter on its own: sequences of presses and releases as a keyboard sends
// them, and the strokes that the calculator sees. A caller like the window's turns the
// filter's verdicts into "v" (a key goes down) and "^" (it goes up); "~" lets the wait after a
// held-back release run out.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "clsRepeatFilter.h"

namespace orvane::testing {
namespace {

// Events are written "P5@100" (press of key 5 at time 100), "R5@130", "P5@130*" (marked by the
// system as a repeat), "P5/9@0" (scan code 9, no time stamp), and "~" (the wait runs out).
class Keyboard {
  public:
    std::string Play(const std::string& strEvents) {
        std::istringstream events(strEvents);
        std::string strEvent;
        while (events >> strEvent)
            Take(strEvent);
        return strStrokes.empty() ? strStrokes : strStrokes.substr(1);
    }

  private:
    static clsRepeatFilter::KeyEvent Parse(const std::string& strEvent) {
        clsRepeatFilter::KeyEvent event;
        const std::size_t atTime = strEvent.find('@');
        const std::size_t atScan = strEvent.find('/');
        event.intKey = std::stoi(strEvent.substr(1));
        if (atScan != std::string::npos)
            event.lngScanCode = static_cast<uint32_t>(std::stoul(strEvent.substr(atScan + 1)));
        event.intTime = std::stoull(strEvent.substr(atTime + 1));
        event.blnMarked = strEvent.back() == '*';
        return event;
    }

    void Say(char chrWhat, int intKey) {
        strStrokes += " " + std::string(1, chrWhat) + std::to_string(intKey);
    }

    void Take(const std::string& strEvent) {
        if (strEvent == "~") {
            if (filter.LetGo()) Say('^', intHeldKey);
            return;
        }
        const clsRepeatFilter::KeyEvent event = Parse(strEvent);
        if (strEvent[0] == 'P') {
            const clsRepeatFilter::Press press = filter.Pressed(event);
            if (press.blnReleaseFirst) Say('^', intHeldKey);
            if (press.blnRepeat) return;
            intHeldKey = event.intKey;
            Say('v', event.intKey);
            return;
        }
        const clsRepeatFilter::Release release = filter.Released(event);
        if (release.verdict != clsRepeatFilter::Verdict::Now) return;
        if (release.blnReleaseFirst) Say('^', intHeldKey);
        Say('^', release.blnHeldKey ? intHeldKey : event.intKey);
    }

    clsRepeatFilter filter;
    int intHeldKey = 0;
    std::string strStrokes;
};

struct Case {
    const char* strName;
    const char* strEvents;
    const char* strStrokes;
};

const std::vector<Case> Cases = {
    {"a plain stroke goes up when the wait runs out", "P5@100 R5@180 ~", "v5 ^5"},
    {"a held-back release is still pending before the wait runs out", "P5@100 R5@180", "v5"},
    {"unmarked pairs with one time stamp are one held key",
     "P5@100 R5@600 P5@600 R5@633 P5@633 R5@700 ~", "v5 ^5"},
    {"marked repeats are one held key", "P5@100 R5@600* P5@600* R5@633* P5@633* R5@700 ~", "v5 ^5"},
    {"a press again a millisecond later is a new stroke", "P6@100 R6@140 P6@141 R6@180 ~",
     "v6 ^6 v6 ^6"},
    {"another key pressed lets the first go up first", "P5@100 R5@140 P6@140 R6@180 ~",
     "v5 ^5 v6 ^6"},
    {"events without a time stamp are taken as they come", "P5@0 R5@0 P5@0 R5@0", "v5 ^5 v5 ^5"},
    {"a release that reads as another key names the held key by its scan code",
     "P56/17@100 R42/17@0", "v56 ^56"},
    {"the release of a key not held goes up at once", "P5@100 R7@120", "v5 ^7"},
    {"a release of another key ends the wait first", "P5@100 R5@120 R7@121", "v5 ^5 ^7"},
    {"letting go with nothing down says nothing", "~ ~", ""},
};

TEST(RepeatFilter, TurnsKeyboardEventsIntoStrokes) {
    for (const Case& row : Cases) {
        SCOPED_TRACE(row.strName);
        Keyboard keyboard;
        EXPECT_EQ(keyboard.Play(row.strEvents), row.strStrokes);
    }
}

TEST(RepeatFilter, TellsWhetherAKeyIsDownAndAReleaseWaits) {
    clsRepeatFilter filter;
    filter.Pressed({5, 0, 100, false});
    EXPECT_TRUE(filter.keyDown());
    EXPECT_EQ(filter.Released({5, 0, 150, false}).verdict, clsRepeatFilter::Verdict::HoldBack);
    EXPECT_TRUE(filter.waiting());
    EXPECT_TRUE(filter.keyDown());
    EXPECT_TRUE(filter.LetGo());
    EXPECT_FALSE(filter.waiting());
    EXPECT_FALSE(filter.keyDown());
}

}  // namespace
}  // namespace orvane::testing
