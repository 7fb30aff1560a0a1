// Video playback over the host movie player.
#include "generic/video.h"

#include <cstdio>
#include <cstring>

#include "generic/sctrans.h"
#include "generic/sound.h"
#include "generic/svgac.h"
#include "generic/system.h"
#include "model/stload.h"
#include "platform/backend.h"
#include "platform/display.h"
#include "platform/input.h"
#include "platform/movie.h"
#include "model/datapath.h"

namespace vellamore {

// Plays movie files, one at a time, through a single host handle. Opening binds the movie to the
// work or background screen; each step then decodes a frame into that buffer, and a separate show
// call brings it to the display. movie_frame counts the decoded frames, and the end is found by
// comparing it with the movie's length. The play functions run whole clips in a blocking loop,
// while the other calls let a caller step a movie itself. Closing must follow, since it also
// clears the movie_playing flag in mouse_state.
std::int32_t movie_frame = 0;
void (*movie_cursor_hook)(int visible) = nullptr;

namespace {

constexpr int ESC_KEY = 27;

host::MovieHandle movie;

std::string movie_path(const char* name) { return data_path() + "video35\\" + name; }

void open_into(const char* name, std::uint8_t* screen, int x, int y, bool with_sound) {
    std::string path = movie_path(name);
    movie = host::open_movie_file(path, with_sound);
    if (movie == nullptr) {
        // The file is named even for background movies: "Not Enough Memory Available" would
        // send the user looking for the wrong fault.
        fatal_error(path.c_str(), 0);
    }
    // Later decode calls are given no buffer, so this screen must stay allocated until the movie
    // is closed.
    host::set_movie_destination(*movie, screen, x, y, SCREEN_WIDTH, SCREEN_HEIGHT);
    movie_frame = 0;
    mouse_state.movie_playing = 1;
}

// The count goes up once per decoded frame: after the third call on a three-frame movie it is 3
// and movie_finished returns 1.
void decode_and_advance() {
    if (movie == nullptr) {
        return;
    }
    host::decode_movie_frame(*movie);
    host::advance_movie(*movie);
    ++movie_frame;
}

// Reads every waiting key; the last one (an extended key as 512 + its scan code), 0 for none.
int read_waiting_keys() {
    int last = 0;
    while (host::key_waiting()) {
        int key = host::read_key();
        if (key == 0) {
            // A zero announces an extended key, whose scan code is the next read. The offset keeps
            // it apart from plain keys: scan code 27 becomes 539 and is not taken for Esc.
            key = host::EXTENDED_KEY + host::read_key();
        }
        last = key;
    }
    return last;
}

void send_whole_screen() {
    copy_buffer_to_video(work_screen, SCREEN_BYTES);
    host::present();
}

// The clip loop of the tip and two-part clips: true when the clip reached its last frame.
bool play_clip(bool with_palette) {
    bool first = true;
    for (;;) {
        host::pump_events();
        if (with_palette) {
            apply_movie_palette();
        }
        if (first || smacker_wait() == 0) {
            next_movie_frame();
            if (first) {
                send_whole_screen();
            } else {
                show_movie_frame();
            }
            first = false;
        } else {
            host::backend().sleep_ms(1); // the next frame is not due: give the time away
        }
        if (movie_finished() != 0) {
            return true;
        }
        if (read_waiting_keys() == ESC_KEY) {
            return false;
        }
    }
}

void show_cursor(int visible) {
    if (movie_cursor_hook != nullptr) {
        movie_cursor_hook(visible);
    }
}

} // namespace

// Clip 7 gives "vx07mix.smk"; the two digits are a minimum, so 123 gives "vx123mix.smk".
std::string tip_movie_name(int clip) {
    char name[32];
    std::snprintf(name, sizeof name, "vx%02dmix.smk", clip);
    return name;
}

void open_movie(const char* name, int x, int y, int, int with_sound) {
    bool option = system_record != nullptr && system_record->video_option != 0;
    // The system option can turn sound on for a movie opened without it, but nothing plays unless
    // digital sound is installed.
    bool sound = digital_sound_installed() && (option || with_sound != 0);
    open_into(name, work_screen, x, y, sound);
}

void next_movie_frame() { decode_and_advance(); }

void show_movie_frame() {
    if (movie == nullptr) {
        return;
    }
    host::MovieRect rect = host::movie_changed_rect(*movie);
    if (rect.width > 0 && rect.height > 0) {
        copy_rect_to_video(rect.x, rect.y, SCREEN_WIDTH, work_screen, rect.x, rect.y,
                           rect.width, rect.height);
        host::present();
    }
}

void apply_movie_palette() {
    if (movie == nullptr || !host::movie_palette_changed(*movie)) {
        return;
    }
    const auto& palette = host::movie_palette(*movie);
    set_palette_range(palette.data(), 0, 256);
    // live_palette is kept equal to the colours just set, all 256 entries of them.
    std::memcpy(live_palette.data(), palette.data(), palette.size());
}

int movie_finished() {
    // The test is for equality, so callers must check after every frame: one step past the end
    // would make it 0 again. With no movie open it is also 0.
    return movie != nullptr && movie_frame == host::movie_frame_count(*movie) ? 1 : 0;
}

void close_movie() {
    movie.reset();
    mouse_state.movie_playing = 0;
}

int smacker_wait() { return movie != nullptr && host::movie_waiting(*movie) ? 1 : 0; }

void open_background_movie(const char* name) { open_into(name, background_screen, 0, 0, false); }

void next_background_movie_frame() { decode_and_advance(); }

// The changed rectangle only decides whether to copy; the copy itself takes the whole fixed movie
// area. present_screen is called even when nothing changed or no movie is open.
void show_background_movie_frame() {
    if (movie != nullptr) {
        host::MovieRect rect = host::movie_changed_rect(*movie);
        if (rect.width > 0 && rect.height > 0) {
            copy_rect(work_screen, background_screen, BACKGROUND_MOVIE_X, BACKGROUND_MOVIE_Y,
                      SCREEN_WIDTH, SCREEN_WIDTH, BACKGROUND_MOVIE_SCREEN_X,
                      BACKGROUND_MOVIE_SCREEN_Y, BACKGROUND_MOVIE_WIDTH,
                      BACKGROUND_MOVIE_HEIGHT);
        }
    }
    present_screen();
}

void close_background_movie() { close_movie(); }

void play_tip_movie(int clip) {
    // The cursor hook is called with 1 again however the clip ends, since the result of play_clip
    // is not used.
    show_cursor(0);
    std::string name = tip_movie_name(clip);
    open_movie(name.c_str(), 205, 183, 0, 1);
    play_clip(false);
    close_movie();
    show_cursor(1);
}

void play_intro_movie() {
    open_movie("intro1.smk", 0, 0, 256, 0);
    bool first = true;
    for (;;) {
        host::pump_events();
        apply_movie_palette();
        if (first || smacker_wait() == 0) {
            next_movie_frame();
            if (first) {
                send_whole_screen();
            } else {
                show_movie_frame();
            }
            first = false;
        } else {
            host::backend().sleep_ms(1); // the next frame is not due: give the time away
        }
        if (movie_finished() != 0) {
            break;
        }
        // Sampled before the queue is emptied, because any key ends the intro, not just Esc.
        // Emptying it keeps the key from reaching whatever reads keys next.
        bool key_pressed = host::key_waiting();
        read_waiting_keys();
        if (key_pressed) {
            break;
        }
    }
    close_movie();
}

void play_two_part_movie() {
    show_cursor(0);
    std::memset(work_screen, 0, SCREEN_BYTES);
    send_whole_screen();
    open_movie("onemix.smk", 190, 130, 0, 1);
    bool ended = play_clip(true);
    close_movie();
    // Esc in the first part skips the second as well.
    if (ended) {
        open_movie("two.smk", 190, 130, 0, 1);
        play_clip(true);
        close_movie();
    }
    show_cursor(1);
}

} // namespace vellamore
