// The keystroke layer: what happens between a press on the panel and the engine.
//
// How a key press flows: the panel (or a PC key, or the command-line program) reports a press
// of key n. ButtonDown appends n's two-digit code and a blank to the pending text `strKeys`
// (with "31 ", "32 " or "35 " in front for Shift, Ctrl or Alt) unless a guard refuses it, and
// hands the text to ExecuteKey. ExecuteKey looks the whole text up in the instruction table
// (modInstructions): a waiting prefix stays pending, a complete code is recorded by the
// engine's `ins` in PRGM mode and carried out in RUN mode, and anything else loses its leading
// keys until the rest is a code or a prefix. At the end of a code it writes the engine's
// `output` to the display and the status cells and lets pending events run.
//
// Everything runs on one thread. Long codes (a running program, a pause, a timed display)
// wait in short slices through the host and yield after each, so presses, releases and the
// switches arrive nested inside them; the guard flags below keep that safe. A release clears
// the engine's `busy`, which is how any key stops a program; OFF sets `blnHalted`, which ends
// every loop.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "clsHost.h"
#include "clsOrvane.h"
#include "clsTape.h"
#include "clsUndo.h"
#include "modInstructions.h"
#include "modKeyBasics.h"
#include "modKeyMap.h"

namespace orvane {

class clsIniFile;

// The state file's Machine key of the trace option.
inline constexpr const char* TraceKey = "Trace";

// The status text of an angle mode: "RAD", "DEG", "GRD".
const char* AngleModeText(uint8_t intMode);

// A file name as a save dialog gives it back: a bare name (the name without its folder)
// without any "." gets "." and the extension ("old.cards/mycard" becomes
// "old.cards/mycard.crd"); any other name is taken as typed.
std::string WithDefaultExtension(const std::string& strFile, const std::string& strExtension);

class clsKeys {
  public:
    clsKeys(clsOrvane& engine, clsHost& host);
    ~clsKeys();
    clsKeys(const clsKeys&) = delete;
    clsKeys& operator=(const clsKeys&) = delete;

    // ---- Start and end of the machine -------------------------------------------------
    // The window's start values and the engine's configuration for this panel.
    void Configure();
    // Reads the state file (empty: the engine's own) and shows the status and display.
    void Start(std::string strStateFile);
    // Writes the state file with the label strip and memory sizes, as the window's shut-down,
    // in one replacement of the file. False when it was not written (the message is told).
    bool ShutDown(std::string strStateFile);
    // The window is closing: every wait and run ends.
    void Halt() { blnHalted = true; }
    void speed(Speed value);

    // ---- Dispatcher and runner --------------------------------------------------------
    // Carries out or records the pending keys (`keys()`), which it leaves holding what still
    // waits (a prefix). Presses that arrive while it yields append to the same pending keys.
    void ExecuteKey();
    // The same for a code given apart from the pending keys (a pasted digit; the empty code
    // refreshes): the pending keys stay as they are, and what of the code still waits is
    // returned.
    std::string ExecuteCode(std::string strCode);
    void RunProgram();
    // The status, the display and the side windows shown for the engine as it is now: the
    // ending of every code, without a code.
    void Refresh();

    // ---- Panel events (button 1 is the left one; shift bits 1 Shift, 2 Ctrl, 4 Alt) ----
    void ButtonDown(int16_t intCode, int16_t intButton, int16_t intShift);
    void ButtonUp(int16_t intCode, int16_t intButton);
    // The f legend (lblFunction) and the g legend (lblAlternate) below key n.
    void FunctionDown(int16_t intCode, int16_t intButton, int16_t intShift);
    void AlternateDown(int16_t intCode, int16_t intButton, int16_t intShift);
    void LegendUp(int16_t intCode, int16_t intButton) { ButtonUp(intCode, intButton); }
    // The label strip: labels 11 to 15 act as A to E, 21 to 25 as f a to f e.
    void LabelDown(int16_t intLabel, int16_t intButton, int16_t intShift);
    void LabelUp(int16_t intLabel, int16_t intButton);
    // The switch labels 91 OFF, 92 ON, 93 PRGM, 94 RUN.
    void SwitchUp(int16_t intCode, int16_t intButton);
    // PC keys: a virtual-key code and the shift state.
    void FormKeyDown(int16_t intKey, int16_t intShift);
    void FormKeyUp(int16_t intKey, int16_t intShift);
    // One click on key n with the left button: pressed now and released among the pending
    // events, so at the first yield after the press; a switch (91 to 94) acts on its release
    // alone. A key that starts a program returns when the program stops.
    void Click(int16_t intCode);

    // ---- Cards, label strip and the panel menu ---------------------------------------
    int16_t LoadStateFile(std::string& strFile);
    bool IsProgramCard(const std::string& strFile);
    // The same on a file read once into `document` (read there by the first that needs it).
    int16_t LoadStateFile(std::string& strFile, clsIniFile& document);
    bool IsProgramCard(const std::string& strFile, clsIniFile& document);
    int16_t ClearLabelStrip();
    // A listing put in memory as a program card is loaded: the old card's captions leave
    // with the program they named, and the display shows the new memory. False, with the
    // reason in strError, when the listing does not read; nothing changes then.
    bool ImportListing(std::string_view strText, std::string& strError);
    bool ImportListingFile(const std::string& strFile, std::string& strError);
    // Panel menu items 0 (Reset) and 1 (Load in RUN mode, Save in PRGM mode). Every item
    // ends by refreshing the status, the display and the side windows through the empty
    // code (Refresh); for the items the window carries out itself (Options, About),
    // it calls this afterwards for that ending.
    void MenuCommand(int16_t intItem);
    // The Load and Save commands on a file already chosen, and the write of W/DATA. Load
    // and Save return false when the file was refused or not written.
    bool LoadFile(const std::string& strFile);
    bool SaveFile(const std::string& strFile);
    // A file opened from outside the panel menu (named on the command line, or handed over by
    // another start of the program): a running program stops, the file is loaded as Load
    // loads it, and the status, the display and the side windows are refreshed. False when
    // the file was refused.
    bool OpenFile(const std::string& strFile);
    void WriteData(std::string strFile);
    // A program put in memory by other means than a card (an example program) gets the look
    // of a program card with these captions ("GCD;LCM;;;"), as Load gives a card.
    void ShowCard(const std::string& strCardLabels, const std::string& strCardFunctions);

    // ---- Paste, undo and redo (paste.cpp, undo.cpp) -----------------------------------
    // Ctrl+V and the panel menu's Paste: the number on the clipboard keyed into X as if typed
    // (an entry under way ends first, and the pasted number's entry ends after it). A
    // clipboard without a number the display can hold changes nothing; the host is told why.
    // False when nothing was pasted.
    bool Paste();
    // Ctrl+Z and Ctrl+Shift+Z or Ctrl+Y, and the panel menu's Undo and Redo: the machine and
    // the label strip as they were before the last change made by hand, and back again.
    // Nothing while a program runs or the calculator is off; false when nothing changed.
    bool Undo();
    bool Redo();
    std::size_t undoLevels() const;
    std::size_t redoLevels() const;
    // A step of the undo history lasts as long as this object: the keys by hand and the
    // panel-menu commands take one, and so does any other command that changes the machine
    // (an example program loaded). Nested steps are one with the outermost, and a step that
    // changed nothing is not kept.
    class UndoStep {
      public:
        explicit UndoStep(clsKeys& keys);
        ~UndoStep();
        UndoStep(const UndoStep&) = delete;
        UndoStep& operator=(const UndoStep&) = delete;

      private:
        clsKeys& owner;
    };

    // ---- Settings of the window (settings.cpp) ----------------------------------------
    // Settings that the state file keeps among its Machine keys: each is declared with its
    // default before Start, read there from the state file, and written at the shut-down only
    // while it differs from its default, so that a file stays byte for byte what it was until
    // a setting is changed; older readers pass them by.
    void DeclareSetting(const std::string& strKey, const std::string& strDefault);
    const std::string& setting(const std::string& strKey) const;
    void setting(const std::string& strKey, const std::string& strValue);

    // ---- State, for the panel, the command-line program and tests ---------------------
    clsOrvane& engine() { return objEngine; }
    const std::string& text() const { return strDisplay; }
    const std::string& keys() const { return strKeys; }
    bool processing() const { return blnProcessing; }
    bool halted() const { return blnHalted; }
    bool keyHeld() const { return blnKeyHeld; }
    bool manual() const { return blnManual; }
    bool paused() const { return blnPaused; }
    int16_t stepDelay() const { return intStepDelay; }
    int16_t pauseTime() const { return intPauseTime; }
    const std::string& cardFile() const { return strCardFile; }
    const std::string& labels() const { return strLabels; }
    const std::string& functions() const { return strFunctions; }
    // A strip label's caption and look (true: the card look).
    const std::string& caption(int16_t intLabel) const;
    bool cardLook(int16_t intLabel) const;
    // Program steps carried out by runs and SST since construction.
    int64_t stepsRun() const { return intStepsRun; }

    // ---- The trace tape (tracing.cpp) -------------------------------------------------
    // The Options window's "Trace program execution.": read from the state file at Start and
    // written by ShutDown, where it is the key Trace of the Machine section, present only
    // while the option is on.
    bool trace() const { return blnTrace; }
    void trace(bool value) { blnTrace = value; }
    // Whether the codes carried out go on the tape: in the window while the option is on, in
    // the command-line program with --tape. Off, the runner pays one test per step.
    bool taping() const { return blnTaping; }
    void taping(bool value) { blnTaping = value; }
    clsTape& tape() { return objTape; }
    const clsTape& tape() const { return objTape; }
    // Each run stops after this many steps, as if a key had stopped it (0: no limit);
    // `limited` tells whether a run has been stopped so.
    void stepLimit(int64_t intSteps) { intStepLimit = intSteps; }
    bool limited() const { return blnLimited; }

  private:
    UndoSnapshot TakeSnapshot() const;
    bool SameAs(const UndoSnapshot& snapshot) const;
    void PutSnapshot(const UndoSnapshot& snapshot);
    bool CanTravel() const;
    bool PasteRefused(const std::string& strWhy);

    // Dispatcher (dispatcher.cpp).
    // The text matched against the instruction set: a code carried out or recorded, a prefix
    // left waiting, or its first key dropped and the rest tried.
    // ExecuteKey with the code's entry when it is known already (a decoded step), and
    // without showing the code's result when `blnQuietStep` is set. `strText` is the text
    // carried out, changed in place: the pending keys, a step of a run or a code given apart.
    void Execute(std::string& strText, const Instruction* entry);
    void Dispatch(std::string& strText, const Instruction* entry);
    void Perform(const Instruction& entry, std::string& strText);
    // The dispatcher's table (dispatcher.cpp): a row for each kind of code, in the order of
    // Action.
    enum class Records : uint8_t {
        Always,  // in PRGM mode, before the handler runs
        ByHand,  // in PRGM mode, when keyed by hand
        Never,
    };
    enum class Pending : uint8_t {
        Dropped,  // the text is emptied once the code has run
        Kept,     // the text stays as the handler leaves it
    };
    struct Performer {
        Action act;
        Records records;
        Pending pending;
        void (*handler)(clsKeys& keys, const Instruction& entry, std::string& strText);
    };
    using PerformTable = std::array<Performer, ActionCount>;
    static const PerformTable Performers;
    void Record(const Instruction& entry);
    void Flag3Rule();
    void GotoStep(std::string& strText);
    void EndOfCode(bool blnQuiet);
    void ShowStatus();
    const std::string& ModeStatus() const;
    void Show(const std::string& strText);
    void EmptyStepAsStop();

    // The runner (runner.cpp): RunProgram's run from the starting key's release to the
    // stop, one step of it, the running animation between steps, and the ending of every
    // RunProgram, also one refused.
    void RunSteps();
    bool Running() const;
    void RunStep();
    // The instruction of the current step, decoded once after every change of program
    // memory; nullptr for a step that is no code.
    const Instruction* DecodedStep();
    // The step a jump goes to: for the decoded jump step of a run, found once per memory.
    int16_t JumpTarget(const Instruction& entry);
    bool LimitStop();  // the step limit reached: true when it stopped the run
    void ShowRunning(int16_t& intFrame);
    void EndRun();

    // The trace tape (tracing.cpp).
    void TapeKey(const Instruction& entry);
    void TapeGoto(int intStep);
    void TapeFlush();
    void TapePause();
    void TapeStart();
    void TapeEnd(bool blnLimit);
    void ReadTraceOption(const clsIniFile& document);
    clsOrvane::FileKeys TraceOption() const;

    // Settings of the window (settings.cpp): read at Start, the changed ones written by
    // ShutDown. The Machine keys of the state file that neither the engine nor this program
    // owns (those of another program on the same file, or of a later version) are kept as they
    // were read and written back unchanged.
    void ReadSettings(const clsIniFile& document);
    clsOrvane::FileKeys ChangedSettings() const;
    bool Owned(const std::string& strKey) const;

    // Storage, flag and display-format codes (storage.cpp).
    void CallRegister(RegisterOp regop, int16_t intRegister);
    void RegisterCode(const Instruction& entry);
    void IndirectCode(const Instruction& entry);
    void FlagCode(const Instruction& entry);
    void PrecisionCode(const Instruction& entry);
    void ExchangeBlocks();
    void ClearRegisters();

    // Program control, editing and switches (control.cpp).
    void UserKey(const Instruction& entry, std::string& strText);
    void JumpCode(const Instruction& entry);
    void ReturnCode();
    void RunStop();
    void SingleStep();
    void BackStep();
    void HoldWhileKeyDown();
    void SwitchOff();
    void SwitchOn();
    void SwitchPrgm();
    std::string StepLine() const;

    // Timed displays and card codes (timed.cpp).
    void Pause();
    void Review();
    void ShowX();
    void ShowStack();
    void Space();
    void WriteDataCode();
    void MergeCode();
    void PauseSlices(bool blnTimedDisplay = false);
    bool Showing() const;
    void CountDown(int16_t intTime, int16_t intBound);
    int16_t PauseLength() const;
    void EndDisplay();
    void ShowAgain();

    // PC keys that act without a key control (keyboard.cpp).
    void DirectKey(PcAction act);
    void SwitchKey(int16_t intKey, const PcKeyBinding& binding);

    // Label strip and menu (cards.cpp).
    void SlideCardIn();
    void ShowLabels(int intPosition);
    void ResetCommand();
    void LoadCommand();
    void SaveCommand();
    void Imported();
    // The card's captions as Program keys: Labels always, Functions when there are any.
    clsOrvane::FileKeys CaptionKeys() const;

    clsOrvane& objEngine;
    clsHost& host;

    // The window's keystroke fields.
    std::string strKeys;
    bool blnProcessing = false;
    bool blnHalted = false;
    bool blnKeyHeld = false;
    bool blnManual = true;
    bool blnPaused = false;
    std::string strCardFile;
    int16_t intStepDelay = Slice;
    int16_t intPauseTime = HandPause;
    int16_t intCountdown = 0;
    std::string strLabels;
    std::string strFunctions;
    struct Setting {
        std::string strKey, strDefault, strValue;
    };
    std::vector<Setting> settings;
    clsOrvane::FileKeys keptKeys;
    int16_t intLastKey = 0;
    int16_t intSwitchKey = 0;  // the PC key of a switch, while it is held

    // What the display shows, as last given to the host.
    std::string strDisplay;
    // The label strip: position p (0 to 4) is key A to E; the lower caption is label 11 + p,
    // the upper one label 21 + p; both labels at a position share one look.
    std::array<std::string, 5> strLower;
    std::array<std::string, 5> strUpper;
    std::array<bool, 5> blnCardLook{};
    int64_t intStepsRun = 0;
    // The instruction of every slot of program memory, as of the memory's stamp, and for a
    // jump the step its label stands on (-1 until the jump has run once).
    struct DecodedSlot {
        const Instruction* entry = nullptr;
        int16_t intTarget = -1;
    };
    std::vector<DecodedSlot> decodedSteps;
    uint64_t intDecodedStamp = 0;
    int16_t intRunSlot = -1;  // the slot of the step being run, while it runs
    // A run at full speed (no delay between steps) shows a step's result only when the host
    // says a frame is due; `blnUnshown` remembers that the end of the run must show it.
    bool blnQuietRun = false;
    bool blnQuietStep = false;
    bool blnUnshown = false;

    // The trace tape. `blnByHand` tells the codes keyed by hand (a press, or ExecuteKey called
    // directly) from the steps of a program, which the runner and SST carry out.
    bool blnTrace = false;
    bool blnTaping = false;
    bool blnByHand = true;
    clsTape objTape;
    int64_t intStepLimit = 0;
    bool blnLimited = false;

    // Undo: the history, and the snapshot taken when the open step began.
    clsUndo history;
    int intUndoDepth = 0;
    std::optional<UndoSnapshot> before;
};

}  // namespace orvane
