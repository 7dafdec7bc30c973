// Builds and writes the state file.
#include "app/state_file.h"

#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

#include "app/ghost_race.h"
#include "app/replay_viewer.h"
#include "app/run_links.h"
#include "platform/decimal_text.h"
#include "platform/screen_mode.h"

namespace wendle {

namespace {

using Json = nlohmann::ordered_json;

// Whole floats up to this size are written as integers (every one of them is exact).
constexpr float LargestWholeAsInteger = 1e15f;

// Gathers the end reason, display, run, log and clocks of a finished program into one JSON object
// and writes it to disk. stateJson puts the object together from the small builders above it, and
// writeStateFile prints the result. Floats of the run go through floatJson, so they read as short
// decimals and not as their long double expansions. Values that do not exist are either null or
// left out, depending on the key.
Json runJson(const RunState& run) {
    return Json{
        {"character", floatJson(run.character)}, {"difficulty", floatJson(run.difficulty)},
        {"attempts", floatJson(run.attempts)},   {"level", floatJson(run.level)},
        {"direction", floatJson(run.direction)}, {"figureX", floatJson(run.figureX)},
        {"figureY", floatJson(run.figureY)},     {"chaserX", floatJson(run.chaserX)},
        {"chaserY", floatJson(run.chaserY)},     {"racerX", floatJson(run.racerX)},
        {"racerY", floatJson(run.racerY)},       {"pelletX", floatJson(run.pelletX)},
        {"pelletY", floatJson(run.pelletY)},     {"laserTimer", floatJson(run.laserTimer)},
        {"tileX", floatJson(run.tileX)},         {"tileY", floatJson(run.tileY)},
    };
}

Json eventsJson(const RunLog& log) {
    Json events = Json::array();
    for (const OutcomeEvent& event : log.events) {
        Json shown{{"level", event.level},
                   {"attempt", event.attempt},
                   {"outcome", levelOutcomeName(event.outcome)},
                   {"frame", event.frame}};
        if (event.rewound) shown["rewound"] = true;
        events.push_back(std::move(shown));
    }
    return events;
}

// The editor's cells and messages are in the game's 8-bit character set (a binary level
// file gives any byte): each byte is the character of that number, as UTF-8.
std::string eightBitText(std::string_view bytes) {
    constexpr unsigned char FirstNonAscii = 0x80;
    std::string text;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < FirstNonAscii) {
            text += c;
        } else {
            text += static_cast<char>(0xC0 | (byte >> 6));
            text += static_cast<char>(0x80 | (byte & 0x3F));
        }
    }
    return text;
}

Json deathJson(const EditorStatus& editor) {
    if (!editor.deathCell) return nullptr;
    return Json{{"cell", Json::array({editor.deathCell->column, editor.deathCell->row})}, {"cause", editor.deathCause}};
}

Json editorJson(const EditorStatus& editor) {
    Json cells = Json::array();
    for (const std::string& cell : editor.cells) cells.push_back(eightBitText(cell));
    Json outcome = editor.outcome ? Json(*editor.outcome) : Json(nullptr);
    Json frame = editor.frame ? Json(*editor.frame) : Json(nullptr);
    Json link = editor.link ? Json(*editor.link) : Json(nullptr);
    return Json{{"level", editor.level},         {"file", editor.file},
                {"cells", std::move(cells)},     {"cursor", Json::array({editor.cursor.column, editor.cursor.row})},
                {"saved", editor.saved},         {"proven", editor.proven},
                {"editable", editor.editable},   {"message", eightBitText(editor.message)},
                {"outcome", std::move(outcome)}, {"frame", std::move(frame)},
                {"death", deathJson(editor)},    {"link", std::move(link)}};
}

Json modeJson(const Display& display) {
    // The display may have no mode set, and reading through the empty value would be undefined;
    // null stands for it.
    if (!display.mode()) return nullptr;
    return modeInfo(*display.mode()).name;
}

}  // namespace

Json floatJson(float value) {
    if (!std::isfinite(value)) return nullptr;  // JSON has no infinities
    // The limit also keeps the cast in range, as a 64-bit integer reaches beyond 9e18. So 3.0 is
    // written as 3, and negative zero as 0.
    if (value == std::trunc(value) && std::fabs(value) <= LargestWholeAsInteger) {
        return static_cast<std::int64_t>(value);
    }
    // The shortest decimal of the float, held as the double nearest to it, which the
    // JSON writer prints back as that same shortest decimal.
    return std::strtod(shortestDecimal(value).c_str(), nullptr);
}

Json stateJson(const StateReport& report) {
    Json state;
    state["ended"] = endReasonName(report.end.reason);
    if (report.end.reason == EndReason::FatalError) state["fatalError"] = report.end.message;
    state["mode"] = modeJson(report.display);
    state["run"] = runJson(report.session.run);
    state["text"] = Json{{"colour", report.display.textColour()},
                         {"row", report.display.cursorRow()},
                         {"column", report.display.cursorColumn()}};
    state["frame"] = report.session.log.frame;
    state["events"] = eventsJson(report.session.log);
    state["polls"] = report.polls;
    state["virtualSeconds"] = report.virtualSeconds;
    state["wallSeconds"] = report.wallSeconds;
    if (report.audioUnderruns) state["audioUnderruns"] = *report.audioUnderruns;
    if (report.editor != nullptr && report.editor->active) state["editor"] = editorJson(*report.editor);
    if (report.shared != nullptr) {
        const SharedLevelStatus& shared = *report.shared;
        state["shared"] = Json{{"level", shared.level},
                               {"proven", shared.proven},
                               {"frame", shared.frame ? Json(*shared.frame) : Json(nullptr)}};
    }
    if (report.runLink != nullptr) state["run_link"] = *report.runLink ? Json(**report.runLink) : Json(nullptr);
    if (report.runCheck != nullptr) {
        const RunCheck& check = *report.runCheck;
        state["run_check"] = Json{{"level", check.level},
                                  {"completed", check.completed},
                                  {"frame", check.frame ? Json(*check.frame) : Json(nullptr)}};
    }
    // Only when they hold, so that a run at full speed and unpaused reads as before.
    if (report.paused) state["paused"] = true;
    // A rewind makes the run assisted from the press on, the attempt in play included.
    if (report.assisted || report.session.log.rewinds > 0) state["assisted"] = true;
    if (report.timer != nullptr) state["timer"] = report.timer->json();
    if (report.ghost != nullptr) state["ghost"] = report.ghost->json();
    if (report.replay != nullptr) {
        state["replay"] =
            Json{{"frame", report.replay->frame}, {"paused", report.replay->paused}, {"speed", report.replay->speed}};
    }
    return state;
}

std::string stateFileText(const StateReport& report) {
    // Text that is not UTF-8 (a file name, say) is written with replacement characters.
    return stateJson(report).dump(2, ' ', false, Json::error_handler_t::replace) + '\n';
}

}  // namespace wendle
