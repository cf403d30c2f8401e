// The table of painted legend forms.
#include "modLegendPaint.h"

namespace orvane {

namespace {

// clang-format off
constexpr PaintedForm Table[] = {
    // Statistics.
    {"E +",     "Σ+"},
    {"E -",     "Σ−"},
    {"   x",    "   x̄"},
    // Exchanges and rolls.
    {"X - I",   "x⇄I"},
    {"X - Y",   "x⇄y"},
    {"P - S",   "P⇄S"},
    {"R v",     "R↓"},
    {"R ^",     "R↑"},
    // Minus, powers and roots.
    {"-",       "−"},
    {"yX",      "yˣ"},
    {"eX",      "eˣ"},
    {"10x",     "10ˣ"},
    {"V¯¯",     "√x"},
    {"-¹    ",  "⁻¹    "},
    // Conversions: to rectangular, polar, degrees, radians, hours, hours-minutes-seconds.
    {"  -R",    "  →R"},
    {"-P   ",   "→P   "},
    {"   -D",   "   →D"},
    {"-R   ",   "→R   "},
    {"-H  ",    "→H  "},
    {"- H.MS",  "→H.MS"},
    // Tests of x.
    {"X=0",     "x=0"},
    {"X=Y",     "x=y"},
    {"X<>0",    "x≠0"},
    {"X<>Y",    "x≠y"},
    {"X<0",     "x<0"},
    {"X<=Y",    "x≤y"},
    {"X>0",     "x>0"},
    {"X>Y",     "x>y"},
    // Names written with a blank or in letters.
    {"F ?",     "F?"},
    {"N !",     "N!"},
    {"Pi",      "π"},
    {"- x -",   "−x−"},
};
// clang-format on

}  // namespace

std::span<const PaintedForm> PaintedForms() {
    return Table;
}

std::string_view PaintedLegend(std::string_view strData) {
    for (const PaintedForm& form : Table) {
        if (strData == form.strData) return form.strPainted;
    }
    return strData;
}

}  // namespace orvane
