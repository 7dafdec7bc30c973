// localStorage through the page's JavaScript library (page_storage.js).
#include "programs/page_editor/page_storage.h"

#include <cstdlib>

#include <nlohmann/json.hpp>

extern "C" {
// Hands keys to the imported storage functions as null-terminated copies, and moves values as a
// pointer with a length, so a value may hold zero bytes. Buffers that come back belong to the
// caller here: each is copied into C++ strings or parsed, then released with free.
int wendleStorageSet(const char* key, const unsigned char* bytes, int length);
unsigned char* wendleStorageGet(const char* key, int* length);
void wendleStorageRemove(const char* key);
char* wendleStorageKeys(const char* prefix);
}

namespace wendle::page_storage {

bool store(std::string_view key, std::string_view bytes) {
    return wendleStorageSet(std::string(key).c_str(), reinterpret_cast<const unsigned char*>(bytes.data()),
                            static_cast<int>(bytes.size())) != 0;
}

std::optional<std::string> load(std::string_view key) {
    int length = 0;
    unsigned char* bytes = wendleStorageGet(std::string(key).c_str(), &length);
    if (bytes == nullptr) return std::nullopt;
    // The length is what ends the text; the buffer is not searched for a terminator.
    std::string text(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(length));
    std::free(bytes);
    return text;
}

void forget(std::string_view key) { wendleStorageRemove(std::string(key).c_str()); }

std::vector<std::string> keysStartingWith(std::string_view prefix) {
    char* text = wendleStorageKeys(std::string(prefix).c_str());
    // With exceptions off, malformed text parses to a discarded value, which is no array, so the
    // list comes back empty.
    const nlohmann::json keys = nlohmann::json::parse(text, nullptr, false);
    std::free(text);
    std::vector<std::string> found;
    if (!keys.is_array()) return found;
    for (const auto& key : keys) {
        if (key.is_string()) found.push_back(key.get<std::string>());
    }
    return found;
}

}  // namespace wendle::page_storage
