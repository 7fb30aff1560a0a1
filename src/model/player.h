// The player record: 423 bytes, the one layout of a player wherever he is kept (the five blocks
// of a team file, the minor-league file, All-Star and post-season copies, team totals). It is a
// file format: every offset is fixed and checked below.
//
// A "pair" is two uint16: element 0 counts events against left-handed opponents (left-handed
// pitchers for batting fields, left-handed batters for pitching fields), element 1 against
// right-handed ones. Fielding pairs count play at the primary position [0] and at the second
// position [1]. Situational arrays are indexed by the 11 game situations (PLAYER_SITUATION_*).
//
// Ratings packed two to a byte ("nibbles", low 4 bits first) are read and written through the
// accessors below, never through C++ bit-fields, so the byte layout stays exact.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

namespace vellamore {

static_assert(std::endian::native == std::endian::little, "records are stored little-endian");

constexpr std::size_t PLAYER_RECORD_SIZE = 423;
constexpr int PLAYER_SITUATIONS = 11;

// Situations: the index into every situational array.
constexpr int PLAYER_SITUATION_APRIL = 0; // also any month outside May to October
constexpr int PLAYER_SITUATION_MAY = 1;
constexpr int PLAYER_SITUATION_JUNE = 2;
constexpr int PLAYER_SITUATION_JULY = 3;
constexpr int PLAYER_SITUATION_AUGUST = 4;
constexpr int PLAYER_SITUATION_SEPTEMBER = 5; // September and October
constexpr int PLAYER_SITUATION_LATE_CLOSE = 6;
constexpr int PLAYER_SITUATION_SCORING_POSITION = 7; // runner on second or third
constexpr int PLAYER_SITUATION_HOME = 8;
constexpr int PLAYER_SITUATION_SURFACE = 9; // parks whose surface flag is 0
constexpr int PLAYER_SITUATION_DAY = 10;

// Portraits run 0..813; a larger number shows portrait 0.
constexpr std::uint16_t PORTRAIT_MAX = 813;
// Six month bits (April .. September and later) set: available all season.
constexpr std::uint8_t AVAILABLE_ALL_SEASON = 63;
// Injury byte: 1..128 days out; above this the player can play, hurt or resting.
constexpr std::uint8_t INJURY_OUT_MAX = 128;
// Player id of a player without head-to-head rows.
constexpr std::uint32_t PLAYER_ID_NONE = 0xffff;
// Last name of a vacated slot (a placeholder left by a trade).
constexpr const char* PLACEHOLDER_LAST_NAME = "EMPTY";

struct __attribute__((packed)) PlayerRecord {
    // Identity.
    char last_name[13]; // first byte 0 = the slot holds no player
    char first_name[9];
    std::int16_t birth_year;
    std::uint16_t record_year; // season year the statistics belong to
    std::uint8_t height;       // inches
    std::uint16_t weight;      // pounds
    std::uint8_t age;
    std::uint8_t experience; // years in the major leagues
    std::uint16_t portrait;
    std::uint8_t month_availability; // bit 0 April .. bit 5 September and later
    std::uint8_t display_number;     // shown on cards and editor pages; no rule uses it
    // Bit 0 skin, bits 1-2 bats (0 left, 1 right, 2 switch), bit 3 throws (0 left, 1 right),
    // bits 4-7 carried.
    std::uint8_t traits;
    std::uint8_t position; // 0 makes the player a pitcher
    std::uint8_t second_position;

    // Batting.
    std::uint16_t at_bats[2];
    std::uint16_t hits[2];
    std::uint16_t doubles[2];
    std::uint16_t triples[2];
    std::uint16_t home_runs[2];
    std::uint16_t walks[2];
    std::uint16_t strikeouts[2];
    std::uint8_t speed_power;  // speed (low), power (high)
    std::uint8_t bunt_contact; // bunt (low), contact / hit and run (high)
    std::uint16_t games;
    std::uint16_t runs;
    std::uint16_t runs_batted_in;
    std::uint16_t sacrifice_flies;
    std::uint16_t sacrifice_bunts;
    // A further sacrifice counter: the engine's bunt decision reads it together with the
    // sacrifice flies and bunts; no operation changes it, only a loaded team file sets it.
    std::uint16_t other_sacrifices;
    std::uint16_t intentional_walks; // received
    std::uint16_t stolen_bases;
    std::uint16_t caught_stealing; // or picked off
    std::uint16_t ground_balls;
    std::uint16_t ground_balls_pulled;
    std::uint16_t ground_balls_opposite;
    std::uint16_t fly_balls_pulled;
    std::uint16_t fly_balls_opposite;
    std::uint16_t pinch_at_bats;
    std::uint16_t pinch_hits;
    std::uint16_t pinch_home_runs;
    std::uint16_t hit_by_pitch; // not split
    std::uint16_t grounded_into_double_plays;
    std::uint8_t late_close;           // whole-byte rating 1..12
    std::uint8_t scoring_position;     // whole-byte rating 1..12
    std::uint8_t streak_day_night;     // streak (low), day/night (high)
    std::uint8_t home_away_turf_grass; // home/away (low), turf/grass (high)
    std::uint16_t sit_at_bats[11];
    std::uint8_t sit_hits[11];
    std::uint8_t sit_doubles[11];
    std::uint8_t sit_triples[11];
    std::uint8_t sit_home_runs[11];
    std::uint8_t sit_walks[11];
    std::uint8_t sit_strikeouts[11];

    // Fielding.
    std::uint16_t putouts[2];
    std::uint16_t assists[2];
    std::uint16_t errors[2];
    std::uint16_t double_plays[2];
    std::uint16_t passed_balls;
    std::uint16_t runners_caught;         // catchers
    std::uint16_t steal_attempts_against; // catchers
    std::uint8_t arm_range;               // arm (low), range (high)

    // Pitching.
    std::uint16_t faced[2];
    std::uint16_t hits_allowed[2];
    std::uint16_t doubles_allowed[2];
    std::uint16_t triples_allowed[2];
    std::uint16_t walks_allowed[2];
    std::uint16_t strikeouts_pitched[2];
    std::uint16_t home_runs_allowed[2];
    std::uint16_t innings_pitched; // x 10, the last digit counts thirds (0, 1, 2)
    std::uint16_t earned_runs;
    std::uint8_t endurance;          // 1..10
    std::uint8_t control_velocity;   // control (low), velocity (high)
    std::uint8_t pitch_types[2];     // [0] pitches 1 (low), 2 (high); [1] pitches 3, 4
    std::uint8_t pitch_qualities[2]; // same arrangement
    std::uint16_t pitcher_games;
    std::uint16_t wins;
    std::uint16_t losses;
    std::uint16_t complete_games;
    std::uint16_t games_started;
    std::uint16_t good_starts; // kept by the season booking; nothing else reads it
    std::uint16_t shutouts;
    std::uint16_t saves;
    std::uint16_t runs_allowed;
    std::uint16_t balks;
    std::uint16_t wild_pitches;
    std::uint16_t hit_batters;
    std::uint16_t double_plays_induced;
    std::uint16_t ground_balls_induced;
    std::uint16_t ground_balls_induced_pulled;
    std::uint16_t ground_balls_induced_opposite;
    std::uint16_t fly_balls_induced_pulled;
    std::uint16_t fly_balls_induced_opposite;
    std::uint16_t intentional_walks_issued;
    std::uint8_t pit_late_close_scoring_position; // late and close (low), scoring pos. (high)
    std::uint8_t pit_streak_day_night;            // streak (low), day/night (high)
    std::uint8_t pit_home_away_turf_grass;        // home/away (low), turf/grass (high)
    std::uint8_t pickoff_release;                 // pick-off move (low), release (high)
    std::uint16_t sit_faced[11];
    std::uint8_t sit_hits_allowed[11];
    std::uint8_t sit_doubles_allowed[11];
    std::uint8_t sit_triples_allowed[11];
    std::uint8_t sit_home_runs_allowed[11];
    std::uint8_t sit_walks_allowed[11];
    std::uint8_t sit_strikeouts_pitched[11];

    // Status.
    std::uint32_t player_id; // row of the head-to-head file; PLAYER_ID_NONE = none
    // 0 = the engine always draws this player's events from his ratings; 1 or 2 = he has own
    // counts (1 made by the simulated-statistics maker, 2 set at the year's end for a player
    // without experience) that the engine may play from.
    std::uint8_t rating_mode;
    std::uint8_t injury;            // 0 healthy, 1..128 days out, above 128 available
    std::uint8_t season_scaled;     // 1 = statistics simulated for this universe's season
    std::uint8_t generation_factor; // drawn for generated players, 100 when converted
    std::uint8_t team_code;         // TeamCode of his team (minor-league file: status)
    std::uint8_t games_in_a_row;    // consecutive games in which he appeared
    std::int16_t legacy_value;      // from older formats; copied and summed, never read
    std::int16_t random_tag;        // drawn for generated players; carried
    std::uint8_t retire_flag;       // 1 = retires at the end of the season
    std::int16_t reserved_404;      // copied with the identity
    std::uint8_t reserved_406;      // written by older-format imports, copied with the identity
    std::uint8_t reserved_407[16];  // unused, 0
};

static_assert(sizeof(PlayerRecord) == PLAYER_RECORD_SIZE);
static_assert(offsetof(PlayerRecord, last_name) == 0);
static_assert(offsetof(PlayerRecord, first_name) == 13);
static_assert(offsetof(PlayerRecord, birth_year) == 22);
static_assert(offsetof(PlayerRecord, record_year) == 24);
static_assert(offsetof(PlayerRecord, height) == 26);
static_assert(offsetof(PlayerRecord, weight) == 27);
static_assert(offsetof(PlayerRecord, age) == 29);
static_assert(offsetof(PlayerRecord, experience) == 30);
static_assert(offsetof(PlayerRecord, portrait) == 31);
static_assert(offsetof(PlayerRecord, month_availability) == 33);
static_assert(offsetof(PlayerRecord, display_number) == 34);
static_assert(offsetof(PlayerRecord, traits) == 35);
static_assert(offsetof(PlayerRecord, position) == 36);
static_assert(offsetof(PlayerRecord, second_position) == 37);
static_assert(offsetof(PlayerRecord, at_bats) == 38);
static_assert(offsetof(PlayerRecord, hits) == 42);
static_assert(offsetof(PlayerRecord, doubles) == 46);
static_assert(offsetof(PlayerRecord, triples) == 50);
static_assert(offsetof(PlayerRecord, home_runs) == 54);
static_assert(offsetof(PlayerRecord, walks) == 58);
static_assert(offsetof(PlayerRecord, strikeouts) == 62);
static_assert(offsetof(PlayerRecord, speed_power) == 66);
static_assert(offsetof(PlayerRecord, bunt_contact) == 67);
static_assert(offsetof(PlayerRecord, games) == 68);
static_assert(offsetof(PlayerRecord, runs) == 70);
static_assert(offsetof(PlayerRecord, runs_batted_in) == 72);
static_assert(offsetof(PlayerRecord, sacrifice_flies) == 74);
static_assert(offsetof(PlayerRecord, sacrifice_bunts) == 76);
static_assert(offsetof(PlayerRecord, other_sacrifices) == 78);
static_assert(offsetof(PlayerRecord, intentional_walks) == 80);
static_assert(offsetof(PlayerRecord, stolen_bases) == 82);
static_assert(offsetof(PlayerRecord, caught_stealing) == 84);
static_assert(offsetof(PlayerRecord, ground_balls) == 86);
static_assert(offsetof(PlayerRecord, ground_balls_pulled) == 88);
static_assert(offsetof(PlayerRecord, ground_balls_opposite) == 90);
static_assert(offsetof(PlayerRecord, fly_balls_pulled) == 92);
static_assert(offsetof(PlayerRecord, fly_balls_opposite) == 94);
static_assert(offsetof(PlayerRecord, pinch_at_bats) == 96);
static_assert(offsetof(PlayerRecord, pinch_hits) == 98);
static_assert(offsetof(PlayerRecord, pinch_home_runs) == 100);
static_assert(offsetof(PlayerRecord, hit_by_pitch) == 102);
static_assert(offsetof(PlayerRecord, grounded_into_double_plays) == 104);
static_assert(offsetof(PlayerRecord, late_close) == 106);
static_assert(offsetof(PlayerRecord, scoring_position) == 107);
static_assert(offsetof(PlayerRecord, streak_day_night) == 108);
static_assert(offsetof(PlayerRecord, home_away_turf_grass) == 109);
static_assert(offsetof(PlayerRecord, sit_at_bats) == 110);
static_assert(offsetof(PlayerRecord, sit_hits) == 132);
static_assert(offsetof(PlayerRecord, sit_doubles) == 143);
static_assert(offsetof(PlayerRecord, sit_triples) == 154);
static_assert(offsetof(PlayerRecord, sit_home_runs) == 165);
static_assert(offsetof(PlayerRecord, sit_walks) == 176);
static_assert(offsetof(PlayerRecord, sit_strikeouts) == 187);
static_assert(offsetof(PlayerRecord, putouts) == 198);
static_assert(offsetof(PlayerRecord, assists) == 202);
static_assert(offsetof(PlayerRecord, errors) == 206);
static_assert(offsetof(PlayerRecord, double_plays) == 210);
static_assert(offsetof(PlayerRecord, passed_balls) == 214);
static_assert(offsetof(PlayerRecord, runners_caught) == 216);
static_assert(offsetof(PlayerRecord, steal_attempts_against) == 218);
static_assert(offsetof(PlayerRecord, arm_range) == 220);
static_assert(offsetof(PlayerRecord, faced) == 221);
static_assert(offsetof(PlayerRecord, hits_allowed) == 225);
static_assert(offsetof(PlayerRecord, doubles_allowed) == 229);
static_assert(offsetof(PlayerRecord, triples_allowed) == 233);
static_assert(offsetof(PlayerRecord, walks_allowed) == 237);
static_assert(offsetof(PlayerRecord, strikeouts_pitched) == 241);
static_assert(offsetof(PlayerRecord, home_runs_allowed) == 245);
static_assert(offsetof(PlayerRecord, innings_pitched) == 249);
static_assert(offsetof(PlayerRecord, earned_runs) == 251);
static_assert(offsetof(PlayerRecord, endurance) == 253);
static_assert(offsetof(PlayerRecord, control_velocity) == 254);
static_assert(offsetof(PlayerRecord, pitch_types) == 255);
static_assert(offsetof(PlayerRecord, pitch_qualities) == 257);
static_assert(offsetof(PlayerRecord, pitcher_games) == 259);
static_assert(offsetof(PlayerRecord, wins) == 261);
static_assert(offsetof(PlayerRecord, losses) == 263);
static_assert(offsetof(PlayerRecord, complete_games) == 265);
static_assert(offsetof(PlayerRecord, games_started) == 267);
static_assert(offsetof(PlayerRecord, good_starts) == 269);
static_assert(offsetof(PlayerRecord, shutouts) == 271);
static_assert(offsetof(PlayerRecord, saves) == 273);
static_assert(offsetof(PlayerRecord, runs_allowed) == 275);
static_assert(offsetof(PlayerRecord, balks) == 277);
static_assert(offsetof(PlayerRecord, wild_pitches) == 279);
static_assert(offsetof(PlayerRecord, hit_batters) == 281);
static_assert(offsetof(PlayerRecord, double_plays_induced) == 283);
static_assert(offsetof(PlayerRecord, ground_balls_induced) == 285);
static_assert(offsetof(PlayerRecord, ground_balls_induced_pulled) == 287);
static_assert(offsetof(PlayerRecord, ground_balls_induced_opposite) == 289);
static_assert(offsetof(PlayerRecord, fly_balls_induced_pulled) == 291);
static_assert(offsetof(PlayerRecord, fly_balls_induced_opposite) == 293);
static_assert(offsetof(PlayerRecord, intentional_walks_issued) == 295);
static_assert(offsetof(PlayerRecord, pit_late_close_scoring_position) == 297);
static_assert(offsetof(PlayerRecord, pit_streak_day_night) == 298);
static_assert(offsetof(PlayerRecord, pit_home_away_turf_grass) == 299);
static_assert(offsetof(PlayerRecord, pickoff_release) == 300);
static_assert(offsetof(PlayerRecord, sit_faced) == 301);
static_assert(offsetof(PlayerRecord, sit_hits_allowed) == 323);
static_assert(offsetof(PlayerRecord, sit_doubles_allowed) == 334);
static_assert(offsetof(PlayerRecord, sit_triples_allowed) == 345);
static_assert(offsetof(PlayerRecord, sit_home_runs_allowed) == 356);
static_assert(offsetof(PlayerRecord, sit_walks_allowed) == 367);
static_assert(offsetof(PlayerRecord, sit_strikeouts_pitched) == 378);
static_assert(offsetof(PlayerRecord, player_id) == 389);
static_assert(offsetof(PlayerRecord, rating_mode) == 393);
static_assert(offsetof(PlayerRecord, injury) == 394);
static_assert(offsetof(PlayerRecord, season_scaled) == 395);
static_assert(offsetof(PlayerRecord, generation_factor) == 396);
static_assert(offsetof(PlayerRecord, team_code) == 397);
static_assert(offsetof(PlayerRecord, games_in_a_row) == 398);
static_assert(offsetof(PlayerRecord, legacy_value) == 399);
static_assert(offsetof(PlayerRecord, random_tag) == 401);
static_assert(offsetof(PlayerRecord, retire_flag) == 403);
static_assert(offsetof(PlayerRecord, reserved_404) == 404);
static_assert(offsetof(PlayerRecord, reserved_406) == 406);
static_assert(offsetof(PlayerRecord, reserved_407) == 407);

// Makes the record a blank player: every byte 0 but the default ratings of a pitcher (when
// the record's position was 0) or of a position player at the record's old position, whose
// code is kept in both position fields. The constructor of an empty or placeholder slot.
PlayerRecord& clear_player_record(PlayerRecord& player);

// Nibbles of a packed rating byte.
constexpr std::uint8_t low_nibble(std::uint8_t byte) { return byte & 0x0f; }
constexpr std::uint8_t high_nibble(std::uint8_t byte) { return byte >> 4; }
constexpr std::uint8_t with_low_nibble(std::uint8_t byte, std::uint8_t value) {
    return static_cast<std::uint8_t>((byte & 0xf0) | (value & 0x0f));
}
constexpr std::uint8_t with_high_nibble(std::uint8_t byte, std::uint8_t value) {
    return static_cast<std::uint8_t>((byte & 0x0f) | ((value & 0x0f) << 4));
}

// Rating accessors: player_<rating> reads, set_player_<rating> writes only its own nibble
// (values are kept to 4 bits).
#define VELLAMORE_NIBBLE_RATING(name, byte, part)                                              \
    inline std::uint8_t player_##name(const PlayerRecord& player) {                           \
        return part##_nibble(player.byte);                                                    \
    }                                                                                          \
    inline void set_player_##name(PlayerRecord& player, std::uint8_t value) {                 \
        player.byte = with_##part##_nibble(player.byte, value);                               \
    }

VELLAMORE_NIBBLE_RATING(speed, speed_power, low)
VELLAMORE_NIBBLE_RATING(power, speed_power, high)
VELLAMORE_NIBBLE_RATING(bunt, bunt_contact, low)
VELLAMORE_NIBBLE_RATING(contact, bunt_contact, high)
VELLAMORE_NIBBLE_RATING(streak, streak_day_night, low)
VELLAMORE_NIBBLE_RATING(day_night, streak_day_night, high)
VELLAMORE_NIBBLE_RATING(home_away, home_away_turf_grass, low)
VELLAMORE_NIBBLE_RATING(turf_grass, home_away_turf_grass, high)
VELLAMORE_NIBBLE_RATING(arm, arm_range, low)
VELLAMORE_NIBBLE_RATING(range, arm_range, high)
VELLAMORE_NIBBLE_RATING(control, control_velocity, low)
VELLAMORE_NIBBLE_RATING(velocity, control_velocity, high)
VELLAMORE_NIBBLE_RATING(pit_late_close, pit_late_close_scoring_position, low)
VELLAMORE_NIBBLE_RATING(pit_scoring_position, pit_late_close_scoring_position, high)
VELLAMORE_NIBBLE_RATING(pit_streak, pit_streak_day_night, low)
VELLAMORE_NIBBLE_RATING(pit_day_night, pit_streak_day_night, high)
VELLAMORE_NIBBLE_RATING(pit_home_away, pit_home_away_turf_grass, low)
VELLAMORE_NIBBLE_RATING(pit_turf_grass, pit_home_away_turf_grass, high)
VELLAMORE_NIBBLE_RATING(pickoff, pickoff_release, low)
VELLAMORE_NIBBLE_RATING(release, pickoff_release, high)

#undef VELLAMORE_NIBBLE_RATING

// Pitch n (1..4): its type code (0..9, 10 and above no pitch) and its quality (1..12).
// Pitches 1 and 3 are the low nibbles, 2 and 4 the high ones. n outside 1..4 reads 0 and
// writes nothing.
std::uint8_t player_pitch_type(const PlayerRecord& player, int pitch);
void set_player_pitch_type(PlayerRecord& player, int pitch, std::uint8_t type);
std::uint8_t player_pitch_quality(const PlayerRecord& player, int pitch);
void set_player_pitch_quality(PlayerRecord& player, int pitch, std::uint8_t quality);

// The traits byte: skin (bit 0), bats (bits 1-2: 0 left, 1 right, 2 switch), throws (bit 3:
// 0 left, 1 right). The setters leave the other bits, the carried high four included.
inline std::uint8_t player_skin(const PlayerRecord& player) { return player.traits & 1; }
inline std::uint8_t player_bats(const PlayerRecord& player) { return (player.traits >> 1) & 3; }
inline std::uint8_t player_throws(const PlayerRecord& player) { return (player.traits >> 3) & 1; }
void set_player_skin(PlayerRecord& player, std::uint8_t skin);
void set_player_bats(PlayerRecord& player, std::uint8_t bats);
void set_player_throws(PlayerRecord& player, std::uint8_t throws);

// The side the player bats from against a pitcher throwing with the given hand (0 left,
// 1 right): his own side, or for a switch hitter the side opposite the pitcher's hand. The
// unused bats code 3 is taken as switch.
std::uint8_t batting_side_against(const PlayerRecord& player, std::uint8_t pitcher_throws);

// Slot state: a record holds a player when its last name is set; the last name "EMPTY" (in any
// case) marks a placeholder; position 0 makes him a pitcher.
inline bool player_present(const PlayerRecord& player) { return player.last_name[0] != 0; }
bool player_is_placeholder(const PlayerRecord& player);
inline bool player_is_pitcher(const PlayerRecord& player) { return player.position == 0; }

// Injury byte: 1..128 keeps the player out; above 128 he can play for value - 128 more days
// (hurt, or a pitcher resting). The days left: the value itself up to 128, value - 128 above.
constexpr bool injury_keeps_out(std::uint8_t injury) {
    return injury >= 1 && injury <= INJURY_OUT_MAX;
}
constexpr bool injury_plays_hurt(std::uint8_t injury) { return injury > INJURY_OUT_MAX; }
constexpr std::uint8_t injury_days_left(std::uint8_t injury) {
    return injury > INJURY_OUT_MAX ? static_cast<std::uint8_t>(injury - INJURY_OUT_MAX) : injury;
}

// The portrait that is shown for a portrait number: numbers above 813 show portrait 0.
constexpr std::uint16_t portrait_shown(std::uint16_t portrait) {
    return portrait > PORTRAIT_MAX ? 0 : portrait;
}

// Innings x 10 added in thirds: a sum whose last digit exceeds 2 gains 7, so three thirds make
// the next whole inning (42 + 62 = 104 becomes 111). One carry per addition; 16-bit wrap.
constexpr std::uint16_t add_innings(std::uint16_t innings, std::uint16_t more) {
    std::uint16_t sum = static_cast<std::uint16_t>(innings + more);
    if (sum % 10 > 2) sum = static_cast<std::uint16_t>(sum + 7);
    return sum;
}

} // namespace vellamore
