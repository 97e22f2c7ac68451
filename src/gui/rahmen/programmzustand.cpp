#include "gui/rahmen/programmzustand.h"

namespace vek {

Programmzustand& Zustand() {
    static Programmzustand zustand;
    return zustand;
}

}  // namespace vek
