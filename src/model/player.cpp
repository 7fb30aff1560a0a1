/*
 * Blanks a player record and handles the packed fields that need more than a plain nibble read or
 * write. The functions keep no state of their own and work on the caller's record. The setters
 * read the shared byte, replace their own bits and store it back, so neighbouring ratings survive
 * and the setters can be called in any order. Blanking overwrites everything but the position, so
 * it has to come before any other field is filled.
 */
#include "model/player.h"

#include <cstring>

namespace vellamore {

namespace {

// Both nibbles of a rating byte at once: low first, as the record stores them.
constexpr std::uint8_t nibbles(std::uint8_t low, std::uint8_t high) {
    // Neither value is masked, so both must be at most 15; a larger low value would spill into the
    // high rating. Low 7 and high 1 give 0x17.
    return static_cast<std::uint8_t>((high << 4) | low);
}

// Pitch n (1..4) lives in byte (n - 1) / 2 of its pair, pitches 1 and 3 in the low nibble.
bool pitch_index_valid(int pitch) { return pitch >= 1 && pitch <= 4; }
// Needs a number already checked by pitch_index_valid. Pitch 5 would give byte 2, past the end of
// the two-byte arrays, and pitch 0 would land on the nibble of pitch 2.
int pitch_byte(int pitch) { return (pitch - 1) / 2; }
bool pitch_in_low_nibble(int pitch) { return pitch % 2 == 1; }

} // namespace

PlayerRecord& clear_player_record(PlayerRecord& player) {
    // Saved before the memset wipes it, since it decides which defaults apply and is written back
    // to both position fields.
    const std::uint8_t position = player.position;
    std::memset(&player, 0, sizeof player);
    const bool pitcher = position == 0;

    // A pitcher gets a pitcher's arm and stuff and a weak bat; a position player the reverse.
    // Speed, bunting and range are 7 for both.
    const std::uint8_t bat = pitcher ? 1 : 7;
    const std::uint8_t pitch = pitcher ? 7 : 1;
    player.position = position;
    player.speed_power = nibbles(7, bat);
    player.bunt_contact = nibbles(7, bat);
    player.late_close = bat;
    player.scoring_position = bat;
    player.streak_day_night = nibbles(bat, bat);
    player.arm_range = nibbles(pitcher ? 9 : 7, 7);
    player.control_velocity = nibbles(pitch, pitch);
    // Pitches 1 to 3 fastballs (code 0), pitch 4 a slider (code 4).
    player.pitch_types[0] = nibbles(0, 0);
    player.pitch_types[1] = nibbles(0, 4);
    player.endurance = pitch;
    player.pit_late_close_scoring_position = nibbles(pitch, pitch);
    player.pit_streak_day_night = nibbles(pitch, pitch);
    player.pickoff_release = nibbles(pitch, pitch);
    player.pitch_qualities[0] = nibbles(pitch, pitch);
    player.pitch_qualities[1] = nibbles(pitch, pitch);
    player.second_position = player.position;
    return player;
}

std::uint8_t player_pitch_type(const PlayerRecord& player, int pitch) {
    // The 0 returned for a bad pitch number is also the fastball code, so it cannot serve as an
    // error sign.
    if (!pitch_index_valid(pitch)) return 0;
    const std::uint8_t byte = player.pitch_types[pitch_byte(pitch)];
    return pitch_in_low_nibble(pitch) ? low_nibble(byte) : high_nibble(byte);
}

void set_player_pitch_type(PlayerRecord& player, int pitch, std::uint8_t type) {
    if (!pitch_index_valid(pitch)) return;
    const int index = pitch_byte(pitch);
    const std::uint8_t byte = player.pitch_types[index];
    // Setting pitch 4 to type 3 in a byte of 0x40 gives 0x30, and pitch 3 in the low nibble keeps
    // its 0.
    player.pitch_types[index] =
        pitch_in_low_nibble(pitch) ? with_low_nibble(byte, type) : with_high_nibble(byte, type);
}

std::uint8_t player_pitch_quality(const PlayerRecord& player, int pitch) {
    if (!pitch_index_valid(pitch)) return 0;
    const std::uint8_t byte = player.pitch_qualities[pitch_byte(pitch)];
    return pitch_in_low_nibble(pitch) ? low_nibble(byte) : high_nibble(byte);
}

void set_player_pitch_quality(PlayerRecord& player, int pitch, std::uint8_t quality) {
    if (!pitch_index_valid(pitch)) return;
    const int index = pitch_byte(pitch);
    const std::uint8_t byte = player.pitch_qualities[index];
    // Only the low four bits of the quality are kept, so 20 would be stored as 4.
    player.pitch_qualities[index] = pitch_in_low_nibble(pitch) ? with_low_nibble(byte, quality)
                                                               : with_high_nibble(byte, quality);
}

void set_player_skin(PlayerRecord& player, std::uint8_t skin) {
    player.traits = static_cast<std::uint8_t>((player.traits & ~0x01) | (skin & 1));
}

void set_player_bats(PlayerRecord& player, std::uint8_t bats) {
    // Clears bits 1 and 2 before setting them, as a plain OR would mix old and new codes. Traits
    // 0x0b set to switch (2) become 0x0d.
    player.traits = static_cast<std::uint8_t>((player.traits & ~0x06) | ((bats & 3) << 1));
}

void set_player_throws(PlayerRecord& player, std::uint8_t throws) {
    player.traits = static_cast<std::uint8_t>((player.traits & ~0x08) | ((throws & 1) << 3));
}

std::uint8_t batting_side_against(const PlayerRecord& player, std::uint8_t pitcher_throws) {
    const std::uint8_t bats = player_bats(player);
    if (bats <= 1) return bats;
    // Any nonzero hand counts as right, so the switch hitter then bats left.
    return pitcher_throws == 0 ? 1 : 0;
}

bool player_is_placeholder(const PlayerRecord& player) {
    const char* name = PLACEHOLDER_LAST_NAME;
    std::size_t i = 0;
    for (; name[i] != 0; ++i) {
        char c = player.last_name[i];
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        // A name shorter than the placeholder fails here at its own NUL, so the loop never reads
        // beyond it.
        if (c != name[i]) return false;
    }
    // The name must end here too, so a generated "EMPTY*" is still a real player.
    return player.last_name[i] == 0;
}

} // namespace vellamore
