// The universe: one baseball world, stored as its majors file "teams35\<dir>\<dir>.m35". The
// UniverseRecord holds the universe's names and settings and its two leagues; each league
// carries its team table, standings, post-season state, league norms and a schedule of 2500
// entries. These layouts are file formats: every offset is fixed and checked below.
//
// Also here: team codes, the season calendar (day 0 is April 1) and the small shared
// operations on these records: schedule search, win counts, team counts, the magic number.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace vellamore {

static_assert(std::endian::native == std::endian::little, "records are stored little-endian");

constexpr std::size_t SCHEDULE_ENTRY_SIZE = 11;
constexpr std::size_t LEAGUE_RECORD_SIZE = 28934;
constexpr std::size_t UNIVERSE_RECORD_SIZE = 58514;

constexpr int SCHEDULE_SIZE = 2500; // entries per league (also of a stored schedule)
constexpr int LEAGUE_TEAMS = 30;    // team indexes 0..29 of a league
constexpr int DIVISIONS = 3;        // division d holds indexes 10 d .. 10 d + 9
constexpr int DIVISION_TEAMS = 10;
constexpr int TEAM_POOL_SIZE = 64;
constexpr int POSTSEASON_SLOTS = 9;

// Schedule entries.
constexpr std::uint16_t SCHEDULE_UNUSED_DAY = 0xffff; // sorts behind every used day
constexpr std::uint8_t SCHEDULE_NIGHT = 1;
constexpr std::uint8_t SCHEDULE_USER_MANAGED = 2; // the user plays this game himself
constexpr std::uint8_t SCHEDULE_PLAYED = 4;       // result bytes valid
constexpr std::uint8_t SCHEDULE_ARCHIVED = 8;     // the game is in "special.b35"

// Team codes: bits 0-4 the team index 0..29 in its league, SECOND_LEAGUE_BIT for the second
// league; 253 and 254 the two All-Star teams, 255 none.
constexpr std::uint8_t SECOND_LEAGUE_BIT = 0x20;
constexpr std::uint8_t TEAM_INDEX_MASK = 0x1f;
constexpr std::uint8_t ALL_STAR_FIRST = 253;
constexpr std::uint8_t ALL_STAR_SECOND = 254;
constexpr std::uint8_t NO_TEAM = 255;
constexpr std::uint8_t TEAM_CODE_NONE = NO_TEAM; // the same, by another name

// Post-season slots of a league (index into postseason_teams, _wins, _losses).
constexpr int POSTSEASON_SEEDS = 6; // 0..5 the seeded teams
constexpr int POSTSEASON_CHAMPION = 6;
constexpr int POSTSEASON_FINAL_OPPONENT = 7;
constexpr int POSTSEASON_OVERALL_CHAMPION = 8; // kept in the first league's record

struct __attribute__((packed)) ScheduleEntry {
    std::uint16_t day;       // season day; SCHEDULE_UNUSED_DAY = unused entry
    std::uint8_t flags;      // SCHEDULE_* bits
    std::uint8_t visitor;    // TeamCode (the All-Star game: 253 and 254)
    std::uint8_t home;       // TeamCode
    std::uint8_t runs[2];    // [0] visitors, [1] home team
    std::uint8_t hits[2];    // same
    std::uint8_t errors[2];  // committed by the visitors, by the home team
};

static_assert(sizeof(ScheduleEntry) == SCHEDULE_ENTRY_SIZE);
static_assert(offsetof(ScheduleEntry, day) == 0);
static_assert(offsetof(ScheduleEntry, flags) == 2);
static_assert(offsetof(ScheduleEntry, visitor) == 3);
static_assert(offsetof(ScheduleEntry, home) == 4);
static_assert(offsetof(ScheduleEntry, runs) == 5);
static_assert(offsetof(ScheduleEntry, hits) == 7);
static_assert(offsetof(ScheduleEntry, errors) == 9);

// A league. The arrays of 30 are indexed by the team index of the TeamCode; index i belongs to
// division i / 10.
struct __attribute__((packed)) LeagueRecord {
    char name[15];
    char abbreviation[4];
    char team_names[30][15];         // copies of team record +0
    char team_abbreviations[30][4];  // copies of team record +30
    char team_tags[30][4];           // copies of team record +43
    char team_stems[30][9];          // team file stems; "" = index unused
    std::int16_t streaks[30];        // copies of team record +50
    std::uint8_t designated_hitter;  // 1 = the league uses the designated hitter
    std::uint8_t division_teams[3];  // teams in divisions 0, 1, 2
    std::uint8_t closed_park[30];    // nonzero = never rained out
    std::uint8_t standings_order[30]; // per division 10 team indexes as shown, 255 = empty
    std::uint8_t home_wins[30];
    std::uint8_t away_wins[30];
    std::uint8_t home_losses[30];
    std::uint8_t away_losses[30];
    std::uint8_t postseason_teams[9];  // TeamCodes, 255 = none (POSTSEASON_* slots)
    std::uint8_t postseason_wins[9];   // games won in the current series
    std::uint8_t postseason_losses[9]; // games lost in the current series
    std::int16_t games_behind[30];     // x 10, 0 for the leader, 5 = half a game
    std::uint16_t recent_results[30];  // copies of team record +52
    // [pitcher throws 0 L, 1 R][batter hand 0 L, 1 R][8]: singles, doubles, triples, home
    // runs, walks, strikeouts per 10000 plate appearances; [6] repeats [3]; [7] is 10000.
    std::uint16_t norms[2][2][8];
    ScheduleEntry schedule[SCHEDULE_SIZE]; // sorted by day, unused entries last
};

static_assert(sizeof(LeagueRecord) == LEAGUE_RECORD_SIZE);
static_assert(offsetof(LeagueRecord, name) == 0);
static_assert(offsetof(LeagueRecord, abbreviation) == 15);
static_assert(offsetof(LeagueRecord, team_names) == 19);
static_assert(offsetof(LeagueRecord, team_abbreviations) == 469);
static_assert(offsetof(LeagueRecord, team_tags) == 589);
static_assert(offsetof(LeagueRecord, team_stems) == 709);
static_assert(offsetof(LeagueRecord, streaks) == 979);
static_assert(offsetof(LeagueRecord, designated_hitter) == 1039);
static_assert(offsetof(LeagueRecord, division_teams) == 1040);
static_assert(offsetof(LeagueRecord, closed_park) == 1043);
static_assert(offsetof(LeagueRecord, standings_order) == 1073);
static_assert(offsetof(LeagueRecord, home_wins) == 1103);
static_assert(offsetof(LeagueRecord, away_wins) == 1133);
static_assert(offsetof(LeagueRecord, home_losses) == 1163);
static_assert(offsetof(LeagueRecord, away_losses) == 1193);
static_assert(offsetof(LeagueRecord, postseason_teams) == 1223);
static_assert(offsetof(LeagueRecord, postseason_wins) == 1232);
static_assert(offsetof(LeagueRecord, postseason_losses) == 1241);
static_assert(offsetof(LeagueRecord, games_behind) == 1250);
static_assert(offsetof(LeagueRecord, recent_results) == 1310);
static_assert(offsetof(LeagueRecord, norms) == 1370);
static_assert(offsetof(LeagueRecord, schedule) == 1434);

struct __attribute__((packed)) UniverseRecord {
    char directory[9];     // directory name, also the stem of the majors file
    char display_name[15];
    char abbreviation[4];  // copied into the tag of every team of the universe
    std::uint8_t gm_mode;          // 1 = the general-manager mode
    std::uint8_t minors_updated;   // 1 = the minor-league file was updated this season
    std::uint8_t all_star_game;    // 1 = the season has an All-Star game
    char team_pool[64][9];         // team file stems; first byte 0 = free entry
    std::uint16_t current_day;     // current day of the season
    std::uint16_t play_until_day;  // the day loop runs while the current day is below it
    std::uint16_t source_year;     // year of the source statistics
    std::uint16_t gm_start_year;   // season year in which the general-manager mode started
    std::uint16_t season_year;     // current season year
    std::uint8_t head_to_head;     // 1 = batter-versus-pitcher counters used in games
    std::uint8_t stats_option;     // rating/statistics option 0..2
    std::uint8_t leagues_in_use;   // 1 or 2
    std::uint8_t division_teams[2][3]; // [league][division], copies of league +1040..+1042
    std::uint8_t schedule_mode;    // 0..4; in mode 2 games_per_team counts per opponent
    std::uint8_t games_per_team;
    std::uint16_t season_first_day;
    std::uint16_t season_last_day; // last day of the regular season
    std::uint16_t round_first_day[3]; // first days of round 1, round 2 and the final
    std::uint8_t series_length[3];    // 0 = no such round, else 1, 3, 5, 7 or 9 games
    std::uint16_t all_star_day;
    std::uint8_t carried_643[3];
    LeagueRecord leagues[2]; // [0] first league (codes without bit 0x20), [1] second
};

static_assert(sizeof(UniverseRecord) == UNIVERSE_RECORD_SIZE);
static_assert(offsetof(UniverseRecord, directory) == 0);
static_assert(offsetof(UniverseRecord, display_name) == 9);
static_assert(offsetof(UniverseRecord, abbreviation) == 24);
static_assert(offsetof(UniverseRecord, gm_mode) == 28);
static_assert(offsetof(UniverseRecord, minors_updated) == 29);
static_assert(offsetof(UniverseRecord, all_star_game) == 30);
static_assert(offsetof(UniverseRecord, team_pool) == 31);
static_assert(offsetof(UniverseRecord, current_day) == 607);
static_assert(offsetof(UniverseRecord, play_until_day) == 609);
static_assert(offsetof(UniverseRecord, source_year) == 611);
static_assert(offsetof(UniverseRecord, gm_start_year) == 613);
static_assert(offsetof(UniverseRecord, season_year) == 615);
static_assert(offsetof(UniverseRecord, head_to_head) == 617);
static_assert(offsetof(UniverseRecord, stats_option) == 618);
static_assert(offsetof(UniverseRecord, leagues_in_use) == 619);
static_assert(offsetof(UniverseRecord, division_teams) == 620);
static_assert(offsetof(UniverseRecord, schedule_mode) == 626);
static_assert(offsetof(UniverseRecord, games_per_team) == 627);
static_assert(offsetof(UniverseRecord, season_first_day) == 628);
static_assert(offsetof(UniverseRecord, season_last_day) == 630);
static_assert(offsetof(UniverseRecord, round_first_day) == 632);
static_assert(offsetof(UniverseRecord, series_length) == 638);
static_assert(offsetof(UniverseRecord, all_star_day) == 641);
static_assert(offsetof(UniverseRecord, carried_643) == 643);
static_assert(offsetof(UniverseRecord, leagues) == 646);
static_assert(offsetof(UniverseRecord, leagues[1]) == 29580);

// The loaded universe and its two leagues (set together whenever a universe is loaded; null
// while none is).
extern UniverseRecord* current_universe;
extern LeagueRecord* first_league;
extern LeagueRecord* second_league;

// Points current_universe at the record (or at nothing) and first_league / second_league at
// its leagues.
void set_current_universe(UniverseRecord* universe);

// Team codes.
constexpr std::uint8_t team_code_index(std::uint8_t code) { return code & TEAM_INDEX_MASK; }
constexpr int team_code_league(std::uint8_t code) { return (code & SECOND_LEAGUE_BIT) ? 1 : 0; }
constexpr int team_code_division(std::uint8_t code) { return team_code_index(code) / 10; }
constexpr std::uint8_t make_team_code(int league, int index) {
    return static_cast<std::uint8_t>((league ? SECOND_LEAGUE_BIT : 0) | (index & TEAM_INDEX_MASK));
}
// A code of a team of a league: bits above 0x20 clear and an index 0..29 (not the All-Star
// codes, not NO_TEAM).
constexpr bool is_league_team_code(std::uint8_t code) {
    return code < 0x40 && team_code_index(code) < LEAGUE_TEAMS;
}
// The league a code belongs to: the second when bit 0x20 is set, else the first.
inline LeagueRecord& league_of_code(UniverseRecord& universe, std::uint8_t code) {
    return universe.leagues[team_code_league(code)];
}
inline const LeagueRecord& league_of_code(const UniverseRecord& universe, std::uint8_t code) {
    return universe.leagues[team_code_league(code)];
}
// The name the league's team-name table holds for a code of a league team; empty for any other
// code (the All-Star codes, NO_TEAM, stray bytes of a file) and for an index without a name.
std::string_view league_team_name(const UniverseRecord& universe, std::uint8_t code);

// Season calendar. Day 0 is April 1; days count on without gaps. Entry m (1..8) is the last day
// of the month before month m, months counted from April (0 April .. 8 December).
inline constexpr std::uint8_t month_start_days[9] = {0, 29, 60, 90, 121, 152, 182, 213, 243};
constexpr unsigned SEASON_FIRST_MONTH = 3; // April, in calendar months 0 = January .. 11
constexpr unsigned SEPTEMBER_FIRST_DAY = 153;

// Days of calendar month 0..11 in the year; 12 and above count like February.
unsigned days_in_month(unsigned month, unsigned year);
// Weekday (0 Sunday .. 6 Saturday) of the first day of the calendar month.
unsigned weekday_of_month_start(unsigned month, unsigned year);
// Weekday of a season day in the given year, or in the current universe's season year.
unsigned season_day_weekday(unsigned day, unsigned year);
unsigned season_day_weekday(unsigned day);
// Calendar month (3 = April ..) and 0-based day within it of a season day.
unsigned season_day_month(unsigned day, unsigned year);
unsigned season_day_of_month(unsigned day, unsigned year);
// The season month (0 April .. 7 November: entries 1..7 of month_start_days below the day)
// and day - month_start_days[month], the day taken as a byte. Counts from 0 in April, from
// 1 in later months.
void split_season_day(unsigned day, std::uint8_t& month, std::uint8_t& day_of_month);
// 1 from September 1 (day 153) through the last regular-season day inclusive, else 0.
bool rosters_expanded(const UniverseRecord& universe);
bool rosters_expanded();

// Schedule. The index of the last entry whose day lies before the day, or 0 when there is
// none (entry 0 may then already be of that day or later): callers step forward from it while
// the entry's day is below the day they want.
std::uint16_t schedule_search(const LeagueRecord& league, std::uint16_t day);
// Entries from the first one of the day (or the first later one) up to the first unused entry
// in which the code is the home or the visiting team.
int count_team_games_from(const LeagueRecord& league, std::uint8_t code, std::uint16_t day);

// Standings and league structure. Indexes outside 0..29 count nothing.
int team_wins(const LeagueRecord& league, int index);
int team_losses(const LeagueRecord& league, int index);
int league_team_count(const LeagueRecord& league);
// 1 when divisions 1 and 2 of both leagues are empty.
bool single_division_leagues(const UniverseRecord& universe);
bool single_division_leagues();
// Games the team must still win (or its rivals lose) to take its division: 0 to 255, 0 for a
// code that is not a league team's.
std::uint8_t magic_number(const UniverseRecord& universe, std::uint8_t code);
std::uint8_t magic_number(std::uint8_t code);

// 1 when the universe is a general-manager copy (its directory name begins with "GM_"), else
// 0. The directory name is upper-cased in place first, so a copy made as "gm_0" reads (and is
// stored from then on) as "GM_0"; directory names are matched without regard to case.
int is_gm_universe(UniverseRecord& universe);

} // namespace vellamore
