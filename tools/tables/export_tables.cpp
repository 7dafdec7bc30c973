// Prints the game's tables as one JSON document on standard output.
#include <cstdio>
#include <exception>
#include <iostream>

#include <nlohmann/json.hpp>

#include "declared_tables.h"
#include "observed_rules.h"

// Exits with 2 for unwanted arguments, 1 when building or writing fails, and 0 otherwise.
int main(int argc, char** argv) {
    if (argc > 1) {
        std::fprintf(stderr, "usage: %s\nPrints the game's tables as JSON for the level tools.\n", argv[0]);
        return 2;
    }
    try {
        nlohmann::json tables = wendle::tables::declaredTables();
        // `update` overwrites equal keys, so the two sets of top-level names must stay distinct.
        tables.update(wendle::tables::observedRules());
        std::cout << tables.dump(1) << "\n";
    } catch (const std::exception& error) {
        std::fprintf(stderr, "wendle_tables: %s\n", error.what());
        return 1;
    }
    // By default a failed write only marks the stream and throws nothing, so the `catch` would
    // miss it.
    return std::cout ? 0 : 1;
}
