// Universe and team storage: the system record "system.35", the current universe (its majors
// file "teams35\<d>\<d>.m35"), the team cache that keeps every team of both leagues in memory
// for the whole run, the team files and their numbered post-season copies, the All-Star team
// files, the stadium configurations, the free-space test and the reading of "game.35".
//
// Every record is read and written whole at its fixed size. Reads are exact: a file that is
// short counts as missing. Whole records are rewritten through a temporary file, so a crash
// never leaves a half-written universe or team. Names read from files (the universe's
// directory, team file stems, stadium keys) become paths only when they are valid file stems
// (1 to 8 characters of A-Z, a-z, 0-9, '_', '-').
//
// Two trees: the working tree "teams35\" below the current directory, read and written, and
// the read-only tree below the data root (data_path), which holds the built-in universes
// ("vell35\teams35\"), the stadiums ("sdms35\") and the portraits.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/team.h"
#include "model/universe.h"
#include "platform/files_commit.h"

namespace vellamore {

static_assert(std::endian::native == std::endian::little, "records are stored little-endian");

// ---- System record ----------------------------------------------------------------------------

constexpr std::size_t SYSTEM_RECORD_SIZE = 127;

// Run states (system record +92); the state at the end becomes the process exit code.
constexpr std::uint8_t RUN_STATE_MENU = 1;
constexpr std::uint8_t RUN_STATE_PLAY_GAME = 3;
constexpr std::uint8_t RUN_STATE_DRAFT = 6;
constexpr std::uint8_t RUN_STATE_EXIT = 8;

constexpr int NOTABLE_GAME_CRITERIA = 14;

struct __attribute__((packed)) SystemRecord {
    char universe_directory[9];       // the current universe, under "teams35\"
    std::uint8_t exhibition_dh;       // designated-hitter choice of exhibitions
    std::uint8_t carried_10;
    std::uint8_t game_option_11;      // saved pre-game option bytes (11, 13..19, 21..31)
    std::uint8_t injuries_on;         // 1 = injuries happen in games
    std::uint8_t game_options_13[7];
    std::uint8_t music_on;            // 1 = music on
    std::uint8_t game_options_21[11];
    std::uint8_t joystick_present[2]; // joystick 1, joystick 2
    std::int16_t joystick1_thresholds[6];
    std::int16_t joystick2_thresholds[6];
    std::uint8_t notable_game_criteria[14]; // on/off switches of the games-of-note criteria
    std::uint8_t carried_72[6];
    std::uint8_t box_score_team;      // TeamCode followed by the box-score screens, 255 = none
    char cd_drive_letter;             // letter of the first CD-ROM drive
    std::uint8_t carried_80[11];
    std::uint8_t intro_shown;         // 1 = the introduction video has been shown
    std::uint8_t run_state;           // RUN_STATE_*
    std::uint8_t carried_93[5];
    std::int16_t carried_98;
    std::uint8_t config_choice_100;   // configuration screen: 0 or 1
    std::uint8_t config_default_101;  // default of choice 100, from the free memory
    std::uint8_t last_game_night;     // night flag of the last game set up
    std::uint8_t game_option_103;
    std::uint8_t config_choice_104;   // 0, 1 or 2
    std::uint8_t config_default_105;  // default of choice 104
    std::uint8_t config_choice_106;   // 0, 1 or 2
    std::uint8_t current_team_code;   // the user's team (TeamCode, 255 = none)
    std::uint8_t trade_teams[2];      // teams chosen on the trades screen, 255 = none
    std::uint8_t carried_110;
    std::int32_t memory_amount_111;   // read by the configuration screen
    std::int32_t memory_amount_115;
    std::int32_t video_option;        // read by the video playback
    std::uint8_t carried_123[3];
    std::uint8_t game_option_126;
};

static_assert(sizeof(SystemRecord) == SYSTEM_RECORD_SIZE);
static_assert(offsetof(SystemRecord, universe_directory) == 0);
static_assert(offsetof(SystemRecord, exhibition_dh) == 9);
static_assert(offsetof(SystemRecord, carried_10) == 10);
static_assert(offsetof(SystemRecord, game_option_11) == 11);
static_assert(offsetof(SystemRecord, injuries_on) == 12);
static_assert(offsetof(SystemRecord, game_options_13) == 13);
static_assert(offsetof(SystemRecord, music_on) == 20);
static_assert(offsetof(SystemRecord, game_options_21) == 21);
static_assert(offsetof(SystemRecord, joystick_present) == 32);
static_assert(offsetof(SystemRecord, joystick1_thresholds) == 34);
static_assert(offsetof(SystemRecord, joystick2_thresholds) == 46);
static_assert(offsetof(SystemRecord, notable_game_criteria) == 58);
static_assert(offsetof(SystemRecord, carried_72) == 72);
static_assert(offsetof(SystemRecord, box_score_team) == 78);
static_assert(offsetof(SystemRecord, cd_drive_letter) == 79);
static_assert(offsetof(SystemRecord, carried_80) == 80);
static_assert(offsetof(SystemRecord, intro_shown) == 91);
static_assert(offsetof(SystemRecord, run_state) == 92);
static_assert(offsetof(SystemRecord, carried_93) == 93);
static_assert(offsetof(SystemRecord, carried_98) == 98);
static_assert(offsetof(SystemRecord, config_choice_100) == 100);
static_assert(offsetof(SystemRecord, config_default_101) == 101);
static_assert(offsetof(SystemRecord, last_game_night) == 102);
static_assert(offsetof(SystemRecord, game_option_103) == 103);
static_assert(offsetof(SystemRecord, config_choice_104) == 104);
static_assert(offsetof(SystemRecord, config_default_105) == 105);
static_assert(offsetof(SystemRecord, config_choice_106) == 106);
static_assert(offsetof(SystemRecord, current_team_code) == 107);
static_assert(offsetof(SystemRecord, trade_teams) == 108);
static_assert(offsetof(SystemRecord, carried_110) == 110);
static_assert(offsetof(SystemRecord, memory_amount_111) == 111);
static_assert(offsetof(SystemRecord, memory_amount_115) == 115);
static_assert(offsetof(SystemRecord, video_option) == 119);
static_assert(offsetof(SystemRecord, carried_123) == 123);
static_assert(offsetof(SystemRecord, game_option_126) == 126);

// The loaded system record (null before load_system_record and after save_system_record).
extern SystemRecord* system_record;

// Reads "system.35" from the current directory; a missing or short file is a fatal error.
void load_system_record();
// Writes "system.35" and releases the record; a file that cannot be written is fatal.
void save_system_record();
// Releases the record without writing it (after a UniverseSave wrote it).
void free_system_record();

// ---- Universe ---------------------------------------------------------------------------------

// Reads "teams35\<d>\<d>.m35" (d = the system record's directory name) as current_universe
// and points first_league and second_league at its leagues. Missing, short or a directory
// name that cannot be a path: fatal error naming the path.
void load_universe();
// The same from the read-only tree: "<data root>vell35\teams35\<d>\<d>.m35".
void load_universe_from_cd();
// Writes current_universe to "teams35\<d>\<d>.m35" (d from the system record) and releases it.
void save_and_close_universe();
// Releases current_universe without writing it (after a UniverseSave wrote it).
void close_universe();
// Writes the record to "teams35\<r>\<r>.m35", r = its own directory name; fatal on failure.
void save_universe_record(const UniverseRecord& record);
// Renames "teams35\<directory>\<old stem>.m35" to "teams35\<directory>\<directory>.m35" after a
// universe was copied into a new directory. 0 when done; -1 when the old file does not exist,
// a name cannot be a path, or the rename fails.
int rename_universe_file(std::string_view old_stem, std::string_view directory);

// ---- Team cache -------------------------------------------------------------------------------

constexpr int TEAM_CACHE_SLOTS = 60; // index for the first league, index + 30 for the second
constexpr std::uint8_t NO_CACHE_SLOT = 255;

// The cached team of each slot, null = no team.
extern std::array<std::unique_ptr<TeamRecord>, TEAM_CACHE_SLOTS> team_cache;
// 1 while a slot holds the record read by load_all_teams; nothing decides on it.
extern std::array<std::uint8_t, TEAM_CACHE_SLOTS> team_cache_loaded;
// 1 for a slot whose team file did not load whole (missing, short, a bad name): the slot holds
// the zeroed stand-in, which is never written over the team's file (write_team_file refuses).
extern std::array<std::uint8_t, TEAM_CACHE_SLOTS> team_cache_unread;
// 1 for a slot whose team needed a repair at load (repair_team_header changed bytes, or a
// rotation pitcher stands in a batting order as a fielder): its lineups and staff must be
// rebuilt before it plays (remanage_repaired_teams, engine/backgame.h).
extern std::array<std::uint8_t, TEAM_CACHE_SLOTS> team_cache_repaired;
// Set by every operation that changes a cached team; only then does save_all_teams write.
extern std::uint8_t teams_modified;
// [home, visitor]: set when a game's team is attached or copied for that side.
extern std::array<std::uint8_t, 2> game_team_copied;
// The user's team: a working copy owned by the shell, and 1 while it holds that team.
extern TeamRecord* current_team;
extern std::uint8_t current_team_loaded;
// 1 while the team-adding screens work on a universe of the read-only tree: team files are
// then read from "<data root>vell35\teams35\<u>\".
extern std::uint8_t add_teams_from_cd;
// The two teams of the game being set up or played (home and visitors). They point into the
// cache (attach_game_teams) or at copies owned by whoever made them.
extern TeamRecord* home_team;
extern TeamRecord* visiting_team;

// The cached record of a slot, or null for an empty slot or one outside 0..59.
TeamRecord* cached_team(int slot);
// Cached teams that the user manages.
int human_team_count();

// Empties the cache, clears teams_modified and loads every team named in the two leagues'
// team tables. A team whose file is missing, short or misnamed is logged ("cant load team")
// and its slot holds a zeroed record that carries its league code (and its file stem when
// that is a valid name); the slot is marked in team_cache_unread. A team whose code names no
// team gets the code of its slot. A team repaired at load is marked in team_cache_repaired.
void load_all_teams();
// The names of the teams of team_cache_unread (the league's team name, else the file stem),
// in slot order.
std::vector<std::string> unread_team_names();
// Whether a team record holds at least one player (in block 0).
bool team_has_players(const TeamRecord& team);
// Of a game's two team codes, the first whose cached team has no players (the stand-in of a
// team file that did not load whole), or NO_TEAM. A code without a cached team is not one.
std::uint8_t team_without_players(std::uint8_t first, std::uint8_t second);
// The name a message gives the team of a code: its league's team name, else its file stem.
std::string team_name_of_code(std::uint8_t code);
// Whether a rotation pitcher of the team stands in one of its batting orders as a fielder.
bool rotation_pitcher_fields(const TeamRecord& team);
// When teams_modified is set: "Please Wait" / "Saving Teams", then every cached team is
// written. A cached record whose file stem cannot be a path is skipped with a debug-log line.
void save_all_teams();
void free_all_teams();

// A team code of the system record as the menus use it: a code that names no cached team
// becomes NO_TEAM.
std::uint8_t checked_team_code(std::uint8_t code);

// Copies the cached record of the user's team (system record +107) into current_team again,
// when one is loaded. Nothing is read from disk.
void reload_current_team();

// Copies the cached record of the slot into the buffer; side 0 or 1 also sets
// game_team_copied[side], 255 sets nothing. 0 (buffer unchanged) when the slot is empty.
int copy_cached_team(int slot, TeamRecord& buffer, int side);
// Puts a team back into its cache slot (allocating it when empty), or writes its team file
// when its code names no slot (255). Does not set teams_modified.
void store_team(const TeamRecord& team);
// Points home_team / visiting_team at the cached records of the two slots (games change the
// cached teams directly); the home team is also copied into current_team.
void attach_game_teams(int home_slot, int visitor_slot);
// Stores each side's team that was attached or copied (store_team), drops the game's
// reference to it and clears the side's byte. A cached record is never freed here.
void release_game_teams();

// Spare buffers: a universe and three team records (0 = A, 1 = B, 2 = C) put aside and
// copied back. Copying into or out of a buffer that is not allocated does nothing.
void allocate_spare_universe();
void save_spare_universe();    // current_universe into the spare buffer
void restore_spare_universe(); // the spare buffer back into current_universe
void free_spare_universe();
void allocate_spare_team(int which);
void save_spare_team(int which);    // current_team into the spare buffer
void restore_spare_team(int which); // the spare buffer back into current_team
void free_spare_team(int which);
void copy_team_record(const TeamRecord& source, TeamRecord& destination);

// ---- Saves of several files ------------------------------------------------------------------

// The record of the universe's all-or-nothing saves: "teams35\<u>\commit.35".
inline constexpr const char* SAVE_COMMIT_FILE = "commit.35";

// One save of the universe's files that must agree (the take-back's booking, the shut-down,
// the season's saves), made all or nothing through a commit record in the universe's
// directory (platform/files_commit.h). Each add_ writes its file under a staged name at once;
// commit_or_die makes the save. A file that cannot be written, staged or committed is a
// fatal error naming it: the next start then finds the old files (nothing was committed) or
// completes the commit.
class UniverseSave {
  public:
    // The record goes into the directory of the universe named by the system record (the
    // current universe's own name without one), or into the current directory when that
    // directory does not exist; fatal when the name cannot be a path.
    UniverseSave();
    // Every cached team, when teams_modified is set, as save_all_teams writes them.
    void add_teams();
    // current_universe to the majors file of the system record's universe directory, or to
    // its own directory (`own_directory`), as save_universe_record writes it.
    void add_universe(bool own_directory = false);
    // "system.35".
    void add_system_record();
    // A file removed with the save (a hand-off file that is then booked).
    void remove_with_save(std::string_view dos_path);
    void commit_or_die();

  private:
    void stage_or_die(const std::string& path, const void* data, std::size_t size);
    host::FileCommit commit_;
    bool teams_added_ = false;
};

// Start-up, before "system.35" is read: completes the saves an earlier run made but did not
// finish (a commit record in the current directory or a universe directory), then removes the
// staged files of saves that were never made and the leftovers of atomic rewrites from those
// directories and the current directory. A record that cannot be completed is logged and its
// files are left alone.
void recover_unfinished_saves();

// ---- Team files -------------------------------------------------------------------------------

// "teams35\<u>\" for the current universe u, or nothing when no universe is loaded or its
// directory name cannot be a path.
std::optional<std::string> team_directory();

// Reads "<stem>.t35" of the current universe (of the read-only tree while add_teams_from_cd
// is set) whole into the buffer. 1 when read. A missing or short file, or a stem that cannot
// be a path, logs "cant load team" and leaves the buffer zeroed. Slot bytes of the header
// that name no player and a team code that names no team are set to none (logged).
int read_team_file(std::string_view stem, TeamRecord& buffer);
// Writes the team to "teams35\<u>\<stem>.t35" (stem from the header); fatal on failure. The
// stand-in of a team that did not load whole (team_cache_unread) is not written: a debug-log
// line says so and the file keeps what it holds.
void write_team_file(const TeamRecord& team);
// Reads "teams35\<u>\<name>.<number>" whole: 1 when read, 0 when missing or short.
int read_team_copy(std::string_view name, TeamRecord& buffer, unsigned number);
// Writes the team to "teams35\<u>\<stem>.<number>"; fatal on failure.
void write_team_copy(const TeamRecord& team, unsigned number);
// The All-Star teams' files: the home team's in the first.
inline constexpr const char* ALL_STAR_HOME_FILE = "teams35\\allstar1.t35";
inline constexpr const char* ALL_STAR_VISITORS_FILE = "teams35\\allstar2.t35";
// Writes ALL_STAR_HOME_FILE for n = 1, ALL_STAR_VISITORS_FILE for any other n.
void write_all_star_team(const TeamRecord& team, int n);
// Reads the older All-Star files "teams35\allstar1.t30" and "allstar2.t30" into two records
// held here as home_team (also copied into current_team) and visiting_team; fatal when missing.
void read_old_all_star_teams();

// Slot bytes of the header that name no player (above 39, other than 255), fielding positions
// of the batting orders outside 0..9 and a team code that names no team are set to none.
// Returns the number of bytes changed.
int repair_team_header(TeamRecord& team);

// ---- Stadium configurations -------------------------------------------------------------------

constexpr std::size_t STADIUM_CONFIG_SIZE = 1063;
constexpr int BUILT_IN_STADIUMS = 28;
constexpr int STADIUM_CONFIG_SLOTS = 60;
constexpr std::uint8_t NO_STADIUM = 255;

struct __attribute__((packed)) StadiumConfigRecord {
    char name[30];
    std::uint8_t roof_closed;  // 1 = no wind, weather taken as stored
    std::uint8_t surface;      // artificial turf or grass; copied into the game
    std::uint16_t fences[5];   // distances in feet, left field to right field
    std::int8_t wind_x;        // base wind components
    std::int8_t wind_y;
    std::uint8_t monthly_weather_a[12];  // by calendar month, 0 = January
    std::uint16_t monthly_weather_b[12]; // same index, the low byte is used
    std::uint16_t park_value;    // copied into the game (100 without a configuration)
    std::uint8_t park_value_2;   // copied into the game (0 without a configuration)
    std::uint8_t carried_83[951];
    std::uint16_t ticket_price_1;
    std::uint16_t ticket_price_2;
    std::uint16_t demand_base;
    std::uint8_t average_fill;   // percent
    std::int32_t capacity;       // seats
    char image_bp[9];            // the stadium's two screen images under "scrns35\"
    char image_pb[9];
};

static_assert(sizeof(StadiumConfigRecord) == STADIUM_CONFIG_SIZE);
static_assert(offsetof(StadiumConfigRecord, name) == 0);
static_assert(offsetof(StadiumConfigRecord, roof_closed) == 30);
static_assert(offsetof(StadiumConfigRecord, surface) == 31);
static_assert(offsetof(StadiumConfigRecord, fences) == 32);
static_assert(offsetof(StadiumConfigRecord, wind_x) == 42);
static_assert(offsetof(StadiumConfigRecord, wind_y) == 43);
static_assert(offsetof(StadiumConfigRecord, monthly_weather_a) == 44);
static_assert(offsetof(StadiumConfigRecord, monthly_weather_b) == 56);
static_assert(offsetof(StadiumConfigRecord, park_value) == 80);
static_assert(offsetof(StadiumConfigRecord, park_value_2) == 82);
static_assert(offsetof(StadiumConfigRecord, carried_83) == 83);
static_assert(offsetof(StadiumConfigRecord, ticket_price_1) == 1034);
static_assert(offsetof(StadiumConfigRecord, ticket_price_2) == 1036);
static_assert(offsetof(StadiumConfigRecord, demand_base) == 1038);
static_assert(offsetof(StadiumConfigRecord, average_fill) == 1040);
static_assert(offsetof(StadiumConfigRecord, capacity) == 1041);
static_assert(offsetof(StadiumConfigRecord, image_bp) == 1045);
static_assert(offsetof(StadiumConfigRecord, image_pb) == 1054);

// The built-in parks in index order: the stem of "sdms35\<key>.cfg" in the read-only tree.
extern const std::array<const char*, BUILT_IN_STADIUMS> stadium_keys;
// Loaded configurations: 0..27 the built-in parks in key order; null = none loaded (a park
// without a configuration file stays null and its users take defaults).
extern std::array<std::unique_ptr<StadiumConfigRecord>, STADIUM_CONFIG_SLOTS> stadium_configs;

// Reads "sdms35\<key>.cfg" from the data root (flag 1) or the current directory (flag 0).
// 1 when read whole; 0 when missing, short, or the key cannot be a path.
int read_stadium_config(std::string_view key, StadiumConfigRecord& buffer, int from_data_root);
void load_stadium_configs();
void free_stadium_configs();
// The index 0..27 of a built-in key compared without regard to case, or NO_STADIUM.
std::uint8_t find_stadium_index(std::string_view key);

// ---- Other ------------------------------------------------------------------------------------

constexpr std::uint64_t DISK_SPACE_MARGIN = 5242880; // 5 MB kept free beyond any write

// 1 when the current directory's file system has at least bytes + 5 MB free.
int enough_disk_space(std::uint64_t bytes);
// Test seam: a fixed amount the free-space query reports, or nothing for the real query.
void set_free_disk_space_override(std::optional<std::uint64_t> bytes);

// Reads "game.35" whole into game_record; missing or short: fatal error naming "game.35".
void read_game_file();

} // namespace vellamore
