// A held PC key, told from a key pressed again. The keyboard repeats a held key's press, and
// X11 sends each repeat as a release and a press with one time stamp, without always marking
// the release as a repeat. The filter holds such a release back; the press that follows with
// the same time stamp is a repeat and the key stays down, anything else lets it go up. The
// caller keeps the clock: it waits `PairMilliseconds` after a held-back release and then calls
// `LetGo`, so a release still stops a program at once.
#pragma once

#include <cstdint>

namespace orvane {

class clsRepeatFilter {
  public:
    // Well inside a slice of the calculator's waits.
    static constexpr int PairMilliseconds = 20;

    // A key event as the window system gives it. `intTime` 0: the event has no time stamp and
    // cannot be paired; `blnMarked`: the system itself marked it as a repeat.
    struct KeyEvent {
        int intKey = 0;
        uint32_t lngScanCode = 0;
        uint64_t intTime = 0;
        bool blnMarked = false;
    };

    // A press: a new stroke or a repeat of the held key. `blnReleaseFirst`: a release held
    // back was a real one, and the key it let go goes up before this press.
    struct Press {
        bool blnRepeat = false;
        bool blnReleaseFirst = false;
    };
    Press Pressed(const KeyEvent& press);

    // A release. Ignore: a repeat's half, the key stays down. HoldBack: the held key's release,
    // which waits for a press that may pair with it. Now: a release to take at once;
    // `blnHeldKey` tells that it was the key last pressed (which is no longer down), and
    // `blnReleaseFirst` as for a press.
    enum class Verdict : uint8_t { Ignore, HoldBack, Now };
    struct Release {
        Verdict verdict = Verdict::Now;
        bool blnHeldKey = false;
        bool blnReleaseFirst = false;
    };
    Release Released(const KeyEvent& release);

    // The key goes up whatever comes: the wait after a held-back release has ended with no
    // press to pair it, a dialog opens, the window loses the keyboard. True when it was down.
    bool LetGo();

    bool keyDown() const { return blnDown; }
    bool waiting() const { return blnWaiting; }

  private:
    bool SameKey(const KeyEvent& event) const;

    KeyEvent held;
    bool blnDown = false;
    bool blnWaiting = false;
    uint64_t intReleaseTime = 0;
};

}  // namespace orvane
