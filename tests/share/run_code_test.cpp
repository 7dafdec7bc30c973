// Run codes: an attempt's keys and its level come back byte for byte, every damaged or
// foreign text is refused saying why, and links printed before read the same for ever.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "levels/level_catalogue.h"
#include "share/run_code.h"
#include "share/share_code.h"
#include "share/share_link.h"
#include "share/shared_level_file.h"
#include "support/file_bytes.h"

namespace wendle {
namespace {

using StepKind = DemoStep::Kind;

DemoStep runKey(std::string keystroke, std::uint64_t count = 1) { return {StepKind::Key, std::move(keystroke), count}; }
DemoStep runGap(std::uint64_t count) { return {StepKind::Empty, {}, count}; }

// The cells cycle through '5', '4', '3', '2', '1', '0' and start over: index 0 gives '5', index 5
// gives '0', index 6 gives '5' again. Neighbouring cells always differ, so a cell that is shifted
// or swapped with the next shows up when the cells are compared.
SharedCells stripedCells() {
    SharedCells cells{};
    for (std::size_t index = 0; index < cells.size(); ++index) cells[index] = static_cast<char>('5' - index % 6);
    return cells;
}

// The steps mix single keys, a repeated key, short gaps and a long one of 711, and a keystroke of
// two bytes whose first is zero. That one is built from a character list, since a plain string
// literal would end at the zero byte.
const std::vector<DemoStep> AttemptKeys{
    runKey("p"), runGap(5), runKey("p"), runGap(5), runKey("a", 3), runGap(711), runKey(std::string{'\0', 72}),
    runKey(" ")};

RunCode shippedRun() { return RunCode{1, std::nullopt, AttemptKeys}; }
RunCode carriedRun() { return RunCode{22, stripedCells(), AttemptKeys}; }

// Gives the refusal's text, or "accepted" when the code reads without one. Only ShareCodeError is
// caught, so a reader that throws anything else fails the calling test instead of passing as a
// refusal.
std::string runRefusalOf(std::string_view code) {
    try {
        readRunCode(code);
    } catch (const ShareCodeError& error) {
        return error.what();
    }
    return "accepted";
}

TEST(RunCode, WhatGoesInComesOut) {
    const std::vector<RunCode> cases{
        shippedRun(),
        carriedRun(),
        RunCode{7, std::nullopt, {runGap(1)}},
        RunCode{3, SharedCells{}, {runKey("q"), runGap(1'000'000'000'000ULL)}},
    };
    // Each run is taken by copy, because the next line may change its cells before the run is
    // written and compared.
    for (RunCode run : cases) {
        // SharedCells{} holds zero bytes, which the writer refuses, so the last case is filled
        // with the tile '0' to make a uniform level that can be written.
        if (run.cells && (*run.cells)[0] == '\0') run.cells->fill('0');
        const std::string code = runCodeOf(run);
        EXPECT_EQ(code.substr(0, 3), "R1.") << code;
        EXPECT_EQ(readRunCode(code), run) << code;
        // The same code must also survive being put into a link and picked out of it again.
        EXPECT_EQ(readRunCode(runCodeInText(runLinkOf(DefaultShareBase, code))), run) << code;
    }
}

TEST(RunCode, EveryChangedCharacterAndEveryCutIsRefused) {
    for (const RunCode& run : {shippedRun(), carriedRun()}) {
        const std::string code = runCodeOf(run);
        for (std::size_t at = 0; at < code.size(); ++at) {
            for (const char replacement : {'A', 'z', '-', '0', '.', '%', 'W'}) {
                // Putting the same character back would leave the code intact, and it would
                // rightly be accepted.
                if (code[at] == replacement) continue;
                std::string changed = code;
                changed[at] = replacement;
                EXPECT_NE(runRefusalOf(changed), "accepted") << "character " << at << " as " << replacement;
            }
        }
        // The lengths run from the empty text up to one character short; the full length is left
        // out because that is the valid code.
        for (std::size_t length = 0; length < code.size(); ++length)
            EXPECT_NE(runRefusalOf(code.substr(0, length)), "accepted") << "cut to " << length;
        EXPECT_NE(runRefusalOf(code + "A"), "accepted");
    }
}

// A payload begins with one byte for the level and one for the form: 0 is followed directly by the
// keys, 1 has the cells in between.
std::string headPayload(int level, char form) { return std::string{static_cast<char>(level), form}; }

TEST(RunCode, RefusalsSayWhy) {
    const std::string good = runCodeOf(shippedRun());
    std::string keyBytes;
    // These are valid key bytes, so a payload that ends with them can only be refused for what
    // stands before them.
    appendProofBytes(keyBytes, AttemptKeys);
    // Each message is a fragment that the refusal must contain. Positions are told counting from
    // one: the stray character replaces index 9 and is reported as character 10. Levels 0 and 23
    // lie just outside the accepted 1 to 22. The cut cells have 44 bytes, one fewer than the 45 in
    // the case after them, and the too long text exceeds MaxRunCodeLength by its three-character
    // prefix.
    const struct {
        const char* name;
        std::string text;
        std::string message;
    } cases[]{
        {"empty", "", "empty"},
        {"foreign", "a letter, not a code", "not a run code (one starts with R1.)"},
        {"a level's code", shareCodeOf(SharedLevel{3, stripedCells(), std::nullopt}), "not a run code"},
        {"a level's link", shareLinkOf(DefaultShareBase, "W1.AAAA"), "not a run code"},
        {"newer version", "R2." + good.substr(3), "version 2"},
        {"stray character", good.substr(0, 9) + "%" + good.substr(10), "character 10"},
        {"cut short", good.substr(0, good.size() - 4), "cut short"},
        {"level 0", runCodeOfPayload(headPayload(0, 0) + keyBytes), "level 0"},
        {"level 23", runCodeOfPayload(headPayload(23, 0) + keyBytes), "level 23"},
        {"unknown form", runCodeOfPayload(headPayload(1, 2) + keyBytes), "level form 2"},
        {"cells cut", runCodeOfPayload(headPayload(1, 1) + std::string(44, '\0')), "cells are cut short"},
        {"cell not a tile", runCodeOfPayload(headPayload(1, 1) + '\xc0' + std::string(44, '\0') + keyBytes),
         "cell 1 (column 1, row 1)"},
        {"no keys", runCodeOfPayload(headPayload(1, 0)), "no keys"},
        {"damaged keys", runCodeOfPayload(headPayload(1, 0) + "a\x80"), "keys are damaged"},
        {"too long", "R1." + std::string(MaxRunCodeLength, 'A'), "longer than"},
    };
    for (const auto& refusal : cases) {
        const std::string message = runRefusalOf(refusal.text);
        EXPECT_NE(message.find(refusal.message), std::string::npos) << refusal.name << ": " << message;
        // The prefix has to stand at the very start, so position 0 is required and not merely a
        // match somewhere.
        EXPECT_EQ(message.find("run code refused: "), 0u) << refusal.name << ": " << message;
    }
}

TEST(RunCode, ARunCodeIsNeverReadAsALevelCode) {
    const std::string code = runCodeOf(carriedRun());
    EXPECT_THROW(readShareCode(code), ShareCodeError);
    // The level reader must refuse the run's code from a link too, not only when it is handed over
    // bare.
    EXPECT_THROW(readShareCode(shareCodeInText(runLinkOf(DefaultShareBase, code))), ShareCodeError);
}

TEST(RunCode, TheWriterRefusesWhatNoCodeCarries) {
    const std::vector<RunCode> cases{
        RunCode{0, std::nullopt, AttemptKeys},  RunCode{23, std::nullopt, AttemptKeys},
        RunCode{1, std::nullopt, {}},           RunCode{1, std::nullopt, {runKey("\x7f")}},
        RunCode{1, SharedCells{}, AttemptKeys},  // every cell '\0': no tile code
    };
    // The writer reports a run it cannot carry as std::invalid_argument, while the readers report
    // bad text as ShareCodeError.
    for (const RunCode& run : cases) EXPECT_THROW(runCodeOf(run), std::invalid_argument) << run.level;
    std::vector<DemoStep> endless;
    // Keys and gaps alternate, so no two neighbouring steps are alike and the 40,000 steps cannot
    // be folded into fewer with larger counts.
    for (int step = 0; step < 40'000; ++step) endless.push_back(step % 2 == 0 ? runKey("p") : runGap(1));
    EXPECT_THROW(runCodeOf(RunCode{1, std::nullopt, endless}), std::invalid_argument);
}

// The polls of a shipped level demo after its start keys.
std::vector<DemoStep> shippedAttemptKeys(int shownLevel) {
    const std::string name = "level" + std::string(shownLevel < 10 ? "0" : "") + std::to_string(shownLevel) + ".demo";
    const std::string text = testing::fileBytes(std::string(WENDLE_SOURCE_DATA) + "/demos/" + name);
    // Parsing starts on the line after the one that holds "1 1 n". If that text were absent, the
    // failed search plus one would wrap to 0 and the whole demo would be parsed, start keys
    // included.
    std::size_t afterStart = text.find('\n', text.find("1 1 n")) + 1;
    return parseDemo(text.substr(afterStart), name);
}

TEST(RunCode, LinksPrintedBeforeStillReadAsTheirRuns) {
    // The runs of level 1's demo on the shipped level, and of level 3's demo on its cells
    // as a shared level, as the program printed them.
    std::ifstream in(std::string(WENDLE_FIXTURES) + "/share/run_links_printed_before.txt");
    std::vector<std::string> links;
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) links.push_back(line);
    // Stops the test here if the fixture is missing or has another number of links, since both are
    // indexed below.
    ASSERT_EQ(links.size(), 2u);
    const RunCode shipped = readRunCode(runCodeInText(links[0]));
    EXPECT_EQ(shipped.level, 1);
    EXPECT_FALSE(shipped.cells.has_value());
    EXPECT_EQ(shipped.keys, shippedAttemptKeys(1));
    const RunCode carried = readRunCode(runCodeInText(links[1]));
    EXPECT_EQ(carried.level, 3);
    ASSERT_TRUE(carried.cells.has_value());
    // The carried cells are turned back into a level file and compared with the shipped one byte
    // for byte, which covers the cells and the file's layout together.
    EXPECT_EQ(levelFileOfSharedCells(*carried.cells),
              testing::fileBytes(std::string(WENDLE_SOURCE_DATA) + "/old/LVl3.LVL"));
    EXPECT_EQ(carried.keys, shippedAttemptKeys(3));
    // Reading old links is not enough: writing the same run again must give the identical link, so
    // a change to the encoding fails here even if the reader still understands both.
    for (const std::string& link : links)
        EXPECT_EQ(runLinkOf(DefaultShareBase, runCodeOf(readRunCode(runCodeInText(link)))), link)
            << "the writer no longer writes what it wrote before";
}

}  // namespace
}  // namespace wendle
