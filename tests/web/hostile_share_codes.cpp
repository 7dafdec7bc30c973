// Prints the hostile share codes (tests/support/hostile_share_codes.h) of a data folder,
// one a line: the code, a tab, its name. The page's proof-check test and benchmark check
// them in the browser.
// Usage: hostile_share_codes DATA_FOLDER
#include <iostream>

#include "support/hostile_share_codes.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: hostile_share_codes DATA_FOLDER\n";
        return 2;
    }
    for (const auto& [name, code] : wendle::hostile::hostileCodes(argv[1])) std::cout << code << '\t' << name << '\n';
    return 0;
}
