// Program steps per second of RunProgram at the Very Fast speed, on the virtual-clock host:
// a counting loop, and the two benchmark programs run from their cards by the key A; the loop
// and the 8 queens also with the trace tape on. items_per_second is steps per second. At the
// end: the speed with the tape against the speed without it, from the medians.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "clsBenchMachine.h"

namespace orvane {
namespace {

constexpr int16_t KeyA = 11;

// A counting loop of whole numbers from 0: 1 +, DSZ and GTO back, `count` times.
std::string LoopListing(int count) {
    std::string strListing = "LBL A\n";
    for (char digit : std::to_string(count)) {
        strListing += digit;
        strListing += '\n';
    }
    return strListing + "STO I\n0\nLBL 1\n1\n+\nDSZ\nGTO 1\nRTN\n";
}

// Runs the program in memory from the key A, once per iteration, and checks its result.
template <typename Check>
void RunFromA(benchmark::State& state, clsBenchMachine& machine, Check check) {
    machine.keys.speed(Speed::VeryFast);
    int64_t intSteps = 0;
    for (auto _ : state) {
        intSteps += machine.Click(KeyA);
        if (!check(machine.engine)) {
            state.SkipWithError("the program ended with a wrong result");
            break;
        }
    }
    state.SetItemsProcessed(intSteps);
    state.counters["steps_per_run"] = static_cast<double>(intSteps) /
                                      static_cast<double>(std::max<int64_t>(state.iterations(), 1));
}

// The second argument, "tape", puts every step on the trace tape, which keeps its newest
// lines.
void BM_RunLoop(benchmark::State& state) {
    clsBenchMachine machine;
    machine.keys.taping(state.range(1) != 0);
    const int count = static_cast<int>(state.range(0));
    if (!machine.ImportText(LoopListing(count))) {
        state.SkipWithError("the loop listing does not read");
        return;
    }
    RunFromA(state, machine, [count](const clsOrvane& engine) {
        return engine.error() == 0 && engine.stackValue(0) == count;
    });
}
BENCHMARK(BM_RunLoop)
    ->ArgNames({"count", "tape"})
    ->ArgsProduct({{10000}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

// Eight queens: X ends with 876, the positions tried; the argument "tape" as above.
void BM_RunQueens(benchmark::State& state) {
    clsBenchMachine machine;
    machine.keys.taping(state.range(0) != 0);
    if (!machine.LoadCard("queens.crd")) {
        state.SkipWithError("queens.crd does not load");
        return;
    }
    RunFromA(state, machine, [](const clsOrvane& engine) {
        return engine.error() == 0 && engine.stackValue(0) == 876;
    });
}
BENCHMARK(BM_RunQueens)->ArgName("tape")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The accuracy-and-speed loop: X ends near 2500; its distance from 2500 is the error that
// 2499 passes through six functions gathered.
void BM_RunSavage(benchmark::State& state) {
    clsBenchMachine machine;
    if (!machine.LoadCard("savage.crd")) {
        state.SkipWithError("savage.crd does not load");
        return;
    }
    RunFromA(state, machine, [](const clsOrvane& engine) {
        return engine.error() == 0 && std::fabs(engine.stackValue(0) - 2500) < 0.01;
    });
    const double x = machine.engine.stackValue(0);
    state.counters["final_x"] = x;
    state.counters["error_from_2500"] = x - 2500;
}
BENCHMARK(BM_RunSavage)->Unit(benchmark::kMillisecond);

// The console's report, and the CPU time of every median kept by name for the ratios.
class clsRatioReporter : public benchmark::ConsoleReporter {
  public:
    // Colours only on a terminal, as the library's own report has them.
    clsRatioReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median") continue;
            cpu[run.run_name.str()] = run.GetAdjustedCPUTime();
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        for (const auto& [strWith, strWithout] :
             {std::pair<std::string, std::string>{"BM_RunLoop/count:10000/tape:1",
                                                  "BM_RunLoop/count:10000/tape:0"},
              {"BM_RunQueens/tape:1", "BM_RunQueens/tape:0"}}) {
            if (!cpu.contains(strWith) || !cpu.contains(strWithout)) continue;
            std::printf("%s: the trace tape runs at %.2f of the speed without it\n",
                        strWith.c_str(), cpu[strWithout] / cpu[strWith]);
        }
    }

  private:
    std::map<std::string, double> cpu;
};

}  // namespace
}  // namespace orvane

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    orvane::clsRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
