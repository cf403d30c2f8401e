// The help texts of the panel (modKeyHelp) as tooltips: lines kept, each line's name (before
// its first ": ") in bold, long lines wrapped to a readable width instead of one line as wide
// as the screen.
#pragma once

#include <QString>
#include <string>

namespace orvane {

QString ToolTipText(const std::string& strHelp);

}  // namespace orvane
