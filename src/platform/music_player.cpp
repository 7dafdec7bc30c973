// Placeholder: the music player is being written; tunes return at once.
#include "platform/music_player.h"

namespace wendle {
std::vector<NoteRecord> parseTune(std::string_view, MusicSettings&) { return {}; }
void MusicPlayer::playTune(std::string_view) {}
void MusicPlayer::stop() { sequencer_.stop(); }
}  // namespace wendle
