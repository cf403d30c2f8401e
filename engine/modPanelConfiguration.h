// The machine the front panel is built as, written once: the keys layer configures the
// engine with it at start, and Reset, switching off without continuous memory, the state
// file's memory sizes and the tests go back to it.
#pragma once

#include <cstdint>

namespace orvane {

class clsOrvane;

struct MachineConfiguration {
    int16_t intSteps;      // program memory
    int16_t intRegisters;  // R00 up, I included
    int16_t intIndex;      // the register I
    int16_t intFlags;
    // Where the statistics keys keep their sums: n, x, x squared, y, y squared, x times y.
    int16_t intEn, intEx, intEx2, intEy, intEy2, intExy;
    int16_t intPrecision;  // digits after the point
    int16_t intDisplay;    // 0 FIX, 1 SCI, 2 ENG
    int16_t intMode;       // angles: 1 DEG
    bool blnContinuous;    // continuous memory
    bool blnWrap;          // a run past the last step goes on at the first
    bool blnInsert;        // keyed steps are inserted
    bool blnFormatted;     // digit grouping in the display
};

inline constexpr MachineConfiguration PanelConfiguration{
    .intSteps = 224,
    .intRegisters = 26,
    .intIndex = 25,
    .intFlags = 4,
    .intEn = 19,
    .intEx = 14,
    .intEx2 = 15,
    .intEy = 16,
    .intEy2 = 17,
    .intExy = 18,
    .intPrecision = 2,
    .intDisplay = 0,
    .intMode = 1,
    .blnContinuous = false,
    .blnWrap = true,
    .blnInsert = true,
    .blnFormatted = true,
};

// The display's format and the angle mode, as Reset and switching off leave them.
void ConfigureDisplay(clsOrvane& engine,
                      const MachineConfiguration& configuration = PanelConfiguration);

// Every value of the configuration, on whatever the engine holds.
void ConfigureMachine(clsOrvane& engine,
                      const MachineConfiguration& configuration = PanelConfiguration);

}  // namespace orvane
