// The scoring-play log kept inside the game record: one 6-byte entry per play of a
// half-inning, up to 18 plays in each of up to 18 half-innings that produced runs. The
// play-by-play writer and the box score read it to tell how the runs scored.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

namespace vellamore {

static_assert(std::endian::native == std::endian::little, "records are stored little-endian");

constexpr int PLAY_LOG_HALF_INNINGS = 18; // kept scoring half-innings
constexpr int PLAY_LOG_PLAYS = 18;        // plays logged in one half-inning
constexpr std::uint8_t PLAY_LOG_EMPTY_BASE = 255;

// Bytes 3..5: the runner on first, second and third at the start of the play. Bits 0-5 hold his
// slot, bits 6-7 the bases he advanced modulo 4 (3 = he left the bases, scoring or put out); the
// whole byte is 255 when the base was empty.
struct __attribute__((packed)) PlayLogEntry {
    std::uint8_t side_and_pitcher; // bit 0 side at bat (0 visitors), bits 1-7 pitcher's slot
    std::uint8_t outs_and_batter;  // bits 0-1 outs after the play, bits 2-7 batter's slot
    std::uint8_t code;             // play code 0..82
    std::uint8_t runners[3];
};

static_assert(sizeof(PlayLogEntry) == 6);
static_assert(offsetof(PlayLogEntry, side_and_pitcher) == 0);
static_assert(offsetof(PlayLogEntry, outs_and_batter) == 1);
static_assert(offsetof(PlayLogEntry, code) == 2);
static_assert(offsetof(PlayLogEntry, runners) == 3);

inline int play_side_at_bat(PlayLogEntry entry) {
    return entry.side_and_pitcher & 1;
}
inline int play_pitcher_slot(PlayLogEntry entry) {
    return entry.side_and_pitcher >> 1;
}
inline int play_outs_after(PlayLogEntry entry) {
    return entry.outs_and_batter & 3;
}
// The batter, or the pinch hitter while one bats.
inline int play_batter_slot(PlayLogEntry entry) {
    return entry.outs_and_batter >> 2;
}

inline bool play_base_empty(std::uint8_t runner) {
    return runner == PLAY_LOG_EMPTY_BASE;
}
inline int play_runner_slot(std::uint8_t runner) {
    return runner & 0x3f;
}
inline int play_runner_advance(std::uint8_t runner) {
    return runner >> 6;
}

} // namespace vellamore
