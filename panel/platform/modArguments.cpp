/*
 * Offers the same ParseArguments and ZoomArgument as the Qt-based parser, but hands the work to
 * ParseWindowOptions and PeekZoom, which work on std::string. Arguments go in as local 8-bit
 * bytes, and names, texts and errors come back converted from the same encoding.
 */
#include "platform/modArguments.h"

#include <algorithm>

#include "modWindowArguments.h"

namespace orvane {

namespace {

QString FromArgument(const std::string& strText) {
    return QString::fromLocal8Bit(strText);
}

// Each argument becomes its local 8-bit bytes, in the order given.
std::vector<std::string> ToArguments(const QStringList& args) {
    std::vector<std::string> texts;
    texts.reserve(static_cast<size_t>(args.size()));
    for (const QString& strArg : args)
        texts.push_back(strArg.toLocal8Bit().toStdString());
    return texts;
}

}  // namespace

std::optional<WindowArguments> ParseArguments(const QStringList& args, QString& strError) {
    std::string strReason;
    const std::optional<WindowOptions> options = ParseWindowOptions(ToArguments(args), strReason);
    if (!options) {
        // On failure the reason is converted back so that the caller gets a QString like any other
        // error.
        strError = FromArgument(strReason);
        return std::nullopt;
    }
    WindowArguments result;
    result.strState = FromArgument(options->strState);
    result.strLoad = FromArgument(options->strLoad);
    result.keys = options->keys;
    result.speed = options->speed;
    result.dblZoom = options->dblZoom;
    result.strScreenshot = FromArgument(options->strScreenshot);
    result.intMaxSteps = options->intMaxSteps;
    result.blnHelp = options->blnHelp;
    result.blnVersion = options->blnVersion;
    return result;
}

QString ZoomArgument(int argc, char** argv) {
    // argv[0] is skipped. With argc of 0, std::min keeps the range empty instead of starting past
    // the end.
    const std::vector<std::string> args(argv + std::min(argc, 1), argv + argc);
    // Without a --zoom, the result is an empty string.
    return FromArgument(PeekZoom(args).value_or(std::string()));
}

}  // namespace orvane
