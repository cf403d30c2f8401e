// The trace tape's lines and the ring that keeps the newest of them.
#include <algorithm>
#include <cerrno>

#include "clsTape.h"
#include "modFile.h"
#include "modListing.h"
#include "modString.h"

namespace orvane {

namespace {

// X stands right-aligned in a column this wide, so that the numbers of a tape line up the way
// they do on the display.
constexpr std::size_t XWidth = 15;

// The widest mnemonic, which sets where X begins.
std::size_t NameWidth() {
    static const std::size_t intWidth = [] {
        std::size_t intWidest = 0;
        for (const Mnemonic& entry : MnemonicTable())
            intWidest = std::max(intWidest, entry.strName.size());
        return intWidest;
    }();
    return intWidth;
}

// The codes that are carried out but never stored have no mnemonic in the listing.
std::string_view UnstoredName(std::string_view strCode) {
    if (strCode == "35 25 ") return "BST";
    if (strCode == "31 44 ") return "CL PRGM";
    if (strCode == "35 44 ") return "DEL";
    return {};
}

// The name of a code: its mnemonic, or its key codes where it has none.
void AppendName(std::string& strLine, std::string_view strCode, std::string_view strName) {
    if (strName.empty()) strName = MnemonicOf(strCode);
    if (strName.empty()) strName = UnstoredName(strCode);
    if (strName.empty()) {
        strLine += StrTrim(strCode);
    } else {
        strLine += strName;
    }
}

void AppendX(std::string& strLine, std::size_t intStart, std::string_view strX) {
    while (!strX.empty() && strX.back() == ' ')
        strX.remove_suffix(1);
    if (strX.empty()) return;
    const std::size_t intColumn = intStart + clsTape::Width();
    const std::size_t intEnd = strLine.size() + 1 + strX.size();
    strLine.append(intEnd <= intColumn ? intColumn - strLine.size() - strX.size() : 1, ' ');
    strLine += strX;
}

}  // namespace

std::size_t clsTape::Width() {
    return 5 + NameWidth() + XWidth;
}

clsTape::clsTape(std::size_t intLines) : intCapacity(std::max<std::size_t>(intLines, 1)) {}

void clsTape::Step(int16_t intStep, std::string_view strCode) {
    intPending = Pending::Step;
    intPendingStep = intStep;
    strPendingCode = strCode;
    strPendingName.clear();
}

void clsTape::Key(std::string_view strCode, std::string_view strName) {
    intPending = Pending::Key;
    strPendingCode = strCode;
    strPendingName = strName;
}

void clsTape::Flush(std::string_view strX) {
    if (intPending == Pending::None) return;
    std::string& strLine = NextLine();
    if (intPending == Pending::Step) {
        strLine += StepNumber(intPendingStep);
        intLastStep = intPendingStep;
    } else {
        strLine += "   ";
    }
    const std::size_t intStart = strLine.size() - 3;
    strLine += "  ";
    AppendName(strLine, strPendingCode, strPendingName);
    AppendX(strLine, intStart, strX);
    intPending = Pending::None;
    Written(strLine);
}

void clsTape::Start(int16_t intStep) {
    Mark("run from", intStep);
}

void clsTape::Pause() {
    Mark("pause at", intLastStep);
}

void clsTape::Stop(int16_t intCounter, bool blnLimit) {
    Mark("stop at", intCounter, blnLimit ? ", step limit" : "");
}

void clsTape::Error() {
    Mark("error at", intLastStep);
}

void clsTape::Mark(std::string_view strWhat, int16_t intStep, std::string_view strAfter) {
    std::string& strLine = NextLine();
    strLine += "-- ";
    strLine += strWhat;
    strLine += ' ';
    strLine += StepNumber(intStep);
    strLine += strAfter;
    Written(strLine);
}

const std::string& clsTape::line(std::size_t i) const {
    return lines[(intOldest + i) % intCapacity];
}

std::string clsTape::Text() const {
    std::string strText;
    for (std::size_t i = 0; i < intSize; ++i) {
        strText += line(i);
        strText += '\n';
    }
    return strText;
}

void clsTape::Clear() {
    intOldest = 0;
    intSize = 0;
    intPending = Pending::None;
}

std::string& clsTape::NextLine() {
    const std::size_t intSlot = (intOldest + intSize) % intCapacity;
    if (intSize == intCapacity) {
        intOldest = (intOldest + 1) % intCapacity;  // the oldest line gives way
    } else {
        ++intSize;
    }
    ++intTotal;
    if (intSlot == lines.size()) lines.emplace_back();  // the ring grows until it is full
    std::string& strLine = lines[intSlot];
    strLine.clear();  // keeps its buffer
    return strLine;
}

void clsTape::Written(const std::string& strLine) {
    if (onLine) onLine(strLine);
}

bool SaveTapeFile(const clsTape& tape, const std::string& strFile, std::string& strError) {
    if (ReplaceFile(strFile, tape.Text())) return true;
    // The window shows the message and escapes what the name may hold.
    const int cause = errno;
    strError = "Cannot write to " + FileBareName(strFile) + "\nIt may be write protected.\n" +
               SystemReason(cause);
    return false;
}

}  // namespace orvane
