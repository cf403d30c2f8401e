// Where the installed documents and example programs are, and the anchor names of the
// guide's headings.
#pragma once

#include <QString>

namespace orvane {

// The folder of the installed documents ("docs") or example programs ("programs"): beside
// the program in ../share/orvane, in the system's data folders, or, for a program run from
// its build tree, in the source tree. Empty when there is none.
QString DocumentFolder(const QString& strName);

// The anchor that a link names a heading by: lower case, blanks as hyphens, punctuation
// left out ("The PC keyboard" is "the-pc-keyboard").
QString HeadingSlug(const QString& strHeading);

}  // namespace orvane
