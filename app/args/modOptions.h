// A program's command line read against a table of its options: each option is written once,
// with its help line, so that what the program reads and what its help says cannot part.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace orvane {

struct Option {
    std::string strName;   // "--state"
    std::string strShort;  // "-h", or empty
    std::string strValue;  // the value's name in the help ("FILE"); empty for a flag
    std::string strHelp;   // "\n" in it starts a line of its own under the first
    // Takes the value (empty for a flag); false, with the reason in strError, refuses it.
    std::function<bool(const std::string& strValue, std::string& strError)> apply;
    bool blnLast = false;  // the arguments after this option are not read
};

using OptionTable = std::vector<Option>;

// The ways most options take their value.
using OptionApply = decltype(Option::apply);

// A flag: set when given.
inline OptionApply Flag(bool& blnTarget) {
    return [&blnTarget](const std::string&, std::string&) { return blnTarget = true; };
}

// The value as it is written.
inline OptionApply Text(std::string& strTarget) {
    return [&strTarget](const std::string& strValue, std::string&) {
        strTarget = strValue;
        return true;
    };
}

// The value read by reader (which gives the reason when it refuses it), stored when read.
template <typename Target, typename Reader>
OptionApply Into(Target& target, Reader reader) {
    return [&target, reader](const std::string& strValue, std::string& strError) {
        const auto value = reader(strValue, strError);
        if (value) target = *value;
        return value.has_value();
    };
}

// What is not an option: a file, key codes.
using OperandReader = std::function<bool(const std::string& strOperand, std::string& strError)>;

// Reads the arguments (without the program's name) in order. An option's value is the next
// argument or follows "=" ("--state=FILE"); a flag given a value is refused, as is an option
// not in the table. "-" is an operand, and after "--" every argument is one. False, with the
// reason in strError, at the first argument refused.
bool ReadOptions(const OptionTable& table, const std::vector<std::string>& args,
                 const OperandReader& operand, std::string& strError);

// The value of the last strName in the arguments, read without taking anything: options not in
// the table (the window system's own) pass as flags. For what is needed before the rest can be
// read.
std::optional<std::string> PeekOption(const OptionTable& table,
                                      const std::vector<std::string>& args,
                                      const std::string& strName);

// The options' part of a usage text: a line per option, its help beside it.
std::string OptionsHelp(const OptionTable& table);

}  // namespace orvane
