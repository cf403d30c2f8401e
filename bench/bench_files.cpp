// Loading a large card: the Load command on a 4 MiB program card, read once and parsed once,
// and the memory its document keeps, as a multiple of the file's size.
#include <malloc.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "clsKeys.h"
#include "clsOrvane.h"
#include "clsVirtualHost.h"
#include "modFile.h"
#include "modLoadBench.h"
#include "modNumber.h"

namespace {

// A program card of 4 MiB: the program and its captions, then short keys no loader asks for,
// the worst case for the memory each line costs.
const std::string& LargeCard() {
    static const std::string strFile = [] {
        const std::string path = (std::filesystem::temp_directory_path() /
                                  ("orvane-bench-" + std::to_string(::getpid()) + ".crd"))
                                     .string();
        std::ofstream out(path, std::ios::binary);
        const std::string head =
            "[Machine]\r\nSimulator=Orvane\r\n[Program]\r\nPrecision=2\r\nDisplay=0\r\n"
            "Mode=1\r\n001=31 25 11 \r\n002=01 \r\n003=61 \r\n004=35 22 \r\n"
            "Labels=ADD;;;;\r\n[Notes]\r\n";
        out << head;
        std::size_t size = head.size();
        char line[32];
        for (int n = 0; size < orvane::IniFileLimit - 64; ++n) {
            const int length = std::snprintf(line, sizeof line, "K%07d=1\r\n", n);
            out.write(line, length);
            size += static_cast<std::size_t>(length);
        }
        return path;
    }();
    return strFile;
}

void BM_LoadLargeCard(benchmark::State& state) {
    orvane::LoadCardRepeatedly(state, LargeCard());
}
BENCHMARK(BM_LoadLargeCard)->Unit(benchmark::kMillisecond);

// The memory a loaded document keeps, per byte of its file (a counter, not a time).
void BM_DocumentMemory(benchmark::State& state) {
    const std::string& strFile = LargeCard();
    const double size = static_cast<double>(std::filesystem::file_size(strFile));
    double ratio = 0;
    for (auto _ : state) {
        const std::size_t before = mallinfo2().uordblks;
        orvane::clsIniFile document;
        document.load(strFile);
        ratio = static_cast<double>(mallinfo2().uordblks - before) / size;
        benchmark::DoNotOptimize(document);
    }
    state.counters["bytes_per_file_byte"] = ratio;
}
BENCHMARK(BM_DocumentMemory)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    std::filesystem::remove(LargeCard());
    benchmark::Shutdown();
    return 0;
}
