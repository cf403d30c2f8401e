// The calculator engine: the whole machine in one object.
//
// How a number moves through it: digits keyed with `read`, `eex` and `chs` build the entry
// texts (`entryText`, `exponentText`), and X is recomputed from them after every key. An
// operation ends the entry, copies X to LAST X once its argument checks have passed, computes
// its result in doubles, rounds it to 12 significant digits with RoundSig (which also caps the
// range at +-9.99999999999e99) and drops or lifts the stack. Reading `output` rounds X to the
// 10 digits the display shows and formats it in FIX, SCI or ENG. A failure never throws: it
// sets `error`, changes no number, and the display shows the error until the next key.
//
// In PRGM mode the same keys are stored as program steps by `ins` and every operation of the
// stack, the registers and the functions does nothing. The engine never shows a message;
// where a file operation must tell the user something, it calls the message handler.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orvane {

// Error codes held in `error`.
enum : int16_t {
    errMemoryLost = -1,
    errMath = 1,
    errOverflow = 2,
    errRegister = 3,
    errStatistics = 4,
    errStep = 5,
};

// The four operations of the arithmetic keys, on the stack and on a storage register.
enum class ArithmeticOp : uint8_t { Add, Subtract, Multiply, Divide };

// The product name that every state, card and program file begins with.
inline constexpr const char* ProductName = "Orvane";

class clsIniFile;

// The file key of register n: R and its number with at least two digits ("R07").
std::string RegisterKey(int number);

// What a file of another program is refused with.
inline constexpr const char* ForeignFileMessage =
    "This program or data file was not created \nfor use with this simulator.";
// Whether a file, as read, was written by this calculator: its Simulator key names it.
bool IsOwnFile(const clsIniFile& file);
// Whether strFile, as read into `file`, is a data card: a card that holds a value for any of
// the first `registers` registers. Every other card, and every prg or ini file, is a program
// file.
bool IsDataCard(const std::string& strFile, const clsIniFile& file, int16_t registers);

// Whether `backup` writes the key into a state file's Machine section itself (Simulator, On,
// Prgm, Continuous, Formatted, Insert), in any letter case.
bool IsMachineKey(std::string_view strKey);

// Why a file cannot be the state file that a program is told to use, or nothing when it can:
// a card, a program file, a name that does not end in .ini, or a file of another program is
// refused and left as it is. A missing file (a new state file) is fine, and so is one that
// cannot be read, which the first save moves aside.
std::string NotAStateFile(const std::string& strFile);

// The register number that an indirect (i) register key addresses, and the two values that
// the dispatcher checks against `registers` before it calls the operation (see
// clsOrvane::indirect).
struct IndirectAddress {
    int16_t number = 0;       // integer part of |I| rounded to 10 digits
    double roundedCheck = 0;  // |I| rounded to the nearest integer: STO (i), STO- (i), RCL (i)
    double numberCheck = 0;   // the register number itself: STO+ x / (i), ISZ (i), DSZ (i)
};

class clsOrvane {
  public:
    using MessageHandler = std::function<void(const std::string&)>;

    clsOrvane();

    // ---- State and configuration -------------------------------------------------------
    int16_t error() const { return intError; }
    void error(int16_t code) { intError = code; }

    int16_t steps() const { return intSteps; }
    void steps(int16_t count);
    int16_t registers() const { return intRegisters; }
    void registers(int16_t count);
    int16_t permanent() const { return intPermanent; }
    void permanent(int16_t count);
    int16_t Index() const { return intIndex; }
    void Index(int16_t number);
    int16_t flags() const { return intFlags; }
    void flags(int16_t count);
    int16_t depth() const { return intDepth; }
    void depth(int16_t count);

    int16_t En() const { return intEn; }
    void En(int16_t number) { intEn = number; }
    int16_t Ex() const { return intEx; }
    void Ex(int16_t number) { intEx = number; }
    int16_t Ex2() const { return intEx2; }
    void Ex2(int16_t number) { intEx2 = number; }
    int16_t Ey() const { return intEy; }
    void Ey(int16_t number) { intEy = number; }
    int16_t Ey2() const { return intEy2; }
    void Ey2(int16_t number) { intEy2 = number; }
    int16_t Exy() const { return intExy; }
    void Exy(int16_t number) { intExy = number; }

    int16_t precision() const { return intPrecision; }
    void precision(int16_t digits);
    uint8_t display() const { return intDisplay; }
    void display(int16_t format);
    uint8_t mode() const { return intMode; }
    void mode(int16_t angleMode);
    bool formatted() const { return blnFormatted; }
    void formatted(bool value) { blnFormatted = value; }
    bool continuous() const { return blnContinuous; }
    void continuous(bool value) { blnContinuous = value; }
    bool wrap() const { return blnWrap; }
    void wrap(bool value) { blnWrap = value; }
    bool insert() const { return blnInsert; }
    void insert(bool value) { blnInsert = value; }
    bool busy() const { return blnBusy; }
    void busy(bool value) { blnBusy = value; }
    bool dynamic() const { return blnDynamic; }
    void dynamic(bool value);

    // The switches: `off` true is the OFF position, `run` true the RUN position.
    bool off() const { return !machineOn; }
    void off(bool state);
    bool run() const { return !programMode; }
    void run(bool state);

    void reset();

    // ---- Snapshots, for undo (snapshot.cpp) ----------------------------------------------
    // Whether the machine holds what `other` holds: stack, LAST X, the entry, registers,
    // flags, program memory, the step counter, the returns and the modes. What a user cannot
    // see is not compared (whether the stack lifts at the next number, whether the counter
    // advances), nor the switches, the options, the files, a pending error and `busy`.
    bool sameMachine(const clsOrvane& other) const;
    // The machine as `snapshot` held it; the switches, the options and the files stay as
    // they are now, and no error is pending.
    void restoreMachine(const clsOrvane& snapshot);

    // ---- Display -----------------------------------------------------------------------
    // What the display shows: nothing while off, else the error, the step line in PRGM
    // mode, the number being keyed, or X as a result.
    std::string output();
    std::string mantissa() const;
    std::string current() const;

    // ---- Number entry and stack --------------------------------------------------------
    int16_t read(const std::string& strDigit);
    int16_t eex();
    int16_t chs();
    int16_t backspace();
    int16_t enter();
    int16_t rdn();
    int16_t rup();
    int16_t swap();
    int16_t swap(double varRegister);
    int16_t lastx();
    int16_t cl_x();
    int16_t cl_stk();
    int16_t cl_prefix();
    int16_t cl_err();

    // ---- Arithmetic --------------------------------------------------------------------
    int16_t add();
    int16_t add(double varRegister);
    int16_t subtract();
    int16_t subtract(double varRegister);
    int16_t multiply();
    int16_t multiply(double varRegister);
    int16_t divide();
    int16_t divide(double varRegister);
    int16_t recpriocal();
    int16_t int_();
    int16_t frac();
    int16_t abs_();
    int16_t ypowx();
    int16_t x2();
    int16_t sqrt();
    int16_t factorial();
    int16_t delta();
    int16_t percent();
    int16_t rand(double dblValue);
    int16_t round(double dblValue = 0);
    int16_t pi();

    // ---- Scientific functions ----------------------------------------------------------
    int16_t rad();
    int16_t deg();
    int16_t sin_();
    int16_t arcsin_();
    int16_t cos_();
    int16_t arccos_();
    int16_t tan_();
    int16_t arctan_();
    int16_t epowX();
    int16_t ln();
    int16_t inverselog();
    int16_t log();
    int16_t rectangular();
    int16_t polar();
    int16_t hr();
    int16_t hms();
    int16_t add_hms();
    int16_t millimetres();
    int16_t inches();
    int16_t farenheight();
    int16_t celsius();
    int16_t pounds();
    int16_t kilogrammes();

    // ---- Registers and flags -----------------------------------------------------------
    int16_t sto(int16_t number);
    int16_t rcl(int16_t number);
    int16_t isz(int16_t number);
    int16_t dsz(int16_t number);
    int16_t isg(int16_t number);
    int16_t dse(int16_t number);
    int16_t cl_reg();
    bool flag(int16_t number);
    void flag(int16_t number, bool value);
    // Texts for the side windows: an empty format gives the display's formatting at 10
    // decimals; "0" a rounded integer; "General Number" a plain decimal number.
    std::string register_(int16_t number, const std::string& strFormat);
    std::string stack(int16_t level, const std::string& strFormat);
    int16_t allocated() const { return EffectiveSteps(); }
    int16_t available() const { return EffectiveRegisters(); }
    // The register that an (i) key addresses through I, and its two range-check values.
    IndirectAddress indirect() const;

    // ---- Statistics --------------------------------------------------------------------
    int16_t sum();
    int16_t sum_minus();
    int16_t X();
    int16_t s();
    int16_t lr();
    int16_t r();
    int16_t xhat();
    int16_t yhat();
    int16_t xr();
    int16_t yr();
    int16_t cl_E();
    int16_t rcl_Exy();

    // ---- Program memory ----------------------------------------------------------------
    int16_t counter() const { return intCounter; }
    void counter(int16_t number);
    int16_t used() const { return intUsed; }
    // The step the counter stands on. The counter never leaves the slots in normal use; an
    // out-of-range counter (left by a smaller `steps`) reads as an empty step instead of
    // reading past the memory. Inline: the runner reads it at every step.
    const std::string& step() const {
        if (intCounter < 0 || intCounter >= static_cast<int>(programSteps.size()))
            return EmptyStep();
        return programSteps[intCounter];
    }
    void step(const std::string& strCode);
    int16_t search(const std::string& strCode) const;
    int16_t ins(const std::string& strOpCode);
    int16_t del();
    int16_t cl_prgm();
    int16_t inc();
    int16_t dec();

    // ---- Program control ---------------------------------------------------------------
    int16_t gto(int16_t number);
    int16_t gsb(int16_t number);
    int16_t rtn();
    int16_t lbl();
    int16_t pse();
    int16_t brk();
    int16_t nop();
    int16_t XgtY();
    int16_t XgeY();
    int16_t Xgt0();
    int16_t Xge0();
    int16_t XneY();
    int16_t Xne0();
    int16_t XeqY();
    int16_t Xeq0();
    int16_t XleY();
    int16_t XltY();
    int16_t Xlt0();
    int16_t test(int16_t number);
    // The target of GTO (i) and GSB (i): a label's step found by `search`, a step |I| back
    // from the counter for a negative I, or a step that `gto` and `gsb` refuse.
    int16_t indirectTarget() const;

    // ---- State and card files ----------------------------------------------------------
    // Both return true when nothing was written or read; messages go to the handler.
    // `backup` adds `programKeys` to the end of the Program section and, in a state file,
    // `machineKeys` to the end of the Machine section, in the same single replacement of the
    // file, so that a save is whole or not made at all.
    using FileKeys = std::vector<std::pair<std::string, std::string>>;
    bool backup(std::string& strFile, const FileKeys& programKeys = {},
                const FileKeys& machineKeys = {});
    bool restore(std::string& strFile);
    // The same with the file read once into `document` by the first call that needs it:
    // a load that reads the file twice and asks for its captions reads it only once.
    bool restore(std::string& strFile, clsIniFile& document);
    // The same for a file's contents already read, as a file of the kind "ini", "crd" or
    // "prg" would give them.
    bool restore(const clsIniFile& file, const std::string& strKind);
    void onMessage(MessageHandler handler) { messageHandler = std::move(handler); }
    // The state file that an empty name stands for.
    const std::string& stateFile() const { return strStateFile; }
    void stateFile(const std::string& path) { strStateFile = path; }

    // ---- Raw values, for the side windows, the command-line dump and tests -------------
    // Level 0 X, 1 Y, 2 Z, 3 T, 4 LAST X.
    double stackValue(int level) const;
    double registerValue(int16_t number) const;
    const std::string& programStep(int16_t number) const { return programSteps.at(number); }
    // Changes with every change of program memory (an edit, a load, a merge, a clear, a new
    // size) and is never the same for two different memories, also across copies of the
    // machine: what is worked out from the steps is kept with the stamp it was worked out at.
    uint64_t programStamp() const { return intProgramStamp; }
    int16_t returnStep(int level) const { return returnStack.at(level); }
    bool numberEntry() const { return blnNumberEntry; }
    bool exponentEntry() const { return blnExponentEntry; }
    bool pointEntered() const { return blnPointEntered; }
    bool stackLift() const { return blnStackLift; }
    bool advanceStep() const { return blnAdvanceStep; }
    const std::string& entryText() const { return strEntryText; }
    const std::string& exponentText() const { return strExponentText; }
    double randomSeed() const { return dblRandomSeed; }

    // Display formatters, shared with the side windows and number entry.
    std::string FormatNumber(double value, int16_t decimals, int16_t width) const;
    std::string FormatFixed(double value, int16_t decimals, int16_t width) const;
    std::string FormatScientific(double value, int16_t decimals, int16_t width) const;
    std::string FormatEngineering(double value, int16_t decimals, int16_t width) const;
    std::string FormatStepLine(int16_t number, const std::string& strCode) const;

  private:
    // Shared endings of the operations.
    void EndEntry();                // the four entry flags false
    void EndOperation();            // stack lift true and the entry flags false
    void DropStack(double result);  // X = result, Y = Z, Z = T
    void LiftStack();               // T = Z, Z = Y, Y = X
    void RestartRandom();
    double EntryValue() const;  // X as the entry texts denote it
    bool ValidRegister(double number) const;

    int16_t EffectiveSteps() const;
    int16_t EffectiveRegisters() const;

    void PushReturn(int16_t step);
    int16_t PopReturn();
    int16_t SkipUnless(bool condition);  // the tests: a false condition skips the next step
    int16_t CountLoop(int16_t number, bool (*count)(double& value));  // isz, dsz, isg, dse
    int16_t ShowStatistic(int16_t failure, double y, double x);       // lr, r and the estimates
    int16_t Accumulate(double sign);                                  // Σ+ and Σ-
    // An operation on X: LAST X keeps the argument, X gets the result; an argument that
    // `accepts` refuses is an error and changes nothing.
    int16_t Unary(double (*result)(const clsOrvane& engine, double x),
                  bool (*accepts)(double x) = nullptr);
    // The arithmetic keys: Y op X into X (LAST X keeps X), and STO+ to STO/ on a register
    // (the stack stays). A refused operation is an error and changes no number.
    int16_t Binary(ArithmeticOp operation);
    int16_t Binary(ArithmeticOp operation, double varRegister);
    // ASIN and ACOS: an argument beyond 1 is refused.
    int16_t InverseTrig(long double (*arc)(double x));

    // Number entry (entry.cpp): `read` of the point and of a digit, and backspace during an
    // entry.
    void AddPoint(char point);
    void AddDigit(char digit, char point);
    void TakeBackDigit();

    // State and card files (statefile.cpp).
    bool RestoreFile(std::string& strFile, clsIniFile& file);  // without the ending
    bool RestoreContents(const clsIniFile& file, const std::string& strKind);
    bool Refused(const std::string& strFile, const clsIniFile& file) const;
    bool KeepUnreadable(const std::string& strFile);
    std::string StateFileName() const;  // the state file named, or the default one
    bool IsStateFile(const std::string& strFile) const;
    std::string BackupText(const std::string& strKind, const FileKeys& programKeys,
                           const FileKeys& machineKeys) const;
    // The sections of BackupText.
    void WriteMachine(clsIniFile& file, const FileKeys& machineKeys) const;
    void WriteRegisters(clsIniFile& file, bool blnCard) const;
    void WriteProgram(clsIniFile& file) const;
    void RestoreMachine(const clsIniFile& file);
    void RestoreRegisters(const clsIniFile& file);
    void RestoreProgram(const clsIniFile& file);
    void Tell(const std::string& strMessage) const;

    // Stack and number entry.
    double stackX = 0, stackY = 0, stackZ = 0, stackT = 0, lastX = 0;
    bool blnStackLift = false;
    bool blnNumberEntry = false;
    bool blnExponentEntry = false;
    bool blnPointEntered = false;
    bool blnNegativeZero = false;
    std::string strEntryText;
    std::string strExponentText;
    double dblRandomSeed = 0.5824163;
    std::mt19937_64 randomGenerator;
    int16_t displayWidth = 10;

    // Memory and program control.
    std::vector<double> dataRegisters;
    std::vector<std::string> programSteps;
    int16_t intCounter = 0;
    int16_t intUsed = 0;
    std::vector<int16_t> returnStack;
    std::vector<bool> flagValues;
    bool blnAdvanceStep = true;
    bool blnBusy = false;
    int16_t intError = 0;
    bool machineOn = true;
    bool programMode = false;

    // Configuration.
    int16_t intSteps = 49;
    int16_t intRegisters = 8;
    int16_t intPermanent = 8;
    int16_t intIndex = 0;
    int16_t intFlags = 0;
    int16_t intDepth = 3;
    int16_t intEn = 3, intEx = 7, intEx2 = 6, intEy = 4, intEy2 = -1, intExy = 5;
    int16_t intPrecision = 4;
    uint8_t intDisplay = 0;
    uint8_t intMode = 1;
    bool blnFormatted = true;
    bool blnContinuous = false;
    bool blnWrap = false;
    bool blnInsert = false;
    bool blnDynamic = false;

    std::string strStateFile;
    // The state file as it was found at start when it could not be read: it is moved aside
    // before the first save over it, never overwritten.
    std::string strUnreadableState;
    MessageHandler messageHandler;

    // Kept for the speed of a running program. Where each code stands in program memory
    // (program.cpp), rebuilt at the first search after any step has changed.
    mutable std::vector<std::pair<std::string, int16_t>> labelIndex;
    mutable bool blnLabelsStale = true;
    uint64_t intProgramStamp = NextProgramStamp();
    // The three texts that `output` chooses from (display.cpp). The entry text sets X from
    // the digits keyed; the result text rounds X to the digits shown.
    std::string ErrorText() const;
    std::string EntryText();
    std::string ResultText();
    static uint64_t NextProgramStamp();
    static const std::string& EmptyStep();
    void ProgramChanged() {
        blnLabelsStale = true;
        intProgramStamp = NextProgramStamp();
    }
    // The last result shown and its text (display.cpp): an X that has not changed since is
    // neither rounded nor formatted again.
    struct ShownResult {
        double value = 0;
        int16_t precision = -1;
        int16_t width = 0;
        uint8_t display = 0;
        bool formatted = false;
        char separator = 0;
        std::string text;
    } lastShown;
};

}  // namespace orvane
