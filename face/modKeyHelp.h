// What every key, legend, strip label and switch does, in plain words: the texts of the
// panel's tooltips and of what a screen reader says about a key. One row for each of the 35
// keys, whose codes are those of the keystroke layer's instruction table (keys/modInstructions),
// with the function of its top legend, of its f and g legends and of its front (h) legend; the
// PC key that types each comes from the keyboard map (modKeyMap).
//
// Texts are UTF-8; function names are written with the symbols they stand for (Σ+, x⇄y, √x).
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace orvane {

struct FunctionHelp {
    const char* strName = nullptr;  // the function's name; nullptr: the key has none here
    const char* strText = nullptr;  // what it does
};

struct KeyHelp {
    int16_t intCode;
    FunctionHelp top;  // the key itself, named by its top legend
    FunctionHelp f;    // the gold legend below it
    FunctionHelp g;    // the blue legend below it
    FunctionHelp h;    // the legend on its front
};

// The 35 keys, in the panel's order.
std::span<const KeyHelp> KeyHelpTable();
const KeyHelp* FindKeyHelp(int16_t intCode);

// The prefixes of the legends.
enum class Legend : uint8_t { Top, F, G, H };

// The help of one of a key's legends.
const FunctionHelp& FunctionOf(const KeyHelp& key, Legend legend);

// The key-code text that types a function of a key ("31 33 " for f STO).
std::string CodeOfFunction(int16_t intCode, Legend legend);

// A key's whole help: every function it has, each on its own line, and its PC key.
std::string KeyToolTip(int16_t intCode);
// One function of a key (a legend's own help), with the PC keys that type it.
std::string FunctionToolTip(int16_t intCode, Legend legend);
// A label-strip label: 11 to 15 are the keys A to E, 21 to 25 f a to f e.
std::string StripToolTip(int16_t intLabel);
// A switch position, 91 OFF, 92 ON, 93 PRGM, 94 RUN.
std::string SwitchToolTip(int16_t intPosition);
// A switch position's name with its switch ("Power switch OFF").
std::string SwitchName(int16_t intPosition);

}  // namespace orvane
