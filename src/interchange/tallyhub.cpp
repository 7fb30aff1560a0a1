/*
 * Builds a new universe of 28 teams from one text file of statistics in fixed columns.
 * import_tallyhub_file sets up blank records, read_tallyhub_sections fills the teams from the
 * batting, pitching and fielding sections in that order, and the result goes to a new directory
 * that is removed again if a write fails. A Reading carries the state shared by the sections: the
 * draw that splits each player's totals by opposing hand, and the mark that he is complete. What
 * the file does not give is estimated or defaulted in finish_tallyhub_player, which is to run once
 * per player.
 */
#include "interchange/tallyhub.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "editor/colors.h"
#include "editor/newuniv.h"
#include "engine/backgame.h"
#include "engine/initgame.h"
#include "generic/random.h"
#include "interchange/leagueview.h"
#include "model/aging.h"
#include "model/averages.h"
#include "model/fixed_text.h"
#include "model/ratings.h"
#include "model/roster.h"
#include "model/utility.h"
#include "platform/files.h"
#include "season/schedule.h"

namespace vellamore {

// The row index, not the file's own team number, identifies a team everywhere after the lookup: it
// is the file stem and the input of tallyhub_team_code. Rows 0 to 13 are the first league and 14
// to 27 the second, each in divisions of 5, 5 and 4 rows, and init_tallyhub_league depends on that
// order. Number 10 in the file, for example, is row 3, "NYA".
const std::array<TallyhubTeam, TALLYHUB_TEAMS> tallyhub_teams = {{
    {1, "BAL", "Baltimore", 0},      {2, "BOS", "Boston", 0},
    {6, "DET", "Detroit", 0},        {10, "NYA", "New York A", 0},
    {14, "TOR", "Toronto", 1},       {4, "CHA", "Chicago A", 0},
    {5, "CLE", "Cleveland", 0},      {7, "KC", "Kansas City", 0},
    {8, "MIL", "Milwaukee", 0},      {9, "MIN", "Minnesota", 1},
    {3, "CAL", "California", 0},     {11, "OAK", "Oakland", 0},
    {12, "SEA", "Seattle", 1},       {13, "TEX", "Texas", 0},
    {15, "ATL", "Atlanta", 0},       {28, "FLA", "Florida", 0},
    {20, "MON", "Montreal", 0},      {21, "NYN", "New York N", 0},
    {22, "PHI", "Philadelphia", 0},  {16, "CHN", "Chicago N", 0},
    {17, "CIN", "Cincinnati", 0},    {18, "HOU", "Houston", 1},
    {23, "PIT", "Pittsburgh", 0},    {24, "STL", "St. Louis", 0},
    {27, "COL", "Colorado", 0},      {19, "LA", "Los Angeles", 0},
    {25, "SD", "San Diego", 0},      {26, "SF", "San Francisco", 0},
}};

namespace {

constexpr int LAST_NAME_WIDTH = 12;
constexpr int POSITION_FIELDS = 10;
constexpr std::uint8_t DH_POSITION = 9;
// Lies outside the positions 0 to 9, so it can mark a choice not made yet.
constexpr std::uint8_t NO_POSITION = 255;
constexpr int FULL_SEASON = 162;
constexpr int PLAYER_SLOT_NONE = -1;

// Putouts and assists per 162 games at P, C, 1B, 2B, 3B, SS, LF, CF, RF, DH.
constexpr int ESTIMATED_PUTOUTS[POSITION_FIELDS] = {29, 657, 982, 233, 82, 189, 193, 300, 206, 0};
constexpr int ESTIMATED_ASSISTS[POSITION_FIELDS] = {60, 56, 83, 317, 218, 352, 4, 5, 8, 0};

// The file as text mode gives it (carriage returns dropped), read as a buffer of `room` bytes
// takes lines: up to room - 1 characters, a newline ending the piece.
class LineReader {
  public:
    explicit LineReader(std::string text) : text_(std::move(text)) {
        std::erase(text_, '\r');
    }
    // A line longer than room - 1 characters comes back in several pieces, each taken as a line by
    // the callers. The room must be at least 2, or the position would never advance. The returned
    // view points into text_, so it is good only while the reader lives.
    bool next(std::size_t room, std::string_view& line) {
        if (at_ >= text_.size()) return false;
        std::size_t end = at_;
        while (end < text_.size() && end - at_ < room - 1) {
            if (text_[end++] == '\n') break;
        }
        line = std::string_view(text_).substr(at_, end - at_);
        at_ = end;
        return true;
    }

  private:
    std::string text_;
    std::size_t at_ = 0;
};

bool starts_ignoring_case(std::string_view line, std::string_view start) {
    return line.size() >= start.size() && same_name_ignoring_case(line.substr(0, start.size()), start);
}

// The section loops consume this line, so the next find_section starts behind it. A section
// without it runs to the end of the text, and no later section is found.
bool section_end(std::string_view line) { return starts_ignoring_case(line, "End of File"); }

// Skips to the line after the header; false when the file ends first.
bool find_section(LineReader& reader, const char* header) {
    // The header passed in must have at least TALLYHUB_HEADER_WIDTH characters, because that many
    // are taken from the pointer without looking for its end.
    std::string_view line;
    while (reader.next(TALLYHUB_HEADER_LINE_ROOM, line)) {
        if (starts_ignoring_case(line, std::string_view(header, TALLYHUB_HEADER_WIDTH))) return true;
    }
    return false;
}

// What one reading keeps per team and slot: the player's split draw (-1 none yet) and whether a
// fielding line completed him; and per team the batters and pitchers taken.
struct Reading {
    // A reference to the caller's array, which therefore has to outlive the reading.
    const std::array<TeamRecord*, TALLYHUB_TEAMS>& teams;
    std::array<std::array<int, TEAM_PLAYER_SLOTS>, TALLYHUB_TEAMS> split_draw;
    std::array<std::array<bool, TEAM_PLAYER_SLOTS>, TALLYHUB_TEAMS> completed{};
    // Set back to zero at the start of the batting and of the pitching section, so the two limits
    // are counted separately.
    std::array<int, TALLYHUB_TEAMS> taken{};

    explicit Reading(const std::array<TeamRecord*, TALLYHUB_TEAMS>& t) : teams(t) {
        for (auto& row : split_draw) row.fill(-1);
    }
};

// The team number stands in columns 18 and 19. Blank columns read as 0, which no row of the table
// has, so such a line counts as an unknown team.
std::uint8_t team_index_of_line(std::string_view line) {
    return tallyhub_team_index(read_column_number(line, 18, 2));
}

// Element 1 (against right-handers) gets (r mod 40 + 30) percent of the total.
// The pair is named by its offset in the record (packed fields cannot be bound).
void put_split(PlayerRecord& player, std::size_t pair_offset, std::uint32_t total, int draw) {
    // The draw gives 30 to 69 percent. With a total of 500 and a draw of 1234, 1234 mod 40 is 34,
    // so 64 percent or 320 goes to element 1 and the remaining 180 to element 0. Taking element 0
    // as the rest keeps the sum exact. One draw serves all of a player's pairs, so hits cannot
    // exceed at-bats on one side when they do not in total.
    const std::uint32_t right = total * static_cast<std::uint32_t>(draw % 40 + 30) / 100;
    const std::uint16_t pair[2] = {static_cast<std::uint16_t>(total - right),
                                   static_cast<std::uint16_t>(right)};
    std::memcpy(reinterpret_cast<std::uint8_t*>(&player) + pair_offset, pair, sizeof pair);
}

std::uint16_t column16(std::string_view line, int first, int width) {
    return static_cast<std::uint16_t>(read_column_number(line, first, width));
}

void read_batting_columns(std::string_view line, PlayerRecord& p, int draw) {
    p.games = column16(line, 21, 3);
    put_split(p, offsetof(PlayerRecord, at_bats), read_column_number(line, 25, 3), draw);
    p.runs = column16(line, 29, 3);
    put_split(p, offsetof(PlayerRecord, hits), read_column_number(line, 33, 3), draw);
    put_split(p, offsetof(PlayerRecord, doubles), read_column_number(line, 36, 2), draw);
    put_split(p, offsetof(PlayerRecord, triples), read_column_number(line, 38, 2), draw);
    put_split(p, offsetof(PlayerRecord, home_runs), read_column_number(line, 40, 2), draw);
    p.runs_batted_in = column16(line, 46, 3);
    // Two neighbouring columns of the file are added into this one field.
    p.sacrifice_bunts =
        static_cast<std::uint16_t>(read_column_number(line, 50, 2) + read_column_number(line, 52, 2));
    put_split(p, offsetof(PlayerRecord, walks), read_column_number(line, 56, 3), draw);
    put_split(p, offsetof(PlayerRecord, strikeouts), read_column_number(line, 61, 3), draw);
    p.stolen_bases = column16(line, 64, 3);
    p.caught_stealing = column16(line, 67, 2);
    // Errors and double plays go to element 0, the main position, for now; estimate_fielding moves
    // them if that position turns out to be the designated hitter.
    p.errors[0] = column16(line, 69, 2);
    p.double_plays[0] = column16(line, 71, 3);
}

// The pitching columns; the games also count as games pitched.
void read_pitching_columns(std::string_view line, PlayerRecord& p, int draw) {
    p.wins = column16(line, 20, 2);
    p.losses = column16(line, 22, 2);
    p.saves = column16(line, 24, 2);
    p.pitcher_games = column16(line, 26, 2);
    p.games_started = column16(line, 28, 2);
    p.complete_games = column16(line, 30, 2);
    p.shutouts = column16(line, 36, 2);
    // Stored as whole innings times ten plus the digit in column 46; column 45 between them is
    // skipped. 200 and 1 become 2001.
    p.innings_pitched =
        static_cast<std::uint16_t>(10 * read_column_number(line, 42, 3) + read_column_number(line, 46, 1));
    put_split(p, offsetof(PlayerRecord, faced), read_column_number(line, 47, 4), draw);
    put_split(p, offsetof(PlayerRecord, hits_allowed), read_column_number(line, 51, 3), draw);
    p.runs_allowed = column16(line, 54, 3);
    p.earned_runs = column16(line, 57, 3);
    put_split(p, offsetof(PlayerRecord, home_runs_allowed), read_column_number(line, 60, 2), draw);
    put_split(p, offsetof(PlayerRecord, walks_allowed), read_column_number(line, 68, 3), draw);
    put_split(p, offsetof(PlayerRecord, strikeouts_pitched), read_column_number(line, 73, 3), draw);
    p.wild_pitches = column16(line, 76, 2);
    p.balks = column16(line, 78, 2);
}

// The columns read here name no pitches, so every pitcher gets the same four.
void set_pitcher_repertoire(PlayerRecord& p) {
    set_player_pitch_type(p, 1, 0); // fastball
    set_player_pitch_type(p, 2, 1); // curve
    set_player_pitch_type(p, 3, 2); // change-up
    set_player_pitch_type(p, 4, 4); // slider
}

// Slots are filled from the front, which keeps the used ones together; find_named_player relies on
// this when it stops at the first gap.
int first_empty_slot(const TeamRecord& team) {
    for (int slot = 0; slot < TEAM_PLAYER_SLOTS; ++slot) {
        if (!player_present(team.players[PLAYER_BLOCK_HISTORICAL][slot])) return slot;
    }
    return PLAYER_SLOT_NONE;
}

// The first slot of block 0 holding the named player (names compared ignoring case); the
// search stops at the first empty slot.
int find_named_player(const TeamRecord& team, const PlayerRecord& named) {
    // The names compared are a last name and at most one initial, so two teammates who share both
    // cannot be told apart and the earlier slot is taken.
    for (int slot = 0; slot < TEAM_PLAYER_SLOTS; ++slot) {
        const PlayerRecord& p = team.players[PLAYER_BLOCK_HISTORICAL][slot];
        if (!player_present(p)) return PLAYER_SLOT_NONE;
        if (same_name_ignoring_case(field_text(p.last_name), field_text(named.last_name)) &&
            same_name_ignoring_case(field_text(p.first_name), field_text(named.first_name)))
            return slot;
    }
    return PLAYER_SLOT_NONE;
}

void make_blank_player(PlayerRecord& p, std::uint8_t position) {
    p.position = position;
    p.second_position = position;
    clear_player_record(p);
}

// Each accepted line takes the first empty slot of its team. Lines beyond the team's limit, or for
// a full team, are passed over while the loop goes on for the other teams.
void read_batting_section(LineReader& reader, Reading& reading) {
    reading.taken.fill(0);
    std::string_view line;
    while (reader.next(TALLYHUB_DATA_LINE_ROOM, line) && !section_end(line)) {
        if (!tallyhub_player_line(line)) continue;
        const std::uint8_t index = team_index_of_line(line);
        // The index needs no range check, because tallyhub_player_line has already turned away
        // unknown teams.
        TeamRecord& team = *reading.teams[index];
        const int slot = first_empty_slot(team);
        if (slot == PLAYER_SLOT_NONE || reading.taken[index] >= TALLYHUB_BATTERS_PER_TEAM) continue;
        const int draw = random_below(3000);
        ++reading.taken[index];
        PlayerRecord& p = team.players[PLAYER_BLOCK_HISTORICAL][slot];
        make_blank_player(p, 1);
        read_tallyhub_name(line, p);
        random_bats_throws(p);
        read_batting_columns(line, p, draw);
        default_batted_balls(p);
        p.team_code = tallyhub_team_code(index);
        p.position = 1;
        p.second_position = 1;
        // A batter who never came to the plate gives his slot and his count back. His draw is not
        // stored, so the next player in the slot starts without one.
        if (bat_plate_appearances(p, SPLIT_TOTAL) == 0) {
            std::memset(&p, 0, sizeof p);
            --reading.taken[index];
            continue;
        }
        reading.split_draw[index][slot] = draw;
    }
}

// A pitcher who has a batting record on his team gets his pitching line in that record.
void read_pitching_section(LineReader& reader, Reading& reading) {
    reading.taken.fill(0);
    std::string_view line;
    while (reader.next(TALLYHUB_DATA_LINE_ROOM, line) && !section_end(line)) {
        if (!tallyhub_player_line(line)) continue;
        const std::uint8_t index = team_index_of_line(line);
        TeamRecord& team = *reading.teams[index];
        if (reading.taken[index] >= TALLYHUB_PITCHERS_PER_TEAM) continue;
        PlayerRecord named{};
        read_tallyhub_name(line, named);
        const int batter = find_named_player(team, named);
        const int slot = batter != PLAYER_SLOT_NONE ? batter : first_empty_slot(team);
        if (slot == PLAYER_SLOT_NONE) continue;
        // A batter's own draw is used again, so his pitching is split in the same proportion as
        // his batting.
        int draw = reading.split_draw[index][slot];
        if (batter == PLAYER_SLOT_NONE || draw < 0) draw = random_below(3000);
        // The line is first read into a scratch record, so that a pitcher without innings is
        // dropped before any slot or count changes. The second reading below uses the same draw
        // and gives the same numbers.
        PlayerRecord pitched{};
        read_pitching_columns(line, pitched, draw);
        if (pitched.innings_pitched == 0) continue;
        ++reading.taken[index];
        PlayerRecord& p = team.players[PLAYER_BLOCK_HISTORICAL][slot];
        if (batter == PLAYER_SLOT_NONE) {
            make_blank_player(p, 0);
            read_tallyhub_name(line, p);
            p.team_code = tallyhub_team_code(index);
            reading.split_draw[index][slot] = draw;
        }
        // A batter who pitched keeps the larger of his two game counts.
        if (pitched.pitcher_games > p.games) p.games = pitched.pitcher_games;
        read_pitching_columns(line, p, draw);
        set_pitcher_repertoire(p);
        // Only new records become pitchers here. A batter who also pitched keeps his position
        // until his fielding line is read.
        if (batter == PLAYER_SLOT_NONE) {
            p.position = 0;
            p.second_position = 0;
        }
    }
}

void read_fielding_section(LineReader& reader, Reading& reading) {
    std::string_view line;
    while (reader.next(TALLYHUB_DATA_LINE_ROOM, line) && !section_end(line)) {
        if (!tallyhub_player_line(line)) continue;
        const std::uint8_t index = team_index_of_line(line);
        TeamRecord& team = *reading.teams[index];
        PlayerRecord named{};
        read_tallyhub_name(line, named);
        const int slot = find_named_player(team, named);
        // The first fielding line for a name counts. A second one would run finish_tallyhub_player
        // again on figures that are already finished.
        if (slot == PLAYER_SLOT_NONE || reading.completed[index][slot]) continue;
        std::uint32_t games[POSITION_FIELDS];
        // Ten fields of three columns follow from column 20, pitcher in 20 to 22 and designated
        // hitter in 47 to 49. Only the low byte is kept, so counts up to 255 pass unchanged.
        for (int i = 0; i < POSITION_FIELDS; ++i) games[i] = read_column_number(line, 20 + 3 * i, 3) & 0xff;
        choose_tallyhub_positions(games, team.players[PLAYER_BLOCK_HISTORICAL][slot]);
        finish_tallyhub_player(team, slot);
        reading.completed[index][slot] = true;
    }
}

// Players no fielding line completed are completed as they stand, so that every slot used in
// block 0 is used in all five blocks.
void complete_the_rest(Reading& reading) {
    for (int index = 0; index < TALLYHUB_TEAMS; ++index) {
        for (int slot = 0; slot < TEAM_PLAYER_SLOTS; ++slot) {
            if (reading.completed[index][slot]) continue;
            if (!team_slot_used(*reading.teams[index], slot)) continue;
            finish_tallyhub_player(*reading.teams[index], slot);
            reading.completed[index][slot] = true;
        }
    }
}

// Scales the full-season tables by the games played. A shortstop with 81 games gets 189 * 81 / 162
// = 94 putouts and 176 assists. Element 0 belongs to the main position and element 1 to the
// second.
void estimate_fielding(PlayerRecord& p) {
    int estimating = p.position;
    int k = 0;
    // A designated hitter does not field, so his errors and double plays move to element 1 and the
    // estimate is made for his second position. A second run would copy the zeros just left in
    // element 0 over them.
    if (p.position == DH_POSITION) {
        estimating = p.second_position;
        k = 1;
        p.errors[1] = p.errors[0];
        p.errors[0] = 0;
        p.double_plays[1] = p.double_plays[0];
        p.double_plays[0] = 0;
    }
    p.putouts[0] = 0;
    p.assists[0] = 0;
    // Guards the table lookups against a position outside the ten; such a player gets the zeros of
    // the last entry.
    if (estimating >= POSITION_FIELDS) estimating = DH_POSITION;
    const int games = p.games;
    p.putouts[k] = static_cast<std::uint16_t>(ESTIMATED_PUTOUTS[estimating] * games / FULL_SEASON);
    p.assists[k] = static_cast<std::uint16_t>(ESTIMATED_ASSISTS[estimating] * games / FULL_SEASON);
    const int errors = p.errors[k];
    // Keeps errors to at most a tenth of putouts plus assists. With 30 errors the shortstop's 270
    // is below 300, so each figure rises by 150, to 244 and 326.
    if (p.putouts[k] + p.assists[k] < 10 * errors) {
        p.putouts[k] = static_cast<std::uint16_t>(p.putouts[k] + 5 * errors);
        p.assists[k] = static_cast<std::uint16_t>(p.assists[k] + 5 * errors);
    }
    // A different second position in the field gets a third of the main one's figures: 94 and 176
    // give 31 and 58.
    if (k == 0 && p.second_position != DH_POSITION && p.second_position != p.position) {
        p.putouts[1] = static_cast<std::uint16_t>(p.putouts[0] / 3);
        p.assists[1] = static_cast<std::uint16_t>(p.assists[0] / 3);
    }
}

// Applies to anyone with catcher as either position, so the positions must be final. Between a
// half and a quarter of the attempts are caught: 100 attempts and a divisor of 3 give 33.
void estimate_catcher_steals(PlayerRecord& p) {
    if (p.position != 1 && p.second_position != 1) return;
    const int attempts = 20 + random_below(150);
    p.steal_attempts_against = static_cast<std::uint16_t>(attempts);
    const int divisor = 2 + random_below(3);
    p.runners_caught = static_cast<std::uint16_t>(attempts / divisor);
}

void set_identity_defaults(PlayerRecord& p) {
    p.record_year = TALLYHUB_YEAR;
    p.age = 25;
    p.birth_year = 1969;
    p.legacy_value = 1000;
    p.experience = 3;
    p.player_id = PLAYER_ID_NONE;
    p.rating_mode = 0;
    p.month_availability = AVAILABLE_ALL_SEASON;
}

// league_index is ten times the division plus the place in it, while team_index is the table row.
// The stem written here must equal the file_stem of init_tallyhub_team, under which the team file
// is stored.
void put_league_team(LeagueRecord& league, int league_index, unsigned team_index) {
    const TallyhubTeam& row = tallyhub_teams[team_index];
    set_field_text(league.team_names[league_index], row.name);
    set_field_text(league.team_abbreviations[league_index], row.abbreviation);
    set_field_text(league.team_stems[league_index], std::to_string(team_index));
    league.closed_park[league_index] = row.closed_park;
}

// Owns the records and offers them as the plain pointers that the reading functions take; the
// pointers die with this object.
struct TallyhubTeams {
    std::array<std::unique_ptr<TeamRecord>, TALLYHUB_TEAMS> owned;
    std::array<TeamRecord*, TALLYHUB_TEAMS> pointers{};
    TallyhubTeams() {
        for (int i = 0; i < TALLYHUB_TEAMS; ++i) {
            owned[i] = std::make_unique<TeamRecord>();
            pointers[i] = owned[i].get();
        }
    }
};

void init_tallyhub_universe(UniverseRecord& universe) {
    set_field_text(universe.display_name, TALLYHUB_UNIVERSE_NAME);
    for (int i = 0; i < TALLYHUB_TEAMS; ++i) set_field_text(universe.team_pool[i], std::to_string(i));
    universe.source_year = TALLYHUB_YEAR;
    universe.gm_start_year = TALLYHUB_YEAR;
    universe.season_year = TALLYHUB_YEAR;
    universe.leagues_in_use = 2;
    // These sizes must agree with the ones init_tallyhub_league gives each league.
    for (auto& league : universe.division_teams) {
        league[0] = 5;
        league[1] = 4;
        league[2] = 5;
    }
    init_tallyhub_league(universe.leagues[0], 0);
    init_tallyhub_league(universe.leagues[1], 1);
}

} // namespace

std::uint8_t tallyhub_team_index(unsigned number) {
    for (unsigned i = 0; i < TALLYHUB_TEAMS; ++i) {
        if (tallyhub_teams[i].number == number) return static_cast<std::uint8_t>(i);
    }
    return TALLYHUB_UNKNOWN_TEAM;
}

// The code is 32 for the second league, plus ten times the division, plus the place in it. Rows 5
// to 9 are the third division, 20 to 24, and rows 10 to 13 the second, so row 6 gives 21, row 19
// gives 52 and row 26 gives 44. An index above 27 gives 0, which is also the code of row 0.
std::uint8_t tallyhub_team_code(unsigned index) {
    if (index <= 4 || (index >= 10 && index <= 13)) return static_cast<std::uint8_t>(index);
    if (index <= 9) return static_cast<std::uint8_t>(index + 15);
    if (index <= 18 || (index >= 24 && index <= 27)) return static_cast<std::uint8_t>(index + 18);
    if (index <= 23) return static_cast<std::uint8_t>(index + 33);
    return 0;
}

// Columns count from 1. Characters other than digits are passed over and do not end the number, so
// " 45" is 45 and "1 2" is 12. Blank columns, or columns past the end of the line, give 0.
std::uint32_t read_column_number(std::string_view line, int first_column, int width) {
    std::uint32_t value = 0;
    for (int column = first_column; column < first_column + width; ++column) {
        const std::size_t at = static_cast<std::size_t>(column - 1);
        if (at >= line.size()) break;
        const char c = line[at];
        if (c >= '0' && c <= '9') value = value * 10 + static_cast<std::uint32_t>(c - '0');
    }
    return value;
}

void read_tallyhub_name(std::string_view line, PlayerRecord& player) {
    if (!line.empty() && line.back() == '\n') line.remove_suffix(1);
    const std::string_view head = line.substr(0, LAST_NAME_WIDTH);
    const std::size_t comma = head.find(',');
    set_field_text(player.last_name, comma == std::string_view::npos ? head : head.substr(0, comma));
    player.first_name[0] = 0;
    // The initial is expected two places after the comma, behind a blank: "SMITH, J" has its comma
    // at 5 and the J at 7, giving "J.". Without a capital letter there the first name stays empty.
    if (comma != std::string_view::npos && comma < LAST_NAME_WIDTH - 1 && comma + 2 < line.size()) {
        const char initial = line[comma + 2];
        if (initial >= 'A' && initial <= 'Z') {
            const char first[3] = {initial, '.', 0};
            set_field_text(player.first_name, first);
        }
    }
}

bool tallyhub_player_line(std::string_view line) {
    return !line.empty() && line[0] >= 'A' && line[0] <= 'Z' &&
           team_index_of_line(line) != TALLYHUB_UNKNOWN_TEAM;
}

void random_bats_throws(PlayerRecord& player) {
    const int side = random_below(1000);
    // Out of 1000 values, 0 to 265 give 0, 266 to 930 give 1 and the rest give 2. If the player
    // ends up as a pitcher, pitcher_hands_from_splits replaces both hands.
    set_player_bats(player, static_cast<std::uint8_t>(side <= 265 ? 0 : (side <= 930 ? 1 : 2)));
    const int hand = random_below(1000);
    set_player_throws(player, hand > 202 ? 1 : 0);
}

void default_batted_balls(PlayerRecord& p) {
    // A negative count is raised to 0, as it would wrap around in the unsigned fields. 401 balls
    // make 200 on the ground, 100 of them pulled and 50 opposite, and the 201 in the air also give
    // 100 and 50.
    const int balls = std::max(bat_balls_in_play(p), 0);
    p.ground_balls = static_cast<std::uint16_t>(balls / 2);
    p.ground_balls_pulled = static_cast<std::uint16_t>(p.ground_balls / 2);
    p.ground_balls_opposite = static_cast<std::uint16_t>(p.ground_balls / 4);
    p.fly_balls_pulled = static_cast<std::uint16_t>((balls - p.ground_balls) / 2);
    p.fly_balls_opposite = static_cast<std::uint16_t>((balls - p.ground_balls) / 4);
}

void default_induced_batted_balls(PlayerRecord& p) {
    const int balls = std::max(pit_balls_in_play(p), 0);
    p.ground_balls_induced = static_cast<std::uint16_t>(balls / 2);
    p.ground_balls_induced_pulled = static_cast<std::uint16_t>(p.ground_balls_induced / 2);
    p.ground_balls_induced_opposite = static_cast<std::uint16_t>(p.ground_balls_induced / 4);
    p.fly_balls_induced_pulled = static_cast<std::uint16_t>((balls - p.ground_balls_induced) / 2);
    p.fly_balls_induced_opposite = static_cast<std::uint16_t>((balls - p.ground_balls_induced) / 4);
}

void pitcher_hands_from_splits(PlayerRecord& p) {
    // A pitcher who lets left-handers reach base more often is taken for a right-hander; equal
    // rates make him left-handed.
    const bool right = pit_opp_on_base(p, SPLIT_VS_LEFT) > pit_opp_on_base(p, SPLIT_VS_RIGHT);
    set_player_bats(p, right ? 1 : 0);
    set_player_throws(p, right ? 1 : 0);
}

void choose_tallyhub_positions(const std::uint32_t (&games)[10], PlayerRecord& player) {
    std::uint8_t best = NO_POSITION;
    std::uint8_t second = NO_POSITION;
    std::uint32_t best_games = 0;
    std::uint32_t second_games = 0;
    // A single game as pitcher decides both positions, whatever else he played.
    if (games[0] > 0) {
        best = second = 0;
    } else {
        for (std::uint8_t position = 0; position < POSITION_FIELDS; ++position) {
            // Strict comparisons let the earlier position win a tie. With 10 games at catcher and
            // 40 each at first and third base, first base becomes the main position and third base
            // the second, pushing catcher out.
            if (games[position] > best_games) {
                second = best;
                second_games = best_games;
                best = position;
                best_games = games[position];
            } else if (games[position] > second_games) {
                second = position;
                second_games = games[position];
            }
        }
    }
    // Without any games the player keeps the position he came with. If he played just one
    // position, it becomes his second as well.
    if (best != NO_POSITION) player.position = best;
    player.second_position = second != NO_POSITION ? second : player.position;
}

// The positions and all columns must be in place beforehand, since the estimates and the hands are
// worked out from them. The copies come last so that the other blocks receive the finished record:
// the career and playing blocks whole, the ratings block his identity and converted ratings, the
// simulated block his identity alone.
void finish_tallyhub_player(TeamRecord& team, int slot) {
    PlayerRecord& p = team.players[PLAYER_BLOCK_HISTORICAL][slot];
    default_batted_balls(p);
    default_induced_batted_balls(p);
    compute_player_ratings(p);
    sanitise_player_ratings(p);
    set_identity_defaults(p);
    estimate_fielding(p);
    estimate_catcher_steals(p);
    if (p.position == 0) pitcher_hands_from_splits(p);
    copy_player_identity(p, team.players[PLAYER_BLOCK_SIMULATED][slot]);
    PlayerRecord& ratings = team.players[PLAYER_BLOCK_RATINGS][slot];
    copy_player_identity(p, ratings);
    stats_to_ratings(p, ratings);
    team.players[PLAYER_BLOCK_CAREER][slot] = p;
    team.players[PLAYER_BLOCK_PLAYING][slot] = p;
}

void init_tallyhub_league(LeagueRecord& league, int which) {
    std::memset(&league, 0, sizeof league);
    const char* name = which == 0 ? "A" : "N";
    set_field_text(league.name, name);
    set_field_text(league.abbreviation, name);
    league.designated_hitter = which == 0 ? 1 : 0;
    league.division_teams[0] = 5;
    league.division_teams[1] = 4;
    league.division_teams[2] = 5;
    const unsigned base = which == 0 ? 0 : 14;
    for (int i = 0; i <= 4; ++i) put_league_team(league, i, base + static_cast<unsigned>(i));
    for (int i = 10; i <= 13; ++i) put_league_team(league, i, base + static_cast<unsigned>(i));
    // The third division sits at 20 to 24 but its rows follow the first division directly, hence
    // the 15: in the second league, place 20 is row 14 + 20 - 15 = 19.
    for (int i = 20; i <= 24; ++i) put_league_team(league, i, base + static_cast<unsigned>(i) - 15);
    for (ScheduleEntry& entry : league.schedule) clear_schedule_entry(entry);
}

void init_tallyhub_team(TeamRecord& team, unsigned index) {
    std::memset(&team, 0, sizeof team);
    const TallyhubTeam& row = tallyhub_teams[index];
    set_field_text(team.name, row.name);
    set_field_text(team.home_town, row.name);
    set_field_text(team.abbreviation, row.abbreviation);
    set_field_text(team.file_stem, std::to_string(index));
    team.team_code = tallyhub_team_code(index);
    // League and division are derived from the code, so it has to be set first.
    team.league = static_cast<std::uint8_t>(team_code_league(team.team_code));
    team.division = static_cast<std::uint8_t>(team_code_division(team.team_code));
    set_field_text(team.stadium, DEFAULT_PARK_KEY);
    team.human_managed = 0;
    std::memset(team.manager_profile, MANAGER_PROFILE_DEFAULT, sizeof team.manager_profile);
    std::memset(team.gm.scouting_emphasis, 30, sizeof team.gm.scouting_emphasis);
    set_primary_colors(team, 0);
    set_secondary_colors(team, 0);
}

bool read_tallyhub_sections(std::string_view path,
                            const std::array<TeamRecord*, TALLYHUB_TEAMS>& teams) {
    const auto size = host::file_size(path);
    if (!size) return false;
    std::string text(*size, '\0');
    if (!host::read_exact(path, text.data(), text.size())) return false;
    LineReader reader(std::move(text));
    Reading reading(teams);
    // The reader only moves forward, so the sections must stand in this order, and a missing one
    // also loses those after it. The result is still true: it says that the file was read, not
    // that players were found.
    if (find_section(reader, TALLYHUB_BATTING_HEADER)) {
        read_batting_section(reader, reading);
        if (find_section(reader, TALLYHUB_PITCHING_HEADER)) {
            read_pitching_section(reader, reading);
            if (find_section(reader, TALLYHUB_FIELDING_HEADER)) read_fielding_section(reader, reading);
        }
    }
    complete_the_rest(reading);
    return true;
}

bool import_tallyhub_file(std::string_view path, std::string& message) {
    TallyhubTeams teams;
    auto universe = std::make_unique<UniverseRecord>();
    init_tallyhub_universe(*universe);
    for (unsigned i = 0; i < TALLYHUB_TEAMS; ++i) init_tallyhub_team(*teams.pointers[i], i);
    // Reading comes before the directory is made, so an unreadable file leaves nothing behind.
    if (!read_tallyhub_sections(path, teams.pointers)) {
        message = "THE FILE COULD NOT BE READ.";
        return false;
    }
    if (create_universe_directory(*universe) == NO_FREE_UNIVERSE_NUMBER) {
        message = "THERE IS NO FREE NAME\nFOR A NEW UNIVERSE.";
        return false;
    }
    // The directory name is taken from the record only after create_universe_directory has
    // succeeded.
    const std::string directory(field_text(universe->directory));
    const std::string below = "teams35\\" + directory + "\\";
    bool written = true;
    {
        LeaguesInView view(*universe);
        for (TeamRecord* team : teams.pointers) {
            // Runs before the team is written, so that its changes are in the file, and inside the
            // scope of the view on this universe's leagues.
            remanage_team(*team);
            const std::string path = below + std::string(field_text(team->file_stem)) + ".t35";
            // After one failure the remaining writes are skipped, and the directory is removed
            // below.
            written = written && host::write_file_atomic(path, team, sizeof *team);
        }
    }
    written = written && host::write_file_atomic(below + directory + ".m35", universe.get(),
                                                 sizeof *universe);
    if (!written) {
        remove_universe_directory(directory);
        message = "THE NEW UNIVERSE\nCOULD NOT BE WRITTEN.";
        return false;
    }
    message.clear();
    return true;
}

} // namespace vellamore
