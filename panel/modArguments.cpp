/*
 * Turns the window program's command-line arguments into a WindowArguments, or sets strError to
 * the first problem found and returns nothing. A long option takes its value either from the next
 * argument or after "=", as in "--zoom=2". Any argument not starting with '-', a lone "-", and
 * every argument after "--" counts as the one file to load, which --load also sets. ParseKeys and
 * SpeedNamed check the values of --keys and --speed. ZoomArgument works separately: it picks the
 * --zoom value straight out of argv without checking it.
 */
#include "modArguments.h"

#include <cstring>

namespace orvane {

const char* const WindowUsage =
    "Usage: orvane [OPTIONS] [FILE]\n"
    "The Orvane calculator's front panel. FILE, a program (.prg) or card (.crd), is\n"
    "loaded after start-up as by the panel menu's Load command.\n"
    "\n"
    "Options:\n"
    "  --state FILE        the state file, read at start and written at the end\n"
    "                      (default: $XDG_CONFIG_HOME/orvane/orvane.ini, that is\n"
    "                      ~/.config/orvane/orvane.ini, or orvane.ini beside the\n"
    "                      program where one is already there)\n"
    "  --load FILE         load a program or card after start-up (as FILE above)\n"
    "  --keys \"CODES\"      click these two-digit key codes after start-up, e.g.\n"
    "                      \"05 41 03 61\"; 91 to 94 are the switches OFF, ON, PRGM, RUN\n"
    "  --speed SPEED       normal, fast or very-fast\n"
    "  --zoom FACTOR       scale the whole panel, e.g. 2\n"
    "  --screenshot PNG    after the keys and any program they start have ended, save\n"
    "                      a picture of the panel and quit; without --state no state\n"
    "                      file is read or written\n"
    "  --max-steps N       with --screenshot: stop a run after N program steps, take\n"
    "                      the picture and end with exit status 3\n"
    "  -h, --help          print this help\n"
    "  --version           print the version\n";

namespace {

// Any run of whitespace separates codes, and each code must be exactly two ASCII digits: "05 41"
// appends 5 and 41, while "5", "123" or "4a" fails. Codes are appended, so several --keys options
// add up in order. A string of blanks only appends nothing and returns true.
bool ParseKeys(const QString& strCodes, std::vector<int16_t>& keys, QString& strError) {
    const QStringList groups = strCodes.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString& strGroup : groups) {
        const QString strCode = strGroup.trimmed();
        // Only '0' to '9' count, so digits from other scripts, which QChar::isDigit would accept,
        // are refused.
        const auto digit = [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); };
        if (strCode.size() != 2 || !digit(strCode[0]) || !digit(strCode[1])) {
            strError = QStringLiteral("not a two-digit key code: ") + strCode;
            return false;
        }
        // Two digits give 0 to 99, which always fits in int16_t.
        keys.push_back(static_cast<int16_t>(strCode.toInt()));
    }
    return true;
}

// The names must match exactly, including case.
std::optional<Speed> SpeedNamed(const QString& strName) {
    if (strName == QLatin1String("normal")) return Speed::Normal;
    if (strName == QLatin1String("fast")) return Speed::Fast;
    if (strName == QLatin1String("very-fast")) return Speed::VeryFast;
    return std::nullopt;
}

}  // namespace

std::optional<WindowArguments> ParseArguments(const QStringList& args, QString& strError) {
    WindowArguments result;
    // Set by a "--" argument, so that later names starting with '-' are still taken as files.
    bool blnFilesOnly = false;
    for (qsizetype i = 0; i < args.size(); ++i) {
        QString strArg = args[i];
        if (blnFilesOnly || !strArg.startsWith(QLatin1Char('-')) || strArg == QLatin1String("-")) {
            // The same check guards --load, so a file given both ways is refused whichever comes
            // first.
            if (!result.strLoad.isEmpty()) {
                strError = QStringLiteral("only one file can be loaded: ") + strArg;
                return std::nullopt;
            }
            result.strLoad = strArg;
            continue;
        }
        if (strArg == QLatin1String("--")) {
            blnFilesOnly = true;
            continue;
        }
        QString strValue;
        bool blnInline = false;
        // Only long options are split at '='. "-h=1" stays whole and ends as an unknown option.
        // "--=x" splits into "--" and "x", and "--" then reaches the unknown-option branch,
        // because the check for "--" above has already passed.
        const qsizetype equals = strArg.indexOf(QLatin1Char('='));
        if (strArg.startsWith(QLatin1String("--")) && equals > 0) {
            strValue = strArg.mid(equals + 1);
            strArg.truncate(equals);
            blnInline = true;
        }
        // Without "=", the next argument is always taken, even if it starts with '-': "--state
        // --zoom" sets the state file to "--zoom". An empty value is refused in both forms,
        // "--state=" and "--state ''".
        auto value = [&]() -> bool {
            if (!blnInline) {
                if (i + 1 >= args.size()) {
                    strError =
                        QStringLiteral("option ") + strArg + QStringLiteral(" needs a value");
                    return false;
                }
                strValue = args[++i];
            }
            if (strValue.isEmpty()) {
                strError = QStringLiteral("option ") + strArg + QStringLiteral(" needs a value");
                return false;
            }
            return true;
        };
        // "--help=x" and "--version=x" skip these branches and end as unknown options.
        if ((strArg == QLatin1String("-h") || strArg == QLatin1String("--help")) && !blnInline) {
            result.blnHelp = true;
        } else if (strArg == QLatin1String("--version") && !blnInline) {
            result.blnVersion = true;
        } else if (strArg == QLatin1String("--state")) {
            if (!value()) return std::nullopt;
            result.strState = strValue;
        } else if (strArg == QLatin1String("--load")) {
            if (!value()) return std::nullopt;
            if (!result.strLoad.isEmpty()) {
                strError = QStringLiteral("only one file can be loaded: ") + strValue;
                return std::nullopt;
            }
            result.strLoad = strValue;
        } else if (strArg == QLatin1String("--keys")) {
            if (!value() || !ParseKeys(strValue, result.keys, strError)) return std::nullopt;
        } else if (strArg == QLatin1String("--speed")) {
            if (!value()) return std::nullopt;
            result.speed = SpeedNamed(strValue);
            if (!result.speed) {
                strError = QStringLiteral("unknown speed: ") + strValue +
                           QStringLiteral(" (normal, fast or very-fast)");
                return std::nullopt;
            }
        } else if (strArg == QLatin1String("--zoom")) {
            if (!value()) return std::nullopt;
            bool blnNumber = false;
            result.dblZoom = strValue.toDouble(&blnNumber);
            // The negated range test also refuses NaN, since every comparison with NaN is false.
            if (!blnNumber || !(result.dblZoom >= 0.5 && result.dblZoom <= 8)) {
                strError = QStringLiteral("the zoom must be a number from 0.5 to 8: ") + strValue;
                return std::nullopt;
            }
        } else if (strArg == QLatin1String("--screenshot")) {
            if (!value()) return std::nullopt;
            result.strScreenshot = strValue;
        } else if (strArg == QLatin1String("--max-steps")) {
            if (!value()) return std::nullopt;
            bool blnNumber = false;
            result.intMaxSteps = strValue.toLongLong(&blnNumber);
            // The first-character test refuses a leading sign or blank, for example "+5", even
            // where toLongLong would accept it.
            if (!blnNumber || result.intMaxSteps < 1 || !strValue[0].isDigit()) {
                strError =
                    QStringLiteral("--max-steps takes a number of steps from 1: ") + strValue;
                return std::nullopt;
            }
        } else {
            // The whole argument is reported, including any "=value" that was cut from strArg.
            strError = QStringLiteral("unknown option: ") + args[i];
            return std::nullopt;
        }
    }
    // Without a picture to take, the window would stay open with the run stopped halfway.
    if (result.intMaxSteps > 0 && result.strScreenshot.isEmpty() && !result.blnHelp &&
        !result.blnVersion) {
        // -h and --help are exempt from this check, as is --version.
        strError = QStringLiteral("--max-steps works with --screenshot only");
        return std::nullopt;
    }
    return result;
}

// argv[0] is skipped, and the scan stops at "--". The first --zoom wins. The result is empty when
// there is no --zoom or when "--zoom" is the last argument, and the value is returned unchecked.
QString ZoomArgument(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--") == 0) break;
        if (std::strcmp(argv[i], "--zoom") == 0 && i + 1 < argc) {
            return QString::fromLocal8Bit(argv[i + 1]);
        }
        // 7 is the length of "--zoom=", so the value starts right after the '='.
        if (std::strncmp(argv[i], "--zoom=", 7) == 0) return QString::fromLocal8Bit(argv[i] + 7);
    }
    return {};
}

}  // namespace orvane
