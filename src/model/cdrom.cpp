#include "model/cdrom.h"

#include <cstdio>

namespace vellamore {

namespace {

std::uint8_t cd_first_drive = CD_DRIVE_UNKNOWN;
bool cd_buffers_ready = false;
int cd_playing_track = -1; // index of the track being played, -1 for none

} // namespace

int cd_drive_count() {
    cd_first_drive = CD_DEFAULT_DRIVE;
    return 0;
}

char cd_drive_letter() {
    if (cd_first_drive == CD_DRIVE_UNKNOWN) cd_drive_count();
    return static_cast<char>('A' + cd_first_drive);
}

int cd_requests_init() {
    cd_buffers_ready = true;
    return 1;
}

void cd_requests_free() {
    if (!cd_buffers_ready) return;
    cd_buffers_ready = false;
}

bool cd_requests_ready() { return cd_buffers_ready; }

std::uint16_t cd_disc_info() {
    // The status is never "done and busy": no audio is playing.
    cd_playing_track = -1;
    return CD_STATUS_NO_DRIVE;
}

int cd_current_track() {
    // No Q-channel answer: the stored track no longer matches one.
    cd_playing_track = -1;
    return -1;
}

int cd_read_tracks() {
    if (!cd_buffers_ready) cd_requests_init();
    return cd_disc_info() == 0x0100 ? 0 : 1;
}

int cd_play_track(int /*index*/) {
    // The installation check finds no drive, so there is nothing to send the request to.
    cd_drive_count();
    std::fputs("No CDROM found\n", stdout);
    cd_playing_track = -1;
    return -1;
}

void cd_stop() { cd_playing_track = -1; }

int cd_track_playing() {
    cd_current_track();
    return cd_playing_track + 1;
}

} // namespace vellamore
