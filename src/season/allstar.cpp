/*
 * Chooses two All-Star teams by scoring the players of the cached teams, and keeps the records for
 * as long as they serve as the current home and visiting teams. build_all_star_teams first gives
 * each place a position, since that decides who may take it; every cached team of a league then
 * passes through select_all_stars, where better candidates displace the holders. Headers, computer
 * management, healing and saving follow. The global team pointers refer to records owned here, so
 * free_all_star_teams must detach them before release. The functions at the end stand apart: a
 * defence rating, a plan rebuild and a count of games.
 */
#include "season/allstar.h"

#include <algorithm>
#include <memory>

#include "editor/colors.h"
#include "engine/manager.h"
#include "model/averages.h"
#include "model/fixed_text.h"
#include "model/roster.h"
#include "model/stload.h"
#include "model/universe.h"
#include "platform/files.h"
#include "season/startnew.h"

namespace vellamore {

std::uint8_t all_star_basis = 0;

namespace {

constexpr std::uint8_t NO_PLACE = 255;
// The seeded endurances 9 and 1 lie on either side of the class limit 5, so all_star_slot_fits
// sees a starter's place and a reliever's place before any real pitcher holds them.
constexpr std::uint8_t STARTER_ENDURANCE = 9;
constexpr std::uint8_t RELIEVER_ENDURANCE = 1;
constexpr std::uint8_t STARTER_CLASS_ENDURANCE = 5;
constexpr int FIRST_LEAGUE_COLORS = 12;
constexpr int SECOND_LEAGUE_COLORS = 5;
constexpr const char* ALL_STAR_STADIUM = "FENWAY";

// These own the records; home_team and visiting_team only point at them between a build and the
// next free.
std::unique_ptr<TeamRecord> all_star_home;
std::unique_ptr<TeamRecord> all_star_visitors;

int clamp_score(int value) {
    if (value >= 10000) return ALL_STAR_SCORE_MAX;
    if (value < ALL_STAR_SCORE_MIN) return ALL_STAR_SCORE_MIN;
    return value;
}

// The 2B rules of the defence bonus (also the end of the CF rules).
int second_base_bonus(int range) {
    int bonus = 0;
    if (range >= 9) bonus += (range - 8) * 50;
    // Takes back one step at 12, so ranges 9, 10, 11 and 12 give 50, 100, 150 and again 150.
    if (range == 12) bonus -= 50;
    return bonus;
}

// Adds to a hitter's score for arm and range above a threshold that depends on the position;
// nothing is taken off for poor ones. Position 7 with arm 10 and range 12 gets 100 + 150 = 250.
int defence_bonus(const PlayerRecord& player) {
    const int arm = player_arm(player);
    const int range = player_range(player);
    switch (player.position) {
    case 1: return arm > 7 ? (arm - 7) * 100 : 0;
    case 3: return second_base_bonus(range);
    case 4: {
        int bonus = range >= 9 ? (range - 8) * 50 : 0;
        if (arm > 8) bonus += (arm - 8) * 50;
        // Limits the reward for being strong in both: arm 12 and range 12 earn 200 + 200, less (24
        // - 22) * 50, which leaves 300.
        if (arm + range > 22) bonus -= (arm + range - 22) * 50;
        return bonus;
    }
    case 5: {
        int bonus = range >= 9 ? (range - 8) * 100 : 0;
        if (arm > 8) bonus += (arm - 8) * 100;
        return bonus;
    }
    case 6:
    case 8: return arm > 8 ? (arm - 8) * 100 : 0;
    case 7: return (arm > 8 ? (arm - 8) * 50 : 0) + second_base_bonus(range);
    default: return 0;
    }
}

// Slot lists of a fresh record name nobody until the computer manages the team.
void clear_slot_lists(TeamRecord& team) {
    // Player slots count from 0, so a zero left in a list would name a real player; the marker has
    // to be written out everywhere.
    team.rotation_pointer = TEAM_NO_PLAYER;
    std::fill(std::begin(team.rotation), std::end(team.rotation), TEAM_NO_PLAYER);
    std::fill(std::begin(team.long_relievers), std::end(team.long_relievers), TEAM_NO_PLAYER);
    std::fill(std::begin(team.short_relievers), std::end(team.short_relievers), TEAM_NO_PLAYER);
    team.closer = TEAM_NO_PLAYER;
    for (auto& by_dh : team.batting_orders)
        for (auto& by_hand : by_dh) std::fill(std::begin(by_hand), std::end(by_hand), TEAM_NO_PLAYER);
    for (auto& by_dh : team.bench)
        for (auto& by_hand : by_dh) std::fill(std::begin(by_hand), std::end(by_hand), TEAM_NO_PLAYER);
    std::fill(std::begin(team.reserve_list), std::end(team.reserve_list), TEAM_NO_PLAYER);
}

// The header of an All-Star team of a league, home (allstar1) or visiting (allstar2).
void set_all_star_header(TeamRecord& team, int league_number, bool home, bool odd_year) {
    const UniverseRecord& u = *current_universe;
    const LeagueRecord& league = u.leagues[league_number];
    set_field_text(team.name, field_text(league.name));
    set_field_text(team.abbreviation, field_text(league.abbreviation));
    set_field_text(team.tag, odd_year ? field_text(league.abbreviation)
                                      : field_text(league.team_tags[0]));
    set_field_text(team.file_stem, home ? "allstar1" : "allstar2");
    team.team_code = league_number == 0 ? ALL_STAR_FIRST : ALL_STAR_SECOND;
    team.league = static_cast<std::uint8_t>(league_number);
    set_field_text(team.stadium, ALL_STAR_STADIUM);
    const int colors = league_number == 0 ? FIRST_LEAGUE_COLORS : SECOND_LEAGUE_COLORS;
    set_primary_colors(team, colors);
    set_secondary_colors(team, colors);
    team.last_game_day = u.current_day;
    std::fill(std::begin(team.manager_profile), std::end(team.manager_profile),
              MANAGER_PROFILE_DEFAULT);
}

// Clears the injuries in the All-Star copies only; the players' records in their own teams keep
// theirs.
void heal_all(TeamRecord& team) {
    for (int block = 0; block < PLAYER_BLOCKS; ++block)
        for (int slot = 0; slot < TEAM_PLAYER_SLOTS; ++slot) team.players[block][slot].injury = 0;
}

} // namespace

// Must run before any selection. Every statistics block gets the same layout, so the places can be
// matched whichever block is the basis.
void prepare_all_star_slots(TeamRecord& all_star) {
    for (int block = 0; block < PLAYER_BLOCKS; ++block)
        for (int slot = 0; slot < ALL_STAR_PLACES; ++slot) {
            PlayerRecord& record = all_star.players[block][slot];
            if (slot < ALL_STAR_RELIEVERS_END) {
                record.position = 0;
                record.endurance =
                    slot < ALL_STAR_STARTERS_END ? STARTER_ENDURANCE : RELIEVER_ENDURANCE;
            } else {
                // The places after the pitchers run through positions 1 to 8 and start again at 1,
                // so each full round of eight adds one more player per position.
                record.position = static_cast<std::uint8_t>(((slot - ALL_STAR_RELIEVERS_END) & 7) + 1);
            }
        }
}

// Sums weighted season totals with extra points beyond set marks. For 40 home runs that is 40 * 35
// = 1400 plus 10 * 50 = 500, besides their effect on slugging.
int all_star_hitter_score(const PlayerRecord& player) {
    const int home_runs = bat_home_runs(player, SPLIT_TOTAL);
    const int runs_batted_in = player.runs_batted_in;
    const int runs = player.runs;
    const int stolen = player.stolen_bases;
    const int caught = player.caught_stealing;
    const int average = bat_average(player, SPLIT_TOTAL);
    int v = home_runs * 35 + bat_on_base(player, SPLIT_TOTAL) + bat_slugging(player, SPLIT_TOTAL) +
            runs_batted_in * 8;
    // Together with the line above this counts the larger of runs and runs batted in at 8 points
    // each: 100 runs and 80 batted in give 640 + 160 = 800.
    if (runs > runs_batted_in) v += (runs - runs_batted_in) * 8;
    if (home_runs > 30) v += (home_runs - 30) * 50;
    if (stolen > caught) v += (stolen - caught) * 12;
    if (stolen > 50) v += (stolen - 50) * 20;
    if (average > 300) v += (average - 300) * 25;
    v += defence_bonus(player);
    const int appearances = bat_at_bats(player, SPLIT_TOTAL) + bat_walks(player, SPLIT_TOTAL);
    // Scales down players with little playing time: 400 appearances keep 400/550 of the score,
    // about 73 percent. The limit is 525 but the divisor 550, so 524 appearances keep about 95
    // percent and 525 keep everything. Multiplying first keeps the integer division from giving 0.
    if (appearances < 525) v = appearances * v / 550;
    return clamp_score(v);
}

int all_star_pitcher_score(const PlayerRecord& player) {
    const int wins = player.wins;
    const int saves = player.saves;
    const int strikeouts = player.strikeouts_pitched[0] + player.strikeouts_pitched[1];
    const int era = pit_era(player);
    const int innings = player.innings_pitched / 10;
    const std::uint8_t role = pitcher_role(player);
    int m = 0;
    // Both of these roles are scored on wins and strikeouts; the remaining pitchers are scored on
    // saves and strikeouts.
    if (role == PITCHER_ROLE_STARTER || role == PITCHER_ROLE_RELIEVER) {
        m = wins * 50 + strikeouts * 5;
        // An ERA of 3.00 is held as 300 and adds 2000 - 1500 = 500. The bonus shrinks to nothing
        // at 400, and a worse ERA costs no points.
        if (era < 400) m += 2000 - era * 5;
        if (wins > 20) m += (wins - 20) * 100;
        if (strikeouts > 200) m += (strikeouts - 200) * 5;
        // A short season counts in proportion: 90 innings keep half the points. In the other
        // branch the full share is reached at 50 innings.
        if (innings < 180) m = innings * m / 180;
    } else {
        m = strikeouts * 5 + saves * 20;
        if (era < 400) m += (400 - era) * 25 / 10;
        if (saves > 30) m += (saves - 30) * 10;
        if (innings < 50) m = innings * m / 50;
    }
    return clamp_score(m * 120 / 100);
}

int all_star_score(const PlayerRecord& player) {
    if (!player_present(player)) return 0;
    return player.position != 0 ? all_star_hitter_score(player) : all_star_pitcher_score(player);
}

// Pitchers must be of the same endurance class. Hitters must play the same position and have at
// least 80 percent of the holder's at-bats: against a holder with 500, 400 will do and 399 will
// not. A holder with no at-bats keeps nobody out on that count.
int all_star_slot_fits(const PlayerRecord& candidate, const PlayerRecord& holder, int /*slot*/) {
    if (candidate.position == 0 && holder.position == 0)
        return (candidate.endurance >= STARTER_CLASS_ENDURANCE) ==
                       (holder.endurance >= STARTER_CLASS_ENDURANCE)
                   ? 1
                   : 0;
    if (candidate.position != 0 && candidate.position == holder.position)
        return bat_at_bats(candidate, SPLIT_TOTAL) * 100 >= bat_at_bats(holder, SPLIT_TOTAL) * 80
                   ? 1
                   : 0;
    return 0;
}

// Offers each player of one team to the places filled so far. Presence is read from the historical
// block, but scores, positions and at-bats come from the basis block; a basis out of range falls
// back to the historical one.
void select_all_stars(int basis, TeamRecord& all_star, const TeamRecord& team) {
    if (basis < 0 || basis > PLAYER_BLOCK_CAREER) basis = PLAYER_BLOCK_HISTORICAL;
    const std::uint8_t code =
        (team.team_code & SECOND_LEAGUE_BIT) ? ALL_STAR_SECOND : ALL_STAR_FIRST;
    for (int i = 0; i < TEAM_PLAYER_SLOTS; ++i) {
        if (!player_present(team.players[PLAYER_BLOCK_HISTORICAL][i])) continue;
        const PlayerRecord& candidate = team.players[basis][i];
        const int s = all_star_score(candidate);
        const int candidate_at_bats = bat_at_bats(candidate, SPLIT_TOTAL);
        std::uint8_t best = NO_PLACE;
        int gap = 0;
        for (int j = 0; j < ALL_STAR_PLACES; ++j) {
            const PlayerRecord& holder = all_star.players[basis][j];
            if (!all_star_slot_fits(candidate, holder, j)) continue;
            const int e = all_star_score(holder);
            // Looks for the holder the candidate beats by most. A candidate with 900 against
            // holders with 700, 850 and 600 takes the first with a gap of 200, passes the second,
            // then moves to the third with 300. An equal lead goes to the later place, and an
            // equal score is enough to displace.
            if (e + gap <= s) {
                best = static_cast<std::uint8_t>(j);
                gap = s - e;
            } else if (bat_at_bats(holder, SPLIT_TOTAL) * 100 < candidate_at_bats * 80) {
                best = static_cast<std::uint8_t>(j);
                gap = s > e ? s - e : 0;
            }
        }
        if (best == NO_PLACE) continue;
        // All blocks move together so that the record stays one player. The displaced player is
        // dropped, not tried at another place. Because the newcomer fitted the holder, the place
        // keeps its position or pitcher class in the basis block.
        for (int block = 0; block < PLAYER_BLOCKS; ++block) {
            all_star.players[block][best] = team.players[block][i];
            all_star.players[block][best].team_code = code;
        }
    }
}

void fill_all_star_team(int league, int basis, TeamRecord& all_star) {
    // One scratch record receives each cached team in turn. Selection copies players out of it, so
    // it can be overwritten by the next team.
    auto team = std::make_unique<TeamRecord>();
    const int first = league == 0 ? 0 : LEAGUE_TEAMS;
    for (int slot = first; slot < first + LEAGUE_TEAMS; ++slot) {
        // A slot with no team in the cache is passed over, so the league is judged on the teams
        // that are loaded.
        if (cached_team(slot) == nullptr) continue;
        copy_cached_team(slot, *team, 255);
        select_all_stars(basis, all_star, *team);
    }
    all_star.team_code = league == 0 ? ALL_STAR_FIRST : ALL_STAR_SECOND;
}

// Needs current_universe and the cached teams. It replaces the previous pair and points home_team
// and visiting_team at the new one. False means a file was not written: the new teams are still in
// memory, and after a failure of the home file the visitors' file is not attempted.
bool build_all_star_teams(int basis) {
    free_all_star_teams();
    all_star_home = std::make_unique<TeamRecord>();
    all_star_visitors = std::make_unique<TeamRecord>();
    TeamRecord& home = *all_star_home;
    TeamRecord& visitors = *all_star_visitors;
    home_team = &home;
    visiting_team = &visitors;

    prepare_all_star_slots(home);
    prepare_all_star_slots(visitors);
    const bool odd_year = current_universe->season_year % 2 == 1;
    // The leagues take turns as hosts: in an odd year such as 1987 the first league is at home, in
    // 1988 the second.
    const int home_league = odd_year ? 0 : 1;
    const int visiting_league = 1 - home_league;
    fill_all_star_team(home_league, basis, home);
    fill_all_star_team(visiting_league, basis, visitors);

    set_all_star_header(home, home_league, true, odd_year);
    set_all_star_header(visitors, visiting_league, false, odd_year);
    clear_slot_lists(home);
    clear_slot_lists(visitors);
    auto_manage_team(home);
    auto_manage_team(visitors);
    heal_all(home);
    heal_all(visitors);
    // A file that cannot be written is the caller's to tell: what was played since the start
    // must not be lost to a fatal end.
    return host::write_file_atomic(ALL_STAR_HOME_FILE, &home, sizeof(TeamRecord)) &&
           host::write_file_atomic(ALL_STAR_VISITORS_FILE, &visitors, sizeof(TeamRecord));
}

// Clears a global pointer only if it refers to a record owned here, so another team set there
// since is left alone. This must come before the resets, which would otherwise leave the pointers
// dangling.
void free_all_star_teams() {
    if (home_team == all_star_home.get() && home_team != nullptr) home_team = nullptr;
    if (visiting_team == all_star_visitors.get() && visiting_team != nullptr)
        visiting_team = nullptr;
    all_star_home.reset();
    all_star_visitors.reset();
}

// Rates a player at a position from weighted arm and range; at positions 2 to 5 and 11 high
// fielding adds to the formula. At position 2 fielding 995 with range 9 gives 4975 + 270 - 4950 =
// 295, while fielding 990 leaves just the 270.
int position_defence_score(int position, int arm, int range, int fielding) {
    switch (position) {
    case 1:
    case 13:
    case 14:
    case 15: return range * 5 + arm * 30;
    case 2: return fielding > 990 ? fielding * 5 + range * 30 - 4950 : range * 30;
    case 3:
        return fielding < 976 ? range * 20 + arm * 10
                              : fielding * 10 + range * 20 + arm * 10 - 9800;
    case 4:
        return fielding > 960 ? fielding * 10 + (range + arm) * 15 - 9650 : (range + arm) * 15;
    case 5:
    case 11:
        return fielding > 970 ? fielding * 10 + (range + arm) * 15 - 9750 : (range + arm) * 15;
    case 7: return range * 20 + arm * 10;
    case 6:
    case 8:
    case 10:
    case 12: return (range + arm) * 15;
    default: return 0; // P, DH and codes 16 and above
    }
}

void rebuild_computer_plan(TeamRecord& team) {
    build_lineup(team, 0);
    build_lineup(team, 1);
    order_batting_lineup(team, 0);
    order_batting_lineup(team, 1);
    build_pitching_staff(team);
    sync_dh_lineups(team);
}

// Adds up wins and losses, so a game without a decision does not count. The answer is the highest
// total over the teams of both leagues, or 0 without a universe; it is returned in a byte, which
// holds up to 255 games.
std::uint8_t most_decided_games() {
    if (current_universe == nullptr) return 0;
    int most = 0;
    for (const LeagueRecord& league : current_universe->leagues)
        for (int i = 0; i < LEAGUE_TEAMS; ++i) {
            const int games = league.home_wins[i] + league.away_wins[i] + league.home_losses[i] +
                              league.away_losses[i];
            most = std::max(most, games);
        }
    return static_cast<std::uint8_t>(most);
}

} // namespace vellamore
