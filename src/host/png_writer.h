// Writes an indexed-colour picture as a PNG file: each pixel's value is its palette index.
#pragma once

#include <filesystem>

#include "host/indexed_picture.h"

namespace wendle {

// Throws std::runtime_error naming the file when it cannot be written.
void writeIndexedPng(const std::filesystem::path& path, const IndexedPicture& picture);

}  // namespace wendle
