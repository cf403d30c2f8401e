// The window program's command line: its options and its help, without Qt (the window program
// turns the texts into Qt's where it hands them to the panel, app/main.cpp).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "modKeyBasics.h"

namespace orvane {

struct WindowOptions {
    std::string strState;       // --state FILE
    std::string strLoad;        // --load FILE, or the one FILE argument
    std::vector<int16_t> keys;  // --keys "CODES"
    std::optional<Speed> speed;
    double dblZoom = 0;         // --zoom FACTOR; 0 when not given
    std::string strScreenshot;  // --screenshot PNG
    int64_t intMaxSteps = 0;    // --max-steps N, with --screenshot; 0 when not given
    bool blnHelp = false;
    bool blnVersion = false;
};

// The arguments without the program's name. On an error, the reason goes to strError.
std::optional<WindowOptions> ParseWindowOptions(const std::vector<std::string>& args,
                                                std::string& strError);

// The --zoom value as given, read before anything else (it scales everything the window
// system draws); the arguments need not all be the program's own.
std::optional<std::string> PeekZoom(const std::vector<std::string>& args);

// What --help prints.
std::string WindowUsage();

}  // namespace orvane
