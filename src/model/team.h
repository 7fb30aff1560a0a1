// The team record: one team file of a fixed 84944 bytes ("teams35\<universe>\<stem>.t35", the
// post-season copies and the All-Star files). A 344-byte header with the team's names, code,
// standings copy, colours, stadium, lineups, depth charts, reserve list, general-manager record
// and manager profile, then five blocks of 40 player records. The five blocks hold the same 40
// players (slot i of every block is the same man) seen five ways. The layout is a file format:
// every offset is fixed and checked below.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

#include "model/player.h"

namespace vellamore {

static_assert(std::endian::native == std::endian::little, "records are stored little-endian");

constexpr std::size_t GM_RECORD_SIZE = 71;
constexpr std::size_t TEAM_HEADER_SIZE = 344;
constexpr int PLAYER_BLOCKS = 5;
constexpr int TEAM_PLAYER_SLOTS = 40;
constexpr std::size_t PLAYER_BLOCK_SIZE = TEAM_PLAYER_SLOTS * PLAYER_RECORD_SIZE; // 16920
constexpr std::size_t TEAM_RECORD_SIZE = TEAM_HEADER_SIZE + PLAYER_BLOCKS * PLAYER_BLOCK_SIZE;

// The five blocks.
constexpr int PLAYER_BLOCK_HISTORICAL = 0; // identity, ratings, the real season line (F2)
constexpr int PLAYER_BLOCK_SIMULATED = 1;  // the simulated current season (F3)
constexpr int PLAYER_BLOCK_CAREER = 2;     // career (F4, general-manager mode)
constexpr int PLAYER_BLOCK_RATINGS = 3;    // the general-manager mode's rating record
constexpr int PLAYER_BLOCK_PLAYING = 4;    // the record games are played with

// Slot lists of the header (rotation, relievers, closer, bench, reserve list): 255 = empty.
constexpr std::uint8_t TEAM_NO_PLAYER = 255;
constexpr int RESERVE_LIST_SIZE = 15;
constexpr int ROTATION_SIZE = 5;
constexpr int RELIEVER_LIST_SIZE = 8;
constexpr int BENCH_SIZE = 7;
constexpr int BATTING_PLACES = 9;
constexpr int SCOUTING_POSITIONS = 11; // SP, RP, CL, LF, CF, RF, C, 1B, 2B, 3B, SS
constexpr int MANAGER_PROFILE_SIZE = 15;
constexpr std::uint8_t MANAGER_PROFILE_DEFAULT = 50;
constexpr std::uint16_t RECENT_RESULTS_NEW_SEASON = 0x4000;

// Manager profile settings, each 0..100: the index into manager_profile (team byte 329 + i),
// in the order of the profile screen.
constexpr int PROFILE_SPEED_OR_POWER = 0;
constexpr int PROFILE_DEFENCE_OR_HITTERS = 1;
constexpr int PROFILE_ENDURANCE_OR_ERA = 2;
constexpr int PROFILE_LEAVE_OR_YANK = 3;
constexpr int PROFILE_PINCH_HIT = 4;
constexpr int PROFILE_PITCH_AROUND = 5;
constexpr int PROFILE_SACRIFICE = 6;
constexpr int PROFILE_SQUEEZE = 7;
constexpr int PROFILE_HIT_AND_RUN = 8;
constexpr int PROFILE_INTENTIONAL_WALK = 9;
constexpr int PROFILE_INFIELD_IN = 10;
constexpr int PROFILE_PITCH_OUT = 11;
constexpr int PROFILE_PUSH_IT = 12;
constexpr int PROFILE_STEAL_SECOND = 13;
constexpr int PROFILE_STEAL_THIRD = 14;

// The general manager's record (team header +250).
struct __attribute__((packed)) GmRecord {
    char name[24];
    std::int32_t seasons_completed;
    std::uint8_t scouting_emphasis[11]; // percent for SP .. SS, kept at a sum of 100
    std::uint8_t best_wins;   // best season; 255 = none yet
    std::uint8_t best_losses;
    std::uint8_t worst_wins;  // worst season; 255 = none yet
    std::uint8_t worst_losses;
    std::int32_t wins;   // regular season, in the general-manager mode
    std::int32_t losses;
    std::int32_t postseason_wins;
    std::int32_t postseason_losses;
    std::uint16_t series_won;  // series that decide the league champion
    std::uint16_t series_lost;
    std::uint16_t finals_won;  // titles
    std::uint16_t finals_lost;
    std::int32_t rating; // stored at the end of each year
};

static_assert(sizeof(GmRecord) == GM_RECORD_SIZE);
static_assert(offsetof(GmRecord, name) == 0);
static_assert(offsetof(GmRecord, seasons_completed) == 24);
static_assert(offsetof(GmRecord, scouting_emphasis) == 28);
static_assert(offsetof(GmRecord, best_wins) == 39);
static_assert(offsetof(GmRecord, best_losses) == 40);
static_assert(offsetof(GmRecord, worst_wins) == 41);
static_assert(offsetof(GmRecord, worst_losses) == 42);
static_assert(offsetof(GmRecord, wins) == 43);
static_assert(offsetof(GmRecord, losses) == 47);
static_assert(offsetof(GmRecord, postseason_wins) == 51);
static_assert(offsetof(GmRecord, postseason_losses) == 55);
static_assert(offsetof(GmRecord, series_won) == 59);
static_assert(offsetof(GmRecord, series_lost) == 61);
static_assert(offsetof(GmRecord, finals_won) == 63);
static_assert(offsetof(GmRecord, finals_lost) == 65);
static_assert(offsetof(GmRecord, rating) == 67);

struct __attribute__((packed)) TeamRecord {
    char name[15];         // new teams: "NEW TEAM"
    char home_town[15];    // "HOME TOWN"
    char abbreviation[4];  // "NEW"
    char file_stem[9];     // the team file's name without extension
    char tag[4];           // abbreviation of the universe the team belongs to
    std::uint8_t team_code; // TeamCode; 255 = in no league
    std::uint8_t carried_48[1];
    std::uint8_t human_managed;   // 1 = the user, 0 = the computer
    std::int16_t streak;          // above 0 won in a row, below 0 lost in a row
    std::uint16_t recent_results; // bit 0 = the last game was won
    std::int16_t games_behind;    // x 10
    std::uint8_t home_wins;
    std::uint8_t away_wins;
    std::uint8_t home_losses;
    std::uint8_t away_losses;
    std::uint8_t league;   // 0 or 1, 255 for a new team
    std::uint8_t division; // 0..2, 255 for a new team
    char stadium[9];       // key of the home stadium
    std::uint8_t primary_colors[18];   // six palette entries of red, green, blue
    std::uint8_t secondary_colors[12]; // four palette entries
    char import_text[9]; // carried; the older-format imports leave a text of up to 8 here
    std::uint16_t last_game_day;
    // Rotation place 0..4 from which the next starter is sought; 255 for a newly built team.
    std::uint8_t rotation_pointer;
    std::uint8_t rotation[5];        // player slots
    std::uint8_t long_relievers[8];  // endurance 4 or more
    std::uint8_t short_relievers[8]; // endurance below 4
    std::uint8_t closer;
    // [designated hitter 0 no, 1 yes][opposing pitcher throws 0 L, 1 R][place 0..8]
    std::uint8_t batting_orders[2][2][9];    // player slots
    std::uint8_t batting_positions[2][2][9]; // fielding position 0 P .. 8 RF, 9 DH
    std::uint8_t bench[2][2][7];             // player slots
    std::uint8_t reserve_list[15];           // players off the active roster
    GmRecord gm;
    std::uint8_t carried_321[8];
    std::uint8_t manager_profile[15]; // PROFILE_* settings, each 0..100
    PlayerRecord players[5][40];      // [block][slot]
};

static_assert(sizeof(TeamRecord) == TEAM_RECORD_SIZE);
static_assert(TEAM_RECORD_SIZE == 84944);
static_assert(PLAYER_BLOCK_SIZE == 16920);
static_assert(offsetof(TeamRecord, name) == 0);
static_assert(offsetof(TeamRecord, home_town) == 15);
static_assert(offsetof(TeamRecord, abbreviation) == 30);
static_assert(offsetof(TeamRecord, file_stem) == 34);
static_assert(offsetof(TeamRecord, tag) == 43);
static_assert(offsetof(TeamRecord, team_code) == 47);
static_assert(offsetof(TeamRecord, carried_48) == 48);
static_assert(offsetof(TeamRecord, human_managed) == 49);
static_assert(offsetof(TeamRecord, streak) == 50);
static_assert(offsetof(TeamRecord, recent_results) == 52);
static_assert(offsetof(TeamRecord, games_behind) == 54);
static_assert(offsetof(TeamRecord, home_wins) == 56);
static_assert(offsetof(TeamRecord, away_wins) == 57);
static_assert(offsetof(TeamRecord, home_losses) == 58);
static_assert(offsetof(TeamRecord, away_losses) == 59);
static_assert(offsetof(TeamRecord, league) == 60);
static_assert(offsetof(TeamRecord, division) == 61);
static_assert(offsetof(TeamRecord, stadium) == 62);
static_assert(offsetof(TeamRecord, primary_colors) == 71);
static_assert(offsetof(TeamRecord, secondary_colors) == 89);
static_assert(offsetof(TeamRecord, import_text) == 101);
static_assert(offsetof(TeamRecord, last_game_day) == 110);
static_assert(offsetof(TeamRecord, rotation_pointer) == 112);
static_assert(offsetof(TeamRecord, rotation) == 113);
static_assert(offsetof(TeamRecord, long_relievers) == 118);
static_assert(offsetof(TeamRecord, short_relievers) == 126);
static_assert(offsetof(TeamRecord, closer) == 134);
static_assert(offsetof(TeamRecord, batting_orders) == 135);
static_assert(offsetof(TeamRecord, batting_positions) == 171);
static_assert(offsetof(TeamRecord, bench) == 207);
static_assert(offsetof(TeamRecord, reserve_list) == 235);
static_assert(offsetof(TeamRecord, gm) == 250);
static_assert(offsetof(TeamRecord, gm.scouting_emphasis) == 278);
static_assert(offsetof(TeamRecord, carried_321) == 321);
static_assert(offsetof(TeamRecord, manager_profile) == 329);
static_assert(offsetof(TeamRecord, players) == TEAM_HEADER_SIZE);
static_assert(offsetof(TeamRecord, players[1][0]) == 344 + 16920);
static_assert(offsetof(TeamRecord, players[4][39]) == TEAM_RECORD_SIZE - PLAYER_RECORD_SIZE);

// The statistics block the statistics screens show: 0, 1 or 2 for blocks 0, 1, 2.
extern std::uint8_t stats_view_mode;

// The block that stats_view_mode names (block 0 for a value above 2).
int stats_view_block();

// The record of a slot in a block. Block and slot must be in range (0..4, 0..39).
inline PlayerRecord& team_player(TeamRecord& team, int block, int slot) {
    return team.players[block][slot];
}
inline const PlayerRecord& team_player(const TeamRecord& team, int block, int slot) {
    return team.players[block][slot];
}

// A slot is used when its block-0 record holds a player, and holds a pitcher when that
// record's position is 0. Slots outside 0..39 are never used.
bool team_slot_used(const TeamRecord& team, int slot);
bool team_slot_is_pitcher(const TeamRecord& team, int slot);

} // namespace vellamore
