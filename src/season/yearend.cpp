/*
 * Carries the cached teams from one season to the next: it closes the general managers' records,
 * ages the players and retires some of them. The whole-cache passes share one pattern: copy a team
 * out of its cache slot, change the copy, hand it back with store_team and set teams_modified, so
 * a change made to the copy is lost unless it is stored. Retirement runs from should_retire
 * through an optional question to the record book and hall of fame checks, and ends in
 * retire_player, which refills the slot and appends to retired.pla. That file only grows here
 * until delete_retired_list removes it.
 */
#include "season/yearend.h"

#include <array>
#include <cctype>
#include <cstring>
#include <memory>
#include <string>

#include "generic/msgbox.h"
#include "generic/random.h"
#include "generic/yesno.h"
#include "manager/callup.h"
#include "manager/gmreview.h"
#include "manager/replace.h"
#include "model/aging.h"
#include "model/averages.h"
#include "model/fixed_text.h"
#include "model/ratings.h"
#include "model/roster.h"
#include "model/stload.h"
#include "model/ststrngs.h"
#include "model/stutil.h"
#include "model/universe.h"
#include "model/utility.h"
#include "model/values.h"
#include "platform/files.h"
#include "season/awards.h"
#include "season/seasonui.h"
#include "season/yearin.h"

namespace vellamore {

namespace {

// Marks a best or worst season not yet set. Without the explicit test a first season could never
// become the best one, since no byte is greater than 255.
constexpr std::uint8_t NO_SEASON = 255;

std::string upper(std::string text) {
    // The cast to unsigned char matters: toupper is undefined for negative values, which a plain
    // char above 127 can be.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

std::string full_name(const PlayerRecord& player) {
    return std::string(field_text(player.first_name)) + " " +
           std::string(field_text(player.last_name));
}

// The career figure a record-book career entry counts.
std::uint32_t career_figure(const PlayerRecord& career, int entry) {
    // The case numbers are record-book entry numbers and must stay in step with
    // RECORD_BOOK_CAREER_ENTRIES. A number without a case counts as 0.
    switch (entry) {
    case 13: return static_cast<std::uint32_t>(bat_home_runs(career, SPLIT_TOTAL));
    case 14: return career.stolen_bases;
    case 16: return career.runs_batted_in;
    case 17: return static_cast<std::uint32_t>(bat_hits(career, SPLIT_TOTAL));
    case 18: return static_cast<std::uint32_t>(bat_walks(career, SPLIT_TOTAL));
    case 19: return static_cast<std::uint32_t>(bat_strikeouts(career, SPLIT_TOTAL));
    case 20: return career.wins;
    case 22: return static_cast<std::uint32_t>(pit_strikeouts(career, SPLIT_TOTAL));
    case 23: return career.saves;
    default: return 0;
    }
}

// Without a human team it neither asks nor shows the message, and manual stays false, so
// retirements go ahead unasked.
void ask_retire_manually(bool& manual) {
    manual = false;
    if (human_team_count() == 0) return;
    manual = season_ui.ask_yes_no("DO YOU WISH TO RETIRE", "PLAYERS MANUALLY?", "") ==
             RESULT_ACCEPT;
    show_message("", "RETIRING PLAYERS", "", 0);
}

} // namespace

// Works once per finished season: a second call would count the same season again in
// seasons_completed.
void close_team_year() {
    auto team = std::make_unique<TeamRecord>();
    for (int slot = 0; slot < TEAM_CACHE_SLOTS; ++slot) {
        if (copy_cached_team(slot, *team, 255) == 0) continue;
        GmRecord gm = team->gm;
        ++gm.seasons_completed;
        const auto wins = static_cast<std::uint8_t>(team->home_wins + team->away_wins);
        const auto losses = static_cast<std::uint8_t>(team->home_losses + team->away_losses);
        // Strictly less, so a tie keeps the earlier season: with a best of 95-67, a 98-64 year
        // replaces it and another 95-win year does not.
        if (gm.best_wins < wins || gm.best_wins == NO_SEASON) {
            gm.best_wins = wins;
            gm.best_losses = losses;
        }
        // The worst season is judged by losses, but whether one exists is read from worst_wins.
        if (gm.worst_losses < losses || gm.worst_wins == NO_SEASON) {
            gm.worst_wins = wins;
            gm.worst_losses = losses;
        }
        // Rated last, so that the rating sees the new season count and the updated best and worst
        // records.
        gm.rating = static_cast<std::int32_t>(gm_rating(gm));
        team->gm = gm;
        store_team(*team);
        teams_modified = 1;
    }
}

// Moves the players on by one year in all their blocks, then ages the ratings. The historical
// block decides whether a slot is occupied.
void age_players() {
    auto team = std::make_unique<TeamRecord>();
    for (int slot = 0; slot < TEAM_CACHE_SLOTS; ++slot) {
        if (copy_cached_team(slot, *team, 255) == 0) continue;
        for (int p = 0; p < TEAM_PLAYER_SLOTS; ++p) {
            PlayerRecord& historical = team->players[PLAYER_BLOCK_HISTORICAL][p];
            if (!player_present(historical)) continue;
            // Read before the loop below, which raises experience in this same historical record;
            // afterwards no player would still be at 0.
            const bool rookie = historical.experience == 0;
            for (int block = 0; block < PLAYER_BLOCKS; ++block) {
                PlayerRecord& player = team->players[block][p];
                if (rookie) player.rating_mode = 2;
                ++player.age;
                ++player.record_year;
                ++player.experience;
            }
            PlayerRecord& playing = team->players[PLAYER_BLOCK_PLAYING][p];
            if (playing.month_availability != AVAILABLE_ALL_SEASON)
                playing.month_availability = AVAILABLE_ALL_SEASON;
            // The career age has already been raised above, so a player who was 30 is aged as a
            // 31-year-old.
            age_player(team->players[PLAYER_BLOCK_RATINGS][p], playing,
                       team->players[PLAYER_BLOCK_CAREER][p].age);
            compute_player_ratings(historical);
            // Copied last, so the simulated and career blocks take their identity from the
            // historical record after its yearly changes.
            copy_player_identity(historical, team->players[PLAYER_BLOCK_SIMULATED][p]);
            copy_player_identity(historical, team->players[PLAYER_BLOCK_CAREER][p]);
        }
        store_team(*team);
        teams_modified = 1;
    }
}

// Applies the same ratings step as age_players but leaves age, year and experience alone, so the
// career age is used as it stands.
void age_ratings_only() {
    auto team = std::make_unique<TeamRecord>();
    for (int slot = 0; slot < TEAM_CACHE_SLOTS; ++slot) {
        if (copy_cached_team(slot, *team, 255) == 0) continue;
        for (int p = 0; p < TEAM_PLAYER_SLOTS; ++p) {
            if (!player_present(team->players[PLAYER_BLOCK_HISTORICAL][p])) continue;
            age_player(team->players[PLAYER_BLOCK_RATINGS][p],
                       team->players[PLAYER_BLOCK_PLAYING][p],
                       team->players[PLAYER_BLOCK_CAREER][p].age);
        }
        store_team(*team);
        teams_modified = 1;
    }
}

// Counts the career records the player is close to without having passed them; should_retire turns
// this into a reason to play on.
int count_records_approached(const TeamRecord& team, int slot) {
    const PlayerRecord& career = team.players[PLAYER_BLOCK_CAREER][slot];
    int count = 0;
    for (int entry : RECORD_BOOK_CAREER_ENTRIES) {
        RecordBookEntry book{};
        // One failed read gives 0 for the whole count, dropping entries already matched.
        if (read_record(book, entry) != 1) return 0; // no record book
        const auto record = static_cast<std::uint32_t>(book.value);
        const std::uint32_t figure = career_figure(career, entry);
        // The lower bound is nine tenths in whole numbers: for a record of 755, 6795 / 10 gives
        // 679, so figures from 679 to 755 count and 756 does not.
        if (record * 9 / 10 <= figure && figure <= record) ++count;
    }
    return count;
}

// Returns 1 when the player should go. The tests run in order: a season injury decides at any age,
// then youth keeps him, then great age retires him, and only then is his ability weighed.
int should_retire(const TeamRecord& team, int slot) {
    const PlayerRecord& career = team.players[PLAYER_BLOCK_CAREER][slot];
    if (career.retire_flag == 1) {
        const std::string name = upper(full_name(career));
        show_message(name.c_str(), "HAS RETIRED BECAUSE OF AN INJURY",
                     "RECEIVED DURING THE SEASON.", 1);
        return 1;
    }
    const int age = career.age;
    const int threshold = random_below(4);
    // The draw blurs the age limit: with a draw of 2, a player of 35 stays (35 < 36) and one of 36
    // goes on to the next tests.
    if (age < 34 + threshold) return 0;
    const int spread = random_below(8);
    // A second draw makes the upper limit vary too: at 45, a draw of 6 gives 51 and retires him
    // whatever his rating.
    if (age + spread > 50) return 1;
    const int value = 10 * count_records_approached(team, slot) +
                      rating_value(team.players[PLAYER_BLOCK_RATINGS][slot]);
    // The bar rises with age. At 38 it is 63: a rating value of 55 retires him, but one record
    // within reach makes it 65 and he stays.
    return value < age + 25 ? 1 : 0;
}

int confirm_retirement(const TeamRecord& team, const PlayerRecord& player) {
    const std::string line1 = upper(std::string(field_text(team.name)));
    const std::string line2 = upper("RETIRE " + full_name(player) + "?");
    char position[8] = {};
    char value[16] = {};
    position_name(player.position, position);
    std::string line3 = position;
    line3 += ' ';
    // Position 0 is judged by earned run average with two decimals, all others by batting average
    // with three.
    if (player.position == 0) {
        format_fixed(static_cast<std::uint32_t>(pit_era(player)), 2, value);
        line3 += std::string(value) + " ERA";
    } else {
        format_fixed(static_cast<std::uint32_t>(bat_average(player, SPLIT_TOTAL)), 3, value);
        line3 += std::string(value) + " AVG";
    }
    line3 = upper(line3);
    return season_ui.ask_yes_no(line1.c_str(), line2.c_str(), line3.c_str()) == RESULT_ACCEPT ? 1
                                                                                               : 0;
}

// Replaces the player in the caller's copy of the team, which the caller must store. A false
// result means only that the list entry was not written; the slot has its new player by then.
bool retire_player(TeamRecord& team, int slot) {
    PlayerRecord career{};
    // The career and the entry are built first, because the replacement below overwrites the slot
    // they are read from.
    career_with_final_season(team, slot, career);
    const RetiredEntry entry = make_retired_entry(career, field_text(team.name));
    replace_with_new_player(team, slot);
    const std::string path = universe_file_path("retired.pla");
    return !path.empty() && host::append_file(path, &entry, sizeof(entry));
}

void retire_players() {
    // The questions are answered YES or NO: their box does not open the menu bar meanwhile.
    struct MenuBarOff {
        // Initialised before the constructor body clears the flag, so it holds the caller's
        // setting, which the destructor restores on any way out of the function.
        std::uint8_t before = yes_no_menu_allowed;
        MenuBarOff() { yes_no_menu_allowed = 0; }
        ~MenuBarOff() { yes_no_menu_allowed = before; }
    } menu_bar_off;
    bool manual = false;
    ask_retire_manually(manual);
    auto team = std::make_unique<TeamRecord>();
    for (int cache_slot = 0; cache_slot < TEAM_CACHE_SLOTS; ++cache_slot) {
        if (copy_cached_team(cache_slot, *team, 255) == 0) continue;
        for (int slot = 0; slot < TEAM_PLAYER_SLOTS; ++slot) {
            // A reference into the team copy, not a copy of the player: after retire_player it
            // refers to the newcomer in the slot.
            const PlayerRecord& player = team->players[PLAYER_BLOCK_HISTORICAL][slot];
            if (!player_present(player) || player_is_placeholder(player)) continue;
            if (should_retire(*team, slot) != 1) continue;
            bool retire = true;
            // Only players of human-managed teams are asked about, and only if manual retirement
            // was chosen; elsewhere should_retire has the last word.
            if (team->human_managed && manual) {
                retire = confirm_retirement(*team, player) == 1;
                // Puts the progress message up again after the question.
                show_message("", "RETIRING PLAYERS", "", 0);
            }
            if (!retire) continue;
            // The record check and the hall of fame step need the old player's career, so both
            // come before retire_player.
            check_career_records(*team, slot);
            PlayerRecord career{};
            career_with_final_season(*team, slot, career);
            if (hall_of_fame_eligible(career) == 1) induct_player(career, field_text(team->name));
            retire_player(*team, slot);
        }
        store_team(*team);
        teams_modified = 1;
    }
}

void delete_retired_list() {
    const std::string path = universe_file_path("retired.pla");
    if (!path.empty()) remove_file_if_readable(path);
}

// Empties the slot without moving other players, so slot numbers held elsewhere in the team stay
// valid. The change is made to the caller's record and is not stored here.
void remove_player(TeamRecord& team, int slot) {
    if (slot < 0 || slot >= TEAM_PLAYER_SLOTS) return;
    for (int block = 0; block < PLAYER_BLOCKS; ++block) team.players[block][slot].last_name[0] = 0;
    // Narrowed only after the range check; otherwise 256 would become slot 0.
    const auto s = static_cast<std::uint8_t>(slot);
    // References to the slot become TEAM_NO_PLAYER in place, leaving gaps rather than closing up
    // the batting orders, bench and reserve list.
    for (auto& by_dh : team.batting_orders)
        for (auto& by_hand : by_dh)
            for (auto& entry : by_hand)
                if (entry == s) entry = TEAM_NO_PLAYER;
    for (auto& by_dh : team.bench)
        for (auto& by_hand : by_dh)
            for (auto& entry : by_hand)
                if (entry == s) entry = TEAM_NO_PLAYER;
    for (auto& entry : team.reserve_list)
        if (entry == s) entry = TEAM_NO_PLAYER;
}

} // namespace vellamore
