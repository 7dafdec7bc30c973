// Finding the pictures folder.
#include "host/pictures_folder.h"

#include <cstdlib>
#include <iostream>
#include <system_error>

#include "platform/read_limits.h"

namespace wendle {

namespace {

// Turns three environment strings into one absolute folder path, or none.
// picturesLookupFromEnvironment gathers the strings; picturesFolder tries the sources in order,
// reading the user-dirs text through fileText and passing it to picturesFolderInUserDirs, which
// itself touches no disk. A source that is missing, malformed or relative yields nothing, so the
// next one is tried. The functions share no state, and the folder returned may not exist yet.
constexpr std::string_view PicturesKey = "XDG_PICTURES_DIR";
constexpr std::string_view HomePrefix = "$HOME";
constexpr const char* UserDirsFile = "user-dirs.dirs";
constexpr const char* DefaultConfigFolder = ".config";
constexpr const char* DefaultPicturesFolder = "Pictures";

// The carriage return counts as a blank, so lines ending in CR LF parse like those ending in LF.
// The result is a view into the caller's text.
std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// The text between the quotes of "...", backslash escapes taken literally; none when the
// quotes do not close or anything but blanks follows.
std::optional<std::string> quotedValue(std::string_view text) {
    if (text.empty() || text.front() != '"') return std::nullopt;
    std::string value;
    for (std::size_t i = 1; i < text.size(); ++i) {
        const char c = text[i];
        // A backslash that is the last character has nothing to escape and is kept as it is; the
        // loop then ends with the quote still open, which gives none.
        if (c == '\\' && i + 1 < text.size()) {
            value += text[++i];
        } else if (c == '"') {
            if (!trimmed(text.substr(i + 1)).empty()) return std::nullopt;
            return value;
        } else {
            value += c;
        }
    }
    return std::nullopt;
}

std::optional<std::filesystem::path> folderOfValue(const std::string& value, const std::filesystem::path& home) {
    // The slash or the end must follow at once, so $HOMER/x is not taken for a folder under home;
    // it falls to the absolute test below and is refused.
    if (value.starts_with(HomePrefix) && (value.size() == HomePrefix.size() || value[HomePrefix.size()] == '/')) {
        if (home.empty() || !home.is_absolute()) return std::nullopt;
        // The slashes go because joining a path that starts with one would discard home: with home
        // /home/a, $HOME//Pics leaves Pics and gives /home/a/Pics.
        std::string rest = value.substr(HomePrefix.size());
        while (rest.starts_with('/')) rest.erase(0, 1);
        return rest.empty() ? home : home / rest;
    }
    std::filesystem::path folder(value);
    if (!folder.is_absolute()) return std::nullopt;
    return folder;
}

std::optional<std::filesystem::path> absolute(const std::string& value) {
    if (value.empty()) return std::nullopt;
    std::filesystem::path folder(value);
    if (!folder.is_absolute()) return std::nullopt;
    return folder;
}

// The file's text; none when it is missing, and none, said on standard error, when it
// is there but no file to read (a pipe, a folder, a huge file).
std::string fileText(const std::filesystem::path& path) {
    // Given an error code, exists does not throw; a path whose state cannot be read counts as
    // missing.
    std::error_code missing;
    if (!std::filesystem::exists(path, missing)) return {};
    try {
        return readRegularFile(path, read_limits::UserDirs);
    } catch (const FileReadError& error) {
        std::cerr << "wendle: " << error.what() << "; the pictures folder is the default one\n";
        return {};
    }
}

std::string environmentValue(const char* name) {
    const char* value = std::getenv(name);  // NOLINT(concurrency-mt-unsafe): nothing here sets the environment
    return value != nullptr ? value : "";
}

}  // namespace

std::optional<std::filesystem::path> picturesFolderInUserDirs(std::string_view text,
                                                              const std::filesystem::path& home) {
    std::optional<std::filesystem::path> found;
    while (!text.empty()) {
        const auto end = text.find('\n');
        const std::string_view line = trimmed(text.substr(0, end));
        // Cut before the checks below, so that a continue still moves on to the next line.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        if (!line.starts_with(PicturesKey)) continue;
        const std::string_view rest = trimmed(line.substr(PicturesKey.size()));
        // Also turns away longer names that passed the prefix test, such as XDG_PICTURES_DIRS.
        if (!rest.starts_with('=')) continue;
        const std::optional<std::string> value = quotedValue(trimmed(rest.substr(1)));
        if (!value) continue;
        // As in a shell's reading of the file, a later line wins.
        if (std::optional<std::filesystem::path> folder = folderOfValue(*value, home)) found = folder;
    }
    return found;
}

std::optional<std::filesystem::path> picturesFolder(const PicturesLookup& lookup) {
    if (std::optional<std::filesystem::path> named = absolute(lookup.picturesVariable)) return named;
    const std::optional<std::filesystem::path> home = absolute(lookup.home);
    std::optional<std::filesystem::path> config = absolute(lookup.configHome);
    if (!config && home) config = *home / DefaultConfigFolder;
    if (config) {
        const std::string text = fileText(*config / UserDirsFile);
        // Without a home the empty path makes $HOME lines unusable, while absolute ones still
        // count.
        if (auto folder = picturesFolderInUserDirs(text, home.value_or(std::filesystem::path()))) return folder;
    }
    if (home) return *home / DefaultPicturesFolder;
    return std::nullopt;
}

PicturesLookup picturesLookupFromEnvironment() {
    // All three are strings, so only this order ties each to its field in PicturesLookup.
    return {environmentValue("XDG_PICTURES_DIR"), environmentValue("XDG_CONFIG_HOME"), environmentValue("HOME")};
}

}  // namespace wendle
