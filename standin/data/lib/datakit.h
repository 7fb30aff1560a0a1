// vellamore-data: writes a complete stand-in installation of the program's data, from the
// program's own rules wherever it has them (player and name generation, simulated statistics,
// ratings, roster lists) and from invented tables where the data are not the program's (name
// lists, stadiums, team and city names, the record-book template).
//
// Two trees are written: the working tree (the program's current directory: "system.35",
// "gnek35.cfg", "records.set", "extras35\" fonts, palettes and help text, "stats35\hhstats.dat",
// "teams35\<universe>\") and the read-only data tree (the data prefix: "NAMES35\", "sdms35\",
// "vell35\teams35\<universe>\", and the pictures, sprite sets and sprite fonts "scrns35\",
// "ovrlys35\", "anms35\" of kitassets.h). Everything is made from one seed, so a seed always
// gives byte-identical trees. Nothing is written outside the two directories given.
//
// Every piece is a function of its own so the tests can build small fixtures with the same
// code in a temporary directory.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vellamore {

struct TeamRecord;
struct UniverseRecord;

constexpr std::uint32_t KIT_DEFAULT_SEED = 35;

// The universe the kit builds: directory (and majors-file stem), display name, abbreviation.
inline constexpr std::string_view KIT_UNIVERSE_DIRECTORY = "VELLAMOR";
inline constexpr std::string_view KIT_UNIVERSE_NAME = "VELLAMORE";
inline constexpr std::string_view KIT_UNIVERSE_ABBREVIATION = "VEL";
// The read-only tree's second universe: the generated one under another name.
inline constexpr std::string_view KIT_SECOND_UNIVERSE_DIRECTORY = "VINTAGE";
inline constexpr std::string_view KIT_SECOND_UNIVERSE_NAME = "VINTAGE";
constexpr std::uint16_t KIT_SEASON_YEAR = 1996;

// Shape of the kit's universe: two leagues of 14 teams in divisions of 5, 5 and 4, rosters of
// 40 (18 pitchers, 22 position players).
constexpr int KIT_LEAGUES = 2;
// The shape of one of the stored schedules, so that every schedule mode can be played.
constexpr int KIT_DIVISION_SIZES[3] = {5, 4, 5};
constexpr int KIT_TEAMS_PER_LEAGUE = 14;
constexpr int KIT_TEAMS = KIT_LEAGUES * KIT_TEAMS_PER_LEAGUE;
constexpr int KIT_PITCHERS = 18;
constexpr int KIT_POSITION_PLAYERS = 22;
constexpr int KIT_GAMES_PER_TEAM = 162;

// Sizes of the fixed files.
constexpr std::size_t NAME_RECORD_FIRST = 9;    // "firstm.txt", "firstf.txt"
constexpr std::size_t NAME_RECORD_LAST = 14;    // "last1.txt" .. "last5.txt"
constexpr std::size_t NAME_LIST_LIMIT = 100000; // a list must fit its place in the work area
constexpr std::size_t RECORD_BOOK_ENTRY_SIZE = 94;
constexpr int RECORD_BOOK_ENTRIES = 26;
constexpr std::size_t HEAD_TO_HEAD_FILE_SIZE = 11796480;

struct KitOptions {
    std::string work_dir; // host path of the working tree
    std::string data_dir; // host path of the read-only data tree
    std::uint32_t seed = KIT_DEFAULT_SEED;
};

// A host path below a directory: `relative` is written the DOS way ("NAMES35\\firstm.txt").
std::string kit_path(std::string_view directory, std::string_view relative);
// Creates a directory and every missing parent; true when it exists afterwards.
bool make_directories(const std::string& host_directory);

// ---- name lists (data tree, "NAMES35\") ----

// The names of one list, in file order: 0 "firstm.txt", 1 "firstf.txt", 2..6 "last1.txt" ..
// "last5.txt". Invented from syllables; upper case; first names of at most 8 characters, last
// names of at most 13, some of them 12 or 13 long and some beginning "MC", "MAC" or "O'".
// The same seed gives the same lists.
std::vector<std::vector<std::string>> synthesise_name_lists(std::uint32_t seed);
// The file image of a list: each name NUL-padded to the record size.
std::vector<std::uint8_t> name_list_image(const std::vector<std::string>& names,
                                          std::size_t record_size);
bool write_name_lists(const std::string& data_dir, std::uint32_t seed);

// ---- stadiums (data tree, "sdms35\<key>.cfg") ----

// The 28 built-in stadium configurations, one file each, in key order.
bool write_stadium_configs(const std::string& data_dir);
// The panoramas "sdms35\hires\<key>.sdm" of the built-in parks (kitpanoramas.cpp).
bool write_panoramas(const std::string& data_dir);
// A stand-in of the sibling product's disc in the directory (host path): "pastera\", and for
// each ballpark it offers for import its "sdms30\" files, "scrns30\" pictures and palette
// (kitsibling.cpp).
bool write_sibling_disc(const std::string& disc);

// ---- working-tree files ----

// "records.set": the record-book template, 26 entries of 94 bytes with invented holders.
std::vector<std::uint8_t> record_template_image(std::uint32_t seed);
bool write_record_template(const std::string& work_dir, std::uint32_t seed);
// "stats35\hhstats.dat": the head-to-head file at its full size, random counts for the
// first 1760 batter rows (the program's own builder), the same for a seed.
bool write_head_to_head_file(const std::string& work_dir, std::uint32_t seed);
// "system.35": the current universe's directory and the option bytes at their defaults.
bool write_system_record(const std::string& work_dir, std::string_view universe_directory);

// ---- the universe ----

// Fills the universe header and both leagues' layouts (names, divisions, team table, cleared
// standings, empty schedules, league norms from the base rates). Team names and file stems
// come from the kit's own tables.
void build_universe_record(UniverseRecord& universe);
// Builds the team of a league index (0..29) from its entry in the universe: header, 40
// generated players in all five blocks, reserve list, pitching staff, lineups and scouting
// emphasis. The universe must be current (set_current_universe) and the name lists open.
void build_team(TeamRecord& team, const UniverseRecord& universe, int league, int index);
// Recomputes both leagues' norms from the generated teams' playing records with the engine's
// league-norm builder (one pointer per team of the league, by team index; null where no team).
void store_kit_league_norms(UniverseRecord& universe,
                            const std::vector<TeamRecord*>& first_league_teams,
                            const std::vector<TeamRecord*>& second_league_teams);
// Writes the whole universe: "teams35\<dir>\" in the working tree and a copy under
// "vell35\teams35\<dir>\" in the data tree. The name lists must already be in the data tree.
bool write_universe(const KitOptions& options);

// The read-only tree's second universe, "vell35\teams35\VELONE\": one division in each league
// of ten teams (the first ten of each league's kit teams at indexes 0..9), empty schedules.
inline constexpr std::string_view KIT_ONE_DIVISION_DIRECTORY = "VELONE";
inline constexpr std::string_view KIT_ONE_DIVISION_NAME = "ONE DIVISION";
bool write_one_division_universe(const KitOptions& options);

// ---- everything ----

// Writes both trees; false (with a message on err) when any file could not be written.
bool make_installation(const KitOptions& options, std::ostream& err);

// Whether the working tree already holds an installation ("system.35" or "teams35"): writing the
// kit over it would reset its universe and any season played there.
bool installation_present(const std::string& work_dir);

// The command line: --work DIR --data DIR [--seed N] [--force]. A working tree that already
// holds an installation is refused unless --force is given. Exit code 0 done, 1 a file could
// not be written, 2 bad arguments or a refused working tree (nothing is written then).
int run_data_kit(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);

} // namespace vellamore
