// wendle(6) in roff.
#include "app/manual_page.h"

#include <sstream>

namespace wendle {

namespace {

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

constexpr KeyHelp Keys[] = {
    {.key = "p", .effect = "face right; if already facing right, move 3 pixels right"},
    {.key = "o", .effect = "face left, or move left"},
    {.key = "q", .effect = "face up, or move up"},
    {.key = "a", .effect = "face down, or move down"},
    {.key = "space", .effect = "from level 18 on, jump 25 pixels the way you face"},
    {.key = "Escape", .effect = "end the program"},
    {.key = "Alt+Enter", .effect = "in the window, toggle full screen"},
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

void writeOption(std::ostringstream& page, const OptionHelp& option) {
    std::string names = option.names;  // "-h,--help" reads better spaced
    for (std::size_t comma = names.find(','); comma != std::string::npos; comma = names.find(',', comma + 2))
        names.insert(comma + 1, " ");
    page << ".TP\n\\fB" << roffText(names) << "\\fR";
    if (!option.valueName.empty()) page << " \\fI" << roffText(option.valueName) << "\\fR";
    page << '\n' << roffText(option.description);
    if (!option.defaultValue.empty()) page << "\n.br\nDefault: " << roffText(option.defaultValue);
    page << '\n';
}

void writeFiles(std::ostringstream& page, const ManualFacts& facts) {
    page << ".SH FILES\n"
         << "The data folder holds the title picture \\fIwendle.PED\\fR and the levels in \\fIold/\\fR.\n"
         << "Without \\fB\\-\\-data\\fR it is \\fI" << roffText(facts.dataBesideProgram)
         << "\\fR from the program's folder, when that holds \\fIwendle.PED\\fR,\n"
         << "so that a moved installation keeps working; else \\fI" << roffText(facts.builtInData) << "\\fR.\n"
         << ".PP\n"
         << "\\fIdemos/levelNN.demo\\fR in the data folder completes level NN when run with\n"
         << "\\fB\\-\\-warp\\fR NN; \\fIdemos/whole_game.demo\\fR plays the whole game.\n"
         << "Levels are numbered 1 to 22 as the screen shows them; the state file counts them 0 to 21.\n";
}

}  // namespace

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

std::string manualPage(const std::vector<OptionHelp>& options, const ManualFacts& facts) {
    std::ostringstream page;
    page << ".TH WENDLE 6 \"" << facts.date << "\" \"wendle " << facts.version << "\" \"Games\"\n"
         << ".SH NAME\nwendle \\- " << roffText(ProgramPurpose) << '\n'
         << ".SH SYNOPSIS\n.B wendle\n[\\fIOPTIONS\\fR]\n"
         << ".SH DESCRIPTION\n"
         << Description << ".SH OPTIONS\n";
    for (const OptionHelp& option : options) writeOption(page, option);
    page << ".SH KEYS\n";
    for (const KeyHelp& key : Keys) page << ".TP\n.B " << roffText(key.key) << '\n' << roffText(key.effect) << '\n';
    page << ".PP\nOnly lower-case letters count.\n";
    writeFiles(page, facts);
    page << ".SH EXIT STATUS\n";
    for (const StatusHelp& status : Statuses)
        page << ".TP\n.B " << status.status << '\n' << roffText(status.meaning) << '\n';
    return page.str();
}

}  // namespace wendle
