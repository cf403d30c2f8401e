// The library of example programs: the headers of the listings, and the listings of a folder.
#include <algorithm>
#include <filesystem>
#include <string_view>
#include <vector>

#include "modExamples.h"
#include "modFile.h"
#include "modString.h"

namespace orvane {

namespace {

// A file larger than a listing may be is no example program.
constexpr std::size_t HeaderLimit = 1024 * 1024;
// How a listing's file name ends.
constexpr std::string_view ListingEnding = ".txt";

// The strip position of a label letter (A to E lower line, a to e upper line), or -1.
int Position(char c, bool& blnUpper) {
    blnUpper = c >= 'a' && c <= 'e';
    if (c >= 'A' && c <= 'E') return c - 'A';
    if (blnUpper) return c - 'a';
    return -1;
}

// The captions of a header's "Labels:" line ("A Go, B Step, a Set") into the strip's lower
// and upper rows.
void ReadLabels(const std::string& strItems, std::vector<std::string>& strLower,
                std::vector<std::string>& strUpper) {
    for (const std::string_view piece : StrPieces(strItems, ',')) {
        const std::string strItem = StrTrim(piece);
        bool blnUpper = false;
        const int p = strItem.empty() ? -1 : Position(strItem[0], blnUpper);
        if (p < 0 || (strItem.size() > 1 && strItem[1] != ' ')) continue;
        // A ";" would split the caption in two.
        std::string strCaption = strItem.size() > 1 ? StrTrim(strItem.substr(2)) : "";
        std::replace(strCaption.begin(), strCaption.end(), ';', ' ');
        (blnUpper ? strUpper : strLower)[p] = strCaption;
    }
}

}  // namespace

ExampleProgram ReadExampleHeader(const std::string& strFile, const std::string& strText) {
    ExampleProgram program;
    program.strFile = strFile;
    std::vector<std::string> strLower(5), strUpper(5);
    // Without a stream: the window lists the examples, and a first stream builds the whole
    // C++ locale.
    for (std::string_view line : StrPieces(strText, '\n')) {
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (!line.starts_with('#')) break;  // the header ends at the first step
        const std::string strContent = StrTrim(line.substr(1));
        if (program.strTitle.empty() && !line.starts_with("#>")) {
            program.strTitle = strContent;
        } else if (strContent.starts_with("Labels:")) {
            ReadLabels(strContent.substr(7), strLower, strUpper);
        }
    }
    if (program.strTitle.empty()) program.strTitle = std::filesystem::path(strFile).stem();
    program.strLabels = StrJoin(strLower, ";");
    program.strFunctions = StrJoin(strUpper, ";");
    return program;
}

std::vector<ExampleProgram> ExamplePrograms(const std::string& strFolder) {
    std::vector<ExampleProgram> programs;
    for (const std::string& strFile : FolderFiles(strFolder, ListingEnding)) {
        // One that cannot be read is listed by its file name; loading it tells why.
        std::string strText, strReason;
        ReadWholeFile(strFile, HeaderLimit, strText, strReason);
        programs.push_back(ReadExampleHeader(strFile, strText));
    }
    std::sort(programs.begin(), programs.end(),
              [](const ExampleProgram& a, const ExampleProgram& b) {
                  return a.strTitle != b.strTitle ? a.strTitle < b.strTitle : a.strFile < b.strFile;
              });
    return programs;
}

bool HasExamplePrograms(const std::string& strFolder) {
    // Through the system's own calls: this runs at every start, where std::filesystem's code
    // cost memory.
    return FolderHasFile(strFolder, ListingEnding);
}

}  // namespace orvane
