// The whole simulated game and the booking of a finished game.
#include "engine/backgame.h"

#include <algorithm>
#include <memory>

#include "engine/manager.h"
#include "engine/pitching.h"
#include "engine/playhalf.h"
#include "engine/watchhook.h"
#include "model/fixed_text.h"
#include "model/roster.h"
#include "model/stload.h"
#include "model/universe.h"
#include "model/utility.h"

namespace vellamore {

namespace {

constexpr std::uint8_t NO_SLOT = GAME_NO_PLAYER;
constexpr int REGULAR_HALF_INNINGS = 17; // through the top of the ninth

// Stops at the ends of the range instead of wrapping: 65535 plus 1 stays 65535, so a full season
// counter does not fall back to 0.
std::uint16_t add16(std::uint16_t value, int add) {
    const long sum = static_cast<long>(value) + add;
    if (sum > 65535) return 65535;
    if (sum < 0) return 0;
    return static_cast<std::uint16_t>(sum);
}

std::uint8_t add8(std::uint8_t value, int add) {
    return saturating_add(value, add);
}

// Side 1 is the home team and side 0 the visitors throughout. The result is null when that team is
// not loaded.
TeamRecord* side_team(int side) {
    return side == 1 ? home_team : visiting_team;
}

bool regular_season_game(const GameRecord& game) {
    return game.kind == GAME_KIND_REGULAR;
}

// A win counts only up to the last regular-season day (a tie-break game after it gives the
// loser his loss and the winner nothing).
bool win_counted() {
    // Without a universe there is no calendar to compare with, so the win counts.
    if (current_universe == nullptr) return true;
    return current_universe->current_day <= current_universe->season_last_day;
}

int team_games(const TeamRecord& team) {
    return team.home_wins + team.away_wins + team.home_losses + team.away_losses;
}

// The situation of the game's month: April and earlier 0, May 1, June 2, July 3, August 4,
// September and later 5.
int game_month_situation(const GameRecord& game) {
    const unsigned year = current_universe != nullptr ? current_universe->season_year : 1996;
    // Months count from 0, so July is 6 and gives 3, and August is 7 and gives 4. Without a
    // universe, 1996 serves as the year.
    const unsigned month = season_day_month(game.day, year); // 3 = April
    if (month <= 3) return PLAYER_SITUATION_APRIL;
    if (month >= 8) return PLAYER_SITUATION_SEPTEMBER;
    return static_cast<int>(month) - 3;
}

// The situations a whole game's line goes into besides the month: day game, at home, park
// surface 0. Written into `out`; returns their number (the month comes first).
int game_situations(const GameRecord& game, const PlayerRecord& p, int out[4]) {
    int n = 0;
    out[n++] = game_month_situation(game);
    if (game.night_game == 0) out[n++] = PLAYER_SITUATION_DAY;
    if (game.home_code == p.team_code) out[n++] = PLAYER_SITUATION_HOME;
    if (game.park_surface == 0) out[n++] = PLAYER_SITUATION_SURFACE;
    return n;
}

// Books wins, losses, saves and starts. It reads pitcher_of_record and save_pitcher, so
// settle_pitcher_decisions must have run on the game before.
void add_decisions(const GameRecord& game, PlayerRecord& p, int side, int slot) {
    const bool won = winning_side(game) == side;
    const bool starter = game.starting_pitcher[side] == slot;
    // Still the current pitcher at the end. Together with `starter` this means that he pitched the
    // whole game, the test for a shutout and a complete game.
    const bool finisher = game.current_pitcher[side] == slot;
    if (won) {
        if (game.pitcher_of_record[side] == slot) p.wins = add16(p.wins, 1);
        if (game.save_pitcher[side] == slot) p.saves = add16(p.saves, 1);
        if (finisher && starter && game.runs[1 - side] == 0) p.shutouts = add16(p.shutouts, 1);
    } else if (game.pitcher_of_record[side] == slot) {
        p.losses = add16(p.losses, 1);
    }
    // Outside the test for a win, because a losing pitcher can have a complete game too.
    if (finisher && starter) p.complete_games = add16(p.complete_games, 1);
    if (starter) {
        p.games_started = add16(p.games_started, 1);
        // A good start: at least six innings (60 in tenths) and at most three runs.
        const BoxCounters& box = game.box[side];
        // Innings are whole innings times ten plus the outs, so 60 is six innings and 62 is six
        // and two outs. All runs allowed count here, not just the earned ones.
        if (box.innings_pitched[slot] >= 60 && box.runs_allowed[slot] <= 3)
            p.good_starts = add16(p.good_starts, 1);
    }
}

// Must run for players who sat out as well, since that is what sets their games_in_a_row back to
// 0.
void add_appearance(const GameRecord& game, PlayerRecord& p, int side, int slot) {
    if (game.appeared[side][slot]) {
        p.games = add16(p.games, 1);
        p.games_in_a_row = add8(p.games_in_a_row, 1);
        // Position 0 is the pitcher: this counts the games he entered as one.
        if (game.entered_position[side][slot] == 0) p.pitcher_games = add16(p.pitcher_games, 1);
    } else {
        p.games_in_a_row = 0;
    }
}

void add_batting(const GameRecord& game, PlayerRecord& p, int side, int s) {
    const BoxCounters& b = game.box[side];
    p.runs = add16(p.runs, b.runs[s]);
    p.runs_batted_in = add16(p.runs_batted_in, b.runs_batted_in[s]);
    p.sacrifice_flies = add16(p.sacrifice_flies, b.sacrifice_flies[s]);
    p.sacrifice_bunts = add16(p.sacrifice_bunts, b.sacrifice_bunts[s]);
    p.intentional_walks = add16(p.intentional_walks, b.intentional_walks[s]);
    p.stolen_bases = add16(p.stolen_bases, b.stolen_bases[s]);
    p.caught_stealing = add16(p.caught_stealing, b.caught_stealing[s]);
    p.hit_by_pitch = add16(p.hit_by_pitch, b.hit_by_pitch[s]);
    p.grounded_into_double_plays = add16(p.grounded_into_double_plays, b.grounded_into_double_plays[s]);
    p.ground_balls = add16(p.ground_balls, b.ground_balls[s]);
    p.ground_balls_pulled = add16(p.ground_balls_pulled, b.ground_balls_pulled[s]);
    p.ground_balls_opposite = add16(p.ground_balls_opposite, b.ground_balls_opposite[s]);
    p.fly_balls_pulled = add16(p.fly_balls_pulled, b.fly_balls_pulled[s]);
    p.fly_balls_opposite = add16(p.fly_balls_opposite, b.fly_balls_opposite[s]);
    p.pinch_at_bats = add16(p.pinch_at_bats, b.pinch_at_bats[s]);
    p.pinch_hits = add16(p.pinch_hits, b.pinch_hits[s]);
    p.pinch_home_runs = add16(p.pinch_home_runs, b.pinch_home_runs[s]);
    p.passed_balls = add16(p.passed_balls, b.passed_balls[s]);
    p.runners_caught = add16(p.runners_caught, b.runners_caught[s]);
    p.steal_attempts_against = add16(p.steal_attempts_against, b.steal_attempts_against[s]);
    // These counters have two columns, and the game's column k goes to the season's column k.
    for (int k = 0; k < 2; ++k) {
        p.at_bats[k] = add16(p.at_bats[k], b.at_bats[s][k]);
        p.hits[k] = add16(p.hits[k], b.hits[s][k]);
        p.doubles[k] = add16(p.doubles[k], b.doubles[s][k]);
        p.triples[k] = add16(p.triples[k], b.triples[s][k]);
        p.home_runs[k] = add16(p.home_runs[k], b.home_runs[s][k]);
        p.walks[k] = add16(p.walks[k], b.walks[s][k]);
        p.strikeouts[k] = add16(p.strikeouts[k], b.strikeouts[s][k]);
    }
}

// Fielding columns: the game's column k goes to season column k, except that a designated
// hitter's (position 9) column goes to the other one.
void add_fielding(const GameRecord& game, PlayerRecord& p, int side, int s) {
    const BoxCounters& b = game.box[side];
    // With position 9 and a second position of 3, both game columns go to season column 1. With
    // only the second position 9, both go to column 0; with both 9, the columns change places.
    const int to[2] = {p.position == 9 ? 1 : 0, p.second_position == 9 ? 0 : 1};
    for (int k = 0; k < 2; ++k) {
        const int c = to[k];
        p.putouts[c] = add16(p.putouts[c], b.putouts[s][k]);
        p.assists[c] = add16(p.assists[c], b.assists[s][k]);
        p.errors[c] = add16(p.errors[c], b.errors[s][k]);
        p.double_plays[c] = add16(p.double_plays[c], b.double_plays[s][k]);
    }
}

void add_pitching(const GameRecord& game, PlayerRecord& p, int side, int s) {
    const BoxCounters& b = game.box[side];
    // Not add16: the last digit counts outs, and a plain sum such as 62 + 1 = 63 would be no valid
    // number of innings.
    p.innings_pitched = add_innings(p.innings_pitched, b.innings_pitched[s]);
    p.earned_runs = add16(p.earned_runs, b.earned_runs[s]);
    p.runs_allowed = add16(p.runs_allowed, b.runs_allowed[s]);
    p.balks = add16(p.balks, b.balks[s]);
    p.wild_pitches = add16(p.wild_pitches, b.wild_pitches[s]);
    p.hit_batters = add16(p.hit_batters, b.hit_batters[s]);
    p.double_plays_induced = add16(p.double_plays_induced, b.double_plays_induced[s]);
    p.ground_balls_induced = add16(p.ground_balls_induced, b.ground_balls_induced[s]);
    p.ground_balls_induced_pulled =
        add16(p.ground_balls_induced_pulled, b.ground_balls_induced_pulled[s]);
    p.ground_balls_induced_opposite =
        add16(p.ground_balls_induced_opposite, b.ground_balls_induced_opposite[s]);
    p.fly_balls_induced_pulled = add16(p.fly_balls_induced_pulled, b.fly_balls_induced_pulled[s]);
    p.fly_balls_induced_opposite =
        add16(p.fly_balls_induced_opposite, b.fly_balls_induced_opposite[s]);
    p.intentional_walks_issued = add16(p.intentional_walks_issued, b.intentional_walks_issued[s]);
    for (int k = 0; k < 2; ++k) {
        p.faced[k] = add16(p.faced[k], b.faced[s][k]);
        p.hits_allowed[k] = add16(p.hits_allowed[k], b.hits_allowed[s][k]);
        p.doubles_allowed[k] = add16(p.doubles_allowed[k], b.doubles_allowed[s][k]);
        p.triples_allowed[k] = add16(p.triples_allowed[k], b.triples_allowed[s][k]);
        p.home_runs_allowed[k] = add16(p.home_runs_allowed[k], b.home_runs_allowed[s][k]);
        p.walks_allowed[k] = add16(p.walks_allowed[k], b.walks_allowed[s][k]);
        p.strikeouts_pitched[k] = add16(p.strikeouts_pitched[k], b.strikeouts_pitched[s][k]);
    }
}

// One game line (at-bats or batters faced, hits, doubles, triples, home runs, walks,
// strikeouts) for adding into situational counters.
struct SituationLine {
    // The order is fixed: add_batting_situation and add_pitching_situation pick the counts by
    // index, and the two functions that fill a line must use the same order.
    int counts[7] = {};
};

// Only at-bats have a 16-bit counter; the other six are bytes, which add8 keeps from wrapping.
void add_batting_situation(PlayerRecord& p, int j, const SituationLine& l) {
    p.sit_at_bats[j] = add16(p.sit_at_bats[j], l.counts[0]);
    p.sit_hits[j] = add8(p.sit_hits[j], l.counts[1]);
    p.sit_doubles[j] = add8(p.sit_doubles[j], l.counts[2]);
    p.sit_triples[j] = add8(p.sit_triples[j], l.counts[3]);
    p.sit_home_runs[j] = add8(p.sit_home_runs[j], l.counts[4]);
    p.sit_walks[j] = add8(p.sit_walks[j], l.counts[5]);
    p.sit_strikeouts[j] = add8(p.sit_strikeouts[j], l.counts[6]);
}

void add_pitching_situation(PlayerRecord& p, int j, const SituationLine& l) {
    p.sit_faced[j] = add16(p.sit_faced[j], l.counts[0]);
    p.sit_hits_allowed[j] = add8(p.sit_hits_allowed[j], l.counts[1]);
    p.sit_doubles_allowed[j] = add8(p.sit_doubles_allowed[j], l.counts[2]);
    p.sit_triples_allowed[j] = add8(p.sit_triples_allowed[j], l.counts[3]);
    p.sit_home_runs_allowed[j] = add8(p.sit_home_runs_allowed[j], l.counts[4]);
    p.sit_walks_allowed[j] = add8(p.sit_walks_allowed[j], l.counts[5]);
    p.sit_strikeouts_pitched[j] = add8(p.sit_strikeouts_pitched[j], l.counts[6]);
}

// Books the player's game in two ways. The sum of both columns goes to each situation that holds
// for the whole game, such as the month. Late-and-close and scoring-position change within a game,
// so they come from counters of their own in the box.
void add_batting_situations(const GameRecord& game, PlayerRecord& p, int side, int s) {
    const BoxCounters& b = game.box[side];
    SituationLine whole;
    for (int k = 0; k < 2; ++k) {
        whole.counts[0] += b.at_bats[s][k];
        whole.counts[1] += b.hits[s][k];
        whole.counts[2] += b.doubles[s][k];
        whole.counts[3] += b.triples[s][k];
        whole.counts[4] += b.home_runs[s][k];
        whole.counts[5] += b.walks[s][k];
        whole.counts[6] += b.strikeouts[s][k];
    }
    int situations[4];
    // One at-bat in a home day game is thus added to several situations at once; they overlap and
    // do not add up to the season total.
    const int n = game_situations(game, p, situations);
    for (int i = 0; i < n; ++i) add_batting_situation(p, situations[i], whole);
    for (int j : {GAME_SITUATION_LATE_CLOSE, GAME_SITUATION_SCORING_POSITION}) {
        SituationLine l;
        l.counts[0] = b.sit_at_bats[s][j];
        l.counts[1] = b.sit_hits[s][j];
        l.counts[2] = b.sit_doubles[s][j];
        l.counts[3] = b.sit_triples[s][j];
        l.counts[4] = b.sit_home_runs[s][j];
        l.counts[5] = b.sit_walks[s][j];
        l.counts[6] = b.sit_strikeouts[s][j];
        add_batting_situation(p, j, l);
    }
}

// The pitcher's counterpart of add_batting_situations: the same two ways, with batters faced in
// place of at-bats.
void add_pitching_situations(const GameRecord& game, PlayerRecord& p, int side, int s) {
    const BoxCounters& b = game.box[side];
    SituationLine whole;
    for (int k = 0; k < 2; ++k) {
        whole.counts[0] += b.faced[s][k];
        whole.counts[1] += b.hits_allowed[s][k];
        whole.counts[2] += b.doubles_allowed[s][k];
        whole.counts[3] += b.triples_allowed[s][k];
        whole.counts[4] += b.home_runs_allowed[s][k];
        whole.counts[5] += b.walks_allowed[s][k];
        whole.counts[6] += b.strikeouts_pitched[s][k];
    }
    int situations[4];
    const int n = game_situations(game, p, situations);
    for (int i = 0; i < n; ++i) add_pitching_situation(p, situations[i], whole);
    for (int j : {GAME_SITUATION_LATE_CLOSE, GAME_SITUATION_SCORING_POSITION}) {
        SituationLine l;
        l.counts[0] = b.sit_faced[s][j];
        l.counts[1] = b.sit_hits_allowed[s][j];
        l.counts[2] = b.sit_doubles_allowed[s][j];
        l.counts[3] = b.sit_triples_allowed[s][j];
        l.counts[4] = b.sit_home_runs_allowed[s][j];
        l.counts[5] = b.sit_walks_allowed[s][j];
        l.counts[6] = b.sit_strikeouts_pitched[s][j];
        add_pitching_situation(p, j, l);
    }
}

// The result of one team in its team record: result bits, streak, and the home or away win
// or loss.
void book_team_result(TeamRecord& team, int won, bool home) {
    // Must come before the win or loss is added below: shift_result_bits looks at the number of
    // games booked before this one.
    shift_result_bits(team, won);
    next_streak(team, won);
    if (won) {
        if (home) team.home_wins = add8(team.home_wins, 1);
        else team.away_wins = add8(team.away_wins, 1);
    } else {
        if (home) team.home_losses = add8(team.home_losses, 1);
        else team.away_losses = add8(team.away_losses, 1);
    }
}

// The same result in the team's league record, with its streak and result bits copied.
void book_league_result(std::uint8_t code, const TeamRecord* team, int won, bool home) {
    // A code that belongs to neither league has no standings row, so the result is dropped.
    if (current_universe == nullptr || !is_league_team_code(code)) return;
    LeagueRecord& league = league_of_code(*current_universe, code);
    const int i = team_code_index(code);
    if (won) {
        if (home) league.home_wins[i] = add8(league.home_wins[i], 1);
        else league.away_wins[i] = add8(league.away_wins[i], 1);
    } else {
        if (home) league.home_losses[i] = add8(league.home_losses[i], 1);
        else league.away_losses[i] = add8(league.away_losses[i], 1);
    }
    // The streak and bits are copied, not worked out again, so the team record must have been
    // booked first. Without a loaded team the win or loss still counts and the old streak stays.
    if (team != nullptr) {
        league.streaks[i] = team->streak;
        league.recent_results[i] = team->recent_results;
    }
}

bool pitching_counters_zero(const BoxCounters& b, int s) {
    if (b.earned_runs[s] || b.innings_pitched[s] || b.runs_allowed[s] || b.balks[s] ||
        b.wild_pitches[s])
        return false;
    for (int k = 0; k < 2; ++k)
        if (b.faced[s][k] || b.hits_allowed[s][k] || b.doubles_allowed[s][k] ||
            b.triples_allowed[s][k] || b.home_runs_allowed[s][k] || b.walks_allowed[s][k] ||
            b.strikeouts_pitched[s][k])
            return false;
    return true;
}

int team_wins_minus_losses(const TeamRecord& t) {
    return t.home_wins + t.away_wins - t.home_losses - t.away_losses;
}

// One side's game into its post-season statistics copy. A copy that cannot be read is left
// alone: writing the unread (zeroed) buffer would create a file named by an empty stem and
// lose nothing less than the copy itself.
void add_side_to_copy(const GameRecord& game, const char* name, std::uint8_t code, int side,
                      bool injuries) {
    auto buffer = std::make_unique<TeamRecord>();
    if (!read_team_copy(name, *buffer, code)) return;
    // Set for the championship copy only; add_game_to_postseason_stats passes false for the
    // playoffs copy.
    if (injuries) set_injuries_from_game(game, *buffer, side);
    add_game_to_season_stats(game, *buffer, side);
    set_field_text(buffer->file_stem, name); // the copy is written back under its own name
    write_team_copy(*buffer, code);
}

} // namespace

// ---- the whole game ----

int winning_side(const GameRecord& game) {
    // A tie counts as a home win here, so the answer has meaning only once the game is decided.
    return game.runs[1] >= game.runs[0] ? 1 : 0;
}

// Finishes a game from whatever point it has reached, going by the number of half innings played:
// below 17 it plays on, an odd number means the home side is next, an even one the visitors. It
// relies on play_half_inning to advance that number. With 17 played and the home side ahead 4 to
// 3, it ends without another half inning.
bool play_game_on_to_end(int result) {
    constexpr std::uint8_t LAST_HALF_INNING = 255; // the counter's largest value
    GameRecord& game = *game_record;
    std::uint8_t league = 0, selection = 0, screen = 0;
    while (game.game_over == 0) {
        const int played = game.half_innings;
        // The counter cannot go higher. The game is given up with game_over still 0, and the false
        // result tells the caller that it has no end.
        if (played >= LAST_HALF_INNING) return false;
        if (played < REGULAR_HALF_INNINGS) {
            result = play_half_inning(0, &league, &selection, &screen, result);
        } else if (played % 2 == 1) {
            // The visitors have batted: the home side bats unless it leads already.
            if (game.runs[1] > game.runs[0])
                game.game_over = 1;
            else
                result = play_half_inning(1, &league, &selection, &screen, result);
        } else {
            // The home side has batted: a tie goes on to another inning.
            if (game.runs[0] != game.runs[1])
                game.game_over = 1;
            else
                result = play_half_inning(0, &league, &selection, &screen, result);
        }
    }
    return true;
}

// Plays a game from a fresh record, then books it. The order of the booking steps matters:
// decisions before the statistics that read them, the team records before the league standings
// that copy from them, and the rest codes before they are spread over the player blocks.
int simulate_game(std::uint8_t* league, std::uint8_t* selection, std::uint8_t* screen) {
    init_game_options();
    init_game_record();
    GameRecord& game = *game_record;
    int result = RESULT_STAY;

    // These half innings are played whatever the score. Afterwards the visitors have batted nine
    // times and the home side eight.
    for (int i = 0; i < REGULAR_HALF_INNINGS; ++i)
        result = play_half_inning(0, league, selection, screen, result);

    // Each pass starts with the visitors having batted once more than the home side. Tied 3 to 3,
    // the home side bats; if it is still tied, the visitors bat again, which restores that state
    // for the next pass. Any other score after the home half ends the game.
    while (game.game_over == 0) {
        const bool home_led = game.runs[1] > game.runs[0];
        bool tied = game.runs[0] == game.runs[1];
        if (!home_led) {
            result = play_half_inning(1, league, selection, screen, result);
            tied = game.runs[0] == game.runs[1];
            if (tied) result = play_half_inning(0, league, selection, screen, result);
        }
        if (home_led || !tied) game.game_over = 1;
    }

    // Rest codes of the finishing pitchers, the home side's first.
    const std::uint8_t home_rest = pitcher_rest_code(1);
    // The code goes into the playing block alone; propagate_injury_status copies it to the others
    // below. The slot test guards the index when no pitcher is set.
    if (home_team != nullptr && game.current_pitcher[1] < GAME_SLOTS)
        home_team->players[PLAYER_BLOCK_PLAYING][game.current_pitcher[1]].injury = home_rest;
    const std::uint8_t visitors_rest = pitcher_rest_code(0);
    if (visiting_team != nullptr && game.current_pitcher[0] < GAME_SLOTS)
        visiting_team->players[PLAYER_BLOCK_PLAYING][game.current_pitcher[0]].injury =
            visitors_rest;

    // add_decisions reads the pitcher of record and the save pitcher, so they must be final before
    // any season statistics are added.
    settle_pitcher_decisions();
    if (home_team != nullptr && visiting_team != nullptr)
        record_team_win_loss(*home_team, *visiting_team);
    // After record_team_win_loss, because the standings copy the streak and result bits that it
    // has just updated.
    record_league_standings(game);
    if (game.kind == GAME_KIND_REGULAR) {
        if (home_team != nullptr) add_game_to_season_stats(*home_team, 1);
        if (visiting_team != nullptr) add_game_to_season_stats(*visiting_team, 0);
    }
    propagate_injury_status();
    if (current_universe != nullptr && current_universe->gm_mode) {
        if (home_team != nullptr) count_gm_game_result(*home_team, 1);
        if (visiting_team != nullptr) count_gm_game_result(*visiting_team, 0);
    }
    return result;
}

// ---- decisions ----

void settle_pitcher_decisions() {
    GameRecord& game = *game_record;
    // A side without a pitcher of record gets the one who finished the game, so that the win and
    // the loss each have an owner.
    for (int side = 0; side < GAME_SIDES; ++side)
        if (game.pitcher_of_record[side] == NO_SLOT)
            game.pitcher_of_record[side] = game.current_pitcher[side];
    const int w = winning_side(game);
    // The winner cannot also earn the save: the finishing pitcher gets it only if he is someone
    // else and entered in a save situation.
    if (game.current_pitcher[w] != game.pitcher_of_record[w] && game.save_situation[w] == 1)
        game.save_pitcher[w] = game.current_pitcher[w];
}

// ---- standings ----

std::int16_t next_streak(TeamRecord& team, int won) {
    // Positive for wins, negative for losses. After 3, a win gives 4 and a loss -1; after -2, a
    // loss gives -3 and a win 1. The sum is made in an int, so it can be limited before it is
    // stored in 16 bits.
    const int streak = team.streak;
    int next;
    if (won) next = streak >= 0 ? streak + 1 : 1;
    else next = streak > 0 ? -1 : streak - 1;
    if (next > 32767) next = 32767;
    if (next < -32768) next = -32768;
    team.streak = static_cast<std::int16_t>(next);
    return team.streak;
}

// The newest result is bit 0, set for a win. Up to the tenth game bit 14 is set as well; from the
// eleventh on the top two bits are cleared. Bits 0x0005 and a win in an early game give 0x000b,
// stored as 0x400b.
std::uint16_t shift_result_bits(TeamRecord& team, int won) {
    std::uint16_t bits = static_cast<std::uint16_t>(team.recent_results << 1);
    if (won) bits |= 1;
    if (team_games(team) > 9) bits &= static_cast<std::uint16_t>(~0xc000u);
    else bits |= 0x4000;
    team.recent_results = bits;
    return bits;
}

// The loser is booked in every regular-season game, the winner only while win_counted holds. Past
// the last day, losses can therefore outnumber wins across the teams.
void record_team_win_loss(TeamRecord& home, TeamRecord& visitors) {
    const GameRecord& game = *game_record;
    if (!regular_season_game(game)) return;
    const bool counted = win_counted();
    if (winning_side(game) == 0) {
        if (counted) book_team_result(visitors, 1, false);
        book_team_result(home, 0, true);
    } else {
        if (counted) book_team_result(home, 1, true);
        book_team_result(visitors, 0, false);
    }
}

void record_league_standings(const GameRecord& game) {
    if (!regular_season_game(game)) return;
    const bool counted = win_counted();
    const int w = winning_side(game);
    // Indexed by side, visitors first, so `w` and `1 - w` pick the winner and the loser directly.
    const std::uint8_t codes[2] = {game.visiting_code, game.home_code};
    if (counted) book_league_result(codes[w], side_team(w), 1, w == 1);
    // The loser is the home side exactly when the visitors won, hence w == 0.
    book_league_result(codes[1 - w], side_team(1 - w), 0, w == 0);
}

// ---- season statistics ----

std::uint16_t add_innings(std::uint16_t season, int game) {
    // Works on innings times ten plus outs. 12 + 2 = 14 ends in 4, more than two outs, so 7 is
    // added: 21, two innings and one out. Both values must end in 0, 1 or 2; the digit is then at
    // most 4 and one carry is enough.
    int sum = season + game;
    if (sum % 10 > 2) sum += 7;
    if (sum > 65535) sum = 65535;
    return static_cast<std::uint16_t>(sum);
}

// Adds one slot's whole game to a season record. It does not notice a second call for the same
// game, which would count everything twice.
void add_player_game_stats(const GameRecord& game, PlayerRecord& p, int side, int slot) {
    if (side < 0 || side > 1 || slot < 0 || slot >= GAME_SLOTS) return;
    add_decisions(game, p, side, slot);
    add_appearance(game, p, side, slot);
    add_batting(game, p, side, slot);
    add_fielding(game, p, side, slot);
    add_batting_situations(game, p, side, slot);
    // Pitching is added only for someone who entered as pitcher; batting and fielding are added
    // for everyone.
    if (game.entered_position[side][slot] == 0) {
        add_pitching(game, p, side, slot);
        add_pitching_situations(game, p, side, slot);
    }
}

void add_player_game_stats(PlayerRecord& p, int side, int slot) {
    add_player_game_stats(*game_record, p, side, slot);
}

// Goes through all slots, even those that did not appear, because their games_in_a_row has to be
// reset. The numbers go into the simulated block only.
void add_game_to_season_stats(const GameRecord& game, TeamRecord& team, int side) {
    for (int slot = 0; slot < GAME_SLOTS; ++slot)
        add_player_game_stats(game, team.players[PLAYER_BLOCK_SIMULATED][slot], side, slot);
}

void add_game_to_season_stats(TeamRecord& team, int side) {
    add_game_to_season_stats(*game_record, team, side);
}

// ---- injuries ----

void propagate_injury_status() {
    for (TeamRecord* team : {home_team, visiting_team}) {
        if (team == nullptr) continue;
        for (int slot = 0; slot < TEAM_PLAYER_SLOTS; ++slot) {
            const PlayerRecord& playing = team->players[PLAYER_BLOCK_PLAYING][slot];
            // Copies downwards from the playing block to every block with a lower index, so that
            // block is the one to change first. Changes made to the other blocks before this call
            // are overwritten.
            for (int block = 0; block < PLAYER_BLOCK_PLAYING; ++block) {
                team->players[block][slot].injury = playing.injury;
                team->players[block][slot].retire_flag = playing.retire_flag;
            }
        }
    }
}

// The game's days replace the old value in every block, including the playing one, so a 0 in the
// box clears an earlier injury.
void set_injuries_from_game(const GameRecord& game, TeamRecord& team, int side) {
    if (side < 0 || side > 1) return;
    for (int slot = 0; slot < TEAM_PLAYER_SLOTS; ++slot)
        for (int block = 0; block < PLAYER_BLOCKS; ++block)
            team.players[block][slot].injury = game.box[side].injury_days[slot];
}

void set_injuries_from_game(TeamRecord& team, int side) {
    set_injuries_from_game(*game_record, team, side);
}

// ---- general manager ----

void count_gm_game_result(TeamRecord& team, int side) {
    const GameRecord& game = *game_record;
    const bool won = winning_side(game) == side;
    GmRecord gm = team.gm;
    // The day decides here, not the game's kind.
    if (!win_counted()) { // beyond the last regular-season day
        if (won) ++gm.postseason_wins;
        else ++gm.postseason_losses;
    } else {
        if (won) ++gm.wins;
        else ++gm.losses;
    }
    team.gm = gm;
}

// ---- post-season ----

void add_game_to_postseason_stats(const GameRecord& game) {
    if (first_league == nullptr || second_league == nullptr) return;
    if (first_league->postseason_teams[POSTSEASON_CHAMPION] != NO_TEAM &&
        second_league->postseason_teams[POSTSEASON_CHAMPION] != NO_TEAM) {
        add_side_to_copy(game, SERIES_COPY_NAME, game.home_code, 1, true);
        add_side_to_copy(game, SERIES_COPY_NAME, game.visiting_code, 0, true);
        return;
    }
    bool under_way = false;
    // One league with place 0 or place 4 filled is enough, even if the other has none.
    for (const LeagueRecord* league : {first_league, second_league})
        if (league->postseason_teams[0] != NO_TEAM || league->postseason_teams[4] != NO_TEAM)
            under_way = true;
    if (!under_way) return;
    add_side_to_copy(game, PLAYOFFS_COPY_NAME, game.home_code, 1, false);
    add_side_to_copy(game, PLAYOFFS_COPY_NAME, game.visiting_code, 0, false);
}

// ---- helpers no booking step calls ----

void drop_unused_pitchers(int side) {
    if (side < 0 || side > 1) return;
    GameRecord& game = *game_record;
    for (int slot = 0; slot < GAME_SLOTS; ++slot)
        if (game.appeared[side][slot] && game.entered_position[side][slot] == 0 &&
            pitching_counters_zero(game.box[side], slot))
            game.appeared[side][slot] = 0;
}

// Answers in tenths of a game, since each win or loss is worth half a game. A leader at 50-40 is
// 10 up and a team at 47-42 is 5 up: 5 * (10 - 5) = 25, two and a half games.
int team_games_behind(const TeamRecord& team) {
    const int base = team_code_league(team.team_code) ? LEAGUE_TEAMS : 0;
    // Starting from the team's own balance keeps the answer from going below 0, even when no rival
    // is in the cache.
    int best = team_wins_minus_losses(team);
    for (int i = 0; i < LEAGUE_TEAMS; ++i) {
        const TeamRecord* other = cached_team(base + i);
        if (other == nullptr || other->division != team.division) continue;
        const int d = team_wins_minus_losses(*other);
        if (d > best) best = d;
    }
    return 5 * (best - team_wins_minus_losses(team));
}

// Does the sum of team_games_behind for all divisions and stores it in the teams. `teams` holds
// the first league's teams and then the second's, and null places are skipped. Each division takes
// two passes, because its best balance must be known before any distance can be set.
void compute_games_behind(const std::array<TeamRecord*, 60>& teams) {
    for (int league = 0; league < 2; ++league) {
        for (int division = 0; division < 3; ++division) {
            // Lower than any real balance: the losses are two byte counters, so the least possible
            // is -510.
            int best = -1000;
            for (int i = 0; i < LEAGUE_TEAMS; ++i) {
                const TeamRecord* t = teams[league * LEAGUE_TEAMS + i];
                if (t != nullptr && t->division == division)
                    best = std::max(best, team_wins_minus_losses(*t));
            }
            for (int i = 0; i < LEAGUE_TEAMS; ++i) {
                TeamRecord* t = teams[league * LEAGUE_TEAMS + i];
                if (t != nullptr && t->division == division)
                    t->games_behind =
                        static_cast<std::int16_t>(5 * (best - team_wins_minus_losses(*t)));
            }
        }
    }
}

int in_lineup_or_bench(const TeamRecord& team, int slot, int dh, int hand) {
    if (slot < 0 || slot >= TEAM_PLAYER_SLOTS) return 0;
    // Any nonzero value means 1; both are used as indexes into tables of two.
    dh = dh ? 1 : 0;
    hand = hand ? 1 : 0;
    for (int i = 0; i < BATTING_PLACES; ++i)
        if (team.batting_orders[dh][hand][i] == slot) return 1;
    for (int i = 0; i < BENCH_SIZE; ++i)
        if (team.bench[dh][hand][i] == slot) return 1;
    return 0;
}

// Rebuilds lineups and staff from the reserve list, and stops at once if that list cannot be made.
// The steps build on each other: each lineup is chosen before it is put in batting order, and the
// gaps are filled last, when both lineups and the staff are in place.
int remanage_team(TeamRecord& team) {
    if (rebuild_reserve_list(team) == 0) return 0;
    build_lineup(team, 0);
    build_lineup(team, 1);
    order_batting_lineup(team, 0);
    order_batting_lineup(team, 1);
    build_pitching_staff(team);
    sync_dh_lineups(team);
    fill_lineup_gaps(team);
    return 1;
}

int remanage_repaired_teams() {
    int count = 0;
    for (int slot = 0; slot < TEAM_CACHE_SLOTS; ++slot) {
        TeamRecord* team = cached_team(slot);
        if (team_cache_repaired[slot] == 0 || team == nullptr) continue;
        // Cleared so that a later call does not rebuild the team again and undo changes made to
        // its lineups since.
        team_cache_repaired[slot] = 0;
        remanage_team(*team);
        // Marks the cached teams as changed, because the new lineups so far exist in memory only.
        teams_modified = 1;
        debug_log("team " + std::string(field_text(team->file_stem)) +
                  " was repaired at load: its lineups and pitching staff were rebuilt");
        ++count;
    }
    return count;
}

} // namespace vellamore
