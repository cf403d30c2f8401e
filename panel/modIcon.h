// The program's icon, painted: a small calculator with a red display and its gold, blue,
// olive and beige keys. app/orvane.svg is the same drawing for the desktop's menus.
#pragma once

#include <QIcon>

namespace orvane {

QIcon ProgramIcon();

}  // namespace orvane
