/*
 * Reads a command line against an OptionTable: each argument either goes to the operand reader or
 * is split into a name and an optional "=" value, looked up, given its value by TakeValue and
 * passed to the option's apply. PeekOption walks the same steps without applying anything or
 * failing, and OptionsHelp lays the table's texts out in aligned help lines.
 */
#include "modOptions.h"

#include <algorithm>

namespace orvane {

namespace {

// Where the help text starts on an option's line.
constexpr size_t HelpColumn = 22;

bool IsOption(const std::string& strArg) {
    // A lone "-" is one character long and so reads as an operand.
    return strArg.size() > 1 && strArg[0] == '-';
}

// An option as given: its name, and the value after "=" in a long option.
struct Given {
    std::string strName;
    std::optional<std::string> value;
};

Given Split(const std::string& strArg) {
    const size_t equals = strArg.find('=');
    // Only long options split at "=": "-h=1" stays a whole name and is unknown. The split is at
    // the first "=", so "--state=a=b" gives "a=b", and "--state=" gives an empty value that
    // TakeValue refuses.
    if (!strArg.starts_with("--") || equals == std::string::npos) return {strArg, std::nullopt};
    return {strArg.substr(0, equals), strArg.substr(equals + 1)};
}

const Option* Find(const OptionTable& table, const std::string& strName) {
    const auto found = std::find_if(table.begin(), table.end(), [&strName](const Option& option) {
        return strName == option.strName ||
               (!option.strShort.empty() && strName == option.strShort);
    });
    return found == table.end() ? nullptr : &*found;
}

// The option's value into given.value, from the next argument where it was not given with
// "="; false with the reason when it is missing, empty, or given to a flag.
bool TakeValue(const Option& option, const std::vector<std::string>& args, size_t& i, Given& given,
               std::string& strError) {
    if (option.strValue.empty()) {
        if (!given.value) return true;
        strError = "option " + given.strName + " takes no value";
        return false;
    }
    // The next argument is consumed by moving i, even when it looks like an option: "--state
    // --dump" takes "--dump" as the file name.
    if (!given.value && i + 1 < args.size()) given.value = args[++i];
    if (given.value && !given.value->empty()) return true;
    strError = "option " + given.strName + " needs a value";
    return false;
}

}  // namespace

bool ReadOptions(const OptionTable& table, const std::vector<std::string>& args,
                 const OperandReader& operand, std::string& strError) {
    bool blnOperandsOnly = false;
    for (size_t i = 0; i < args.size(); ++i) {
        if (blnOperandsOnly || !IsOption(args[i])) {
            if (!operand(args[i], strError)) return false;
            continue;
        }
        if (args[i] == "--") {
            // The "--" itself never reaches the operand reader; every argument after it does, "-x"
            // included.
            blnOperandsOnly = true;
            continue;
        }
        Given given = Split(args[i]);
        const Option* option = Find(table, given.strName);
        if (option == nullptr) {
            strError = "unknown option: " + args[i];
            return false;
        }
        if (!TakeValue(*option, args, i, given, strError)) return false;
        if (!option->apply(given.value.value_or(std::string()), strError)) return false;
        // An option marked last ends the reading with success, so nothing after it is looked at,
        // unknown options included.
        if (option->blnLast) return true;
    }
    return true;
}

std::optional<std::string> PeekOption(const OptionTable& table,
                                      const std::vector<std::string>& args,
                                      const std::string& strName) {
    std::optional<std::string> found;
    for (size_t i = 0; i < args.size() && args[i] != "--"; ++i) {
        if (!IsOption(args[i])) continue;
        Given given = Split(args[i]);
        const Option* option = Find(table, given.strName);
        std::string strError;
        // An unknown option passes as a flag and takes no next argument, so with "-platform xcb"
        // the "xcb" is skipped as an operand; an option whose value is missing or empty is skipped
        // too, leaving any earlier find.
        if (option == nullptr || !TakeValue(*option, args, i, given, strError)) continue;
        // Each later occurrence overwrites found, so the last one wins.
        if (option->strName == strName) found = given.value;
    }
    return found;
}

std::string OptionsHelp(const OptionTable& table) {
    const std::string strIndent(HelpColumn, ' ');
    std::string strHelp;
    for (const Option& option : table) {
        std::string strLine = "  ";
        if (!option.strShort.empty()) strLine += option.strShort + ", ";
        strLine += option.strName;
        if (!option.strValue.empty()) strLine += " " + option.strValue;
        // Pads to HelpColumn while keeping at least two blanks after a longer name: "  -h, --help"
        // (12 characters) gets ten blanks.
        strLine.resize(std::max(HelpColumn, strLine.size() + 2), ' ');
        for (const char c : option.strHelp)
            strLine += c == '\n' ? "\n" + strIndent : std::string(1, c);
        strHelp += strLine + '\n';
    }
    return strHelp;
}

}  // namespace orvane
