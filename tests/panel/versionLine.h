// The About window's program line as this build must show it, from the generated version
// header's numbers (not its text), so that a change of version needs no change of test.
#pragma once

#include <QString>

#include "orvaneVersion.h"

namespace orvane::testing {

inline QString ExpectedVersionLine() {
    return QStringLiteral("Orvane %1.%2 (Build %3)")
        .arg(ProgramMajor)
        .arg(ProgramMinor)
        .arg(ProgramBuild, 4, 10, QLatin1Char('0'));
}

}  // namespace orvane::testing
