// A calculator as the window sets it up, on the virtual clock, for the benchmarks: the keys
// layer over the engine, a host that keeps no timeline, and the two ways a benchmark puts a
// program in memory (a card, as the panel menu loads it, or a listing).
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "clsKeys.h"
#include "clsOrvane.h"
#include "clsVirtualHost.h"
#include "modListing.h"
#include "modNumber.h"

namespace orvane {

// The folder of the benchmark cards, given by the build.
inline std::filesystem::path BenchFolder() {
    return ORVANE_BENCH_DIR;
}

class clsBenchMachine {
  public:
    clsBenchMachine() {
        SetDecimalSeparator('.');
        host.blnRecord = false;  // a long run would fill memory with texts
        keys.Configure();
        keys.Start({});
    }

    // The panel menu's Load command on a card; true when the card was read.
    bool LoadCard(const std::string& strName) {
        const std::string strFile = (BenchFolder() / strName).string();
        keys.OpenFile(strFile);
        return engine.error() == 0 && engine.used() > 0;
    }

    bool ImportText(const std::string& strListing) {
        std::string strError;
        return ImportListing(engine, strListing, strError);
    }

    // One click on a key, pressed and released as the panel does; a key that starts a
    // program returns when the program stops. The result is the number of steps it ran.
    int64_t Click(int16_t intCode) {
        const int64_t intBefore = keys.stepsRun();
        keys.Click(intCode);
        return keys.stepsRun() - intBefore;
    }

    // Hands one complete code to the dispatcher, as a key press does.
    void Code(const char* strCode) { keys.ExecuteCode(strCode); }

    clsOrvane engine;
    clsVirtualHost host;
    clsKeys keys{engine, host};
};

}  // namespace orvane
