/*
 * Applies a MachineConfiguration to an engine by calling one engine setter per field.
 * ConfigureDisplay sets only precision, display format and angle mode; ConfigureMachine sets
 * memory sizes and statistics registers first, then calls ConfigureDisplay, then the continuous,
 * wrap, insert and grouping switches.
 */
#include "clsOrvane.h"
#include "modPanelConfiguration.h"

namespace orvane {

void ConfigureDisplay(clsOrvane& engine, const MachineConfiguration& configuration) {
    engine.precision(configuration.intPrecision);
    engine.display(configuration.intDisplay);
    engine.mode(configuration.intMode);
}

void ConfigureMachine(clsOrvane& engine, const MachineConfiguration& configuration) {
    engine.steps(configuration.intSteps);
    engine.registers(configuration.intRegisters);
    engine.Index(configuration.intIndex);
    engine.flags(configuration.intFlags);
    engine.En(configuration.intEn);
    engine.Ex(configuration.intEx);
    engine.Ex2(configuration.intEx2);
    engine.Ey(configuration.intEy);
    engine.Ey2(configuration.intEy2);
    engine.Exy(configuration.intExy);
    // Display values go through ConfigureDisplay, so both functions set them identically.
    ConfigureDisplay(engine, configuration);
    engine.continuous(configuration.blnContinuous);
    engine.wrap(configuration.blnWrap);
    engine.insert(configuration.blnInsert);
    engine.formatted(configuration.blnFormatted);
}

}  // namespace orvane
