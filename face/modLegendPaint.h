// How the panel paints its legends: every legend that its data text writes with plain
// characters ("R v", "X - Y", "V¯¯", "E +") is painted with the symbol of its function (R↓,
// x⇄y, √x, Σ+). The data texts stay as they are wherever they are data (the panel table, the
// strip's captions in files and by default, the key-code and listing tables); only what is
// painted changes, through this one table. The tooltips and the screen reader's names (the
// help table, modKeyHelp) use the same symbols.
//
// Texts are UTF-8. Blanks around a legend are part of it: they place the two halves of a
// legend that spans two keys' labels ("    SIN" and "-¹    " read SIN⁻¹).
#pragma once

#include <span>
#include <string_view>

namespace orvane {

struct PaintedForm {
    const char* strData;     // the text as the panel table or a strip caption holds it
    const char* strPainted;  // what the panel paints instead
};

// The whole table, for the tests and the guide.
std::span<const PaintedForm> PaintedForms();

// The painted form of a legend's data text, or the text itself when it is painted as it is.
std::string_view PaintedLegend(std::string_view strData);

}  // namespace orvane
