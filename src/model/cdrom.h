// CD-ROM access. On the original platform the read-only game data lay on the CD-ROM and this
// module found the drive and could play the disc's audio tracks. This machine has no CD-ROM
// service: the data prefix comes from the program's first argument, or is the current
// directory without one. The module keeps the contract its callers see: the drive detection
// answers "no drive", the request buffers keep their ready flag, and the audio operations (no
// caller uses them) report that there is no drive.
#pragma once

#include <cstdint>

namespace vellamore {

// Drive number 0 = A:. The stored first drive is this value until the detection has run.
constexpr std::uint8_t CD_DRIVE_UNKNOWN = 255;
// The drive number recorded when the detection finds no drive: 3, drive D:, the usual place of
// the first CD-ROM drive. The start-up stores its letter in "system.35" (byte 79), so that byte
// holds a plain drive letter as it always did; no path is ever built from it on this machine.
constexpr std::uint8_t CD_DEFAULT_DRIVE = 3;
constexpr char CD_DEFAULT_DRIVE_LETTER = 'D';

// Status word of a device request that could not be sent: done (bit 8) with the error bit
// (bit 15) and error code 2, "drive not ready".
constexpr std::uint16_t CD_STATUS_NO_DRIVE = 0x8102;

// The installation check: the number of CD-ROM drives, always 0 here. Records the first
// drive number (CD_DEFAULT_DRIVE, since there is none).
int cd_drive_count();

// 'A' + the first drive number; runs the installation check first while the number is still
// unknown. Always CD_DEFAULT_DRIVE_LETTER here.
char cd_drive_letter();

// Prepares the request buffers and sets the ready flag; 1 when they are ready. Nothing needs
// to be allocated here, so it always succeeds.
int cd_requests_init();
// Releases the request buffers when they are ready and clears the flag; nothing otherwise.
void cd_requests_free();
// Whether cd_requests_init has run and cd_requests_free has not run since.
bool cd_requests_ready();

// Sector number of a Red Book address (bits 0-7 frames, 8-15 seconds, 16-23 minutes):
// minutes x 4500 + seconds x 75 + frames - 150 (the 2-second lead-in is not addressable).
// Bits 24-31 are not part of the address. Addresses within the lead-in give negative numbers.
constexpr std::int32_t msf_to_sector(std::uint32_t address) {
    std::int32_t frames = static_cast<std::int32_t>(address & 0xff);
    std::int32_t seconds = static_cast<std::int32_t>((address >> 8) & 0xff);
    std::int32_t minutes = static_cast<std::int32_t>((address >> 16) & 0xff);
    return minutes * 4500 + seconds * 75 + frames - 150;
}

// Audio operations. Without a drive: the disc information is a failed request
// (CD_STATUS_NO_DRIVE) and no track plays; reading the track table fails (1); playing prints
// "No CDROM found\n" on the console and returns -1; stopping and the current track leave the
// stored track at "none" (-1); cd_track_playing answers 0 (nothing playing).
std::uint16_t cd_disc_info();
int cd_current_track();
int cd_read_tracks();
int cd_play_track(int index);
void cd_stop();
int cd_track_playing();

} // namespace vellamore
