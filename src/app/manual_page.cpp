// wendle(6) in roff.
#include "app/manual_page.h"

#include <sstream>

#include "app/command_line.h"
#include "app/playing_your_way.h"
#include "app/settings.h"
#include "app/window_keys_help.h"
#include "platform/data_folder.h"

namespace wendle {

namespace {

// Builds the manual page as one string, section by section in the order a reader meets them.
// manualPage owns the stream and passes it to the section writers, which append rows from tables
// here and in shared headers. Table text goes through roffText, while literals that carry roff
// markup, and this description, are written as they stand. Roff sees a request only at the start
// of a line, so each writer ends its output with a newline for the next one's heading.
constexpr const char* Description =
    "Pick one of three characters (Wendle the fat worm, Pibbles the squirrel, Hill Marsh Newt the frog)\n"
    "and steer a coloured box through 22 levels of lava, water, lasers and snails to the turquoise\n"
    "pellet in the bottom right corner, to square-wave music.\n"
    ".PP\n"
    "The title menu offers 1) Play, 2) Instructs, 3) Other and 4) Exit: press the digit. Choose a\n"
    "character with 1, 2 or 3, then answer y for Ultra Hard (one life) or n.\n";

struct KeyHelp {
    const char* key;
    const char* effect;
};

// The p row spells out the turn first, then move rule, and the next three rows are shortened forms
// that lean on it, so it belongs first.
constexpr KeyHelp Keys[] = {
    {.key = "p", .effect = "face right; if already facing right, move 3 pixels right"},
    {.key = "o", .effect = "face left, or move left"},
    {.key = "q", .effect = "face up, or move up"},
    {.key = "a", .effect = "face down, or move down"},
    {.key = "space", .effect = "from level 18 on, jump 25 pixels the way you face"},
    {.key = "Escape", .effect = "end the program"},
};

struct StatusHelp {
    int status;
    const char* meaning;
};

constexpr StatusHelp Statuses[] = {
    {.status = 0, .meaning = "the game ended: menu option 4, Escape, the ending, the end of a demo or the time limit"},
    {.status = 1, .meaning = "a fatal error such as a missing data file, also written to standard error"},
    {.status = 2, .meaning = "a bad command line or demo file"},
};

// Writes one tagged paragraph: the names in bold and the value name in italics on the tag line,
// then the description. A flag has no value name and may have no default, and those parts are then
// left out.
void writeOption(std::ostringstream& page, const OptionHelp& option) {
    std::string names = option.names;  // "-h,--help" reads better spaced
    // The search resumes at comma + 2, past the comma and the space just put in; from the comma
    // itself it would find the same one forever. In "-h,--help" the comma is at 2, the space goes
    // in at 3 and the search goes on from 4.
    for (std::size_t comma = names.find(','); comma != std::string::npos; comma = names.find(',', comma + 2))
        names.insert(comma + 1, " ");
    page << ".TP\n\\fB" << roffText(names) << "\\fR";
    if (!option.valueName.empty()) page << " \\fI" << roffText(option.valueName) << "\\fR";
    page << '\n' << roffText(option.description);
    if (!option.defaultValue.empty()) page << "\n.br\nDefault: " << roffText(option.defaultValue);
    page << '\n';
}

struct EnvironmentHelp {
    const char* name;
    const char* meaning;
};

// The rows are printed in this order. HOME has to stay below the folder variables, because its
// text speaks of the folders above.
constexpr EnvironmentHelp Environment[] = {
    {.name = "XDG_CONFIG_HOME",
     .meaning = "where the settings file is: $XDG_CONFIG_HOME/wendle/settings.ini; ~/.config when unset"},
    {.name = "XDG_PICTURES_DIR",
     .meaning = "the folder for screenshots; when unset, the XDG_PICTURES_DIR line of "
                "$XDG_CONFIG_HOME/user-dirs.dirs, else ~/Pictures (made when missing)"},
    {.name = "XDG_STATE_HOME",
     .meaning = "where the level editor keeps the recovery files of unsaved edits: $XDG_STATE_HOME/wendle/; "
                "~/.local/state when unset"},
    {.name = "HOME", .meaning = "the base of the folders above when their variables are unset"},
    {.name = "SDL_VIDEODRIVER",
     .meaning = "the window system SDL uses (x11, wayland, ...); by default the first that answers"},
    {.name = "SDL_AUDIODRIVER",
     .meaning = "the sound output SDL uses (pulseaudio, pipewire, alsa, ...); by default the first that answers"},
};

// The settings file the program writes for the defaults, its "key = value" lines only:
// the settings' own table is the one source of their names and defaults.
std::string settingsWithoutComments() {
    // A default-constructed Settings holds the defaults, so the page follows a changed default by
    // itself.
    std::istringstream file(formatSettings(Settings{}));
    std::string lines;
    for (std::string line; std::getline(file, line);) {
        // getline drops the newline, so it is put back; the caller needs the text to end with one.
        // Only a # in the first column drops a line, and blank lines stay.
        if (!line.starts_with('#')) lines += line + '\n';
    }
    return lines;
}

void writeKeys(std::ostringstream& page) {
    page << ".SH KEYS\n";
    // .TP takes the next line as the paragraph's tag and what follows as its body, so the key and
    // its effect must be on separate lines.
    for (const KeyHelp& key : Keys) page << ".TP\n.B " << roffText(key.key) << '\n' << roffText(key.effect) << '\n';
    page << ".PP\nOnly lower-case letters count.\n"
         << ".SS In the window\n"
         << "These keys belong to the window; the game never sees them. Closing the window ends the program.\n";
    for (const WindowKeyHelp& key : WindowKeys)
        page << ".TP\n.B " << roffText(key.key) << '\n' << roffText(key.effect) << '\n';
}

void writePlayingYourWay(std::ostringstream& page) {
    page << ".SH PLAYING YOUR WAY\n";
    for (const PlayingChoice& choice : PlayingChoices) {
        page << ".TP\n";
        // An empty string means there is none, hence the look at the first character. The comma is
        // written only between two parts: "--rewind, rewind = yes" has one, "--speed P" stands
        // alone.
        const bool both = choice.option[0] != '\0' && choice.setting[0] != '\0';
        if (choice.option[0] != '\0') page << "\\fB" << roffText(choice.option) << "\\fR" << (both ? ", " : "");
        if (choice.setting[0] != '\0') page << "\\fB" << roffText(choice.setting) << "\\fR";
        page << "\n" << roffText(choice.what) << ".\n.br\nDefault: " << roffText(choice.byDefault) << ".\n";
    }
}

void writeFiles(std::ostringstream& page, const ManualFacts& facts) {
    page << ".SH FILES\n"
         << ".TP\nThe data folder\n"
         << "holds the title picture \\fI" << roffText(std::string(TitlePictureFile))
         << "\\fR and the levels in \\fIold/\\fR.\n"
         << "Without \\fB\\-\\-data\\fR it is \\fI" << roffText(facts.dataBesideProgram)
         << "\\fR from the program's folder, when that holds \\fI" << roffText(std::string(TitlePictureFile))
         << "\\fR,\n"
         << "so that a moved installation keeps working; else \\fI" << roffText(facts.builtInData) << "\\fR.\n"
         << "\\fIdemos/levelNN.demo\\fR in the data folder completes level NN when run with\n"
         << "\\fB\\-\\-warp\\fR NN; \\fIdemos/whole_game.demo\\fR plays the whole game.\n"
         << "Levels are numbered 1 to 22 as the screen shows them; the state file counts them 0 to 21.\n"
         << ".TP\n\\fI$XDG_CONFIG_HOME/wendle/settings.ini\\fR\n"
         << "the settings of a window run (\\fB\\-\\-headless\\fR never reads it); the command line wins over\n"
         << "it. Changing full screen, volume or mute in the window rewrites it whole. Every key with its\n"
         << "default, as the program writes the file (its comments left out):\n"
         << ".RS\n.PP\n.nf\n"
         << roffText(settingsWithoutComments()) << ".fi\n.RE\n"
         << ".TP\n\\fIwendle\\-NNNN.png\\fR, \\fIwendle\\-NNNN\\-4x3.png\\fR\n"
         << "the screenshots of PrintScreen in the pictures folder (see \\fBXDG_PICTURES_DIR\\fR): the game's\n"
         << "own pixels, and the same at 4:3; never replacing a file.\n"
         << ".TP\n\\fI$XDG_STATE_HOME/wendle/\\fR\n"
         << "the level editor's recovery files of unsaved edits.\n";
}

void writeEnvironment(std::ostringstream& page) {
    page << ".SH ENVIRONMENT\n";
    for (const EnvironmentHelp& variable : Environment)
        page << ".TP\n.B " << roffText(variable.name) << '\n' << roffText(variable.meaning) << '\n';
}

}  // namespace

// Escapes one character at a time: "--warp" becomes "\-\-warp", and ".5" at the start of a line
// becomes "\&.5", where \& prints nothing. Use it once, on plain text only: a second pass would
// escape the backslashes of the first, and markup such as \fB would be printed as letters.
std::string roffText(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\\') {
            out += "\\e";
        } else if (c == '-') {
            out += "\\-";
        } else {
            // A line that starts with a dot or an apostrophe would be read as a request.
            if ((c == '.' || c == '\'') && (out.empty() || out.back() == '\n')) out += "\\&";
            out += c;
        }
    }
    return out;
}

// Options appear in the order of the vector. The date and version go between the quotes of .TH as
// given, without roffText, so they must hold no double quote or backslash.
std::string manualPage(const std::vector<OptionHelp>& options, const ManualFacts& facts) {
    std::ostringstream page;
    page << ".TH WENDLE 6 \"" << facts.date << "\" \"wendle " << facts.version << "\" \"Games\"\n"
         << ".SH NAME\nwendle \\- " << roffText(ProgramPurpose) << '\n'
         << ".SH SYNOPSIS\n.B wendle\n[\\fIOPTIONS\\fR]\n"
         << ".SH DESCRIPTION\n"
         << Description << ".SH OPTIONS\n";
    for (const OptionHelp& option : options) writeOption(page, option);
    writeKeys(page);
    writePlayingYourWay(page);
    writeFiles(page, facts);
    writeEnvironment(page);
    page << ".SH EXIT STATUS\n";
    for (const StatusHelp& status : Statuses)
        page << ".TP\n.B " << status.status << '\n' << roffText(status.meaning) << '\n';
    return page.str();
}

}  // namespace wendle
