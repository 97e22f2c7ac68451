#pragma once
// The folder of the example data files: $XDG_DATA_HOME/Vek/Beispiele, by default
// ~/.local/share/Vek/Beispiele. When that folder does not exist (the program runs from its build
// tree and was never installed), the examples shipped in the source tree are used instead.
#include <string>

namespace vek {

std::string Beispielordner();

}  // namespace vek
