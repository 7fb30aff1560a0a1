// The team and universe files of two earlier versions of the game, as far as the program reads
// them, and their conversion into current records. The first older version kept a team in a
// ".V20" file (40 players of 143 bytes) and a universe in a ".MAJ" file with two or three
// divisions per league; version 3.0 kept a team in a ".T30" file (five blocks of 40 players of
// 237 bytes) and a universe in an ".M30" file whose leagues are already the current league
// layout. The layouts are file formats: every offset is fixed and checked below. Bytes the
// program does not read are kept as named arrays.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "model/team.h"
#include "model/universe.h"

namespace vellamore {

static_assert(std::endian::native == std::endian::little, "records are stored little-endian");

constexpr std::size_t V20_PLAYER_RECORD_SIZE = 143;
constexpr std::size_t V20_TEAM_RECORD_SIZE = 11735;
constexpr std::size_t MAJ_LEAGUE_2DIV_SIZE = 29126;
constexpr std::size_t MAJ_UNIVERSE_2DIV_SIZE = 58917;
constexpr std::size_t MAJ_UNIVERSE_2DIV_SHORT_SIZE = 58789; // the same without the norm tables
constexpr std::size_t MAJ_LEAGUE_3DIV_SIZE = 29551;
constexpr std::size_t MAJ_UNIVERSE_3DIV_SIZE = 59771;
constexpr std::size_t M30_HEADER_SIZE = 644;
constexpr std::size_t M30_UNIVERSE_RECORD_SIZE = 58512;
constexpr std::size_t T30_PLAYER_RECORD_SIZE = 237;
constexpr std::size_t T30_TEAM_HEADER_SIZE = 343;
constexpr std::size_t T30_TEAM_RECORD_SIZE = 47743;

// Teams a division of a ".MAJ" league can hold (8 old slots per division).
constexpr int MAJ_DIVISION_SLOTS = 8;
// Player statistics of the older files are those of this year; converted teams play from 1995.
constexpr std::uint16_t CONVERTED_RECORD_YEAR = 1995;
// A ".T30" team whose first player's statistics are older than this has its lineups rebuilt.
constexpr std::uint16_t T30_LINEUPS_KEPT_FROM_YEAR = 1990;

struct __attribute__((packed)) V20PlayerRecord {
    char last_name[12]; // first byte 0 = empty slot
    char first_name[8];
    std::uint8_t age;
    std::uint8_t year_since_1870; // season year of the statistics minus 1870
    std::uint8_t experience;
    std::uint8_t games;
    std::uint8_t injury;
    std::int16_t legacy_value;
    std::uint8_t unread_27[2];
    std::uint8_t traits_speed; // bit 0 skin, bits 1-2 bats, bit 3 throws, bits 4-7 speed
    std::uint8_t unread_30[1];
    std::uint8_t positions; // primary (low), second (high)
    std::uint8_t runs;
    std::uint8_t runs_batted_in;
    std::uint8_t sacrifices;
    std::uint8_t stolen_bases;
    std::uint8_t caught_stealing;
    std::uint16_t at_bats[2];
    std::uint16_t hits[2];
    std::uint16_t doubles[2];
    std::uint8_t triples[2];
    std::uint8_t home_runs[2];
    std::uint16_t walks[2];
    std::uint16_t strikeouts[2];
    // Shares per 1000: ground balls of the balls in play, pulled and opposite-field ground
    // balls, pulled and opposite-field fly balls.
    std::uint16_t ground_ball_share;
    std::uint16_t ground_pulled_share;
    std::uint16_t ground_opposite_share;
    std::uint16_t fly_pulled_share;
    std::uint16_t fly_opposite_share;
    std::uint8_t pinch_at_bats;
    std::uint8_t pinch_hits;
    std::uint8_t pinch_home_runs;
    std::uint8_t power_bunt;       // power (low), bunt (high)
    std::uint8_t contact_streak;   // contact (low), streak (high)
    std::uint8_t clutch_day_night; // clutch (low), day/night (high)
    std::uint16_t putouts[2];
    std::uint16_t assists[2];
    std::uint8_t errors[2];
    std::uint8_t double_plays[2];
    std::uint8_t passed_balls;
    std::uint16_t runners_caught;
    std::uint16_t steal_attempts_against;
    std::uint8_t arm_range; // arm (low), range (high)
    std::uint8_t wins;
    std::uint8_t losses;
    std::uint8_t complete_games;
    std::uint8_t games_started;
    std::uint8_t shutouts;
    std::uint8_t saves;
    std::uint16_t innings_pitched; // x 10
    std::uint16_t earned_runs;
    std::uint16_t runs_allowed;
    std::uint16_t faced[2];
    std::uint16_t hits_allowed[2];
    std::uint16_t doubles_allowed[2];
    std::uint8_t triples_allowed[2];
    std::uint16_t walks_allowed[2];
    std::uint16_t strikeouts_pitched[2];
    std::uint8_t home_runs_allowed[2];
    std::uint8_t balks;
    std::uint8_t wild_pitches;
    std::uint8_t games_in_a_row;
    std::uint8_t control_velocity;      // control (low), velocity (high)
    std::uint8_t pitch4_endurance;      // fourth pitch type (low), endurance (high)
    std::uint8_t pit_streak_clutch;     // streak (low), clutch (high)
    std::uint8_t pit_day_night_pickoff; // day/night (low), pick-off move (high)
    std::uint8_t release_quality1;      // release (low), quality 1 (high)
    std::uint8_t quality2_quality3;
    std::uint8_t quality4; // low nibble
    std::uint8_t unread_141[2];
};

static_assert(sizeof(V20PlayerRecord) == V20_PLAYER_RECORD_SIZE);
static_assert(offsetof(V20PlayerRecord, first_name) == 12);
static_assert(offsetof(V20PlayerRecord, age) == 20);
static_assert(offsetof(V20PlayerRecord, year_since_1870) == 21);
static_assert(offsetof(V20PlayerRecord, experience) == 22);
static_assert(offsetof(V20PlayerRecord, games) == 23);
static_assert(offsetof(V20PlayerRecord, injury) == 24);
static_assert(offsetof(V20PlayerRecord, legacy_value) == 25);
static_assert(offsetof(V20PlayerRecord, traits_speed) == 29);
static_assert(offsetof(V20PlayerRecord, positions) == 31);
static_assert(offsetof(V20PlayerRecord, runs) == 32);
static_assert(offsetof(V20PlayerRecord, runs_batted_in) == 33);
static_assert(offsetof(V20PlayerRecord, sacrifices) == 34);
static_assert(offsetof(V20PlayerRecord, stolen_bases) == 35);
static_assert(offsetof(V20PlayerRecord, caught_stealing) == 36);
static_assert(offsetof(V20PlayerRecord, at_bats) == 37);
static_assert(offsetof(V20PlayerRecord, hits) == 41);
static_assert(offsetof(V20PlayerRecord, doubles) == 45);
static_assert(offsetof(V20PlayerRecord, triples) == 49);
static_assert(offsetof(V20PlayerRecord, home_runs) == 51);
static_assert(offsetof(V20PlayerRecord, walks) == 53);
static_assert(offsetof(V20PlayerRecord, strikeouts) == 57);
static_assert(offsetof(V20PlayerRecord, ground_ball_share) == 61);
static_assert(offsetof(V20PlayerRecord, ground_pulled_share) == 63);
static_assert(offsetof(V20PlayerRecord, ground_opposite_share) == 65);
static_assert(offsetof(V20PlayerRecord, fly_pulled_share) == 67);
static_assert(offsetof(V20PlayerRecord, fly_opposite_share) == 69);
static_assert(offsetof(V20PlayerRecord, pinch_at_bats) == 71);
static_assert(offsetof(V20PlayerRecord, pinch_hits) == 72);
static_assert(offsetof(V20PlayerRecord, pinch_home_runs) == 73);
static_assert(offsetof(V20PlayerRecord, power_bunt) == 74);
static_assert(offsetof(V20PlayerRecord, contact_streak) == 75);
static_assert(offsetof(V20PlayerRecord, clutch_day_night) == 76);
static_assert(offsetof(V20PlayerRecord, putouts) == 77);
static_assert(offsetof(V20PlayerRecord, assists) == 81);
static_assert(offsetof(V20PlayerRecord, errors) == 85);
static_assert(offsetof(V20PlayerRecord, double_plays) == 87);
static_assert(offsetof(V20PlayerRecord, passed_balls) == 89);
static_assert(offsetof(V20PlayerRecord, runners_caught) == 90);
static_assert(offsetof(V20PlayerRecord, steal_attempts_against) == 92);
static_assert(offsetof(V20PlayerRecord, arm_range) == 94);
static_assert(offsetof(V20PlayerRecord, wins) == 95);
static_assert(offsetof(V20PlayerRecord, losses) == 96);
static_assert(offsetof(V20PlayerRecord, complete_games) == 97);
static_assert(offsetof(V20PlayerRecord, games_started) == 98);
static_assert(offsetof(V20PlayerRecord, shutouts) == 99);
static_assert(offsetof(V20PlayerRecord, saves) == 100);
static_assert(offsetof(V20PlayerRecord, innings_pitched) == 101);
static_assert(offsetof(V20PlayerRecord, earned_runs) == 103);
static_assert(offsetof(V20PlayerRecord, runs_allowed) == 105);
static_assert(offsetof(V20PlayerRecord, faced) == 107);
static_assert(offsetof(V20PlayerRecord, hits_allowed) == 111);
static_assert(offsetof(V20PlayerRecord, doubles_allowed) == 115);
static_assert(offsetof(V20PlayerRecord, triples_allowed) == 119);
static_assert(offsetof(V20PlayerRecord, walks_allowed) == 121);
static_assert(offsetof(V20PlayerRecord, strikeouts_pitched) == 125);
static_assert(offsetof(V20PlayerRecord, home_runs_allowed) == 129);
static_assert(offsetof(V20PlayerRecord, balks) == 131);
static_assert(offsetof(V20PlayerRecord, wild_pitches) == 132);
static_assert(offsetof(V20PlayerRecord, games_in_a_row) == 133);
static_assert(offsetof(V20PlayerRecord, control_velocity) == 134);
static_assert(offsetof(V20PlayerRecord, pitch4_endurance) == 135);
static_assert(offsetof(V20PlayerRecord, pit_streak_clutch) == 136);
static_assert(offsetof(V20PlayerRecord, pit_day_night_pickoff) == 137);
static_assert(offsetof(V20PlayerRecord, release_quality1) == 138);
static_assert(offsetof(V20PlayerRecord, quality2_quality3) == 139);
static_assert(offsetof(V20PlayerRecord, quality4) == 140);

struct __attribute__((packed)) V20TeamRecord {
    char name[15];
    std::uint8_t unread_15[1];
    char abbreviation[3];
    std::uint8_t unread_19[92];
    std::uint8_t rotation[5];
    std::uint8_t unread_116[6];
    std::uint8_t batting_orders[2][2][9];
    std::uint8_t batting_positions[2][2][9];
    std::uint8_t bench[2][2][7];
    std::uint8_t reserve_list[15];
    std::uint8_t manager_bytes[8];
    std::uint8_t inverted_profile[15]; // each the current setting subtracted from 100
    std::uint8_t unread_260[35];
    V20PlayerRecord players[40];
    std::uint8_t unread_6015[5720]; // a second run of 40 player records
};

static_assert(sizeof(V20TeamRecord) == V20_TEAM_RECORD_SIZE);
static_assert(offsetof(V20TeamRecord, abbreviation) == 16);
static_assert(offsetof(V20TeamRecord, rotation) == 111);
static_assert(offsetof(V20TeamRecord, batting_orders) == 122);
static_assert(offsetof(V20TeamRecord, batting_positions) == 158);
static_assert(offsetof(V20TeamRecord, bench) == 194);
static_assert(offsetof(V20TeamRecord, reserve_list) == 222);
static_assert(offsetof(V20TeamRecord, manager_bytes) == 237);
static_assert(offsetof(V20TeamRecord, inverted_profile) == 245);
static_assert(offsetof(V20TeamRecord, players) == 295);
static_assert(offsetof(V20TeamRecord, unread_6015) == 6015);

struct __attribute__((packed)) MajLeague2DivRecord {
    char name[15];
    char team_names[16][16];
    char team_abbreviations[16][3];
    char team_stems[16][8];
    std::uint8_t designated_hitter;
    std::uint8_t division_teams[2];
    std::uint8_t closed_park[16];
    std::uint8_t standings_order[16];
    std::uint8_t home_wins[16];
    std::uint8_t home_losses[16];
    std::int16_t games_behind[16]; // x 10
    std::uint8_t unread_546[28580];
};

static_assert(sizeof(MajLeague2DivRecord) == MAJ_LEAGUE_2DIV_SIZE);
static_assert(offsetof(MajLeague2DivRecord, team_names) == 15);
static_assert(offsetof(MajLeague2DivRecord, team_abbreviations) == 271);
static_assert(offsetof(MajLeague2DivRecord, team_stems) == 319);
static_assert(offsetof(MajLeague2DivRecord, designated_hitter) == 447);
static_assert(offsetof(MajLeague2DivRecord, division_teams) == 448);
static_assert(offsetof(MajLeague2DivRecord, closed_park) == 450);
static_assert(offsetof(MajLeague2DivRecord, standings_order) == 466);
static_assert(offsetof(MajLeague2DivRecord, home_wins) == 482);
static_assert(offsetof(MajLeague2DivRecord, home_losses) == 498);
static_assert(offsetof(MajLeague2DivRecord, games_behind) == 514);

struct __attribute__((packed)) MajUniverse2DivRecord {
    char name[8];
    char abbreviation[2];
    char team_pool[64][8];
    std::uint8_t unread_522[1];
    std::uint8_t games_per_team;
    std::uint8_t leagues_in_use;
    std::uint8_t unread_525[1];
    std::uint8_t division_teams[2][2]; // [league][division]
    // First day, last regular-season day, post-season days, series lengths, All-Star day.
    std::uint8_t season_days[7];
    MajLeague2DivRecord leagues[2];
    std::uint16_t norms[2][2][2][8]; // [league], as the league norm table
};

static_assert(sizeof(MajUniverse2DivRecord) == MAJ_UNIVERSE_2DIV_SIZE);
static_assert(offsetof(MajUniverse2DivRecord, abbreviation) == 8);
static_assert(offsetof(MajUniverse2DivRecord, team_pool) == 10);
static_assert(offsetof(MajUniverse2DivRecord, games_per_team) == 523);
static_assert(offsetof(MajUniverse2DivRecord, leagues_in_use) == 524);
static_assert(offsetof(MajUniverse2DivRecord, division_teams) == 526);
static_assert(offsetof(MajUniverse2DivRecord, season_days) == 530);
static_assert(offsetof(MajUniverse2DivRecord, leagues) == 537);
static_assert(offsetof(MajUniverse2DivRecord, leagues[1]) == 29663);
static_assert(offsetof(MajUniverse2DivRecord, norms) == MAJ_UNIVERSE_2DIV_SHORT_SIZE);
static_assert(offsetof(MajUniverse2DivRecord, norms[1]) == 58853);

struct __attribute__((packed)) MajLeague3DivRecord {
    char name[15];
    char team_names[24][16];
    char team_abbreviations[24][3];
    char team_stems[24][8];
    std::uint8_t designated_hitter;
    std::uint8_t division_teams[3];
    std::uint8_t closed_park[24];
    std::uint8_t unread_691[28860];
};

static_assert(sizeof(MajLeague3DivRecord) == MAJ_LEAGUE_3DIV_SIZE);
static_assert(offsetof(MajLeague3DivRecord, team_names) == 15);
static_assert(offsetof(MajLeague3DivRecord, team_abbreviations) == 399);
static_assert(offsetof(MajLeague3DivRecord, team_stems) == 471);
static_assert(offsetof(MajLeague3DivRecord, designated_hitter) == 663);
static_assert(offsetof(MajLeague3DivRecord, division_teams) == 664);
static_assert(offsetof(MajLeague3DivRecord, closed_park) == 667);

struct __attribute__((packed)) MajUniverse3DivRecord {
    char name[8];
    char abbreviation[2];
    char team_pool[64][8];
    std::uint8_t unread_522[2];
    std::uint8_t leagues_in_use;
    std::uint8_t divisions; // 3 = three divisions per league
    std::uint8_t division_teams[2][3];
    std::uint8_t unread_532[9];
    MajLeague3DivRecord leagues[2];
    std::uint16_t norms[2][2][2][8];
};

static_assert(sizeof(MajUniverse3DivRecord) == MAJ_UNIVERSE_3DIV_SIZE);
static_assert(offsetof(MajUniverse3DivRecord, team_pool) == 10);
static_assert(offsetof(MajUniverse3DivRecord, leagues_in_use) == 524);
static_assert(offsetof(MajUniverse3DivRecord, divisions) == 525);
static_assert(offsetof(MajUniverse3DivRecord, division_teams) == 526);
static_assert(offsetof(MajUniverse3DivRecord, leagues) == 541);
static_assert(offsetof(MajUniverse3DivRecord, leagues[1]) == 30092);
static_assert(offsetof(MajUniverse3DivRecord, norms) == 59643);
static_assert(offsetof(MajUniverse3DivRecord, norms[1]) == 59707);

struct __attribute__((packed)) M30UniverseRecord {
    char name[9];
    std::uint8_t unread_9[15];
    char abbreviation[4];
    std::uint8_t gm_mode;
    std::uint8_t minors_updated;
    std::uint8_t all_star_game;
    char team_pool[64][9];
    std::uint16_t current_day;
    std::uint16_t play_until_day;
    std::uint16_t source_year;
    std::uint16_t gm_start_year;
    std::uint16_t season_year;
    std::uint8_t leagues_in_use;
    std::uint8_t division_teams[2][3];
    std::uint8_t schedule_mode;
    std::uint8_t games_per_team;
    std::uint16_t season_first_day;
    std::uint16_t season_last_day;
    std::uint16_t round_first_day[3];
    std::uint8_t series_length[3];
    std::uint16_t all_star_day;
    std::uint8_t carried_641[3];
    LeagueRecord leagues[2];
};

static_assert(sizeof(M30UniverseRecord) == M30_UNIVERSE_RECORD_SIZE);
static_assert(offsetof(M30UniverseRecord, abbreviation) == 24);
static_assert(offsetof(M30UniverseRecord, gm_mode) == 28);
static_assert(offsetof(M30UniverseRecord, team_pool) == 31);
static_assert(offsetof(M30UniverseRecord, current_day) == 607);
static_assert(offsetof(M30UniverseRecord, season_year) == 615);
static_assert(offsetof(M30UniverseRecord, leagues_in_use) == 617);
static_assert(offsetof(M30UniverseRecord, division_teams) == 618);
static_assert(offsetof(M30UniverseRecord, schedule_mode) == 624);
static_assert(offsetof(M30UniverseRecord, games_per_team) == 625);
static_assert(offsetof(M30UniverseRecord, season_first_day) == 626);
static_assert(offsetof(M30UniverseRecord, round_first_day) == 630);
static_assert(offsetof(M30UniverseRecord, series_length) == 636);
static_assert(offsetof(M30UniverseRecord, all_star_day) == 639);
static_assert(offsetof(M30UniverseRecord, carried_641) == 641);
static_assert(offsetof(M30UniverseRecord, leagues) == M30_HEADER_SIZE);
static_assert(offsetof(M30UniverseRecord, leagues[1]) == 29578);

struct __attribute__((packed)) T30PlayerRecord {
    char last_name[13]; // byte 12 ends it
    char first_name[9]; // byte 21 ends it
    std::int16_t birth_year;
    std::uint16_t record_year;
    std::uint8_t unread_26[2];
    std::uint8_t age;
    std::uint8_t unread_29[1];
    std::uint8_t experience;
    std::int16_t random_tag;
    std::uint8_t unread_33[1];
    std::uint16_t games;
    std::uint8_t unread_36[1];
    std::int16_t legacy_value;
    std::uint8_t unread_39[14];
    std::uint8_t display_number;
    std::uint8_t team_code;
    std::uint8_t unread_55[1];
    std::uint8_t traits_speed; // bit 0 skin, bits 1-2 bats, bit 3 throws, bits 4-7 speed
    std::uint8_t unread_57[1];
    std::uint8_t position;
    std::uint8_t second_position;
    std::uint16_t runs;
    std::uint16_t runs_batted_in;
    std::uint16_t sacrifices;
    std::uint16_t stolen_bases;
    std::uint16_t caught_stealing;
    std::uint16_t batting[7][2]; // at-bats, hits, doubles, triples, home runs, walks, strikeouts
    std::uint16_t batted_balls[10]; // ground balls .. grounded into double plays, current order
    std::uint8_t power;
    std::uint8_t unread_119[1];
    std::uint8_t bunt;
    std::uint8_t unread_121[1];
    std::uint8_t contact;
    std::uint8_t unread_123[1];
    std::uint8_t streak;
    std::uint8_t unread_125[1];
    std::uint8_t clutch;
    std::uint8_t unread_127[1];
    std::uint8_t day_night;
    std::uint8_t unread_129[1];
    std::uint16_t fielding[4][2]; // putouts, assists, errors, double plays
    std::uint16_t passed_balls;
    std::uint16_t runners_caught;
    std::uint16_t steal_attempts_against;
    std::uint8_t arm;
    std::uint8_t unread_153[1];
    std::uint8_t range;
    std::uint8_t unread_155[1];
    std::uint16_t pitcher_games;
    std::uint16_t wins;
    std::uint16_t losses;
    std::uint16_t complete_games;
    std::uint16_t games_started;
    std::uint16_t shutouts;
    std::uint16_t saves;
    std::uint16_t innings_pitched;
    std::uint16_t earned_runs;
    std::uint16_t runs_allowed;
    std::uint16_t pitching[7][2]; // faced, hits, doubles, triples, walks, strikeouts, home runs
    std::uint16_t pitching_other[9]; // balks .. fly balls induced opposite, current order
    std::uint8_t games_in_a_row;
    std::uint8_t control;
    std::uint8_t unread_224[1];
    std::uint8_t velocity;
    std::uint8_t unread_226[1];
    std::uint8_t pitch4;
    std::uint8_t endurance;
    std::uint8_t unread_229[1];
    std::uint8_t pit_streak_clutch;     // streak (low), clutch (high)
    std::uint8_t pit_day_night_pickoff; // day/night (low), pick-off move (high)
    std::uint8_t release_quality1;      // release (low), quality 1 (high)
    std::uint8_t quality2_quality3;
    std::uint8_t quality4_retire; // quality 4 (low), retire flag (high)
    std::uint8_t unread_235[2];
};

static_assert(sizeof(T30PlayerRecord) == T30_PLAYER_RECORD_SIZE);
static_assert(offsetof(T30PlayerRecord, first_name) == 13);
static_assert(offsetof(T30PlayerRecord, birth_year) == 22);
static_assert(offsetof(T30PlayerRecord, record_year) == 24);
static_assert(offsetof(T30PlayerRecord, age) == 28);
static_assert(offsetof(T30PlayerRecord, experience) == 30);
static_assert(offsetof(T30PlayerRecord, random_tag) == 31);
static_assert(offsetof(T30PlayerRecord, games) == 34);
static_assert(offsetof(T30PlayerRecord, legacy_value) == 37);
static_assert(offsetof(T30PlayerRecord, display_number) == 53);
static_assert(offsetof(T30PlayerRecord, team_code) == 54);
static_assert(offsetof(T30PlayerRecord, traits_speed) == 56);
static_assert(offsetof(T30PlayerRecord, position) == 58);
static_assert(offsetof(T30PlayerRecord, second_position) == 59);
static_assert(offsetof(T30PlayerRecord, runs) == 60);
static_assert(offsetof(T30PlayerRecord, sacrifices) == 64);
static_assert(offsetof(T30PlayerRecord, caught_stealing) == 68);
static_assert(offsetof(T30PlayerRecord, batting) == 70);
static_assert(offsetof(T30PlayerRecord, batted_balls) == 98);
static_assert(offsetof(T30PlayerRecord, power) == 118);
static_assert(offsetof(T30PlayerRecord, bunt) == 120);
static_assert(offsetof(T30PlayerRecord, contact) == 122);
static_assert(offsetof(T30PlayerRecord, streak) == 124);
static_assert(offsetof(T30PlayerRecord, clutch) == 126);
static_assert(offsetof(T30PlayerRecord, day_night) == 128);
static_assert(offsetof(T30PlayerRecord, fielding) == 130);
static_assert(offsetof(T30PlayerRecord, passed_balls) == 146);
static_assert(offsetof(T30PlayerRecord, runners_caught) == 148);
static_assert(offsetof(T30PlayerRecord, steal_attempts_against) == 150);
static_assert(offsetof(T30PlayerRecord, arm) == 152);
static_assert(offsetof(T30PlayerRecord, range) == 154);
static_assert(offsetof(T30PlayerRecord, pitcher_games) == 156);
static_assert(offsetof(T30PlayerRecord, runs_allowed) == 174);
static_assert(offsetof(T30PlayerRecord, pitching) == 176);
static_assert(offsetof(T30PlayerRecord, pitching_other) == 204);
static_assert(offsetof(T30PlayerRecord, games_in_a_row) == 222);
static_assert(offsetof(T30PlayerRecord, control) == 223);
static_assert(offsetof(T30PlayerRecord, velocity) == 225);
static_assert(offsetof(T30PlayerRecord, pitch4) == 227);
static_assert(offsetof(T30PlayerRecord, endurance) == 228);
static_assert(offsetof(T30PlayerRecord, pit_streak_clutch) == 230);
static_assert(offsetof(T30PlayerRecord, pit_day_night_pickoff) == 231);
static_assert(offsetof(T30PlayerRecord, release_quality1) == 232);
static_assert(offsetof(T30PlayerRecord, quality2_quality3) == 233);
static_assert(offsetof(T30PlayerRecord, quality4_retire) == 234);

// The current team header without its byte 48: from offset 49 on, each field sits one byte
// before its current place.
struct __attribute__((packed)) T30TeamRecord {
    char name[15];
    char home_town[15];
    char abbreviation[4];
    char file_stem[9];
    char tag[4];
    std::uint8_t team_code;
    std::uint8_t human_managed;
    std::int16_t streak;
    std::uint16_t recent_results;
    std::int16_t games_behind;
    std::uint8_t home_wins;
    std::uint8_t away_wins;
    std::uint8_t home_losses;
    std::uint8_t away_losses;
    std::uint8_t league;
    std::uint8_t division;
    char stadium[9];
    std::uint8_t primary_colors[18];
    std::uint8_t secondary_colors[12];
    char import_text[9];
    std::uint16_t last_game_day;
    std::uint8_t rotation_pointer;
    std::uint8_t rotation[5];
    std::uint8_t long_relievers[8];
    std::uint8_t short_relievers[8];
    std::uint8_t closer;
    std::uint8_t batting_orders[2][2][9];
    std::uint8_t batting_positions[2][2][9];
    std::uint8_t bench[2][2][7];
    std::uint8_t reserve_list[15];
    GmRecord gm;
    std::uint8_t manager_bytes[23]; // the eight manager bytes and the 15 profile settings
    T30PlayerRecord players[5][40];
};

static_assert(sizeof(T30TeamRecord) == T30_TEAM_RECORD_SIZE);
static_assert(offsetof(T30TeamRecord, file_stem) == 34);
static_assert(offsetof(T30TeamRecord, tag) == 43);
static_assert(offsetof(T30TeamRecord, team_code) == 47);
static_assert(offsetof(T30TeamRecord, streak) == 49);
static_assert(offsetof(T30TeamRecord, games_behind) == 53);
static_assert(offsetof(T30TeamRecord, home_wins) == 55);
static_assert(offsetof(T30TeamRecord, league) == 59);
static_assert(offsetof(T30TeamRecord, primary_colors) == 70);
static_assert(offsetof(T30TeamRecord, secondary_colors) == 88);
static_assert(offsetof(T30TeamRecord, import_text) == 100);
static_assert(offsetof(T30TeamRecord, last_game_day) == 109);
static_assert(offsetof(T30TeamRecord, rotation_pointer) == 111);
static_assert(offsetof(T30TeamRecord, rotation) == 112);
static_assert(offsetof(T30TeamRecord, long_relievers) == 117);
static_assert(offsetof(T30TeamRecord, short_relievers) == 125);
static_assert(offsetof(T30TeamRecord, closer) == 133);
static_assert(offsetof(T30TeamRecord, batting_orders) == 134);
static_assert(offsetof(T30TeamRecord, batting_positions) == 170);
static_assert(offsetof(T30TeamRecord, bench) == 206);
static_assert(offsetof(T30TeamRecord, reserve_list) == 234);
static_assert(offsetof(T30TeamRecord, gm) == 249);
static_assert(offsetof(T30TeamRecord, manager_bytes) == 320);
static_assert(offsetof(T30TeamRecord, players) == T30_TEAM_HEADER_SIZE);
static_assert(offsetof(T30TeamRecord, players[1][0]) == 343 + 9480);

// ---- Players and teams --------------------------------------------------------------------

// Fills a cleared record (block 0 of a slot) from a ".V20" player; the player carries the code.
void convert_v20_player(const V20PlayerRecord& source, PlayerRecord& player,
                        std::uint8_t team_code);
// Fills the whole team from a ".V20" team (cleared first) under the code (255 = no league).
// The two differ in the scouting emphasis: 30 for each position, or 100 for starting pitchers.
void convert_v20_team(const V20TeamRecord& source, TeamRecord& team, std::uint8_t team_code);
void convert_v20_team_alt(const V20TeamRecord& source, TeamRecord& team, std::uint8_t team_code);
// The sibling product's conversion of its 1993 teams: a player as convert_v20_player with his
// own statistics year, only sacrifice flies, only the fourth pitch, pitchers' induced batted
// balls, no team code, id or availability and no recomputed ratings; a team of table index
// 0..27 (league 1 from 14, division 1 for 7..13 and 21..27) without a code, under the stem.
void convert_sibling_player(const V20PlayerRecord& source, PlayerRecord& player);
void convert_sibling_team(const V20TeamRecord& source, TeamRecord& team, int index,
                          std::string_view stem);
// The eight manager bytes as they are; the 15 inverted profile values as 100 - value.
void copy_v20_manager_settings(const V20TeamRecord& source, TeamRecord& destination);

// Fills one record (cleared first) from a ".T30" player, the league byte into +406 and the
// team's code into +397.
void convert_t30_player(const T30PlayerRecord& source, PlayerRecord& player, std::uint8_t league,
                        std::uint8_t team_code);
// Fills the whole team from a ".T30" team under the code (255 = no league, league and division
// 255 too). A team whose first player's statistics are older than 1990 is re-managed.
void convert_t30_team(const T30TeamRecord& source, TeamRecord& team, std::uint8_t team_code);

// Whether every slot byte of the header (rotation, relievers, closer, batting orders, benches,
// reserve list) is 255 or names a used slot, and every batting place's position is 0..9 or 255.
bool team_slot_lists_sound(const TeamRecord& team);
// Re-manages the team when its slot lists are not sound (a converted team's lists came from an
// older file). Returns whether it did.
bool remanage_if_unsound(TeamRecord& team);
// Whether every used slot's two positions are 0..9. A ".V20" nibble or a ".T30" byte that is
// larger names no position.
bool player_positions_sound(const TeamRecord& team);

// ---- Leagues and universes ----------------------------------------------------------------

// Fill a current league (cleared first, all 2500 schedule entries empty) from an older one.
// Old slot s of a two-division league goes to index s (0..7) or s + 2 (8..15); a three-division
// league with divisions 3 keeps its three divisions at 0, 10 and 20 and skips nameless slots,
// any other divisions value puts slots 8..23 at 10..25.
void convert_maj_league(const MajLeague2DivRecord& source, LeagueRecord& league);
void convert_maj3_league(const MajLeague3DivRecord& source, LeagueRecord& league,
                         std::uint8_t divisions);
// The header of a ".MAJ" universe, its leagues and their norm tables into the universe (cleared
// first), under the directory name; the team pool one for one (two divisions) or packed (three).
// `has_norms` is false for the 58789-byte file without them: the norm tables stay 0.
void convert_maj_universe_record(const MajUniverse2DivRecord& source, bool has_norms,
                                 UniverseRecord& universe, std::string_view directory);
void convert_maj3_universe_record(const MajUniverse3DivRecord& source, UniverseRecord& universe,
                                  std::string_view directory);
// The code a ".MAJ" pool stem gets: its index in the first league's stem table, or index + 0x20
// in the second's, the last match winning; 255 when neither names it.
std::uint8_t maj_team_code_of_stem(const UniverseRecord& universe, std::string_view stem);
// An ".M30" universe: its leagues whole, then the header fields; bytes 617 and 618 become 0.
void convert_m30_universe(const M30UniverseRecord& source, UniverseRecord& universe);

// Whether the division sizes, the leagues in use and the league stems of a converted universe
// can be used as table indexes and paths (sizes at most `division_limit`, stems valid or empty).
bool universe_tables_sound(const UniverseRecord& universe, int division_limit);

} // namespace vellamore
