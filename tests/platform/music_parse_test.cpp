// The tune parser: record streams of the game's tunes, pitches, lengths, articulation,
// settings carried between tunes, and the commands that are errors.
#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "game/tunes.h"
#include "platform/music_player.h"
#include "platform/program_end.h"
#include "support/case_names.h"

namespace wendle {
namespace {

// Checks how `parseTune` turns a tune string into a list of `NoteRecord`s and how it updates the
// `MusicSettings` passed to it. A record holds a counts-as-note flag, an optional frequency and a
// length in ticks; a tone normally gives a sounding record plus a silent gap, and a rest gives one
// silent record. Table-driven suites parse each string from initial settings through `parseFresh`,
// then look at totals, ticks or frequencies. The settings tests instead pass one object through
// several tunes, so the order of their calls matters. The last suite covers strings that must be
// rejected.
struct Summary {
    int notes = 0;
    int records = 0;
    int ticks = 0;
};

// `notes` counts only flagged records, so a tone with its gap adds one note and two records, while
// a rest adds one of each. That is why 25 tones and 38 rests come to 63 notes but 88 records.
Summary summarise(const std::vector<NoteRecord>& records) {
    Summary summary;
    for (const NoteRecord& record : records) {
        summary.notes += record.countsAsNote ? 1 : 0;
        summary.ticks += record.ticks;
    }
    summary.records = static_cast<int>(records.size());
    return summary;
}

std::vector<NoteRecord> parseFresh(std::string_view tune) {
    // The settings are discarded on return, so octave, tempo or length set by one string cannot
    // leak into the next case.
    MusicSettings settings;
    return parseTune(tune, settings);
}

std::vector<int> frequencies(const std::vector<NoteRecord>& records) {
    std::vector<int> result;
    // Gaps and rests have no frequency and drop out, leaving one entry per sounding tone.
    for (const NoteRecord& record : records)
        if (record.frequency) result.push_back(*record.frequency);
    return result;
}

struct TuneCase {
    const char* name;
    std::string_view tune;
    int notes;
    int records;
    int ticks;
};

class GameTuneAtInitialSettings : public ::testing::TestWithParam<TuneCase> {};

TEST_P(GameTuneAtInitialSettings, HasItsNotesRecordsAndTicks) {
    const TuneCase& c = GetParam();
    const Summary summary = summarise(parseFresh(c.tune));
    EXPECT_EQ(summary.notes, c.notes);
    EXPECT_EQ(summary.records, c.records);
    EXPECT_EQ(summary.ticks, c.ticks);
}

// The ending's ticks follow from the rules: at tempo 255 and length 8 a tone is
// 61 + 7 ticks and a rest 70; EndingTuneB's closing "f+2" is 246 + 34.
INSTANTIATE_TEST_SUITE_P(Tunes, GameTuneAtInitialSettings,
                         ::testing::Values(TuneCase{"Title", TitleTune, 41, 82, 656},
                                           TuneCase{"LevelComplete", LevelCompleteTune, 13, 26, 208},
                                           TuneCase{"Death", DeathTune, 7, 14, 245},
                                           TuneCase{"EndingA", EndingTuneA, 63, 88, 25 * 68 + 38 * 70},
                                           TuneCase{"EndingB", EndingTuneB, 48, 71, 22 * 68 + 280 + 25 * 70}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TuneRecords, ToneAndGapAtTempo255Length8) {
    // This note is 47 units long. The tone takes 7/8 of it, 41 units, and the gap 1/8, 5 units,
    // both rounded down. A unit is 1.5 ticks, rounded down again, which gives 61 and 7. The sum is
    // 68 rather than the 70 of an equal rest, because each part is rounded separately.
    const std::vector<NoteRecord> records = parseFresh("T255L8C");
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0], (NoteRecord{true, 1047, 61}));
    EXPECT_EQ(records[1], (NoteRecord{false, std::nullopt, 7}));
}

// `N0` is a rest of the default length, and `P4` lasts 200 units, or 300 ticks. `P0` has no length
// and gives no record at all, and dots do not change that.
TEST(TuneRecords, RestIsOneSilenceThatCountsAsANote) {
    EXPECT_EQ(parseFresh("T255L8N0"), (std::vector<NoteRecord>{{true, std::nullopt, 70}}));
    EXPECT_EQ(parseFresh("P4"), (std::vector<NoteRecord>{{true, std::nullopt, 300}}));
    EXPECT_TRUE(parseFresh("P0").empty());
    EXPECT_TRUE(parseFresh("P0..").empty());
}

// The empty gap is dropped rather than stored with zero ticks, so code that walks the records
// cannot assume that each tone is followed by a silence.
TEST(TuneRecords, AGapOfNoUnitsGivesNoRecord) {
    // Length 64 at tempo 255 is 5 units: a tone of 4, a gap of floor(5/8) = 0.
    EXPECT_EQ(parseFresh("T255C64"), (std::vector<NoteRecord>{{true, 1047, 6}}));
}

struct LengthCase {
    std::string_view tune;
    std::vector<int> ticks;  // of every record, in order
};

class NoteLength : public ::testing::TestWithParam<LengthCase> {};

TEST_P(NoteLength, GivesTheseRecordTicks) {
    std::vector<int> ticks;
    for (const NoteRecord& record : parseFresh(GetParam().tune)) ticks.push_back(record.ticks);
    EXPECT_EQ(ticks, GetParam().ticks) << GetParam().tune;
}

// Each dot adds half of the previous addition, rounded down: three dots on 200 units add 100, 50
// and 25, and 375 units make 562 ticks. The split comes after the dots, with the gap 1/8 of the
// note in normal style, 1/4 in staccato and none in legato. In the last case 3000 units grow by
// 1500, 750 and so on down to 1, reaching 5993 units or 8989 ticks; the remaining dots add 0.
INSTANTIATE_TEST_SUITE_P(DotsAndArticulation, NoteLength,
                         ::testing::Values(LengthCase{"MLC", {300}},                       // 200 units
                                           LengthCase{"MLC.", {450}},                      // 200 + 100
                                           LengthCase{"MLC..", {525}},                     // + 50
                                           LengthCase{"MLC...", {562}},                    // + 25 = 375 units
                                           LengthCase{"MLT255C8.", {105}},                 // 47 + 23
                                           LengthCase{"MLT255C8..", {121}},                // + 11 = 81 units
                                           LengthCase{"MSC", {225, 75}},                   // 150 + 50 units
                                           LengthCase{"MNC", {262, 37}},                   // 175 + 25 units
                                           LengthCase{"C.", {393, 55}},                    // 262 + 37 of 300 units
                                           LengthCase{"P4.", {450}},                       // rests take dots
                                           LengthCase{"L8C0", {130, 18}},                  // 0: the default length
                                           LengthCase{"L16N1", {64, 9}},                   // N takes the default length
                                           LengthCase{"T32L1P1", {4500}},                  // the longest plain note
                                           LengthCase{"MLT32L1C..............", {8989}}),  // dots stop adding at 0
                         [](const auto& info) { return testing::caseName(info.param.tune, info.index); });

struct PitchCase {
    std::string_view tune;
    int hertz;
};

class NotePitch : public ::testing::TestWithParam<PitchCase> {};

TEST_P(NotePitch, SoundsAt) {
    // Comparing whole lists also requires exactly one sounding tone, so an extra or missing note
    // fails as well as a wrong pitch.
    EXPECT_EQ(frequencies(parseFresh(GetParam().tune)), std::vector<int>{GetParam().hertz}) << GetParam().tune;
}

// `N` counts semitones from 1 at the C of octave 0, whatever the current octave is: 58 is 4 * 12 +
// 10, the A of octave 4, and 84 is the B of octave 6. `<` and `>` stop at octaves 0 and 6 without
// an error, unlike an out-of-range `O`.
INSTANTIATE_TEST_SUITE_P(Table, NotePitch,
                         ::testing::Values(PitchCase{"C", 1047}, PitchCase{"A", 1760}, PitchCase{"O0C", 65},
                                           PitchCase{"O0E", 82}, PitchCase{"O0A", 110}, PitchCase{"O5A", 3520},
                                           PitchCase{"O6B", 7902}, PitchCase{"O5C#", 2218},  // 2217.5 rounds up
                                           PitchCase{"O5D", 2350},                           // 2349.5 rounds up
                                           PitchCase{"O4A-", 1661},                          // a flat is G#
                                           PitchCase{"O4D-", 1109},                          // C#
                                           PitchCase{"O4F+", 1480},                          // "+" is a sharp
                                           PitchCase{"O4B-", 1865}, PitchCase{"N1", 65}, PitchCase{"N58", 1760},
                                           PitchCase{"N84", 7902}, PitchCase{"O0<C", 65},  // no octave below 0
                                           PitchCase{"O6>C", 4186},                        // none above 6
                                           PitchCase{"O3>C", 1047}, PitchCase{"O3<C", 262}),
                         [](const auto& info) { return testing::caseName(info.param.tune, info.index); });

// Blanks may stand between a command, its sign, its number and its dots. They may not split the
// digits of a number: "O1 2" is among the errors below.
TEST(TuneParsing, BlanksAndLetterCaseDoNotMatter) {
    EXPECT_EQ(parseFresh(" o3 c 8 . ml d+16 t 200 n 40 p 8 . "), parseFresh("O3C8.MLD#16T200N40P8."));
}

TEST(TuneSettings, CommandsChangeTheSettingsForLaterTunes) {
    MusicSettings settings;
    // A string made only of settings commands gives no records but still updates the object passed
    // in.
    EXPECT_TRUE(parseTune("MBO2L16T200MS", settings).empty());
    EXPECT_EQ(settings, (MusicSettings{200, 16, 2, Articulation::Staccato, true}));
    // Only background and articulation are named here; each later parse starts from what the
    // previous one left.
    parseTune("MFML", settings);
    EXPECT_FALSE(settings.background);
    EXPECT_EQ(settings.articulation, Articulation::Legato);
    parseTune("MN", settings);
    EXPECT_EQ(settings.articulation, Articulation::Normal);
}

// The expected values match a drop of five octaves that stops at 0: starting from 0 to 5 ends at
// octave 0 (65 Hz), while 6 only gets down to octave 1 (131 Hz). The climb afterwards gives 5, or
// 6 in the latter case.
TEST(TuneSettings, TitleTuneStartsAtOctave0FromUpTo5AndLeavesOctave5) {
    for (int octave = 0; octave <= 6; ++octave) {
        MusicSettings settings;
        settings.octave = octave;
        const std::vector<NoteRecord> records = parseTune(TitleTune, settings);
        EXPECT_EQ(*records.front().frequency, octave == 6 ? 131 : 65) << "from octave " << octave;
        EXPECT_EQ(settings.octave, octave == 6 ? 6 : 5);
    }
}

TEST(TuneSettings, LevelCompleteTuneSoundsWhereThePreviousTuneLeftTheOctave) {
    MusicSettings settings;
    parseTune(TitleTune, settings);
    // The first note is an A in whatever octave is current. The title tune leaves octave 5, giving
    // 3520 Hz; the death tune leaves octave 0, giving 110 Hz. Changing the octave at the end of
    // either tune therefore changes how this one sounds.
    EXPECT_EQ(frequencies(parseTune(LevelCompleteTune, settings)).front(), 3520);
    parseTune(DeathTune, settings);
    EXPECT_EQ(frequencies(parseTune(LevelCompleteTune, settings)).front(), 110);
    EXPECT_EQ(settings, (MusicSettings{120, 32, 0, Articulation::Normal, true}));
}

// The three strings are parsed in sequence on the same settings, so each expected octave depends
// on the calls before it.
TEST(TuneSettings, EndingTunesMoveTheOctaveAsTheEndingNeeds) {
    MusicSettings settings;
    parseTune(EndingOctaveTune, settings);
    EXPECT_EQ(settings.octave, 4);
    parseTune(EndingTuneA, settings);
    EXPECT_EQ(settings.octave, 2);
    parseTune(EndingTuneB, settings);
    EXPECT_EQ(settings.octave, 2);
    EXPECT_EQ(settings.tempo, 255);
    EXPECT_EQ(settings.defaultLength, 8);
}

class BadTune : public ::testing::TestWithParam<std::string_view> {};

TEST_P(BadTune, IsAnIllegalFunctionCallAndLeavesTheSettings) {
    MusicSettings settings;
    // The error is caught by hand so that its message and location can be checked too. The
    // location must name `playTune`, although `parseTune` is called directly here.
    try {
        parseTune(GetParam(), settings);
        ADD_FAILURE() << "no error for " << GetParam();
    } catch (const FatalError& error) {
        EXPECT_EQ(error.message(), "Illegal function call");
        EXPECT_NE(error.where().find("playTune"), std::string::npos);
    }
    // Settings change all or nothing: "O2X" starts with a valid octave command, yet the octave
    // must be unchanged after the error.
    EXPECT_EQ(settings, MusicSettings{});
}

// The cases cover sharps and flats with no black key (`B#`, `F-`), doubled signs, unknown letters,
// missing numbers, an unfinished `M`, and values just past a limit: octave 6, tempo 255, length 64
// and note 84. The run of nines checks that a number too large for an integer is rejected rather
// than wrapping into range.
INSTANTIATE_TEST_SUITE_P(Table, BadTune,
                         ::testing::Values("C-", "B#", "B+", "E#", "F-", "X", "O2X", "C#-", "O7", "O", "T20", "T256",
                                           "T", "L65", "L0", "L", "C65", "N85", "N", "P", "P65", "M", "MX", "MBM",
                                           "C;D", "T99999999999999999999", "O1 2"),
                         [](const auto& info) { return testing::caseName(info.param, info.index); });

}  // namespace
}  // namespace wendle
