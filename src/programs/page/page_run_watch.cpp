// The run as the page's test hook reports it, and the hook's exports to the page.
#include "programs/page/page_run_watch.h"

#include <emscripten.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <vector>

#include "app/replay_viewer.h"
#include "app/run_links.h"
#include "app/shared_levels.h"
#include "app/state_file.h"
#include "host/web/web_page.h"
#include "platform/host.h"
#include "platform/platform.h"
#include "platform/screen_mode.h"

namespace wendle {

namespace {

const PageRunWatch* pageWatch = nullptr;

// What the hook hands the page; it copies them at once.
std::string stateBuffer;
std::optional<IndexedPicture> screenBuffer;
std::array<int, 3> screenShape{-1, 0, 0};
std::vector<std::uint8_t> paletteBuffer;  // r, g, b a palette entry

}  // namespace

PageRunWatch::PageRunWatch() { pageWatch = this; }

PageRunWatch::~PageRunWatch() { pageWatch = nullptr; }

// A shared level's proof is replayed before the run starts: the page learns its verdict
// now, as it learns of the end, without asking for the whole state.
void PageRunWatch::started(const LiveRun& run) {
    live_.emplace(run);
    if (run.shared != nullptr) web_page::sharedLevelChecked(run.shared->proven, run.shared->frame);
    if (run.runCheck != nullptr)
        web_page::runChecked(run.runCheck->level, run.runCheck->completed, run.runCheck->frame, run.runCheck->par);
}

void PageRunWatch::ended(const StateReport& report) {
    endState_ = stateJson(report).dump();
    endScreen_ = pictureOf(report.display);
    endReason_ = endReasonName(report.end.reason);
    live_.reset();
}

std::string PageRunWatch::stateText() const {
    if (!live_) return endState_;
    const ProgramEnd running{0, EndReason::EndProgram, {}};
    const double wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - live_->started).count();
    std::optional<std::string> runLink;
    if (live_->runLinks != nullptr) runLink = live_->runLinks->link();
    std::optional<ReplayStatus> replay;
    if (live_->replay != nullptr) replay = live_->replay->status();
    const StateReport report{running,
                             live_->platform.screen(),
                             live_->session,
                             live_->platform.polls(),
                             live_->host.clockSeconds(),
                             wallSeconds,
                             std::nullopt,
                             live_->editor,
                             live_->shared,
                             live_->host.paused(),
                             live_->assisted,
                             live_->timer,
                             live_->runLinks != nullptr ? &runLink : nullptr,
                             live_->runCheck,
                             live_->ghost,
                             replay ? &*replay : nullptr};
    nlohmann::ordered_json state = stateJson(report);
    state["ended"] = nullptr;
    return state.dump();
}

std::optional<IndexedPicture> PageRunWatch::screen() const {
    if (!live_) return endScreen_;
    return pictureOf(live_->platform.screen());
}

}  // namespace wendle

extern "C" {

// The state as JSON text, valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* wendleState() {
    wendle::stateBuffer = wendle::pageWatch != nullptr ? wendle::pageWatch->stateText() : "null";
    return wendle::stateBuffer.c_str();
}

// The screen's palette indices, valid until the next call; wendleScreenShape then gives
// the mode (its index in the mode table, -1 before the first mode set), width and height.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* wendleScreen() {
    wendle::screenBuffer.reset();
    if (wendle::pageWatch != nullptr) wendle::screenBuffer = wendle::pageWatch->screen();
    wendle::screenShape = {-1, 0, 0};
    if (!wendle::screenBuffer) return nullptr;
    for (std::size_t i = 0; i < wendle::ModeTable.size(); ++i) {
        if (wendle::ModeTable[i].width == wendle::screenBuffer->width &&
            wendle::ModeTable[i].height == wendle::screenBuffer->height) {
            wendle::screenShape[0] = static_cast<int>(i);
        }
    }
    wendle::screenShape[1] = wendle::screenBuffer->width;
    wendle::screenShape[2] = wendle::screenBuffer->height;
    return wendle::screenBuffer->pixels.data();
}

EMSCRIPTEN_KEEPALIVE const int* wendleScreenShape() { return wendle::screenShape.data(); }

// The colours the palette entries of the screen wendleScreen last gave are shown in (the
// assisted ones under colour assist), r, g, b an entry; wendleScreenPaletteSize entries.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* wendleScreenPalette() {
    wendle::paletteBuffer.clear();
    if (!wendle::screenBuffer) return nullptr;
    for (const wendle::Rgb& colour : wendle::screenBuffer->palette)
        wendle::paletteBuffer.insert(wendle::paletteBuffer.end(), {colour.r, colour.g, colour.b});
    return wendle::paletteBuffer.data();
}

EMSCRIPTEN_KEEPALIVE int wendleScreenPaletteSize() { return static_cast<int>(wendle::paletteBuffer.size() / 3); }

}  // extern "C"
