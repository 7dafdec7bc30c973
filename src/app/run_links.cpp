// A run code becomes only cells and keys, as a share code does: it names no file.
#include "app/run_links.h"

#include <stdexcept>

#include "app/editor_proof_text.h"
#include "app/par_frames.h"
#include "app/proof_replay.h"
#include "levels/level_catalogue.h"
#include "levels/level_numbers.h"
#include "platform/data_folder.h"
#include "platform/program_end.h"
#include "platform/read_limits.h"
#include "platform/regular_file.h"
#include "share/share_link.h"
#include "share/shared_level_file.h"

namespace wendle {

std::string shippedLevelText(const std::filesystem::path& dataFolder, int level) {
    const std::string_view name = levelFileName(static_cast<float>(level));
    try {
        return readRegularFile(DataFolder(dataFolder).resolve(name), read_limits::Level);
    } catch (const FatalError& error) {
        throw std::runtime_error("level " + std::to_string(shownLevel(level)) + "'s file " + std::string(name) + ": " +
                                 error.message());
    }
}

void RunLinkRecorder::polled(const std::string& key) {
    settle();
    // Frames count from 1 in play and are 0 on every screen between attempts.
    if (log_.frame != 0) attempt_.poll(key);
}

const std::optional<std::string>& RunLinkRecorder::link() {
    settle();
    return link_;
}

std::optional<std::string> RunLinkRecorder::completedCode(std::size_t completion) {
    settle();
    return completion < codes_.size() ? codes_[completion] : std::nullopt;
}

// An outcome is logged after the attempt's last poll, so the next poll (or the end of
// the program) finds it with the attempt's keys still whole.
void RunLinkRecorder::settle() {
    if (log_.events.size() == outcomesSeen_) return;
    outcomesSeen_ = log_.events.size();
    if (log_.events.back().outcome == LevelOutcome::Completed) completed(log_.events.back());
    attempt_ = DemoRecorder{};
}

// A completed attempt's code and link. A rewound attempt's keys are not the run that was
// seen: it has neither.
void RunLinkRecorder::completed(const OutcomeEvent& outcome) {
    codes_.emplace_back();
    if (!outcome.rewound && attempt_.steps().empty()) return;
    link_.reset();
    if (!outcome.rewound) {
        try {
            codes_.back() = runCodeOf(RunCode{shownLevel(outcome.level), cells_, attempt_.steps()});
            link_ = runLinkOf(base_, *codes_.back());
        } catch (const std::invalid_argument&) {
            // A key no code carries, or too many: this attempt has no link.
        }
    }
    if (made_) made_(link_.value_or(""));
}

RunPlay prepareRunPlay(const std::filesystem::path& dataFolder, std::string_view codeOrLink) {
    RunPlay play;
    play.code = readRunCode(runCodeInText(codeOrLink));
    const int level = play.code.level - 1;
    play.levelText = play.code.cells ? levelFileOfSharedCells(*play.code.cells) : shippedLevelText(dataFolder, level);
    const std::vector<DemoStep> steps = proofStepsOfKeys(level, play.code.keys);
    const ProofVerdict verdict = HeadlessProofReplayer(dataFolder).verdict(level, play.levelText, steps);
    play.check = RunCheck{level, verdict.frame.has_value(), verdict.frame, verdict.pastWorkLimit};
    if (!play.code.cells) play.check.par = parFrames(level);
    return play;
}

std::string runCheckLine(const RunCheck& check, std::optional<int> par, std::optional<int> best) {
    const std::string level = "level " + std::to_string(shownLevel(check.level)) + ": ";
    if (check.frame) {
        std::string line = level + "completed in frame " + std::to_string(*check.frame);
        std::vector<std::string> besides;
        if (par) besides.push_back("par " + std::to_string(*par));
        if (best) besides.push_back("your best " + std::to_string(*best));
        for (std::size_t index = 0; index < besides.size(); ++index)
            line += (index == 0 ? " (" : ", ") + besides[index];
        return besides.empty() ? line : line + ")";
    }
    if (check.pastWorkLimit) return level + "the run is refused unchecked: " + pastWorkLimitReason();
    return level + "the run does not complete the level";
}

}  // namespace wendle
