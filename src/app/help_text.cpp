// Laying out --help.
#include "app/help_text.h"

#include <algorithm>
#include <sstream>

#include "app/window_keys_help.h"

namespace wendle {

namespace {

constexpr std::size_t OptionIndent = 2;
constexpr std::size_t ColumnGap = 2;
// An option longer than this puts its description on the next line rather than push
// every description to the right.
constexpr std::size_t MaxNameColumn = 24;
constexpr const char* SettingsNote =
    "A window run reads its settings from $XDG_CONFIG_HOME/wendle/settings.ini (~/.config when unset); "
    "man wendle lists every setting, the files and the environment.";

// "-h,--help" reads better spaced.
std::string spacedNames(const std::string& names) {
    std::string spaced;
    for (char c : names) {
        spaced += c;
        if (c == ',') spaced += ' ';
    }
    return spaced;
}

// Measured by helpText and printed by addRow, so both work with the same width: --scale with value
// N gives "--scale N", 9 characters.
std::string nameColumn(const OptionHelp& option) {
    std::string text = spacedNames(option.names);
    if (!option.valueName.empty()) text += " " + option.valueName;
    return text;
}

std::string describedWithDefault(const OptionHelp& option) {
    if (option.defaultValue.empty()) return option.description;
    return option.description + " (default " + option.defaultValue + ")";
}

// The text starts at `column`, which counts the indent too. With column 13, "--scale N" makes a
// line of 11 and is padded by 2; a name one character longer leaves less than ColumnGap and sends
// the text to the next line.
void addRow(std::ostringstream& help, const std::string& name, const std::string& text, std::size_t column) {
    std::string line(OptionIndent, ' ');
    line += name;
    if (line.size() + ColumnGap > column) {
        help << line << '\n';
        line.assign(column, ' ');
    } else {
        line.resize(column, ' ');
    }
    help << line << wrapped(text, column, HelpWidth) << '\n';
}

}  // namespace

// The first line comes out without its indent, because the caller has already written that far;
// `used` still counts it. Blanks and newlines in the text merely separate words, and empty text
// gives an empty string.
std::string wrapped(const std::string& text, std::size_t indent, std::size_t width) {
    std::istringstream words(text);
    std::string out;
    std::size_t used = 0;  // columns of the current line, its indent included
    std::string word;
    bool first = true;
    while (words >> word) {
        // No width check for the first word, so an overlong one does not leave an empty line
        // before it.
        if (first) {
            out = word;
            used = indent + word.size();
            first = false;
        } else if (used + 1 + word.size() > width) {
            // The 1 in the test is the blank before the word: at width 80 with 75 used, 4 letters
            // still fit and 5 wrap.
            out += '\n' + std::string(indent, ' ') + word;
            used = indent + word.size();
        } else {
            out += ' ' + word;
            used += 1 + word.size();
        }
    }
    return out;
}

std::string helpText(const std::string& summary, const std::vector<OptionHelp>& options) {
    std::size_t longest = 0;
    for (const OptionHelp& option : options) {
        const std::size_t size = nameColumn(option).size();
        // Longer names are left out of the measure; addRow gives them a line of their own.
        if (size <= MaxNameColumn) longest = std::max(longest, size);
    }
    const std::size_t column = OptionIndent + longest + ColumnGap;
    std::ostringstream help;
    help << summary << "\nUsage: wendle [OPTIONS]\n\nOptions:\n";
    for (const OptionHelp& option : options) addRow(help, nameColumn(option), describedWithDefault(option), column);
    // The keys get their own column with no upper limit, so each effect stays beside its key.
    std::size_t keyLongest = 0;
    for (const WindowKeyHelp& key : WindowKeys) keyLongest = std::max(keyLongest, std::string(key.key).size());
    help << "\nIn the window:\n";
    for (const WindowKeyHelp& key : WindowKeys)
        addRow(help, key.key, key.effect, OptionIndent + keyLongest + ColumnGap);
    help << '\n' << wrapped(SettingsNote, 0, HelpWidth) << '\n';
    return help.str();
}

}  // namespace wendle
