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

// ---- play codes ----

constexpr std::uint8_t PLAY_BALK = 0;
constexpr std::uint8_t PLAY_PICKOFF_THROWN_AWAY = 1;
constexpr std::uint8_t PLAY_PICKED_OFF = 2;
constexpr std::uint8_t PLAY_STEAL_THIRD = 3; // no play of the engine makes it
constexpr std::uint8_t PLAY_CAUGHT_STEALING = 4;
constexpr std::uint8_t PLAY_STEAL_SECOND = 5;
constexpr std::uint8_t PLAY_PASSED_BALL = 6;
constexpr std::uint8_t PLAY_WILD_PITCH = 7;
constexpr std::uint8_t PLAY_SACRIFICE_BUNT = 8;
constexpr std::uint8_t PLAY_SQUEEZE = 9;
constexpr std::uint8_t PLAY_SQUEEZE_RUNNER_OUT = 10;
constexpr std::uint8_t PLAY_BUNT_OUT = 11;
constexpr std::uint8_t PLAY_SINGLE_LEFT = 12;
constexpr std::uint8_t PLAY_SINGLE_CENTRE = 13;
constexpr std::uint8_t PLAY_SINGLE_RIGHT = 14;
constexpr std::uint8_t PLAY_INFIELD_SINGLE = 15;
// Extra-base hits by the spot of the ball, 0..6: down the left-field line, left, left centre,
// centre, right centre, right, down the right-field line.
constexpr std::uint8_t PLAY_DOUBLE = 16;
constexpr std::uint8_t PLAY_TRIPLE = 23;
constexpr std::uint8_t PLAY_HOME_RUN = 30;
// Batted-ball outs by the fielding position 0 (P) .. 8 (RF) that handles the ball.
constexpr std::uint8_t PLAY_GROUND_BALL = 37;
constexpr std::uint8_t PLAY_POP_UP = 46;
constexpr std::uint8_t PLAY_LINE_DRIVE = 55;
constexpr std::uint8_t PLAY_FLY_BALL = 64;
constexpr std::uint8_t PLAY_WALK = 73;
constexpr std::uint8_t PLAY_REACHED_ON_ERROR = 74;
constexpr std::uint8_t PLAY_REACHED_SECOND_ON_ERROR = 75;
constexpr std::uint8_t PLAY_STRIKEOUT = 76;
constexpr std::uint8_t PLAY_INTENTIONAL_WALK = 77;
constexpr std::uint8_t PLAY_GROUNDED_INTO_DOUBLE_PLAY = 78;
constexpr std::uint8_t PLAY_FOUL_OUT = 79;   // no play of the engine makes it
constexpr std::uint8_t PLAY_STEAL_HOME = 80; // no play of the engine makes it
constexpr std::uint8_t PLAY_REACHED_THIRD_ON_ERROR = 81;
constexpr std::uint8_t PLAY_HIT_BY_PITCH = 82;
constexpr std::uint8_t PLAY_CODE_LAST = PLAY_HIT_BY_PITCH;

constexpr int PLAY_HIT_SPOTS = 7;
constexpr int PLAY_FIELDERS = 9;

// The code of an extra-base hit at spot 0..6, or of a batted-ball out to position 0..8.
constexpr std::uint8_t play_double(int spot) { return static_cast<std::uint8_t>(PLAY_DOUBLE + spot); }
constexpr std::uint8_t play_triple(int spot) { return static_cast<std::uint8_t>(PLAY_TRIPLE + spot); }
constexpr std::uint8_t play_home_run(int spot) {
    return static_cast<std::uint8_t>(PLAY_HOME_RUN + spot);
}
constexpr std::uint8_t play_ground_ball(int position) {
    return static_cast<std::uint8_t>(PLAY_GROUND_BALL + position);
}
constexpr std::uint8_t play_pop_up(int position) {
    return static_cast<std::uint8_t>(PLAY_POP_UP + position);
}
constexpr std::uint8_t play_line_drive(int position) {
    return static_cast<std::uint8_t>(PLAY_LINE_DRIVE + position);
}
constexpr std::uint8_t play_fly_ball(int position) {
    return static_cast<std::uint8_t>(PLAY_FLY_BALL + position);
}

// ---- advance word ----
//
// What each man on the play did, three bits a field: fields 0, 1, 2 the runner who began on
// first, second, third (bases advanced; one whose base + advance reaches home, counting first
// as 0, left the bases by scoring or being put out); field 3 the batter (0 out or no result
// for him, 1..3 the base he reached, 4 a home run). Only bits 0-11 are used.

constexpr int ADVANCE_FIELD_FIRST = 0;
constexpr int ADVANCE_FIELD_SECOND = 1;
constexpr int ADVANCE_FIELD_THIRD = 2;
constexpr int ADVANCE_FIELD_BATTER = 3;
constexpr std::uint32_t ADVANCE_BATTER_HOME_RUN = 4;

constexpr std::uint32_t pack_advance(std::uint32_t first, std::uint32_t second,
                                     std::uint32_t third, std::uint32_t batter) {
    return (first & 7) | (second & 7) << 3 | (third & 7) << 6 | (batter & 7) << 9;
}
constexpr std::uint32_t advance_field(std::uint32_t word, int field) {
    return (word >> (3 * field)) & 7;
}
constexpr std::uint32_t with_advance_field(std::uint32_t word, int field, std::uint32_t value) {
    const int shift = 3 * field;
    return (word & ~(7u << shift)) | (value & 7) << shift;
}

constexpr std::uint32_t ADVANCE_NOBODY = 0;
constexpr std::uint32_t ADVANCE_SINGLE = pack_advance(1, 1, 1, 1);                 // 585
constexpr std::uint32_t ADVANCE_DOUBLE = pack_advance(2, 2, 2, 2);                 // 1170
constexpr std::uint32_t ADVANCE_TRIPLE = pack_advance(3, 3, 3, 3);                 // 1755
constexpr std::uint32_t ADVANCE_HOME_RUN = pack_advance(3, 3, 3, 4);               // 2267
// Walks and hit batsmen: the batter takes first and forces the runners behind him (with the
// bases loaded the word is that of a single).
constexpr std::uint32_t ADVANCE_BATTER_TO_FIRST = pack_advance(0, 0, 0, 1);        // 512
constexpr std::uint32_t ADVANCE_WALK = pack_advance(1, 0, 0, 1);                   // 513
constexpr std::uint32_t ADVANCE_WALK_FIRST_AND_SECOND = pack_advance(1, 1, 0, 1);  // 521
constexpr std::uint32_t ADVANCE_ALL_RUNNERS_ONE = pack_advance(1, 1, 1, 0);        // 73
constexpr std::uint32_t ADVANCE_STEAL_OF_SECOND = pack_advance(1, 0, 0, 0);        // 1
constexpr std::uint32_t ADVANCE_RUNNER_ON_FIRST_OUT = pack_advance(3, 0, 0, 0);    // 3
constexpr std::uint32_t ADVANCE_RUNNER_ON_SECOND_OUT = pack_advance(0, 3, 0, 0);   // 24
constexpr std::uint32_t ADVANCE_RUNNER_ON_THIRD_OUT = pack_advance(0, 0, 3, 0);    // 192
constexpr std::uint32_t ADVANCE_FORCE_AT_HOME = pack_advance(1, 1, 3, 1);          // 713
constexpr std::uint32_t ADVANCE_FORCE_AT_HOME_DOUBLE_PLAY = pack_advance(1, 1, 3, 0); // 201
constexpr std::uint32_t ADVANCE_FORCE_AT_SECOND = pack_advance(3, 0, 0, 1);        // 515

// ---- the log of the game being played ----

struct GameRecord;

// Entries written into the current half-inning's log slot so far (0..18). The half-inning
// loop sets it to 0 when a half-inning starts.
extern int plays_this_half;

// Empties the runner bytes of the 18 entries of the slot the next half-inning will write
// (the slot at the kept count, while fewer than 18 are kept), so that the log follows the
// bases from the plays alone.
void clear_log_runner_bytes(GameRecord& game);

// Appends a play to the current half-inning's log slot (the slot at the kept count): the side
// at bat, the pitcher's and the batter's slots (the pinch hitter while one bats), the outs
// after the play, the code and what each runner did by the advance word. Then it carries the
// runners who stayed on base and the batter who reached into the runner bytes of the next
// entry. Nothing is logged once 18 plays of the half-inning or 18 scoring half-innings are
// in. `plays` is the count of entries already in the slot and is raised by one for a logged
// play.
void log_play(GameRecord& game, int& plays, int batter_slot, int pitcher_slot, int code,
              std::uint32_t advance);
// The same on game_record and plays_this_half.
void log_play(int code, std::uint32_t advance, int batter_slot, int pitcher_slot);

} // namespace vellamore
