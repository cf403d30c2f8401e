/*
 * Builds the window program's option table over a WindowOptions and reads the arguments against
 * it; the single allowed operand, a file, shares OneFile with --load. Once everything is read,
 * --max-steps is checked against --screenshot, because the options may come in any order. PeekZoom
 * fetches only --zoom from arguments that may still hold Qt's own, and the help text comes from
 * the same table built over a throwaway WindowOptions.
 */
#include "modWindowArguments.h"

#include "modArgumentValues.h"
#include "modOptions.h"

namespace orvane {

namespace {

// --load and the FILE argument: one file only.
bool OneFile(WindowOptions& result, const std::string& strFile, std::string& strError) {
    // Either source counts: "--load a.prg b.crd", or two FILE operands, are refused at the second.
    if (!result.strLoad.empty()) {
        strError = "only one file can be loaded: " + strFile;
        return false;
    }
    result.strLoad = strFile;
    return true;
}

OptionTable WindowTable(WindowOptions& result) {
    return {
        {"--state", "", "FILE",
         "the state file, read at start and written at the end\n"
         "(default: $XDG_CONFIG_HOME/orvane/orvane.ini, that is\n"
         "~/.config/orvane/orvane.ini, or orvane.ini beside the\n"
         "program where one is already there)",
         Text(result.strState)},
        {"--load", "", "FILE", "load a program or card after start-up (as FILE above)",
         [&result](const std::string& strValue, std::string& strError) {
             return OneFile(result, strValue, strError);
         }},
        {"--keys", "", "\"CODES\"",
         "click these two-digit key codes after start-up, e.g.\n"
         "\"05 41 03 61\"; 91 to 94 are the switches OFF, ON, PRGM, RUN",
         [&result](const std::string& strValue, std::string& strError) {
             return ReadKeyCodes(strValue, result.keys, strError);
         }},
        {"--speed", "", "SPEED", "normal, fast or very-fast",
         [&result](const std::string& strValue, std::string& strError) {
             // An absent --speed leaves speed unset, which main reads as no speed asked for; a
             // refused name stores nothing useful, but the parse fails then anyway.
             result.speed = ReadSpeed(strValue, strError);
             return result.speed.has_value();
         }},
        {"--zoom", "", "FACTOR", "scale the whole panel, e.g. 2", Into(result.dblZoom, ReadZoom)},
        {"--screenshot", "", "PNG",
         "after the keys and any program they start have ended, save\n"
         "a picture of the panel and quit; without --state no state\n"
         "file is read or written",
         Text(result.strScreenshot)},
        {"--max-steps", "", "N",
         "with --screenshot: stop a run after N program steps, take\n"
         "the picture and end with exit status 3",
         Into(result.intMaxSteps, ReadStepCount)},
        {"--help", "-h", "", "print this help", Flag(result.blnHelp)},
        {"--version", "", "", "print the version", Flag(result.blnVersion)},
    };
}

}  // namespace

std::optional<WindowOptions> ParseWindowOptions(const std::vector<std::string>& args,
                                                std::string& strError) {
    WindowOptions result;
    const auto file = [&result](const std::string& strFile, std::string& strReason) {
        return OneFile(result, strFile, strReason);
    };
    if (!ReadOptions(WindowTable(result), args, file, strError)) return std::nullopt;
    // Without a picture to take, the window would stay open with the run stopped halfway.
    if (result.intMaxSteps > 0 && result.strScreenshot.empty() && !result.blnHelp &&
        !result.blnVersion) {
        strError = "--max-steps works with --screenshot only";
        return std::nullopt;
    }
    return result;
}

std::optional<std::string> PeekZoom(const std::vector<std::string>& args) {
    WindowOptions unused;
    // The value comes back as written, unchecked; main still reads it with ReadZoom before using
    // it.
    return PeekOption(WindowTable(unused), args, "--zoom");
}

std::string WindowUsage() {
    // Only the table's texts are used; the throwaway's fields are never written.
    WindowOptions unused;
    return "Usage: orvane [OPTIONS] [FILE]\n"
           "The Orvane calculator's front panel. FILE, a program (.prg) or card (.crd), is\n"
           "loaded after start-up as by the panel menu's Load command.\n"
           "\n"
           "Options:\n" +
           OptionsHelp(WindowTable(unused));
}

}  // namespace orvane
