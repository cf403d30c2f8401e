// An example program (modExamples) loaded as a program card: the listing replaces the program,
// and the card with its captions slides onto the label strip.
#pragma once

#include <string>

#include "modExamples.h"

namespace orvane {

class clsKeys;

// Loads the program as a program card. False, with the reason, when the listing does not
// read; the machine is then as it was.
bool LoadExample(clsKeys& keys, const ExampleProgram& program, std::string& strError);

}  // namespace orvane
