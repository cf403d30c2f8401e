// orvane-cli: the calculator driven from a shell, without a window (see headless/modCommandLine.h).
#include <iostream>
#include <string>
#include <vector>

#include "modCommandLine.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    return orvane::RunCommandLine(args, std::cout, std::cerr);
}
