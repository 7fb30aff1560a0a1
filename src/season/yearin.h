// The record book of a general-manager universe and the lists of the year in review.
//
// "teams35\<universe>\records.use" holds 26 entries: 13 single-season records (home runs,
// stolen bases, batting average, runs batted in, hits, walks, batter strikeouts, wins, ERA,
// pitcher strikeouts, saves, walks allowed, losses) and the same 13 categories as career
// records. Each entry keeps its holder and the record it replaced. The file starts as a copy
// of the template "records.set", which has the same layout.
//
// Season records are checked against every cached player's simulated season once the
// champion is known; the career batting-average and ERA records against each player who
// retires at the year end, with his final season counted into his career.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/player.h"
#include "model/team.h"

namespace vellamore {

static_assert(std::endian::native == std::endian::little, "records are stored little-endian");

constexpr int RECORD_BOOK_CATEGORIES = 13;
constexpr int RECORD_BOOK_SIZE = 2 * RECORD_BOOK_CATEGORIES; // entries in the file

// Categories: entry n is the season record, n + RECORD_BOOK_CATEGORIES the career record.
constexpr int RECORD_HOME_RUNS = 0;
constexpr int RECORD_STOLEN_BASES = 1;
constexpr int RECORD_BATTING_AVERAGE = 2;
constexpr int RECORD_RUNS_BATTED_IN = 3;
constexpr int RECORD_HITS = 4;
constexpr int RECORD_WALKS = 5;
constexpr int RECORD_BATTER_STRIKEOUTS = 6;
constexpr int RECORD_WINS = 7;
constexpr int RECORD_ERA = 8;
constexpr int RECORD_PITCHER_STRIKEOUTS = 9;
constexpr int RECORD_SAVES = 10;
constexpr int RECORD_WALKS_ALLOWED = 11;
constexpr int RECORD_LOSSES = 12;

// Least at-bats and innings (x 10) for the average and ERA records.
constexpr int SEASON_RECORD_AT_BATS = 503;
constexpr int SEASON_RECORD_INNINGS = 1620;
constexpr int CAREER_RECORD_AT_BATS = 4000;
constexpr int CAREER_RECORD_INNINGS = 16000;

struct __attribute__((packed)) RecordBookEntry {
    char holder[24]; // first name, a blank, last name
    char team[15];
    std::int32_t year;
    std::int32_t value; // counts; batting average x 1000; ERA x 100
    char previous_holder[24];
    char previous_team[15];
    std::int32_t previous_year;
    std::int32_t previous_value;
};

// 94 bytes an entry (the data kit's template names the same size RECORD_BOOK_ENTRY_SIZE).
static_assert(sizeof(RecordBookEntry) == 94);
static_assert(offsetof(RecordBookEntry, holder) == 0);
static_assert(offsetof(RecordBookEntry, team) == 24);
static_assert(offsetof(RecordBookEntry, year) == 39);
static_assert(offsetof(RecordBookEntry, value) == 43);
static_assert(offsetof(RecordBookEntry, previous_holder) == 47);
static_assert(offsetof(RecordBookEntry, previous_team) == 71);
static_assert(offsetof(RecordBookEntry, previous_year) == 86);
static_assert(offsetof(RecordBookEntry, previous_value) == 90);

// "teams35\<universe>\records.use" of the current universe, or nothing without a universe
// whose directory name can be a path.
std::optional<std::string> record_book_path();

// Entry n (0..25) of the record book: 1 when read; 0 when the book cannot be read or n is
// out of range (the entry is then untouched).
int read_record(RecordBookEntry& entry, int n);
// Replaces entry n of an existing record book (the whole file is rewritten atomically): 1
// when written, 0 when the book does not exist, n is out of range or the write fails.
int write_record(const RecordBookEntry& entry, int n);

// Moves the entry's holder, team, year and value to its previous record and makes the new
// holder the record holder in the given year.
void replace_record(RecordBookEntry& entry, std::string_view holder, std::string_view team,
                    int year, std::int32_t value);

// A player's figure in season-record category n (0..12) and whether it may count at all (the
// average and ERA need enough at-bats or innings), from a season record, both splits.
std::int32_t season_record_figure(const PlayerRecord& season, int n);
bool season_record_eligible(const PlayerRecord& season, int n);
// Whether the figure beats the record value in category n: more, or for the ERA less.
bool beats_record(int n, std::uint32_t figure, std::uint32_t record);

// Checks the 13 season records against the simulated season (block 1) of every player of the
// cached teams and writes each record that was broken. Without a record book nothing changes.
void check_season_records();

// The career record of a player who retires now: his career block with his final season
// (the simulated block) added in, which the career block does not hold yet at the year end.
// The identity (names, years in the majors, position) stays the career block's.
void career_with_final_season(const TeamRecord& team, int slot, PlayerRecord& out);

// Checks the career batting-average and ERA records against a career record of a player of
// the team (the holder's name from the record, the team's name from team_name) and writes
// each one broken.
void check_career_record_of(const PlayerRecord& career, std::string_view team_name);
// The same for the player of the slot retiring from the team: his career including the
// final season. Called for each retiring player before he leaves the team.
void check_career_records(const TeamRecord& team, int slot);

// ---- year-in-review lists -------------------------------------------------------------------

constexpr std::size_t REVIEW_LINE_SIZE = 100; // 99 characters and the NUL
constexpr int REVIEW_RECORD_LINES = 15;
constexpr int REVIEW_RETIRED_LINES = 255;

using ReviewLine = std::array<char, REVIEW_LINE_SIZE>;
extern std::array<ReviewLine, REVIEW_RECORD_LINES> season_record_lines;
extern std::array<ReviewLine, REVIEW_RECORD_LINES> career_record_lines;
extern std::array<ReviewLine, REVIEW_RETIRED_LINES> retired_player_lines;

// The text of a record-book line of category n (0..12), cut at 99 characters.
void format_record_line(const RecordBookEntry& entry, int n, ReviewLine& line);

// Season records set this season or the last one, career records set at the last year end:
// one line each, in category order. Returns the line count.
int list_season_records();
int list_career_records();
// The first 255 entries of "retired.pla": returns their count (0 without the file).
int list_retired_players();

} // namespace vellamore
