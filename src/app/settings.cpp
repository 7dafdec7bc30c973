// Reading and writing the settings text.
#include "app/settings.h"

#include <array>
#include <functional>
#include <optional>

#include "app/strict_numbers.h"
#include "demo/demo_tokens.h"
#include "platform/escaped_text.h"

namespace wendle {

namespace {

// Turns the settings text into a Settings value line by line, and a Settings value back into the
// same kind of text. parseSettings starts from the defaults, strips blanks and comments, and hands
// a line to applyLine, which splits it at the equals sign and passes the value to an entry of the
// key table or, for gamepad buttons, to applyButton. A value is checked before it is stored, so a
// refused one changes nothing and comes back as an error text with its line number. formatSettings
// writes keys that entries() and applyButton must go on recognising, or a saved file would not
// read back.
constexpr std::string_view ButtonPrefix = "button.";
// The carriage return counts as a blank, so that lines ending in CR LF read like those ending in
// LF alone.
constexpr std::string_view Blanks = " \t\r";

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(Blanks);
    // Nothing but blanks gives an empty view; past this check a last non-blank must exist, so the
    // length below cannot go wrong. For " a b " the first is 1 and the last 3, which keeps the
    // three characters "a b".
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

// A "#" after a blank starts a comment (so "#" itself as a key is written <hash>).
std::string_view withoutComment(std::string_view line) {
    // Starts at 1 because a "#" needs a character before it; parseSettings has already skipped
    // lines that begin with one. "scale = 4 # big" is cut to "scale = 4", while a "#" inside a
    // word stays part of the value.
    for (std::size_t i = 1; i < line.size(); ++i) {
        if (line[i] == '#' && (line[i - 1] == ' ' || line[i - 1] == '\t')) return trimmed(line.substr(0, i));
    }
    return line;
}

struct Choice {
    std::string_view word;
    bool value;
};

constexpr std::array<Choice, 8> Choices{{
    {"yes", true},
    {"no", false},
    {"on", true},
    {"off", false},
    {"true", true},
    {"false", false},
    {"1", true},
    {"0", false},
}};

// The optional keeps a recognised "no" apart from an unknown word. The match is exact, so "Yes" is
// refused.
std::optional<bool> parseChoice(std::string_view text) {
    for (const Choice& choice : Choices) {
        if (choice.word == text) return choice.value;
    }
    return std::nullopt;
}

// A button's key as a demo writes it: a character, or a <name>; nothing leaves it unmapped.
std::optional<std::string> parseKey(std::string_view text) {
    // An empty string inside the optional is a valid answer, no key, and differs from nullopt,
    // which means the text is no key at all. applyButton relies on the difference.
    if (text.empty()) return std::string();
    if (std::optional<std::string> named = keystrokeForName(text)) return named;
    if (text.size() == 1 && isPlainDemoCharacter(text[0])) return std::string(text);
    return std::nullopt;
}

// Applies one value; the error to report when it cannot.
using Apply = std::function<std::optional<std::string>(Settings&, std::string_view)>;
// The value as the file writes it; empty for none.
using Show = std::function<std::string(const Settings&)>;

// How one key is read from the file and written back to it.
struct Field {
    Apply apply;
    Show show;
};

const char* yesNo(bool value) { return value ? "yes" : "no"; }

Field choiceField(bool Settings::*field) {
    return {[field](Settings& settings, std::string_view value) -> std::optional<std::string> {
                const std::optional<bool> choice = parseChoice(value);
                if (!choice) return "\"" + std::string(value) + "\" is not yes or no";
                settings.*field = *choice;
                return std::nullopt;
            },
            [field](const Settings& settings) { return std::string(yesNo(settings.*field)); }};
}

Field wholeField(int Settings::*field, int low, int high) {
    return {[=](Settings& settings, std::string_view value) -> std::optional<std::string> {
                const std::optional<int> whole = strictWhole(value, low, high);
                if (!whole) {
                    return "\"" + std::string(value) + "\" is not a whole number from " + std::to_string(low) + " to " +
                           std::to_string(high);
                }
                settings.*field = *whole;
                return std::nullopt;
            },
            [field](const Settings& settings) { return std::to_string(settings.*field); }};
}

// A web address: one word of visible characters (empty: the default). It cannot start
// with "#", which the file would read back as a comment.
std::optional<std::string> applyAddress(Settings& settings, std::string_view value) {
    // A "#" after a blank is gone before this point, so this catches "share_base =#x", where no
    // blank precedes it.
    if (value.starts_with('#')) return "\"" + std::string(value) + "\" is not a web address";
    for (const char c : value) {
        // The cast matters where char is signed: bytes from 0x80 up, as in UTF-8 text, would
        // otherwise be negative and count as control characters.
        if (static_cast<unsigned char>(c) <= ' ' || c == '\x7f')
            return "\"" + std::string(value) + "\" is not a web address";
    }
    settings.shareBase = std::string(value);
    return std::nullopt;
}

Field addressField() {
    return {applyAddress, [](const Settings& settings) { return settings.shareBase; }};
}

struct Entry {
    std::string_view key;
    Field field;
    std::string_view comment;  // the lines the file writes above the key, each with its newline
};

// The keys in the order the file lists them.
const std::vector<Entry>& entries() {
    static const std::vector<Entry> table{
        {"scale", wholeField(&Settings::scale, Settings::MinScale, Settings::MaxScale),
         "# Window size as a multiple of 320 x 240 (1 to 16); the command line's --scale wins.\n"},
        {"fullscreen", choiceField(&Settings::fullscreen),
         "# yes or no. Alt+Enter toggles full screen in the window.\n"},
        {"square_pixels", choiceField(&Settings::squarePixels), ""},
        {"mute", choiceField(&Settings::mute),
         "# F11 mutes and unmutes; F12 (or keypad +) is louder, Shift+F12 (or keypad -) quieter.\n"},
        {"volume", wholeField(&Settings::volume, 0, Settings::MaxVolume), ""},
        {"arrow_keys_steer", choiceField(&Settings::arrowKeysSteer),
         "# The arrow keys steer as p (right), o (left), q (up) and a (down).\n"},
        {"keys_by_position", choiceField(&Settings::keysByPosition),
         "# yes: the game reads the key where a QWERTY keyboard has the letter or digit,\n"
         "# whatever this keyboard's layout prints on it (--keys-by-position).\n"},
        {"colour_assist", choiceField(&Settings::colourAssist),
         "# yes: lava and the other killing reds are shown apart from green for\n"
         "# red-green colour blindness (--colour-assist).\n"},
        {"pause_on_focus_loss", choiceField(&Settings::pauseOnFocusLoss),
         "# The game stands still while its window is in the background; Pause pauses too.\n"},
        {"timer", choiceField(&Settings::timer), "# The run timer beside the picture; F9 shows and hides it.\n"},
        {"ghost", choiceField(&Settings::ghost),
         "# yes: a level's proof (a run link's, your best, a shared level's, the shipped\n"
         "# demo) is raced as an outline of its figure over the picture (--ghost).\n"},
        {"rewind", choiceField(&Settings::rewind),
         "# yes: Backspace in play goes back a second, as often as pressed (--rewind);\n"
         "# a run that rewinds is assisted and keeps no best.\n"},
        {"share_base", addressField(),
         "# Where the page lives: the address that shared levels' links start with\n"
         "# (nothing for the project's own page; the command line's --share-base wins).\n"},
    };
    return table;
}

constexpr std::string_view FileHeading =
    "# wendle's settings: one \"key = value\" a line; a line starting with # is a comment.\n"
    "# The program rewrites this file when a setting is changed in its window.\n";
constexpr std::string_view ButtonsHeading =
    "# Gamepad buttons: a character or a name as in demo files (<space>, <esc>, <enter>),\n"
    "# nothing for none. The left stick steers like the d-pad. A button giving <esc>\n"
    "# asks first: pressed again at once, it ends the game.\n";

// "key = value", or "key =" when there is no value.
std::string fileLine(std::string_view key, const std::string& value) {
    return std::string(key) + " =" + (value.empty() ? "" : " " + value) + "\n";
}

std::optional<std::string> applyButton(Settings& settings, std::string_view name, std::string_view value) {
    if (!isGamepadButtonName(name)) return "no gamepad button is called \"" + std::string(name) + "\"";
    const std::optional<std::string> key = parseKey(value);
    if (!key) return "\"" + std::string(value) + "\" is not a key (a character or a name such as <esc>)";
    // Erasing rather than keeping the old key matters because the map starts with the default
    // buttons: "button.NAME =" must take a default away.
    if (key->empty())
        settings.buttons.erase(std::string(name));
    else
        settings.buttons[std::string(name)] = *key;
    return std::nullopt;
}

std::optional<std::string> applyLine(Settings& settings, std::string_view line) {
    const auto equals = line.find('=');
    if (equals == std::string_view::npos) return std::string("not a \"key = value\" line");
    const std::string_view key = trimmed(line.substr(0, equals));
    const std::string_view value = trimmed(line.substr(equals + 1));
    if (key.starts_with(ButtonPrefix)) return applyButton(settings, key.substr(ButtonPrefix.size()), value);
    for (const Entry& entry : entries()) {
        if (entry.key == key) return entry.field.apply(settings, value);
    }
    return "unknown setting \"" + std::string(key) + "\"";
}

// The key written first by the program that gave the pad's buttons the prompts' answers.
constexpr std::string_view PadAnswersKey = "keys_by_position";
// The buttons whose keys that program gave, which earlier ones wrote out as nothing.
constexpr std::array<std::string_view, 4> PadAnswerButtons = {"start", "y", "b", "back"};

bool namesKey(std::string_view line, std::string_view key) { return trimmed(line.substr(0, line.find('='))) == key; }

// A file written before the pad's buttons answered the prompts holds every button, those
// four as nothing: kept so, a pad alone could never answer "Y/N". A file from then on
// holds keys_by_position, and its empty buttons stay the player's choice.
void giveOldFilesThePadAnswers(Settings& settings) {
    for (std::string_view button : PadAnswerButtons) {
        if (settings.buttons.contains(button)) return;  // mapped: not the old default
    }
    const ButtonKeys defaults = defaultButtonKeys();
    for (std::string_view button : PadAnswerButtons) {
        const auto found = defaults.find(button);
        if (found != defaults.end()) settings.buttons.insert(*found);
    }
}

}  // namespace

SettingsRead parseSettings(std::string_view text) {
    SettingsRead read;
    bool padAnswersKnown = false;
    int number = 0;
    while (!text.empty()) {
        const auto end = text.find('\n');
        std::string_view line = trimmed(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        ++number;
        if (line.empty() || line.front() == '#') continue;
        line = withoutComment(line);
        padAnswersKnown = padAnswersKnown || namesKey(line, PadAnswersKey);
        if (std::optional<std::string> problem = applyLine(read.settings, line))
            read.problems.push_back({number, std::move(*problem)});
    }
    if (!padAnswersKnown) giveOldFilesThePadAnswers(read.settings);
    return read;
}

std::string formatSettings(const Settings& settings) {
    std::string text(FileHeading);
    for (const Entry& entry : entries())
        text += std::string(entry.comment) + fileLine(entry.key, entry.field.show(settings));
    text += ButtonsHeading;
    for (std::string_view name : GamepadButtonNames) {
        const auto found = settings.buttons.find(name);
        std::string token;
        if (found != settings.buttons.end() && !found->second.empty())
            token = demoTokenForKeystroke(found->second).value_or("");
        text += fileLine(std::string(ButtonPrefix) + std::string(name), token);
    }
    return text;
}

std::string settingsWarning(const std::string& file, const std::vector<SettingsProblem>& problems) {
    if (problems.empty()) return {};
    const SettingsProblem& first = problems.front();
    std::string warning = "wendle: " + file + " line " + std::to_string(first.line) + ": " + escapedText(first.text);
    if (problems.size() > 1) warning += " (and " + std::to_string(problems.size() - 1) + " more lines)";
    return warning + "; those settings keep their defaults";
}

}  // namespace wendle
