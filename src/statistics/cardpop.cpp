// The player card's dispatcher and its seven pages. Every page is a popup drawn over the
// caller's picture (kept in the background buffer while the card is open): the page's overlay,
// the portrait, the identity line (fields 0-11), the title, the page's statistics and three
// bevel buttons; batter and pitcher pages add three page tabs, the third pages a situation
// selector. The texts of every page come from card_field_text, so what is drawn, printed and
// tested is one computation.
#include "statistics/cardpop.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "generic/cmpload.h"
#include "generic/cursor.h"
#include "generic/input.h"
#include "generic/menubar2.h"
#include "generic/menus.h"
#include "generic/print.h"
#include "generic/screens2.h"
#include "generic/sctrans.h"
#include "generic/vga.h"
#include "model/averages.h"
#include "model/fixed_text.h"
#include "model/ststrngs.h"
#include "model/utility.h"
#include "statistics/statform.h"

namespace vellamore {

// Situation index chosen for the third batter page, 0 to 13; batting_situation_line reads any
// other value as 0. The pitcher page has its own index below, so choosing on one leaves the other
// alone.
std::int32_t card_situation = 0;
std::int32_t card_pitching_situation = 0;

namespace {

constexpr int SITUATIONS = 14;
// The record stores counters for situations 0 to 10 only. The last three, 11 to 13, are computed
// as the season total less stored situations 8, 9 and 10.
constexpr int STORED_SITUATIONS = 11;

// ---- texts ----

void put(char* text, std::string_view from) {
    // Longer texts are cut to leave room for the terminator, so the target must hold
    // FIELD_TEXT_BYTES bytes.
    const std::size_t length = std::min<std::size_t>(from.size(), FIELD_TEXT_BYTES - 1);
    std::memcpy(text, from.data(), length);
    text[length] = '\0';
}
void number(char* text, std::uint32_t value) { format_number(value, text); }
void thousandths(char* text, int value) {
    // A negative value is raised to 0 first, since the unsigned conversion would make it a number
    // in the billions.
    format_fixed(static_cast<std::uint32_t>(std::max(0, value)), 3, text);
}
void yes_no(char* text, std::uint8_t bits, int bit) { put(text, (bits >> bit) & 1 ? "Y" : "N"); }

std::uint32_t both(std::uint16_t left, std::uint16_t right) {
    return std::uint32_t{left} + std::uint32_t{right};
}
// The counts are unsigned, so 3 less 5 would wrap to a huge number; a part larger than its total
// gives 0 instead.
std::uint32_t less_or_zero(std::uint32_t total, std::uint32_t part) {
    return total > part ? total - part : 0;
}

void header_text(const PlayerRecord& r, int field, char* text) {
    // Field 9 has no text of its own and falls to the default, which leaves it empty.
    switch (field) {
    case 0: put(text, field_text(r.last_name)); break;
    case 1: put(text, field_text(r.first_name)); break;
    case 2: number(text, r.display_number); break;
    case 3: number(text, r.portrait); break;
    case 4: number(text, r.record_year); break;
    case 5: number(text, r.age); break;
    case 6: number(text, r.experience); break;
    case 7: hand_letter(player_bats(r), text); break;
    case 8: hand_letter(player_throws(r), text); break;
    case 10: position_name(r.position, text); break;
    case 11: position_name(r.second_position, text); break;
    default: text[0] = '\0'; break;
    }
}

void title_text(const PlayerRecord& r, char* text) {
    std::string name(field_text(r.first_name));
    name += ' ';
    name += field_text(r.last_name);
    // The name is joined in a string and goes through put, so a long one is cut to the field
    // before it is put in upper case in place.
    put(text, name);
    upcase(text);
}

// One counter pair of the record by value (element 0 vs left, 1 vs right).
struct Pair {
    std::uint16_t left, right;
};
// Any split other than the two named ones gives both sides together, which is how SPLIT_TOTAL is
// served.
std::uint32_t of_split(Pair pair, int split) {
    if (split == SPLIT_VS_LEFT) return pair.left;
    if (split == SPLIT_VS_RIGHT) return pair.right;
    return std::uint32_t{pair.left} + pair.right;
}

// The seven counts of a split of a batter and of a pitcher, in the order the pages show them.
std::uint32_t batting_count(const PlayerRecord& r, int split, int i) {
    // The order is at bats, hits, doubles, triples, home runs, strikeouts, walks. The index is not
    // checked and must be 0 to 6; callers get it as a remainder of 7.
    const Pair pairs[7] = {{r.at_bats[0], r.at_bats[1]},       {r.hits[0], r.hits[1]},
                           {r.doubles[0], r.doubles[1]},       {r.triples[0], r.triples[1]},
                           {r.home_runs[0], r.home_runs[1]},   {r.strikeouts[0], r.strikeouts[1]},
                           {r.walks[0], r.walks[1]}};
    return of_split(pairs[i], split);
}
std::uint32_t pitching_count(const PlayerRecord& r, int split, int i) {
    // Walks come before strikeouts here, the reverse of the batter's order, so an index above 4
    // means different things in the two tables.
    const Pair pairs[7] = {{r.faced[0], r.faced[1]},
                           {r.hits_allowed[0], r.hits_allowed[1]},
                           {r.doubles_allowed[0], r.doubles_allowed[1]},
                           {r.triples_allowed[0], r.triples_allowed[1]},
                           {r.home_runs_allowed[0], r.home_runs_allowed[1]},
                           {r.walks_allowed[0], r.walks_allowed[1]},
                           {r.strikeouts_pitched[0], r.strikeouts_pitched[1]}};
    return of_split(pairs[i], split);
}

// The splits of the three rows of the first pages: total, vs left, vs right.
constexpr int ROW_SPLITS[3] = {SPLIT_TOTAL, SPLIT_VS_LEFT, SPLIT_VS_RIGHT};

void batter_page_1(const PlayerRecord& r, int field, char* text) {
    // Three rows of three rates: the quotient picks the split and the remainder the rate. Field 16
    // gives 4 / 3 = 1 and 4 % 3 = 1, the slugging average against left-handers.
    if (field >= 12 && field <= 20) {
        const int split = ROW_SPLITS[(field - 12) / 3];
        const int stat = (field - 12) % 3;
        thousandths(text, stat == 0   ? bat_average(r, split)
                          : stat == 1 ? bat_slugging(r, split)
                                      : bat_on_base(r, split));
    } else if (field >= 21 && field <= 41) {
        // Three rows of seven counts: field 30 gives 9 / 7 = 1 and 9 % 7 = 2, the doubles against
        // left-handers.
        number(text, batting_count(r, ROW_SPLITS[(field - 21) / 7], (field - 21) % 7));
    } else if (field >= 42 && field <= 45) {
        const std::uint8_t ratings[4] = {player_speed(r), player_power(r), player_bunt(r),
                                         player_contact(r)};
        number(text, ratings[field - 42]);
    }
}

void batter_page_2(const PlayerRecord& r, int field, char* text) {
    if (field >= 12 && field <= 17) {
        // One bit for each of the six fields, starting with bit 0 at field 12.
        yes_no(text, r.month_availability, field - 12);
    } else if (field >= 18 && field <= 26) {
        // The order of this table and the ones below is the field order on the page; moving an
        // entry puts a number beside the wrong label.
        const std::uint16_t counts[9] = {r.games,           r.runs,          r.runs_batted_in,
                                         r.sacrifice_flies, r.sacrifice_bunts, r.intentional_walks,
                                         r.hit_by_pitch,    r.stolen_bases,  r.caught_stealing};
        number(text, counts[field - 18]);
    } else if (field >= 27 && field <= 31) {
        const int shares[5] = {bat_ground_ball_pct(r), bat_ground_ball_pull_pct(r),
                               bat_ground_ball_opposite_pct(r), bat_fly_ball_pull_pct(r),
                               bat_fly_ball_opposite_pct(r)};
        thousandths(text, shares[field - 27]);
    } else if (field >= 32 && field <= 35) {
        const std::uint16_t counts[4] = {r.pinch_at_bats, r.pinch_hits, r.pinch_home_runs,
                                         r.grounded_into_double_plays};
        number(text, counts[field - 32]);
    } else if (field >= 36 && field <= 41) {
        const std::uint8_t ratings[6] = {r.late_close,       r.scoring_position,
                                         player_streak(r),   player_day_night(r),
                                         player_home_away(r), player_turf_grass(r)};
        number(text, ratings[field - 36]);
    }
}

void batter_page_3(const PlayerRecord& r, int field, char* text) {
    // All ten values come from one situation line, so the rates always agree with the counts
    // printed beside them.
    const SituationLine s = batting_situation_line(r, card_situation);
    const int hits = static_cast<int>(s.hits);
    const int at_bats = static_cast<int>(s.ab_or_faced);
    const int walks = static_cast<int>(s.walks);
    // Each hit already counts one base, so a double adds 1, a triple 2 and a home run 3. Ten hits
    // with 2 doubles, 1 triple and 1 home run make 10 + 2 + 2 + 3 = 17 bases; in 40 at bats that
    // is a slugging average of .425.
    const int bases = hits + static_cast<int>(s.doubles + 2 * s.triples + 3 * s.home_runs);
    switch (field) {
    case 13: thousandths(text, rate(hits, at_bats)); break;
    case 14: thousandths(text, rate(bases, at_bats)); break;
    // Walks are not part of the at bats, so they are added above and below: 10 hits and 8 walks in
    // 40 at bats give 18 / 48 = .375.
    case 15: thousandths(text, rate(hits + walks, at_bats + walks)); break;
    case 16: number(text, s.ab_or_faced); break;
    case 17: number(text, s.hits); break;
    case 18: number(text, s.doubles); break;
    case 19: number(text, s.triples); break;
    case 20: number(text, s.home_runs); break;
    case 21: number(text, s.strikeouts); break;
    case 22: number(text, s.walks); break;
    default: break;
    }
}

// Page 1 of a pitcher shows an unnamed pitch type (3) as a slider and a quality above 12 of a
// real pitch as 1; both are written into the shown record.
void repair_repertoire(PlayerRecord& r) {
    for (int pitch = 1; pitch <= 4; ++pitch) {
        // This comes first so that a renamed pitch is tested with its new type below. A second run
        // finds nothing left to change, so the function may be called for every field. The first
        // pitch can have its type changed but never its quality.
        if (player_pitch_type(r, pitch) == 3) set_player_pitch_type(r, pitch, 4);
        if (pitch >= 2 && player_pitch_type(r, pitch) <= 9 && player_pitch_quality(r, pitch) > 12)
            set_player_pitch_quality(r, pitch, 1);
    }
}

void pitcher_page_1(PlayerRecord& r, int field, char* text) {
    if (field == 13) {
        // The average is carried in hundredths: 345 is shown as 3.45.
        format_fixed(static_cast<std::uint32_t>(pit_era(r)), 2, text);
    } else if (field == 14) {
        number(text, r.earned_runs);
    } else if (field == 15) {
        format_fixed(r.innings_pitched, 1, text);
    } else if (field == 16) {
        number(text, r.endurance);
    } else if (field >= 17 && field <= 20) {
        // Fields may be asked for singly and in any order, so each branch that reads the
        // repertoire repairs it first instead of relying on an earlier field.
        repair_repertoire(r);
        pitch_type_name(player_pitch_type(r, field - 16), text);
    } else if (field == 21) {
        repair_repertoire(r);
        number(text, player_pitch_quality(r, 1));
    } else if (field >= 22 && field <= 24) {
        repair_repertoire(r);
        // Fields 22 to 24 are pitches 2 to 4. A type above 9 leaves the quality blank, while field
        // 21 shows the first pitch's quality whatever its type.
        const int pitch = field - 20;
        if (player_pitch_type(r, pitch) <= 9) number(text, player_pitch_quality(r, pitch));
    } else if (field >= 25 && field <= 33) {
        // Laid out as on the batter's first page, but starting at field 25: field 29 gives 4 / 3 =
        // 1 and 4 % 3 = 1, the opponents' slugging average against left.
        const int split = ROW_SPLITS[(field - 25) / 3];
        const int stat = (field - 25) % 3;
        thousandths(text, stat == 0   ? pit_opp_average(r, split)
                          : stat == 1 ? pit_opp_slugging(r, split)
                                      : pit_opp_on_base(r, split));
    } else if (field >= 34 && field <= 54) {
        // Field 50 gives 16 / 7 = 2 and 16 % 7 = 2, the doubles allowed against right.
        number(text, pitching_count(r, ROW_SPLITS[(field - 34) / 7], (field - 34) % 7));
    }
}

void pitcher_page_2(const PlayerRecord& r, int field, char* text) {
    if (field >= 13 && field <= 23) {
        const std::uint16_t counts[11] = {r.pitcher_games, r.wins,         r.losses,
                                          r.complete_games, r.games_started, r.shutouts,
                                          r.saves,         r.runs_allowed, r.wild_pitches,
                                          r.hit_batters,   r.double_plays_induced};
        number(text, counts[field - 13]);
    } else if (field >= 24 && field <= 28) {
        const int shares[5] = {pit_ground_ball_pct(r), pit_ground_ball_pull_pct(r),
                               pit_ground_ball_opposite_pct(r), pit_fly_ball_pull_pct(r),
                               pit_fly_ball_opposite_pct(r)};
        thousandths(text, shares[field - 24]);
    } else if (field >= 29 && field <= 34) {
        // The same six availability bits as on the batter's second page, with bit 0 at field 29.
        yes_no(text, r.month_availability, field - 29);
    } else if (field >= 35 && field <= 42) {
        const std::uint8_t ratings[8] = {player_pit_late_close(r), player_pit_scoring_position(r),
                                         player_pit_streak(r),     player_pit_day_night(r),
                                         player_pit_home_away(r),  player_pit_turf_grass(r),
                                         player_pickoff(r),        player_release(r)};
        // Fields 43 to 48 lie between these ratings and the two below and get no text here, so
        // they stay empty.
        number(text, ratings[field - 35]);
    } else if (field == 49) {
        number(text, player_velocity(r));
    } else if (field == 50) {
        number(text, player_control(r));
    }
}

void pitcher_page_3(const PlayerRecord& r, int field, char* text) {
    const SituationLine s = pitching_situation_line(r, card_pitching_situation);
    const int hits = static_cast<int>(s.hits);
    const int walks = static_cast<int>(s.walks);
    const int faced = static_cast<int>(s.ab_or_faced);
    // Batters faced include the walks, so these come off to get at bats, while the on-base rate
    // divides by all faced. With 50 faced, 5 walks and 9 hits the average is 9 / 45 = .200 and
    // on-base is 14 / 50 = .280.
    const int at_bats = static_cast<int>(less_or_zero(s.ab_or_faced, s.walks));
    const int bases = hits + static_cast<int>(s.doubles + 2 * s.triples + 3 * s.home_runs);
    switch (field) {
    case 13: thousandths(text, rate(hits, at_bats)); break;
    case 14: thousandths(text, rate(bases, at_bats)); break;
    case 15: thousandths(text, rate(hits + walks, faced)); break;
    case 16: number(text, s.ab_or_faced); break;
    case 17: number(text, s.hits); break;
    case 18: number(text, s.doubles); break;
    case 19: number(text, s.triples); break;
    case 20: number(text, s.home_runs); break;
    case 21: number(text, s.walks); break;
    case 22: number(text, s.strikeouts); break;
    default: break;
    }
}

constexpr std::uint8_t CATCHER = 1;

void fielding_page(const PlayerRecord& r, int field, char* text) {
    // The page has three columns: both positions together, the first position and the second.
    // Element 0 of each fielding pair belongs to the first position and element 1 to the second.
    const bool first_catches = r.position == CATCHER;
    const bool second_catches = r.second_position == CATCHER;
    // Passed balls and runners caught are single counters, not pairs. They appear under each
    // position that is catcher, with a dash elsewhere, so the columns are not parts that add up to
    // the first one.
    const auto catcher_value = [text](bool catches, std::uint16_t value) {
        if (catches)
            format_number(value, text);
        else
            put(text, "-");
    };
    // Rows of each column: putouts, assists, errors, double plays, then the catcher's two.
    const Pair pairs[4] = {{r.putouts[0], r.putouts[1]},
                           {r.assists[0], r.assists[1]},
                           {r.errors[0], r.errors[1]},
                           {r.double_plays[0], r.double_plays[1]}};
    if (field >= 13 && field <= 16) {
        number(text, of_split(pairs[field - 13], SPLIT_TOTAL));
    } else if (field == 17 || field == 18) {
        catcher_value(first_catches || second_catches, field == 17 ? r.passed_balls : r.runners_caught);
    } else if (field >= 19 && field <= 22) {
        number(text, pairs[field - 19].left);
    } else if (field == 23 || field == 24) {
        catcher_value(first_catches, field == 23 ? r.passed_balls : r.runners_caught);
    } else if (field == 25) {
        thousandths(text, fld_fielding_pct(r, 0));
    } else if (field >= 26 && field <= 29) {
        number(text, pairs[field - 26].right);
    } else if (field == 30 || field == 31) {
        catcher_value(second_catches, field == 30 ? r.passed_balls : r.runners_caught);
    } else if (field == 32) {
        thousandths(text, fld_fielding_pct(r, 1));
    } else if (field == 33) {
        number(text, player_arm(r));
    } else if (field == 34) {
        number(text, player_range(r));
    }
}

} // namespace

SituationLine batting_situation_line(const PlayerRecord& r, int k) {
    // An index outside the list falls back to situation 0, so no caller can read past the stored
    // arrays.
    if (k < 0 || k >= SITUATIONS) k = 0;
    if (k < STORED_SITUATIONS)
        return {r.sit_at_bats[k], r.sit_hits[k],    r.sit_doubles[k],    r.sit_triples[k],
                r.sit_home_runs[k], r.sit_walks[k], r.sit_strikeouts[k]};
    // Turns 11, 12 and 13 into the stored situation to subtract, 8, 9 and 10. For index 12, 500 at
    // bats in all less 180 stored under 9 leave 320.
    const int s = k - 3;
    // Values are given by position, so their order has to follow the members of SituationLine:
    // walks before strikeouts here, unlike the page order of batting_count.
    return {less_or_zero(both(r.at_bats[0], r.at_bats[1]), r.sit_at_bats[s]),
            less_or_zero(both(r.hits[0], r.hits[1]), r.sit_hits[s]),
            less_or_zero(both(r.doubles[0], r.doubles[1]), r.sit_doubles[s]),
            less_or_zero(both(r.triples[0], r.triples[1]), r.sit_triples[s]),
            less_or_zero(both(r.home_runs[0], r.home_runs[1]), r.sit_home_runs[s]),
            less_or_zero(both(r.walks[0], r.walks[1]), r.sit_walks[s]),
            less_or_zero(both(r.strikeouts[0], r.strikeouts[1]), r.sit_strikeouts[s])};
}

SituationLine pitching_situation_line(const PlayerRecord& r, int k) {
    // Follows the same scheme as the batting version, with batters faced in place of at bats in
    // the first member.
    if (k < 0 || k >= SITUATIONS) k = 0;
    if (k < STORED_SITUATIONS)
        return {r.sit_faced[k],          r.sit_hits_allowed[k], r.sit_doubles_allowed[k],
                r.sit_triples_allowed[k], r.sit_home_runs_allowed[k], r.sit_walks_allowed[k],
                r.sit_strikeouts_pitched[k]};
    const int s = k - 3;
    return {less_or_zero(both(r.faced[0], r.faced[1]), r.sit_faced[s]),
            less_or_zero(both(r.hits_allowed[0], r.hits_allowed[1]), r.sit_hits_allowed[s]),
            less_or_zero(both(r.doubles_allowed[0], r.doubles_allowed[1]), r.sit_doubles_allowed[s]),
            less_or_zero(both(r.triples_allowed[0], r.triples_allowed[1]), r.sit_triples_allowed[s]),
            less_or_zero(both(r.home_runs_allowed[0], r.home_runs_allowed[1]), r.sit_home_runs_allowed[s]),
            less_or_zero(both(r.walks_allowed[0], r.walks_allowed[1]), r.sit_walks_allowed[s]),
            less_or_zero(both(r.strikeouts_pitched[0], r.strikeouts_pitched[1]), r.sit_strikeouts_pitched[s])};
}

void card_field_text(int screen, PlayerRecord& record, int field, char* text) {
    // Cleared first because the page functions write nothing for a field they do not know; such a
    // field, or an unknown screen, then reads as empty and not as old buffer contents.
    text[0] = '\0';
    // The identity line is the same on every page, so it is answered before the screen is looked
    // at. The record is not const because the first pitcher page may repair the repertoire in it.
    if (field >= 0 && field <= 11) {
        header_text(record, field, text);
        return;
    }
    switch (screen) {
    case SCREEN_BATTER_CARD_1:
        // The title is taken out before the page function sees the field. Its number is 46 here,
        // 42 on the second batter page and 12 on the others, so the page functions skip those
        // numbers.
        if (field == 46) title_text(record, text);
        else batter_page_1(record, field, text);
        return;
    case SCREEN_BATTER_CARD_2:
        if (field == 42) title_text(record, text);
        else batter_page_2(record, field, text);
        return;
    case SCREEN_BATTER_CARD_3:
        if (field == 12) title_text(record, text);
        else batter_page_3(record, field, text);
        return;
    case SCREEN_PITCHER_CARD_1:
        if (field == 12) title_text(record, text);
        else pitcher_page_1(record, field, text);
        return;
    case SCREEN_PITCHER_CARD_2:
        if (field == 12) title_text(record, text);
        else pitcher_page_2(record, field, text);
        return;
    case SCREEN_PITCHER_CARD_3:
        if (field == 12) title_text(record, text);
        else pitcher_page_3(record, field, text);
        return;
    case SCREEN_FIELDING_CARD:
        if (field == 12) title_text(record, text);
        else fielding_page(record, field, text);
        return;
    default: return;
    }
}

std::uint8_t card_page_image(int code, std::uint8_t base) {
    static constexpr int OFFSETS[7] = {0, 138, 139, 140, 141, 142, 2};
    // This check keeps the table index within its seven entries; it relies on the page codes being
    // consecutive from CARD_BATTER_1 to CARD_FIELDING. Any other code gets the base image.
    if (code < CARD_BATTER_1 || code > CARD_FIELDING) return base;
    // With a base of 10 the first page gives 10, the second 148 and the fielding page 12.
    return static_cast<std::uint8_t>(base + OFFSETS[code - CARD_BATTER_1]);
}

} // namespace vellamore
