// Program listings: programs as people print and share them, one step to a line with its step
// number, its key codes and the names of its keys ("001  31 25 11  LBL A").
//
// Every stored form of the instruction set (modInstructions) has exactly one canonical
// mnemonic, built in plain ASCII from the panel's legends. Reading goes the other way and is
// lenient: any letter case, blanks anywhere, the panel's own legends ("X=0", "X - I") and the
// spellings people commonly use ("SIN-1", "R v", "STO+5"), or the raw key codes ("31 07").
// Letter case matters in one place only: the label letters, where "LBL A" is the label of key A
// and "LBL a" that of f a (also written "LBL f a").
//
// An import reads the whole listing before it writes anything: a line that cannot be read
// stops it with "line N: ..." and the memory stays as it was. A listing that reads writes the
// program from step 001 on, as loading a program card does.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orvane {

class clsOrvane;

struct Mnemonic {
    std::string strCode;  // the stored form, "31 25 11 "
    std::string strName;  // its canonical mnemonic, "LBL A"
};

// Every stored form with its mnemonic, each once.
const std::vector<Mnemonic>& MnemonicTable();

// The mnemonic of a step's key-code text, also of a code kept in its keyed form ("31 07 " is
// LN); empty for a text that is no stored form.
std::string_view MnemonicOf(std::string_view strCode);

// The stored form of one instruction written as a mnemonic or as key codes ("LBL A", "lbl A",
// "31 25 11", "31 07"); empty when the text names none.
std::string ReadInstruction(std::string_view strText);

// ---- Listing text -------------------------------------------------------------------------

// A step number as listings and the tape show it: three digits ("007"), and every digit of a
// larger number.
std::string StepNumber(int intStep);

// The line of one step: the step number with three digits, the key codes, the mnemonic, in
// aligned columns. A code that is no stored form gets no mnemonic.
std::string ListingLine(int16_t intStep, std::string_view strCode);

struct ListingRow {
    int16_t intStep;
    std::string strLine;
};
// The lines of the program in memory: every non-empty step from 001 to the last one in use.
std::vector<ListingRow> ListingRows(const clsOrvane& engine);
// The same lines, each ended by a line break.
std::string ProgramListing(const clsOrvane& engine);

// ---- Reading and importing ----------------------------------------------------------------

// Reads a listing for a memory of intSteps steps. Each line is an optional step number (three
// digits, in rising order; a gap leaves empty steps), the key codes and the mnemonic, either
// of which may be missing; blank lines and comments from "#" on are skipped. On success
// `steps` holds the program from step 001 on ("" for an empty step) and the result is true;
// otherwise strError is "line N: ..." (or says that the listing holds no step).
bool ReadListing(std::string_view strText, int16_t intSteps, std::vector<std::string>& steps,
                 std::string& strError);

// Reads the listing and, only when all of it reads, replaces the program with it: steps from
// 001 on, `used` on the last one, the counter on step 000, no pending returns, a running
// program stopped. The mode, the registers, the stack and the settings stay.
bool ImportListing(clsOrvane& engine, std::string_view strText, std::string& strError);

// The same from a text file, and the listing written to one (replaced in one step, so a
// failure leaves an old file as it was). strError tells why, when the result is false.
bool ImportListingFile(clsOrvane& engine, const std::string& strFile, std::string& strError);
bool ExportListingFile(const clsOrvane& engine, const std::string& strFile, std::string& strError);

}  // namespace orvane
