// localStorage through the page: bytes travel as strings of one character per byte, so
// any file round-trips whatever its encoding.
#include "programs/page_editor/page_storage.h"

#include <emscripten.h>

#include <cstdlib>

#include <nlohmann/json.hpp>

namespace wendle::page_storage {

namespace {

// clang-format off
EM_JS(int, storageSet, (const char* key, const unsigned char* bytes, int length), {
    let text = "";
    for (let i = 0; i < length; i += 1) text += String.fromCharCode(HEAPU8[bytes + i]);
    try {
        window.localStorage.setItem(UTF8ToString(key), text);
        return 1;
    } catch (error) {
        console.warn("wendle: cannot keep " + UTF8ToString(key) + " in the page: " + error);
        return 0;
    }
});
// The bytes in a buffer the caller frees, their count at `length`; null when missing.
EM_JS(unsigned char*, storageGet, (const char* key, int* length), {
    let text = null;
    try { text = window.localStorage.getItem(UTF8ToString(key)); } catch (error) { text = null; }
    if (text === null) return 0;
    const bytes = _malloc(Math.max(1, text.length));
    for (let i = 0; i < text.length; i += 1) HEAPU8[bytes + i] = text.charCodeAt(i) & 255;
    HEAP32[length >> 2] = text.length;
    return bytes;
});
EM_JS(void, storageRemove, (const char* key), {
    try { window.localStorage.removeItem(UTF8ToString(key)); } catch (error) { }
});
// The keys starting with the prefix, as a JSON array in a buffer the caller frees.
EM_JS(char*, storageKeys, (const char* prefix), {
    const start = UTF8ToString(prefix);
    const keys = [];
    try {
        for (let i = 0; i < window.localStorage.length; i += 1) {
            const key = window.localStorage.key(i);
            if (key !== null && key.startsWith(start)) keys.push(key);
        }
    } catch (error) {
        keys.length = 0;
    }
    const json = JSON.stringify(keys);
    const size = lengthBytesUTF8(json) + 1;
    const text = _malloc(size);
    stringToUTF8(json, text, size);
    return text;
});
// clang-format on

}  // namespace

bool store(std::string_view key, std::string_view bytes) {
    return storageSet(std::string(key).c_str(), reinterpret_cast<const unsigned char*>(bytes.data()),
                      static_cast<int>(bytes.size())) != 0;
}

std::optional<std::string> load(std::string_view key) {
    int length = 0;
    unsigned char* bytes = storageGet(std::string(key).c_str(), &length);
    if (bytes == nullptr) return std::nullopt;
    std::string text(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(length));
    std::free(bytes);
    return text;
}

void forget(std::string_view key) { storageRemove(std::string(key).c_str()); }

std::vector<std::string> keysStartingWith(std::string_view prefix) {
    char* text = storageKeys(std::string(prefix).c_str());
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
