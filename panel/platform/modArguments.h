// The command line of the window program `orvane`: for users (a state file of their own, a
// card opened from the file manager, a larger panel) and for checks (keys clicked after
// start-up, a picture of the panel). The options are read in app/args without Qt; this is
// the edge where their texts become Qt's.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

#include "clsKeys.h"

namespace orvane {

struct WindowArguments {
    QString strState;           // --state FILE
    QString strLoad;            // --load FILE, or the one FILE argument
    std::vector<int16_t> keys;  // --keys "CODES"
    std::optional<Speed> speed;
    double dblZoom = 0;       // --zoom FACTOR; 0 when not given
    QString strScreenshot;    // --screenshot PNG
    int64_t intMaxSteps = 0;  // --max-steps N, with --screenshot; 0 when not given
    bool blnHelp = false;
    bool blnVersion = false;
};

// The arguments without the program's name. On an error, the reason goes to strError.
std::optional<WindowArguments> ParseArguments(const QStringList& args, QString& strError);

// The --zoom value, read before the application exists (it scales everything Qt draws); the
// empty text when there is none.
QString ZoomArgument(int argc, char** argv);

}  // namespace orvane
