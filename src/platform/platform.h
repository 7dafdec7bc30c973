// The presentation platform as the game sees it: the display, the music player, the
// keyboard, pauses, program end and the random sequence, over one Host.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/data_folder.h"
#include "platform/display.h"
#include "platform/music_player.h"
#include "platform/pointer.h"
#include "platform/random_numbers.h"
#include "platform/sequencer.h"

namespace wendle {

class Host;

// Sees every pollKey result in order, before the caller does; the level editor records
// a test-play through it and turns its Escape into a return to the editor.
class PollTap {
public:
    virtual ~PollTap() = default;
    virtual void polled(const std::string& key) = 0;
};

class Platform {
public:
    Platform(Host& host, DataFolder data);
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

    Display& screen() { return display_; }
    const Display& screen() const { return display_; }
    const DataFolder& data() const { return data_; }
    MusicPlayer& music() { return music_; }
    Sequencer& sequencer() { return sequencer_; }
    Host& host() { return host_; }

    std::string pollKey();  // "" when no key waits; never waits
    std::optional<PointerPress> pollPointer();
    bool copyText(const std::string& text);  // to the clipboard; false where there is none
    void setPollTap(PollTap* tap) { tap_ = tap; }
    // The editor's test-play reads an unsaved level from a folder of its own.
    void useDataFolder(DataFolder data) { data_ = std::move(data); }
    void sleepSeconds(int seconds);  // 0: until a key press; consumes no keystroke
    void playTune(std::string_view tune);
    RandomSequence& random() { return random_; }

    [[noreturn]] void endProgram();
    // Shows the message with a note of where, waits for a key and ends with status 1.
    [[noreturn]] void fatalError(const std::string& message, const std::string& where,
                                 const std::string& hostDetail = {});

    // Long drawing (the title picture) calls this every few thousand pixels so the
    // window keeps answering and shows the picture being built up.
    void service();
    // The end of one play-loop frame, where the host paces frames.
    void endFrame();

    std::uint64_t polls() const { return polls_; }

private:
    Host& host_;
    DataFolder data_;
    Display display_;
    Sequencer sequencer_;
    MusicPlayer music_;
    RandomSequence random_;
    std::uint64_t polls_ = 0;
    PollTap* tap_ = nullptr;
};

}  // namespace wendle
