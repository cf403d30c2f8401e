#include "layout/modPanelLayout.h"

namespace orvane {

const std::array<SwitchPlace, 4> PanelSwitches{{
    {91, "OFF", {300, 1005, 495, 225}},
    {92, "ON", {960, 1005, 495, 225}},
    {93, "PRGM", {1560, 1005, 495, 225}},
    {94, "RUN", {2220, 1005, 495, 225}},
}};

// Rows 3 and 4 stand 2 pixels further apart than the calculator had them (2715 and 3315
// instead of 2745 and 3285): between them the row-3 legends ("DSZ", "(i)") get the 10 clear
// pixels that every other row of legends has, where the parentheses were cut by the keys.
const std::array<RowPlace, 8> PanelRows{{
    {1515, 1945, 6},
    {2115, 2565, 6},
    {2715, 3165, 6},
    {3315, 3765, 6},
    {3915, 4365, 6.75},
    {4515, 4965, 6.75},
    {5115, 5565, 6.75},
    {5715, 6165, 6.75},
}};

namespace {

// Columns of the top three rows (495 wide) and of the number block (the operator 495 wide,
// the three others 615).
constexpr int C1 = 180, C2 = 720, C3 = 1260, C4 = 1800, C5 = 2340;
constexpr int N2 = 780, N3 = 1500, N4 = 2220;
constexpr int Narrow = 495, Wide = 615;

constexpr LegendPlace None{};

// DEG at the right end of ENTER's front, in line with RAD and GRD on the keys beside it. The
// calculator's small font took 18 blanks in front of it; DejaVu Sans's blank is wider, and
// the key drops those that would push DEG past its face (ctlPushButton).
constexpr const char* EnterFront = "                DEG";

}  // namespace

// clang-format off
const std::array<KeyPlace, 35> PanelKeys{{
    // code row legend   front    set white  left width  f legend                 g legend
    {11, 1, "A",     " ",       6, true,  C1, Narrow, {"a", 180, 495},          None},
    {12, 1, "B",     " ",       6, true,  C2, Narrow, {"b", 720, 495},          None},
    {13, 1, "C",     " ",       6, true,  C3, Narrow, {"c", 1260, 495},         None},
    {14, 1, "D",     " ",       6, true,  C4, Narrow, {"d", 1800, 495},         None},
    {15, 1, "E",     " ",       6, true,  C5, Narrow, {"e", 2340, 495},         None},

    {21, 2, "E +",   "E -",     6, true,  C1, Narrow, {"   x", 120},            {"s   ", 390}},
    {22, 2, "GTO",   "RTN",     6, true,  C2, Narrow, {"  GSB", 660},           {"f  ", 930}},
    {23, 2, "DSP",   "ENG",     6, true,  C3, Narrow, {"FIX", 1200},            {"SCI", 1470}},
    {24, 2, "(i)",   "X - I",   6, true,  C4, Narrow, {"RND", 1800, 495},       None},
    {25, 2, "SST",   "BST",     6, true,  C5, Narrow, {"  LBL", 2280},          {"f  ", 2550}},

    {31, 3, "f",     "",        1, false, C1, Narrow, None,                     None},
    {32, 3, "g",     "",        2, false, C2, Narrow, None,                     None},
    {33, 3, "STO",   "STO I",   6, true,  C3, Narrow, {"DSZ", 1200},            {"(i)", 1470}},
    {34, 3, "RCL",   "RCL I",   6, true,  C4, Narrow, {"ISZ", 1740},            {"(i)", 2010}},
    {35, 3, "h",     "",        0, true,  C5, Narrow, None,                     None},

    {41, 4, "ENTER", EnterFront, 6, true, C1, 1035,  {"W/DATA", 180, 495},     {"MERGE", 720, 495}},
    {42, 4, "CHS",   "RAD",     6, true,  C3, Narrow, {"P - S", 1260, 495},     None},
    {43, 4, "EEX",   "GRD",     6, true,  C4, Narrow, {"CL REG", 1800, 495},    None},
    {44, 4, "CLx",   "DEL",     6, true,  C5, Narrow, {"CL PRGM", 2310, 555},   None},

    {51, 5, "-",     "SF",      6, true,  C1, Narrow, {"X=0", 120},             {"X=Y", 390}},
    {7,  5, "7",     "X - Y",   8, false, N2, Wide,   {"LN", 795},              {"eX", 1065}},
    {8,  5, "8",     "R v",     8, false, N3, Wide,   {"LOG", 1515},            {"10x", 1785}},
    {9,  5, "9",     "R ^",     8, false, N4, Wide,   {"V¯¯", 2235},            {"x²", 2505}},

    {61, 6, "+",     "CF",      6, true,  C1, Narrow, {"X<>0", 110},            {"X<>Y", 400}},
    {4,  6, "4",     "1/x",     8, false, N2, Wide,   {"    SIN", 795},         {"-¹    ", 1065}},
    {5,  6, "5",     "yX",      8, false, N3, Wide,   {"  COS", 1515},          {"-¹    ", 1785}},
    {6,  6, "6",     "ABS",     8, false, N4, Wide,   {"  TAN", 2235},          {"-¹    ", 2505}},

    {71, 7, "×",     "F ?",     6, true,  C1, Narrow, {"X<0", 120},             {"X<=Y", 390}},
    {1,  7, "1",     "PAUSE",   8, false, N2, Wide,   {"  -R", 800},            {"-P   ", 1070}},
    {2,  7, "2",     "Pi",      8, false, N3, Wide,   {"   -D", 1520},          {"-R   ", 1790}},
    {3,  7, "3",     "REG",     8, false, N4, Wide,   {"-H  ", 2240},           {"- H.MS", 2460, 375}},

    {81, 8, "÷",     "N !",     6, true,  C1, Narrow, {"X>0", 120},             {"X>Y", 390}},
    {0,  8, "0",     "LST x",   8, false, N2, Wide,   {"%", 795},               {"%CH   ", 1065}},
    {83, 8, ".",     "H.MS+",   8, false, N3, Wide,   {"INT ", 1515},           {"FRAC", 1785}},
    {84, 8, "R/S",   "SPACE",   8, false, N4, Wide,   {"- x -", 2235},          {"STK", 2505}},
}};
// clang-format on

TwipsRect StripPlace(int16_t intLabel) {
    const int position = intLabel % 10 - 1;
    const int top = intLabel > 20 ? StripUpperTop : StripLowerTop;
    return {StripLefts[position], top, StripWidth, StripHeight};
}

TwipsRect KeyRect(const KeyPlace& key) {
    return {key.left, PanelRows[key.row - 1].keyTop, key.width, KeyHeight};
}

TwipsRect LegendRect(const KeyPlace& key, const LegendPlace& legend) {
    return {legend.left, PanelRows[key.row - 1].legendTop, legend.width, LegendHeight};
}

double KeyPoints(const KeyPlace& key) {
    return key.code == 84 ? 6 : PanelRows[key.row - 1].keyPoints;  // "R/S" is too wide else
}

double LegendPointsOf(const KeyPlace& key) {
    return key.row == 1 ? RowOneLegendPoints : LegendPoints;
}

const KeyPlace* FindKey(int16_t intCode) {
    for (const KeyPlace& key : PanelKeys) {
        if (key.code == intCode) return &key;
    }
    return nullptr;
}

}  // namespace orvane
