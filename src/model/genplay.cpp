/*
 * Makes up players by chained random draws into one PlayerRecord, where later steps read back what
 * earlier ones stored. generate_player starts from a position code and draws a body to suit it,
 * while generate_random_player draws the body first and lets it choose the position; both then go
 * through finish_player. The order of the steps is part of the logic: endurance shapes innings and
 * repertoire, the throwing hand selects the rate tables, and speed feeds range and stolen bases.
 * The season year and the league norms come from current_universe and count as 0 without one.
 * make_gm_ratings stands apart and works on the cached teams.
 */
#include "model/genplay.h"

#include <cstdint>
#include <memory>

#include "generic/random.h"
#include "model/aging.h"
#include "model/averages.h"
#include "model/draws.h"
#include "model/names.h"
#include "model/ratings.h"
#include "model/simstats.h"
#include "model/stload.h"
#include "model/team.h"
#include "model/universe.h"

namespace vellamore {

namespace {

// Positions: 0 P, 1 C, 2 1B, 3 2B, 4 3B, 5 SS, 6 LF, 7 CF, 8 RF, 9 DH.
constexpr int P = 0, C = 1, FB = 2, SB = 3, TB = 4, SS = 5, LF = 6, CF = 7, RF = 8, DH = 9;
constexpr int FIELDERS = 9;   // tables of the body: P .. RF
constexpr int POSITIONS = 10; // tables with a designated hitter's entry: P .. DH
constexpr int OUTCOMES = 6;   // singles, doubles, triples, home runs, walks, strikeouts

// Body tables by fielding position (P .. RF). A designated hitter takes the entries of the
// fielder whose body he was drawn with.
constexpr int speed_base[FIELDERS] = {50, 55, 65, 75, 60, 70, 80, 85, 75};
// The body tables use the scale of rating_draw, ten points to one rating point: an arm base of 85
// puts the most likely rating at 8.
constexpr int arm_base[FIELDERS] = {60, 85, 50, 60, 80, 75, 75, 75, 75};
constexpr int range_base[FIELDERS] = {55, 55, 60, 75, 70, 80, 75, 80, 75};
constexpr int power_base[FIELDERS] = {30, 75, 85, 60, 75, 55, 80, 60, 80};
constexpr int contact_base[FIELDERS] = {30, 60, 65, 75, 70, 75, 70, 75, 70};
// Tables that have a designated hitter's entry (P .. DH).
constexpr int fielding_per_1000[POSITIONS] = {950, 975, 975, 965, 960, 965, 975, 975, 975, 950};
// Compared with a draw out of 100, so the 0 for shortstops means that none of them throws left.
constexpr int throws_left_percent[POSITIONS] = {35, 25, 70, 5, 10, 0, 25, 25, 25, 25};
// Weighed against a draw out of 200 in draw_hands, so an entry of 40 adds 20 percent, not 40.
constexpr int switch_base[POSITIONS] = {0, 10, 25, 40, 25, 40, 15, 20, 20, 15};
constexpr int typical_games[POSITIONS] = {35, 120, 140, 140, 140, 140, 140, 140, 140, 140};

// Batting-profile multipliers in percent [outcome][position P .. DH].
constexpr int batting_multiplier[OUTCOMES][POSITIONS] = {
    {55, 100, 100, 95, 105, 100, 105, 100, 100, 110},  // singles
    {65, 105, 110, 95, 115, 95, 105, 80, 105, 120},    // doubles
    {40, 40, 60, 135, 65, 100, 135, 125, 130, 130},    // triples
    {20, 110, 145, 65, 105, 45, 130, 75, 130, 130},    // home runs
    {55, 80, 150, 85, 95, 105, 110, 90, 100, 100},     // walks
    {240, 105, 85, 85, 105, 95, 105, 95, 120, 85},     // strikeouts
};

// League base rates per 10000 plate appearances [pitcher throws L, R][batter L, R][outcome].
constexpr int base_rates[2][2][OUTCOMES] = {
    {{1663, 410, 56, 199, 916, 1756}, {1646, 484, 50, 283, 939, 1622}},
    {{1710, 455, 69, 243, 1023, 1450}, {1608, 467, 43, 302, 824, 1763}},
};

// Position codes of the second positions.
constexpr std::uint8_t OF = 10, IF = 11, OF_IF = 12, C_IF = 14;
// Second positions [primary C .. DH][choice 0..4].
constexpr std::uint8_t second_positions[POSITIONS - 1][5] = {
    {IF, OF, FB, TB, OF_IF}, // C
    {IF, OF, TB, C, C_IF},   // 1B
    {SS, FB, IF, TB, C_IF},  // 2B
    {IF, FB, FB, SS, C},     // 3B
    {SB, TB, IF, OF_IF, C_IF}, // SS
    {CF, FB, RF, OF, TB},    // LF
    {OF, OF, SS, TB, OF_IF}, // CF
    {CF, FB, LF, OF, TB},    // RF
    {IF, OF, FB, TB, OF_IF}, // DH
};

// Pitch type codes.
constexpr std::uint8_t FASTBALL = 0, CURVE = 1, CHANGEUP = 2, SLIDER = 4, SCREWBALL = 5,
                       SINKER = 6, SPLITTER = 7, FORKBALL = 8, KNUCKLEBALL = 9, NO_PITCH = 15;
// The pitches 3 and 4 by a draw of random_below(11); 9 and 10 are the knuckleball.
constexpr std::uint8_t later_pitches[11] = {FASTBALL, FASTBALL, CURVE, CHANGEUP, SLIDER, SCREWBALL,
                                            SINKER, SPLITTER, FORKBALL, KNUCKLEBALL, KNUCKLEBALL};
// A repertoire whose check value 30 - (sum of the squared qualities) / 8 is below this is
// drawn again.
constexpr int REPERTOIRE_CHECK_FLOOR = -35;

constexpr std::uint8_t BATS_SWITCH = 2;
constexpr int HEIGHT_MIDDLE = 73;
constexpr int MAX_WEIGHT = 250;

// Without a universe the year is 0, and the birth year computed from it becomes the negated age,
// which the signed field can hold.
int season_year() {
    return current_universe ? current_universe->season_year : 0;
}

// A rating drawn around a base: (random_bell(10, a, 120) + 4) / 10, held to 1..12.
int rating_draw(int a) {
    // random_bell returns a base outside 10..120 unchanged, and the two limits below catch that: a
    // pitcher's contact base can reach -15, which gives -1 and is raised to 1.
    int r = (random_bell(10, a, 120) + 4) / 10;
    if (r < 1) r = 1;
    if (r > 12) r = 12;
    return r;
}

// The middle of the 1..12 rating scale: a rating of 7 changes nothing.
constexpr int NEUTRAL_RATING = 7;

// Packs two values into one byte, the first in the low four bits. Each must fit in 0..15, since
// higher bits are cut off; 7 and 7 give 0x77.
std::uint8_t nibbles(int low, int high) {
    return static_cast<std::uint8_t>((low & 0x0f) | ((high & 0x0f) << 4));
}

// ---- body -----------------------------------------------------------------------------------

// 73 plus or minus a few inches; 78 is no height of this draw, it becomes 79.
int middle_height() {
    // Each added draw has a subtracted twin of the same size, so the result is symmetric around 73
    // and spans 66..80, with the middle heights the most frequent.
    int height = HEIGHT_MIDDLE;
    height += random_below(5);
    height -= random_below(5);
    height += random_below(4);
    height -= random_below(4);
    return height == 78 ? 79 : height;
}

// Takes a body position P .. RF, never DH; the default covers first basemen, left fielders and
// center fielders.
int draw_height(int body) {
    switch (body) {
    case P: return random_bell(66, 74, 77);
    case C:
    case TB: return middle_height();
    case SB:
    case SS: return random_bell(64, 71, 76);
    case RF: return random_bell(64, 73, 76);
    default: return random_bell(66, 73, 77);
    }
}

// The weight of pitchers, third basemen and left fielders: five pounds an inch with a
// spread, taken as a byte (a value above 255 wraps) and 250 when that leaves it below 100.
int height_scaled_weight(int height) {
    int inches = height;
    inches += random_below(4);
    inches += random_below(5);
    inches -= random_below(5);
    inches -= random_below(4);
    // Only 87 inches wraps, a height of 80 with the largest spread: 5 * 87 - 175 = 260 becomes 4
    // as a byte and so 250. The smallest result, from 59 inches, is 120, so no unwrapped weight is
    // replaced.
    const std::uint8_t weight = static_cast<std::uint8_t>(5 * inches - 175);
    return weight < 100 ? MAX_WEIGHT : weight;
}

int draw_weight(int body, int height) {
    if (body == P || body == TB || body == LF) return height_scaled_weight(height);
    int b;
    if (body == C) b = random_bell(30, 50, 60);
    else if (body == FB) b = random_bell(20, 35, 60);
    else if (body == RF) b = random_bell(10, 35, 60);
    else b = random_bell(10, 35, 50);
    // The same five pounds an inch, but b adds to the weight in every case, so these bodies come
    // out heavier than the scaled ones. A shortstop of 76 inches with b = 50 would weigh 255 and
    // is held to 250.
    const int weight = 5 * height + b - 175;
    return weight > MAX_WEIGHT ? MAX_WEIGHT : weight;
}

// Deviations from a build of 73 inches and 190 pounds, w in steps of five pounds and h in inches.
// The later draws use them to let build influence hands, ratings and positions.
struct Body {
    int w; // heavy for his height when positive
    int h; // tall when positive
};

// A player of 76 inches and 220 pounds has w = 30 / 5 - 76 + 73 = 3 and h = 3. For an unwrapped
// weight from height_scaled_weight, w is exactly the spread in inches that was drawn there.
Body body_indexes(const PlayerRecord& player) {
    return Body{(player.weight - 190) / 5 - player.height + HEIGHT_MIDDLE,
                player.height - HEIGHT_MIDDLE};
}

// ---- positions and pitching -----------------------------------------------------------------

void draw_second_position(PlayerRecord& player, Body body) {
    // The primary position is the default answer: pitchers keep it, and so do the other players in
    // 49 of 100 draws.
    player.second_position = player.position;
    if (player.position == P) return;
    const int keep = random_below(1000);
    if (keep % 100 > 50) return;
    const int r = random_below(100) % 20;
    // A large build (s above 0) opens choice 1 and a small one (s below 0) opens choice 0, each
    // for |s| of the 20 values of r. With s = 3, r = 0..2 gives choice 1; with s = 0 neither can
    // occur and choice 2 takes 14 of the 20.
    const int s = body.w + body.h;
    int choice;
    if (r < -s) choice = 0;
    else if (r < s) choice = 1;
    else if (r < 14) choice = 2;
    else if (r < 19) choice = 3;
    else choice = 4;
    // The table starts at the catcher, hence the - 1; a pitcher would index row -1, which the
    // early return above prevents.
    player.second_position = second_positions[player.position - 1][choice];
}

void draw_endurance(PlayerRecord& player) {
    if (player.position != P) {
        player.endurance = 1;
        return;
    }
    const int r = random_below(1000);
    // Cumulative limits in thousandths: r = 650 passes 180 to 600 but not 750 and gives 6. The
    // loop tests the count before it reads the table, so draws from 990 up stop at 9 without
    // reading past the end.
    constexpr int limits[8] = {180, 300, 400, 500, 600, 750, 950, 990};
    int endurance = 1;
    while (endurance <= 8 && r >= limits[endurance - 1]) ++endurance;
    player.endurance = static_cast<std::uint8_t>(endurance);
}

// Pitch 2 by a draw of random_below(22), given pitch 1 (a fastball, curve or changeup).
std::uint8_t second_pitch(std::uint8_t first) {
    const int b = random_below(22);
    // The first three branches replace a pitch equal to the first one, so the result always
    // differs from it. After a fastball both this branch and the next give a curve, together 12 of
    // the 22 draws.
    if (b <= 6) return first != FASTBALL ? FASTBALL : CURVE;
    if (b <= 11) return first == CURVE ? FASTBALL : CURVE;
    if (b <= 14) return first == CHANGEUP ? CURVE : CHANGEUP;
    if (b <= 16) return SLIDER;
    if (b == 17) return SCREWBALL;
    if (b == 18) return SINKER;
    if (b == 19) return SPLITTER;
    if (b == 20) return FORKBALL;
    return KNUCKLEBALL;
}

void draw_repertoire_once(PlayerRecord& player) {
    const int a = random_below(10);
    const std::uint8_t first = a == 8 ? CURVE : (a == 9 ? CHANGEUP : FASTBALL);
    std::uint8_t second = second_pitch(first);

    std::uint8_t third;
    // A draw of 9 or 10 turns the second pitch into a knuckleball and draws again, so a
    // knuckleball is never the third pitch. The third is compared with the second only after such
    // a change, which keeps the two different.
    for (;;) {
        const int d = random_below(11);
        if (d >= 9) {
            second = KNUCKLEBALL;
            continue;
        }
        third = later_pitches[d];
        if (third != first && third != second) break;
    }
    std::uint8_t fourth;
    // Here the knuckleball is an ordinary candidate, rejected only when it is already the second
    // pitch. The four types therefore always differ.
    do {
        const int d = random_below(11);
        fourth = later_pitches[d];
    } while (fourth == first || fourth == second || fourth == third);

    set_player_pitch_type(player, 1, first);
    set_player_pitch_type(player, 2, second);
    set_player_pitch_type(player, 3, third);
    set_player_pitch_type(player, 4, fourth);

    // Endurance must already be drawn. A pitcher with the lowest endurance gets a better first
    // pitch, 7..12 around 9 instead of 5..12 around 8.
    const int q1 = player.endurance == 1 ? random_bell(7, 9, 12) : random_bell(5, 8, 12);
    int q2 = 1;
    // The second pitch stays at quality 1 in 16 of 100 draws, and the third below in 35 of 100.
    const int chance2 = random_below(100);
    if (chance2 < 84) q2 = random_bell(4, 7, 12);
    int q3 = 1;
    const int chance3 = random_below(100);
    if (chance3 < 65) q3 = random_bell(4, 7, 12);
    const int q4 = random_bell(1, 4, q3);
    set_player_pitch_quality(player, 1, static_cast<std::uint8_t>(q1));
    set_player_pitch_quality(player, 2, static_cast<std::uint8_t>(q2));
    set_player_pitch_quality(player, 3, static_cast<std::uint8_t>(q3));
    set_player_pitch_quality(player, 4, static_cast<std::uint8_t>(q4));
}

// Falls as the qualities rise. Qualities 12, 12, 12 and 10 have squares summing to 532, and 30 -
// 66 = -36 is rejected; with a 9 in place of the 10 the result is -34 and the set stays.
int repertoire_check(const PlayerRecord& player) {
    int squares = 0;
    for (int pitch = 1; pitch <= 4; ++pitch) {
        const int q = player_pitch_quality(player, pitch);
        squares += q * q;
    }
    return 30 - squares / 8;
}

void draw_repertoire(PlayerRecord& player) {
    // Each attempt overwrites all four types and qualities, so nothing of a rejected repertoire
    // remains.
    do {
        draw_repertoire_once(player);
    } while (repertoire_check(player) < REPERTOIRE_CHECK_FLOOR);
}

// A position player throws only a fastball and has no fourth pitch.
void position_player_repertoire(PlayerRecord& player) {
    set_player_pitch_type(player, 1, FASTBALL);
    set_player_pitch_type(player, 4, NO_PITCH);
    for (int pitch = 1; pitch <= 4; ++pitch) set_player_pitch_quality(player, pitch, 1);
}

// The pitching profile's word of an outcome (singles are kept in the hits words).
void set_pitching_rate(PlayerRecord& player, int split, int outcome, int value) {
    const std::uint16_t v = static_cast<std::uint16_t>(value);
    switch (outcome) {
    case 0: player.hits_allowed[split] = v; break;
    case 1: player.doubles_allowed[split] = v; break;
    case 2: player.triples_allowed[split] = v; break;
    case 3: player.home_runs_allowed[split] = v; break;
    case 4: player.walks_allowed[split] = v; break;
    default: player.strikeouts_pitched[split] = v; break;
    }
}

// Reads back what set_pitching_rate stored. Both switches must keep the outcome order of
// base_rates, or the run index and the season draw would use the wrong rates.
int pitching_rate(const PlayerRecord& player, int split, int outcome) {
    switch (outcome) {
    case 0: return player.hits_allowed[split];
    case 1: return player.doubles_allowed[split];
    case 2: return player.triples_allowed[split];
    case 3: return player.home_runs_allowed[split];
    case 4: return player.walks_allowed[split];
    default: return player.strikeouts_pitched[split];
    }
}

// The batting counterpart of set_pitching_rate, with the same outcome order.
void set_batting_rate(PlayerRecord& player, int split, int outcome, int value) {
    const std::uint16_t v = static_cast<std::uint16_t>(value);
    switch (outcome) {
    case 0: player.hits[split] = v; break;
    case 1: player.doubles[split] = v; break;
    case 2: player.triples[split] = v; break;
    case 3: player.home_runs[split] = v; break;
    case 4: player.walks[split] = v; break;
    default: player.strikeouts[split] = v; break;
    }
}

void draw_pitching_profile(PlayerRecord& player) {
    // The hand selects the table row, so draw_hands has to run first. Here split is the batter's
    // side.
    const int throws = player_throws(player);
    for (int split = 0; split < 2; ++split) {
        for (int outcome = 0; outcome < OUTCOMES; ++outcome) {
            // Adding 50 rounds the step from per 10000 to per 100: 1663 becomes 1713 and gives a
            // mode of 17, with bounds 14 and 34. Strikeouts get a tight upper bound instead: 1756
            // gives 9..20 around 18.
            const int base = base_rates[throws][split][outcome] + 50;
            int v;
            if (outcome == OUTCOMES - 1)
                v = random_bell(base / 200, base / 100, base / 100 + base / 800);
            else
                v = random_bell(7 * (base / 800), base / 100, 2 * (base / 100));
            // Rare outcomes can come out as 0, such as triples with a base rate of 43, whose
            // bounds and mode are all 0; the profile keeps at least 1.
            set_pitching_rate(player, split, outcome, v < 1 ? 1 : v);
        }
    }
}

// How far his rates allowed put him above the league norms (per 1000, 1000 = the norm).
int run_index(const PlayerRecord& player) {
    const int throws = player_throws(player);
    int index = 1000;
    for (int split = 0; split < 2; ++split) {
        for (int outcome = 0; outcome < OUTCOMES; ++outcome) {
            // Without a universe the norms stay 0, and his rates then count in full instead of as
            // a difference.
            int norms = 0;
            if (current_universe) {
                norms = current_universe->leagues[0].norms[throws][split][outcome] +
                        current_universe->leagues[1].norms[throws][split][outcome];
            }
            // The rate is per 100, so ten times it is per 1000; norms / 20 is a tenth of the two
            // leagues' average. A rate of 20 against norms of 1600 and 1800 gives (200 - 170) / 2
            // = 15. The halving averages the two splits, and strikeouts count in his favour.
            const int half = (10 * pitching_rate(player, split, outcome) - norms / 20) / 2;
            index += outcome == OUTCOMES - 1 ? -half : half;
        }
    }
    return index;
}

// Earned runs, saves, wins, losses, control and velocity that his profile stands for.
void draw_pitching_season(PlayerRecord& player) {
    const int innings = player.innings_pitched;
    // innings_pitched holds ten times the whole innings plus the thirds, so * 4 / 90 means four
    // runs per nine innings. A stored 1801 gives 80 runs, and an index of 1100 raises that to 88.
    int earned_runs = innings * 4 / 90 * run_index(player) / 1000;
    if (earned_runs < 0) earned_runs = 0;
    player.earned_runs = static_cast<std::uint16_t>(earned_runs);

    const int era = pit_era(player);
    const PitchingDecisions decisions = pitching_decisions(era, era, player.endurance, player.games);
    player.saves = static_cast<std::uint16_t>(decisions.saves);
    player.wins = static_cast<std::uint16_t>(decisions.wins);
    player.losses = static_cast<std::uint16_t>(decisions.losses);
    player.pitcher_games = player.games;

    const int walk_room = 500 - pitching_rate(player, 0, 4) - pitching_rate(player, 1, 4);
    int control = walk_room < 100 ? 1 : walk_room / 35 - 1;
    if (control > 12) control = 12;
    int velocity = (pitching_rate(player, 0, 5) + pitching_rate(player, 1, 5)) / 45 + 3;
    if (velocity > 12) velocity = 12;
    set_player_control(player, static_cast<std::uint8_t>(control));
    set_player_velocity(player, static_cast<std::uint8_t>(velocity));
}

// ---- career, hands, attributes, profile -----------------------------------------------------

void draw_age_and_career(PlayerRecord& player, int position) {
    player.team_code = NO_TEAM;
    // The two draws add up to an age of 18..27, with 22 and 23 the most frequent.
    int age = random_below(100) % 6;
    age += random_below(100) % 5;
    age += 18;
    player.age = static_cast<std::uint8_t>(age);
    player.birth_year = static_cast<std::int16_t>(season_year() - age);
    const int typical = typical_games[position];
    // A pitcher gets 17..70 games around 35, a shortstop 70..185 around 140.
    player.games = static_cast<std::uint16_t>(
        random_bell(typical / 2, typical, position == P ? 70 : 185));
    player.generation_factor = static_cast<std::uint8_t>(61 + random_below(40));
    player.random_tag = static_cast<std::int16_t>(random_below(10));
    if (position != P) return;

    const int e = player.endurance;
    // Eight tenths of an inning per game and point of endurance, rounded: 35 games at endurance 6
    // give 168000, then 16800, then 168 innings.
    int v = (player.games * 800 * e + 5) / 10;
    v = (v + 50) / 100;
    // Endurance is at least 1, so the bound is never 0. The spread stays below the endurance
    // itself, and at endurance 1 there is none.
    v += random_below(static_cast<std::uint32_t>(e));
    v -= random_below(static_cast<std::uint32_t>(e));
    if (v < 1) v = 1;
    const int thirds = random_below(3);
    // The last digit holds the thirds of an inning: 168 innings and two thirds are stored as 1682.
    player.innings_pitched = static_cast<std::uint16_t>(10 * v + thirds);
}

void draw_situational(PlayerRecord& player) {
    player.experience = 0;
    player.portrait = 0;
    // Every draw gets its own statement because C++ leaves the evaluation order of arguments open;
    // two draws inside one nibbles call could change places.
    const int streak = 1 + random_below(12);
    const int day_night = 1 + random_below(12);
    player.streak_day_night = nibbles(streak, day_night);
    const int pit_streak = 1 + random_below(12);
    const int pit_day_night = 1 + random_below(12);
    player.pit_streak_day_night = nibbles(pit_streak, pit_day_night);
    for (int pitch = 1; pitch <= 4; ++pitch) {
        const int quality = 1 + random_below(3);
        set_player_pitch_quality(player, pitch, static_cast<std::uint8_t>(quality));
    }
}

void draw_hands(PlayerRecord& player, int position, Body body) {
    const int lefty = random_below(100);
    // 0 is left and 1 is right, the order in which base_rates is indexed.
    const std::uint8_t throws = lefty < throws_left_percent[position] ? 0 : 1;
    set_player_throws(player, throws);
    const int switch_draw = random_below(200);
    // A second baseman with w = 4 switch-hits for 40 + 20 - 20 = 40 of the 200 draws. A catcher
    // with w = 8 reaches -10 and never does. Everyone else bats from the side he throws with.
    set_player_bats(player, switch_draw < switch_base[position] + 20 - 5 * body.w ? BATS_SWITCH : throws);
    const int skin = random_below(100);
    set_player_skin(player, skin < 50 ? 1 : 0);
}

// The body tables end at RF, so they take body_position; the position of a designated hitter would
// read past their end.
void draw_attributes(PlayerRecord& player, int body_position, Body body) {
    // A heavy or tall build slows the player: a center fielder with w = 5 and h = 0 is drawn
    // around (85 + 70 - 25) / 2 = 65.
    const int speed = rating_draw((speed_base[body_position] + 70 - 5 * body.w - 2 * body.h) / 2);
    set_player_speed(player, static_cast<std::uint8_t>(speed));
    set_player_arm(player, static_cast<std::uint8_t>(rating_draw(arm_base[body_position])));
    // Half of the range follows the speed just drawn: a shortstop with speed 7 is drawn around (80
    // + 70) / 2 = 75.
    set_player_range(player,
                     static_cast<std::uint8_t>(rating_draw((range_base[body_position] + 10 * speed) / 2)));
    const int power =
        rating_draw((3 * body.h + 7 * body.w + power_base[body_position] + 70) / 2);
    set_player_power(player, static_cast<std::uint8_t>(power));
    // Power costs contact. A first baseman is drawn around 65 + 42 - 5 * power, which is 92 with
    // power 3 but 62 with power 9.
    const int contact =
        rating_draw(contact_base[body_position] + power_base[body_position] / 2 - 5 * power);
    set_player_contact(player, static_cast<std::uint8_t>(contact));
    player.late_close = static_cast<std::uint8_t>(rating_draw(70));
    player.scoring_position = static_cast<std::uint8_t>(rating_draw(70));

    // Gives 5..9, centred on the neutral 7.
    const int day_night = 5 + random_below(5);
    set_player_day_night(player, static_cast<std::uint8_t>(day_night));
    const int streak = 5 + random_below(5);
    set_player_streak(player, static_cast<std::uint8_t>(streak));
    // A pitcher's home/away and surface ratings are neutral at 6 (the batters' at 7): the
    // draw 4..8 is centred there, so that the average pitcher is no better at home.
    const int home_away = 4 + random_below(5);
    const int turf_grass = 4 + random_below(5);
    player.pit_home_away_turf_grass = nibbles(home_away, turf_grass);
    // The batter's own home/away and surface ratings get no draw; a 0 there would read as the
    // strongest penalty of the outcome model's tables, so they start neutral.
    player.home_away_turf_grass = nibbles(NEUTRAL_RATING, NEUTRAL_RATING);
    const int late_close = rating_draw(70);
    const int scoring = rating_draw(70);
    player.pit_late_close_scoring_position = nibbles(late_close, scoring);
    const int pickoff = rating_draw(70);
    const int release = rating_draw(70);
    player.pickoff_release = nibbles(pickoff, release);
}

void draw_batting_profile(PlayerRecord& player, int position) {
    const int bats = player_bats(player);
    for (int split = 0; split < 2; ++split) {
        for (int outcome = 0; outcome < OUTCOMES; ++outcome) {
            // Here split is the pitcher's throwing hand and bats selects the column. A switch
            // hitter takes the average of both columns.
            const int rate = bats == BATS_SWITCH || bats > 2
                                 ? (base_rates[split][0][outcome] + base_rates[split][1][outcome]) / 2
                                 : base_rates[split][bats][outcome];
            // Rounded to per 100 first, then scaled for the position: 1646 gives 16, and a left
            // fielder's 105 percent makes it 17, drawn from 8..25.
            const int v = ((rate + 50) / 100 * batting_multiplier[outcome][position] + 50) / 100;
            // Very small modes leave random_bell no room and come back as they are: v = 1 gives
            // the bounds 0 and 1 and always returns 1. Unlike in the pitching profile, 0 is
            // allowed here.
            const int value = position == P ? random_bell(0, v, 3 * v / 2)
                                            : random_bell(v / 2, v, 3 * v / 2);
            set_batting_rate(player, split, outcome, value);
        }
        // The counts above are per 100, so this is the base they belong to.
        player.at_bats[split] = 100;
    }
}

// The fielding table's entry for a position code (the second positions include the composite
// codes, which count as the position the generator makes of them).
int fielding_of(int code) {
    return fielding_per_1000[generator_position(code)];
}

} // namespace

int generator_error_rate(int code) {
    // In errors per 1000: code IF counts as second base, so 1000 - 965 = 35.
    return 1000 - fielding_of(code);
}

namespace {

void draw_batted_balls(PlayerRecord& player) {
    // All shares are percentages of the batted balls. Ground balls take 26..56, and only they are
    // stored as a total; fly balls are the remainder.
    const int ground = 26 + random_below(31);
    int pulled, opposite;
    // Redrawn until at least 5 points remain for balls up the middle. The smallest pair needs 20
    // with that margin and ground is at least 26, so the loop can always end.
    do {
        pulled = 10 + random_below(16);
        opposite = 5 + random_below(11);
    } while (ground < pulled + opposite + 5);
    int fly_pulled, fly_opposite;
    do {
        fly_pulled = 10 + random_below(21);
        fly_opposite = 10 + random_below(21);
    } while (100 - ground < fly_pulled + fly_opposite + 10);
    player.ground_balls = static_cast<std::uint16_t>(ground);
    player.ground_balls_pulled = static_cast<std::uint16_t>(pulled);
    player.ground_balls_opposite = static_cast<std::uint16_t>(opposite);
    player.fly_balls_pulled = static_cast<std::uint16_t>(fly_pulled);
    player.fly_balls_opposite = static_cast<std::uint16_t>(fly_opposite);
}

void draw_induced_balls(PlayerRecord& player) {
    int ground = 30 + random_below(16);
    const std::uint8_t fourth = player_pitch_type(player, 4);
    // Reads the repertoire, so it must be complete. A sinker or splitter as fourth pitch adds up
    // to 12, which makes ground at most 57; the 43 left for fly balls still cover the 40 that the
    // smallest pair and its margin need below.
    if (fourth == SINKER || fourth == SPLITTER) ground += player_pitch_quality(player, 4);
    int pulled, opposite;
    do {
        pulled = 10 + random_below(16);
        opposite = 5 + random_below(11);
    } while (ground < pulled + opposite + 5);
    int fly_pulled, fly_opposite;
    do {
        fly_pulled = 15 + random_below(11);
        fly_opposite = 15 + random_below(11);
    } while (100 - ground < fly_pulled + fly_opposite + 10);
    player.ground_balls_induced = static_cast<std::uint16_t>(ground);
    player.ground_balls_induced_pulled = static_cast<std::uint16_t>(pulled);
    player.ground_balls_induced_opposite = static_cast<std::uint16_t>(opposite);
    player.fly_balls_induced_pulled = static_cast<std::uint16_t>(fly_pulled);
    player.fly_balls_induced_opposite = static_cast<std::uint16_t>(fly_opposite);
}

void draw_running_and_fielding(PlayerRecord& player, int position) {
    // Uses the speed rating, so draw_attributes has to come first.
    player.stolen_bases = static_cast<std::uint16_t>(stolen_base_value(player_speed(player)));
    player.caught_stealing = 0;
    for (int slot = 0; slot < 2; ++slot) {
        player.putouts[slot] = 800;
        player.assists[slot] = 150;
    }
    // A divisor around 100, where a larger value means fewer errors: a shortstop's 35 becomes 58
    // at a = 60 and 17 at a = 200.
    const int a = random_bell(60, 100, 200);
    int primary = (1000 - fielding_per_1000[position]) * 100 / a;
    const int spread = random_bell(30, 75, a);
    // A small spread can push this above 100: 50 * 100 / 30 = 166 is halved to 83. The primary
    // value is then halved until it does not exceed the second, so no player errs more at his main
    // position.
    int second = (1000 - fielding_of(player.second_position)) * 100 / spread;
    while (second > 100) second /= 2;
    while (primary > second) primary /= 2;
    player.errors[FIELDING_PRIMARY] = static_cast<std::uint16_t>(primary);
    player.errors[FIELDING_SECOND] = static_cast<std::uint16_t>(second);

    draw_batted_balls(player);
    if (position == P) draw_induced_balls(player);
    player.random_tag = static_cast<std::int16_t>(random_below(1000));
    player.generation_factor = static_cast<std::uint8_t>(81 + random_below(25));
}

// Everything after the body, the positions and the name: career, hands, pitching,
// attributes, batting profile, running and fielding.
void finish_player(PlayerRecord& player, int body_position, Body body) {
    // For a designated hitter this is DH while body_position names the fielder whose build he has;
    // only the attributes use the latter.
    const int position = player.position;
    draw_age_and_career(player, position);
    draw_situational(player);
    draw_hands(player, position, body);
    // Has to follow draw_situational, which writes pitch qualities of 1..3 and would otherwise
    // overwrite the repertoire, and draw_hands, which supplies the throwing hand.
    if (position == P) {
        draw_repertoire(player);
        draw_pitching_profile(player);
        draw_pitching_season(player);
    } else {
        position_player_repertoire(player);
    }
    draw_attributes(player, body_position, body);
    draw_batting_profile(player, position);
    draw_running_and_fielding(player, position);
    default_batting_ratings(player);
}

// The body weights of the positions for a random player (P, C, 1B, 2B, 3B, SS, LF, CF).
int position_from_body(Body body) {
    // Tall players lean to pitcher and heavy ones to catcher, while light, short ones lean to
    // second base and shortstop. An average body has the weights 40, 11 and six times 7, so it
    // becomes a pitcher in about 43 of 100 cases. Right field never results.
    const int weights[8] = {10 * body.h + 40,       2 * body.w + 11, body.h + body.w + 7,
                            7 - body.w - body.h,    7,               7 - body.w - body.h,
                            body.h + 7,             body.h - body.w + 7};
    int total = 0;
    for (int w : weights) total += w > 0 ? w : 0;
    // Third base always weighs 7, so the total cannot be 0 and the remainder is defined.
    const int r = random_below(1000) % total;
    int sum = 0;
    for (int position = 0; position < 8; ++position) {
        sum += weights[position] > 0 ? weights[position] : 0;
        if (sum > r) return position;
    }
    return CF;
}

} // namespace

// Reduces any code to one position, which fielding_of uses as a table index. Codes 13..15 are
// tested before the pitcher codes and so always mean catcher; negative codes end at center field.
int generator_position(int code) {
    if (code >= 0 && code <= GENERATOR_DESIGNATED_HITTER) return code;
    if (code == IF) return SB;
    if (code >= 13 && code <= 15) return C;
    if (code >= GENERATOR_PITCHER_CODES) return P;
    return CF;
}

void generate_player(PlayerRecord& player, int code) {
    int body_position = generator_position(code);
    // A designated hitter borrows the build of a random fielder, C .. RF.
    if (body_position == DH) body_position = 1 + random_below(8);
    player.position = static_cast<std::uint8_t>(body_position);
    player.height = static_cast<std::uint8_t>(draw_height(body_position));
    player.weight = static_cast<std::uint16_t>(draw_weight(body_position, player.height));
    // Must happen before the second position is drawn, since that draw picks its table row by
    // player.position.
    if (generator_position(code) == DH) player.position = DH;

    const Body body = body_indexes(player);
    draw_second_position(player, body);
    draw_endurance(player);
    draw_player_name(player);
    finish_player(player, body_position, body);
}

void generate_random_player(PlayerRecord& player) {
    draw_player_name(player);
    player.height = static_cast<std::uint8_t>(middle_height());
    player.weight = static_cast<std::uint16_t>(height_scaled_weight(player.height));
    const Body body = body_indexes(player);
    // The position comes from the body here, so height and weight must be stored before
    // body_indexes reads them.
    player.position = static_cast<std::uint8_t>(position_from_body(body));
    draw_second_position(player, body);
    // A pitcher needs his endurance before his innings and his repertoire are drawn.
    draw_endurance(player);
    finish_player(player, player.position, body);
}

int player_matches_code(const PlayerRecord& player, int code) {
    // A composite code matches only the one position it is reduced to: for IF a second baseman
    // matches, a shortstop does not.
    return player.position == generator_position(code) ? 1 : 0;
}

std::string height_text(int inches) {
    // A negative height would give a negative remainder, so it is shown as 0'0". 73 inches give
    // 6'1".
    if (inches < 0) inches = 0;
    return std::to_string(inches / 12) + "'" + std::to_string(inches % 12) + "\"";
}

void make_gm_ratings() {
    // One record is reused for all slots, and each successful copy is edited here before it is
    // stored.
    auto team = std::make_unique<TeamRecord>();
    for (int slot = 0; slot < TEAM_CACHE_SLOTS; ++slot) {
        if (!copy_cached_team(slot, *team, 255)) continue;
        for (int i = 0; i < TEAM_PLAYER_SLOTS; ++i) {
            if (!team_slot_used(*team, i)) continue;
            stats_to_ratings(team->players[PLAYER_BLOCK_HISTORICAL][i],
                             team->players[PLAYER_BLOCK_RATINGS][i]);
        }
        // Stored once, after all used player slots have been converted; a slot whose copy failed
        // is skipped and never stored.
        store_team(*team);
    }
}

} // namespace vellamore
