// The engine as the main window configures it at start, and the keys a user presses to put
// numbers into it: a number written as text ("-1.5e-7") or one character per key ("12.5cn").
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "clsOrvane.h"
#include "modNumber.h"
#include "modPanelConfiguration.h"

namespace orvane {

// The panel's configuration on a fresh machine: 224 steps, 26 registers with I in 25, four
// flags, the sums in 19 and 14 to 18, FIX 2, DEG, grouping, wrap and insert on, continuous
// memory off.
inline void ConfigureAsWindow(clsOrvane& engine) {
    engine.reset();
    ConfigureMachine(engine);
}

// Digits and the point in the locale's separator, then CHS for a leading minus.
inline void KeySigned(clsOrvane& engine, std::string_view digits) {
    const bool negative = !digits.empty() && digits.front() == '-';
    if (negative) digits.remove_prefix(1);
    for (char c : digits)
        engine.read(std::string(1, c == '.' ? DecimalSeparator() : c));
    if (negative) engine.chs();
}

// Keys a number as a user would: the mantissa's digits and point, CHS for a minus sign, then
// EEX, the exponent's digits and CHS for a negative exponent ("-1.5e-7").
inline void KeyNumber(clsOrvane& engine, std::string_view number) {
    const std::string_view::size_type e = number.find('e');
    KeySigned(engine, number.substr(0, e));
    if (e == std::string_view::npos) return;
    engine.eex();
    KeySigned(engine, number.substr(e + 1));
}

// Keys by hand, one key a character: digits, '.' the point, 'e' EEX, 'c' CHS, 'b' backspace,
// 'n' ENTER, '+' '*' '/' the operations, 'p' pi.
inline void KeyStrokes(clsOrvane& engine, std::string_view keys) {
    for (char k : keys) {
        switch (k) {
            case '.':
                engine.read(std::string(1, DecimalSeparator()));
                break;
            case 'e':
                engine.eex();
                break;
            case 'c':
                engine.chs();
                break;
            case 'b':
                engine.backspace();
                break;
            case 'n':
                engine.enter();
                break;
            case '+':
                engine.add();
                break;
            case '*':
                engine.multiply();
                break;
            case '/':
                engine.divide();
                break;
            case 'p':
                engine.pi();
                break;
            default:
                engine.read(std::string(1, k));
                break;
        }
    }
}

// The value a number text stands for, to compare with what the engine holds.
inline double Number(std::string_view text) {
    return std::stod(std::string(text));
}

// A test on one engine configured as the window does, in the '.' locale.
class EngineTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SetDecimalSeparator('.');
        ConfigureAsWindow(engine);
    }
    void TearDown() override { SetDecimalSeparator('.'); }

    void Key(std::string_view number) { KeyNumber(engine, number); }
    void Keys(std::string_view keys) { KeyStrokes(engine, keys); }
    // Keys by hand and ends the entry as an operation would, so that X is a result.
    void Place(std::string_view keys) {
        Keys(keys);
        engine.cl_prefix();
    }
    // Keys a number and stores it.
    void Put(int16_t number, std::string_view text) {
        Key(text);
        engine.sto(number);
    }
    // Keys the levels from the deepest to X, with ENTER between them. LAST X is first set to
    // `last` so that a test can tell whether the operation touched it.
    void Load(std::initializer_list<std::string_view> levels, std::string_view last = "77") {
        Key(last);
        engine.abs_();
        bool first = true;
        for (std::string_view level : levels) {
            if (!first) engine.enter();
            Key(level);
            first = false;
        }
    }

    double X() const { return engine.stackValue(0); }
    double Y() const { return engine.stackValue(1); }
    double Z() const { return engine.stackValue(2); }
    double T() const { return engine.stackValue(3); }
    double LastX() const { return engine.stackValue(4); }
    double S(int level) const { return engine.stackValue(level); }
    double R(int16_t number) const { return engine.registerValue(number); }

    clsOrvane engine;
};

}  // namespace orvane
