// Which entries of the instruction table PRGM mode records: every code but the prefixes, the
// codes that act at once (SST, BST, CL PRGM, DEL, the switches) and the user keys A to E and
// f a to f e, which record a label of their own.
#pragma once

#include "modInstructions.h"

namespace orvane::testing {

inline bool IsImmediate(Action act) {
    switch (act) {
        case Action::Prefix:
        case Action::SingleStep:
        case Action::BackStep:
        case Action::ClearProgram:
        case Action::Delete:
        case Action::Off:
        case Action::On:
        case Action::Prgm:
        case Action::Run:
        case Action::UserKey:
        case Action::UserFunction:
            return true;
        default:
            return false;
    }
}

}  // namespace orvane::testing
