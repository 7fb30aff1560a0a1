// The ballpark music over the sound stream.
#include "generic/music.h"

#include <string>

#include "generic/sound.h"
#include "model/stload.h"
#include "platform/input.h"
#include "model/datapath.h"

namespace vellamore {

// Plays one track at a time through a sound stream and repeats it after a pause, all driven by
// poll_music. Starting a track opens a stream, sets its rate, looping and volume and fills it.
// Later polls feed it until both file and queued sound are used up, then stop it and count
// music_wait down to the next start. music_slot names a stream only while music_playing is set.
std::uint8_t music_playing = 0;
std::uint8_t music_allowed = 1;
std::int32_t music_track = 0;
std::int32_t music_wait = 100;
std::uint8_t music_slot = NO_SLOT;

bool music_switch_on() { return system_record != nullptr && system_record->music_on != 0; }

void start_next_music_track() {
    if (!music_switch_on() || !digital_sound_installed()) {
        return;
    }
    // The index moves on even while music plays: the running track is left alone, and the new
    // index is what poll_music starts after the pause.
    music_track = (music_track + 1) % MUSIC_TRACKS;
    if (music_playing == 0) {
        play_music_track(music_track);
    }
}

void play_music_file(const char* name) {
    std::string path = data_path() + "music35\\" + name;
    std::uint8_t slot = start_stream(path.c_str());
    if (slot == NO_SLOT) {
        return;
    }
    music_slot = slot;
    set_sample_rate(slot, 22050);
    set_sample_loops(slot, 1);
    set_sample_volume(slot, 127);
    refill_stream();
    music_playing = 1;
}

void play_music_track(int n) {
    if (n < 0 || n >= MUSIC_TRACKS) {
        return;
    }
    play_music_file(MUSIC_TRACK_NAMES[static_cast<std::size_t>(n)]);
}

void stop_music() {
    if (music_playing != 0) {
        music_playing = 0;
        stop_stream(music_slot);
        music_slot = NO_SLOT;
    }
}

void poll_music() {
    if (music_playing != 0) {
        // At the end of the file the track stops only once its queued sound has played out;
        // stopping at once would cut up to two buffers (about twelve seconds) of the track.
        if (refill_stream() == 0 && !stream_sounding()) {
            stop_music();
            music_wait = MUSIC_PAUSE_POLLS;
        }
        return;
    }
    if (music_allowed != 0 && music_switch_on() && digital_sound_installed()) {
        if (music_wait == 0) {
            // A file that does not open leaves music_wait at 0, so the next poll tries again.
            play_music_track(music_track);
        } else {
            --music_wait;
        }
    }
}

void allow_music(int flag) { music_allowed = static_cast<std::uint8_t>(flag); }

void reset_music() {
    stop_music();
    music_playing = 0;
    music_allowed = 1;
    music_track = 0;
    music_wait = 100;
    music_slot = NO_SLOT;
}

void connect_music_poll() { host::add_poll_hook(poll_music); }

} // namespace vellamore
