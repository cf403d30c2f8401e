// The pieces of a step: the display text `output` (kept, whole and fractional X), the three
// formatters, RoundSig (also against the library's way and on whole numbers), and a key's
// code carried out (ExecuteCode) for a digit and for an operation.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "clsBenchMachine.h"
#include "modNumber.h"
#include "modRounding.h"

namespace orvane {
namespace {

// Sixteen values of each kind, so that a loop over them defeats the kept display text.
using Values = std::array<double, 16>;
constexpr Values Wholes = {0,    1,     7,     12,     99,      100,     876,      -2499,
                           1000, 12345, 65536, -99999, 1234567, 2500000, 87654321, 9999999999};
constexpr Values Fractions = {
    0.5,          0.1,  2.0 / 3,     3.14159265359, -2.5, 1234.5,           0.001,   6.02214e23,
    -6.02214e-23, 1e-5, 2499.995302, 1.41421356237, 0.3,  3.33333333333e98, -0.0625, 123456.789};

// Registers 0 to 15 take the values, read from a program file as the Load command reads it.
bool Fill(clsBenchMachine& machine, const Values& values) {
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / "orvane_bench_registers.prg";
    {
        std::ofstream out(file, std::ios::binary);
        out << "[Machine]\r\nSimulator=Orvane\r\n[Registers]\r\n";
        for (std::size_t r = 0; r < values.size(); ++r)
            out << "R" << (r < 10 ? "0" : "") << r << "=" << NumberToFileText(values[r]) << "\r\n";
    }
    std::string strFile = file.string();
    const bool failed = machine.engine.restore(strFile);
    std::filesystem::remove(file);
    return !failed && machine.engine.registerValue(6) == values[6];
}

// Reads the display after recalling each register in turn: a new X every time.
void OutputOf(benchmark::State& state, const Values& values, int16_t format) {
    clsBenchMachine machine;
    if (!Fill(machine, values)) {
        state.SkipWithError("the registers did not load");
        return;
    }
    machine.engine.display(format);
    int16_t r = 0;
    for (auto _ : state) {
        machine.engine.rcl(r);
        benchmark::DoNotOptimize(machine.engine.output());
        r = static_cast<int16_t>((r + 1) % 16);
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_OutputWholeFix(benchmark::State& state) {
    OutputOf(state, Wholes, 0);
}
void BM_OutputFractionFix(benchmark::State& state) {
    OutputOf(state, Fractions, 0);
}
void BM_OutputFractionSci(benchmark::State& state) {
    OutputOf(state, Fractions, 1);
}
void BM_OutputFractionEng(benchmark::State& state) {
    OutputOf(state, Fractions, 2);
}
BENCHMARK(BM_OutputWholeFix);
BENCHMARK(BM_OutputFractionFix);
BENCHMARK(BM_OutputFractionSci);
BENCHMARK(BM_OutputFractionEng);

// The display read again while X stays, as after GTO, LBL or STO in a program.
void BM_OutputKept(benchmark::State& state) {
    clsBenchMachine machine;
    for (const char* code : {"02 ", "41 ", "03 ", "81 "})
        machine.Code(code);  // 2 / 3
    for (auto _ : state)
        benchmark::DoNotOptimize(machine.engine.output());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_OutputKept);

// The formatters on their own, at 4 decimals and the display's width.
template <std::string (clsOrvane::*Formatter)(double, int16_t, int16_t) const>
void FormatterOf(benchmark::State& state, const Values& values) {
    clsOrvane engine;
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize((engine.*Formatter)(values[i], 4, 10));
        i = (i + 1) % values.size();
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_FormatFixedWhole(benchmark::State& state) {
    FormatterOf<&clsOrvane::FormatFixed>(state, Wholes);
}
void BM_FormatFixed(benchmark::State& state) {
    FormatterOf<&clsOrvane::FormatFixed>(state, Fractions);
}
void BM_FormatScientific(benchmark::State& state) {
    FormatterOf<&clsOrvane::FormatScientific>(state, Fractions);
}
void BM_FormatEngineering(benchmark::State& state) {
    FormatterOf<&clsOrvane::FormatEngineering>(state, Fractions);
}
BENCHMARK(BM_FormatFixedWhole);
BENCHMARK(BM_FormatFixed);
BENCHMARK(BM_FormatScientific);
BENCHMARK(BM_FormatEngineering);

// RoundSig at the display's 10 digits and the results' 12.
void BM_RoundSig(benchmark::State& state) {
    const auto digits = static_cast<int16_t>(state.range(0));
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(RoundSig(Fractions[i], digits));
        i = (i + 1) % Fractions.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RoundSig)->Arg(10)->Arg(12);

// The same rounding the library's way only, through std::to_chars at every value: what
// RoundSig's quick 15-digit form (QuickDigits15) saves on fractions.
void BM_RoundSigByText(benchmark::State& state) {
    const auto digits = static_cast<int16_t>(state.range(0));
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(RoundSigByText(Fractions[i], digits));
        i = (i + 1) % Fractions.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RoundSigByText)->Arg(10)->Arg(12);

// A result rounded to 12 digits, on whole numbers as loop counters make them: RoundKept's
// short way against RoundSig's.
template <double (*Round)(double, int16_t)>
void BM_RoundWholes(benchmark::State& state) {
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Round(Wholes[i], 12));
        i = (i + 1) % Wholes.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RoundWholes<RoundKept>)->Name("BM_RoundKeptWholes");
BENCHMARK(BM_RoundWholes<RoundSig>)->Name("BM_RoundSigWholes");

// A digit key by hand: five digits and then CLX, so that the entry never reaches its limit;
// every key counts as an item.
void BM_ExecuteKeyDigit(benchmark::State& state) {
    clsBenchMachine machine;
    int count = 0;
    for (auto _ : state) {
        machine.Code(count < 5 ? "05 " : "44 ");
        count = count < 5 ? count + 1 : 0;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ExecuteKeyDigit);

// An operation by hand: + on a stack of ones, so X counts up in whole numbers.
void BM_ExecuteKeyAdd(benchmark::State& state) {
    clsBenchMachine machine;
    for (const char* code : {"01 ", "41 ", "41 ", "41 "})
        machine.Code(code);
    for (auto _ : state)
        machine.Code("61 ");
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ExecuteKeyAdd);

// An operation on fractions: x^2 and SQRT in turn, in the savage loop's way.
void BM_ExecuteKeySquareRoot(benchmark::State& state) {
    clsBenchMachine machine;
    for (const char* code : {"02 ", "31 54 "})
        machine.Code(code);
    bool square = true;
    for (auto _ : state) {
        machine.Code(square ? "32 54 " : "31 54 ");
        square = !square;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ExecuteKeySquareRoot);

}  // namespace
}  // namespace orvane
