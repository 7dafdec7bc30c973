// The editor's keys do what the README's key table says each does: the table's keys are
// read from the README itself, so a key moved in either place fails here.
#include "editor/keys.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>

#include "editor/grid.h"

namespace wendle {
namespace {

using Command = EditorCommand;

// What the README's rows say, key by key (letters the README gives in lower case work in
// either case, but for t and T).
const std::map<std::string, EditorKey> ReadmeMeaning{
    {"1", {Command::SetCell, '1'}},     {"2", {Command::SetCell, '2'}},   {"3", {Command::SetCell, '3'}},
    {"4", {Command::SetCell, '4'}},     {"5", {Command::SetCell, '5'}},   {"0", {Command::SetCell, EmptyCell}},
    {"f", {Command::Fill, 0}},          {"b", {Command::Rectangle, 0}},   {"x", {Command::Clear, 0}},
    {"o", {Command::CopyLevel, 0}},     {"u", {Command::Undo, 0}},        {"r", {Command::Redo, 0}},
    {"t", {Command::TestPlay, 0}},      {"T", {Command::RestartTest, 0}}, {"g", {Command::TestFromCursor, 0}},
    {"v", {Command::ToggleOverlay, 0}}, {"s", {Command::Save, 0}},        {"c", {Command::Convert, 0}},
    {"l", {Command::ShareLink, 0}},     {"h", {Command::Help, 0}},
};

// The single-character keys in the first column of the README's editor key table.
std::set<std::string> readmeKeys() {
    std::ifstream in(std::string(WENDLE_SOURCE_DATA) + "/../README.md");
    std::set<std::string> keys;
    bool inTable = false;
    const std::regex key("`([^`])`");
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("| key | in the editor |", 0) == 0)
            inTable = true;
        else if (inTable && line.rfind('|', 0) != 0)
            break;
        if (!inTable) continue;
        const std::string first = line.substr(0, line.find('|', 1));
        for (std::sregex_iterator it(first.begin(), first.end(), key), end; it != end; ++it) keys.insert((*it)[1]);
        if (first.find("`1` - `5`") != std::string::npos)
            for (char digit = '2'; digit < '5'; ++digit) keys.insert(std::string(1, digit));
    }
    return keys;
}

bool sameKey(const std::optional<EditorKey>& found, const EditorKey& expected) {
    return found && found->command == expected.command && found->code == expected.code;
}

TEST(EditorKeyTable, EveryKeyOfTheReadmeDoesWhatItSays) {
    const std::set<std::string> keys = readmeKeys();
    std::set<std::string> described;
    for (const auto& [keystroke, meaning] : ReadmeMeaning) described.insert(keystroke);
    EXPECT_EQ(keys, described) << "the README's key table and this test name other keys";
    for (const auto& [keystroke, meaning] : ReadmeMeaning) {
        EXPECT_TRUE(sameKey(editorKeyFor(keystroke), meaning)) << keystroke;
        const char other = static_cast<char>(std::toupper(static_cast<unsigned char>(keystroke[0])));
        if (keystroke != "t" && keystroke != "T" && other != keystroke[0])
            EXPECT_TRUE(sameKey(editorKeyFor(std::string(1, other)), meaning)) << other << " (Caps Lock)";
    }
}

TEST(EditorKeyTable, NamedKeysDoWhatTheReadmeSays) {
    EXPECT_TRUE(sameKey(editorKeyFor(std::string{'\0', ';'}), {Command::Help, 0})) << "F1";
    EXPECT_TRUE(sameKey(editorKeyFor("\x1b"), {Command::Leave, 0})) << "Escape";
    const std::pair<char, Command> arrows[] = {
        {'H', Command::Up}, {'P', Command::Down}, {'K', Command::Left}, {'M', Command::Right}};
    for (const auto& [scan, command] : arrows)
        EXPECT_TRUE(sameKey(editorKeyFor(std::string{'\0', scan}), {command, 0}));
}

}  // namespace
}  // namespace wendle
