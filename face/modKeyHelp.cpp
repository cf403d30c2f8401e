// The help texts of the panel, one row for each key.
#include "modKeyHelp.h"

#include "modKeyMap.h"
#include "modString.h"

namespace orvane {

namespace {

// An entry for a side of a key that has no function. Its strName is value-initialized to null, and
// KeyToolTip and FunctionToolTip test exactly that to skip the side.
constexpr FunctionHelp None{};

// Shared by the top side of all ten digit keys, since a digit keys itself or names whatever the
// preceding key asks for.
constexpr const char* DigitText =
    "Keys the digit; after STO, RCL, GTO, LBL, DSP or a flag key, names register, label, "
    "decimals or flag.";

// clang-format off
constexpr KeyHelp Table[] = {
    {11, {"A", "Runs the program from label A (in PRGM mode records LBL A). With program "
               "memory empty: 1/x."},
         {"a", "Runs the program from label f a."}, None, None},
    {12, {"B", "Runs the program from label B (in PRGM mode records LBL B). With program "
               "memory empty: the square root of X."},
         {"b", "Runs the program from label f b."}, None, None},
    {13, {"C", "Runs the program from label C (in PRGM mode records LBL C). With program "
               "memory empty: Y to the power X."},
         {"c", "Runs the program from label f c."}, None, None},
    {14, {"D", "Runs the program from label D (in PRGM mode records LBL D). With program "
               "memory empty: rolls the stack down."},
         {"d", "Runs the program from label f d."}, None, None},
    {15, {"E", "Runs the program from label E (in PRGM mode records LBL E). With program "
               "memory empty: exchanges X and Y."},
         {"e", "Runs the program from label f e."}, None, None},

    {21, {"Σ+", "Adds the point x (in X) and y (in Y) to the statistics sums; X shows the "
                "count."},
         {"x̄", "The means of the x and y values."},
         {"s", "The standard deviations of the x and y values."},
         {"Σ−", "Takes the point x, y back out of the statistics sums."}},
    {22, {"GTO", "Goes to a label (then 0 to 9, A to E, or f and a to e), to the step whose "
                 "number is in I (then (i)), or to step nnn (then . and three digits)."},
         {"GSB", "Runs the subroutine at a label (then 0 to 9, A to E or (i)) until its RTN."},
         {"GSB f", "Runs the subroutine at label f a to f e (then A to E)."},
         {"RTN", "Returns from a subroutine; keyed by hand, goes to step 000."}},
    {23, {"DSP", "Sets the number of decimals shown: then a digit 0 to 9, or (i) for the "
                 "number in I."},
         {"FIX", "Shows numbers in fixed-point form."},
         {"SCI", "Shows numbers in scientific form, with a power of ten."},
         {"ENG", "Shows numbers in engineering form, the power of ten a multiple of 3."}},
    {24, {"(i)", "Recalls the register whose number is in I. After STO, RCL, GTO, GSB or DSP "
                 "it stands for the number in I."},
         {"RND", "Rounds X to the decimals shown."}, None,
         {"x⇄I", "Exchanges X and the index register I."}},
    {25, {"SST", "Single step. RUN mode: shows the next program step while held and runs it "
                 "when let go. PRGM mode: moves to the next step."},
         {"LBL", "Marks a place in a program: then 0 to 9 or A to E."},
         {"LBL f", "Marks a place in a program for f a to f e: then A to E."},
         {"BST", "Back step: moves to the previous program step."}},

    {31, {"f", "Gold prefix: the next key does its gold function, printed below it on the "
               "left."}, None, None, None},
    {32, {"g", "Blue prefix: the next key does its blue function, printed below it on the "
               "right."}, None, None, None},
    {33, {"STO", "Stores X in a register: then 0 to 9, A to E or (i). With +, −, × or ÷ "
                 "before the register, does that sum on the register instead."},
         {"DSZ", "Takes 1 from I; a program skips its next step when I becomes 0."},
         {"DSZ (i)", "Takes 1 from the register whose number is in I; a program skips its "
                     "next step when it becomes 0."},
         {"STO I", "Stores X in the index register I."}},
    {34, {"RCL", "Recalls a register into X: then 0 to 9, A to E or (i)."},
         {"ISZ", "Adds 1 to I; a program skips its next step when I becomes 0."},
         {"ISZ (i)", "Adds 1 to the register whose number is in I; a program skips its next "
                     "step when it becomes 0."},
         {"RCL I", "Recalls the index register I into X."}},
    {35, {"h", "Black prefix: the next key does the function printed on its front."},
         None, None, None},

    {41, {"ENTER", "Copies X into Y, lifting the stack, and ends the number being keyed."},
         {"W/DATA", "Writes the memory to a card file."},
         {"MERGE", "Reads a card file into the memory."},
         {"DEG", "Angles in degrees."}},
    {42, {"CHS", "Changes the sign of X, or of the exponent being keyed."},
         {"P⇄S", "Exchanges registers 0 to 9 with the secondary registers 10 to 19."}, None,
         {"RAD", "Angles in radians."}},
    {43, {"EEX", "Enter exponent: the digits keyed next are the power of ten."},
         {"CL REG", "Clears registers 0 to 9, A to E and I."}, None,
         {"GRD", "Angles in grads."}},
    {44, {"CLx", "Clears X to 0."},
         {"CL PRGM", "In PRGM mode clears the whole program; in RUN mode goes to step 000."},
         None,
         {"DEL", "In PRGM mode deletes the program step shown."}},

    {51, {"−", "Subtracts X from Y."},
         {"x=0?", "Test: a program runs its next step only when X is 0."},
         {"x=y?", "Test: a program runs its next step only when X equals Y."},
         {"SF", "Sets a flag: then 0 to 3."}},
    {7, {"7", DigitText},
        {"LN", "Natural logarithm of X."},
        {"eˣ", "e to the power X."},
        {"x⇄y", "Exchanges X and Y."}},
    {8, {"8", DigitText},
        {"LOG", "Common logarithm (base 10) of X."},
        {"10ˣ", "10 to the power X."},
        {"R↓", "Rolls the stack down: Y to X, Z to Y, T to Z, X to T."}},
    {9, {"9", DigitText},
        {"√x", "Square root of X."},
        {"x²", "X squared."},
        {"R↑", "Rolls the stack up: X to Y, Y to Z, Z to T, T to X."}},

    {61, {"+", "Adds X to Y."},
         {"x≠0?", "Test: a program runs its next step only when X is not 0."},
         {"x≠y?", "Test: a program runs its next step only when X is not equal to Y."},
         {"CF", "Clears a flag: then 0 to 3."}},
    {4, {"4", DigitText},
        {"SIN", "Sine of X, in the angle unit set."},
        {"SIN⁻¹", "Arc sine of X, in the angle unit set."},
        {"1/x", "Reciprocal of X."}},
    {5, {"5", DigitText},
        {"COS", "Cosine of X, in the angle unit set."},
        {"COS⁻¹", "Arc cosine of X, in the angle unit set."},
        {"yˣ", "Y to the power X."}},
    {6, {"6", DigitText},
        {"TAN", "Tangent of X, in the angle unit set."},
        {"TAN⁻¹", "Arc tangent of X, in the angle unit set."},
        {"ABS", "Absolute value of X."}},

    {71, {"×", "Multiplies Y by X."},
         {"x<0?", "Test: a program runs its next step only when X is below 0."},
         {"x≤y?", "Test: a program runs its next step only when X is at most Y."},
         {"F?", "Tests a flag (then 0 to 3): a program runs its next step only when the flag "
                "is set. Testing flag 2 or 3 clears it."}},
    {1, {"1", DigitText},
        {"→R", "Polar to rectangular: the magnitude in X and the angle in Y become x in X "
               "and y in Y."},
        {"→P", "Rectangular to polar: x in X and y in Y become the magnitude in X and the "
               "angle in Y."},
        {"PAUSE", "Pauses, showing X for about a second; keys pressed meanwhile are taken."}},
    {2, {"2", DigitText},
        {"→D", "Converts X from radians to degrees."},
        {"→R", "Converts X from degrees to radians."},
        {"π", "Puts π into X."}},
    {3, {"3", DigitText},
        {"→H", "Converts X from hours, minutes and seconds (H.MMSS) to decimal hours."},
        {"→H.MS", "Converts X from decimal hours to hours, minutes and seconds (H.MMSS)."},
        {"REG", "Shows the registers in turn: 0 to 9, then A to E and I."}},

    {81, {"÷", "Divides Y by X."},
         {"x>0?", "Test: a program runs its next step only when X is above 0."},
         {"x>y?", "Test: a program runs its next step only when X is greater than Y."},
         {"N!", "Factorial of X."}},
    {0, {"0", DigitText},
        {"%", "X percent of Y; Y stays."},
        {"%CH", "The change from Y to X in percent; Y stays."},
        {"LST x", "Recalls X as it was before the last operation."}},
    {83, {".", "Keys the decimal point."},
         {"INT", "Integer part of X."},
         {"FRAC", "Fractional part of X."},
         {"H.MS+", "Adds X to Y as hours, minutes and seconds (H.MMSS)."}},
    {84, {"R/S", "Runs the program from the current step, or stops it."},
         {"−x−", "Shows X for about five seconds."},
         {"STK", "Shows T, Z, Y and X in turn."},
         {"SPACE", "Blinks the display once."}},
};
// clang-format on

const char* PrefixName(Legend legend) {
    // The prefix written before a function's name in a help line. The top legend, and any legend
    // not listed, gets none, so its name stands alone.
    switch (legend) {
        case Legend::F:
            return "f ";
        case Legend::G:
            return "g ";
        case Legend::H:
            return "h ";
        default:
            return "";
    }
}

// "f LN: Natural logarithm of X."
std::string FunctionLine(const KeyHelp& key, Legend legend) {
    // Both callers check that the side's strName is not null before calling, because the name is
    // joined into the line as it stands.
    const FunctionHelp& function = FunctionOf(key, legend);
    return std::string(PrefixName(legend)) + function.strName + ": " + function.strText;
}

// Gives nothing when no PC key reaches the function, so the tooltip then ends with its last
// function line. A key list holding ", then " is a sequence of presses and is labelled in the
// plural. For example, "F, then L" becomes "\nPC keys: F, then L", while a single key gets "\nPC
// key: ". The leading newline puts this under the function lines.
std::string PcLine(const std::string& strKeys) {
    if (strKeys.empty()) return {};
    return (strKeys.find(", then ") == std::string::npos ? "\nPC key: " : "\nPC keys: ") + strKeys;
}

}  // namespace

// The whole table in its written order, which follows the panel's rows rather than the key codes:
// 51 is followed by 7, 8 and 9.
std::span<const KeyHelp> KeyHelpTable() {
    return Table;
}

// A linear search that returns the first row with the code. The pointer is into the static table,
// so it stays valid for the whole run. It is null for a code with no row, such as a switch
// position.
const KeyHelp* FindKeyHelp(int16_t intCode) {
    for (const KeyHelp& key : Table) {
        if (key.intCode == intCode) return &key;
    }
    return nullptr;
}

// Any legend other than F, G and H, including Top, reads the key's top side.
const FunctionHelp& FunctionOf(const KeyHelp& key, Legend legend) {
    switch (legend) {
        case Legend::F:
            return key.f;
        case Legend::G:
            return key.g;
        case Legend::H:
            return key.h;
        default:
            return key.top;
    }
}

// The code of the program step for a function: the prefix key's code followed by the key's own
// code. The array is indexed by the legend's integer value. Entries 1 to 3 are 31, 32 and 35, the
// codes under which the table lists the f, g and h prefix keys.
std::string CodeOfFunction(int16_t intCode, Legend legend) {
    static const char* const Prefixes[] = {"", "31 ", "32 ", "35 "};
    return Prefixes[static_cast<int>(legend)] + StrGroup(intCode);
}

// One line for each side of the key that has a function, in the order top, f, g, h, separated by
// newlines. The PC keys that send the key code follow at the end. The f key (31) has only its top
// side, so it gets one function line. An unknown code gives an empty tooltip.
std::string KeyToolTip(int16_t intCode) {
    const KeyHelp* key = FindKeyHelp(intCode);
    if (key == nullptr) return {};
    std::string strText;
    for (Legend legend : {Legend::Top, Legend::F, Legend::G, Legend::H}) {
        if (FunctionOf(*key, legend).strName == nullptr) continue;
        if (!strText.empty()) strText += '\n';
        strText += FunctionLine(*key, legend);
    }
    return strText + PcLine(PcKeysSending(StrGroup(intCode)));
}

// The help for a single side of a key. Its PC keys are looked up by the full step code, prefix
// included, so for an f function they are the keys that type "31 " plus the key's code. The result
// is empty when the key is unknown or the side has no function.
std::string FunctionToolTip(int16_t intCode, Legend legend) {
    const KeyHelp* key = FindKeyHelp(intCode);
    if (key == nullptr || FunctionOf(*key, legend).strName == nullptr) return {};
    return FunctionLine(*key, legend) + PcLine(PcKeysTyping(CodeOfFunction(intCode, legend)));
}

// Only the last digit of the label number picks the key, as 10 plus that digit. Numbers above 15
// take the f side. For example, 13 gives key 13 on its top side (C), while 23 gives 10 + 3 = 13 on
// the f side (f c). The number 16 gives key 16 and is refused. A negative number has a negative
// remainder, for instance -3 % 10 = -3 giving key 7, so it is refused as well.
std::string StripToolTip(int16_t intLabel) {
    const int16_t intKey = static_cast<int16_t>(10 + intLabel % 10);
    if (intKey < 11 || intKey > 15) return {};
    return FunctionToolTip(intKey, intLabel > 15 ? Legend::F : Legend::Top);
}

// Positions 91 to 94 are the two sides of the power switch and the mode switch. Any other number
// has no name.
std::string SwitchName(int16_t intPosition) {
    switch (intPosition) {
        case 91:
            return "Power switch OFF";
        case 92:
            return "Power switch ON";
        case 93:
            return "Mode switch PRGM";
        case 94:
            return "Mode switch RUN";
        default:
            return {};
    }
}

// Texts is indexed by the position minus 91, in the same order as the cases of SwitchName.
std::string SwitchToolTip(int16_t intPosition) {
    static const char* const Texts[] = {
        "Switches the calculator off. Without continuous memory this clears its memory.",
        "Switches the calculator on.",
        "Program mode: keys are recorded as program steps.",
        "Run mode: keys act at once and programs run.",
    };
    // This range check keeps the index into Texts within its four entries. It must stay ahead of
    // the lookup.
    if (intPosition < 91 || intPosition > 94) return {};
    // The explanation is always appended, so the PC line appears even when PcKeyOfSwitch gives an
    // empty string.
    return SwitchName(intPosition) + ": " + Texts[intPosition - 91] +
           PcLine(PcKeyOfSwitch(intPosition) + " (slides the switch to its other side)");
}

}  // namespace orvane
