// The document's saves and proofs. The first save keeps the files as they were opened
// as .bak; a proof is written only for the grid it was made on.
#include "editor/level_document.h"

#include <algorithm>

#include "editor/file_system.h"
#include "editor/joined_text.h"
#include "editor/messages.h"
#include "demo/proof_replayer.h"
#include "editor/save.h"
#include "editor/shown_numbers.h"
#include "editor/status_text.h"
#include "levels/level_numbers.h"

namespace wendle {

namespace {

constexpr std::string_view WholeGameDemo = "whole_game.demo";

}  // namespace

bool LevelDocument::save() {
    if (refuseUnlessEditable("save")) return false;
    if (openedLevel_ && !levelBackedUp_) {
        if (auto failed = saveBackup(*setup_.files, path_, *openedLevel_)) {
            messages_.say("Not saved: " + *failed + ".");
            return false;
        }
        levelBackedUp_ = true;
    }
    const std::string text = levelText();
    if (auto failed = saveAtomically(*setup_.files, path_, text, false)) {
        messages_.say("Not saved: " + *failed + ".");
        return false;
    }
    savedCells_ = grid_.cells();
    converted_ = false;
    unconverted_ = false;
    recovery_.remove(*setup_.files);
    messages_.say("Saved " + path_.filename().string() + ".");
    keepProofThatStillCompletes(text);
    if (proof_ && proof_->cells == grid_.cells() && !proof_->written) saveProof();
    const std::string failing = failingDemos(text);
    if (!failing.empty()) messages_.add("Failing demos: " + failing + ".");
    return true;
}

void LevelDocument::saveProof() {
    if (openedProof_ && !proofBackedUp_) {
        if (auto failed = saveBackup(*setup_.files, proofPath_, *openedProof_)) {
            messages_.add("Proof not saved: " + *failed + ".");
            return;
        }
        proofBackedUp_ = true;
    }
    if (auto failed = saveAtomically(*setup_.files, proofPath_, proof_->demo.text, false)) {
        messages_.add("Proof not saved: " + *failed + ".");
        return;
    }
    proof_->written = true;
    proofOnDisk_ = proof_->demo.text;
    messages_.add("Proof " + proofPath_.filename().string() + " saved.");
}

// An edit off the proof's route leaves it a proof: what was saved is replayed with the
// last proof made, then with the one on disk, as a share link's proof is replayed.
void LevelDocument::keepProofThatStillCompletes(const std::string& text) {
    if (setup_.replayer == nullptr || proven()) return;
    const auto completes = [this, &text](const std::vector<DemoStep>& steps) {
        return setup_.replayer->completes(setup_.level, text, steps);
    };
    if (proof_ && completes(proof_->demo.steps)) {
        proof_->cells = grid_.cells();
        return;
    }
    if (!proofOnDisk_ || (proof_ && proof_->demo.text == *proofOnDisk_)) return;
    const std::optional<std::vector<DemoStep>> onDisk = proofSteps(*proofOnDisk_);
    if (onDisk && completes(*onDisk)) proof_ = Proof{grid_.cells(), ProofDemo{*onDisk, *proofOnDisk_}, true};
}

// The levels that share the file play the new ground too, and the whole-game demo plays
// them all: their demos tell whether they still can.
std::string LevelDocument::failingDemos(const std::string& levelText) const {
    if (setup_.replayer == nullptr) return {};
    std::vector<int> levels{setup_.level};
    for (const int other : levelsSharingFile(setup_.level)) levels.push_back(other);
    std::sort(levels.begin(), levels.end());
    std::vector<int> failing;
    for (const int level : levels) {
        const std::optional<std::string> demo = setup_.files->read(proofPath_.parent_path() / levelDemoName(level));
        if (!demo) continue;
        // The level's own proof was replayed on this very grid when it was opened or saved.
        if (level == setup_.level && proven() && proof_->demo.text == *demo) continue;
        const std::optional<std::vector<DemoStep>> steps = proofSteps(*demo);
        if (!steps || !setup_.replayer->completes(level, levelText, *steps)) failing.push_back(level);
    }
    std::vector<std::string> parts;
    if (!failing.empty()) parts.push_back(levelNames(failing));
    const std::optional<std::string> whole = setup_.files->read(proofPath_.parent_path() / WholeGameDemo);
    const std::optional<std::vector<DemoStep>> wholeSteps = whole ? proofSteps(*whole) : std::nullopt;
    if (whole && (!wholeSteps || !setup_.replayer->wholeGameCompletes(setup_.level, levelText, *wholeSteps))) {
        parts.push_back("whole game");
    }
    return joinedText(parts, ", ");
}

void LevelDocument::proveCompletion(const std::vector<std::string>& polls, const std::string& levelText) {
    if (setup_.replayer == nullptr) return;
    ProofDemo demo = setup_.replayer->demoFor(setup_.level, fileName_, polls);
    if (!setup_.replayer->completes(setup_.level, levelText, demo.steps)) {
        messages_.say(messages_.text() + " From the title it fails: not proven.");
        return;
    }
    proof_ = Proof{grid_.cells(), std::move(demo)};
    if (savedCells_ == grid_.cells()) {
        saveProof();
    } else {
        messages_.say(messages_.text() + " Proven; s saves it with the level.");
    }
}

std::string LevelDocument::linkOf(const LevelLinker& linker) const {
    return linker.linkOf(setup_.level, grid_.cells(), proven() ? &proof_->demo.steps : nullptr);
}

}  // namespace wendle
