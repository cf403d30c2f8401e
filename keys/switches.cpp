// Where the switches stand, read from the engine.
#include "modKeyBasics.h"

#include "clsOrvane.h"

namespace orvane {

bool SwitchAt(const clsOrvane& engine, int16_t intPosition) {
    switch (intPosition) {
        case 91:
            return engine.off();
        case 92:
            return !engine.off();
        case 93:
            return !engine.run();
        default:
            return engine.run();
    }
}

}  // namespace orvane
