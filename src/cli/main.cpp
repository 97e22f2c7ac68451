#include <iostream>

int main() {
    std::cerr << "vek-rechnen: noch keine Verfahren\n";
    return 2;
}
