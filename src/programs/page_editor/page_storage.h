// The page's localStorage as a store of named byte strings: where the editor in the page
// keeps its saved levels and proofs. Every call fails softly (storage off, full, or
// refused by the browser) and says so.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wendle::page_storage {

bool store(std::string_view key, std::string_view bytes);
std::optional<std::string> load(std::string_view key);
void forget(std::string_view key);
// Every key that starts with `prefix`.
std::vector<std::string> keysStartingWith(std::string_view prefix);

}  // namespace wendle::page_storage
