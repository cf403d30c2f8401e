// The help texts of the panel (modKeyHelp) as tooltips: lines kept, each line's name (before
// its first ": ") in bold, long lines wrapped to a readable width instead of one line as wide
// as the screen.
#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <string>

namespace orvane {

QString ToolTipText(const std::string& strHelp);

// Gives `widget` the tooltip of `help` when a tooltip is first asked of it (the pointer rests
// on it): a user points at a few of the panel's hundred controls, and building every tooltip
// at each start cost more than a percent of it. Screen readers take the help texts straight
// from the accessibility interfaces.
void ToolTipWhenAsked(QWidget& widget, std::function<std::string()> help);

}  // namespace orvane
