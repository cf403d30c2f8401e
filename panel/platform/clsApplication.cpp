/*
 * Every event dispatch runs inside notify. An exception thrown by a handler is caught there and
 * passed to Tell, which gives it to the handler set with onEscaped, or else writes it to standard
 * error.
 */
#include "platform/clsApplication.h"

#include <cstdio>
#include <exception>

#include "modString.h"

namespace orvane {

clsApplication::clsApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool clsApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        Tell(error.what());
    } catch (...) {
        Tell("an unknown error");
    }
    // The event whose handler threw is reported as not handled.
    return false;
}

void clsApplication::Tell(const std::string& strWhat) {
    try {
        if (escaped) {
            escaped(strWhat);
            return;
        }
    } catch (...) {
        // The handler itself failed: standard error is the last place left.
    }
    // Reached when no handler is set or when the handler threw.
    std::fprintf(stderr, "orvane: %s\n", StrEscapeControls(strWhat).c_str());
}

}  // namespace orvane
