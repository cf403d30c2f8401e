// The panel for a screen reader, through Qt's accessibility (AT-SPI on Linux). The panel's
// controls are painted, so Qt knows nothing of them by itself; this gives each an accessible
// interface:
// - the display is a text whose name and value are what it shows, read out as a number
//   ("8.00", "minus 5 E minus 05", "Error 2", "step 12: 33 04");
// - each key is a button named by its top legend, with all its functions and its PC key as
//   description, pressed by the screen reader's press action;
// - each f and g legend and each label-strip label is a button for its one function;
// - each switch position is a radio button named with its switch ("Power switch ON"),
//   checked while the switch stands there.
// A change of the display or of a switch is announced to the screen reader; the frames of a
// running program are not, its result is.
#pragma once

#include <QString>
#include <cstdint>

class QWidget;

namespace orvane {

class ctlDisplayLED;
class frmOrvane;

// Makes the panel's controls known to Qt's accessibility. Call before they are built; a
// second call does nothing.
void InstallAccessibility();

// After the display or a switch may have changed: tells a screen reader what changed.
void AnnounceChanges(frmOrvane& window);

// For the accessible controls: the main window a control is on (nullptr when none), and what
// the display says in words.
frmOrvane* PanelOf(const QWidget* widget);
QString SpokenText(const ctlDisplayLED& display);

}  // namespace orvane
