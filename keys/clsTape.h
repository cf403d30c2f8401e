// The trace tape: one line for every code the calculator carries out, as a printing
// calculator's paper records a program's run.
//
// The keystroke layer hands it what happens: a program step about to run (Step) or a code keyed
// by hand (Key) waits until its code has been carried out, when Flush completes the line with
// X as the display shows it. Marks stand on lines of their own where a program starts, pauses,
// stops or stops on an error. The lines are
//
//     -- run from 001
//     001  LBL A                 2.00
//     002  GSB 1                 2.00
//          ENTER                 5.00      (a key by hand: no step number)
//     -- pause at 004
//     -- stop at 007
//     -- error at 005
//
// The mnemonics are the program listing's (modListing). The tape keeps the newest lines only,
// 10,000 unless told otherwise, numbered from the first line it ever took, so that a reader
// that comes back later can tell which lines are new and which have been dropped meanwhile.
// `onLine` sees every line as it is made, the dropped ones too.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace orvane {

class clsTape {
  public:
    static constexpr std::size_t DefaultCapacity = 10000;

    explicit clsTape(std::size_t intLines = DefaultCapacity);

    // The characters of a line of a step with three digits, whose X fills its column: a
    // window is made this wide.
    static std::size_t Width();

    // ---- What the keystroke layer reports ---------------------------------------------
    // The program step `intStep` holding `strCode` is about to run.
    void Step(int16_t intStep, std::string_view strCode);
    // A code keyed by hand is about to be carried out; `strName` names it where the listing
    // has no mnemonic for it (GTO . 012).
    void Key(std::string_view strCode, std::string_view strName = {});
    // Whether a step or key waits for its X.
    bool pending() const { return intPending != Pending::None; }
    // The waiting line gets X (the display text) and goes on the tape.
    void Flush(std::string_view strX);
    // Marks: a run starts at step intStep; it pauses at the last step it ran; it stops with the
    // counter on intCounter (blnLimit: because the run had run as many steps as it was allowed);
    // it stops on an error in the last step it ran.
    void Start(int16_t intStep);
    void Pause();
    void Stop(int16_t intCounter, bool blnLimit = false);
    void Error();

    // ---- The kept lines -----------------------------------------------------------------
    std::size_t size() const { return intSize; }
    // Kept line i, 0 the oldest.
    const std::string& line(std::size_t i) const;
    // The number of the oldest kept line and one past the newest: lines first() to total() - 1
    // are kept, and every line ever made has a number below total().
    int64_t first() const { return intTotal - static_cast<int64_t>(intSize); }
    int64_t total() const { return intTotal; }
    // The kept lines, each ended by a line break.
    std::string Text() const;
    // Drops every kept line (and one that waits for X); the numbering goes on.
    void Clear();

    std::function<void(const std::string&)> onLine;

  private:
    enum class Pending : uint8_t { None, Step, Key };

    std::string& NextLine();
    void Written(const std::string& strLine);
    void Mark(std::string_view strWhat, int16_t intStep, std::string_view strAfter = {});

    // A ring of as many lines as the tape keeps, made as lines come (most sessions never
    // fill it): the strings are reused, so a long run does not allocate for every line.
    std::size_t intCapacity;
    std::vector<std::string> lines;
    std::size_t intOldest = 0;
    std::size_t intSize = 0;
    int64_t intTotal = 0;

    Pending intPending = Pending::None;
    int16_t intPendingStep = 0;
    std::string strPendingCode;
    std::string strPendingName;
    int16_t intLastStep = 0;  // the last program step that went on the tape
};

// The kept lines written to a text file, replaced in one step, so that a failure leaves an old
// file as it was. False, with the message for the user in strError, when it was not written.
bool SaveTapeFile(const clsTape& tape, const std::string& strFile, std::string& strError);

}  // namespace orvane
