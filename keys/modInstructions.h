// The instruction set: every key-code text that is a complete code or a waiting prefix, with
// what it does and the form in which PRGM mode records it. ExecuteKey looks the whole pending
// text up here; a text that is not in the table is either GTO . with its digits or a sequence
// whose leading keys are dropped.
//
// A digit key after f, g or h is accepted both as keyed (00 to 09) and in its row-column form
// (52 to 54, 62 to 64, 72 to 74, 82); both look up the same entry, whose stored form is the
// row-column one: "31 07 " and "31 52 " are both LN and both record "31 52 ".
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "modPanelConfiguration.h"

namespace orvane {

class clsOrvane;

// How a code acts. Most are one engine call; the rest have their own routine in clsKeys.
enum class Action : uint8_t {
    Prefix,             // waits for more keys
    Operation,          // `ins`, then one engine operation without arguments
    Digit,              // the flag-3 rule, `ins`, `read` of the digit intDigit
    Point,              // the flag-3 rule, `ins`, `read` of the decimal separator
    Exponent,           // the flag-3 rule, `ins`, `eex`
    Round,              // `ins`, `round` 0
    Angle,              // `ins`, `mode` intAngleMode
    Register,           // `ins`, register operation on register intRegister
    Indirect,           // `ins`, register operation on the register that I addresses
    SetFlag,            // SF intFlag
    ClearFlag,          // CF intFlag
    TestFlag,           // F? intFlag
    Precision,          // DSP intDecimals
    PrecisionIndirect,  // DSP (i)
    Format,             // FIX, SCI, ENG: `display` intFormat
    ExchangeBlocks,     // P<>S
    ClearRegisters,     // CL REG
    UserKey,            // A to E
    UserFunction,       // f a to f e
    Jump,               // GTO or GSB (jump) to strTarget, or through I
    Return,
    RunStop,
    SingleStep,
    BackStep,
    ClearProgram,
    Delete,
    Off,
    On,
    Prgm,
    Run,
    Pause,
    Review,  // REG
    ShowX,   // -x-
    ShowStack,
    Space,
    WriteData,
    Merge,
};

// The number of kinds of code: tables indexed by Action have this many rows.
inline constexpr std::size_t ActionCount = static_cast<std::size_t>(Action::Merge) + 1;

// The register operations that a register or (i) code can name.
enum class RegisterOp : uint8_t {
    Store,
    Recall,
    Add,
    Subtract,
    Multiply,
    Divide,
    Exchange,
    Increment,  // ISZ
    Decrement,  // DSZ
};

// What a jump does: GTO goes to the label, GSB calls it.
enum class JumpKind : uint8_t { Goto, Call };

using Operation = int16_t (clsOrvane::*)();

struct Instruction {
    Action act = Action::Prefix;
    // The number a code carries; each kind of code that has one has its own field.
    int16_t intDigit = 0;      // Digit: the digit keyed, 0 to 9
    int16_t intAngleMode = 0;  // Angle: the engine's angle mode, 0 RAD, 1 DEG, 2 GRD
    int16_t intRegister = 0;   // Register: the register it addresses
    int16_t intFlag = 0;       // SetFlag, ClearFlag, TestFlag: the flag, 0 to 3
    int16_t intDecimals = 0;   // Precision: the decimals of DSP n
    int16_t intFormat = 0;     // Format: the engine's display format, 0 FIX, 1 SCI, 2 ENG
    JumpKind jump = JumpKind::Goto;
    RegisterOp regop = RegisterOp::Store;
    // Indirect forms: the range check uses the register number itself (STO + x / (i), ISZ
    // (i), DSZ (i)) rather than I rounded to an integer.
    bool blnNumberCheck = false;
    Operation operation = nullptr;
    std::string strStored;  // what PRGM mode records
    std::string strTarget;  // the label code a jump searches for; empty for (i)
    std::string strKey;     // the last group of a user key ("11 " to "15 ")
};

// The entry for a whole key-code text, or nullptr when the text is neither a code nor a
// waiting prefix. No allocation: every key and every step decoded goes through here.
const Instruction* FindInstruction(std::string_view strText);

// Every key-code text of the table with its entry, in no particular order.
void ForEachInstruction(const std::function<void(const std::string&, const Instruction&)>& visit);

// The register number that a register group names on this panel: 00 to 09 are registers 0 to
// 9, the keys A to E (11 to 15) registers 20 to 24.
int16_t RegisterOfGroup(int16_t intGroup);

// The index register I.
inline constexpr int16_t RegisterI = PanelConfiguration.intIndex;

}  // namespace orvane
