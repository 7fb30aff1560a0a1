/*
 * Turns player, team, league and universe records of older layouts into the current ones and tests
 * whether the tables that came in can be used. A team conversion clears its target, copies the
 * header and settings, fills the player blocks and only then settles the lineups, because the
 * soundness test asks which slots hold a player. A team whose slot lists fail that test is
 * re-managed. A universe conversion also clears its target first, then fills the leagues, and adds
 * a league's norms after the league itself has been written. The functions keep no state between
 * calls; results go to the record passed in or come back as the return value.
 */
#include "interchange/oldformats.h"

#include <algorithm>
#include <cstring>

#include "editor/colors.h"
#include "engine/backgame.h"
#include "engine/initgame.h"
#include "engine/manager.h"
#include "model/aging.h"
#include "model/averages.h"
#include "model/fixed_text.h"
#include "model/ratings.h"
#include "model/roster.h"
#include "model/utility.h"
#include "platform/files.h"
#include "season/schedule.h"
#include "season/startnew.h"

namespace vellamore {

namespace {

constexpr std::uint8_t CONVERTED_GENERATION_FACTOR = 100;
constexpr std::uint8_t CONVERTED_HEIGHT = 73;
constexpr std::uint16_t CONVERTED_WEIGHT = 190;
// Given to the home/away and turf/grass ratings of a ".T30" player, which the conversion does not
// take from the older record.
constexpr std::uint8_t NEUTRAL_RATING = 7;
// The three scouting shares differ in reach as well as size: 30 and 20 are written to every byte
// of the emphasis table, while 100 goes to its first entry alone and leaves the rest at 0.
constexpr std::uint8_t V20_SCOUTING_SHARE = 30;
constexpr std::uint8_t ALT_STARTER_SCOUTING_SHARE = 100;
constexpr std::uint8_t SIBLING_SCOUTING_SHARE = 20;
constexpr std::uint8_t LAST_POSITION = 9; // the designated hitter
// Shares are thousandths: 450 means 45 percent.
constexpr std::uint16_t SHARE_SCALE = 1000;

// An older text field of fixed width into a current one: within both widths, ending in a 0.
template <std::size_t N> void copy_old_text(char (&field)[N], const char* source, std::size_t width) {
    set_field_text(field, field_text(source, width));
}

// The older records hold one count for both kinds of sacrifice. Flies get the half rounded down
// and bunts the remainder, so the two add up to the old count: 7 becomes 3 flies and 4 bunts.
std::uint16_t sacrifice_flies_of(unsigned sacrifices) {
    return static_cast<std::uint16_t>(sacrifices / 2);
}
// Subtracts the flies instead of halving again; with two halvings an odd count would lose one.
std::uint16_t sacrifice_bunts_of(unsigned sacrifices) {
    return static_cast<std::uint16_t>(sacrifices - sacrifices / 2);
}

// part x share / 1000 with the share held to 1000 and the product taken in 64 bits.
std::uint16_t shared_part(unsigned part, std::uint16_t share) {
    // Holding the share to 1000 keeps the result from exceeding the part, which callers rely on
    // when they subtract it from the whole. The division drops the fraction: 250 balls at a share
    // of 450 give 112, not 112.5.
    const std::uint64_t held = std::min<std::uint16_t>(share, SHARE_SCALE);
    return static_cast<std::uint16_t>(static_cast<std::uint64_t>(part) * held / SHARE_SCALE);
}

// Fills pitch slots 1 to 3 only. The older records store a type for the fourth pitch alone, so
// slot 4 is set separately from the record.
void set_standard_pitches(PlayerRecord& player) {
    set_player_pitch_type(player, 1, 0); // fastball
    set_player_pitch_type(player, 2, 1); // curve
    set_player_pitch_type(player, 3, 2); // change-up
}

// Ratings are packed two to a byte, one in the low four bits and one in the high four. Only the
// flies' half of the sacrifices is stored here; convert_v20_player adds the bunts itself.
void copy_v20_batting(const V20PlayerRecord& source, PlayerRecord& player) {
    player.runs = source.runs;
    player.runs_batted_in = source.runs_batted_in;
    player.sacrifice_flies = sacrifice_flies_of(source.sacrifices);
    player.stolen_bases = source.stolen_bases;
    player.caught_stealing = source.caught_stealing;
    for (int hand = 0; hand < 2; ++hand) {
        player.at_bats[hand] = source.at_bats[hand];
        player.hits[hand] = source.hits[hand];
        player.doubles[hand] = source.doubles[hand];
        player.triples[hand] = source.triples[hand];
        player.home_runs[hand] = source.home_runs[hand];
        player.walks[hand] = source.walks[hand];
        player.strikeouts[hand] = source.strikeouts[hand];
    }
    player.pinch_at_bats = source.pinch_at_bats;
    player.pinch_hits = source.pinch_hits;
    player.pinch_home_runs = source.pinch_home_runs;
    set_player_power(player, low_nibble(source.power_bunt));
    set_player_bunt(player, high_nibble(source.power_bunt));
    set_player_contact(player, low_nibble(source.contact_streak));
    set_player_streak(player, high_nibble(source.contact_streak));
    // The older record has a single clutch rating, so the same nibble serves both late-and-close
    // and scoring position.
    player.late_close = low_nibble(source.clutch_day_night);
    player.scoring_position = low_nibble(source.clutch_day_night);
    set_player_day_night(player, high_nibble(source.clutch_day_night));
}

void copy_v20_fielding(const V20PlayerRecord& source, PlayerRecord& player) {
    for (int slot = 0; slot < 2; ++slot) {
        player.putouts[slot] = source.putouts[slot];
        player.assists[slot] = source.assists[slot];
        player.errors[slot] = source.errors[slot];
        player.double_plays[slot] = source.double_plays[slot];
    }
    player.passed_balls = source.passed_balls;
    player.runners_caught = source.runners_caught;
    player.steal_attempts_against = source.steal_attempts_against;
    set_player_arm(player, low_nibble(source.arm_range));
    set_player_range(player, high_nibble(source.arm_range));
}

// The counts written here are also what convert_sibling_player later works from when it estimates
// the batted balls a pitcher induced, so this copy has to come before that step.
void copy_v20_pitching(const V20PlayerRecord& source, PlayerRecord& player) {
    player.wins = source.wins;
    player.losses = source.losses;
    player.complete_games = source.complete_games;
    player.games_started = source.games_started;
    player.shutouts = source.shutouts;
    player.saves = source.saves;
    player.innings_pitched = source.innings_pitched;
    player.earned_runs = source.earned_runs;
    player.runs_allowed = source.runs_allowed;
    for (int hand = 0; hand < 2; ++hand) {
        player.faced[hand] = source.faced[hand];
        player.hits_allowed[hand] = source.hits_allowed[hand];
        player.doubles_allowed[hand] = source.doubles_allowed[hand];
        player.triples_allowed[hand] = source.triples_allowed[hand];
        player.walks_allowed[hand] = source.walks_allowed[hand];
        player.strikeouts_pitched[hand] = source.strikeouts_pitched[hand];
        player.home_runs_allowed[hand] = source.home_runs_allowed[hand];
    }
    player.balks = source.balks;
    player.wild_pitches = source.wild_pitches;
    player.games_in_a_row = source.games_in_a_row;
    set_player_control(player, low_nibble(source.control_velocity));
    set_player_velocity(player, high_nibble(source.control_velocity));
    // This byte carries two unrelated values: endurance in the high nibble and the type of the
    // fourth pitch in the low one, which is read further down.
    player.endurance = high_nibble(source.pitch4_endurance);
    set_player_pit_streak(player, low_nibble(source.pit_streak_clutch));
    // As with batting, one clutch nibble fills both the late-and-close and the scoring-position
    // rating.
    set_player_pit_late_close(player, high_nibble(source.pit_streak_clutch));
    set_player_pit_scoring_position(player, high_nibble(source.pit_streak_clutch));
    set_player_pit_day_night(player, low_nibble(source.pit_day_night_pickoff));
    set_player_pickoff(player, high_nibble(source.pit_day_night_pickoff));
    set_player_release(player, low_nibble(source.release_quality1));
    set_player_pitch_type(player, 4, low_nibble(source.pitch4_endurance));
    set_player_pitch_quality(player, 1, high_nibble(source.release_quality1));
    set_player_pitch_quality(player, 2, low_nibble(source.quality2_quality3));
    set_player_pitch_quality(player, 3, high_nibble(source.quality2_quality3));
    set_player_pitch_quality(player, 4, low_nibble(source.quality4));
}

// The older file keeps batted balls as shares of the balls in play; the current record counts.
void convert_batted_ball_shares(const V20PlayerRecord& source, PlayerRecord& player) {
    // Reads the counts already in the player record, so the batting fields must have been copied
    // before. With 400 balls in play and a ground share of 450, 180 are ground balls and 220
    // flies; a pulled share of 500 then makes 90 of the ground balls pulled. The pulled and
    // opposite shares apply to their own kind of ball, not to all balls in play.
    const int in_play = bat_balls_in_play(player);
    // A negative count is taken as 0 here; converted to unsigned it would become a huge number.
    const unsigned balls = in_play > 0 ? static_cast<unsigned>(in_play) : 0;
    player.ground_balls = shared_part(balls, source.ground_ball_share);
    player.ground_balls_pulled = shared_part(player.ground_balls, source.ground_pulled_share);
    player.ground_balls_opposite = shared_part(player.ground_balls, source.ground_opposite_share);
    // Flies are what is left after the ground balls, and the comparison keeps the unsigned
    // subtraction from wrapping.
    const unsigned flies = balls > player.ground_balls ? balls - player.ground_balls : 0;
    player.fly_balls_pulled = shared_part(flies, source.fly_pulled_share);
    player.fly_balls_opposite = shared_part(flies, source.fly_opposite_share);
}

// Writes the fields the older player record has no value for. Only convert_v20_player uses it; the
// sibling conversion sets its own smaller group and leaves the team code alone.
void set_converted_defaults(PlayerRecord& player, std::uint8_t team_code) {
    player.generation_factor = CONVERTED_GENERATION_FACTOR;
    player.season_scaled = 0;
    player.portrait = 0;
    player.team_code = team_code;
    player.player_id = PLAYER_ID_NONE;
    player.rating_mode = 0;
    player.month_availability = AVAILABLE_ALL_SEASON;
}

// What both conversions of a ".V20" player take from it as it stands: names, age and birth
// year, counts and ratings, the fourth pitch, sacrifice flies, height and weight.
void copy_v20_player_fields(const V20PlayerRecord& source, PlayerRecord& player) {
    copy_old_text(player.last_name, source.last_name, sizeof source.last_name);
    copy_old_text(player.first_name, source.first_name, sizeof source.first_name);
    player.age = source.age;
    // The record stores its season as years since 1870. A stored 100 is 1970, and a player aged 30
    // in it is given 1940 as birth year.
    player.birth_year = static_cast<std::int16_t>(1870 + source.year_since_1870 - source.age);
    player.experience = source.experience;
    player.games = source.games;
    player.position = low_nibble(source.positions);
    player.second_position = high_nibble(source.positions);
    // There is one games count in the older record. Position 0 is the pitcher, so a pitcher's
    // games are all taken as games pitched; for another first position the count is 0, even if the
    // second position is pitcher.
    player.pitcher_games = player.position == 0 ? source.games : 0;
    player.injury = source.injury;
    player.legacy_value = source.legacy_value;
    player.traits = low_nibble(source.traits_speed);
    set_player_speed(player, high_nibble(source.traits_speed));
    copy_v20_batting(source, player);
    copy_v20_fielding(source, player);
    copy_v20_pitching(source, player);
    // Height and weight are the same for every converted player.
    player.height = CONVERTED_HEIGHT;
    player.weight = CONVERTED_WEIGHT;
}

// A home run bats in at least the batter, so fewer runs batted in than home runs cannot be right.
// With 12 and 8 home runs against the two hands and 15 runs batted in, the latter becomes 20. Both
// counts must have been copied before.
void raise_runs_batted_in(PlayerRecord& player) {
    const unsigned home_runs = player.home_runs[0] + player.home_runs[1];
    if (home_runs > player.runs_batted_in) player.runs_batted_in = static_cast<std::uint16_t>(home_runs);
}

void set_league_and_division_of_code(TeamRecord& team, std::uint8_t team_code) {
    team.team_code = team_code;
    // Tested before the code is taken apart, so that the bits of NO_TEAM are not read as a league
    // and an index.
    if (team_code == NO_TEAM) {
        team.league = NO_TEAM;
        team.division = NO_TEAM;
        return;
    }
    // One bit of the code gives the league and the masked rest the slot within it: 0 to 9 is the
    // first division, 10 to 19 the second, 20 and up the third. Index 12 with the league bit set
    // is thus league 1, division 1.
    team.league = (team_code & SECOND_LEAGUE_BIT) ? 1 : 0;
    const int index = team_code & TEAM_INDEX_MASK;
    team.division = static_cast<std::uint8_t>(index <= 9 ? 0 : (index <= 19 ? 1 : 2));
}

// Names, home park, colours and the slot lists of the header.
void copy_v20_header(const V20TeamRecord& source, TeamRecord& team) {
    copy_old_text(team.name, source.name, sizeof source.name);
    copy_old_text(team.abbreviation, source.abbreviation, sizeof source.abbreviation);
    set_field_text(team.stadium, DEFAULT_PARK_KEY);
    set_primary_colors(team, 0);
    set_secondary_colors(team, 0);
    // These copies take their length from the current record, so each older list must be at least
    // as long as its current counterpart. The bytes are taken unchecked; settle_converted_lineups
    // tests them once the players are in place.
    std::memcpy(team.rotation, source.rotation, sizeof team.rotation);
    std::memcpy(team.batting_orders, source.batting_orders, sizeof team.batting_orders);
    std::memcpy(team.batting_positions, source.batting_positions, sizeof team.batting_positions);
    std::memcpy(team.bench, source.bench, sizeof team.bench);
    std::memcpy(team.reserve_list, source.reserve_list, sizeof team.reserve_list);
    // The relief lists are built afterwards; until then they name no one.
    std::memset(team.long_relievers, TEAM_NO_PLAYER, sizeof team.long_relievers);
    std::memset(team.short_relievers, TEAM_NO_PLAYER, sizeof team.short_relievers);
    // Zero would not do for "no one", since 0 is a valid player slot. TEAM_NO_PLAYER also passes
    // the soundness test, so the blank relief lists do not by themselves cause a re-managing.
    team.closer = TEAM_NO_PLAYER;
}

// The lists of an older file may name slots that hold no one: then the team is re-managed,
// else its bullpen is chosen and its two designated-hitter settings aligned.
void settle_converted_lineups(TeamRecord& team) {
    // A re-managed team returns here, so the bullpen choice and the alignment below apply only to
    // lineups kept from the file.
    if (remanage_if_unsound(team)) return;
    choose_bullpen_roles(team);
    sync_dh_lineups(team);
}

// Expects a team that the caller has cleared and given its league and division. The lineups are
// settled last, because a list entry counts as sound only if its slot holds a player.
void convert_v20_team_body(const V20TeamRecord& source, TeamRecord& team, std::uint8_t team_code) {
    copy_v20_header(source, team);
    copy_v20_manager_settings(source, team);
    for (int slot = 0; slot < TEAM_PLAYER_SLOTS; ++slot) {
        // An empty last name marks an unused slot. Skipping it leaves the slot zero in all blocks;
        // converting it would write default height, weight and other values into a slot that holds
        // no one.
        if (source.players[slot].last_name[0] == 0) continue;
        PlayerRecord& player = team.players[PLAYER_BLOCK_HISTORICAL][slot];
        convert_v20_player(source.players[slot], player, team_code);
        // The simulated block receives only the player's identity, while career and playing get
        // the whole converted record, counts and ratings included. The copies must follow the
        // conversion, since they take their content from its result.
        copy_player_identity(player, team.players[PLAYER_BLOCK_SIMULATED][slot]);
        team.players[PLAYER_BLOCK_CAREER][slot] = player;
        team.players[PLAYER_BLOCK_PLAYING][slot] = player;
    }
    settle_converted_lineups(team);
}

bool slot_byte_sound(const TeamRecord& team, std::uint8_t slot) {
    // The range is tested before the slot is looked up, so a byte beyond the last slot is rejected
    // without being used as an index.
    return slot == TEAM_NO_PLAYER || (slot < TEAM_PLAYER_SLOTS && team_slot_used(team, slot));
}

// The array length is deduced from the argument, so the whole list is tested whatever its size.
// One bad byte fails the list.
template <std::size_t N> bool slot_bytes_sound(const TeamRecord& team, const std::uint8_t (&slots)[N]) {
    for (std::uint8_t slot : slots) {
        if (!slot_byte_sound(team, slot)) return false;
    }
    return true;
}

// Most ratings have a byte of their own here and only its low four bits are taken; the pitching
// ones from the streak onward are still packed in pairs. The ratings are carried over as stored
// and are not computed from the counts.
void copy_t30_identity(const T30PlayerRecord& source, PlayerRecord& player) {
    copy_old_text(player.last_name, source.last_name, 12);
    copy_old_text(player.first_name, source.first_name, 8);
    player.birth_year = source.birth_year;
    player.age = source.age;
    player.experience = source.experience;
    player.random_tag = source.random_tag;
    player.games = source.games;
    player.legacy_value = source.legacy_value;
    player.display_number = source.display_number;
    player.traits = low_nibble(source.traits_speed);
    set_player_speed(player, high_nibble(source.traits_speed));
    player.position = source.position;
    player.second_position = source.second_position;
    set_player_power(player, low_nibble(source.power));
    set_player_bunt(player, low_nibble(source.bunt));
    set_player_contact(player, low_nibble(source.contact));
    set_player_streak(player, low_nibble(source.streak));
    // One clutch value again fills two ratings.
    player.late_close = source.clutch;
    player.scoring_position = source.clutch;
    set_player_day_night(player, low_nibble(source.day_night));
    set_player_arm(player, low_nibble(source.arm));
    set_player_range(player, low_nibble(source.range));
    player.games_in_a_row = source.games_in_a_row;
    set_player_control(player, low_nibble(source.control));
    set_player_velocity(player, low_nibble(source.velocity));
    // Gives pitches 1 to 3 their fixed types; the record supplies only the type of the fourth.
    set_standard_pitches(player);
    set_player_pitch_type(player, 4, low_nibble(source.pitch4));
    player.endurance = source.endurance;
    set_player_pit_streak(player, low_nibble(source.pit_streak_clutch));
    set_player_pit_late_close(player, high_nibble(source.pit_streak_clutch));
    set_player_pit_scoring_position(player, high_nibble(source.pit_streak_clutch));
    set_player_pit_day_night(player, low_nibble(source.pit_day_night_pickoff));
    set_player_pickoff(player, high_nibble(source.pit_day_night_pickoff));
    set_player_release(player, low_nibble(source.release_quality1));
    set_player_pitch_quality(player, 1, high_nibble(source.release_quality1));
    set_player_pitch_quality(player, 2, low_nibble(source.quality2_quality3));
    set_player_pitch_quality(player, 3, high_nibble(source.quality2_quality3));
    set_player_pitch_quality(player, 4, low_nibble(source.quality4_retire));
    // The retire flag shares its byte with the quality of the fourth pitch.
    player.retire_flag = high_nibble(source.quality4_retire);
}

// A run of fields of the older record into the same run of the player record.
void copy_into_player(PlayerRecord& player, std::size_t offset, const void* source,
                      std::size_t size) {
    // The size comes from the source array and may span many fields, starting at the one named by
    // the offset. Nothing checks the end, and the bytes land by position, so inserting, resizing
    // or reordering fields of PlayerRecord inside such a run would put counts into the wrong
    // fields.
    std::memcpy(reinterpret_cast<std::uint8_t*>(&player) + offset, source, size);
}

// Counts that lie in matching runs in both records are copied as blocks, the others one by one.
// The sacrifices are split here for both kinds, unlike in the ".V20" copy.
void copy_t30_statistics(const T30PlayerRecord& source, PlayerRecord& player) {
    player.runs = source.runs;
    player.runs_batted_in = source.runs_batted_in;
    player.sacrifice_flies = sacrifice_flies_of(source.sacrifices);
    player.sacrifice_bunts = sacrifice_bunts_of(source.sacrifices);
    player.stolen_bases = source.stolen_bases;
    player.caught_stealing = source.caught_stealing;
    // The batting, fielding and pitching pairs, ground balls .. grounded into double plays and
    // balks .. induced fly balls to the opposite field lie in the same order in both records.
    copy_into_player(player, offsetof(PlayerRecord, at_bats), source.batting, sizeof source.batting);
    copy_into_player(player, offsetof(PlayerRecord, putouts), source.fielding,
                     sizeof source.fielding);
    copy_into_player(player, offsetof(PlayerRecord, faced), source.pitching,
                     sizeof source.pitching);
    copy_into_player(player, offsetof(PlayerRecord, ground_balls), source.batted_balls,
                     sizeof source.batted_balls);
    copy_into_player(player, offsetof(PlayerRecord, balks), source.pitching_other,
                     sizeof source.pitching_other);
    player.passed_balls = source.passed_balls;
    player.runners_caught = source.runners_caught;
    player.steal_attempts_against = source.steal_attempts_against;
    player.pitcher_games = source.pitcher_games;
    player.wins = source.wins;
    player.losses = source.losses;
    player.complete_games = source.complete_games;
    player.games_started = source.games_started;
    player.shutouts = source.shutouts;
    player.saves = source.saves;
    player.innings_pitched = source.innings_pitched;
    player.earned_runs = source.earned_runs;
    player.runs_allowed = source.runs_allowed;
}

// Old slot s of a league into current index `index`.
template <typename OldLeague>
void copy_maj_league_slot(const OldLeague& source, int s, LeagueRecord& league, int index) {
    // A template, because the two-division and three-division league records differ in type but
    // name these fields alike. The caller works out the current index.
    copy_old_text(league.team_names[index], source.team_names[s], 15);
    copy_old_text(league.team_abbreviations[index], source.team_abbreviations[s], 3);
    copy_old_text(league.team_stems[index], source.team_stems[s], 8);
    league.closed_park[index] = source.closed_park[s];
}

void clear_league_with_empty_schedule(LeagueRecord& league) {
    std::memset(&league, 0, sizeof league);
    // Zero bytes alone are not relied on to mean an empty schedule entry; each one is cleared by
    // the schedule's own function.
    for (ScheduleEntry& entry : league.schedule) clear_schedule_entry(entry);
}

template <typename OldUniverse>
void convert_maj_header(const OldUniverse& source, UniverseRecord& universe,
                        std::string_view directory) {
    // Clears the whole universe, leagues and team pool included, so this must run before anything
    // else is written to it.
    std::memset(&universe, 0, sizeof universe);
    // At most eight characters of the directory name are kept; a shorter name is taken whole.
    set_field_text(universe.directory, directory.substr(0, 8));
    copy_old_text(universe.display_name, source.name, sizeof source.name);
    copy_old_text(universe.abbreviation, source.abbreviation, sizeof source.abbreviation);
    universe.leagues_in_use = source.leagues_in_use;
    universe.gm_mode = 0;
    universe.gm_start_year = CONVERTED_RECORD_YEAR;
    universe.season_year = CONVERTED_RECORD_YEAR;
}

} // namespace

// ---- Players and teams --------------------------------------------------------------------

void convert_v20_player(const V20PlayerRecord& source, PlayerRecord& player,
                        std::uint8_t team_code) {
    // The order matters: the shares need the copied counts, the runs batted in need the home runs,
    // and the ratings are computed from the finished counts and brought into range last. The
    // record is not cleared here, so fields that are not written keep what the caller had in them;
    // the team conversion passes cleared ones.
    copy_v20_player_fields(source, player);
    player.record_year = CONVERTED_RECORD_YEAR;
    player.sacrifice_bunts = sacrifice_bunts_of(source.sacrifices);
    set_standard_pitches(player);
    convert_batted_ball_shares(source, player);
    set_converted_defaults(player, team_code);
    raise_runs_batted_in(player);
    compute_player_ratings(player);
    sanitise_player_ratings(player);
}

void convert_sibling_player(const V20PlayerRecord& source, PlayerRecord& player) {
    copy_v20_player_fields(source, player);
    // Keeps the season stored in the record, where convert_v20_player puts the fixed
    // CONVERTED_RECORD_YEAR.
    player.record_year = static_cast<std::uint16_t>(1870 + source.year_since_1870);
    convert_batted_ball_shares(source, player);
    player.generation_factor = CONVERTED_GENERATION_FACTOR;
    player.portrait = 0;
    raise_runs_batted_in(player);
    // Pitchers' induced batted balls from the balls in play against them.
    const int in_play = pit_balls_in_play(player);
    const unsigned balls = in_play > 0 ? static_cast<unsigned>(in_play) : 0;
    // The record has no shares for the balls a pitcher induced, so fixed ones are used. 500 balls
    // in play give 266 on the ground, of which 119 are pulled and 53 go to the opposite field; the
    // other 234 are flies, with 105 pulled and 46 opposite. What is neither pulled nor opposite is
    // not stored.
    player.ground_balls_induced = shared_part(balls, 532);
    player.ground_balls_induced_pulled = shared_part(player.ground_balls_induced, 450);
    player.ground_balls_induced_opposite = shared_part(player.ground_balls_induced, 200);
    // Needs no guard against wrapping, since a share of 532 thousandths cannot exceed the whole.
    const unsigned flies = balls - player.ground_balls_induced;
    player.fly_balls_induced_pulled = shared_part(flies, 450);
    player.fly_balls_induced_opposite = shared_part(flies, 200);
}

void convert_sibling_team(const V20TeamRecord& source, TeamRecord& team, int index,
                          std::string_view stem) {
    // Clears the team first; everything not set below stays 0.
    std::memset(&team, 0, sizeof team);
    copy_v20_header(source, team);
    team.league = static_cast<std::uint8_t>(index > 13 ? 1 : 0);
    // Teams are numbered straight through in blocks of seven: 0 to 6 and 7 to 13 are the two
    // divisions of the first league, 14 to 20 and 21 up those of the second. Index 16 is league 1,
    // division 0.
    team.division = static_cast<std::uint8_t>((index >= 7 && index <= 13) || index >= 21 ? 1 : 0);
    team.recent_results = 0xffff;
    // The byte wanted lies 108 bytes from the start of the older record, inside an array without
    // finer fields. Subtracting the array's own offset turns that into an index into the array.
    team.last_game_day = source.unread_19[108 - offsetof(V20TeamRecord, unread_19)];
    std::memcpy(team.carried_321, source.manager_bytes, sizeof team.carried_321);
    // Only the carried manager bytes come from the file; the profile is set to the default
    // throughout instead of being read from the inverted values.
    std::memset(team.manager_profile, MANAGER_PROFILE_DEFAULT, sizeof team.manager_profile);
    std::memset(team.gm.scouting_emphasis, SIBLING_SCOUTING_SHARE, sizeof team.gm.scouting_emphasis);
    set_field_text(team.file_stem, stem);
    for (int slot = 0; slot < TEAM_PLAYER_SLOTS; ++slot) {
        PlayerRecord& player = team.players[PLAYER_BLOCK_HISTORICAL][slot];
        // Runs for every slot, with no test for a name, unlike convert_v20_team_body.
        convert_sibling_player(source.players[slot], player);
        PlayerRecord& ratings = team.players[PLAYER_BLOCK_RATINGS][slot];
        // Ratings go to a block of their own, derived from the historical counts, and the identity
        // is added afterwards. So the historical record has to be complete before this call.
        stats_to_ratings(player, ratings);
        copy_player_identity(player, ratings);
        copy_player_identity(player, team.players[PLAYER_BLOCK_SIMULATED][slot]);
        team.players[PLAYER_BLOCK_CAREER][slot] = player;
        team.players[PLAYER_BLOCK_PLAYING][slot] = player;
    }
    settle_converted_lineups(team);
}

// The older profile stores each setting as its distance from 100: a stored 35 becomes 65, and a
// stored 100 becomes 0.
void copy_v20_manager_settings(const V20TeamRecord& source, TeamRecord& destination) {
    std::memcpy(destination.carried_321, source.manager_bytes, sizeof destination.carried_321);
    for (int i = 0; i < MANAGER_PROFILE_SIZE; ++i) {
        // A stored value above 100 would wrap: it is taken as 100 (setting 0).
        const int value = std::min<int>(source.inverted_profile[i], 100);
        destination.manager_profile[i] = static_cast<std::uint8_t>(100 - value);
    }
}

void convert_v20_team(const V20TeamRecord& source, TeamRecord& team, std::uint8_t team_code) {
    // The clearing comes first, because the body conversion skips empty slots and relies on their
    // being zero.
    std::memset(&team, 0, sizeof team);
    set_league_and_division_of_code(team, team_code);
    std::memset(team.gm.scouting_emphasis, V20_SCOUTING_SHARE, sizeof team.gm.scouting_emphasis);
    convert_v20_team_body(source, team, team_code);
}

void convert_v20_team_alt(const V20TeamRecord& source, TeamRecord& team, std::uint8_t team_code) {
    std::memset(&team, 0, sizeof team);
    set_league_and_division_of_code(team, team_code);
    // This variant differs from convert_v20_team only in the scouting emphasis: all of it goes to
    // the first entry.
    team.gm.scouting_emphasis[0] = ALT_STARTER_SCOUTING_SHARE;
    convert_v20_team_body(source, team, team_code);
}

void convert_t30_player(const T30PlayerRecord& source, PlayerRecord& player, std::uint8_t league,
                        std::uint8_t team_code) {
    // Clears the record itself, so it can be used on any player record, whatever it held before.
    std::memset(&player, 0, sizeof player);
    copy_t30_identity(source, player);
    player.reserved_406 = league;
    set_player_home_away(player, NEUTRAL_RATING);
    set_player_turf_grass(player, NEUTRAL_RATING);
    player.record_year = CONVERTED_RECORD_YEAR;
    player.portrait = 0;
    player.month_availability = AVAILABLE_ALL_SEASON;
    player.player_id = PLAYER_ID_NONE;
    player.rating_mode = 0;
    player.team_code = team_code;
    // Pitching counterparts of the neutral ratings are given to pitchers only. The test reads the
    // position copied by copy_t30_identity, which therefore has to run first.
    if (player.position == 0) {
        set_player_pit_home_away(player, NEUTRAL_RATING);
        set_player_pit_turf_grass(player, NEUTRAL_RATING);
    }
    copy_t30_statistics(source, player);
}

void convert_t30_team(const T30TeamRecord& source, TeamRecord& team, std::uint8_t team_code) {
    std::memset(&team, 0, sizeof team);
    copy_old_text(team.name, source.name, sizeof source.name);
    copy_old_text(team.home_town, source.home_town, sizeof source.home_town);
    copy_old_text(team.abbreviation, source.abbreviation, sizeof source.abbreviation);
    copy_old_text(team.file_stem, source.file_stem, sizeof source.file_stem);
    copy_old_text(team.tag, source.tag, sizeof source.tag);
    copy_old_text(team.import_text, source.import_text, sizeof source.import_text);
    team.team_code = team_code;
    // A team outside any league gets NO_TEAM for league and division, whatever the file says. The
    // league is settled before the players are converted, because each of them is handed it.
    team.league = team_code == NO_TEAM ? NO_TEAM : source.league;
    team.division = team_code == NO_TEAM ? NO_TEAM : source.division;
    team.human_managed = 0;
    set_field_text(team.stadium, DEFAULT_PARK_KEY);
    team.streak = source.streak;
    team.recent_results = source.recent_results;
    team.games_behind = source.games_behind;
    team.home_wins = source.home_wins;
    team.away_wins = source.away_wins;
    team.home_losses = source.home_losses;
    team.away_losses = source.away_losses;
    std::memcpy(team.primary_colors, source.primary_colors, sizeof team.primary_colors);
    std::memcpy(team.secondary_colors, source.secondary_colors, sizeof team.secondary_colors);
    team.last_game_day = source.last_game_day;
    team.rotation_pointer = source.rotation_pointer;
    std::memcpy(team.rotation, source.rotation, sizeof team.rotation);
    std::memcpy(team.long_relievers, source.long_relievers, sizeof team.long_relievers);
    std::memcpy(team.short_relievers, source.short_relievers, sizeof team.short_relievers);
    team.closer = source.closer;
    std::memcpy(team.batting_orders, source.batting_orders, sizeof team.batting_orders);
    std::memcpy(team.batting_positions, source.batting_positions, sizeof team.batting_positions);
    std::memcpy(team.bench, source.bench, sizeof team.bench);
    std::memcpy(team.reserve_list, source.reserve_list, sizeof team.reserve_list);
    team.gm = source.gm;
    // The block is copied as raw data, so its name may lack an ending 0; the last byte is forced
    // to 0 before the name is read. An empty name is then replaced by the team's name.
    team.gm.name[sizeof team.gm.name - 1] = 0;
    if (team.gm.name[0] == 0) set_field_text(team.gm.name, field_text(team.name));
    std::memcpy(team.carried_321, source.manager_bytes, sizeof team.carried_321);
    // In the older record the carried bytes and the profile lie one after the other in a single
    // array. The profile starts where the carried part ends and, unlike in ".V20" files, is stored
    // uninverted.
    std::memcpy(team.manager_profile, source.manager_bytes + sizeof team.carried_321,
                sizeof team.manager_profile);
    for (int block = 0; block < PLAYER_BLOCKS; ++block) {
        for (int slot = 0; slot < TEAM_PLAYER_SLOTS; ++slot) {
            convert_t30_player(source.players[block][slot], team.players[block][slot],
                               team.league, team_code);
        }
    }
    // Valid pointers are 0 to ROTATION_SIZE - 1; a larger one is replaced by "no one" so that it
    // cannot index past the rotation.
    if (team.rotation_pointer >= ROTATION_SIZE) team.rotation_pointer = TEAM_NO_PLAYER;
    // The year is read from the source, because the converted players all carry
    // CONVERTED_RECORD_YEAR by now. The first player of the first block speaks for the whole team:
    // before the limit the lineups are always made anew, from it on they are kept if they are
    // sound.
    const bool old_statistics = source.players[0][0].record_year < T30_LINEUPS_KEPT_FROM_YEAR;
    if (old_statistics) {
        remanage_team(team);
    } else {
        remanage_if_unsound(team);
    }
}

// Tests that each listed slot is either "no one" or a slot in use. It does not look for a slot
// listed twice, nor for gaps in a list. The players must already be in the team.
bool team_slot_lists_sound(const TeamRecord& team) {
    if (!slot_bytes_sound(team, team.rotation) || !slot_bytes_sound(team, team.long_relievers) ||
        !slot_bytes_sound(team, team.short_relievers) || !slot_byte_sound(team, team.closer) ||
        !slot_bytes_sound(team, team.reserve_list)) {
        return false;
    }
    for (int dh = 0; dh < 2; ++dh) {
        for (int hand = 0; hand < 2; ++hand) {
            if (!slot_bytes_sound(team, team.batting_orders[dh][hand]) ||
                !slot_bytes_sound(team, team.bench[dh][hand])) {
                return false;
            }
            // These bytes are fielding positions, not slots: 0 to 9 or "no one".
            for (std::uint8_t position : team.batting_positions[dh][hand]) {
                if (position > LAST_POSITION && position != TEAM_NO_PLAYER) return false;
            }
        }
    }
    return true;
}

// Returns true if the team was re-managed, which tells the caller that the file's lists are gone.
bool remanage_if_unsound(TeamRecord& team) {
    if (team_slot_lists_sound(team)) return false;
    remanage_team(team);
    return true;
}

bool player_positions_sound(const TeamRecord& team) {
    for (int slot = 0; slot < TEAM_PLAYER_SLOTS; ++slot) {
        // Unused slots, and blocks in which the player is absent, are passed over, so stray bytes
        // there do not fail the team. In the rest both positions must be 0 to 9; a nibble from an
        // older file can hold up to 15.
        if (!team_slot_used(team, slot)) continue;
        for (int block = 0; block < PLAYER_BLOCKS; ++block) {
            const PlayerRecord& player = team.players[block][slot];
            if (!player_present(player)) continue;
            if (player.position > LAST_POSITION || player.second_position > LAST_POSITION)
                return false;
        }
    }
    return true;
}

// ---- Leagues and universes ----------------------------------------------------------------

void convert_maj_league(const MajLeague2DivRecord& source, LeagueRecord& league) {
    clear_league_with_empty_schedule(league);
    copy_old_text(league.name, source.name, sizeof source.name);
    // The current league gives each division ten slots where the old one had eight, so the second
    // division moves up by two: old slot 8 becomes 10 and old slot 15 becomes 17. The current
    // slots between stay empty.
    for (int s = 0; s < 16; ++s) {
        copy_maj_league_slot(source, s, league, s < MAJ_DIVISION_SLOTS ? s : s + 2);
    }
    league.designated_hitter = source.designated_hitter;
    // Only two counts exist in this record; the third division keeps the 0 from the clearing.
    league.division_teams[0] = source.division_teams[0];
    league.division_teams[1] = source.division_teams[1];
}

void convert_maj3_league(const MajLeague3DivRecord& source, LeagueRecord& league,
                         std::uint8_t divisions) {
    clear_league_with_empty_schedule(league);
    copy_old_text(league.name, source.name, sizeof source.name);
    for (int s = 0; s < 24; ++s) {
        if (divisions == 3) {
            // Nameless slots are left as the clearing made them.
            if (source.team_names[s][0] == 0) continue;
            // Each division before the slot's own adds two to its index: old slot 9, in the second
            // division, becomes 11, and old slot 17, in the third, becomes 21.
            copy_maj_league_slot(source, s, league, s + 2 * (s / MAJ_DIVISION_SLOTS));
        } else {
            copy_maj_league_slot(source, s, league, s < MAJ_DIVISION_SLOTS ? s : s + 2);
        }
    }
    league.designated_hitter = source.designated_hitter;
    std::memcpy(league.division_teams, source.division_teams, sizeof league.division_teams);
}

void convert_maj_universe_record(const MajUniverse2DivRecord& source, bool has_norms,
                                 UniverseRecord& universe, std::string_view directory) {
    convert_maj_header(source, universe, directory);
    for (int i = 0; i < TEAM_POOL_SIZE; ++i) {
        copy_old_text(universe.team_pool[i], source.team_pool[i], sizeof source.team_pool[i]);
    }
    for (int l = 0; l < 2; ++l) {
        universe.division_teams[l][0] = source.division_teams[l][0];
        universe.division_teams[l][1] = source.division_teams[l][1];
        convert_maj_league(source.leagues[l], universe.leagues[l]);
        // Must follow the league's conversion, which clears the league and would wipe the norms.
        // Without norms in the file they stay 0.
        if (has_norms) std::memcpy(universe.leagues[l].norms, source.norms[l], sizeof source.norms[l]);
    }
}

void convert_maj3_universe_record(const MajUniverse3DivRecord& source, UniverseRecord& universe,
                                  std::string_view directory) {
    convert_maj_header(source, universe, directory);
    // Closes gaps in the team pool: entries at 0, 2 and 5 end up at 0, 1 and 2. The two-division
    // conversion leaves entries at their old places.
    int next = 0;
    for (const auto& entry : source.team_pool) {
        if (entry[0] == 0) continue;
        copy_old_text(universe.team_pool[next++], entry, sizeof entry);
    }
    for (int l = 0; l < 2; ++l) {
        std::memcpy(universe.division_teams[l], source.division_teams[l],
                    sizeof universe.division_teams[l]);
        convert_maj3_league(source.leagues[l], universe.leagues[l], source.divisions);
        // Copied after the league for the same reason as in the two-division conversion:
        // converting it clears the norms.
        std::memcpy(universe.leagues[l].norms, source.norms[l], sizeof source.norms[l]);
    }
}

std::uint8_t maj_team_code_of_stem(const UniverseRecord& universe, std::string_view stem) {
    // Stays NO_TEAM if no league lists the stem. The search does not stop at a match, so the last
    // one counts, and at equal index the second league wins over the first.
    std::uint8_t code = NO_TEAM;
    for (int i = 0; i < LEAGUE_TEAMS; ++i) {
        const auto matches = [&](const LeagueRecord& league) {
            const std::string_view name = field_text(league.team_stems[i]);
            // An empty stem marks an unused slot and must not match, not even an empty search
            // text.
            return !name.empty() && same_name_ignoring_case(name, stem);
        };
        if (matches(universe.leagues[0])) code = static_cast<std::uint8_t>(i);
        // Builds the form that set_league_and_division_of_code takes apart: the slot index with
        // the league bit added.
        if (matches(universe.leagues[1])) code = static_cast<std::uint8_t>(i + SECOND_LEAGUE_BIT);
    }
    return code;
}

void convert_m30_universe(const M30UniverseRecord& source, UniverseRecord& universe) {
    std::memset(&universe, 0, sizeof universe);
    // The leagues are copied whole as bytes, so their stored layout must equal the current
    // LeagueRecord; no slots are moved as in the older league files.
    std::memcpy(universe.leagues, source.leagues, sizeof universe.leagues);
    copy_old_text(universe.display_name, source.name, sizeof source.name);
    copy_old_text(universe.abbreviation, source.abbreviation, sizeof source.abbreviation);
    universe.gm_mode = source.gm_mode;
    universe.minors_updated = source.minors_updated;
    universe.all_star_game = source.all_star_game;
    for (int i = 0; i < TEAM_POOL_SIZE; ++i) {
        copy_old_text(universe.team_pool[i], source.team_pool[i], sizeof source.team_pool[i]);
    }
    universe.current_day = source.current_day;
    universe.play_until_day = source.play_until_day;
    universe.source_year = source.source_year;
    universe.gm_start_year = source.gm_start_year;
    universe.season_year = source.season_year;
    // These two options are set to 0 and not taken from the file. The directory name is likewise
    // left empty here, unlike in convert_maj_header.
    universe.head_to_head = 0;
    universe.stats_option = 0;
    universe.leagues_in_use = source.leagues_in_use;
    std::memcpy(universe.division_teams, source.division_teams, sizeof universe.division_teams);
    universe.schedule_mode = source.schedule_mode;
    universe.games_per_team = source.games_per_team;
    universe.season_first_day = source.season_first_day;
    universe.season_last_day = source.season_last_day;
    std::memcpy(universe.round_first_day, source.round_first_day, sizeof universe.round_first_day);
    std::memcpy(universe.series_length, source.series_length, sizeof universe.series_length);
    universe.all_star_day = source.all_star_day;
    std::memcpy(universe.carried_643, source.carried_641, sizeof universe.carried_643);
}

// Meant for values read from a file: the limit is the largest team count a division may have, so
// with a limit of 10 a count of 11 fails. The counts are held both in the universe and in its
// leagues, and both copies are tested.
bool universe_tables_sound(const UniverseRecord& universe, int division_limit) {
    if (universe.leagues_in_use < 1 || universe.leagues_in_use > 2) return false;
    // Both leagues are tested even if only one is in use.
    for (int l = 0; l < 2; ++l) {
        const LeagueRecord& league = universe.leagues[l];
        for (int d = 0; d < DIVISIONS; ++d) {
            if (universe.division_teams[l][d] > division_limit) return false;
            if (league.division_teams[d] > division_limit) return false;
        }
        for (const auto& stem : league.team_stems) {
            const std::string_view text = field_text(stem);
            // A stem must be usable as a file name; an empty one stands for an unused slot and
            // passes.
            if (!text.empty() && !host::is_valid_file_stem(text)) return false;
        }
    }
    return true;
}

} // namespace vellamore
