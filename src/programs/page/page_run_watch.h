// The page's test hook: the state and the screen of the run, while it goes and after.
#pragma once

#include <optional>
#include <string>

#include "app/application.h"
#include "host/indexed_picture.h"

namespace wendle {

class PageRunWatch : public RunObserver {
public:
    PageRunWatch();
    ~PageRunWatch() override;
    PageRunWatch(const PageRunWatch&) = delete;
    PageRunWatch& operator=(const PageRunWatch&) = delete;

    void started(const LiveRun& run) override;
    void ended(const StateReport& report) override;

    // The state file's JSON object; "ended" is null while the game runs. "null" before
    // the game has started.
    std::string stateText() const;
    // The screen now, or the last one after the end; nothing before the first mode set.
    std::optional<IndexedPicture> screen() const;
    // How the game ended, as the state file names it; empty while it runs.
    const std::string& endReason() const { return endReason_; }

private:
    std::optional<LiveRun> live_;
    std::string endState_ = "null";
    std::optional<IndexedPicture> endScreen_;
    std::string endReason_;
};

}  // namespace wendle
