// Random bytes as an INI file and as a card, program and state file.
//
// Whatever the bytes, the reader must answer without crashing, a write must read back, and
// `restore` must either refuse the file or leave a machine the rest of the program can work
// with: finite registers within the calculator's range, steps of digits and blanks, settings
// in range.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "clsOrvane.h"
#include "modFile.h"
#include "modPanelConfiguration.h"

namespace {

using orvane::clsIniFile;
using orvane::clsOrvane;

void Check(bool condition) {
    if (!condition) std::abort();
}

void FuzzReader(std::string_view bytes) {
    clsIniFile file;
    file.parse(bytes);
    for (const char* section : {"Machine", "Registers", "Program", ""}) {
        for (const char* key : {"Simulator", "R00", "001", "Flag 0", "Labels", ""}) {
            Check(file.read(section, key, "d").size() <= orvane::IniValueLength);
        }
    }
    // A written key reads back, and the text holds it after a reparse.
    const std::string value(bytes.substr(0, 40));
    if (file.write("Program", "Labels", value)) {
        clsIniFile again;
        again.parse(file.text());
        Check(again.read("Program", "Labels", "") == file.read("Program", "Labels", ""));
    }
}

// The panel's machine with continuous memory, so that a state file's memory is read too.
void Configure(clsOrvane& m) {
    orvane::ConfigureMachine(m);
    m.continuous(true);
}

void CheckMachine(clsOrvane& m) {
    for (int16_t i = 0; i < m.registers(); ++i) {
        const double value = m.registerValue(i);
        Check(std::isfinite(value) && std::fabs(value) < 1e100);
    }
    for (int16_t i = 1; i <= m.steps(); ++i) {
        const std::string& code = m.programStep(i);
        Check(code.size() <= 80);
        Check(code.find_first_not_of("0123456789 ") == std::string::npos);
    }
    Check(m.used() >= 0 && m.used() <= m.steps());
    Check(m.precision() >= 0 && m.precision() <= 9);
    Check(m.display() <= 2 && m.mode() <= 2);
}

// The bytes as the contents of each kind of file, read in memory as a file would be read:
// nothing is written to disk, so the fuzzer runs at full speed and leaves nothing behind.
void FuzzRestore(std::string_view bytes) {
    clsIniFile file;
    // A file over the limit reads as empty, as clsIniFile::load refuses it.
    if (bytes.size() <= orvane::IniFileLimit) file.parse(bytes);
    for (const char* kind : {"crd", "prg", "ini"}) {
        clsOrvane machine;
        Configure(machine);
        machine.onMessage([](const std::string&) {});
        machine.restore(file, kind);
        CheckMachine(machine);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    FuzzReader(bytes);
    FuzzRestore(bytes);
    return 0;
}
