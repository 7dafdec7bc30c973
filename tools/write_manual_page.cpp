// Writes wendle(6) from the program's own option table, for the build to install.
// Called as: write_manual_page OUTPUT
#include <fstream>
#include <iostream>

#include "app/command_line.h"
#include "app/manual_page.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: write_manual_page OUTPUT\n";
        return 2;
    }
    const wendle::ManualFacts facts{WENDLE_VERSION, WENDLE_RELEASE_DATE, WENDLE_DATA_BESIDE_PROGRAM,
                                    WENDLE_INSTALLED_DATA};
    std::ofstream out(argv[1], std::ios::binary);
    out << wendle::manualPage(wendle::describeOptions(), facts);
    if (!out.flush()) {
        std::cerr << "write_manual_page: cannot write " << argv[1] << '\n';
        return 1;
    }
    return 0;
}
