// Exact balances of a finished game record.
#include "engine/invariants.h"

#include <set>
#include <sstream>

namespace vellamore {

namespace {

// 25.2 innings: the innings counter of a pitcher (one byte) takes no further out.
constexpr int INNINGS_COUNTER_FULL = 252;

// The index is the one used for every two-element array of the record: 0 is the visitors, and 1 -
// side is the opponent. Any value but 0 reads as home.
const char* side_name(int side) {
    return side == 0 ? "visitors" : "home";
}

// The two situations the engine counts during play.
constexpr int PLAY_SITUATIONS[] = {GAME_SITUATION_LATE_CLOSE, GAME_SITUATION_SCORING_POSITION};

// The batting and pitching views share this type, but each fills only its part: batting_totals
// leaves faced at 0 and pitching_totals leaves at_bats at 0. The other fields are filled by both
// and can be compared directly.
struct SituationTotals {
    long at_bats = 0, faced = 0, hits = 0, doubles = 0, triples = 0, home_runs = 0, walks = 0,
         strikeouts = 0;
};

// One side's sums, from its batters or its pitchers. At-bats come only from batting_totals; faced,
// earned, outs and putouts only from pitching_totals. A field the chosen view does not fill stays
// 0, so comparing it would give a false fault or a false match.
struct Totals {
    long runs = 0, hits = 0, doubles = 0, triples = 0, home_runs = 0, walks = 0, strikeouts = 0;
    long at_bats = 0, hit_by_pitch = 0, faced = 0, earned = 0, outs = 0, putouts = 0;
    bool outs_capped = false; // a pitcher's innings counter is full: his outs are a lower bound
    long intentional_walks = 0, double_plays = 0, ground_balls = 0, ground_balls_pulled = 0,
         ground_balls_opposite = 0, fly_balls_pulled = 0, fly_balls_opposite = 0;
    // Indexed by the place in PLAY_SITUATIONS (0 or 1), not by the engine's situation code.
    SituationTotals situation[2]; // late and close, runner in scoring position
};

// Sums the batting counters of one box over all its slots, whether or not the player appeared.
Totals batting_totals(const BoxCounters& b) {
    Totals t;
    for (int s = 0; s < GAME_SLOTS; ++s) {
        t.runs += b.runs[s];
        t.hit_by_pitch += b.hit_by_pitch[s];
        t.intentional_walks += b.intentional_walks[s];
        t.double_plays += b.grounded_into_double_plays[s];
        t.ground_balls += b.ground_balls[s];
        t.ground_balls_pulled += b.ground_balls_pulled[s];
        t.ground_balls_opposite += b.ground_balls_opposite[s];
        t.fly_balls_pulled += b.fly_balls_pulled[s];
        t.fly_balls_opposite += b.fly_balls_opposite[s];
        for (int i = 0; i < 2; ++i) {
            // i is the compact index into Totals, j the engine's code that indexes the record's
            // arrays. Mixing them up would read another situation's counters.
            const int j = PLAY_SITUATIONS[i];
            SituationTotals& c = t.situation[i];
            c.at_bats += b.sit_at_bats[s][j];
            c.hits += b.sit_hits[s][j];
            c.doubles += b.sit_doubles[s][j];
            c.triples += b.sit_triples[s][j];
            c.home_runs += b.sit_home_runs[s][j];
            c.walks += b.sit_walks[s][j];
            c.strikeouts += b.sit_strikeouts[s][j];
        }
        // These counters are kept in two parts per slot; only the sum of both is the player's
        // count for the game.
        for (int k = 0; k < 2; ++k) {
            t.at_bats += b.at_bats[s][k];
            t.hits += b.hits[s][k];
            t.doubles += b.doubles[s][k];
            t.triples += b.triples[s][k];
            t.home_runs += b.home_runs[s][k];
            t.walks += b.walks[s][k];
            t.strikeouts += b.strikeouts[s][k];
        }
    }
    return t;
}

// Sums what the pitchers and fielders of one box recorded. To balance against batting_totals of a
// side, it has to be given the box of the other side.
Totals pitching_totals(const BoxCounters& b) {
    Totals t;
    for (int s = 0; s < GAME_SLOTS; ++s) {
        t.runs += b.runs_allowed[s];
        t.earned += b.earned_runs[s];
        // Each pitcher is converted before adding, because the tenths digit counts thirds and does
        // not carry like a decimal. Five pitchers with 0.2 innings each made 5 x 2 = 10 outs;
        // adding the raw values first gives 10, which would read as 1.0 innings, or 3 outs.
        t.outs += innings_to_outs(b.innings_pitched[s]);
        // One full counter marks the whole side's sum as a lower bound. A value of 252 converts to
        // 77 outs, and the next out would need 260, more than a byte holds.
        if (b.innings_pitched[s] >= INNINGS_COUNTER_FULL) t.outs_capped = true;
        t.hit_by_pitch += b.hit_batters[s];
        t.intentional_walks += b.intentional_walks_issued[s];
        t.double_plays += b.double_plays_induced[s];
        t.ground_balls += b.ground_balls_induced[s];
        t.ground_balls_pulled += b.ground_balls_induced_pulled[s];
        t.ground_balls_opposite += b.ground_balls_induced_opposite[s];
        t.fly_balls_pulled += b.fly_balls_induced_pulled[s];
        t.fly_balls_opposite += b.fly_balls_induced_opposite[s];
        for (int i = 0; i < 2; ++i) {
            const int j = PLAY_SITUATIONS[i];
            SituationTotals& c = t.situation[i];
            c.faced += b.sit_faced[s][j];
            c.hits += b.sit_hits_allowed[s][j];
            c.doubles += b.sit_doubles_allowed[s][j];
            c.triples += b.sit_triples_allowed[s][j];
            c.home_runs += b.sit_home_runs_allowed[s][j];
            c.walks += b.sit_walks_allowed[s][j];
            c.strikeouts += b.sit_strikeouts_pitched[s][j];
        }
        for (int k = 0; k < 2; ++k) {
            t.faced += b.faced[s][k];
            t.hits += b.hits_allowed[s][k];
            t.doubles += b.doubles_allowed[s][k];
            t.triples += b.triples_allowed[s][k];
            t.home_runs += b.home_runs_allowed[s][k];
            t.walks += b.walks_allowed[s][k];
            t.strikeouts += b.strikeouts_pitched[s][k];
            // Putouts belong to the fielders, so this covers the whole box and gives a count of
            // outs that does not depend on the innings counters.
            t.putouts += b.putouts[s][k];
        }
    }
    return t;
}

// Collects faults instead of stopping at the first one, so a single run shows every balance that
// is off.
class Report {
  public:
    // Streams all parts into one message. Byte-sized counters would print as characters, which is
    // why callers cast them to int first.
    template <typename... Parts> void fail(const Parts&... parts) {
        std::ostringstream text;
        (text << ... << parts);
        faults_.push_back(text.str());
    }
    // Both values are widened to long, so counters of different width or sign compare by value. A
    // mismatch reads like "home: walks vs walks allowed 4 != 5".
    template <typename A, typename B>
    void equal(A a, B b, const char* what, int side) {
        if (static_cast<long>(a) != static_cast<long>(b))
            fail(side_name(side), ": ", what, " ", static_cast<long>(a), " != ",
                 static_cast<long>(b));
    }
    // Moves the list out and leaves the report's own list in an unspecified state, so call it
    // once, after the last check.
    std::vector<std::string> faults() { return std::move(faults_); }

  private:
    std::vector<std::string> faults_;
};

// Balances each batting side against the opponents' pitching, taken from box[1 - side]. A side's
// name in a message here is therefore the batting side, except for errors and the per-slot earned
// runs.
void check_runs_and_hits(const GameRecord& game, Report& r) {
    for (int side = 0; side < GAME_SIDES; ++side) {
        const Totals bat = batting_totals(game.box[side]);
        const Totals pit = pitching_totals(game.box[1 - side]);
        r.equal(game.runs[side], game.line_runs[side][0], "runs vs line score total", side);
        // The column of an inning holds the running score, not the runs of that inning, since it
        // is compared with the final runs. Column 0 is the total already compared above, and
        // innings from 40 on are skipped rather than used as an index.
        if (game.inning > 0 && game.inning < 40)
            r.equal(game.runs[side], game.line_runs[side][game.inning],
                    "runs vs line score of the last inning", side);
        r.equal(game.runs[side], bat.runs, "runs vs batters' runs", side);
        r.equal(bat.runs, pit.runs, "batters' runs vs runs allowed by the opponents", side);
        // An upper bound, not a balance: 5 runs with 3 earned is valid because the other 2 are
        // unearned.
        if (pit.earned > pit.runs)
            r.fail(side_name(side), ": opponents' earned runs ", pit.earned, " > runs ", pit.runs);
        r.equal(game.hits[side], bat.hits, "hits vs batters' hits", side);
        r.equal(game.hits[side], game.line_hits[side][0], "hits vs line score total", side);
        r.equal(bat.hits, pit.hits, "hits vs hits allowed", side);
        r.equal(bat.doubles, pit.doubles, "doubles vs doubles allowed", side);
        r.equal(bat.triples, pit.triples, "triples vs triples allowed", side);
        r.equal(bat.home_runs, pit.home_runs, "home runs vs home runs allowed", side);
        r.equal(bat.walks, pit.walks, "walks vs walks allowed", side);
        r.equal(bat.strikeouts, pit.strikeouts, "strikeouts vs strikeouts pitched", side);
        // For example, 33 at-bats + 4 walks + 1 hit by pitch must give 38 batters faced. There is
        // no other term, so a batter faced who is counted in none of the three shows up as a
        // fault.
        r.equal(bat.at_bats + bat.walks + bat.hit_by_pitch, pit.faced,
                "at-bats + walks + hit by pitch vs batters faced", side);
        r.equal(bat.hit_by_pitch, pit.hit_by_pitch, "hit by pitch vs batters hit", side);
        r.equal(bat.intentional_walks, pit.intentional_walks,
                "intentional walks vs intentional walks issued", side);
        r.equal(bat.double_plays, pit.double_plays,
                "grounded into double plays vs double plays induced", side);
        r.equal(bat.ground_balls, pit.ground_balls, "ground balls vs ground balls induced", side);
        r.equal(bat.ground_balls_pulled, pit.ground_balls_pulled,
                "pulled ground balls vs induced", side);
        r.equal(bat.ground_balls_opposite, pit.ground_balls_opposite,
                "opposite-field ground balls vs induced", side);
        r.equal(bat.fly_balls_pulled, pit.fly_balls_pulled, "pulled flies vs induced", side);
        r.equal(bat.fly_balls_opposite, pit.fly_balls_opposite,
                "opposite-field flies vs induced", side);
        r.equal(game.errors[side], game.line_errors[side][0], "errors vs line score total", side);
        const BoxCounters& own = game.box[side];
        // Tested per slot because the sum can hide an error: one pitcher with 3 earned of 2 runs
        // and another with 0 of 1 still add up to 3 of 3.
        for (int s = 0; s < GAME_SLOTS; ++s)
            if (own.earned_runs[s] > own.runs_allowed[s])
                r.fail(side_name(side), ": slot ", s, " earned runs ",
                       static_cast<int>(own.earned_runs[s]), " > runs allowed ",
                       static_cast<int>(own.runs_allowed[s]));
    }
}

// The situational counters of a side's batters balance with the opposing pitchers' as the
// totals do (a walk is a batter faced but no at-bat).
void check_situations(const GameRecord& game, Report& r) {
    // Must stay in the order of PLAY_SITUATIONS, or faults are reported under the wrong situation.
    const char* names[2] = {"late and close", "scoring position"};
    for (int side = 0; side < GAME_SIDES; ++side) {
        const Totals bat = batting_totals(game.box[side]);
        const Totals pit = pitching_totals(game.box[1 - side]);
        for (int i = 0; i < 2; ++i) {
            const SituationTotals& b = bat.situation[i];
            const SituationTotals& p = pit.situation[i];
            const std::string what = std::string(names[i]) + ": ";
            // Unlike the balance for the whole game, this one has no term for hit by pitch. The
            // temporary string behind c_str() lives until the call ends, and equal does not keep
            // the pointer.
            r.equal(b.at_bats + b.walks, p.faced, (what + "at-bats + walks vs faced").c_str(),
                    side);
            r.equal(b.hits, p.hits, (what + "hits").c_str(), side);
            r.equal(b.doubles, p.doubles, (what + "doubles").c_str(), side);
            r.equal(b.triples, p.triples, (what + "triples").c_str(), side);
            r.equal(b.home_runs, p.home_runs, (what + "home runs").c_str(), side);
            r.equal(b.walks, p.walks, (what + "walks").c_str(), side);
            r.equal(b.strikeouts, p.strikeouts, (what + "strikeouts").c_str(), side);
        }
    }
}

// A player's situational counts are part of his game's counts.
void check_situation_subsets(const GameRecord& game, Report& r) {
    // Works on single slots, because the balances between sides would not notice counts credited
    // to the wrong player of the same side.
    for (int side = 0; side < GAME_SIDES; ++side) {
        const BoxCounters& b = game.box[side];
        for (int s = 0; s < GAME_SLOTS; ++s) {
            const int at_bats = b.at_bats[s][0] + b.at_bats[s][1];
            const int hits = b.hits[s][0] + b.hits[s][1];
            const int walks = b.walks[s][0] + b.walks[s][1];
            const int faced = b.faced[s][0] + b.faced[s][1];
            // Each situation is compared on its own and never added to the other: one at-bat can
            // be late and close and also have a runner in scoring position, so it may count in
            // both.
            for (int j : PLAY_SITUATIONS) {
                // At-bats, hits and walks share one message, so a slot gives at most one batting
                // fault per situation.
                if (b.sit_at_bats[s][j] > at_bats || b.sit_hits[s][j] > hits ||
                    b.sit_walks[s][j] > walks)
                    r.fail(side_name(side), ": slot ", s, " situation ", j,
                           " batting counts above his game's");
                if (b.sit_faced[s][j] > faced)
                    r.fail(side_name(side), ": slot ", s, " situation ", j, " faced ",
                           static_cast<int>(b.sit_faced[s][j]), " > faced ", faced);
            }
        }
    }
}

// The fielding side's own counts: its errors, its double plays (three fielders credited for
// each, the pitchers' double plays induced) and the steals against its catchers (each attempt
// a stolen base of the runner or a runner caught by the catcher).
void check_fielding(const GameRecord& game, Report& r) {
    // Here side is the team in the field, and all counters but the stolen bases come from its own
    // box.
    for (int side = 0; side < GAME_SIDES; ++side) {
        const BoxCounters& b = game.box[side];
        long errors = 0, credits = 0, induced = 0, attempts = 0, caught = 0, stolen = 0;
        for (int s = 0; s < GAME_SLOTS; ++s) {
            errors += b.errors[s][0] + b.errors[s][1];
            credits += b.double_plays[s][0] + b.double_plays[s][1];
            induced += b.double_plays_induced[s];
            attempts += b.steal_attempts_against[s];
            caught += b.runners_caught[s];
            // The runners are the opponents, so slot s here is another player than in the lines
            // above. Only the sums over all slots are comparable.
            stolen += game.box[1 - side].stolen_bases[s];
        }
        r.equal(game.errors[side], errors, "errors vs fielders' errors", side);
        r.equal(game.double_plays[side], induced, "double plays vs pitchers' induced", side);
        // Two double plays need 6 credits, for example.
        r.equal(3L * game.double_plays[side], credits, "3 x double plays vs fielders' credits",
                side);
        // Five attempts may be 4 steals and 1 runner caught; an attempt that ended as neither
        // would break the balance.
        r.equal(attempts, stolen + caught,
                "steal attempts against vs opponents' steals + runners caught", side);
    }
}

// Half-innings each side batted: the visitors the odd ones, the home side the even ones.
int halves_batted(const GameRecord& game, int side) {
    // With 17 half-innings the visitors batted 9 and the home side 8; with 18, both batted 9.
    const int n = game.half_innings;
    return side == 0 ? (n + 1) / 2 : n / 2;
}

// The balance of putouts and pitchers' outs holds at any point of a game. The comparison with the
// half-innings played needs a finished one.
void check_outs(const GameRecord& game, const InvariantOptions& options, Report& r) {
    for (int fielding = 0; fielding < GAME_SIDES; ++fielding) {
        const Totals pit = pitching_totals(game.box[fielding]);
        // A full innings counter holds fewer outs than its pitcher made; the putouts count them.
        if (!pit.outs_capped)
            r.equal(pit.putouts, pit.outs, "putouts vs outs recorded by the pitchers", fielding);
        else if (pit.outs > pit.putouts)
            r.fail(side_name(fielding), ": outs recorded by the pitchers ", pit.outs,
                   " > putouts ", pit.putouts);
        // In a running game the current half-inning may have any number of outs, so there is no
        // expected count yet.
        if (!options.finished) continue;
        // The putouts stand in for the innings counters once one of these is full and no longer
        // shows the true number of outs.
        const long outs = pit.outs_capped ? pit.putouts : pit.outs;
        const int batting = 1 - fielding;
        // For 17 half-innings the visitors must have made 27 outs and the home side 24.
        const long expected = 3L * halves_batted(game, batting);
        // An even count means the home side batted last, the only case in which a half-inning may
        // end before its third out.
        const bool last_half_home = (game.half_innings & 1) == 0;
        if (batting == 1 && last_half_home) {
            // With 18 half-innings the home side may have made 24 to 27 outs. Fewer than 27 means
            // the winning run ended the game, so 25 outs are accepted only if the home side leads;
            // otherwise the message gives 25 % 3 = 1 out.
            if (outs > expected || outs < expected - 3)
                r.fail(side_name(batting), ": outs made ", outs, " outside ", expected - 3, "..",
                       expected);
            else if (outs < expected && game.runs[1] <= game.runs[0])
                r.fail(side_name(batting), ": last half-inning ended with ", outs % 3,
                       " outs without a walk-off");
        } else {
            // Covers the visitors, and the home side when it did not bat last: all its
            // half-innings ran to three outs.
            r.equal(outs, expected, "outs made vs 3 per half-inning batted", batting);
        }
    }
}

void check_decisions(const GameRecord& game, Report& r) {
    // A tie counts as a home win here, only to have a valid index; the tie itself is reported by
    // check_game_invariants for a finished game.
    const int winner = game.runs[1] >= game.runs[0] ? 1 : 0;
    for (int side = 0; side < GAME_SIDES; ++side) {
        const std::uint8_t p = game.pitcher_of_record[side];
        // Also guards the array accesses below, which is why the rest of this side's check is
        // skipped. Both the winning and the losing side need a pitcher of record.
        if (p >= GAME_SLOTS) {
            r.fail(side_name(side), ": no pitcher of record");
            continue;
        }
        // Position 0 is the pitcher's, so a player who appeared but entered at another position is
        // a fault too.
        if (!game.appeared[side][p] || game.entered_position[side][p] != 0)
            r.fail(side_name(side), ": pitcher of record ", static_cast<int>(p),
                   " did not pitch");
    }
    // A save is optional, but only the winning side can have one.
    if (game.save_pitcher[1 - winner] != GAME_NO_PLAYER)
        r.fail(side_name(1 - winner), ": the losing side has a save");
    const std::uint8_t save = game.save_pitcher[winner];
    if (save != GAME_NO_PLAYER) {
        if (save == game.pitcher_of_record[winner])
            r.fail(side_name(winner), ": the pitcher of record also has the save");
        // The range test comes first so that an invalid slot is never used as an index. Only the
        // appearance is tested here, not the position as for the pitcher of record.
        if (save >= GAME_SLOTS || !game.appeared[winner][save])
            r.fail(side_name(winner), ": the save goes to a pitcher who did not appear");
    }
}

void check_lineups(const GameRecord& game, Report& r) {
    for (int side = 0; side < GAME_SIDES; ++side) {
        // A set drops repeated players: one man listed in two places leaves it one short of the
        // batting places. A place without a valid player has the same effect.
        std::set<int> slots;
        // One count for each position 0 to 9; higher values are reported below instead of being
        // used as an index.
        int position_count[10] = {};
        for (int place = 0; place < GAME_BATTING_PLACES; ++place) {
            const int slot = game.batting_order[side][place];
            const int position = game.batting_positions[side][place];
            if (slot >= GAME_SLOTS) r.fail(side_name(side), ": place ", place, " holds no player");
            else slots.insert(slot);
            if (position <= 9) ++position_count[position];
            else r.fail(side_name(side), ": place ", place, " has position ", position);
        }
        if (slots.size() != GAME_BATTING_PLACES)
            r.fail(side_name(side), ": ", slots.size(), " distinct batters in the order");
        // Positions 1 to 8 must each be held exactly once; 0 and 9 are handled together below.
        for (int position = 1; position <= 8; ++position)
            if (position_count[position] != 1)
                r.fail(side_name(side), ": position ", position, " held ",
                       position_count[position], " times");
        // Position 0 is the pitcher batting for himself, 9 the designated hitter. The sum must be
        // 1: having both gives 2, having neither gives 0.
        if (position_count[0] + position_count[9] != 1)
            r.fail(side_name(side), ": neither one pitcher's place nor one designated hitter");
    }
}

} // namespace

// The last digit is thirds of an inning, not tenths: 72 stands for 7.2 innings, so 7 x 3 + 2 = 23
// outs.
int innings_to_outs(int innings_x10) {
    return innings_x10 / 10 * 3 + innings_x10 % 10;
}

// Returns one message per fault, in the order of the checks, and an empty list if everything
// balances. The options tell which checks apply: a game still in progress can be tested for its
// balances without being faulted for not having ended.
std::vector<std::string> check_game_invariants(const GameRecord& game,
                                               const InvariantOptions& options) {
    Report r;
    check_runs_and_hits(game, r);
    check_situations(game, r);
    check_situation_subsets(game, r);
    check_fielding(game, r);
    check_outs(game, options, r);
    // Before the decisions are settled, a missing pitcher of record would be reported for both
    // sides.
    if (options.decisions_settled) check_decisions(game, r);
    check_lineups(game, r);
    if (options.finished) {
        if (game.game_over != 1) r.fail("the game is not over");
        if (game.runs[0] == game.runs[1]) r.fail("the game ended tied");
        // Seventeen is nine half-innings for the visitors and eight for a home side that already
        // leads, so a game called early is reported.
        if (game.half_innings < 17) r.fail("only ", static_cast<int>(game.half_innings), " half-innings");
    }
    return r.faults();
}

} // namespace vellamore
