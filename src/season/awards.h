// Season awards and the Hall of Fame of a general-manager universe.
//
// At the end of a season eight awards are chosen in each league from the simulated season
// (block 1) of the cached teams and kept in "teams35\<universe>\awards.sea": entries 0..7 for
// the first league, 8..15 for the second (the file has room for 26). Retiring players with
// ten years and a valuable career are appended to "hallof.fam" with an induction year five to
// nine seasons ahead; the list of inductees shows those whose induction year has passed.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "manager/callup.h" // HallOfFameEntry, the layout of "hallof.fam"
#include "model/player.h"
#include "model/team.h"

namespace vellamore {

static_assert(std::endian::native == std::endian::little, "records are stored little-endian");

constexpr std::size_t AWARD_ENTRY_SIZE = 30;
constexpr int AWARD_CATEGORIES = 8;
constexpr int AWARD_FILE_ENTRIES = 26;

// Categories (entry c for the first league, c + AWARD_CATEGORIES for the second).
constexpr int AWARD_MOST_VALUABLE = 0;   // players of teams at .500 or better, season value
constexpr int AWARD_PITCHER = 1;         // pitchers, pitcher season value
constexpr int AWARD_ROOKIE = 2;          // players without experience, season value
constexpr int AWARD_MANAGER = 3;         // general manager: wins x 1000 / team average
constexpr int AWARD_BATTING_TITLE = 4;   // qualifying position players, batting average
constexpr int AWARD_HOME_RUNS = 5;
constexpr int AWARD_STOLEN_BASES = 6;
constexpr int AWARD_WINS = 7;

constexpr int HALL_OF_FAME_YEARS = 10;
constexpr int HALL_OF_FAME_VALUE = 1000;
constexpr int INDUCTED_LIST_LIMIT = 1000; // entries of "hallof.fam" the list looks at
constexpr int HALL_OF_FAME_KEEP_YEARS = 200;

struct __attribute__((packed)) AwardEntry {
    std::uint16_t value;
    char abbreviation[4]; // the winner's team
    char name[24];        // first name, a blank, last name; the GM's name for the manager award
};

static_assert(sizeof(AwardEntry) == AWARD_ENTRY_SIZE);
static_assert(offsetof(AwardEntry, value) == 0);
static_assert(offsetof(AwardEntry, abbreviation) == 2);
static_assert(offsetof(AwardEntry, name) == 6);

// Paths of the current universe's files, or nothing without a universe whose directory name
// can be a path.
std::optional<std::string> awards_path();
std::optional<std::string> hall_of_fame_path();

// Entry index (0..25) of "awards.sea": all zeros when the file or the entry is missing.
void read_award(AwardEntry& entry, int index);
// Writes one entry: the whole file is read, the entry changed and the file replaced
// atomically (a missing file is created with 26 empty entries). A file that is there but
// cannot be read whole is left as it is and the failure logged. 1 when written.
int write_award(const AwardEntry& entry, int index);

// A player's value in award category c from his simulated-season record; team is his team
// (the manager award's value is the team's). Season values below 0 count as 0.
int award_player_value(const TeamRecord& team, const PlayerRecord& season, int category);
// The manager award's value of a team: its wins x 1000 / its batting average, 0 when the
// average is 0.
int award_team_value(const TeamRecord& team);
// Chooses and writes all 16 awards from the cached teams.
void choose_season_awards();

// 1 when a career record has at least 10 years in the majors and a counting value of at least
// 1000, else 0. Pass the retiring player's career with his final season counted in
// (career_with_final_season).
int hall_of_fame_eligible(const PlayerRecord& career);

// The Hall-of-Fame entry of a player: years, position, name, the team of his team code (the
// league's team table; own_team_name for an index beyond it) and an induction year of the
// season year + 5 + a draw of 0..4.
HallOfFameEntry make_hall_of_fame_entry(const PlayerRecord& player,
                                        std::string_view own_team_name);
// Appends the player's entry to "hallof.fam". 1 when the whole entry was written.
int induct_player(const PlayerRecord& player, std::string_view own_team_name);
// For the player of the slot retiring from the team: his career with the final season
// counted in; when it is eligible he is inducted (the team's name standing in for a team
// code beyond the league's table). 1 when inducted.
int induct_if_eligible(const TeamRecord& team, int slot);

// Drops the entries whose induction year lies more than 200 years after the season year.
// The file is replaced atomically; without the file nothing happens, and a file that cannot
// be read whole is left as it is (the failure logged). 1 when rewritten.
int rewrite_hall_of_fame();

// Entries read from "hallof.fam" by index: 1 when read, else the entry is zeroed and 0.
int read_hall_entry(HallOfFameEntry& entry, int index);

// One inductee of the list: his entry's index and induction year.
struct InductedPlayer {
    int index;
    int year;
};
extern std::vector<InductedPlayer> inducted_players;
// Lists the inductees of the first 1000 entries whose induction year is before the season
// year, latest induction first (equal years keep the file order). Returns the count.
int list_inducted();

// Remove the files when they exist.
void delete_hall_of_fame();
void delete_awards();

} // namespace vellamore
