// Writes an indexed-colour picture as a PNG file: each pixel's value is its palette index.
#pragma once

#include <filesystem>
#include <string>

#include "host/indexed_picture.h"

namespace wendle {

// Throws std::runtime_error naming the file when it cannot be written.
void writeIndexedPng(const std::filesystem::path& path, const IndexedPicture& picture);

// The same file's bytes, for a writer that saves them its own way. Throws
// std::invalid_argument for a picture that is not a valid indexed one.
std::string encodeIndexedPng(const IndexedPicture& picture);

}  // namespace wendle
