// The worked examples of the documents and of the program library, run on a machine as the
// window sets it up, on the virtual clock.
//
// An example is written as the keys a user presses and the display that must follow:
//
//     5 ENTER 3 +          → 8.00
//     f SIN                → 0.14
//
// Keys are separated by blanks. A number ("12.5") is its digit keys; f, g and h are the
// prefix keys, and the key after one of them may be named by the legend that prefix selects
// ("f SIN", "g x²", "h 1/x") or by its own legend ("g STO"); any other word is a key's own
// legend ("ENTER", "STO", "A", "R/S") or a switch ("PRGM", "RUN", "OFF", "ON"); "[31]" is a
// key given by its code. The text after " → " is the display with its outer blanks left off;
// a line without one only presses its keys. The display is written as the LED shows it: the
// plus sign of an exponent lights no segment ("1.5      03"). Displays that a program holds for a
// second or more on the way, as its pauses do, come first, each as "pause" and the display, then
// the final one: "→ pause 2.00, 5.00". Text from " # " on is a comment.
//
// In the documents an example is a fenced block whose info string is "keys"; its lines run
// in turn on one fresh machine. In a program listing an example is a run of lines that begin
// with "#>"; the program is imported into a fresh machine first.
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "clsKeys.h"
#include "clsOrvane.h"
#include "clsVirtualHost.h"
#include "modListing.h"
#include "modNumber.h"
#include "modString.h"

namespace orvane::testing {

inline std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::vector<std::string> Lines(const std::string& strText) {
    std::vector<std::string> lines;
    std::istringstream in(strText);
    std::string strLine;
    while (std::getline(in, strLine)) {
        if (!strLine.empty() && strLine.back() == '\r') strLine.pop_back();
        lines.push_back(strLine);
    }
    return lines;
}

// The key names of the notation: prefix code (0 for none), the name, the key code.
struct KeyName {
    int intPrefix;
    const char* strName;
    int intCode;
};

// clang-format off
inline constexpr KeyName KeyNames[] = {
    {0, "A", 11}, {0, "B", 12}, {0, "C", 13}, {0, "D", 14}, {0, "E", 15},
    {0, "Σ+", 21}, {0, "E+", 21}, {0, "GTO", 22}, {0, "DSP", 23}, {0, "(i)", 24},
    {0, "SST", 25}, {0, "f", 31}, {0, "g", 32}, {0, "STO", 33}, {0, "RCL", 34}, {0, "h", 35},
    {0, "ENTER", 41}, {0, "CHS", 42}, {0, "EEX", 43}, {0, "CLx", 44}, {0, "-", 51},
    {0, "+", 61}, {0, "×", 71}, {0, "*", 71}, {0, "÷", 81}, {0, "/", 81}, {0, ".", 83},
    {0, "R/S", 84},
    {0, "OFF", 91}, {0, "ON", 92}, {0, "PRGM", 93}, {0, "RUN", 94},
    // f, the gold legends.
    {31, "a", 11}, {31, "b", 12}, {31, "c", 13}, {31, "d", 14}, {31, "e", 15},
    {31, "x̄", 21}, {31, "GSB", 22}, {31, "FIX", 23}, {31, "RND", 24}, {31, "LBL", 25},
    {31, "DSZ", 33}, {31, "ISZ", 34}, {31, "W/DATA", 41}, {31, "P⇄S", 42}, {31, "CLREG", 43},
    {31, "CLPRGM", 44}, {31, "X=0?", 51}, {31, "LN", 7}, {31, "LOG", 8}, {31, "√x", 9},
    {31, "X≠0?", 61}, {31, "SIN", 4}, {31, "COS", 5}, {31, "TAN", 6}, {31, "X<0?", 71},
    {31, "→R", 1}, {31, "→D", 2}, {31, "→H", 3}, {31, "X>0?", 81}, {31, "%", 0},
    {31, "INT", 83}, {31, "-x-", 84},
    // g, the blue legends.
    {32, "s", 21}, {32, "GSBf", 22}, {32, "SCI", 23}, {32, "LBLf", 25}, {32, "DSZ(i)", 33},
    {32, "ISZ(i)", 34}, {32, "MERGE", 41}, {32, "X=Y?", 51}, {32, "eˣ", 7}, {32, "10ˣ", 8},
    {32, "x²", 9}, {32, "X≠Y?", 61}, {32, "SIN⁻¹", 4}, {32, "COS⁻¹", 5}, {32, "TAN⁻¹", 6},
    {32, "X≤Y?", 71}, {32, "→P", 1}, {32, "→RAD", 2}, {32, "→H.MS", 3}, {32, "X>Y?", 81},
    {32, "%CH", 0}, {32, "FRAC", 83}, {32, "STK", 84},
    // h, the legends on the keys' fronts.
    {35, "Σ-", 21}, {35, "E-", 21}, {35, "RTN", 22}, {35, "ENG", 23}, {35, "x⇄I", 24},
    {35, "BST", 25}, {35, "STOI", 33}, {35, "RCLI", 34}, {35, "DEG", 41}, {35, "RAD", 42},
    {35, "GRD", 43}, {35, "DEL", 44}, {35, "SF", 51}, {35, "x⇄y", 7}, {35, "R↓", 8},
    {35, "R↑", 9}, {35, "CF", 61}, {35, "1/x", 4}, {35, "yˣ", 5}, {35, "ABS", 6},
    {35, "F?", 71}, {35, "PSE", 1}, {35, "π", 2}, {35, "REG", 3}, {35, "N!", 81},
    {35, "LSTx", 0}, {35, "H.MS+", 83}, {35, "SPACE", 84},
};
// clang-format on

// The key codes that a line's keys name; false with the word that names no key.
inline bool KeyCodes(const std::string& strKeys, std::vector<int>& codes, std::string& strBad) {
    std::istringstream words(strKeys);
    std::string strWord;
    int intPrefix = 0;
    while (words >> strWord) {
        int intCode = -1;
        if (strWord.size() == 4 && strWord.front() == '[' && strWord.back() == ']' &&
            StrGroupValue(strWord, 1) < 100) {
            intCode = StrGroupValue(strWord, 1);
        } else if (strWord.find_first_not_of("0123456789.") == std::string::npos &&
                   strWord != ".") {
            for (char c : strWord)
                codes.push_back(c == '.' ? 83 : c - '0');
            intPrefix = 0;
            continue;
        } else {
            for (int pass = 0; pass < 2 && intCode < 0; ++pass) {
                const int intLook = pass == 0 ? intPrefix : 0;
                if (pass == 1 && intPrefix == 0) break;
                for (const KeyName& name : KeyNames) {
                    if (name.intPrefix == intLook && strWord == name.strName) {
                        intCode = name.intCode;
                        break;
                    }
                }
            }
        }
        if (intCode < 0) {
            strBad = strWord;
            return false;
        }
        codes.push_back(intCode);
        intPrefix = intCode == 31 || intCode == 32 || intCode == 35 ? intCode : 0;
    }
    return true;
}

// One line of an example: its keys, and the display when one is given.
struct ExampleLine {
    int intLine = 0;  // in its file
    std::string strKeys;
    bool blnShows = false;
    std::string strShows;
    std::vector<std::string> pauses;  // displays held a second or more, in order
};

inline ExampleLine ReadExampleLine(int intLine, std::string strText) {
    ExampleLine line;
    line.intLine = intLine;
    const size_t comment = strText.find(" # ");
    if (comment != std::string::npos) strText.resize(comment);
    const std::string strArrow = " → ";
    const size_t arrow = strText.find(strArrow);
    if (arrow != std::string::npos) {
        line.blnShows = true;
        line.strShows = StrTrim(strText.substr(arrow + strArrow.size()));
        while (line.strShows.starts_with("pause ")) {
            const size_t comma = line.strShows.find(", ");
            if (comma == std::string::npos) break;
            line.pauses.push_back(StrTrim(line.strShows.substr(6, comma - 6)));
            line.strShows = StrTrim(line.strShows.substr(comma + 2));
        }
        strText.resize(arrow);
    }
    line.strKeys = strText;
    return line;
}

struct Example {
    std::string strWhere;  // file and first line, for messages
    std::vector<ExampleLine> lines;
};

// The fenced "keys" blocks of a Markdown text.
inline std::vector<Example> MarkdownExamples(const std::string& strName,
                                             const std::string& strText) {
    std::vector<Example> examples;
    bool blnInside = false;
    int intLine = 0;
    for (const std::string& strLine : Lines(strText)) {
        ++intLine;
        if (!blnInside && strLine == "```keys") {
            blnInside = true;
            examples.push_back({strName + ":" + std::to_string(intLine + 1), {}});
        } else if (blnInside && strLine.starts_with("```")) {
            blnInside = false;
        } else if (blnInside && !StrTrim(strLine).empty()) {
            examples.back().lines.push_back(ReadExampleLine(intLine, strLine));
        }
    }
    return examples;
}

// The "#>" runs of a program listing.
inline std::vector<Example> ListingExamples(const std::string& strName,
                                            const std::string& strText) {
    std::vector<Example> examples;
    bool blnInside = false;
    int intLine = 0;
    for (const std::string& strLine : Lines(strText)) {
        ++intLine;
        if (strLine.starts_with("#>")) {
            if (!blnInside) examples.push_back({strName + ":" + std::to_string(intLine), {}});
            blnInside = true;
            examples.back().lines.push_back(ReadExampleLine(intLine, strLine.substr(2)));
        } else {
            blnInside = false;
        }
    }
    return examples;
}

// A machine as the window sets it up, on the virtual clock.
class clsExampleMachine {
  public:
    clsExampleMachine() {
        SetDecimalSeparator('.');
        keys.Configure();
        Refresh();
    }

    bool Import(const std::string& strListing, std::string& strError) {
        if (!ImportListing(engine, strListing, strError)) return false;
        Refresh();
        return true;
    }

    // Presses the keys of one line; an empty result when the display then shows what the
    // line says, else what went wrong.
    std::string Run(const ExampleLine& line) {
        std::vector<int> codes;
        std::string strBad;
        if (!KeyCodes(line.strKeys, codes, strBad)) return "no key is named \"" + strBad + "\"";
        const size_t intFirst = host.texts.size();
        for (int intCode : codes)
            Click(static_cast<int16_t>(intCode));
        if (blnStopped) return "the program was still running after two hours";
        if (!line.blnShows) return {};
        const std::string strShown = StrTrim(Lit(keys.text()));
        if (strShown != line.strShows) {
            return "after \"" + StrTrim(line.strKeys) + "\" the display shows \"" + strShown +
                   "\", not \"" + line.strShows + "\"";
        }
        const std::vector<std::string> pauses = Held(intFirst);
        if (pauses == line.pauses) return {};
        std::string strHeld;
        for (const std::string& strPause : pauses)
            strHeld += "\"" + strPause + "\" ";
        return "during \"" + StrTrim(line.strKeys) + "\" the display held " +
               (strHeld.empty() ? std::string("nothing ") : strHeld) + "for a second or more";
    }

    clsOrvane engine;
    clsVirtualHost host;
    clsKeys keys{engine, host};

  private:
    static constexpr int64_t RunLimit = 2 * 3600 * 1000;
    int64_t intClicks = 0;
    bool blnStopped = false;

    // The displays shown for a second or more from the text intFirst on, but for the last.
    std::vector<std::string> Held(size_t intFirst) const {
        std::vector<std::string> held;
        const auto& texts = host.texts;
        for (size_t i = intFirst; i + 1 < texts.size(); ++i) {
            if (texts[i + 1].intTime - texts[i].intTime >= 1000)
                held.push_back(StrTrim(Lit(texts[i].strText)));
        }
        return held;
    }

    // The display text as the LED draws it: a "+" has no segments.
    static std::string Lit(std::string strText) {
        std::replace(strText.begin(), strText.end(), '+', ' ');
        return strText;
    }

    void Refresh() { keys.Refresh(); }
    // One click: pressed now, released at the first yield after the press; a key that starts
    // a program returns when it stops.
    void Click(int16_t intCode) {
        // A program that never stops is stopped after two hours on the virtual clock.
        const int64_t intClick = ++intClicks;
        host.after(RunLimit, [this, intClick] {
            if (intClick != intClicks || !engine.busy()) return;
            blnStopped = true;
            engine.busy(false);
        });
        keys.Click(intCode);
    }
};

// Runs an example on a fresh machine, after importing strListing when it is not empty, at
// the speed given; the failures, each with its file and line.
inline std::vector<std::string> RunExample(const Example& example, const std::string& strFile,
                                           const std::string& strListing = {},
                                           Speed speed = Speed::Normal) {
    std::vector<std::string> failures;
    clsExampleMachine machine;
    machine.keys.speed(speed);
    std::string strError;
    if (!strListing.empty() && !machine.Import(strListing, strError)) {
        failures.push_back(strFile + ": " + strError);
        return failures;
    }
    for (const ExampleLine& line : example.lines) {
        const std::string strWhy = machine.Run(line);
        if (!strWhy.empty())
            failures.push_back(strFile + ":" + std::to_string(line.intLine) + ": " + strWhy);
    }
    return failures;
}

inline std::filesystem::path SourceFolder() {
    return ORVANE_SOURCE_DIR;
}

}  // namespace orvane::testing
