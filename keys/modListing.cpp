// The mnemonic table, the reader of instructions and listings, and the import and export.
#include "modListing.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <unordered_map>
#include <utility>

#include "clsOrvane.h"
#include "modFile.h"
#include "modInstructions.h"
#include "modString.h"

namespace orvane {

namespace {

// A listing is a few kilobytes; anything far larger is not one and is not read.
constexpr std::uintmax_t ListingFileLimit = 1024 * 1024;

// The key codes column is as wide as the longest code, "31 25 11".
constexpr std::size_t CodesWidth = 8;

// The instructions that are not a family of registers, labels, flags or digits: the stored
// form, then the canonical mnemonic and the other spellings read, separated by "|".
struct Spelling {
    const char* strCode;
    const char* strNames;
};

constexpr Spelling Fixed[] = {
    // Number entry and the stack.
    {"83 ", ".|,"},
    {"43 ", "EEX"},
    {"42 ", "CHS|+/-"},
    {"41 ", "ENTER|ENTER^|ENT|ENTER↑"},
    {"44 ", "CLX"},
    {"35 82 ", "LSTX|LASTX"},
    // "X<>Y" is the panel's legend of the test X≠Y, so the exchange is spelled with "<->".
    {"35 52 ", "X<->Y|X-Y|SWAP|X⇄Y|X↔Y"},
    {"35 53 ", "RDN|RV|R↓"},
    {"35 54 ", "RUP|R^|R↑"},
    // Arithmetic and the elementary functions.
    {"51 ", "-"},
    {"61 ", "+"},
    {"71 ", "*|×"},
    {"81 ", "/|÷"},
    {"31 82 ", "%"},
    {"32 82 ", "%CH|DELTA%"},
    {"35 62 ", "1/x"},
    {"35 63 ", "y^x|YX|Y**X"},
    {"35 64 ", "ABS"},
    {"31 54 ", "SQRT|√X|√|VX"},
    {"32 54 ", "x^2|X2|X²|X**2"},
    {"35 73 ", "PI|π"},
    {"35 81 ", "N!|X!|FACT"},
    {"31 83 ", "INT"},
    {"32 83 ", "FRAC"},
    {"31 24 ", "RND"},
    {"35 41 ", "DEG"},
    {"35 42 ", "RAD"},
    {"35 43 ", "GRD|GRAD"},
    // Trigonometric, logarithmic and conversion functions.
    {"31 62 ", "SIN"},
    {"32 62 ", "ASIN|SIN-1|SIN^-1|ARCSIN|SIN⁻¹|SIN-¹"},
    {"31 63 ", "COS"},
    {"32 63 ", "ACOS|COS-1|COS^-1|ARCCOS|COS⁻¹|COS-¹"},
    {"31 64 ", "TAN"},
    {"32 64 ", "ATAN|TAN-1|TAN^-1|ARCTAN|TAN⁻¹|TAN-¹"},
    {"31 52 ", "LN"},
    {"32 52 ", "e^x|EX|EXP"},
    {"31 53 ", "LOG"},
    {"32 53 ", "10^x|10X|ALOG"},
    // The panel prints "->R" twice; bare, it means polar to rectangular, and the conversion
    // to radians is spelled out.
    {"31 72 ", "->R|→R|P->R"},
    {"32 72 ", "->P|→P|R->P"},
    {"31 73 ", "->DEG|->D|→D|R->D"},
    {"32 73 ", "->RAD|→RAD|D->R"},
    {"31 74 ", "->H|→H"},
    {"32 74 ", "->H.MS|→H.MS|->HMS"},
    {"35 83 ", "H.MS+|HMS+"},
    // Statistics.
    {"21 ", "E+|Σ+|S+"},
    {"35 21 ", "E-|Σ-|S-"},
    {"31 21 ", "MEAN|XBAR|x̄"},
    {"32 21 ", "SDEV|S|SD"},
    // Registers that the keys name without a register group.
    {"35 33 ", "STO I"},
    {"35 34 ", "RCL I"},
    {"35 24 ", "X<>I|X<->I|X-I|X⇄I|X↔I"},
    {"31 34 ", "ISZ|ISZ I"},
    {"31 33 ", "DSZ|DSZ I"},
    {"32 34 ", "ISZ (i)"},
    {"32 33 ", "DSZ (i)"},
    {"31 42 ", "P<>S|P<->S|P-S|P⇄S"},
    {"31 43 ", "CL REG|CLRG"},
    // Display format.
    {"23 24 ", "DSP (i)"},
    {"31 23 ", "FIX"},
    {"32 23 ", "SCI"},
    {"35 23 ", "ENG"},
    // Tests: each with its "?", and also as the panel prints it.
    {"31 51 ", "X=0?|X=0"},
    {"31 61 ", "X<>0?|X<>0|X#0?|X!=0?|X≠0?|X≠0"},
    {"31 71 ", "X<0?|X<0"},
    {"31 81 ", "X>0?|X>0"},
    {"32 51 ", "X=Y?|X=Y"},
    {"32 61 ", "X<>Y?|X<>Y|X#Y?|X!=Y?|X≠Y?|X≠Y"},
    {"32 71 ", "X<=Y?|X<=Y|X≤Y?|X≤Y"},
    {"32 81 ", "X>Y?|X>Y"},
    // Program control.
    {"22 24 ", "GTO (i)"},
    {"31 22 24 ", "GSB (i)"},
    {"35 22 ", "RTN"},
    {"84 ", "R/S|RS|STOP"},
    // Timed displays and cards.
    {"35 72 ", "PSE|PAUSE"},
    {"35 74 ", "REG"},
    {"31 84 ", "-X-"},
    {"32 84 ", "STK"},
    {"35 84 ", "SPACE|SPC"},
    {"31 41 ", "W/DATA|WDATA"},
    {"32 41 ", "MERGE"},
};

// The register groups by the names the keys give them.
struct Named {
    int intGroup;
    const char* strName;
};
constexpr Named Registers[] = {{0, "0"},  {1, "1"},  {2, "2"},  {3, "3"},  {4, "4"},
                               {5, "5"},  {6, "6"},  {7, "7"},  {8, "8"},  {9, "9"},
                               {11, "A"}, {12, "B"}, {13, "C"}, {14, "D"}, {15, "E"}};
constexpr Named LowerLabels[] = {{11, "a"}, {12, "b"}, {13, "c"}, {14, "d"}, {15, "e"}};

// A spelling as the lookup compares it: without blanks, in upper case. With blnLabelCase a
// last letter a to e keeps its case, since "LBL a" and "LBL A" are different labels.
std::string Spelled(std::string_view strText, bool blnLabelCase) {
    std::string strKey;
    for (char c : strText) {
        if (c != ' ' && c != '\t') strKey += c;
    }
    for (std::size_t i = 0; i < strKey.size(); ++i) {
        const char c = strKey[i];
        const bool blnLabel = blnLabelCase && i + 1 == strKey.size() && c >= 'a' && c <= 'e';
        if (c >= 'a' && c <= 'z' && !blnLabel) strKey[i] = static_cast<char>(c - 'a' + 'A');
    }
    return strKey;
}

// The table and its two indexes, built once.
class clsNames {
  public:
    clsNames() {
        AddDigits();
        AddRegisters();
        AddLabels();
        AddFlagsAndFormats();
        for (const Spelling& fixed : Fixed)
            Add(fixed.strCode, fixed.strNames);
        Index();
    }

    std::vector<Mnemonic> entries;
    std::unordered_map<std::string, std::size_t> byCode;
    std::unordered_map<std::string, std::string> byName;  // a Spelled spelling: stored form

  private:
    // The first name is the canonical one, the others are spellings also read.
    void Add(const std::string& strCode, std::string_view strNames) {
        std::size_t bar = strNames.find('|');
        entries.push_back({strCode, std::string(strNames.substr(0, bar))});
        while (bar != std::string_view::npos) {
            strNames.remove_prefix(bar + 1);
            bar = strNames.find('|');
            aliases.emplace_back(std::string(strNames.substr(0, bar)), strCode);
        }
    }
    void Alias(const std::string& strCode, const std::string& strName) {
        aliases.emplace_back(strName, strCode);
    }

    void AddDigits() {
        for (int d = 0; d <= 9; ++d)
            Add(StrGroup(d), std::string(1, static_cast<char>('0' + d)));
    }
    void AddRegisters() {
        const std::pair<const char*, const char*> forms[] = {
            {"33 ", "STO"},     {"34 ", "RCL"},     {"33 51 ", "STO-"},
            {"33 61 ", "STO+"}, {"33 71 ", "STO*"}, {"33 81 ", "STO/"},
        };
        for (const auto& [strPrefix, strName] : forms) {
            const std::string strOp = strName;
            for (const Named& reg : Registers)
                Add(strPrefix + StrGroup(reg.intGroup), strOp + " " + reg.strName);
            Add(strPrefix + StrGroup(24), strOp + " (i)");
        }
        for (const Named& reg : Registers) {
            Alias("33 71 " + StrGroup(reg.intGroup), std::string("STO× ") + reg.strName);
            Alias("33 81 " + StrGroup(reg.intGroup), std::string("STO÷ ") + reg.strName);
        }
        Alias("33 71 24 ", "STO× (i)");
        Alias("33 81 24 ", "STO÷ (i)");
        // The (i) key alone is recorded as RCL (i).
        Alias("34 24 ", "(i)");
    }
    void AddLabels() {
        for (const Named& reg : Registers) {
            const std::string strGroup = StrGroup(reg.intGroup);
            Add("31 25 " + strGroup, std::string("LBL ") + reg.strName);
            Add("22 " + strGroup, std::string("GTO ") + reg.strName);
            Add("31 22 " + strGroup, std::string("GSB ") + reg.strName);
        }
        for (const Named& label : LowerLabels) {
            const std::string strGroup = StrGroup(label.intGroup);
            const std::string strLetter = label.strName;
            Add("32 25 " + strGroup, "LBL " + strLetter + "|LBL f " + strLetter);
            Add("22 31 " + strGroup, "GTO " + strLetter + "|GTO f " + strLetter);
            Add("32 22 " + strGroup, "GSB " + strLetter + "|GSB f " + strLetter);
        }
    }
    void AddFlagsAndFormats() {
        for (int n = 0; n <= 3; ++n) {
            const std::string strFlag = std::to_string(n);
            Add("35 51 " + StrGroup(n), "SF " + strFlag);
            Add("35 61 " + StrGroup(n), "CF " + strFlag);
            Add("35 71 " + StrGroup(n), "F? " + strFlag);
        }
        for (int d = 0; d <= 9; ++d)
            Add("23 " + StrGroup(d), "DSP " + std::to_string(d));
    }

    // Canonical names first, so that no other spelling can take one of them; then the other
    // spellings; then every spelling with its label letter folded, for "lbl F A" and "sto a".
    void Index() {
        std::sort(entries.begin(), entries.end(),
                  [](const Mnemonic& a, const Mnemonic& b) { return a.strCode < b.strCode; });
        for (std::size_t i = 0; i < entries.size(); ++i) {
            byCode.emplace(entries[i].strCode, i);
            byName.emplace(Spelled(entries[i].strName, true), entries[i].strCode);
        }
        for (const auto& [strName, strCode] : aliases)
            byName.emplace(Spelled(strName, true), strCode);
        for (const Mnemonic& entry : entries)
            byName.emplace(Spelled(entry.strName, false), entry.strCode);
        for (const auto& [strName, strCode] : aliases)
            byName.emplace(Spelled(strName, false), strCode);
        aliases.clear();
    }

    std::vector<std::pair<std::string, std::string>> aliases;  // spelling, stored form
};

const clsNames& Names() {
    static const clsNames names;
    return names;
}

bool IsCodeGroup(std::string_view strToken) {
    return strToken.size() == 2 && IsDigit(strToken[0]) && IsDigit(strToken[1]);
}

// The stored form that one to three key-code groups make, or empty.
std::string FromCodes(const std::vector<std::string_view>& groups) {
    if (groups.empty() || groups.size() > 3) return {};
    std::string strText;
    for (std::string_view strGroup : groups) {
        strText += strGroup;
        strText += ' ';
    }
    const Instruction* entry = FindInstruction(strText);
    if (entry == nullptr || !Names().byCode.contains(entry->strStored)) return {};
    return entry->strStored;
}

std::string FromName(std::string_view strName) {
    const auto& byName = Names().byName;
    auto found = byName.find(Spelled(strName, true));
    if (found == byName.end()) found = byName.find(Spelled(strName, false));
    return found == byName.end() ? std::string() : found->second;
}

std::vector<std::string_view> Tokens(std::string_view strLine) {
    std::vector<std::string_view> tokens;
    std::size_t i = 0;
    while (i < strLine.size()) {
        while (i < strLine.size() && (strLine[i] == ' ' || strLine[i] == '\t'))
            ++i;
        const std::size_t start = i;
        while (i < strLine.size() && strLine[i] != ' ' && strLine[i] != '\t')
            ++i;
        if (i > start) tokens.push_back(strLine.substr(start, i - start));
    }
    return tokens;
}

// ---- Reading a listing ----------------------------------------------------------------

// The text of a line without its comment: "#" at the start or after a blank begins one, so
// that a spelling such as "X#0?" stays whole.
std::string_view WithoutComment(std::string_view strLine) {
    for (std::size_t i = 0; i < strLine.size(); ++i) {
        if (strLine[i] == '#' && (i == 0 || strLine[i - 1] == ' ' || strLine[i - 1] == '\t')) {
            return strLine.substr(0, i);
        }
    }
    return strLine;
}

// A user's text in a message, cut short when it is long.
std::string Quoted(std::string_view strText) {
    constexpr std::size_t Longest = 40;
    if (strText.size() <= Longest) return "\"" + std::string(strText) + "\"";
    return "\"" + std::string(strText.substr(0, Longest)) + "...\"";
}

// One line of a listing, read into its parts.
struct ListingLineParts {
    int intNumber = 0;  // 0: no step number
    std::vector<std::string_view> codes;
    std::string_view strName;
};

ListingLineParts Split(std::string_view strLine) {
    ListingLineParts parts;
    const std::vector<std::string_view> tokens = Tokens(strLine);
    std::size_t i = 0;
    if (i < tokens.size()) {
        std::string_view strFirst = tokens[i];
        if (strFirst.ends_with(':')) strFirst.remove_suffix(1);
        if (strFirst.size() == 3 && std::all_of(strFirst.begin(), strFirst.end(), IsDigit)) {
            parts.intNumber = std::stoi(std::string(strFirst));
            // "000" is a number too, but no step: mark it so that it is refused.
            if (parts.intNumber == 0) parts.intNumber = -1;
            ++i;
        }
    }
    while (i < tokens.size() && IsCodeGroup(tokens[i]))
        parts.codes.push_back(tokens[i++]);
    if (i < tokens.size()) {
        const std::size_t start = tokens[i].data() - strLine.data();
        parts.strName = strLine.substr(start);
        while (!parts.strName.empty() &&
               (parts.strName.back() == ' ' || parts.strName.back() == '\t')) {
            parts.strName.remove_suffix(1);
        }
    }
    return parts;
}

std::string JoinCodes(const std::vector<std::string_view>& codes) {
    std::string strText;
    for (std::string_view strGroup : codes) {
        if (!strText.empty()) strText += ' ';
        strText += strGroup;
    }
    return strText;
}

// The stored form of a line's instruction, or the reason it has none.
bool LineInstruction(const ListingLineParts& parts, std::string& strCode, std::string& strWhy) {
    std::string strFromCodes;
    if (!parts.codes.empty()) {
        if (parts.codes.size() > 3) {
            strWhy = "too many key codes: " + JoinCodes(parts.codes);
            return false;
        }
        strFromCodes = FromCodes(parts.codes);
        if (strFromCodes.empty()) {
            strWhy = "key codes " + JoinCodes(parts.codes) + " are not a program step";
            return false;
        }
    }
    std::string strFromName;
    if (!parts.strName.empty()) {
        strFromName = FromName(parts.strName);
        if (strFromName.empty()) {
            strWhy = "unknown instruction " + Quoted(parts.strName);
            return false;
        }
    }
    if (strFromCodes.empty() && strFromName.empty()) {
        strWhy = "no instruction after the step number";
        return false;
    }
    if (!strFromCodes.empty() && !strFromName.empty() && strFromCodes != strFromName) {
        strWhy = "key codes " + JoinCodes(parts.codes) + " do not match " + Quoted(parts.strName);
        return false;
    }
    strCode = strFromCodes.empty() ? strFromName : strFromCodes;
    return true;
}

// Steps an import leaves empty hold this until the program is written around them.
constexpr const char* Placeholder = "84 ";

void WriteProgram(clsOrvane& engine, const std::vector<std::string>& program) {
    // As the Load command: a running program stops first.
    engine.busy(false);
    const bool blnRun = engine.run();
    engine.run(false);
    engine.cl_prgm();
    for (const std::string& strCode : program)
        engine.ins(strCode.empty() ? Placeholder : strCode);
    // `ins` cannot store an empty step; the gaps are emptied once `used` stands past them.
    for (std::size_t n = 1; n <= program.size(); ++n) {
        if (!program[n - 1].empty()) continue;
        engine.counter(static_cast<int16_t>(n));
        engine.step(std::string());
    }
    engine.run(blnRun);
    engine.counter(0);
    engine.error(0);
}

}  // namespace

// ---- The mnemonic table -----------------------------------------------------------------

const std::vector<Mnemonic>& MnemonicTable() {
    return Names().entries;
}

std::string_view MnemonicOf(std::string_view strCode) {
    const clsNames& names = Names();
    auto found = names.byCode.find(std::string(strCode));
    if (found == names.byCode.end()) {
        // A code kept as keyed, such as "31 07 " from a card, is the stored form's twin.
        const std::string strTrimmed = StrTrim(strCode);
        if (strTrimmed.empty()) return {};
        const Instruction* entry = FindInstruction(strTrimmed + " ");
        if (entry == nullptr) return {};
        found = names.byCode.find(entry->strStored);
        if (found == names.byCode.end()) return {};
    }
    return names.entries[found->second].strName;
}

std::string ReadInstruction(std::string_view strText) {
    const std::vector<std::string_view> tokens = Tokens(strText);
    if (tokens.empty()) return {};
    if (std::all_of(tokens.begin(), tokens.end(), IsCodeGroup)) return FromCodes(tokens);
    return FromName(strText);
}

// ---- Listing text -------------------------------------------------------------------------

std::string StepNumber(int intStep) {
    char strNumber[16];  // room for any int, so that no step number is ever cut
    std::snprintf(strNumber, sizeof strNumber, "%03d", intStep);
    return strNumber;
}

std::string ListingLine(int16_t intStep, std::string_view strCode) {
    std::string strCodes = StrTrim(strCode);
    const std::string_view strName = MnemonicOf(strCode);
    std::string strLine = StepNumber(intStep) + "  " + strCodes;
    if (strName.empty()) return strLine;
    if (strCodes.size() < CodesWidth) strLine.append(CodesWidth - strCodes.size(), ' ');
    strLine += "  ";
    strLine += strName;
    return strLine;
}

std::vector<ListingRow> ListingRows(const clsOrvane& engine) {
    std::vector<ListingRow> rows;
    const int16_t intLast = std::min(engine.used(), engine.steps());
    for (int16_t n = 1; n <= intLast; ++n) {
        const std::string& strStep = engine.programStep(n);
        if (strStep.find_first_not_of(' ') == std::string::npos) continue;
        rows.push_back({n, ListingLine(n, strStep)});
    }
    return rows;
}

std::string ProgramListing(const clsOrvane& engine) {
    std::string strText;
    for (const ListingRow& row : ListingRows(engine)) {
        strText += row.strLine;
        strText += '\n';
    }
    return strText;
}

// ---- Reading and importing ----------------------------------------------------------------

bool ReadListing(std::string_view strText, int16_t intSteps, std::vector<std::string>& steps,
                 std::string& strError) {
    if (strText.starts_with("\xEF\xBB\xBF")) strText.remove_prefix(3);  // an editor's BOM
    std::vector<std::string> program;
    int intLine = 0;
    std::size_t start = 0;
    while (start <= strText.size()) {
        std::size_t end = strText.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = strText.size();
        std::string_view strLine = strText.substr(start, end - start);
        // CR LF is one line break, a lone CR or LF another.
        start = end + (strText.substr(end).starts_with("\r\n") ? 2 : 1);
        ++intLine;

        const ListingLineParts parts = Split(WithoutComment(strLine));
        if (parts.intNumber == 0 && parts.codes.empty() && parts.strName.empty()) continue;
        const auto fail = [&](const std::string& strWhy) {
            strError = "line " + std::to_string(intLine) + ": " + strWhy;
            return false;
        };

        int intStep = static_cast<int>(program.size()) + 1;
        if (parts.intNumber < 0) return fail("step 000 holds no instruction");
        if (parts.intNumber > 0) {
            if (parts.intNumber < intStep) {
                return fail("step " + StepNumber(parts.intNumber) + " is out of order (after " +
                            StepNumber(intStep - 1) + ")");
            }
            intStep = parts.intNumber;
        }
        if (intStep > intSteps) return fail("more than " + std::to_string(intSteps) + " steps");
        std::string strCode, strWhy;
        if (!LineInstruction(parts, strCode, strWhy)) return fail(strWhy);
        program.resize(intStep);
        program[intStep - 1] = std::move(strCode);
    }
    if (program.empty()) {
        strError = "the listing holds no program step";
        return false;
    }
    steps = std::move(program);
    return true;
}

bool ImportListing(clsOrvane& engine, std::string_view strText, std::string& strError) {
    std::vector<std::string> program;
    if (!ReadListing(strText, engine.steps(), program, strError)) return false;
    WriteProgram(engine, program);
    return true;
}

bool ImportListingFile(clsOrvane& engine, const std::string& strFile, std::string& strError) {
    std::string strText, strReason;
    if (!ReadWholeFile(strFile, ListingFileLimit, strText, strReason)) {
        strError = "Cannot read " + strFile + ": " + strReason;
        return false;
    }
    return ImportListing(engine, strText, strError);
}

bool ExportListingFile(const clsOrvane& engine, const std::string& strFile, std::string& strError) {
    if (ReplaceFile(strFile, ProgramListing(engine))) return true;
    strError = "cannot write " + strFile;
    return false;
}

}  // namespace orvane
