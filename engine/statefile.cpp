// The state file, cards and program files: `backup` writes the machine, `restore` reads it.
//
// The kind of file is told by its extension: "ini" the state file (switches, settings and,
// with continuous memory, the whole memory), "crd" a card (in PRGM mode a program card, in
// RUN mode a data card), "prg" a program file (program, settings, flags and registers).
// A save builds the whole file in memory and puts it in place in one rename, so the old file
// survives any failure. A load reads the whole file once, checks that this calculator wrote
// it and only then changes the machine, so a refused file changes nothing.
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string_view>

#include "clsOrvane.h"
#include "modFile.h"
#include "modNumber.h"
#include "modString.h"

namespace orvane {

namespace {

// The largest number the machine holds; a larger one read from a file is held at it.
constexpr double MachineLargest = 9.99999999999e99;

bool IsFileKind(const std::string& strKind) {
    return strKind == "crd" || strKind == "prg" || strKind == "ini";
}

const char* BoolText(bool value) {
    return value ? "True" : "False";
}

// A Boolean or integer key: a missing or unreadable value keeps the current one.
bool ReadBoolean(const clsIniFile& file, const char* strSection, const char* strKey, bool current) {
    return StrBooleanValue(file.read(strSection, strKey, "")).value_or(current);
}

int16_t ReadInteger(const clsIniFile& file, const char* strSection, const char* strKey,
                    int16_t current) {
    return StrIntegerValue(file.read(strSection, strKey, "")).value_or(current);
}

// Why a file could not be read, as a message tells it under the file's name.
std::string ProblemText(const clsIniFile& file) {
    switch (file.problem()) {
        case FileProblem::Denied:
            return "Permission denied.";
        case FileProblem::TooLarge:
            return "The file is larger than 4 MiB.";
        case FileProblem::NotAFile:
            return "It is not a file.";
        default:
            return file.systemError() != 0 ? SystemReason(file.systemError())
                                           : "The file could not be read.";
    }
}

std::string StepKey(int number) {
    char key[16];
    std::snprintf(key, sizeof key, "%03d", number);
    return key;
}

std::string FlagKey(int number) {
    return "Flag " + std::to_string(number);
}

// The decimal order of the first significant digit of a number text ("123" 2, "0.05" -2),
// the exponent included; only asked for numbers beyond the range of a double.
long DecimalOrder(std::string_view number) {
    const std::size_t exponentAt = number.find_first_of("eE");
    const std::string_view mantissa = number.substr(0, exponentAt);
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t first = mantissa.find_first_of("123456789");
    long order = 0;
    if (first != std::string_view::npos) {
        order = first < point ? static_cast<long>(point - first) - 1
                              : -static_cast<long>(first - point);
    }
    long exponent = 0;
    if (exponentAt != std::string_view::npos) {
        std::string_view digits = number.substr(exponentAt + 1);
        const bool negative = !digits.empty() && digits.front() == '-';
        if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) {
            digits.remove_prefix(1);
        }
        for (char c : digits)
            exponent = std::min(exponent * 10 + (c - '0'), 100000L);
        if (negative) exponent = -exponent;
    }
    return order + exponent;
}

// The number at the start of a text made of digits, points, signs and exponent letters, as
// far as it reads as one: "2.5" 2.5, "1-2" 1, "e5" and "" 0. Values beyond the machine's
// range are held in it as RoundSig holds results: at most 9.99999999999E+99, below 1E-99 0.
double NumberFromRun(std::string_view run) {
    bool negative = false;
    if (!run.empty() && (run.front() == '+' || run.front() == '-')) {
        negative = run.front() == '-';
        run.remove_prefix(1);
    }
    if (run.empty() || run.front() == '+' || run.front() == '-') return 0;
    double value = 0;
    const auto [end, error] = std::from_chars(run.data(), run.data() + run.size(), value);
    if (error == std::errc::result_out_of_range) {
        const long order = DecimalOrder(run.substr(0, static_cast<std::size_t>(end - run.data())));
        value = order >= 0 ? 1e300 : 0;
    } else if (error != std::errc()) {
        return 0;
    }
    if (negative) value = -value;
    if (value == 0) return 0;  // no negative zero in a register
    const double magnitude = std::fabs(value);
    if (magnitude > MachineLargest || magnitude < 1e-99) value = RoundSig(value, 12);
    return value;
}

// A register value: the longest run at its start of digits, ".", "+", "-" and the exponent
// letter (not as the last character), read as a number.
double RegisterFromText(std::string_view value) {
    std::size_t n = 0;
    for (; n < value.size(); ++n) {
        const char c = value[n];
        const bool exponent = (c == 'e' || c == 'E') && n + 1 < value.size();
        if (!IsDigit(c) && c != '.' && c != '+' && c != '-' && !exponent) break;
    }
    return NumberFromRun(value.substr(0, n));
}

// A step value: the run of digits and blanks at its start, trimmed, with one blank after it,
// so "31 22 11 ; f GSB A" gives "31 22 11 ". Empty when the run holds no digit.
std::string StepFromText(std::string_view value) {
    std::size_t n = 0;
    while (n < value.size() && (IsDigit(value[n]) || (value[n] == ' ' && n + 1 < value.size()))) {
        ++n;
    }
    const std::string code = StrTrim(value.substr(0, n));
    return code.empty() ? code : code + ' ';
}

}  // namespace

std::string RegisterKey(int number) {
    char key[16];
    std::snprintf(key, sizeof key, "R%02d", number);
    return key;
}

bool IsOwnFile(const clsIniFile& file) {
    return std::string_view(file.read("Machine", "Simulator", "")).starts_with(ProductName);
}

namespace {

// A card is a data card as soon as one of its registers has a value.
bool HoldsRegisters(const clsIniFile& file, int16_t registers) {
    for (int i = 0; i < registers; ++i) {
        if (!file.read("Registers", RegisterKey(i), "").empty()) return true;
    }
    return false;
}

}  // namespace

bool IsDataCard(const std::string& strFile, const clsIniFile& file, int16_t registers) {
    return FileExtension(strFile) == "crd" && HoldsRegisters(file, registers);
}

std::string NotAStateFile(const std::string& strFile) {
    const std::string strName = StrEscapeControls(strFile);
    const std::string kind = FileExtension(strFile);
    if (kind == "crd" || kind == "prg") {
        return strName + " is a card or program file, not a state file; it is left as it is.";
    }
    if (kind != "ini") {
        return strName +
               " is not a state file (a state file's name ends in .ini); it is left "
               "as it is.";
    }
    clsIniFile file;
    // Missing: a new state file. Unreadable: kept aside at the first save, never written over.
    if (file.load(strFile) != FileStatus::Read || IsOwnFile(file)) return {};
    return strName +
           " was not written by this calculator, so it is not used as a state file; "
           "it is left as it is.";
}

// ---- Writing ---------------------------------------------------------------------------

bool clsOrvane::backup(std::string& strFile, const FileKeys& programKeys,
                       const FileKeys& machineKeys) {
    strFile = StrTrim(strFile);
    // The state file by its name too: the shut-down names it.
    const bool stateFile = strFile.empty() || strFile == strStateFile;
    if (strFile.empty()) strFile = StateFileName();
    const std::string kind = FileExtension(strFile);
    bool failed = true;
    if (!IsFileKind(kind)) {
        Tell("Invalid program or file type.");
    } else if (KeepUnreadable(strFile)) {
        // Nothing is written over a state file that could not be read, under any name.
    } else {
        // The per-user folder of the state file may not exist before the first save.
        if (stateFile) CreateFolderFor(strFile);
        failed = !ReplaceFile(strFile, BackupText(kind, programKeys, machineKeys));
        if (failed) {
            const int cause = errno;
            Tell("Cannot write to " + StrEscapeControls(FileBareName(strFile)) +
                 "\nIt may be write protected.\n" + SystemReason(cause));
        }
    }
    EndOperation();
    blnAdvanceStep = true;
    return failed;
}

// True when the file is the state file that could not be read at start and it is still
// there: it is moved aside to NAME.unreadable first, and when that name is taken (by an
// earlier one, which is never replaced) nothing is written at all.
bool clsOrvane::KeepUnreadable(const std::string& strFile) {
    // By the file, not its name: "./orvane.ini" or a link to it is the same state file.
    if (strUnreadableState.empty() || !SameFile(strFile, strUnreadableState)) return false;
    const std::string strKept = strUnreadableState;
    struct stat info;
    if (::lstat(strKept.c_str(), &info) != 0) {
        strUnreadableState.clear();  // gone meanwhile: nothing left to keep
        return false;
    }
    const std::string strName = StrEscapeControls(FileBareName(strKept));
    if (MoveAside(strKept, strKept + ".unreadable")) {
        strUnreadableState.clear();
        Tell(strName + " could not be read and has been kept as \n" + strName +
             ".unreadable; the memory is saved in a new " + strName + ".");
        return false;
    }
    const std::string strCause = errno == EEXIST ? strName + ".unreadable exists already"
                                                 : "it could not be moved: " + SystemReason(errno);
    Tell(strName + " could not be read and is kept as it is \n(" + strCause +
         "); the memory was not saved.");
    return true;
}

// The file as writing it key by key would leave it: the sections in the order of their
// first key, Machine, Registers, Program, and then the caller's keys in Machine (a state
// file's) and in Program.
std::string clsOrvane::BackupText(const std::string& strKind, const FileKeys& programKeys,
                                  const FileKeys& machineKeys) const {
    clsIniFile file;
    file.write("Machine", "Simulator", ProductName);
    const bool ini = strKind == "ini";
    const bool prg = strKind == "prg";
    const bool crd = strKind == "crd";
    if (ini) WriteMachine(file, machineKeys);
    const bool memory = ini && blnContinuous;
    if (prg || (crd && !programMode) || memory) WriteRegisters(file, crd);
    if (prg || (crd && programMode) || memory) WriteProgram(file);
    for (const auto& [key, value] : programKeys)
        file.write("Program", key, value);
    return file.text();
}

bool IsMachineKey(std::string_view strKey) {
    for (const char* name : {"Simulator", "On", "Prgm", "Continuous", "Formatted", "Insert"}) {
        if (StrEqualNoCase(strKey, name)) return true;
    }
    return false;
}

void clsOrvane::WriteMachine(clsIniFile& file, const FileKeys& machineKeys) const {
    file.write("Machine", "On", BoolText(machineOn));
    file.write("Machine", "Prgm", BoolText(programMode));
    file.write("Machine", "Continuous", BoolText(blnContinuous));
    file.write("Machine", "Formatted", BoolText(blnFormatted));
    file.write("Machine", "Insert", BoolText(blnInsert));
    for (const auto& [key, value] : machineKeys)
        file.write("Machine", key, value);
}

void clsOrvane::WriteRegisters(clsIniFile& file, bool blnCard) const {
    // A data card always holds R00, so that it reads as a data card even when all is 0.
    const int count = std::min(intRegisters, intPermanent);
    for (int i = 0; i < count; ++i) {
        if (dataRegisters[i] != 0 || (blnCard && i == 0)) {
            file.write("Registers", RegisterKey(i), NumberToFileText(dataRegisters[i]));
        }
    }
}

void clsOrvane::WriteProgram(clsIniFile& file) const {
    file.write("Program", "Precision", std::to_string(intPrecision));
    file.write("Program", "Display", std::to_string(intDisplay));
    file.write("Program", "Mode", std::to_string(intMode));
    const int last = std::min<int>(EffectiveSteps(), intUsed);
    for (int i = 1; i <= last; ++i) {
        const std::string& code = programSteps[i];
        if (code.find_first_not_of(' ') != std::string::npos) {
            file.write("Program", StepKey(i), code);
        }
    }
    for (int i = 0; i < intFlags; ++i) {
        if (flagValues[i]) file.write("Program", FlagKey(i), "True");
    }
}

// ---- Reading ---------------------------------------------------------------------------

bool clsOrvane::restore(std::string& strFile) {
    clsIniFile document;
    return restore(strFile, document);
}

bool clsOrvane::restore(std::string& strFile, clsIniFile& document) {
    const bool failed = RestoreFile(strFile, document);
    EndOperation();
    blnAdvanceStep = true;
    return failed;
}

std::string clsOrvane::StateFileName() const {
    return strStateFile.empty() ? DefaultStateFile() : strStateFile;
}

bool clsOrvane::IsStateFile(const std::string& strFile) const {
    return SameFile(strFile, StateFileName());
}

// True, with the reason told, when the file cannot be read or was not written by this
// calculator.
bool clsOrvane::Refused(const std::string& strFile, const clsIniFile& file) const {
    const std::string strName = StrEscapeControls(FileBareName(strFile));
    if (file.status() == FileStatus::Unreadable) {
        Tell("Cannot read " + strName + "\n" + ProblemText(file));
        return true;
    }
    if (!IsOwnFile(file)) {
        Tell(ForeignFileMessage);
        return true;
    }
    return false;
}

bool clsOrvane::restore(const clsIniFile& file, const std::string& strKind) {
    // Contents read elsewhere are checked here, as RestoreFile checks a file it reads.
    bool failed = true;
    if (!IsFileKind(strKind))
        Tell("Invalid file type.");
    else if (!IsOwnFile(file))
        Tell(ForeignFileMessage);
    else
        failed = RestoreContents(file, strKind);
    EndOperation();
    blnAdvanceStep = true;
    return failed;
}

bool clsOrvane::RestoreFile(std::string& strFile, clsIniFile& file) {
    if (strFile.empty()) strFile = StateFileName();
    const std::string kind = FileExtension(strFile);
    if (!IsFileKind(kind)) {
        Tell("Invalid file type.");
        return true;
    }
    if (!file.loaded()) file.load(strFile);
    if (file.status() == FileStatus::Missing) {
        // Only with continuous memory was something expected; a missing state file then
        // means the memory is lost, which the display tells.
        if (blnContinuous && kind == "ini") intError = errMemoryLost;
        if (blnContinuous && kind != "ini") Tell("File not found.");
        return true;
    }
    if (Refused(strFile, file)) {
        // A state file that is there but cannot be read is kept, never written over.
        if (kind == "ini" && IsStateFile(strFile)) strUnreadableState = strFile;
        return true;
    }
    return RestoreContents(file, kind);
}

// The contents of a file of this calculator (the callers have checked that).
bool clsOrvane::RestoreContents(const clsIniFile& file, const std::string& kind) {
    if (kind == "ini") RestoreMachine(file);
    const bool dataCard = kind == "crd" && HoldsRegisters(file, intRegisters);
    const bool programCard = kind == "crd" && !dataCard;
    if (!programCard) RestoreRegisters(file);
    if (!dataCard) RestoreProgram(file);
    return false;
}

// The switches, the machine settings and the memory size; a file never makes memory smaller.
void clsOrvane::RestoreMachine(const clsIniFile& file) {
    blnContinuous = ReadBoolean(file, "Machine", "Continuous", blnContinuous);
    machineOn = ReadBoolean(file, "Machine", "On", machineOn);
    programMode = ReadBoolean(file, "Machine", "Prgm", programMode);
    blnFormatted = ReadBoolean(file, "Machine", "Formatted", blnFormatted);
    blnInsert = ReadBoolean(file, "Machine", "Insert", blnInsert);
    const int16_t fileSteps = ReadInteger(file, "Program", "Steps", intSteps);
    if (fileSteps > intSteps) steps(fileSteps);
    const int16_t fileRegisters = ReadInteger(file, "Program", "Registers", intRegisters);
    if (fileRegisters > intRegisters) registers(fileRegisters);
}

// Registers from the number in I upwards; those below keep their values, and a register
// missing in the file becomes 0.
void clsOrvane::RestoreRegisters(const clsIniFile& file) {
    const double start = std::floor(std::fabs(registerValue(intIndex)));
    if (!(start < intRegisters)) return;
    for (int k = static_cast<int>(start); k < intRegisters; ++k) {
        dataRegisters[k] = RegisterFromText(file.read("Registers", RegisterKey(k), "0"));
    }
}

// Display settings, the program after the current step, and the flags.
void clsOrvane::RestoreProgram(const clsIniFile& file) {
    // Stored without the setters' side effects, but held in range as the setters hold them.
    const int digits = std::abs(ReadInteger(file, "Program", "Precision", intPrecision));
    intPrecision = static_cast<int16_t>(digits <= 9 ? digits : 8);
    const int16_t format = ReadInteger(file, "Program", "Display", intDisplay);
    intDisplay = format >= 0 && format <= 2 ? static_cast<uint8_t>(format) : 0;
    const int16_t angle = ReadInteger(file, "Program", "Mode", intMode);
    intMode = angle >= 0 && angle <= 2 ? static_cast<uint8_t>(angle) : 1;

    // File step 001 lands after the current step. The steps up to the current one stay, and
    // so they stay in use: a later save must not drop them.
    intUsed = std::min(intUsed, intCounter);
    for (int k = intCounter + 1; k <= intSteps; ++k) {
        programSteps[k] = StepFromText(file.read("Program", StepKey(k - intCounter), ""));
        if (!programSteps[k].empty()) intUsed = static_cast<int16_t>(k);
    }
    ProgramChanged();
    for (int k = 0; k < intFlags; ++k) {
        flagValues[k] = StrBooleanValue(file.read("Program", FlagKey(k), "false")).value_or(false);
    }
    blnStackLift = false;
    EndEntry();
    intError = 0;
}

void clsOrvane::Tell(const std::string& strMessage) const {
    if (messageHandler) messageHandler(strMessage);
}

}  // namespace orvane
