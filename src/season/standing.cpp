/*
 * Ranks the teams of each division and turns the standings into short texts and colours for
 * display. Ranking rebuilds standings_order from the won and lost counts and then derives
 * games_behind from it; the display functions only read those two arrays. After results change,
 * the standings must therefore be ordered again before they are shown. Output goes to buffers
 * supplied by the caller, which need room for STANDINGS_TEXT_SIZE characters.
 */
#include "season/standing.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdio>
#include <cstring>

#include "model/fixed_text.h"
#include "model/ststrngs.h"
#include "model/team.h"

namespace vellamore {

namespace {

// Lies outside the team indexes, so it cannot be mistaken for a team, and fits one byte, so memset
// can fill the order array with it.
constexpr std::uint8_t EMPTY_POSITION = 255;
// The low ten bits, one for each of the last ten games.
constexpr std::uint16_t LAST_TEN_MASK = 0x3ff;
constexpr int LAST_TEN_GAMES = 10;

// A slot counts as used when its team stem holds text; the division counts are not consulted here.
bool index_used(const LeagueRecord& league, int index) {
    return !field_empty(league.team_stems[index]);
}

// In thousandths, rounded down: 2 wins in 3 games give 666. A team without games gets 0, the same
// as one that has only lost.
int winning_percentage(const LeagueRecord& league, int index) {
    const int wins = team_wins(league, index);
    const int games = wins + team_losses(league, index);
    return games == 0 ? 0 : wins * 1000 / games;
}

int margin(const LeagueRecord& league, int index) {
    return team_wins(league, index) - team_losses(league, index);
}

// Whether `ahead` goes in front of `behind`: a better percentage, or an equal one with a
// better margin. Teams equal in both keep their order.
bool ranks_before(const LeagueRecord& league, int ahead, int behind) {
    const int p_ahead = winning_percentage(league, ahead);
    const int p_behind = winning_percentage(league, behind);
    if (p_ahead != p_behind) return p_ahead > p_behind;
    // Separates teams whose truncated percentages agree: a team at 0-0 (margin 0) goes ahead of
    // one at 0-3 (margin -3).
    return margin(league, ahead) > margin(league, behind);
}

// Puts the team into its division's positions. The positions of a division are the used
// indexes of that division, so a division's teams fill exactly as many positions as it has
// teams.
void insert_in_division(LeagueRecord& league, int index) {
    // Integer division rounds the index down to the first index of its division.
    const int first = index / DIVISION_TEAMS * DIVISION_TEAMS;
    std::array<int, DIVISION_TEAMS> positions{};
    int count = 0;
    for (int j = first; j < first + DIVISION_TEAMS; ++j) {
        if (index_used(league, j)) positions[count++] = j;
    }
    for (int k = 0; k < count; ++k) {
        const std::uint8_t occupant = league.standings_order[positions[k]];
        // Passes over occupants the new team does not beat. Teams are inserted in index order, so
        // among full ties the lower index stays in front.
        if (occupant != EMPTY_POSITION && !ranks_before(league, index, occupant)) continue;
        // Moves the lower teams back by one, from the end so that none is overwritten early. The
        // last position is still empty at this point, because fewer than count teams have been
        // placed.
        for (int m = count - 1; m > k; --m) {
            league.standings_order[positions[m]] = league.standings_order[positions[m - 1]];
        }
        league.standings_order[positions[k]] = static_cast<std::uint8_t>(index);
        return;
    }
}

void set_games_behind(LeagueRecord& league) {
    for (int division = 0; division < DIVISIONS; ++division) {
        const int first = division * DIVISION_TEAMS;
        const std::uint8_t leader = league.standings_order[first];
        // A division whose first position is empty is skipped, and its games_behind values stay as
        // they were.
        if (leader == EMPTY_POSITION) continue;
        league.games_behind[leader] = 0;
        const int wins = team_wins(league, leader);
        const int losses = team_losses(league, leader);
        // Capped so that a count larger than a division cannot carry the loop into the next
        // division's positions.
        const int teams = std::min<int>(league.division_teams[division], DIVISION_TEAMS);
        for (int position = first + 1; position < first + teams; ++position) {
            const std::uint8_t team = league.standings_order[position];
            if (team == EMPTY_POSITION) continue;
            // Twice the games behind, which keeps half games whole. A leader at 50-30 and a team
            // at 47-32 give 3 + 2 = 5, stored as 25 tenths, or two and a half games. The value can
            // be negative because rank goes by percentage: 6-3 leads 10-6, yet the sum is -4 + 3 =
            // -1, stored as -5.
            const int behind =
                (wins - team_wins(league, team)) + (team_losses(league, team) - losses);
            league.games_behind[team] = static_cast<std::int16_t>(5 * behind);
        }
    }
}

// The team index at a standings position, or -1 for an empty position, a position outside
// 0..29 or an order byte that names no index.
int team_at(const LeagueRecord& league, int position) {
    if (position < 0 || position >= LEAGUE_TEAMS) return -1;
    const std::uint8_t index = league.standings_order[position];
    return index < LEAGUE_TEAMS ? index : -1;
}

char* won_lost_pair(int won, int lost, char* out) {
    std::snprintf(out, STANDINGS_TEXT_SIZE, "%d-%d", won, lost);
    return out;
}

char* percentage_text(const LeagueRecord& league, int index, char* out) {
    const int wins = team_wins(league, index);
    const int games = wins + team_losses(league, index);
    // A team without games shows an empty text here, although ranking treats its percentage as 0.
    if (games == 0) {
        out[0] = 0;
        return out;
    }
    return format_fixed(static_cast<std::uint32_t>(wins * 1000 / games), 3, out);
}

} // namespace

void order_standings(LeagueRecord& league) {
    // Insertion recognises free positions by this mark, so the old order has to be wiped first.
    std::memset(league.standings_order, EMPTY_POSITION, sizeof(league.standings_order));
    for (int index = 0; index < LEAGUE_TEAMS; ++index) {
        if (index_used(league, index)) insert_in_division(league, index);
    }
    // Comes last because it takes each division's leader from the finished order.
    set_games_behind(league);
}

void order_all_standings() {
    if (current_universe == nullptr) return;
    order_standings(current_universe->leagues[0]);
    order_standings(current_universe->leagues[1]);
}

int count_recent_wins(std::uint16_t bits) {
    // The mask drops the upper bits, which do not stand for games: 0x407 is reduced to 0x007 and
    // counts 3 wins.
    return std::popcount(static_cast<std::uint16_t>(bits & LAST_TEN_MASK));
}

char* games_behind_text(std::int16_t tenths, char* out) {
    // Widened to int so that the negation below also holds for the lowest 16-bit value.
    int g = tenths;
    if (g == 0) {
        std::snprintf(out, STANDINGS_TEXT_SIZE, "-");
        return out;
    }
    const char* ahead = g < 0 ? "+" : "";
    if (g < 0) g = -g;
    // The tenths are multiples of 5, so an even value is a whole number of games: 50 gives "5". An
    // odd one has a half: 25 gives 2 and the half sign, while 5 gives the sign alone, without a
    // leading 0. A negative value gets a plus in front.
    if (g % 2 == 0) {
        std::snprintf(out, STANDINGS_TEXT_SIZE, "%s%d", ahead, g / 10);
    } else if ((g - 5) / 10 == 0) {
        std::snprintf(out, STANDINGS_TEXT_SIZE, "%s%c", ahead, HALF_GAME_SIGN);
    } else {
        std::snprintf(out, STANDINGS_TEXT_SIZE, "%s%d%c", ahead, (g - 5) / 10, HALF_GAME_SIGN);
    }
    return out;
}

char* last_ten_text(std::uint16_t bits, char* out) {
    // The new-season flag overrides the result bits, which would otherwise read as ten losses when
    // clear.
    if (bits & RECENT_RESULTS_NEW_SEASON) {
        std::snprintf(out, STANDINGS_TEXT_SIZE, "-");
        return out;
    }
    const int wins = count_recent_wins(bits);
    // Each clear bit among the ten counts as a loss, so 7 set bits give "7-3".
    return won_lost_pair(wins, LAST_TEN_GAMES - wins, out);
}

// The sign tells wins from losses: 4 gives "W4", -2 gives "L2" and 0 gives a dash.
char* streak_text(std::int16_t streak, char* out) {
    if (streak > 0) {
        std::snprintf(out, STANDINGS_TEXT_SIZE, "W%d", streak);
    } else if (streak < 0) {
        std::snprintf(out, STANDINGS_TEXT_SIZE, "L%d", -static_cast<int>(streak));
    } else {
        std::snprintf(out, STANDINGS_TEXT_SIZE, "-");
    }
    return out;
}

std::uint8_t standings_column_text(const UniverseRecord& universe, int league, int position,
                                   int column, char* out) {
    // Set first, so an invalid league, an empty position or an unknown column leaves an empty text
    // rather than old buffer contents.
    out[0] = 0;
    if (league < 0 || league > 1) return STANDINGS_COLOUR;
    const LeagueRecord& record = universe.leagues[league];
    const int index = team_at(record, position);
    if (index < 0) return STANDINGS_COLOUR;

    switch (column) {
    case STANDINGS_COLUMN_NAME: {
        const std::string_view name = field_text(record.team_names[index]);
        // The name is a view that need not end in a zero byte, so its length is passed along;
        // snprintf cuts it to the buffer.
        std::snprintf(out, STANDINGS_TEXT_SIZE, "%.*s", static_cast<int>(name.size()), name.data());
        break;
    }
    case STANDINGS_COLUMN_WINS:
        std::snprintf(out, STANDINGS_TEXT_SIZE, "%d", team_wins(record, index));
        break;
    case STANDINGS_COLUMN_LOSSES:
        std::snprintf(out, STANDINGS_TEXT_SIZE, "%d", team_losses(record, index));
        break;
    case STANDINGS_COLUMN_PERCENT:
        percentage_text(record, index, out);
        break;
    case STANDINGS_COLUMN_GAMES_BEHIND: {
        const std::int16_t behind = record.games_behind[index];
        // True for the leader and for a team level with it. A magic number from 1 to
        // MAGIC_NUMBER_SHOWN replaces the dash; 0 is left to standings_row_colour.
        if (behind == 0) {
            const int magic = magic_number(universe, make_team_code(league, index));
            if (magic >= 1 && magic <= MAGIC_NUMBER_SHOWN) {
                std::snprintf(out, STANDINGS_TEXT_SIZE, "MN %d", magic);
                return STANDINGS_COLOUR_CLINCHED;
            }
        }
        games_behind_text(behind, out);
        return STANDINGS_COLOUR; // the half sign is not a letter to capitalise
    }
    case STANDINGS_COLUMN_LAST_TEN:
        last_ten_text(record.recent_results[index], out);
        break;
    case STANDINGS_COLUMN_STREAK:
        streak_text(record.streaks[index], out);
        break;
    case STANDINGS_COLUMN_HOME:
        won_lost_pair(record.home_wins[index], record.home_losses[index], out);
        break;
    case STANDINGS_COLUMN_AWAY:
        won_lost_pair(record.away_wins[index], record.away_losses[index], out);
        break;
    default:
        break;
    }
    capitalise_words_and_initials(out);
    return STANDINGS_COLOUR;
}

std::uint8_t standings_row_colour(const UniverseRecord& universe, int league, int position) {
    // Only the first position of a division can be highlighted. A negative or too large multiple
    // of DIVISION_TEAMS passes this test and is caught by team_at.
    if (league < 0 || league > 1 || position % DIVISION_TEAMS != 0) return STANDINGS_COLOUR;
    const int index = team_at(universe.leagues[league], position);
    if (index < 0) return STANDINGS_COLOUR;
    return magic_number(universe, make_team_code(league, index)) == 0 ? STANDINGS_COLOUR_CLINCHED
                                                                      : STANDINGS_COLOUR;
}

} // namespace vellamore
