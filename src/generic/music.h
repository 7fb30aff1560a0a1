// The ballpark music: eight tracks under "music35\" of the data directory, streamed one at a
// time and fed from every input poll; a track that ends is played again after a pause of
// MUSIC_PAUSE_POLLS polls, unless a screen starts another first.
#pragma once

#include <array>
#include <cstdint>

namespace vellamore {

constexpr int MUSIC_TRACKS = 8;
constexpr std::int32_t MUSIC_PAUSE_POLLS = 10000;
constexpr std::array<const char*, MUSIC_TRACKS> MUSIC_TRACK_NAMES = {
    "b1_822m.raw", "b2_822m.raw", "b3_822m.raw", "b4_822m.raw",
    "b5_822m.raw", "b5b_822m.raw", "b6_822m.raw", "b7_822m.raw"};

extern std::uint8_t music_playing;
extern std::uint8_t music_allowed;   // cleared by screens that play videos or read the CD
extern std::int32_t music_track;     // the current track index
extern std::int32_t music_wait;      // polls left before the current track repeats
extern std::uint8_t music_slot;      // the stream slot while music plays

// Whether the music switch of the system record is on (off without a record).
bool music_switch_on();

// With the switch on and a sound device: moves to the next track (after 7 comes 0) and,
// unless music plays, starts it.
void start_next_music_track();
// Starts track n (0-7); a track that cannot be opened leaves the music off.
void play_music_track(int n);
// Starts "music35\<name>" the same way.
void play_music_file(const char* name);
// Stops the music (its queued sound is dropped).
void stop_music();
// Run on every input poll: feeds the stream; a track that has run out and whose sound has
// played to the end stops and starts the pause; once the pause is over (music allowed, the
// switch on, a device) the current track plays again.
void poll_music();
void allow_music(int flag);

// Puts the music back to its state at start (for tests).
void reset_music();
// Adds poll_music to the input poll hooks (platform/input.h).
void connect_music_poll();

} // namespace vellamore
