// The start of a game: the game record, its options and park, each side's pitching staff and
// starter, the lineups and benches against the opposing starter, substitutes for injured or
// ineligible starters and the pre-game overuse injuries; also the entry bookkeeping that the
// substitutions of the engine share, and the check of a record read back from a file.
//
// Draws happen in the order written here, one per statement (see draw_order.md beside this
// file): the park's weather first, then the visitors' pre-game injuries, then the home side's.
#include "engine/initgame.h"

#include <array>
#include <cstring>
#include <memory>

#include "engine/hhstats.h"
#include "engine/manager.h"
#include "engine/pitching.h"
#include "generic/random.h"
#include "model/averages.h"
#include "model/fixed_text.h"
#include "model/roster.h"
#include "model/stload.h"
#include "model/universe.h"
#include "engine/ground.h"

namespace vellamore {

// Null while no game is held, which most functions here test first. It is a plain view of the
// record that game_record_owner keeps.
GameRecord* game_record = nullptr;
LeagueRecord* home_league = nullptr;
LeagueRecord* visiting_league = nullptr;

namespace {

// Keeps the allocated record alive; allocate_game_record and free_game_record change it together
// with game_record.
std::unique_ptr<GameRecord> game_record_owner;

constexpr int VISITORS = 0;
constexpr int HOME = 1;
constexpr int ROTATION_PLACES = 5;
constexpr int STARTERS_LISTED_FROM_DEFERRED = 4; // deferred starters fill the list up to this
constexpr int MIN_HEALTHY_FIELDERS = 12;          // no pre-game injury leaves fewer
constexpr int MIN_AVAILABLE_PITCHERS = 8;
// Injury bytes from this value up mean a pitcher who is resting, not hurt. A value of 1 to 128
// fails player_healthy.
constexpr std::uint8_t INJURY_RESTING_ONE_DAY = 129;
constexpr int PREGAME_RISK_THRESHOLD = 115; // usage in percent of the historical pace
constexpr int PREGAME_INJURY_MIN_DAYS = 2;
constexpr int PREGAME_INJURY_MAX_DAYS = 14;
// The sequence starts at 1, so an entry byte of 0 can stand for a player who has not entered.
constexpr int MAX_ENTRY_SEQUENCE = 15; // the high nibble of an entry byte

// Guards the array indexes throughout this file. The empty mark 255 fails it, so one test covers
// both empty and out-of-range values.
bool is_slot(int slot) {
    return slot >= 0 && slot < GAME_SLOTS;
}

bool is_side(int side) {
    return side == VISITORS || side == HOME;
}

TeamRecord* side_team(int side) {
    return side == VISITORS ? visiting_team : home_team;
}

// The staff lists, the choice of starter and the lineup checks read their players from this block.
const PlayerRecord& historical(const TeamRecord& team, int slot) {
    return team.players[PLAYER_BLOCK_HISTORICAL][slot];
}

// The pre-game draws read and write the injury byte in this block.
PlayerRecord& playing(TeamRecord& team, int slot) {
    return team.players[PLAYER_BLOCK_PLAYING][slot];
}

bool exhibition_kind(std::uint8_t kind) {
    return kind == GAME_KIND_EXHIBITION || kind == GAME_KIND_ALL_STAR;
}

// Without a game record the kind counts as regular, so slot_qualifies then asks for the active
// roster.
std::uint8_t game_kind() {
    return game_record != nullptr ? game_record->kind : GAME_KIND_REGULAR;
}

// Appends to a list of slots kept packed at the front (255 = empty); false when it is full.
template <std::size_t N> bool append_slot(std::uint8_t (&list)[N], int slot) {
    // Taking the first empty place keeps the list packed, which listed_count relies on.
    for (std::size_t i = 0; i < N; ++i) {
        if (list[i] == GAME_NO_PLAYER) {
            list[i] = static_cast<std::uint8_t>(slot);
            return true;
        }
    }
    return false;
}

template <std::size_t N> int listed_count(const std::uint8_t (&list)[N]) {
    // Stops at the first 255, so the count is right only for a packed list.
    int n = 0;
    while (n < static_cast<int>(N) && list[n] != GAME_NO_PLAYER) ++n;
    return n;
}

template <std::size_t N> bool list_holds(const std::uint8_t (&list)[N], int slot) {
    for (std::size_t i = 0; i < N; ++i)
        if (list[i] == slot) return true;
    return false;
}

// Removes the entry at index from a packed list: later entries move up, the last becomes 255.
template <std::size_t N> void remove_at(std::uint8_t (&list)[N], std::size_t index) {
    // The index must be below N. Removing index 1 from 4, 9, 6, 255 gives 4, 6, 255, 255.
    for (std::size_t i = index; i + 1 < N; ++i) list[i] = list[i + 1];
    list[N - 1] = GAME_NO_PLAYER;
}

template <std::size_t N> void remove_slot(std::uint8_t (&list)[N], int slot) {
    // Takes out the first match only, and leaves a list without the slot as it was.
    for (std::size_t i = 0; i < N; ++i) {
        if (list[i] == slot) {
            remove_at(list, i);
            return;
        }
    }
}

// ---- option bytes ----

// The byte at an offset of the system record (0 while none is loaded).
std::uint8_t system_byte(std::size_t offset) {
    // Missing record and offset past the end both read as 0, so an option nobody saved is copied
    // as 0.
    if (system_record == nullptr || offset >= SYSTEM_RECORD_SIZE) return 0;
    return reinterpret_cast<const std::uint8_t*>(system_record)[offset];
}

void set_game_byte(GameRecord& game, std::size_t offset, std::uint8_t value) {
    if (offset < GAME_RECORD_SIZE) reinterpret_cast<std::uint8_t*>(&game)[offset] = value;
}

// Pairs a byte of the game record with the byte of the system record it is filled from. Both are
// raw offsets, so a change in either record's layout must be carried into the table below.
struct OptionCopy {
    std::size_t game_offset;
    std::size_t system_offset;
};

// Pre-game options the shell saved in the system record, copied into every new game.
constexpr std::array<OptionCopy, 18> SAVED_GAME_OPTIONS = {{
    {21137, 12}, {21139, 14}, {21140, 15}, {21141, 16}, {21142, 17}, {21143, 20},
    {21144, 19}, {21145, 18}, {21146, 21}, {21147, 22}, {21148, 23}, {21151, 103},
    {21152, 25}, {21153, 26}, {21154, 27}, {21155, 28}, {21156, 29}, {21157, 30},
}};

// Options that exhibitions and All-Star games take from the system record and league games
// set to fixed values.
constexpr std::size_t EXHIBITION_OPTION_21135 = 21135, SYSTEM_OPTION_24 = 24;
constexpr std::size_t EXHIBITION_OPTION_21136 = 21136, SYSTEM_OPTION_11 = 11;
constexpr std::size_t EXHIBITION_OPTION_21138 = 21138, SYSTEM_OPTION_13 = 13;
// Read for exhibition and All-Star games only; other games take the designated hitter from the
// home team's league.
constexpr std::size_t SYSTEM_EXHIBITION_DH = 9;
// The same byte is copied to offset 21137 of the game by the table above, but draw_pregame_injury
// reads it straight from the system record.
constexpr std::size_t SYSTEM_INJURIES_ON = 12;

// ---- staff ----

// A header slot that may be listed for this game: a player slot of the active roster (or any
// slot in an exhibition or All-Star game).
bool slot_qualifies(const TeamRecord& team, int slot) {
    // Must come before the cast below, which would cut a larger number down to a byte that might
    // look like a slot.
    if (!is_slot(slot)) return false;
    return player_available(team, static_cast<std::uint8_t>(slot)) != 0 ||
           exhibition_kind(game_kind());
}

// One relief list from the team's eight relievers of a kind; `missing` counts the arms the
// staff lacks and lets that many relievers off the active roster join.
void fill_relief_list(const TeamRecord& team, const std::uint8_t (&relievers)[8],
                      std::uint8_t (&list)[8], int& missing) {
    // Every byte becomes 255, the empty mark. A list left at zero would name slot 0 eight times.
    std::memset(list, GAME_NO_PLAYER, sizeof(list));
    for (std::uint8_t slot : relievers) {
        if (!slot_qualifies(team, slot)) continue;
        const PlayerRecord& p = historical(team, slot);
        // Only the hurt raise the count. A healthy reliever who is not usable is passed over
        // without opening a place for another.
        if (!player_healthy(p)) {
            ++missing;
        } else if (player_usable(p)) {
            append_slot(list, slot);
        }
    }
    // The second pass brings up relievers from outside the active roster, one for each missing
    // arm: with two missing and three such relievers usable, the first two join. The count is the
    // caller's own variable, so hurt starters can already be in it on entry.
    for (std::uint8_t slot : relievers) {
        if (missing <= 0 || listed_count(list) >= GAME_RELIEF_LIST_SIZE) break;
        if (!is_slot(slot)) continue;
        if (player_available(team, slot) == 0 && player_usable(historical(team, slot))) {
            append_slot(list, slot);
            --missing;
        }
    }
}

// A pitcher for a side whose lists hold nobody: the closer, else the first pitcher who can
// play, else any pitcher, else any player on the roster (slot 0 of a team without players).
std::uint8_t emergency_pitcher(const TeamRecord& team, int side) {
    // Reads the record without a null test, so the caller must have made one, as
    // start_game_pitcher does. It also needs the closer already set by init_game_staff.
    const GameRecord& game = *game_record;
    if (is_slot(game.closer[side])) return game.closer[side];
    // Each of the following searches asks less than the one before, down to slot 0, so the result
    // is a valid index even for a team with no players.
    for (int slot = 0; slot < GAME_SLOTS; ++slot) {
        const PlayerRecord& p = historical(team, slot);
        if (team_slot_is_pitcher(team, slot) && player_usable(p) &&
            !injury_keeps_out(p.injury))
            return static_cast<std::uint8_t>(slot);
    }
    for (int slot = 0; slot < GAME_SLOTS; ++slot)
        if (team_slot_is_pitcher(team, slot)) return static_cast<std::uint8_t>(slot);
    for (int slot = 0; slot < GAME_SLOTS; ++slot)
        if (team_slot_used(team, slot)) return static_cast<std::uint8_t>(slot);
    return 0;
}

// ---- lineup ----

// A place whose slot names no player on the roster.
bool place_empty(const TeamRecord& team, int slot) {
    // The range test comes first because the roster lookup is made with the slot.
    return !is_slot(slot) || !team_slot_used(team, slot);
}

bool in_batting_order(const GameRecord& game, int side, int slot) {
    for (int place = 0; place < GAME_BATTING_PLACES; ++place)
        if (game.batting_order[side][place] == slot) return true;
    return false;
}

// A player for a place that no bench player can fill: the first roster player who has not
// appeared and does not bat yet, position players able to play first, then any position
// player, then any pitcher, then (a roster with fewer than nine players) any free slot.
std::uint8_t unused_player(const TeamRecord& team, int side) {
    const GameRecord& game = *game_record;
    // The current pitcher is tested separately, since with a designated hitter he is in no batting
    // place. Because batters count at once, a player chosen for one place is not free for the
    // next.
    auto free = [&](int slot) {
        return game.appeared[side][slot] == 0 && !in_batting_order(game, side, slot) &&
               game.current_pitcher[side] != slot;
    };
    // Four searches with ever weaker conditions. An injured position player is preferred to a
    // pitcher, and a slot outside the roster is taken only when nobody on it is free.
    for (int slot = 0; slot < GAME_SLOTS; ++slot)
        if (free(slot) && team_slot_used(team, slot) && !team_slot_is_pitcher(team, slot) &&
            !injury_keeps_out(historical(team, slot).injury))
            return static_cast<std::uint8_t>(slot);
    for (int slot = 0; slot < GAME_SLOTS; ++slot)
        if (free(slot) && team_slot_used(team, slot) && !team_slot_is_pitcher(team, slot))
            return static_cast<std::uint8_t>(slot);
    for (int slot = 0; slot < GAME_SLOTS; ++slot)
        if (free(slot) && team_slot_used(team, slot)) return static_cast<std::uint8_t>(slot);
    for (int slot = 0; slot < GAME_SLOTS; ++slot)
        if (free(slot)) return static_cast<std::uint8_t>(slot);
    return 0;
}

// The score of a bench player as a substitute at a position, or -1 for one who is hurt.
int substitute_score(const PlayerRecord& p, int position) {
    // The score of -1 equals the starting score in best_scored, which a candidate must beat, so a
    // hurt player is not chosen. Resting values count as hurt here too.
    if (p.injury != 0) return -1;
    // On-base and slugging figures against both hands are added, so the score does not depend on
    // today's opposing pitcher.
    int score = bat_on_base(p, SPLIT_VS_LEFT) + bat_on_base(p, SPLIT_VS_RIGHT) +
                bat_slugging(p, SPLIT_VS_LEFT) + bat_slugging(p, SPLIT_VS_RIGHT);
    // A fit of 0 is the best and weighs ten times, 1 five times, and other values leave the score
    // as it is, so a weaker bat at his own position usually wins.
    const int fit = position_fit(p, position);
    if (fit == 0) score *= 10;
    else if (fit == 1) score *= 5;
    const int at_bats = bat_at_bats(p, SPLIT_TOTAL);
    // Both tests apply to a player under 200 at-bats. A score of 16000 becomes 8000 with 300
    // at-bats and 4000 with 150.
    if (at_bats < 400) score /= 2;
    if (at_bats < 200) score /= 2;
    return score;
}

// The slot of the highest score among candidates (the first of equal scores), or 255.
template <typename Candidate>
int best_scored(const std::uint8_t* list, int length, int position, const TeamRecord& team,
                Candidate candidate) {
    int best = GAME_NO_PLAYER;
    int best_score = -1;
    for (int i = 0; i < length; ++i) {
        const int slot = list[i];
        // The slot is checked before the candidate test, which may use it as an index into the
        // appeared marks.
        if (!is_slot(slot) || !candidate(slot)) continue;
        const int score = substitute_score(historical(team, slot), position);
        // Strictly greater keeps the earlier player on a tie. A score of 0 still beats the
        // starting -1, so a player without any batting figures can be picked.
        if (score > best_score) {
            best_score = score;
            best = slot;
        }
    }
    return best;
}

// The bench player with the best clutch score against the hand moves to the head of the bench.
void clutch_hitter_first(const TeamRecord& team, int side, int hand) {
    GameRecord& game = *game_record;
    int best = -1;
    long long best_score = -1;
    for (int i = 0; i < GAME_BENCH_SIZE; ++i) {
        const int slot = game.bench[side][i];
        if (!is_slot(slot)) continue;
        const long long score = bat_clutch_score(team.players[PLAYER_BLOCK_PLAYING][slot], hand);
        if (score > best_score) {
            best_score = score;
            best = i;
        }
    }
    // A best of 0 is at the head already and -1 means an empty bench. Otherwise the two change
    // places and the rest keep theirs: 12, 7, 30 with 30 the best becomes 30, 7, 12.
    if (best > 0) {
        const std::uint8_t first = game.bench[side][0];
        game.bench[side][0] = game.bench[side][best];
        game.bench[side][best] = first;
    }
}

// ---- pre-game injuries ----

int usage(const PlayerRecord& p, bool pitcher) {
    // Both kinds are counted in plate appearances, batters faced or taken, so the risk formula
    // works for pitchers and fielders alike.
    return pitcher ? pit_plate_appearances(p, SPLIT_TOTAL) : bat_plate_appearances(p, SPLIT_TOTAL);
}

// Days out for a pre-game injury from a draw n of 1..100, kept to 2..14.
int pregame_injury_days(int n) {
    int days;
    // The divisions are whole: 30 gives 5 / 10 + 2 = 2 days, 50 gives 10 / 7 + 4 = 5, and 70 gives
    // 4 / 2 + 8 = 10. The limits below raise the 1 of the first step to 2 and turn every draw from
    // 78 up into 14.
    if (n <= 25) days = 1;
    else if (n <= 40) days = (n - 25) / 10 + 2;
    else if (n <= 66) days = (n - 40) / 7 + 4;
    else if (n <= 80) days = (n - 66) / 2 + 8;
    else if (n <= 90) days = 2 * n - 145;
    else if (n <= 98) days = 3 * (n - 90) + 36;
    else days = 15 * (n - 98) + 61;
    if (days < PREGAME_INJURY_MIN_DAYS) days = PREGAME_INJURY_MIN_DAYS;
    if (days > PREGAME_INJURY_MAX_DAYS) days = PREGAME_INJURY_MAX_DAYS;
    return days;
}

// The month bits of a game day: April 1, May 2, June 4, July 8, August any of those four,
// any other month the bit of September and later.
std::uint8_t month_mask(unsigned calendar_month) {
    // Months count from 0 for January, so case 3 is April. August is 15 = 1 + 2 + 4 + 8, which
    // matches a player with any of the four earlier bits.
    switch (calendar_month) {
    case 3: return 1;
    case 4: return 2;
    case 5: return 4;
    case 6: return 8;
    case 7: return 15;
    default: return 16;
    }
}

// ---- validation ----

bool slot_or_none(std::uint8_t value) {
    // Values from GAME_SLOTS up to 254 fail: they are neither a slot nor the empty mark.
    return value < GAME_SLOTS || value == GAME_NO_PLAYER;
}

} // namespace

// ---- the record ----

void allocate_game_record() {
    // An earlier record is freed by this assignment, so pointers and references into it must not
    // be kept across the call. The new one starts as all zero bytes.
    game_record_owner = std::make_unique<GameRecord>();
    std::memset(static_cast<void*>(game_record_owner.get()), 0, sizeof(GameRecord));
    game_record = game_record_owner.get();
}

void free_game_record() {
    // Compared before the reset, while the owner still holds the address. A game_record that
    // points at some other record is left alone.
    if (game_record == game_record_owner.get()) game_record = nullptr;
    game_record_owner.reset();
}

void release_game_and_teams() {
    free_game_record();
    free_stadium_configs();
    free_all_teams();
    // The global pointers are cleared along with the release, so later null tests find no game,
    // team or league in place of a stale address.
    home_team = nullptr;
    visiting_team = nullptr;
    home_league = nullptr;
    visiting_league = nullptr;
}

// Returns 1 for a sound record and 0 at the first failure, whose text goes to problem unless that
// is null. It changes nothing in the record.
int validate_game_record(const GameRecord& game, std::string* problem) {
    auto fail = [&](const std::string& what) {
        if (problem != nullptr) *problem = what;
        return 0;
    };
    for (int side = 0; side < GAME_SIDES; ++side) {
        const std::string s = side == VISITORS ? "visitors" : "home";
        // Batting places and the two pitchers below must name real slots, as the engine indexes
        // with them directly. The empty mark 255 is refused here, though the lists further down
        // allow it.
        for (int place = 0; place < GAME_BATTING_PLACES; ++place)
            if (game.batting_order[side][place] >= GAME_SLOTS)
                return fail(s + " batting place " + std::to_string(place + 1) + " holds slot " +
                            std::to_string(game.batting_order[side][place]));
        if (game.current_pitcher[side] >= GAME_SLOTS)
            return fail(s + " current pitcher is slot " + std::to_string(game.current_pitcher[side]));
        if (game.starting_pitcher[side] >= GAME_SLOTS)
            return fail(s + " starting pitcher is slot " +
                        std::to_string(game.starting_pitcher[side]));
        struct NamedList {
            const char* name;
            const std::uint8_t* slots;
            int count;
        };
        // Single bytes such as the closer are passed as lists of length 1, so the one loop below
        // checks them the same way.
        const NamedList lists[] = {
            {"bench", game.bench[side], GAME_BENCH_SIZE},
            {"starters", game.starters[side], GAME_STARTER_LIST_SIZE},
            {"relief list A", game.relief_a[side], GAME_RELIEF_LIST_SIZE},
            {"relief list B", game.relief_b[side], GAME_RELIEF_LIST_SIZE},
            {"closer", &game.closer[side], 1},
            {"pitcher of record", &game.pitcher_of_record[side], 1},
            {"save", &game.save_pitcher[side], 1},
            {"warming pitchers", game.warming_pitchers[side], 2},
        };
        for (const NamedList& list : lists)
            for (int i = 0; i < list.count; ++i)
                if (!slot_or_none(list.slots[i]))
                    return fail(s + " " + list.name + " holds slot " +
                                std::to_string(list.slots[i]));
    }
    if (!slot_or_none(game.batting_side_pitcher))
        return fail("batting side's pitcher is slot " + std::to_string(game.batting_side_pitcher));
    for (int base = 0; base < 4; ++base) {
        // Both halves of an entry are checked, and the message reports the pitcher only when the
        // runner's own slot was good.
        for (const RunnerEntry& runner : {game.runners[base], game.shadow_runners[base]})
            if (!slot_or_none(runner.slot) || !slot_or_none(runner.pitcher))
                return fail("a runner entry holds slot " +
                            std::to_string(slot_or_none(runner.slot) ? runner.pitcher
                                                                     : runner.slot));
    }
    // Must come before the loop below, which uses this count as the bound of its index into the
    // log.
    if (game.log_kept_count > PLAY_LOG_HALF_INNINGS)
        return fail("the play log keeps " + std::to_string(game.log_kept_count) +
                    " half-innings");
    for (int k = 0; k < game.log_kept_count; ++k) {
        // Each entry of a kept half-inning is checked, as no count of plays made is consulted. One
        // bad entry rejects the whole record.
        for (int i = 0; i < PLAY_LOG_PLAYS; ++i) {
            const PlayLogEntry entry = game.play_log[k][i];
            bool bad = play_pitcher_slot(entry) >= GAME_SLOTS || play_batter_slot(entry) >= GAME_SLOTS;
            // The empty-base test comes first, because the mark for an empty base is not a runner
            // to take a slot from.
            for (std::uint8_t runner : entry.runners)
                if (!play_base_empty(runner) && play_runner_slot(runner) >= GAME_SLOTS) bad = true;
            if (bad)
                return fail("play log half-inning " + std::to_string(k) + " play " +
                            std::to_string(i) + " names a slot above 39");
        }
    }
    return 1;
}

// ---- availability ----

bool player_healthy(const PlayerRecord& player) {
    // A pitcher at 129 has one day of rest to go and counts as healthy, while a player at 14 does
    // not. Presence on the team is not tested here.
    return player.injury == 0 || player.injury >= INJURY_RESTING_ONE_DAY;
}

// Adds the test that the slot holds a player, and takes the bound itself as usable.
bool player_usable(const PlayerRecord& player) {
    return player_present(player) && (player.injury == 0 || player.injury >= INJURY_OUT_MAX);
}

// The strictest of the three tests: a resting pitcher passes player_usable but not this one.
bool player_fresh(const PlayerRecord& player) {
    return player_present(player) && player.injury == 0;
}

// The month limits a player only in a regular game, in a universe with the statistics option on
// and for a player with a rating mode; each early return lets him play. With availability 3, April
// and May, he passes in May (3 & 2) and August (3 & 15) but not in June (3 & 4 = 0).
bool player_month_eligible(const PlayerRecord& player) {
    if (game_record == nullptr || game_record->kind != GAME_KIND_REGULAR) return true;
    if (current_universe == nullptr || current_universe->stats_option == 0) return true;
    if (player.rating_mode == 0) return true;
    const unsigned month = season_day_month(game_record->day, current_universe->season_year);
    return (player.month_availability & month_mask(month)) != 0;
}

// ---- options ----

bool valid_park_key(std::string_view key) {
    // One to eight characters, each an ASCII letter, digit or underscore. Anything else makes
    // init_game_options use DEFAULT_PARK_KEY.
    if (key.empty() || key.size() > 8) return false;
    for (char c : key) {
        const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                        c == '_';
        if (!ok) return false;
    }
    return true;
}

// The caller must have set the game's kind and night flag already, and home_league for a league
// game, since all three are read from here on.
void init_game_options() {
    if (game_record == nullptr) return;
    GameRecord& game = *game_record;
    game.day = current_universe != nullptr ? current_universe->current_day : 0;

    const std::string_view stadium =
        home_team != nullptr ? field_text(home_team->stadium) : std::string_view();
    set_field_text(game.park_key, valid_park_key(stadium) ? stadium : DEFAULT_PARK_KEY);
    // Reads the day and park key, so both are set above. It also makes random draws, so moving it
    // would shift every draw after it.
    set_game_weather(game);

    for (const OptionCopy& copy : SAVED_GAME_OPTIONS)
        set_game_byte(game, copy.game_offset, system_byte(copy.system_offset));

    // Either branch writes all four values, so none is left over from an earlier setting of the
    // record.
    if (exhibition_kind(game.kind)) {
        game.designated_hitter = system_byte(SYSTEM_EXHIBITION_DH);
        set_game_byte(game, EXHIBITION_OPTION_21135, system_byte(SYSTEM_OPTION_24));
        set_game_byte(game, EXHIBITION_OPTION_21136, system_byte(SYSTEM_OPTION_11));
        set_game_byte(game, EXHIBITION_OPTION_21138, system_byte(SYSTEM_OPTION_13));
    } else {
        // Without a home league there is no designated hitter, so set_game_leagues has to run
        // before this.
        game.designated_hitter = home_league != nullptr ? home_league->designated_hitter : 0;
        set_game_byte(game, EXHIBITION_OPTION_21135, 0);
        set_game_byte(game, EXHIBITION_OPTION_21136, 1);
        set_game_byte(game, EXHIBITION_OPTION_21138, 0);
    }
    // Comes after the branch above to override its choice: an odd season year gives 1 and an even
    // one 0.
    if (game.kind == GAME_KIND_ALL_STAR && current_universe != nullptr)
        game.designated_hitter = static_cast<std::uint8_t>(current_universe->season_year & 1);
}

// ---- the rest of the start ----

void init_game_record() {
    // Needs the kind and the designated hitter already in the record, because the injury step and
    // the lineups depend on them. With a team missing it does nothing.
    if (game_record == nullptr || home_team == nullptr || visiting_team == nullptr) return;
    GameRecord& game = *game_record;

    if (current_universe != nullptr) {
        game.day = current_universe->current_day;
        set_field_text(game.universe_name, field_text(current_universe->directory));
    }
    set_field_text(game.home_stem, field_text(home_team->file_stem));
    set_field_text(game.visiting_stem, field_text(visiting_team->file_stem));

    game.schedule_league = home_team->league != 0 ? 1 : 0;
    // True once the first league has both a champion and a final opponent recorded; the game then
    // goes under schedule 0 whatever the home team's league.
    const bool final_of_leagues = game.kind == GAME_KIND_POSTSEASON && first_league != nullptr &&
                                  first_league->postseason_teams[POSTSEASON_CHAMPION] != NO_TEAM &&
                                  first_league->postseason_teams[POSTSEASON_FINAL_OPPONENT] != NO_TEAM;
    if (final_of_leagues) game.schedule_league = 0;

    for (int side = 0; side < GAME_SIDES; ++side) {
        // The record starts as zeros, and zero is a valid slot, so the empty mark has to be
        // written wherever nobody is named yet.
        game.warmup_counts[side][0] = game.warmup_counts[side][1] = GAME_NO_PLAYER;
        game.warming_pitchers[side][0] = game.warming_pitchers[side][1] = GAME_NO_PLAYER;
        game.batting_place[side] = GAME_NO_PLAYER;
        game.current_pitcher[side] = GAME_NO_PLAYER;
        game.save_pitcher[side] = GAME_NO_PLAYER;
        game.pitcher_of_record[side] = GAME_NO_PLAYER;
    }
    for (auto& half : game.play_log)
        for (PlayLogEntry& entry : half)
            for (std::uint8_t& runner : entry.runners) runner = PLAY_LOG_EMPTY_BASE;

    // Exhibitions and All-Star games heal everybody and make no injury draws, so they use fewer
    // random numbers than league games.
    if (exhibition_kind(game.kind)) {
        heal_game_teams();
    } else {
        draw_pregame_injuries(VISITORS, *visiting_team);
        draw_pregame_injuries(HOME, *home_team);
    }

    // The order matters: the lists come first because the starter is picked from them, and both
    // starters come before either lineup because each lineup is built for the hand of the other
    // side's pitcher.
    init_game_staff(*home_team, HOME);
    init_game_staff(*visiting_team, VISITORS);
    start_game_pitcher(home_league, *home_team, HOME);
    start_game_pitcher(visiting_league, *visiting_team, VISITORS);
    init_game_lineup(*visiting_team, VISITORS);
    init_game_lineup(*home_team, HOME);
}

// Sorts the team's pitchers into the game's own lists and leaves the team unchanged.
// start_game_pitcher needs these lists.
void init_game_staff(TeamRecord& team, int side) {
    if (game_record == nullptr || !is_side(side)) return;
    GameRecord& game = *game_record;

    // Starters: the rotation's healthy arms who may pitch this month, then the others who are
    // merely ineligible, while fewer than four are listed.
    std::memset(game.starters[side], GAME_NO_PLAYER, sizeof(game.starters[side]));
    int missing = 0;
    std::array<std::uint8_t, ROTATION_PLACES> deferred{};
    int deferred_count = 0;
    for (std::uint8_t slot : team.rotation) {
        if (!slot_qualifies(team, slot)) continue;
        const PlayerRecord& p = historical(team, slot);
        // Three outcomes: a hurt starter adds to the missing arms, an eligible one is listed at
        // once, and one barred only by the month waits in deferred, in rotation order.
        if (!player_healthy(p)) {
            ++missing;
        } else if (player_month_eligible(p)) {
            append_slot(game.starters[side], slot);
        } else {
            deferred[deferred_count++] = slot;
        }
    }
    for (int i = 0; i < deferred_count; ++i) {
        // With two eligible starters and three deferred, the first two deferred join and the third
        // is left out. Four eligible ones keep all the deferred off the list.
        if (listed_count(game.starters[side]) >= STARTERS_LISTED_FROM_DEFERRED) break;
        append_slot(game.starters[side], deferred[i]);
    }

    // The hurt starters counted above are passed on, so each lets one more long reliever come from
    // outside the active roster.
    fill_relief_list(team, team.long_relievers, game.relief_a[side], missing);

    game.closer[side] = GAME_NO_PLAYER;
    // A count of its own: arms still missing from the long relief list do not carry over to the
    // short relievers, but a hurt closer does.
    int missing_short = 0;
    if (is_slot(team.closer)) {
        const PlayerRecord& closer = historical(team, team.closer);
        if (player_healthy(closer) && player_usable(closer)) game.closer[side] = team.closer;
        if (!player_healthy(closer)) missing_short = 1;
    }
    fill_relief_list(team, team.short_relievers, game.relief_b[side], missing_short);
}

// Tries ever less suitable pitchers in turn. Taking a starter moves the team's rotation pointer,
// so calling this twice picks from a different place; taking a reliever leaves the pointer for the
// next game.
std::uint8_t pick_game_starter(TeamRecord& team, int side) {
    if (game_record == nullptr || !is_side(side)) return GAME_NO_PLAYER;
    const GameRecord& game = *game_record;
    const auto& starters = game.starters[side];
    const int pointer = team.rotation_pointer;
    auto injury = [&](int slot) { return historical(team, slot).injury; };
    auto choose = [&](int slot, int next_place) {
        // The remainder wraps the pointer: a starter from place 4 asks for 5, which is stored as
        // 0.
        team.rotation_pointer = static_cast<std::uint8_t>(next_place % ROTATION_PLACES);
        return static_cast<std::uint8_t>(slot);
    };

    // The rotation in turn from the pointer: rested and eligible, then rested.
    for (int pass = 0; pass < 2; ++pass) {
        // With the pointer at 3 the places are tried as 3, 4, 0, 1, 2.
        for (int i = 0; i < ROTATION_PLACES; ++i) {
            const int r = (pointer + i) % ROTATION_PLACES;
            const int slot = team.rotation[r];
            // A rotation pitcher must also be in the game's starter list, which keeps out the hurt
            // and those left off the roster. The second pass drops the month test and so reaches
            // deferred starters.
            if (!is_slot(slot) || !list_holds(starters, slot) || injury(slot) != 0) continue;
            if (pass == 0 && !player_month_eligible(historical(team, slot))) continue;
            return choose(slot, r + 1);
        }
    }
    // A starter with one day of rest left.
    for (int i = 0; i < ROTATION_PLACES; ++i)
        if (is_slot(starters[i]) && injury(starters[i]) == INJURY_RESTING_ONE_DAY)
            return choose(starters[i], i + 1);
    // A rested long reliever.
    for (std::uint8_t slot : game.relief_a[side])
        if (is_slot(slot) && injury(slot) == 0) return slot;
    // Any listed starter who can pitch, resting or not.
    for (int i = 0; i < ROTATION_PLACES; ++i)
        if (is_slot(starters[i]) && injury(starters[i]) >= INJURY_RESTING_ONE_DAY)
            return choose(starters[i], i + 1);
    // From here on resting relievers are accepted, the long ones before the short ones.
    for (std::uint8_t slot : game.relief_a[side])
        if (is_slot(slot) && injury(slot) >= INJURY_RESTING_ONE_DAY) return slot;
    for (std::uint8_t slot : game.relief_b[side])
        if (is_slot(slot) && (injury(slot) == 0 || injury(slot) >= INJURY_RESTING_ONE_DAY))
            return slot;
    // May be 255 when nobody is listed, so the caller has to check the result before using it as
    // an index.
    return starters[0];
}

void start_game_pitcher(LeagueRecord*, TeamRecord& team, int side) {
    if (game_record == nullptr || !is_side(side)) return;
    GameRecord& game = *game_record;
    std::uint8_t slot = pick_game_starter(team, side);
    // emergency_pitcher returns a real slot in every case, so the array writes below stay in
    // range.
    if (!is_slot(slot)) slot = emergency_pitcher(team, side);
    game.current_pitcher[side] = slot;
    game.appeared[side][slot] = 1;
    game.starting_pitcher[side] = slot;
    enter_pitcher_counts(slot, side, 1);
}

// Builds the bench first, then the order, then fills gaps from the bench. The opposing side's
// current pitcher must be set, and this side's too, as he takes the pitcher's place.
void init_game_lineup(TeamRecord& team, int side) {
    if (game_record == nullptr || !is_side(side)) return;
    GameRecord& game = *game_record;
    const int other = 1 - side;
    const TeamRecord* opponents = side_team(other);
    const int opposing_pitcher = game.current_pitcher[other];
    // Without an opposing pitcher, hand 1 is assumed, so the tables below can still be indexed.
    const int hand = opponents != nullptr && is_slot(opposing_pitcher)
                         ? player_throws(historical(*opponents, opposing_pitcher))
                         : 1;
    // Made 0 or 1 because it is an index, while the option byte may hold another nonzero value.
    const int dh = game.designated_hitter != 0 ? 1 : 0;

    // The bench: the team's bench for this hand without its reserve players; the hurt count.
    std::memset(game.bench[side], GAME_NO_PLAYER, sizeof(game.bench[side]));
    // Counts the hurt on the bench and the hurt or empty places of the order. It sets how many
    // reserve players may come up.
    int injured = 0;
    for (std::uint8_t slot : team.bench[dh][hand]) {
        if (!is_slot(slot) || on_reserve_list(team, slot) != 0) continue;
        if (player_healthy(historical(team, slot))) append_slot(game.bench[side], slot);
        else ++injured;
    }

    // The batting order: the pitcher's place takes the side's starter.
    for (int place = 0; place < GAME_BATTING_PLACES; ++place) {
        // Position 0 is the pitcher: the team's stored slot for that place is ignored in favour of
        // today's starter.
        const std::uint8_t position = team.batting_positions[dh][hand][place];
        game.batting_positions[side][place] = position;
        game.batting_order[side][place] =
            position == 0 ? game.current_pitcher[side] : team.batting_orders[dh][hand][place];
    }
    // The pitcher's place is left out, since his fitness was settled when he was picked. A batter
    // barred by the month needs a substitute, though the count below leaves him out.
    auto needs_substitute = [&](int place) {
        if (game.batting_positions[side][place] == 0) return false;
        const int slot = game.batting_order[side][place];
        if (place_empty(team, slot)) return true;
        const PlayerRecord& p = historical(team, slot);
        return p.injury != 0 || !player_month_eligible(p);
    };
    for (int place = 0; place < GAME_BATTING_PLACES; ++place) {
        if (game.batting_positions[side][place] == 0) continue;
        const int slot = game.batting_order[side][place];
        if (place_empty(team, slot) || historical(team, slot).injury != 0) ++injured;
    }

    // Players off the active roster come up for the hurt, or all of them when rosters are
    // expanded or in an exhibition.
    const bool call_all = rosters_expanded() || exhibition_kind(game.kind);
    for (std::uint8_t slot : team.reserve_list) {
        if (!is_slot(slot) || team_slot_is_pitcher(team, slot)) continue;
        if (!player_fresh(historical(team, slot))) continue;
        if (injured <= 0 && !call_all) continue;
        // The count falls only when the player fitted on the bench. With two hurt, the first two
        // fresh position players come up; when all are called it may go below zero, which changes
        // nothing.
        if (append_slot(game.bench[side], slot)) --injured;
    }

    // Substitutes for the hurt and the ineligible; a place that names nobody always gets one.
    for (int place = 0; place < GAME_BATTING_PLACES; ++place) {
        if (!needs_substitute(place)) continue;
        // Must be read before the place is overwritten. It decides what happens when the bench has
        // nobody: a hurt or ineligible batter stays in the order, while an empty place takes
        // unused_player.
        const int empty = place_empty(team, game.batting_order[side][place]);
        int sub = best_substitute(game.batting_positions[side][place], team, side);
        if (!is_slot(sub)) {
            if (!empty) continue;
            sub = unused_player(team, side);
        }
        game.batting_order[side][place] = static_cast<std::uint8_t>(sub);
        // Marking him and taking him off the bench keeps the next place in this loop from choosing
        // the same man again.
        game.appeared[side][sub] = 1;
        remove_slot(game.bench[side], sub);
    }

    // The team's own bench order stands as long as its first man is still first. Once he has gone
    // into the lineup or was left out, the best clutch hitter takes the lead.
    if (game.bench[side][0] != team.bench[dh][hand][0]) clutch_hitter_first(team, side, hand);

    // Done only after all substitutions, so a starter who was replaced gets no entry. Each place
    // now holds a real slot.
    for (int place = 0; place < GAME_BATTING_PLACES; ++place) {
        const int slot = game.batting_order[side][place];
        game.appeared[side][slot] = 1;
        mark_player_entered(side, slot, place, 255, 0);
    }
    if (opponents != nullptr && is_slot(opposing_pitcher))
        load_head_to_head_lines(side, historical(*opponents, opposing_pitcher));
    // If the pitcher bats, the loop above has entered him and this call returns at once; with a
    // designated hitter it records him as not batting.
    mark_player_entered(side, game.current_pitcher[side], 255, 0, 0);
}

// ---- pre-game injuries ----

int count_healthy_fielders(const TeamRecord& team) {
    int n = 0;
    for (int slot = 0; slot < TEAM_PLAYER_SLOTS; ++slot) {
        const PlayerRecord& p = team.players[PLAYER_BLOCK_PLAYING][slot];
        // Any nonzero injury value excludes a fielder, as resting days are accepted only for
        // pitchers below.
        if (player_present(p) && p.position != 0 && p.injury == 0) ++n;
    }
    return n;
}

int count_available_pitchers(const TeamRecord& team) {
    int n = 0;
    for (int slot = 0; slot < TEAM_PLAYER_SLOTS; ++slot) {
        const PlayerRecord& p = team.players[PLAYER_BLOCK_PLAYING][slot];
        // Resting pitchers count as available, but those barred by the month do not.
        if (player_present(p) && p.position == 0 && (p.injury == 0 || p.injury > INJURY_OUT_MAX) &&
            player_month_eligible(p))
            ++n;
    }
    return n;
}

// Fielders are handled first, then pitchers, each in slot order. A draw is made only for players
// who pass the tests, so changing a test changes every later draw of the game.
void draw_pregame_injuries(int, TeamRecord& team) {
    for (int slot = 0; slot < TEAM_PLAYER_SLOTS; ++slot) {
        if (historical(team, slot).position == 0) continue;
        // Counted again for each slot, so an injury just drawn counts at once: with 13 healthy
        // fielders one may be hurt, and then the count of 12 ends the draws for fielders.
        if (count_healthy_fielders(team) > MIN_HEALTHY_FIELDERS && playing(team, slot).injury == 0)
            draw_pregame_injury(team, slot);
    }
    for (int slot = 0; slot < TEAM_PLAYER_SLOTS; ++slot) {
        if (historical(team, slot).position != 0) continue;
        if (count_available_pitchers(team) > MIN_AVAILABLE_PITCHERS &&
            playing(team, slot).injury == 0)
            draw_pregame_injury(team, slot);
    }
}

void draw_pregame_injury(TeamRecord& team, int slot) {
    if (!is_slot(slot) || current_universe == nullptr) return;
    const UniverseRecord& universe = *current_universe;
    PlayerRecord& p = playing(team, slot);
    const PlayerRecord& q = team.players[PLAYER_BLOCK_SIMULATED][slot];
    const bool pitcher = historical(team, slot).position == 0;

    // This season's usage against the pace of his historical season, in percent; the steps
    // are unsigned and in this order, as the risk has always been figured.
    const std::uint32_t season_length =
        static_cast<std::uint32_t>(universe.season_last_day - universe.season_first_day);
    // The added 5 softens the first days: on opening day the usage is divided by 5 rather than by
    // 0.
    const std::uint32_t days_in =
        static_cast<std::uint32_t>(universe.current_day - universe.season_first_day + 5);
    // Raises the historical usage that is compared: 600 plate appearances become 660 at 110
    // percent, or 834 at 139.
    const std::uint32_t factor = p.record_year == 1994 ? 139 : p.record_year == 1995 ? 125 : 110;
    std::uint32_t pace = static_cast<std::uint32_t>(usage(p, pitcher)) * factor / 100;
    // Keeps the division below from dividing by zero for a player without historical appearances.
    if (pace < 1) pace = 1;
    // With 400 appearances, 80 for days_in, a season length of 180 and a pace of 660: 40000 / 80 =
    // 500, then 500 x 180 / 660 = 136. Dividing first drops the fraction, so another order would
    // give other risks.
    std::uint32_t m = static_cast<std::uint32_t>(usage(q, pitcher)) * 100;
    if (days_in != 0) m /= days_in;
    m = m * season_length / pace;
    // The risk is in thousandths: 136 gives (136 - 115) x 5 = 105, about one chance in ten. From
    // 315 up it reaches 1000 and the injury is certain.
    const long long risk = m > PREGAME_RISK_THRESHOLD ? (static_cast<long long>(m) - 115) * 5 : 0;

    // Drawn before the injury option is looked at, so a player without risk uses one number
    // whether injuries are on or off. Only an actual injury takes the second draw.
    const int draw = random_below(1000);
    if (draw < risk && system_byte(SYSTEM_INJURIES_ON) == 1) {
        const int n = random_below(100) + 1;
        p.injury = static_cast<std::uint8_t>(pregame_injury_days(n));
    }
}

void heal_game_teams() {
    for (TeamRecord* team : {visiting_team, home_team}) {
        if (team == nullptr) continue;
        // Clears each block of both teams, so no copy of a player keeps his injury into the
        // exhibition.
        for (auto& block : team->players)
            for (PlayerRecord& p : block) p.injury = 0;
    }
}

// ---- entries and substitutes ----

void mark_player_entered(int side, int slot, int place, int position, int pinch) {
    if (game_record == nullptr || !is_side(side) || !is_slot(slot)) return;
    GameRecord& game = *game_record;
    // A player's first entry stands; a later call for him changes nothing. Callers can therefore
    // mark a batting pitcher twice.
    if (game.entry[side][slot] != 0) return;
    // Place 255 asks for the place to be found by position; with no match, as for a pitcher beside
    // a designated hitter, he is recorded as not batting.
    if (place == 255) {
        place = GAME_PLACE_NOT_BATTING;
        for (int p = 0; p < GAME_BATTING_PLACES; ++p)
            if (game.batting_positions[side][p] == position) place = p;
    }
    if (place < 0 || place > GAME_PLACE_NOT_BATTING) return;
    // Position 255 asks for the position of the batting place. The lineup passes it for its nine
    // batters.
    if (position == 255 && place < GAME_BATTING_PLACES) position = game.batting_positions[side][place];
    game.entered_position[side][slot] =
        static_cast<std::uint8_t>(pinch != 0 ? GAME_POSITION_PINCH : position);

    int highest = 0;
    for (std::uint8_t entry : game.entry[side])
        if (entry != 0 && entry_place(entry) == place && entry_sequence(entry) > highest)
            highest = entry_sequence(entry);
    // A sixteenth player at one place would not fit the nibble, so his entry byte stays 0 while
    // his position above is already stored.
    if (highest >= MAX_ENTRY_SEQUENCE) return;
    // The low four bits hold the place and the high four the order of arrival: the first man at
    // place 4 gets 4 + 16 = 20 and the next one 36.
    game.entry[side][slot] = static_cast<std::uint8_t>(place + 16 * (highest + 1));
}

int best_substitute(int position, const TeamRecord& team, int side) {
    if (game_record == nullptr || !is_side(side)) return GAME_NO_PLAYER;
    // For the pitcher's position the result is only a sign: 1 means a reliever was found to warm
    // up and is not his slot. It also starts the warming, so this is more than a query.
    if (position == 0) return start_warming_relievers(side, 0) == NO_RELIEVER ? GAME_NO_PLAYER : 1;
    const GameRecord& game = *game_record;
    return best_scored(game.bench[side], GAME_BENCH_SIZE, position, team,
                       [&](int slot) { return game.appeared[side][slot] == 0; });
}

int best_substitute_from_list(const std::uint8_t* list, int length, int position,
                              const TeamRecord& team) {
    if (list == nullptr) return GAME_NO_PLAYER;
    // No test of earlier appearance is made, so the caller's list decides who may be chosen. This
    // also works without a game record.
    return best_scored(list, length, position, team, [](int) { return true; });
}

// ---- shared by the game launchers ----

void set_game_leagues() {
    if (game_record == nullptr) return;
    // The bit in each side's team code picks the league. This has to run before init_game_options,
    // which reads the home league.
    home_league = (game_record->home_code & SECOND_LEAGUE_BIT) ? second_league : first_league;
    visiting_league = (game_record->visiting_code & SECOND_LEAGUE_BIT) ? second_league : first_league;
}

void enter_starting_players() {
    if (game_record == nullptr) return;
    GameRecord& game = *game_record;
    for (int side = 0; side < GAME_SIDES; ++side) {
        // Cleared first because mark_player_entered ignores a player whose entry is already set,
        // which would leave old places and sequences standing.
        std::memset(game.appeared[side], 0, sizeof(game.appeared[side]));
        std::memset(game.entry[side], 0, sizeof(game.entry[side]));
        std::memset(game.entered_position[side], 0, sizeof(game.entered_position[side]));
        for (int place = 0; place < GAME_BATTING_PLACES; ++place) {
            const int slot = game.batting_order[side][place];
            if (!is_slot(slot)) continue;
            game.appeared[side][slot] = 1;
            mark_player_entered(side, slot, place, 255, 0);
        }
        // The pitcher comes after the batters, as in init_game_lineup, so one who bats keeps the
        // entry of his batting place.
        const int pitcher = game.current_pitcher[side];
        if (!is_slot(pitcher)) continue;
        game.appeared[side][pitcher] = 1;
        mark_player_entered(side, pitcher, 255, 0, 0);
    }
}

// Clears injuries in the historical block only, unlike heal_game_teams, and also sends each
// rotation back to its first place. League and postseason games are left untouched.
void reset_exhibition_injuries() {
    if (game_record == nullptr || !exhibition_kind(game_record->kind)) return;
    for (TeamRecord* team : {home_team, visiting_team}) {
        if (team == nullptr) continue;
        for (PlayerRecord& p : team->players[PLAYER_BLOCK_HISTORICAL]) p.injury = 0;
        team->rotation_pointer = 0;
    }
}

} // namespace vellamore
