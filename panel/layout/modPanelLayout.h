// The front panel as data: where every part of the calculator's face stands, in twips of the
// main window's client area (15 twips to a logical pixel), with its texts, colours and fonts.
// The main window builds itself from these tables and holds no numbers of its own.
//
// Texts are UTF-8. Leading and trailing blanks in the legends are part of the drawing: they
// push a legend towards its neighbour, so "    SIN" and "-¹    " side by side read SIN⁻¹.
#pragma once

#include <array>
#include <cstdint>

namespace orvane {

struct TwipsRect {
    int left = 0, top = 0, width = 0, height = 0;
};

// ---- The window and its fixed shapes ------------------------------------------------------
inline constexpr int PanelWidth = 3015;
inline constexpr int PanelHeight = 6675;
inline constexpr uint32_t PanelColor = 0x00313443;  // dark plum-grey face of the calculator
inline constexpr uint32_t White = 0x00FFFFFF;
inline constexpr uint32_t Black = 0x00000000;

inline constexpr TwipsRect BezelPlace{30, 60, 2955, 915};  // black, behind the display
inline constexpr TwipsRect DisplayPlace{60, 300, 2895, 495};
inline constexpr uint32_t DisplayBackColor = 0x00000040;
inline constexpr uint32_t DisplayForeColor = 0x000000C0;
// Two bars in the panel colour behind the switch labels; the switches do not move.
inline constexpr TwipsRect OnOffPlace{240, 1020, 1275, 135};
inline constexpr TwipsRect PrgmRunPlace{1500, 1020, 1275, 135};
// The frame around the key field: unfilled, 2 pixels wide.
inline constexpr TwipsRect BorderPlace{60, 1080, 2895, 5280};
inline constexpr uint32_t BorderColor = 0x00E0E0E0;
inline constexpr int BorderPixels = 2;

inline constexpr std::array<TwipsRect, 2> StatusPlaces{
    {{0, 6415, 2220, 255}, {2220, 6415, 805, 255}}};

// ---- Switch labels --------------------------------------------------------------------------
struct SwitchPlace {
    int16_t code;  // 91 OFF, 92 ON, 93 PRGM, 94 RUN
    const char* caption;
    TwipsRect place;
};
inline constexpr double SwitchPoints = 5.25;
extern const std::array<SwitchPlace, 4> PanelSwitches;

// ---- Label strip -----------------------------------------------------------------------------
// Labels 11 to 15 (lower line, over A to E) and 21 to 25 (upper line, over f a to f e).
inline constexpr std::array<int, 5> StripLefts{150, 695, 1235, 1775, 2315};
inline constexpr int StripUpperTop = 1160;
inline constexpr int StripLowerTop = 1315;
inline constexpr int StripWidth = 535;
inline constexpr int StripHeight = 160;
inline constexpr double StripPoints = 6;
TwipsRect StripPlace(int16_t intLabel);

// ---- Keys and their legends ------------------------------------------------------------------
inline constexpr int KeyHeight = 450;
inline constexpr uint32_t KeyBackColor = 0x00808080;
inline constexpr int32_t KeyAppearance = 1;   // raised, with a front legend
inline constexpr uint32_t KeyFrontColor = 0;  // the front legends are black

inline constexpr int LegendWidth = 315;
inline constexpr int LegendHeight = 225;
inline constexpr double LegendPoints = 6;
inline constexpr double RowOneLegendPoints = 6.75;     // "a" to "e"
inline constexpr uint32_t FunctionColor = 0x0080C0FF;  // gold f legends
// The g legends in the blue of the g key's face: the darker printing blue they had read at
// only 3.4:1 against the panel, this one at 4.5:1.
inline constexpr uint32_t AlternateColor = 0x00BDAE4A;  // blue g legends

struct RowPlace {
    int keyTop;
    int legendTop;
    double keyPoints;  // bold
};
extern const std::array<RowPlace, 8> PanelRows;

// An f or g legend below a key; no text means the key has none.
struct LegendPlace {
    const char* text = nullptr;
    int left = 0;
    int width = LegendWidth;
};

struct KeyPlace {
    int16_t code;        // the key code, which is also the key's index on the panel
    int row;             // 1 to 8 from the top
    const char* legend;  // on the key's top face
    const char* front;   // on its front face (the h function)
    int16_t color;       // the colour set, 1 to 8 (0 draws set 3)
    bool blnWhiteText;
    int left;
    int width;
    LegendPlace function;   // gold, f
    LegendPlace alternate;  // blue, g
};
extern const std::array<KeyPlace, 35> PanelKeys;

TwipsRect KeyRect(const KeyPlace& key);
TwipsRect LegendRect(const KeyPlace& key, const LegendPlace& legend);
double KeyPoints(const KeyPlace& key);
double LegendPointsOf(const KeyPlace& key);
// The key with this code, or nullptr.
const KeyPlace* FindKey(int16_t intCode);

}  // namespace orvane
