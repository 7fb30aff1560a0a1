// Minor-league call-ups and the computer's roster fill at the turn of the season.
//
// Every team of a general-manager universe owns 25 prospects in "minors.pla" (model/minors.h).
// Calling a prospect up is the one way a prospect becomes a major-league player: the user's
// call-up screens do it one man at a time, the computer fills each of its teams by rules
// (run_computer_callups). A player who loses his roster place to a prospect is recorded in
// the retired-players file "retired.pla" and, with a long and valuable career, in the
// Hall-of-Fame file "hallof.fam" of the universe directory; the entries of both files are
// laid out here.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "model/player.h"
#include "model/team.h"

namespace vellamore {

static_assert(std::endian::native == std::endian::little, "records are stored little-endian");

constexpr std::size_t RETIRED_ENTRY_SIZE = 43;
constexpr std::size_t HALL_OF_FAME_ENTRY_SIZE = 43;
constexpr int GATHERED_ENTRIES = 40;
constexpr std::uint16_t NO_PROSPECT = 0xffff;
constexpr std::uint8_t NO_FREE_SLOT = 255;
constexpr std::uint32_t NO_LOWEST_VALUE = 0xffff;
constexpr int CALLUP_BATTER_SLOTS = 24;
constexpr int CALLUP_PITCHER_SLOTS = 16;
constexpr int ROSTER_BATTER_LIMIT = 24;
constexpr int ROSTER_PITCHER_LIMIT = 16;

// A player who left the majors ("retired.pla").
struct __attribute__((packed)) RetiredEntry {
    std::uint16_t career_value; // batting average x 1000, or ERA x 100 for a pitcher
    std::uint8_t years;         // years in the majors
    std::uint8_t position;      // primary position, 0 = pitcher
    char team_name[15];
    char name[24]; // first name, a blank, last name; first byte 0 = unused entry
};
static_assert(sizeof(RetiredEntry) == RETIRED_ENTRY_SIZE);
static_assert(offsetof(RetiredEntry, career_value) == 0);
static_assert(offsetof(RetiredEntry, years) == 2);
static_assert(offsetof(RetiredEntry, position) == 3);
static_assert(offsetof(RetiredEntry, team_name) == 4);
static_assert(offsetof(RetiredEntry, name) == 19);

// A Hall-of-Fame inductee ("hallof.fam").
struct __attribute__((packed)) HallOfFameEntry {
    std::uint8_t years;
    std::uint16_t induction_year;
    std::uint8_t position;
    char team_name[15];
    char name[24]; // first byte 0 = unused entry
};
static_assert(sizeof(HallOfFameEntry) == HALL_OF_FAME_ENTRY_SIZE);
static_assert(offsetof(HallOfFameEntry, years) == 0);
static_assert(offsetof(HallOfFameEntry, induction_year) == 1);
static_assert(offsetof(HallOfFameEntry, position) == 3);
static_assert(offsetof(HallOfFameEntry, team_name) == 4);
static_assert(offsetof(HallOfFameEntry, name) == 19);

// Scouting categories (the order of the scouting emphasis): SP, RP, CL, LF, CF, RF, C, 1B,
// 2B, 3B, SS. The index of a category code (16, 17, 18 pitcher roles, 1..8 positions), or -1.
int scouting_category_index(int code);

// Roster tallies by category (count_roster_roles).
extern std::array<std::uint8_t, SCOUTING_POSITIONS> role_counts;
extern std::array<std::uint32_t, SCOUTING_POSITIONS> role_lowest_values;

// Call-up lists of one team (build_callup_lists): roster slots, 255 = none; prospect entry
// numbers, NO_PROSPECT = none.
extern std::array<std::uint8_t, CALLUP_BATTER_SLOTS> callup_batter_slots;
extern std::array<std::uint8_t, CALLUP_PITCHER_SLOTS> callup_pitcher_slots;
extern std::array<std::uint16_t, 25> batter_prospects;
extern std::array<std::uint16_t, 25> pitcher_prospects;

// Gathering buffers of displaced players.
extern std::array<RetiredEntry, GATHERED_ENTRIES> retired_entries;
extern std::array<HallOfFameEntry, GATHERED_ENTRIES> hall_of_fame_entries;

// One prospect entry of "minors.pla": records A (his line) and B (his profile). 1 when done,
// 0 when the file cannot be opened or the entry lies outside it (nothing read or written).
int read_prospect(int entry, PlayerRecord& a, PlayerRecord& b);
int write_prospect(int entry, const PlayerRecord& a, const PlayerRecord& b);

// Puts the prospect of the entry into the slot (255 = the first free slot) of the team.
void call_up_prospect(TeamRecord& team, int slot, int entry);

void count_roster_roles(const TeamRecord& team);
std::uint16_t best_prospect_for(const TeamRecord& team, int category);
std::uint8_t first_free_slot(const TeamRecord& team);
void fill_roster_to_limits(TeamRecord& team);
void upgrade_from_prospects(TeamRecord& team);
void mark_kept_prospects(TeamRecord& team);
void fill_computer_roster(TeamRecord& team);

// The season turn: every computer-managed cached team is filled from its prospects,
// re-managed and stored; the players it displaced are appended to the two files.
void run_computer_callups();

// Entries of the gathering buffers, from a displaced player's career record; team_name is the
// name used when his team code names no league team (his own team's name).
void add_retired_entry(const PlayerRecord& career, std::string_view team_name);
void add_hall_of_fame_entry(const PlayerRecord& career, std::string_view team_name);
// Appends the used entries of the buffers to their files; false when a file could not be
// opened or written (the entries are then dropped).
bool append_retired_entries();
bool append_hall_of_fame_entries();

// The retired entry of one player: his career value, years, position, team name (from his
// team code: the league's team table for an index below 30, else the fallback name) and name
// (cut to the field). The Hall-of-Fame entry is made by make_hall_of_fame_entry
// (season/awards.h) by the same rules.
RetiredEntry make_retired_entry(const PlayerRecord& career, std::string_view fallback_team);
// "teams35\<universe>\<name>", or "" without a universe or a usable directory name.
std::string universe_file_path(std::string_view name);

// Used by the call-up screens.
void build_callup_lists(const TeamRecord& team);
int count_team_prospects(const TeamRecord& team, int kind);
int prospect_on_roster(const TeamRecord& team, const PlayerRecord& player);
void reset_prospect_status(const TeamRecord& team);

} // namespace vellamore
