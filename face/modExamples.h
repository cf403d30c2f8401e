// The library of example programs: text listings whose header says what each one does. The
// first comment line is the program's title, and a line "Labels: A GCD, B LCM, a SWAP" gives
// the captions of the label strip (A to E on the lower line, a to e on the upper one).
//
// The keystroke layer loads one as a program card (modExampleCard).
#pragma once

#include <string>
#include <vector>

namespace orvane {

struct ExampleProgram {
    std::string strFile;
    std::string strTitle;
    std::string strLabels;     // five captions for A to E, separated by ";"
    std::string strFunctions;  // five captions for f a to f e
};

// The title and captions from a listing's header; the title is the file's name when the
// listing has no header.
ExampleProgram ReadExampleHeader(const std::string& strFile, const std::string& strText);

// The listings (*.txt) of a folder, sorted by title; none when the folder does not exist.
std::vector<ExampleProgram> ExamplePrograms(const std::string& strFolder);
// Whether the folder holds a listing, without reading any.
bool HasExamplePrograms(const std::string& strFolder);

}  // namespace orvane
