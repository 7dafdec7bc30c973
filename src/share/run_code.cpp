// The code's layout: "R1." then base64url of [level][form][cells, when the form says so]
// [keys, as a proof's bytes][CRC-32]. The mark differs from a level code's, so a run code
// pasted where a level is asked for is refused as not being one, and the other way round.
#include "share/run_code.h"

#include <cstdint>
#include <stdexcept>

#include "levels/level_catalogue.h"
#include "share/code_frame.h"
#include "share/share_proof.h"

namespace wendle {

namespace {

constexpr CodeForm RunCodeForm{"R", RunCodeVersion, "run code", MaxRunCodeLength};
constexpr std::size_t RunLevelBytes = 1;
constexpr std::size_t RunFormBytes = 1;
constexpr std::size_t RunHeadBytes = RunLevelBytes + RunFormBytes;

// What follows the level: the shipped level's cells, or the cells the code carries.
enum class LevelForm : std::uint8_t { Shipped = 0, Carried = 1 };

std::string runRefused(const std::string& why) { return std::string(RunCodeForm.name) + " refused: " + why; }

}  // namespace

std::string runCodeOfPayload(std::string_view payload) { return framedCode(RunCodeForm, payload); }

std::string runCodeOf(const RunCode& run) {
    if (run.level < 1 || run.level > LevelCount)
        throw std::invalid_argument("level " + std::to_string(run.level) + " is not one of 1 to " +
                                    std::to_string(LevelCount));
    if (run.keys.empty()) throw std::invalid_argument("a run holds at least one step");
    std::string payload(1, static_cast<char>(run.level));
    payload += static_cast<char>(run.cells ? LevelForm::Carried : LevelForm::Shipped);
    if (run.cells) appendSharedCellBytes(payload, *run.cells);
    appendProofBytes(payload, run.keys);
    std::string code = runCodeOfPayload(payload);
    if (code.size() > MaxRunCodeLength)
        throw std::invalid_argument("the attempt's keys make a run code longer than " +
                                    std::to_string(MaxRunCodeLength) + " characters");
    return code;
}

RunCode readRunCode(std::string_view code) {
    const std::string payload = framedPayload(RunCodeForm, code, RunHeadBytes);
    RunCode run;
    run.level = static_cast<std::uint8_t>(payload[0]);
    if (run.level < 1 || run.level > LevelCount)
        throw ShareCodeError(runRefused("it names level " + std::to_string(run.level) + ", and the levels are 1 to " +
                                        std::to_string(LevelCount)));
    const auto form = static_cast<std::uint8_t>(payload[RunLevelBytes]);
    std::string_view rest = std::string_view(payload).substr(RunHeadBytes);
    if (form == static_cast<std::uint8_t>(LevelForm::Carried)) {
        if (rest.size() < SharedCellBytes) throw ShareCodeError(runRefused("its cells are cut short"));
        run.cells = readSharedCellBytes(rest.substr(0, SharedCellBytes), RunCodeForm.name);
        rest.remove_prefix(SharedCellBytes);
    } else if (form != static_cast<std::uint8_t>(LevelForm::Shipped)) {
        throw ShareCodeError(runRefused("its level form " + std::to_string(form) + " is not one this program writes"));
    }
    if (rest.empty()) throw ShareCodeError(runRefused("it holds no keys"));
    try {
        run.keys = readProofBytes(rest);
    } catch (const std::invalid_argument& error) {
        throw ShareCodeError(runRefused(std::string("its keys are damaged (") + error.what() + ")"));
    }
    return run;
}

}  // namespace wendle
