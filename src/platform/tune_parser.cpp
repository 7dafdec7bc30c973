// The tune parser: one pass over the string, command by command.
#include "platform/tune_parser.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "platform/note_durations.h"
#include "platform/note_frequencies.h"
#include "platform/program_end.h"

namespace wendle {

namespace {

// Walks the tune once, left to right: note and rest commands append records, the others change the
// settings that later notes use. The table maps an uppercased letter to a command, whose handler
// then consumes its own arguments, so parsing resumes wherever that handler stopped. A malformed
// command throws FatalError, which abandons the records gathered so far. The parser works on its
// own copy of the settings, which parseTune hands back at the end.
constexpr const char* IllegalFunctionCall = "Illegal function call";

enum class Command { Note, NoteNumber, Pause, Octave, Length, Tempo, OctaveDown, OctaveUp, Mode };

struct CommandEntry {
    char letter;
    Command command;
    int semitone;  // of the note letters; unused otherwise
};

constexpr std::array<CommandEntry, 15> CommandTable = {{
    {'C', Command::Note, 0},
    {'D', Command::Note, 2},
    {'E', Command::Note, 4},
    {'F', Command::Note, 5},
    {'G', Command::Note, 7},
    {'A', Command::Note, 9},
    {'B', Command::Note, 11},
    {'N', Command::NoteNumber, 0},
    {'P', Command::Pause, 0},
    {'O', Command::Octave, 0},
    {'L', Command::Length, 0},
    {'T', Command::Tempo, 0},
    {'<', Command::OctaveDown, 0},
    {'>', Command::OctaveUp, 0},
    {'M', Command::Mode, 0},
}};

struct NumberRange {
    int low;
    int high;
};

constexpr NumberRange LengthRange{1, 64};
constexpr NumberRange OptionalLengthRange{0, 64};  // 0: the default length
constexpr NumberRange NoteNumberRange{0, 84};      // 0: a rest
constexpr NumberRange PauseRange{0, 64};           // 0: nothing
constexpr NumberRange OctaveRange{0, HighestOctave};
constexpr NumberRange TempoRange{32, 255};

// A number this long is out of every range; reading stops growing it there.
constexpr int NumberCeiling = 1'000'000;

constexpr std::array<int, 5> BlackKeys = {1, 3, 6, 8, 10};

bool isBlackKey(int semitone) { return std::find(BlackKeys.begin(), BlackKeys.end(), semitone) != BlackKeys.end(); }

class TuneParser {
public:
    TuneParser(std::string_view tune, MusicSettings settings) : tune_(tune), settings_(settings) {}

    // Meant to run once per parser: the records are moved out, while the final settings stay
    // behind for settings().
    std::vector<NoteRecord> parse() {
        while (skipBlanks()) runCommand(lookUp(upper(take())));
        return std::move(records_);
    }
    const MusicSettings& settings() const { return settings_; }

private:
    static char upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

    // Skips blanks; false at the end of the tune.
    bool skipBlanks() {
        while (pos_ < tune_.size() && (tune_[pos_] == ' ' || tune_[pos_] == '\t')) ++pos_;
        return pos_ < tune_.size();
    }
    // Does no bounds check: call it only after skipBlanks() has returned true.
    char take() { return tune_[pos_++]; }
    bool takeIf(char wanted) {
        if (!skipBlanks() || upper(tune_[pos_]) != wanted) return false;
        ++pos_;
        return true;
    }

    // The position is the count of characters consumed so far. For an unknown letter that is its
    // place counted from 1: "CH" reports 2.
    [[noreturn]] void fail() const {
        throw FatalError(IllegalFunctionCall, "playTune, character " + std::to_string(std::min(pos_, tune_.size())));
    }

    const CommandEntry& lookUp(char letter) const {
        const auto* entry = std::find_if(CommandTable.begin(), CommandTable.end(),
                                         [&](const CommandEntry& e) { return e.letter == letter; });
        if (entry == CommandTable.end()) fail();
        return *entry;
    }

    // Without a digit nothing but blanks is consumed, and the caller decides whether that is an
    // error. Blanks may precede the number but not split it: in "L1 6" the length is 1, and the 6
    // then fails as a command.
    std::optional<int> optionalNumber(NumberRange range) {
        if (!skipBlanks() || tune_[pos_] < '0' || tune_[pos_] > '9') return std::nullopt;
        int value = 0;
        while (pos_ < tune_.size() && tune_[pos_] >= '0' && tune_[pos_] <= '9') {
            // Capping at every digit keeps the product within int however long the number is,
            // while its remaining digits are still consumed.
            value = std::min(value * 10 + (tune_[pos_] - '0'), NumberCeiling);
            ++pos_;
        }
        if (value < range.low || value > range.high) fail();
        return value;
    }
    int number(NumberRange range) {
        const std::optional<int> value = optionalNumber(range);
        if (!value) fail();
        return *value;
    }
    int dots() {
        int count = 0;
        while (takeIf('.')) ++count;
        return count;
    }

    int accidental() {
        if (takeIf('#') || takeIf('+')) return 1;
        if (takeIf('-')) return -1;
        return 0;
    }

    void runCommand(const CommandEntry& entry) {
        switch (entry.command) {
            case Command::Note: return note(entry.semitone);
            case Command::NoteNumber: return noteNumber();
            case Command::Pause: return pause();
            case Command::Octave: settings_.octave = number(OctaveRange); return;
            case Command::Length: settings_.defaultLength = number(LengthRange); return;
            case Command::Tempo: settings_.tempo = number(TempoRange); return;
            // The relative steps stop at the lowest and highest octave, whereas an explicit "O7"
            // fails.
            case Command::OctaveDown: settings_.octave = std::max(settings_.octave - 1, 0); return;
            case Command::OctaveUp: settings_.octave = std::min(settings_.octave + 1, HighestOctave); return;
            case Command::Mode: return mode();
        }
    }

    void note(int semitone) {
        const int shift = accidental();
        // "D-" gives 2 - 1 = 1, a black key. "C-" would give -1 and "B#" 12, both outside the
        // table noteFrequency indexes, so the check below must come before that call.
        semitone += shift;
        // A sharp or flat must land on a black key of the same octave: "C-", "B#",
        // "E#" and "F-" name none.
        if (shift != 0 && !isBlackKey(semitone)) fail();
        // The length is read in a statement of its own because it precedes the dots in the text,
        // and arguments of one call have no fixed order of evaluation. "C" and "C0" both end up
        // with the default length.
        const int length = optionalNumber(OptionalLengthRange).value_or(0);
        // At tempo 120, "C4." gives 96000 / 480 = 200 units, plus 100 for the dot. With normal
        // articulation, the 300 become a tone of 262 and a gap of 37.
        const int units = noteUnits(settings_.tempo, length == 0 ? settings_.defaultLength : length, dots());
        appendTone(records_, noteFrequency(settings_.octave, semitone), units, settings_.articulation);
    }

    // The number carries its own octave and leaves the current one alone: 1 is C of octave 0, and
    // 84 gives 83 / 12 = 6 and semitone 11, the top B. It takes no length or dots, so a dot after
    // it fails as an unknown command.
    void noteNumber() {
        const int n = number(NoteNumberRange);
        const int units = noteUnits(settings_.tempo, settings_.defaultLength, 0);
        if (n == 0) return appendRest(records_, units);
        const int octave = (n - 1) / SemitonesPerOctave;
        appendTone(records_, noteFrequency(octave, (n - 1) % SemitonesPerOctave), units, settings_.articulation);
    }

    void pause() {
        const int length = number(PauseRange);
        // Read even when the length is 0, or the dot of "P0." would be left over and fail as a
        // command.
        const int dotCount = dots();
        if (length > 0) appendRest(records_, noteUnits(settings_.tempo, length, dotCount));
    }

    void mode() {
        if (!skipBlanks()) fail();
        switch (upper(take())) {
            // Foreground or background is not recorded per note: playTune looks at the setting
            // after parsing, so the last one in a tune governs all of it. The articulations below
            // affect only the notes that follow.
            case 'F': settings_.background = false; return;
            case 'B': settings_.background = true; return;
            case 'N': settings_.articulation = Articulation::Normal; return;
            case 'L': settings_.articulation = Articulation::Legato; return;
            case 'S': settings_.articulation = Articulation::Staccato; return;
            default: fail();
        }
    }

    std::string_view tune_;
    std::size_t pos_ = 0;
    MusicSettings settings_;
    std::vector<NoteRecord> records_;
};

}  // namespace

std::vector<NoteRecord> parseTune(std::string_view tune, MusicSettings& settings) {
    TuneParser parser(tune, settings);
    std::vector<NoteRecord> records = parser.parse();
    // Reached only if parse() did not throw: after "O3H" the caller's octave is unchanged.
    settings = parser.settings();
    return records;
}

}  // namespace wendle
