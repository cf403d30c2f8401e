/*
 * Builds orvane-cli's option table, each entry writing straight into a CliArguments, and reads the
 * arguments against it. Arguments that are not options go to ReadKeyCodes, so key codes may come
 * as many arguments or blank-separated in one. The help text is made from the same table built
 * over a throwaway CliArguments, so what is read and what is described come from one list.
 */
#include "modCliArguments.h"

#include "modArgumentValues.h"
#include "modOptions.h"

namespace orvane {

namespace {

// A file name, and that one was given.
OptionApply File(std::string& strTarget, bool& blnGiven) {
    // The lambda keeps references to both targets, which must outlive the table; a repeated option
    // overwrites the earlier name, and the value is never empty because TakeValue refuses empty
    // values.
    return [&strTarget, &blnGiven](const std::string& strValue, std::string&) {
        strTarget = strValue;
        return blnGiven = true;
    };
}

OptionTable CliOptions(CliArguments& result) {
    HeadlessRun& run = result.run;
    // --help is marked last, so ReadOptions stops there: "--help --bogus" prints the help rather
    // than failing on the unknown option.
    return {
        {"--state", "", "FILE", "read FILE at start and write it at the end (state file)",
         File(run.strState, run.blnState)},
        {"--load", "", "FILE", "load a program or card file before the keys",
         File(run.strLoad, run.blnLoad)},
        {"--import", "", "FILE", "replace the program with a text listing before the keys",
         Text(run.strImport)},
        {"--save", "", "FILE",
         "after the keys: save a card in PRGM mode, write a data card\nin RUN mode",
         File(run.strSave, run.blnSave)},
        {"--speed", "", "SPEED", "normal, fast or very-fast (time is virtual)",
         Into(run.speed, ReadSpeed)},
        {"--comma", "", "", "\",\" is the decimal separator", Flag(run.blnComma)},
        {"--trace", "", "", "print every display text with its virtual time in ms",
         Flag(run.blnTrace)},
        {"--tape", "", "", "print the trace tape: a line for every code carried out",
         Flag(run.blnTape)},
        {"--max-steps", "", "N", "stop a run after N program steps (exit status 3)",
         Into(run.intMaxSteps, ReadStepCount)},
        {"--dump", "", "", "print the stack, registers, flags and program after the display",
         Flag(run.blnDump)},
        {"--list", "", "", "print the listing of the program after the display", Flag(run.blnList)},
        // The help is printed whatever follows it.
        {"--help", "-h", "", "print this help", Flag(result.blnHelp), true},
        {"--version", "", "", "print the version", Flag(result.blnVersion)},
    };
}

}  // namespace

std::optional<CliArguments> ParseCliArguments(const std::vector<std::string>& args,
                                              std::string& strError) {
    CliArguments result;
    // Every operand's codes are appended in the order given: "05 41" then "03" gives 05, 41, 03.
    const auto keyCodes = [&result](const std::string& strCodes, std::string& strReason) {
        return ReadKeyCodes(strCodes, result.run.keys, strReason);
    };
    // On a refusal the partly filled result is dropped with its codes.
    if (!ReadOptions(CliOptions(result), args, keyCodes, strError)) return std::nullopt;
    return result;
}

std::string CliUsage() {
    // Only the table's texts are used; the targets its lambdas bind to are never written.
    CliArguments unused;
    return "Usage: orvane-cli [OPTIONS] [KEYS...]\n"
           "Clicks key codes on the calculator and prints its display.\n"
           "\n"
           "KEYS are two-digit key codes, as separate arguments or blank-separated in one\n"
           "argument (\"05 41 03 61\"); 91 to 94 are the switch positions OFF, ON, PRGM, RUN.\n"
           "\n"
           "Options:\n" +
           OptionsHelp(CliOptions(unused)) +
           "\n"
           "Exit status: 0 when everything asked for worked; 1 when a load, import, save or\n"
           "state write failed or was refused, or the state file is in use by another running\n"
           "copy (the message is on standard error); 2 for bad arguments; 3 when --max-steps\n"
           "stopped a run.\n";
}

}  // namespace orvane
