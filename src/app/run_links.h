// Runs as links: the link of the last completed attempt (--run-links), and a run code made
// ready to play (--play-run) with its keys checked by replay.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "demo/demo_recorder.h"
#include "platform/platform.h"
#include "play/level_outcome.h"
#include "share/run_code.h"

namespace wendle {

// Records the polls of each attempt (those of its frames, none of the screens between)
// and, when one completes its level, makes that attempt's run link.
class RunLinkRecorder : public PollTap {
public:
    // cells: the level's, when it is not the shipped one (a shared level's); base: the
    // page's address that links start with.
    // made: told each new link (the window's copy key offers it).
    RunLinkRecorder(const RunLog& log, std::optional<SharedCells> cells, std::string base,
                    std::function<void(const std::string&)> made = {})
        : log_(log), cells_(cells), base_(std::move(base)), made_(std::move(made)) {}

    void polled(const std::string& key) override;

    // The link of the latest completed attempt, once the log shows it; nothing before one
    // completes (or when its keys cannot be carried, or it rewound).
    const std::optional<std::string>& link();
    // The run code of the run's completion `completion` (from 0, in the order of the log),
    // once the log shows it; nothing for one whose keys no code carries.
    std::optional<std::string> completedCode(std::size_t completion);

private:
    void settle();
    void completed(const OutcomeEvent& outcome);

    const RunLog& log_;
    std::optional<SharedCells> cells_;
    std::string base_;
    std::function<void(const std::string&)> made_;
    DemoRecorder attempt_;
    std::size_t outcomesSeen_ = 0;
    std::optional<std::string> link_;
    std::vector<std::optional<std::string>> codes_;  // each completed attempt's, in order
};

// What the state file says of a run code's check.
struct RunCheck {
    int level = 0;  // 0 to 21, as the game numbers levels
    bool completed = false;
    std::optional<int> frame;    // the frame the keys complete the level in
    bool pastWorkLimit = false;  // refused unchecked
    std::optional<int> par;      // the level's: none for a run on cells other than the shipped level's
};

// A run made ready to play: its code, the level file the game reads and the check.
struct RunPlay {
    RunCode code;
    std::string levelText;
    RunCheck check;
};

// The file of shipped level `level` (0 to 21) in `dataFolder`; std::runtime_error saying
// why when it cannot be read.
std::string shippedLevelText(const std::filesystem::path& dataFolder, int level);

// Reads a code or a link (ShareCodeError when it is refused) and replays its keys from the
// level's start; a shipped level's file and the title picture come from `dataFolder`.
RunPlay prepareRunPlay(const std::filesystem::path& dataFolder, std::string_view codeOrLink);

// The line the check prints: "level N: completed in frame F (par P, your best B)", each of
// par and best where there is one, or why it did not complete.
std::string runCheckLine(const RunCheck& check, std::optional<int> par = std::nullopt,
                         std::optional<int> best = std::nullopt);

}  // namespace wendle
