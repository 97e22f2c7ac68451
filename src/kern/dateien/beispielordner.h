#pragma once
// The folder of the example data files: $XDG_DATA_HOME/Vek/Beispiele, by default
// ~/.local/share/Vek/Beispiele, where the first start copies the shipped examples. When that folder
// does not exist, the shipped examples (beispiele/ of the share folder) are used instead.
#include <string>

namespace vek {

std::string Beispielordner();
// $XDG_DATA_HOME/Vek/Beispiele (~/.local/share/Vek/Beispiele), whether it exists or not.
std::string BenutzerBeispielordner();

}  // namespace vek
