// Fuzz target: run codes and links, which come from strangers as share codes do. A code is
// read whole or refused with a ShareCodeError that says "run code refused"; one that is
// read writes back to itself, so only one text reads as each run.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "share/run_code.h"
#include "share/share_link.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace wendle;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string code = runCodeInText(text);
    RunCode run;
    try {
        run = readRunCode(code);
    } catch (const ShareCodeError& error) {
        if (std::string_view(error.what()).find("run code refused: ") != 0) std::abort();
        return 0;
    }
    if (run.level < 1 || run.level > 22 || run.keys.empty()) std::abort();
    if (run.cells) {
        for (const char cell : *run.cells) {
            if (cell < '0' || cell > '5') std::abort();
        }
    }
    if (runCodeOf(run) != code) std::abort();
    return 0;
}
