// Window tests that need room for the panel's larger sizes: on the offscreen platform the
// screen is made 1920 x 1080 pixels, as a common desktop's (offscreen's own is 800 x 600). In
// a real X server the server's screen stays as it is. Include before the first test runs.
#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace orvane::testing {

inline const bool blnLargeScreen = [] {
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen") {
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" ORVANE_TEST_DATA "/screen1080.json");
    }
    return true;
}();

}  // namespace orvane::testing
