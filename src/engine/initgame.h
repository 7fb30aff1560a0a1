// The game record: the complete state of one game, 22839 bytes written and read whole. It is
// the hand-off file "game.35" to the play program, a saved game "teams35\<u>\game.<n>" and
// the unit of the box-score archives, so its layout is a file format: every offset, width and
// unused range is kept as stored.
//
// Sides: side 0 is the visiting team, side 1 the home team; every per-side field is indexed by
// side, and the side in the field is 1 minus the side at bat. Player slots 0..39 index the
// team record's player blocks; 255 means none.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/playlog.h"
#include "model/player.h"
#include "model/team.h"

namespace vellamore {

static_assert(std::endian::native == std::endian::little, "records are stored little-endian");

constexpr std::size_t GAME_RECORD_SIZE = 22839;
constexpr int GAME_SIDES = 2;
constexpr int GAME_SLOTS = 40; // player slots per side
constexpr int GAME_BATTING_PLACES = 9;
constexpr int GAME_BENCH_SIZE = 22;
constexpr int GAME_STARTER_LIST_SIZE = 10; // five of them are used
constexpr int GAME_RELIEF_LIST_SIZE = 8;
constexpr int GAME_SITUATIONS = 11; // situational counters per player
constexpr std::uint8_t GAME_NO_PLAYER = 255;

// Game kinds (byte at 20858).
constexpr std::uint8_t GAME_KIND_REGULAR = 0;
constexpr std::uint8_t GAME_KIND_POSTSEASON = 1;
constexpr std::uint8_t GAME_KIND_EXHIBITION = 2;
constexpr std::uint8_t GAME_KIND_ALL_STAR = 3;

// Position played when entering: the fielding codes 0 (P) .. 9 (DH), or this one for a pinch
// hitter or runner.
constexpr std::uint8_t GAME_POSITION_PINCH = 10;
// The batting place of a pitcher who does not bat, in the low nibble of an entry byte.
constexpr std::uint8_t GAME_PLACE_NOT_BATTING = 9;

// Base bits of the game's base byte.
constexpr std::uint8_t GAME_BASE_FIRST = 1;
constexpr std::uint8_t GAME_BASE_SECOND = 2;
constexpr std::uint8_t GAME_BASE_THIRD = 4;

// Situations of the situational counters that the engine counts during play.
constexpr int GAME_SITUATION_LATE_CLOSE = 6;
constexpr int GAME_SITUATION_SCORING_POSITION = 7;

// One side's box counters, 9000 bytes. [40] is one byte per player slot; [40][2] two per slot,
// where k is the pitcher's throwing hand for batting counters, the batter's side for pitching
// counters, and for fielding counters 0 at the player's primary position and 1 elsewhere;
// [40][11] eleven per slot, one per situation.
struct __attribute__((packed)) BoxCounters {
    std::uint8_t injury_days[40]; // days out caused in this game (written by the play program)
    std::uint8_t runs[40];
    std::uint8_t runs_batted_in[40];
    std::uint8_t sacrifice_flies[40];
    std::uint8_t sacrifice_bunts[40];
    std::uint8_t unused_200[40];
    std::uint8_t intentional_walks[40]; // received
    std::uint8_t stolen_bases[40];
    std::uint8_t caught_stealing[40]; // and picked off
    std::uint8_t at_bats[40][2];
    std::uint8_t hits[40][2];
    std::uint8_t doubles[40][2];
    std::uint8_t triples[40][2];
    std::uint8_t home_runs[40][2];
    std::uint8_t walks[40][2];
    std::uint8_t strikeouts[40][2];
    std::uint8_t sit_at_bats[40][11];
    std::uint8_t sit_hits[40][11];
    std::uint8_t sit_doubles[40][11];
    std::uint8_t sit_triples[40][11];
    std::uint8_t sit_home_runs[40][11];
    std::uint8_t sit_walks[40][11];
    std::uint8_t sit_strikeouts[40][11];
    std::uint8_t ground_balls[40];
    std::uint8_t ground_balls_pulled[40];
    std::uint8_t ground_balls_opposite[40];
    std::uint8_t fly_balls_pulled[40];
    std::uint8_t fly_balls_opposite[40];
    std::uint8_t hit_by_pitch[40];
    std::uint8_t grounded_into_double_plays[40];
    std::uint8_t pinch_at_bats[40];
    std::uint8_t pinch_hits[40];
    std::uint8_t pinch_home_runs[40];
    std::uint8_t putouts[40][2];
    std::uint8_t assists[40][2];
    std::uint8_t errors[40][2];
    std::uint8_t double_plays[40][2];
    std::uint8_t passed_balls[40];
    std::uint8_t runners_caught[40];         // catcher
    std::uint8_t steal_attempts_against[40]; // catcher
    // Innings x 10; the last digit counts thirds and is raised by 7 on reaching 3.
    std::uint8_t innings_pitched[40];
    std::uint8_t earned_runs[40];
    std::uint8_t runs_allowed[40];
    std::uint8_t faced[40][2];
    std::uint8_t hits_allowed[40][2];
    std::uint8_t doubles_allowed[40][2];
    std::uint8_t triples_allowed[40][2];
    std::uint8_t home_runs_allowed[40][2];
    std::uint8_t walks_allowed[40][2];
    std::uint8_t strikeouts_pitched[40][2];
    std::uint8_t sit_faced[40][11];
    std::uint8_t sit_hits_allowed[40][11];
    std::uint8_t sit_doubles_allowed[40][11];
    std::uint8_t sit_triples_allowed[40][11];
    std::uint8_t sit_home_runs_allowed[40][11];
    std::uint8_t sit_walks_allowed[40][11];
    std::uint8_t sit_strikeouts_pitched[40][11];
    std::uint8_t intentional_walks_issued[40];
    std::uint8_t balks[40];
    std::uint8_t wild_pitches[40];
    std::uint8_t hit_batters[40];
    std::uint8_t double_plays_induced[40];
    std::uint8_t ground_balls_induced[40];
    std::uint8_t ground_balls_induced_pulled[40];
    std::uint8_t ground_balls_induced_opposite[40];
    std::uint8_t fly_balls_induced_pulled[40];
    std::uint8_t fly_balls_induced_opposite[40];
};

// A batter's counts against the opposing current pitcher, from the head-to-head file. Filled
// only when the universe uses head-to-head statistics.
struct __attribute__((packed)) HeadToHeadLineEntry {
    std::uint16_t hits;
    std::uint16_t doubles;
    std::uint16_t triples;
    std::uint16_t home_runs;
    std::uint16_t walks;
    std::uint16_t strikeouts;
    std::uint16_t plate_appearances; // at-bats + walks
};

// A base: its runner and the pitcher charged with him.
struct __attribute__((packed)) RunnerEntry {
    std::uint8_t slot; // 255 = base empty
    std::uint8_t unused_1[1];
    std::uint8_t pitcher; // slot of the responsible pitcher
};

struct __attribute__((packed)) GameRecord {
    // Line score per side: element i is the total after inning i (1..39), element 0 the
    // current total.
    std::uint8_t line_runs[2][40];
    std::uint8_t line_hits[2][40];
    std::uint8_t line_errors[2][40]; // errors committed by the side
    BoxCounters box[2];
    // Scoring-play log: kept half-innings, the inning of each, and their plays.
    std::uint8_t log_kept_count; // 0..18
    std::uint8_t log_innings[18];
    PlayLogEntry play_log[18][18];
    HeadToHeadLineEntry head_to_head[2][9]; // per side and batting place
    // 1 when the game stands in the second league's schedule, 0 in the first (and for the
    // final between the two pennant winners).
    std::uint8_t schedule_league;
    std::int16_t notable_category;        // written when the game is archived as notable
    std::uint8_t batting_order[2][9];     // player slot of each batting place
    std::uint8_t batting_positions[2][9]; // fielding position of each place, 0 P .. 9 DH
    std::uint8_t bench[2][22];            // 255 = empty, kept packed at the front
    std::uint8_t starters[2][10];         // starters available for this game
    std::uint8_t relief_a[2][8];          // from the team's long relievers
    std::uint8_t relief_b[2][8];          // from the team's short relievers
    std::uint8_t closer[2];               // 255 when he is not available
    std::uint8_t appeared[2][40];         // 1 = has played (cannot enter again)
    // Low nibble the batting place (9 = a pitcher who does not bat), high nibble the sequence
    // number in that place (1 = starter, 2.. substitutes); 0 = did not play.
    std::uint8_t entry[2][40];
    std::uint8_t entered_position[2][40]; // position when entering, 10 = pinch hitter or runner
    std::uint8_t pitcher_of_record[2];    // 255 = none
    std::uint8_t save_pitcher[2];         // 255 = none
    std::uint8_t starting_pitcher[2];
    std::uint8_t save_situation[2]; // 1 = the current reliever entered in a save situation
    std::uint8_t night_game;
    std::uint8_t double_plays[2]; // turned by the side
    std::uint8_t pinch_grand_slam;
    std::uint8_t inning; // counted up when the visitors come to bat
    std::uint8_t runs[2];
    std::uint8_t hits[2];
    std::uint8_t errors[2]; // committed by the side
    std::uint8_t visiting_code;
    std::uint8_t home_code;
    std::uint8_t unused_20853[3];
    std::uint8_t option_20856; // a pre-game option of the shell
    std::uint8_t unused_20857[1];
    std::uint8_t kind;        // GAME_KIND_*
    std::uint16_t day;        // season day of the game
    std::int16_t game_length; // hours x 100 + minutes
    std::int32_t attendance;
    std::uint8_t left_on_base[2];
    char home_stem[9];
    char visiting_stem[9];
    char universe_name[9];
    char park_key[9]; // stadium configuration name
    std::uint8_t designated_hitter;
    std::uint8_t unused_20906[8];
    // [fielding side][batter hand][outcome 0..7]: the current pitcher's allowed rates against
    // that hand, relative to the league norm.
    std::uint16_t pitcher_rates[2][2][8];
    RunnerEntry runners[4];        // 0 batter-runner, 1 first, 2 second, 3 third
    RunnerEntry shadow_runners[4]; // bases of the earned-run replay
    std::uint8_t outs;
    std::uint8_t half_innings; // started; the side at bat is 1 - (count & 1)
    std::uint8_t bases;        // GAME_BASE_* bits
    std::uint8_t unused_21005[14];
    std::uint8_t warmup_counts[2][2];    // of the two warming pitchers of each side
    std::uint8_t warming_pitchers[2][2]; // 255 = none
    std::uint8_t warmup_state[2][40];
    std::uint8_t late_reliever_used[2];
    std::uint8_t batting_place[2]; // current place 0..8, 255 before the first batter
    std::uint8_t current_pitcher[2];
    std::uint8_t batting_side_pitcher; // copied at the start of each half-inning
    std::uint8_t pitches_thrown[2];    // by the current pitcher
    std::uint8_t allowance[2];         // pitch allowance of the current pitcher
    std::uint8_t replay_outs;          // outs of the earned-run replay, 255 = none this half
    std::uint8_t half_runs;
    std::uint8_t half_hits;
    std::uint8_t half_errors;
    std::uint8_t half_walks;
    std::uint8_t unused_21123[2];
    std::uint8_t side_at_bat;
    std::uint8_t unused_21126[1];
    // Park and weather, set by the shell's weather set-up; the engine reads only the surface.
    std::int8_t wind_x;
    std::int8_t wind_y;
    std::uint8_t park_surface; // 0 or 1
    std::uint8_t weather[2];
    std::uint16_t park_value;       // 100 without a stadium record
    std::uint8_t second_park_value; // 0 without a stadium record
    // Pre-game option bytes of the shell, 21135..21149 (option_bytes[i] is byte 21135 + i);
    // the play program interprets most of them.
    std::uint8_t option_bytes[15];
    std::uint8_t game_over;           // 1 = finished (the whole-game loop or the play program)
    std::uint8_t option_choice;       // a four-way choice 0..3
    std::uint8_t control_mode[2];     // 0, 1, 2 per side
    std::uint8_t controller[2];       // 0..3 per side
    std::uint8_t side_switches[2];    // bits 1, 2, 4 per side
    std::uint8_t carried_21158[1681]; // not used by this program; kept as stored
};

// Indexes into GameRecord::option_bytes.
constexpr std::size_t GAME_OPTIONS_OFFSET = 21135;
constexpr std::size_t GAME_OPTION_INJURIES = 21137 - GAME_OPTIONS_OFFSET; // 1 = injuries happen
constexpr std::size_t GAME_OPTION_MUSIC = 21143 - GAME_OPTIONS_OFFSET;
constexpr std::size_t GAME_OPTION_COUNTERS = 21146 - GAME_OPTIONS_OFFSET; // three counters 0..9

// Entry bytes.
inline int entry_place(std::uint8_t entry_byte) {
    return entry_byte & 0x0f;
}
inline int entry_sequence(std::uint8_t entry_byte) {
    return entry_byte >> 4;
}

// The game being set up or played; allocated for one game and freed when it is booked or
// handed to the play program.
extern GameRecord* game_record;

struct LeagueRecord;

// The leagues of the two teams of the game (set_game_leagues); the All-Star codes 253 and 254
// carry the second league's bit and so name the second league.
extern LeagueRecord* home_league;
extern LeagueRecord* visiting_league;

// ---- the record ----

// A zeroed record in game_record (any record held before is freed first).
void allocate_game_record();
// Frees the record when one is allocated; game_record becomes null.
void free_game_record();
// Frees the record, the stadium configurations and the team cache, and clears the game's team
// and league pointers: what a tool releases when its run ends.
void release_game_and_teams();

// A record read from a file ("game.35", a saved game, an archive) names players only by slot;
// 1 when every slot it holds is 0..39 (or 255 where "none" is allowed) and the play log's
// count of kept half-innings is at most 18, else 0 with the first fault described in
// *problem (when given). A record that fails must not be booked or shown.
int validate_game_record(const GameRecord& game, std::string* problem = nullptr);

// ---- the start of a game ----
//
// Both run on game_record, home_team and visiting_team after the caller has set the game's
// kind, the two team codes, the night flag, the team pointers and the leagues, in this order.

// Day, park (with its weather), the option bytes copied from the system record and the
// designated-hitter rule.
void init_game_options();
// File names, the schedule league, the empty live state, pre-game injuries (or the healing of
// an exhibition), each side's pitching staff and starter, then both lineups.
void init_game_record();

// Stem of the park used when the home team names no park that can be a file name.
inline constexpr const char* DEFAULT_PARK_KEY = "FENWAY";
// A park key taken from a team file may become the path "sdms35\<key>.cfg" only when it is
// 1 to 8 characters of A-Z, a-z, 0-9 and '_'.
bool valid_park_key(std::string_view key);

// Availability of a player record (its injury byte: 0 healthy, 1..128 days out, above 128
// resting or playing hurt).
bool player_healthy(const PlayerRecord& player); // injury 0 or at least 129
bool player_usable(const PlayerRecord& player);  // a player, injury 0 or at least 128
bool player_fresh(const PlayerRecord& player);   // a player, injury 0
// Whether a player with own counts may play in the month of the game: always, unless the game
// is a regular-season game, the universe plays from own counts (its rating option is set) and
// the player has own counts; then his month bits must cover the game's month.
bool player_month_eligible(const PlayerRecord& player);

// The side's starters, relief lists and closer for this game, from the team's staff.
void init_game_staff(TeamRecord& team, int side);
// The starter by the team's rotation pointer (which it advances past him); 255 when the
// side's lists hold no pitcher at all.
std::uint8_t pick_game_starter(TeamRecord& team, int side);
// The starter becomes the side's current pitcher. A side whose lists hold nobody gets an
// emergency pitcher from its roster, so the game always has a real current pitcher.
void start_game_pitcher(LeagueRecord* league, TeamRecord& team, int side);
// Lineup, positions and bench against the opposing starter's hand, with substitutes for
// injured or ineligible starters; every place ends up holding a player slot.
void init_game_lineup(TeamRecord& team, int side);

// Pre-game overuse injuries of a regular-season or post-season game: position players while
// more than 12 are healthy, pitchers while more than 8 are available.
void draw_pregame_injuries(int side, TeamRecord& team);
void draw_pregame_injury(TeamRecord& team, int slot);
int count_healthy_fielders(const TeamRecord& team);
int count_available_pitchers(const TeamRecord& team);
// Every injury byte of all five blocks of both game teams becomes 0.
void heal_game_teams();

// Records a player's entry into the game: his batting place and the sequence in it in the
// entry byte, his position at entry. Nothing when he has entered already. Place 255 stands for
// the last place whose position is the given one (9, not batting, when none); position 255 for
// the position of the place; pinch 1 enters him as a pinch hitter or runner (position 10).
void mark_player_entered(int side, int slot, int place, int position, int pinch);
// The best bench player of the side for the position who has not appeared and is not hurt, or
// 255. Position 0 only tells whether a reliever is available (1) or not (255).
int best_substitute(int position, const TeamRecord& team, int side);
// The same score over a list of slots (255 entries skipped); nothing about appearances.
int best_substitute_from_list(const std::uint8_t* list, int length, int position,
                              const TeamRecord& team);

// ---- shared by the game launchers ----

// home_league and visiting_league from the game's two team codes.
void set_game_leagues();
// Clears the appearance and entry bytes of both sides, then enters the nine batters of each
// batting order and each current pitcher, as just before a game is handed to the play program.
void enter_starting_players();
// Exhibition and All-Star games only: the block-0 injury bytes and the rotation pointer of both
// teams become 0.
void reset_exhibition_injuries();

// ---- layout checks ----
static_assert(std::is_trivially_copyable_v<GameRecord>);
static_assert(std::is_standard_layout_v<GameRecord>);

static_assert(sizeof(BoxCounters) == 9000);
// Offsets within one side's counters (the layout lists them from 240 for the visitors).
static_assert(offsetof(BoxCounters, injury_days) == 240 - 240);
static_assert(offsetof(BoxCounters, runs) == 280 - 240);
static_assert(offsetof(BoxCounters, runs_batted_in) == 320 - 240);
static_assert(offsetof(BoxCounters, sacrifice_flies) == 360 - 240);
static_assert(offsetof(BoxCounters, sacrifice_bunts) == 400 - 240);
static_assert(offsetof(BoxCounters, unused_200) == 440 - 240);
static_assert(offsetof(BoxCounters, intentional_walks) == 480 - 240);
static_assert(offsetof(BoxCounters, stolen_bases) == 520 - 240);
static_assert(offsetof(BoxCounters, caught_stealing) == 560 - 240);
static_assert(offsetof(BoxCounters, at_bats) == 600 - 240);
static_assert(offsetof(BoxCounters, hits) == 680 - 240);
static_assert(offsetof(BoxCounters, doubles) == 760 - 240);
static_assert(offsetof(BoxCounters, triples) == 840 - 240);
static_assert(offsetof(BoxCounters, home_runs) == 920 - 240);
static_assert(offsetof(BoxCounters, walks) == 1000 - 240);
static_assert(offsetof(BoxCounters, strikeouts) == 1080 - 240);
static_assert(offsetof(BoxCounters, sit_at_bats) == 1160 - 240);
static_assert(offsetof(BoxCounters, sit_hits) == 1160 + 440 * 1 - 240);
static_assert(offsetof(BoxCounters, sit_doubles) == 1160 + 440 * 2 - 240);
static_assert(offsetof(BoxCounters, sit_triples) == 1160 + 440 * 3 - 240);
static_assert(offsetof(BoxCounters, sit_home_runs) == 1160 + 440 * 4 - 240);
static_assert(offsetof(BoxCounters, sit_walks) == 1160 + 440 * 5 - 240);
static_assert(offsetof(BoxCounters, sit_strikeouts) == 1160 + 440 * 6 - 240);
static_assert(offsetof(BoxCounters, ground_balls) == 4240 - 240);
static_assert(offsetof(BoxCounters, ground_balls_pulled) == 4280 - 240);
static_assert(offsetof(BoxCounters, ground_balls_opposite) == 4320 - 240);
static_assert(offsetof(BoxCounters, fly_balls_pulled) == 4360 - 240);
static_assert(offsetof(BoxCounters, fly_balls_opposite) == 4400 - 240);
static_assert(offsetof(BoxCounters, hit_by_pitch) == 4440 - 240);
static_assert(offsetof(BoxCounters, grounded_into_double_plays) == 4480 - 240);
static_assert(offsetof(BoxCounters, pinch_at_bats) == 4520 - 240);
static_assert(offsetof(BoxCounters, pinch_hits) == 4560 - 240);
static_assert(offsetof(BoxCounters, pinch_home_runs) == 4600 - 240);
static_assert(offsetof(BoxCounters, putouts) == 4640 - 240);
static_assert(offsetof(BoxCounters, assists) == 4720 - 240);
static_assert(offsetof(BoxCounters, errors) == 4800 - 240);
static_assert(offsetof(BoxCounters, double_plays) == 4880 - 240);
static_assert(offsetof(BoxCounters, passed_balls) == 4960 - 240);
static_assert(offsetof(BoxCounters, runners_caught) == 5000 - 240);
static_assert(offsetof(BoxCounters, steal_attempts_against) == 5040 - 240);
static_assert(offsetof(BoxCounters, innings_pitched) == 5080 - 240);
static_assert(offsetof(BoxCounters, earned_runs) == 5120 - 240);
static_assert(offsetof(BoxCounters, runs_allowed) == 5160 - 240);
static_assert(offsetof(BoxCounters, faced) == 5200 - 240);
static_assert(offsetof(BoxCounters, hits_allowed) == 5280 - 240);
static_assert(offsetof(BoxCounters, doubles_allowed) == 5360 - 240);
static_assert(offsetof(BoxCounters, triples_allowed) == 5440 - 240);
static_assert(offsetof(BoxCounters, home_runs_allowed) == 5520 - 240);
static_assert(offsetof(BoxCounters, walks_allowed) == 5600 - 240);
static_assert(offsetof(BoxCounters, strikeouts_pitched) == 5680 - 240);
static_assert(offsetof(BoxCounters, sit_faced) == 5760 - 240);
static_assert(offsetof(BoxCounters, sit_hits_allowed) == 5760 + 440 * 1 - 240);
static_assert(offsetof(BoxCounters, sit_doubles_allowed) == 5760 + 440 * 2 - 240);
static_assert(offsetof(BoxCounters, sit_triples_allowed) == 5760 + 440 * 3 - 240);
static_assert(offsetof(BoxCounters, sit_home_runs_allowed) == 5760 + 440 * 4 - 240);
static_assert(offsetof(BoxCounters, sit_walks_allowed) == 5760 + 440 * 5 - 240);
static_assert(offsetof(BoxCounters, sit_strikeouts_pitched) == 5760 + 440 * 6 - 240);
static_assert(offsetof(BoxCounters, intentional_walks_issued) == 8840 - 240);
static_assert(offsetof(BoxCounters, balks) == 8880 - 240);
static_assert(offsetof(BoxCounters, wild_pitches) == 8920 - 240);
static_assert(offsetof(BoxCounters, hit_batters) == 8960 - 240);
static_assert(offsetof(BoxCounters, double_plays_induced) == 9000 - 240);
static_assert(offsetof(BoxCounters, ground_balls_induced) == 9040 - 240);
static_assert(offsetof(BoxCounters, ground_balls_induced_pulled) == 9080 - 240);
static_assert(offsetof(BoxCounters, ground_balls_induced_opposite) == 9120 - 240);
static_assert(offsetof(BoxCounters, fly_balls_induced_pulled) == 9160 - 240);
static_assert(offsetof(BoxCounters, fly_balls_induced_opposite) == 9200 - 240);

static_assert(sizeof(HeadToHeadLineEntry) == 14);
static_assert(offsetof(HeadToHeadLineEntry, hits) == 0);
static_assert(offsetof(HeadToHeadLineEntry, doubles) == 2);
static_assert(offsetof(HeadToHeadLineEntry, triples) == 4);
static_assert(offsetof(HeadToHeadLineEntry, home_runs) == 6);
static_assert(offsetof(HeadToHeadLineEntry, walks) == 8);
static_assert(offsetof(HeadToHeadLineEntry, strikeouts) == 10);
static_assert(offsetof(HeadToHeadLineEntry, plate_appearances) == 12);

static_assert(sizeof(RunnerEntry) == 3);
static_assert(offsetof(RunnerEntry, slot) == 0);
static_assert(offsetof(RunnerEntry, unused_1) == 1);
static_assert(offsetof(RunnerEntry, pitcher) == 2);

static_assert(sizeof(GameRecord) == GAME_RECORD_SIZE);
static_assert(offsetof(GameRecord, line_runs) == 0);
static_assert(offsetof(GameRecord, line_hits) == 80);
static_assert(offsetof(GameRecord, line_errors) == 160);
static_assert(offsetof(GameRecord, box) == 240);
static_assert(offsetof(GameRecord, box) + sizeof(BoxCounters) == 9240); // home side
static_assert(offsetof(GameRecord, log_kept_count) == 18240);
static_assert(offsetof(GameRecord, log_innings) == 18241);
static_assert(offsetof(GameRecord, play_log) == 18259);
static_assert(offsetof(GameRecord, head_to_head) == 20203);
static_assert(offsetof(GameRecord, schedule_league) == 20455);
static_assert(offsetof(GameRecord, notable_category) == 20456);
static_assert(offsetof(GameRecord, batting_order) == 20458);
static_assert(offsetof(GameRecord, batting_positions) == 20476);
static_assert(offsetof(GameRecord, bench) == 20494);
static_assert(offsetof(GameRecord, starters) == 20538);
static_assert(offsetof(GameRecord, relief_a) == 20558);
static_assert(offsetof(GameRecord, relief_b) == 20574);
static_assert(offsetof(GameRecord, closer) == 20590);
static_assert(offsetof(GameRecord, appeared) == 20592);
static_assert(offsetof(GameRecord, entry) == 20672);
static_assert(offsetof(GameRecord, entered_position) == 20752);
static_assert(offsetof(GameRecord, pitcher_of_record) == 20832);
static_assert(offsetof(GameRecord, save_pitcher) == 20834);
static_assert(offsetof(GameRecord, starting_pitcher) == 20836);
static_assert(offsetof(GameRecord, save_situation) == 20838);
static_assert(offsetof(GameRecord, night_game) == 20840);
static_assert(offsetof(GameRecord, double_plays) == 20841);
static_assert(offsetof(GameRecord, pinch_grand_slam) == 20843);
static_assert(offsetof(GameRecord, inning) == 20844);
static_assert(offsetof(GameRecord, runs) == 20845);
static_assert(offsetof(GameRecord, hits) == 20847);
static_assert(offsetof(GameRecord, errors) == 20849);
static_assert(offsetof(GameRecord, visiting_code) == 20851);
static_assert(offsetof(GameRecord, home_code) == 20852);
static_assert(offsetof(GameRecord, unused_20853) == 20853);
static_assert(offsetof(GameRecord, option_20856) == 20856);
static_assert(offsetof(GameRecord, unused_20857) == 20857);
static_assert(offsetof(GameRecord, kind) == 20858);
static_assert(offsetof(GameRecord, day) == 20859);
static_assert(offsetof(GameRecord, game_length) == 20861);
static_assert(offsetof(GameRecord, attendance) == 20863);
static_assert(offsetof(GameRecord, left_on_base) == 20867);
static_assert(offsetof(GameRecord, home_stem) == 20869);
static_assert(offsetof(GameRecord, visiting_stem) == 20878);
static_assert(offsetof(GameRecord, universe_name) == 20887);
static_assert(offsetof(GameRecord, park_key) == 20896);
static_assert(offsetof(GameRecord, designated_hitter) == 20905);
static_assert(offsetof(GameRecord, unused_20906) == 20906);
static_assert(offsetof(GameRecord, pitcher_rates) == 20914);
static_assert(offsetof(GameRecord, runners) == 20978);
static_assert(offsetof(GameRecord, shadow_runners) == 20990);
static_assert(offsetof(GameRecord, outs) == 21002);
static_assert(offsetof(GameRecord, half_innings) == 21003);
static_assert(offsetof(GameRecord, bases) == 21004);
static_assert(offsetof(GameRecord, unused_21005) == 21005);
static_assert(offsetof(GameRecord, warmup_counts) == 21019);
static_assert(offsetof(GameRecord, warming_pitchers) == 21023);
static_assert(offsetof(GameRecord, warmup_state) == 21027);
static_assert(offsetof(GameRecord, late_reliever_used) == 21107);
static_assert(offsetof(GameRecord, batting_place) == 21109);
static_assert(offsetof(GameRecord, current_pitcher) == 21111);
static_assert(offsetof(GameRecord, batting_side_pitcher) == 21113);
static_assert(offsetof(GameRecord, pitches_thrown) == 21114);
static_assert(offsetof(GameRecord, allowance) == 21116);
static_assert(offsetof(GameRecord, replay_outs) == 21118);
static_assert(offsetof(GameRecord, half_runs) == 21119);
static_assert(offsetof(GameRecord, half_hits) == 21120);
static_assert(offsetof(GameRecord, half_errors) == 21121);
static_assert(offsetof(GameRecord, half_walks) == 21122);
static_assert(offsetof(GameRecord, unused_21123) == 21123);
static_assert(offsetof(GameRecord, side_at_bat) == 21125);
static_assert(offsetof(GameRecord, unused_21126) == 21126);
static_assert(offsetof(GameRecord, wind_x) == 21127);
static_assert(offsetof(GameRecord, wind_y) == 21128);
static_assert(offsetof(GameRecord, park_surface) == 21129);
static_assert(offsetof(GameRecord, weather) == 21130);
static_assert(offsetof(GameRecord, park_value) == 21132);
static_assert(offsetof(GameRecord, second_park_value) == 21134);
static_assert(offsetof(GameRecord, option_bytes) == GAME_OPTIONS_OFFSET);
static_assert(offsetof(GameRecord, game_over) == 21150);
static_assert(offsetof(GameRecord, option_choice) == 21151);
static_assert(offsetof(GameRecord, control_mode) == 21152);
static_assert(offsetof(GameRecord, controller) == 21154);
static_assert(offsetof(GameRecord, side_switches) == 21156);
static_assert(offsetof(GameRecord, carried_21158) == 21158);

} // namespace vellamore
