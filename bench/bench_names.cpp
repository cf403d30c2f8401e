// Loading a card costs the same whatever key names it holds. Three program cards of the same
// size are loaded: one with random names; one whose names all fall on the same slots of an
// open-addressing table hashed with a seeded FNV-1a on the low 16 bits (the kind of table the
// documents once used, where such a file took seconds to load); and one whose names share a
// long beginning, the worst case for a sorted index. Their times should stay near one another.
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "clsKeys.h"
#include "clsOrvane.h"
#include "clsVirtualHost.h"
#include "modLoadBench.h"
#include "modNumber.h"

namespace {

constexpr std::size_t CardSize = 512 * 1024;
constexpr uint64_t Prime = 0x100000001b3ULL;
constexpr uint64_t Basis = 0xcbf29ce484222325ULL;
constexpr uint64_t Low16 = 0xFFFF;

const std::string Head =
    "[Machine]\r\nSimulator=Orvane\r\n[Program]\r\nPrecision=2\r\nDisplay=0\r\nMode=1\r\n"
    "001=31 25 11 \r\n002=01 \r\n003=61 \r\n004=35 22 \r\n[Notes]\r\n";
// The section of the notes in such a table: 0 the lines before a header, 1 Machine, 2 Program.
constexpr uint64_t NotesSection = 3;

uint64_t Step(uint64_t hash, unsigned char c) {
    return (hash ^ c) * Prime;
}

// The inverse of the prime modulo 2^64, by Newton's iteration.
uint64_t InversePrime() {
    uint64_t inverse = Prime;
    for (int i = 0; i < 6; ++i)
        inverse *= 2 - Prime * inverse;
    return inverse;
}

// A name of the notes section that the seeded FNV-1a sends to slot `target` (low 16 bits): a
// distinct beginning, then three characters searched for. Only lower-case letters, digits and
// punctuation, so that a table that folds letter case sees the same bytes.
std::string CollidingName(int intNumber, uint64_t target) {
    static const uint64_t inverse = InversePrime();
    const std::string start = "k" + std::to_string(intNumber) + "_";
    uint64_t hash = Basis ^ ((NotesSection + 1) * 0x9E3779B97F4A7C15ULL);
    for (char c : start)
        hash = Step(hash, static_cast<unsigned char>(c));
    const uint64_t wanted = (target * inverse) & Low16;  // the state before the last multiply
    static const std::string middle = "abcdefghijklmnopqrstuvwxyz0123456789";
    for (char first : middle) {
        const uint64_t one = Step(hash, static_cast<unsigned char>(first));
        for (char second : middle) {
            const uint64_t two = Step(one, static_cast<unsigned char>(second));
            if (((two ^ wanted) & 0xFF00) != 0) continue;
            const auto last = static_cast<unsigned char>((two ^ wanted) & 0xFF);
            if (last < 0x21 || last > 0x7E || last == '=' || (last >= 'A' && last <= 'Z')) {
                continue;
            }
            return start + first + second + static_cast<char>(last);
        }
    }
    return start + "none";
}

std::string RandomName(std::mt19937& random, std::size_t length) {
    static const std::string letters = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::uniform_int_distribution<std::size_t> pick(0, letters.size() - 1);
    std::string name;
    for (std::size_t i = 0; i < length; ++i)
        name += letters[pick(random)];
    return name;
}

enum class Names { Random, Colliding, SharedStart };

// A program card of CardSize bytes with the program of four steps and notes of that kind.
std::string WriteCard(Names kind) {
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("orvane-bench-names-" + std::to_string(::getpid()) + "-" +
                               std::to_string(static_cast<int>(kind)) + ".crd"))
                                 .string();
    std::ofstream out(path, std::ios::binary);
    out << Head;
    std::size_t size = Head.size();
    std::mt19937 random(7);
    const std::string shared(200, 's');
    for (int n = 0; size < CardSize; ++n) {
        std::string name;
        if (kind == Names::Colliding) name = CollidingName(n, 0x1234);
        if (kind == Names::Random) name = RandomName(random, 10);
        if (kind == Names::SharedStart) name = shared + std::to_string(n);
        const std::string line = name + "=1\r\n";
        out << line;
        size += line.size();
    }
    return path;
}

const std::string& Card(Names kind) {
    static const std::vector<std::string> files = {
        WriteCard(Names::Random), WriteCard(Names::Colliding), WriteCard(Names::SharedStart)};
    return files[static_cast<std::size_t>(kind)];
}

void LoadCard(benchmark::State& state, Names kind) {
    orvane::LoadCardRepeatedly(state, Card(kind));
}

void BM_LoadRandomNames(benchmark::State& state) {
    LoadCard(state, Names::Random);
}
BENCHMARK(BM_LoadRandomNames)->Unit(benchmark::kMillisecond);

void BM_LoadCollidingNames(benchmark::State& state) {
    LoadCard(state, Names::Colliding);
}
BENCHMARK(BM_LoadCollidingNames)->Unit(benchmark::kMillisecond);

void BM_LoadNamesWithASharedStart(benchmark::State& state) {
    LoadCard(state, Names::SharedStart);
}
BENCHMARK(BM_LoadNamesWithASharedStart)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    for (Names kind : {Names::Random, Names::Colliding, Names::SharedStart})
        std::filesystem::remove(Card(kind));
    benchmark::Shutdown();
    return 0;
}
