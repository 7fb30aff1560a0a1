/*
 * Moves prospects from the minors file into team rosters and records the careers of the players
 * they replace. For each computer-managed team, gaps by category are filled first, then the roster
 * is filled up to its limits, then weak players are replaced, and good leftovers are marked as
 * kept. These stages share the prospect lists and role tallies below, which must be built for the
 * same team beforehand. A prospect's status is kept in the file itself, so a call-up is written at
 * once and later stages pass him over. Replaced players collect in two arrays that are appended to
 * their files once the team is stored.
 */
#include "manager/callup.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/backgame.h"
#include "generic/random.h"
#include "model/aging.h"
#include "model/averages.h"
#include "model/fixed_text.h"
#include "model/minors.h"
#include "model/ratings.h"
#include "model/roster.h"
#include "model/stload.h"
#include "model/universe.h"
#include "model/values.h"
#include "platform/files.h"
#include "season/awards.h"

namespace vellamore {

// Tallies for one team at a time, indexed by scouting_category_index. A call-up does not update
// them, so count_roster_roles has to run again before they are relied on for the changed roster.
std::array<std::uint8_t, SCOUTING_POSITIONS> role_counts{};
std::array<std::uint32_t, SCOUTING_POSITIONS> role_lowest_values{};
std::array<std::uint8_t, CALLUP_BATTER_SLOTS> callup_batter_slots{};
std::array<std::uint8_t, CALLUP_PITCHER_SLOTS> callup_pitcher_slots{};
// Entry numbers in the minors file, filled from the front with NO_PROSPECT behind them. Each list
// has room for all 25 prospects, since they may all be of one kind.
std::array<std::uint16_t, 25> batter_prospects{};
std::array<std::uint16_t, 25> pitcher_prospects{};
// An entry with an empty name is free. Both arrays are emptied for each team by
// run_computer_callups.
std::array<RetiredEntry, GATHERED_ENTRIES> retired_entries{};
std::array<HallOfFameEntry, GATHERED_ENTRIES> hall_of_fame_entries{};

namespace {

constexpr int BATTER_UPGRADE_MARGIN = 60;
constexpr int PITCHER_UPGRADE_MARGIN = 50;
constexpr int KEEP_PROMISE = 110;

// The category codes in scouting order.
constexpr int CATEGORY_CODES[SCOUTING_POSITIONS] = {16, 17, 18, 6, 7, 8, 1, 2, 3, 4, 5};

// Need passes: the category sought and the count below which the team needs one.
struct NeedPass {
    int category;
    int wanted;
};
// Must keep the order of CATEGORY_CODES, because fill_computer_roster uses the pass number
// directly as the index into role_counts.
constexpr NeedPass NEED_PASSES[SCOUTING_POSITIONS] = {
    {PITCHER_ROLE_STARTER, 5}, {PITCHER_ROLE_RELIEVER, 6}, {PITCHER_ROLE_CLOSER, 1},
    {6, 1}, {7, 1}, {8, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1},
};

bool is_pitcher_category(int category) {
    return category >= PITCHER_ROLE_STARTER && category <= PITCHER_ROLE_CLOSER;
}

// Worths compared as the unsigned numbers the rules compare; a worth below 0 counts as 0 so
// that a poor player is never taken for a very good one.
std::uint32_t worth_of(const TeamRecord& team, const PlayerRecord& player) {
    const int value = team_stats_value(team, player);
    return value < 0 ? 0u : static_cast<std::uint32_t>(value);
}

// The first entry number of the team's 25 prospects, or -1 for a team in no league.
int first_entry_of(const TeamRecord& team) {
    // Each cached team owns a run of entries: cache slot 3 starts at 3 * 25 = 75 and ends at 99.
    const std::uint8_t slot = team_cache_slot(team);
    if (slot == NO_CACHE_SLOT) return -1;
    return slot * MINORS_PROSPECTS;
}

// The category of a roster slot for the tallies, or -1 when it is not counted.
int roster_category(const TeamRecord& team, int slot) {
    const PlayerRecord& playing = team.players[PLAYER_BLOCK_PLAYING][slot];
    // The historical block decides whether he is a pitcher, the playing block gives the role or
    // position. A position above 8 yields -1, which scouting_category_index also answers with -1,
    // so the tally skips him.
    if (team.players[PLAYER_BLOCK_HISTORICAL][slot].position == 0) return pitcher_role(playing);
    const int position = playing.position;
    return position >= 1 && position <= 8 ? position : -1;
}

void clear_callup_lists() {
    callup_batter_slots.fill(TEAM_NO_PLAYER);
    callup_pitcher_slots.fill(TEAM_NO_PLAYER);
    batter_prospects.fill(NO_PROSPECT);
    pitcher_prospects.fill(NO_PROSPECT);
}

// Reads the file afresh on each call, so a status written earlier in the same run is seen. Kept
// prospects are refused as well as those already called up. The records may be filled even when
// the answer is false.
bool prospect_available(int entry, PlayerRecord& a, PlayerRecord& b) {
    return entry != NO_PROSPECT && read_prospect(entry, a, b) == 1 &&
           a.team_code == MINORS_AVAILABLE;
}

// The team code field doubles as the status, and it is set in both records so that they agree.
// Writing a real team's code here is what marks a prospect as called up.
void set_prospect_status(int entry, PlayerRecord& a, PlayerRecord& b, std::uint8_t status) {
    a.team_code = status;
    b.team_code = status;
    write_prospect(entry, a, b);
}

// "first last", cut to the field.
template <std::size_t N> void set_player_name(char (&field)[N], const PlayerRecord& player) {
    std::string name(field_text(player.first_name));
    name += ' ';
    name += field_text(player.last_name);
    set_field_text(field, name);
}

// The team name of a player's team code, or the fallback when the code names no index below 30.
std::string entry_team_name(const PlayerRecord& player, std::string_view fallback) {
    const std::uint8_t code = player.team_code;
    const int index = team_code_index(code);
    if (index < LEAGUE_TEAMS && current_universe != nullptr)
        return std::string(field_text(league_of_code(*current_universe, code).team_names[index]));
    return std::string(fallback);
}

template <typename Entry, std::size_t N>
bool append_used_entries(const std::array<Entry, N>& entries, std::string_view file_name) {
    // Used entries are gathered into one block so the file is extended by a single append. Having
    // nothing to write counts as success and leaves the file alone; an unknown directory is a
    // failure.
    std::vector<Entry> used;
    for (const Entry& entry : entries)
        if (entry.name[0] != 0) used.push_back(entry);
    if (used.empty()) return true;
    const std::string path = universe_file_path(file_name);
    if (path.empty()) return false;
    return host::append_file(path, used.data(), used.size() * sizeof(Entry));
}

void empty_placeholder_slots(TeamRecord& team) {
    for (int slot = 0; slot < TEAM_PLAYER_SLOTS; ++slot) {
        if (!player_is_placeholder(team.players[PLAYER_BLOCK_HISTORICAL][slot])) continue;
        // Only the first character of the last name is cleared, in blocks 0 to 4 alike; the other
        // fields stay until a new player is written over them.
        for (int block : {0, 2, 1, 4, 3}) team.players[block][slot].last_name[0] = 0;
    }
}

} // namespace

// Gives the place of a code in scouting order: 16 gives 0, 6 gives 3, and a code not in the table
// gives -1.
int scouting_category_index(int code) {
    for (int i = 0; i < SCOUTING_POSITIONS; ++i)
        if (CATEGORY_CODES[i] == code) return i;
    return -1;
}

std::string universe_file_path(std::string_view name) {
    const auto directory = team_directory();
    if (!directory) return {};
    return *directory + std::string(name);
}

// Entries have a fixed size, so entry 75 begins at 75 * MINORS_ENTRY_SIZE. The range test comes
// first because a negative number would turn into a huge offset when made unsigned. On failure a
// and b are left as they were.
int read_prospect(int entry, PlayerRecord& a, PlayerRecord& b) {
    if (entry < 0 || entry >= MINORS_TEAM_BLOCKS * MINORS_PROSPECTS) return 0;
    const std::string path = minors_file_path();
    MinorsEntry record;
    if (path.empty() ||
        !host::read_exact_at(path, static_cast<std::uint64_t>(entry) * MINORS_ENTRY_SIZE, &record,
                             MINORS_ENTRY_SIZE))
        return 0;
    a = record.line;
    b = record.profile;
    return 1;
}

int write_prospect(int entry, const PlayerRecord& a, const PlayerRecord& b) {
    if (entry < 0 || entry >= MINORS_TEAM_BLOCKS * MINORS_PROSPECTS) return 0;
    const std::string path = minors_file_path();
    if (path.empty()) return 0;
    // Opened for update, which needs an existing file and keeps its contents; a mode that creates
    // the file would wipe the other entries.
    host::File file(path, "rb+");
    if (!file.is_open()) return 0;
    MinorsEntry record;
    record.line = a;
    record.profile = b;
    if (!file.seek(static_cast<std::uint64_t>(entry) * MINORS_ENTRY_SIZE)) return 0;
    if (!file.write_all(&record, MINORS_ENTRY_SIZE)) return 0;
    // Closing can still fail while buffered data is written out, so its result decides whether the
    // write succeeded.
    return file.close() ? 1 : 0;
}

std::uint8_t first_free_slot(const TeamRecord& team) {
    for (int slot = 0; slot < TEAM_PLAYER_SLOTS; ++slot)
        if (!player_present(team.players[PLAYER_BLOCK_HISTORICAL][slot]))
            return static_cast<std::uint8_t>(slot);
    return NO_FREE_SLOT;
}

void call_up_prospect(TeamRecord& team, int slot, int entry) {
    // NO_FREE_SLOT asks for the first free slot, any other number names the slot to overwrite.
    // Both cases are checked before the prospect is touched, so a full roster or a bad slot does
    // not use him up.
    if (slot == NO_FREE_SLOT && first_free_slot(team) == NO_FREE_SLOT) return;
    if (slot != NO_FREE_SLOT && (slot < 0 || slot >= TEAM_PLAYER_SLOTS)) return;
    PlayerRecord a{};
    PlayerRecord b{};
    if (read_prospect(entry, a, b) != 1) return;
    // Marks him as taken in the file and also stamps both records with the team's code, which they
    // then carry into the roster blocks.
    set_prospect_status(entry, a, b, team.team_code);

    stats_to_ratings(a, b);
    // Aged from his own season line, as every player is aged from his record of last year:
    // the aging reads his position, his pitching line and his ratings there.
    PlayerRecord playing = a;
    age_player(b, playing, a.age);

    if (slot == NO_FREE_SLOT) {
        slot = first_free_slot(team);
        team.players[PLAYER_BLOCK_CAREER][slot] = PlayerRecord{};
        team.players[PLAYER_BLOCK_SIMULATED][slot] = PlayerRecord{};
    } else {
        // The former holder's career is saved before the block is blanked below. Without any
        // experience he gets no retired entry; the hall of fame test is made separately. A slot
        // with no career record adds nothing.
        const PlayerRecord career = team.players[PLAYER_BLOCK_CAREER][slot];
        if (player_present(career)) {
            const std::string team_name(field_text(team.name));
            if (career.experience > 0) add_retired_entry(career, team_name);
            if (hall_of_fame_eligible(career) == 1) add_hall_of_fame_entry(career, team_name);
        }
        team.players[PLAYER_BLOCK_CAREER][slot] = PlayerRecord{};
        team.players[PLAYER_BLOCK_SIMULATED][slot] = PlayerRecord{};
        copy_player_identity(a, b);
        copy_player_identity(a, playing);
    }

    team.players[PLAYER_BLOCK_HISTORICAL][slot] = a;
    team.players[PLAYER_BLOCK_PLAYING][slot] = playing;
    team.players[PLAYER_BLOCK_RATINGS][slot] = b;
    // Career and simulated records were blanked above and receive the identity only, so the
    // newcomer does not inherit the former player's figures.
    copy_player_identity(a, team.players[PLAYER_BLOCK_CAREER][slot]);
    copy_player_identity(a, team.players[PLAYER_BLOCK_SIMULATED][slot]);
    copy_player_identity(a, team.players[PLAYER_BLOCK_PLAYING][slot]);
    sanitise_player_ratings(team.players[PLAYER_BLOCK_PLAYING][slot]);
    for (int block : {PLAYER_BLOCK_SIMULATED, PLAYER_BLOCK_RATINGS, PLAYER_BLOCK_PLAYING})
        team.players[block][slot].rating_mode = 1;
}

void count_roster_roles(const TeamRecord& team) {
    role_counts.fill(0);
    // Starts above the worths to be compared, so that the first player counted in a category sets
    // its lowest value; a category without players keeps this mark.
    role_lowest_values.fill(NO_LOWEST_VALUE);
    for (int slot = 0; slot < TEAM_PLAYER_SLOTS; ++slot) {
        if (!team_slot_used(team, slot)) continue;
        const int index = scouting_category_index(roster_category(team, slot));
        if (index < 0) continue;
        ++role_counts[index];
        const std::uint32_t worth = worth_of(team, team.players[PLAYER_BLOCK_HISTORICAL][slot]);
        if (worth < role_lowest_values[index]) role_lowest_values[index] = worth;
    }
}

std::uint16_t best_prospect_for(const TeamRecord& team, int category) {
    const auto& list = is_pitcher_category(category) ? pitcher_prospects : batter_prospects;
    std::uint16_t best = NO_PROSPECT;
    std::uint32_t best_worth = 0;
    for (std::uint16_t entry : list) {
        PlayerRecord a{};
        PlayerRecord b{};
        if (!prospect_available(entry, a, b)) continue;
        const int own = is_pitcher_category(category) ? pitcher_role(a) : a.position;
        if (own != category) continue;
        const std::uint32_t worth = worth_of(team, a);
        // Strictly greater, starting from 0: a prospect worth 0 is not chosen, and of equals the
        // earlier entry wins. Worths 0, 40, 40 give the second one.
        if (worth > best_worth) {
            best = entry;
            best_worth = worth;
        }
    }
    return best;
}

void build_callup_lists(const TeamRecord& team) {
    clear_callup_lists();
    int batters = 0;
    int pitchers = 0;
    for (int slot = 0; slot < TEAM_PLAYER_SLOTS; ++slot) {
        if (!team_slot_used(team, slot)) continue;
        // Players beyond the room of their list are left out of it, without an error.
        if (team_slot_is_pitcher(team, slot)) {
            if (pitchers < CALLUP_PITCHER_SLOTS)
                callup_pitcher_slots[pitchers++] = static_cast<std::uint8_t>(slot);
        } else if (batters < CALLUP_BATTER_SLOTS) {
            callup_batter_slots[batters++] = static_cast<std::uint8_t>(slot);
        }
    }
    const int first = first_entry_of(team);
    if (first < 0) return;
    int batter_count = 0;
    int pitcher_count = 0;
    for (int i = 0; i < MINORS_PROSPECTS; ++i) {
        PlayerRecord a{};
        PlayerRecord b{};
        if (read_prospect(first + i, a, b) != 1) continue;
        // Available and kept prospects are listed, those already called up are not. The list
        // therefore holds more than prospect_available accepts, and users of it have to test each
        // entry again.
        if (a.team_code != MINORS_AVAILABLE && a.team_code != MINORS_KEPT) continue;
        if (b.position == 0)
            pitcher_prospects[pitcher_count++] = static_cast<std::uint16_t>(first + i);
        else
            batter_prospects[batter_count++] = static_cast<std::uint16_t>(first + i);
    }
}

int count_team_prospects(const TeamRecord& team, int kind) {
    const int first = first_entry_of(team);
    if (first < 0) return 0;
    int count = 0;
    for (int i = 0; i < MINORS_PROSPECTS; ++i) {
        PlayerRecord a{};
        PlayerRecord b{};
        if (read_prospect(first + i, a, b) != 1) continue;
        if (a.team_code != MINORS_AVAILABLE && a.team_code != MINORS_KEPT) continue;
        // Kind 0 counts pitchers, any other kind counts the rest: for kind 1 a shortstop-like
        // position 6 makes both comparisons false, so they are equal and he is counted.
        if ((b.position == 0) == (kind == 0)) ++count;
    }
    return count;
}

int prospect_on_roster(const TeamRecord& team, const PlayerRecord& player) {
    auto same = [](std::string_view x, std::string_view y) {
        // Sizes are compared first because std::equal runs for the length of x only and would read
        // past a shorter y.
        return x.size() == y.size() &&
               std::equal(x.begin(), x.end(), y.begin(), [](char c, char d) {
                   // The cast is needed because toupper is undefined for negative values, which a
                   // plain char can hold for accented letters.
                   return std::toupper(static_cast<unsigned char>(c)) ==
                          std::toupper(static_cast<unsigned char>(d));
               });
    };
    for (int slot = 0; slot < TEAM_PLAYER_SLOTS; ++slot) {
        const PlayerRecord& p = team.players[PLAYER_BLOCK_HISTORICAL][slot];
        if (!player_present(p)) continue;
        if (same(field_text(p.last_name), field_text(player.last_name)) &&
            same(field_text(p.first_name), field_text(player.first_name)) &&
            p.birth_year == player.birth_year && p.experience == player.experience)
            return 1;
    }
    return 0;
}

void reset_prospect_status(const TeamRecord& team) {
    const int first = first_entry_of(team);
    if (first < 0) return;
    for (int i = 0; i < MINORS_PROSPECTS; ++i) {
        PlayerRecord a{};
        PlayerRecord b{};
        if (read_prospect(first + i, a, b) != 1) continue;
        // Everyone not on the roster becomes available again, including kept prospects and those
        // called up but since gone; a prospect still on the roster keeps his status.
        if (!prospect_on_roster(team, a)) set_prospect_status(first + i, a, b, MINORS_AVAILABLE);
    }
}

void fill_roster_to_limits(TeamRecord& team) {
    struct Kind {
        const std::array<std::uint16_t, 25>* list;
        int limit;
        bool pitchers;
    };
    // Position players are served first, so if free slots run out it is the pitchers who go short.
    // Prospects are taken in list order, whatever their worth.
    for (const Kind& kind : {Kind{&batter_prospects, ROSTER_BATTER_LIMIT, false},
                             Kind{&pitcher_prospects, ROSTER_PITCHER_LIMIT, true}}) {
        int count = kind.pitchers ? count_pitchers(team) : count_position_players(team);
        int next = 0;
        for (int i = 0; i < MINORS_PROSPECTS && count < kind.limit; ++i) {
            // The search resumes where it stopped: slots are only filled in this loop, so none
            // before `next` can have become free.
            while (next < TEAM_PLAYER_SLOTS &&
                   player_present(team.players[PLAYER_BLOCK_HISTORICAL][next]))
                ++next;
            if (next >= TEAM_PLAYER_SLOTS) break;
            const std::uint16_t entry = (*kind.list)[i];
            PlayerRecord a{};
            PlayerRecord b{};
            if (!prospect_available(entry, a, b)) continue;
            call_up_prospect(team, next, entry);
            ++count;
        }
    }
}

void upgrade_from_prospects(TeamRecord& team) {
    count_roster_roles(team);
    for (int i = 0; i < MINORS_PROSPECTS; ++i) {
        for (bool pitcher : {false, true}) {
            const std::uint16_t entry = pitcher ? pitcher_prospects[i] : batter_prospects[i];
            PlayerRecord a{};
            PlayerRecord b{};
            if (!prospect_available(entry, a, b)) continue;
            const int category = pitcher ? pitcher_role(a) : a.position;
            if (!pitcher && (category < 1 || category > 8)) continue;
            const int index = scouting_category_index(category);
            if (index < 0) continue;
            const std::uint32_t threshold = role_lowest_values[index];
            const std::uint32_t margin = pitcher ? PITCHER_UPGRADE_MARGIN : BATTER_UPGRADE_MARGIN;
            // The gain must exceed the margin: if the weakest player of the category is worth 200,
            // a batter needs at least 261 and a pitcher at least 251.
            if (worth_of(team, a) <= threshold + margin) continue;
            for (int slot = 0; slot < TEAM_PLAYER_SLOTS; ++slot) {
                const PlayerRecord& rating = team.players[PLAYER_BLOCK_RATINGS][slot];
                if (!player_present(rating) || (rating.position == 0) != pitcher) continue;
                const int own = pitcher ? pitcher_role(team.players[PLAYER_BLOCK_PLAYING][slot])
                                        : rating.position;
                // The man to go is normally of the prospect's own category, but a reserve-list
                // player of the same kind, pitcher or not, may also be taken if his worth matches.
                if (own != category && !on_reserve_list(team, static_cast<std::uint8_t>(slot)))
                    continue;
                // The threshold came from this same calculation over the roster, so an exact match
                // finds the weakest player again.
                if (worth_of(team, team.players[PLAYER_BLOCK_HISTORICAL][slot]) != threshold)
                    continue;
                call_up_prospect(team, slot, entry);
                // The replaced player may have set the lowest value, so the tallies are renewed
                // before the next prospect is compared.
                count_roster_roles(team);
                break;
            }
        }
    }
}

// Has to run after the call-up stages, since a kept prospect no longer counts as available to
// them. The rating value must be above 110; exactly 110 leaves him available.
void mark_kept_prospects(TeamRecord& team) {
    for (int i = 0; i < MINORS_PROSPECTS; ++i) {
        for (std::uint16_t entry : {batter_prospects[i], pitcher_prospects[i]}) {
            PlayerRecord a{};
            PlayerRecord b{};
            if (!prospect_available(entry, a, b)) continue;
            if (team_rating_value(team, b) > KEEP_PROMISE)
                set_prospect_status(entry, a, b, MINORS_KEPT);
        }
    }
}

void fill_computer_roster(TeamRecord& team) {
    clear_callup_lists();
    count_roster_roles(team);
    build_callup_lists(team);
    for (int pass = 0; pass < SCOUTING_POSITIONS; ++pass) {
        const NeedPass need = NEED_PASSES[pass];
        // Recounted on each pass because an earlier call-up may have brought the roster to its
        // limit. The role tallies need no recount here, as each pass reads only its own category.
        const int pitchers = count_pitchers(team);
        const int batters = count_position_players(team);
        if (role_counts[pass] >= need.wanted) continue;
        if (is_pitcher_category(need.category) ? pitchers >= ROSTER_PITCHER_LIMIT
                                               : batters >= ROSTER_BATTER_LIMIT)
            continue;
        // One pass brings in one player at most: a team with 3 of 5 wanted starters gets a fourth
        // here, and further places are left to fill_roster_to_limits.
        const std::uint16_t entry = best_prospect_for(team, need.category);
        if (entry == NO_PROSPECT) continue;
        const std::uint8_t slot = first_free_slot(team);
        if (slot != NO_FREE_SLOT) call_up_prospect(team, slot, entry);
    }
    fill_roster_to_limits(team);
    upgrade_from_prospects(team);
    mark_kept_prospects(team);
}

void run_computer_callups() {
    auto team = std::make_unique<TeamRecord>();
    for (int slot = 0; slot < TEAM_CACHE_SLOTS; ++slot) {
        if (copy_cached_team(slot, *team, 255) == 0) continue;
        if (team->human_managed != 0) continue;
        // Emptied for each team because appending writes every used entry; otherwise the players
        // of earlier teams would be written again.
        retired_entries.fill(RetiredEntry{});
        hall_of_fame_entries.fill(HallOfFameEntry{});
        // Done before the roster is filled, so that prospects can take the placeholders' slots.
        // The work is on a copy, and the cached team changes only through store_team.
        empty_placeholder_slots(*team);
        fill_computer_roster(*team);
        remanage_team(*team);
        store_team(*team);
        teams_modified = 1;
        append_hall_of_fame_entries();
        append_retired_entries();
    }
}

RetiredEntry make_retired_entry(const PlayerRecord& career, std::string_view fallback_team) {
    RetiredEntry entry{};
    // Position 0 selects the earned run average, any other position the batting average, so a
    // reader of the entry needs its position to interpret the value.
    const int value = career.position == 0 ? pit_era(career) : bat_average(career, SPLIT_TOTAL);
    entry.career_value = static_cast<std::uint16_t>(value);
    entry.years = career.experience;
    entry.position = career.position;
    set_field_text(entry.team_name, entry_team_name(career, fallback_team));
    set_player_name(entry.name, career);
    return entry;
}

// Takes the first entry without a name; when all are in use the new player is dropped without
// notice.
void add_retired_entry(const PlayerRecord& career, std::string_view team_name) {
    for (RetiredEntry& entry : retired_entries)
        if (entry.name[0] == 0) {
            entry = make_retired_entry(career, team_name);
            return;
        }
}

void add_hall_of_fame_entry(const PlayerRecord& career, std::string_view team_name) {
    for (HallOfFameEntry& entry : hall_of_fame_entries)
        if (entry.name[0] == 0) {
            entry = make_hall_of_fame_entry(career, team_name);
            return;
        }
}

// The array is not cleared afterwards, so a second call without emptying it would append the same
// players twice.
bool append_retired_entries() {
    return append_used_entries(retired_entries, "retired.pla");
}

bool append_hall_of_fame_entries() {
    return append_used_entries(hall_of_fame_entries, "hallof.fam");
}

} // namespace vellamore
