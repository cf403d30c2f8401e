// A program put in memory step by step, as PRGM mode records keyed codes: for the tests of
// the keys layer and of the windows, whose fixtures each hold an engine.
#pragma once

#include <initializer_list>

#include "clsOrvane.h"

namespace orvane::testing {

// Stores the steps from step 001 on, then goes back to RUN mode on step 000.
inline void StoreSteps(clsOrvane& engine, std::initializer_list<const char*> steps) {
    engine.run(false);
    engine.counter(0);
    for (const char* strStep : steps)
        engine.ins(strStep);
    engine.run(true);
    engine.counter(0);
}

}  // namespace orvane::testing
