// The measure of a load: a card read by a fresh machine, as the panel menu's Load reads it,
// again and again, counted in bytes of the file a second.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "clsKeys.h"
#include "clsOrvane.h"
#include "clsVirtualHost.h"
#include "modNumber.h"

namespace orvane {

// Loads the card of four steps at every iteration; an error when it is not read whole.
inline void LoadCardRepeatedly(benchmark::State& state, const std::string& strFile) {
    SetDecimalSeparator('.');
    for (auto _ : state) {
        clsOrvane engine;
        clsVirtualHost host;
        host.blnRecord = false;
        clsKeys keys(engine, host);
        keys.Configure();
        if (!keys.LoadFile(strFile) || engine.used() != 4) state.SkipWithError("not loaded");
    }
    state.SetBytesProcessed(state.iterations() *
                            static_cast<int64_t>(std::filesystem::file_size(strFile)));
}

}  // namespace orvane
