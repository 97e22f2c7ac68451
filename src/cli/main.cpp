#include <unistd.h>

#include <iostream>
#include <string>
#include <vector>

#include "cli/lauf.h"

int main(int argc, char** argv) {
    const std::vector<std::string> argumente(argv + 1, argv + argc);
    return vek::VekRechnen(argumente, std::cin, std::cout, std::cerr, nullptr, isatty(STDERR_FILENO) == 1);
}
