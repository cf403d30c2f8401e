// Writes the benchmark programs (the counting loop, the 8 queens, the tangent loop) as
// program cards: each listing imported into a calculator set up as the window sets it up,
// then saved by the engine in PRGM mode, so that the card is exactly what the calculator
// itself writes.
//
//   bench_cards [LISTINGS [CARDS]]   (default: tests/data/listings and bench/ of the sources)
#include <cstdio>
#include <filesystem>
#include <string>

#include "clsKeys.h"
#include "clsOrvane.h"
#include "clsVirtualHost.h"
#include "modListing.h"
#include "modNumber.h"

namespace {

bool WriteCard(const std::filesystem::path& listing, const std::filesystem::path& card) {
    orvane::clsOrvane engine;
    orvane::clsVirtualHost host;
    orvane::clsKeys keys(engine, host);
    keys.Configure();
    std::string strError;
    if (!orvane::ImportListingFile(engine, listing.string(), strError)) {
        std::fprintf(stderr, "bench_cards: %s\n", strError.c_str());
        return false;
    }
    engine.run(false);
    std::string strFile = card.string();
    engine.onMessage([](const std::string& strMessage) {
        std::fprintf(stderr, "bench_cards: %s\n", strMessage.c_str());
    });
    if (engine.backup(strFile)) return false;
    std::printf("%s: %d steps\n", strFile.c_str(), static_cast<int>(engine.used()));
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    orvane::SetDecimalSeparator('.');
    const std::filesystem::path source = ORVANE_BENCH_DIR;
    const std::filesystem::path listings =
        argc > 1 ? std::filesystem::path(argv[1]) : source.parent_path() / "tests/data/listings";
    const std::filesystem::path cards = argc > 2 ? std::filesystem::path(argv[2]) : source;
    bool ok = true;
    for (const char* name : {"count", "queens", "savage"}) {
        ok = WriteCard(listings / (std::string(name) + ".txt"),
                       cards / (std::string(name) + ".crd")) &&
             ok;
    }
    return ok ? 0 : 1;
}
