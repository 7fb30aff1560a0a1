/*
 * Picks each league's season awards from the cached teams and keeps them, with the Hall of Fame,
 * in two files of fixed-size entries in the universe's directory. An award is changed by reading
 * its whole file, replacing one entry and writing everything back, so a file that cannot be read
 * stops the write. A retiring player is tested on his career and appended to the Hall of Fame file
 * with a later induction year. The list of inductees is then built from that file into a shared
 * vector, which holds entry positions and not the entries themselves.
 */
#include "season/awards.h"

#include <algorithm>
#include <cstring>

#include "generic/random.h"
#include "model/averages.h"
#include "model/fixed_text.h"
#include "model/stload.h"
#include "model/stutil.h"
#include "model/universe.h"
#include "model/utility.h"
#include "model/values.h"
#include "platform/files.h"
#include "season/yearin.h"
#include "statistics/statlead.h"

namespace vellamore {

// Filled by list_inducted. The indexes are positions in the Hall of Fame file, so after
// rewrite_hall_of_fame or delete_hall_of_fame they no longer fit until list_inducted has run
// again.
std::vector<InductedPlayer> inducted_players;

namespace {

// The name is appended as it is, so the directory has to end with its separator. Without a
// directory there is no path, and the callers give up without touching a file.
std::optional<std::string> universe_file(std::string_view name) {
    std::optional<std::string> dir = team_directory();
    if (!dir) return std::nullopt;
    return *dir + std::string(name);
}

int current_season_year() {
    return current_universe != nullptr ? current_universe->season_year : 0;
}

std::string full_name(const PlayerRecord& player) {
    std::string name(field_text(player.first_name));
    name += ' ';
    name += field_text(player.last_name);
    return name;
}

int team_won(const TeamRecord& team) { return team.home_wins + team.away_wins; }
int team_lost(const TeamRecord& team) { return team.home_losses + team.away_losses; }

// An award value as stored: a negative season value counts as nothing, a larger one than
// the field holds as its largest.
std::uint16_t stored_value(int value) {
    // Clamping comes before the cast because the cast alone would wrap: 70000 is stored as 65535,
    // where a bare cast would give 4464 and let a weaker player win.
    return static_cast<std::uint16_t>(std::clamp(value, 0, 0xffff));
}

// Whether the player is a candidate of the category at all.
bool award_candidate(const TeamRecord& team, const PlayerRecord& p, int category) {
    switch (category) {
    // A team with as many wins as losses still counts. Pitchers are candidates here too, since the
    // position is not looked at.
    case AWARD_MOST_VALUABLE: return team_won(team) >= team_lost(team);
    case AWARD_PITCHER: return p.position == 0;
    case AWARD_ROOKIE: return p.experience == 0;
    case AWARD_BATTING_TITLE:
        return p.position != 0 && leader_qualifies(p, LEADER_KIND_SIMULATED) == 1;
    // The other categories take every player; one with a value of 0 still cannot win them, because
    // choose_season_awards asks for more than the best so far.
    default: return true;
    }
}

// The whole file: its bytes, an empty image when there is no file, or nothing when the file
// is there but cannot be read whole (a file like that is never rewritten from what we have).
std::optional<std::vector<std::uint8_t>> read_whole_file(const std::string& path) {
    std::vector<std::uint8_t> image;
    if (!host::file_exists(path)) {
        // Something else in the file's place (a directory) cannot be replaced either.
        if (host::directory_exists(path)) return std::nullopt;
        return image;
    }
    const std::optional<std::uint64_t> size = host::file_size(path);
    // A missing size is a failure and not an empty file; taking it as empty would let write_award
    // replace good entries with blank ones.
    if (!size) return std::nullopt;
    image.resize(static_cast<std::size_t>(*size));
    if (!image.empty() && !host::read_exact(path, image.data(), image.size())) return std::nullopt;
    return image;
}

// The entries of the whole file: the existing ones (a short file padded to 26 empty ones,
// a new file all 26 empty), or nothing when the file cannot be read.
std::optional<std::vector<std::uint8_t>> award_file_image(const std::string& path) {
    std::optional<std::vector<std::uint8_t>> image = read_whole_file(path);
    // Only a short file is changed: one of 480 bytes grows to 26 x 30 = 780, and a longer one
    // keeps its extra bytes, which write_award then writes back.
    if (image && image->size() < AWARD_FILE_ENTRIES * AWARD_ENTRY_SIZE)
        image->resize(AWARD_FILE_ENTRIES * AWARD_ENTRY_SIZE, 0);
    return image;
}

// The whole entries of the file (a partial entry at its end is not one), or nothing when the
// file cannot be read.
std::optional<std::vector<HallOfFameEntry>> read_hall_of_fame(const std::string& path) {
    const std::optional<std::vector<std::uint8_t>> image = read_whole_file(path);
    if (!image) return std::nullopt;
    // The division drops a partial entry: two entries and a few bytes give two. The copy below
    // counts in sizeof(HallOfFameEntry), so that size and HALL_OF_FAME_ENTRY_SIZE must stay equal.
    std::vector<HallOfFameEntry> entries(image->size() / HALL_OF_FAME_ENTRY_SIZE);
    if (!entries.empty())
        std::memcpy(entries.data(), image->data(), entries.size() * sizeof(HallOfFameEntry));
    return entries;
}

} // namespace

std::optional<std::string> awards_path() { return universe_file("awards.sea"); }
std::optional<std::string> hall_of_fame_path() { return universe_file("hallof.fam"); }

void read_award(AwardEntry& entry, int index) {
    entry = AwardEntry{};
    if (index < 0) return;
    std::optional<std::string> path = awards_path();
    if (!path) return;
    // Read into a local first, so that a read that fails halfway leaves the caller's entry all
    // zeros and not partly filled.
    AwardEntry read{};
    if (host::read_exact_at(*path, static_cast<std::uint64_t>(index) * AWARD_ENTRY_SIZE, &read,
                            sizeof read))
        entry = read;
}

int write_award(const AwardEntry& entry, int index) {
    if (index < 0 || index >= AWARD_FILE_ENTRIES) return 0;
    std::optional<std::string> path = awards_path();
    if (!path) return 0;
    std::optional<std::vector<std::uint8_t>> image = award_file_image(*path);
    if (!image) {
        debug_log("cant read " + *path + ": award " + std::to_string(index) + " not written");
        return 0;
    }
    // The image holds at least 26 entries and the index is below 26, so the copy stays inside it.
    // Index 9 goes to byte 270.
    std::memcpy(image->data() + static_cast<std::size_t>(index) * AWARD_ENTRY_SIZE, &entry,
                sizeof entry);
    if (!host::write_file_atomic(*path, image->data(), image->size())) {
        debug_log("cant write " + *path);
        return 0;
    }
    return 1;
}

int award_team_value(const TeamRecord& team) {
    PlayerRecord totals{};
    team_totals(team, PLAYER_BLOCK_SIMULATED, totals);
    const int average = bat_average(totals, SPLIT_TOTAL);
    // Dividing by the average favours teams that win without hitting: 95 wins at an average of 250
    // give 380, but 95 wins at 270 give only 351. The test keeps a team without hits from dividing
    // by 0.
    return average == 0 ? 0 : team_won(team) * 1000 / average;
}

int award_player_value(const TeamRecord& team, const PlayerRecord& p, int category) {
    switch (category) {
    case AWARD_MOST_VALUABLE:
    case AWARD_ROOKIE: return std::max(season_value(p), 0);
    case AWARD_PITCHER: return std::max(pitcher_season_value(p), 0);
    case AWARD_MANAGER: return award_team_value(team);
    case AWARD_BATTING_TITLE: return bat_average(p, SPLIT_TOTAL);
    case AWARD_HOME_RUNS: return bat_home_runs(p, SPLIT_TOTAL);
    case AWARD_STOLEN_BASES: return p.stolen_bases;
    case AWARD_WINS: return p.wins;
    default: return 0;
    }
}

// Makes one pass over a league's teams for each category. A later player needs a higher value to
// replace the holder, so a tie stays with the lower team slot, then the lower player slot. For the
// manager award the first player present decides for the whole team, as the others only tie with
// him.
void choose_season_awards() {
    for (int c = 0; c < AWARD_CATEGORIES; ++c) {
        for (int league = 0; league < 2; ++league) {
            AwardEntry best{};
            for (int t = league * LEAGUE_TEAMS; t < (league + 1) * LEAGUE_TEAMS; ++t) {
                const TeamRecord* team = cached_team(t);
                if (team == nullptr) continue;
                // The manager award's value is the team's, the same for each of its players.
                const int team_value = c == AWARD_MANAGER ? award_team_value(*team) : 0;
                for (int slot = 0; slot < TEAM_PLAYER_SLOTS; ++slot) {
                    const PlayerRecord& p = team_player(*team, PLAYER_BLOCK_SIMULATED, slot);
                    if (!player_present(p) || !award_candidate(*team, p, c)) continue;
                    const std::uint16_t value = stored_value(
                        c == AWARD_MANAGER ? team_value : award_player_value(*team, p, c));
                    // Rookies may win with a value of 0, so that a league whose rookies are all
                    // worth nothing still has a winner. With values 0, 0, 40, 0 the second
                    // replaces the first, the third replaces the second and the last changes
                    // nothing.
                    const bool replaces =
                        value > best.value || (c == AWARD_ROOKIE && best.value == 0);
                    if (!replaces) continue;
                    best.value = value;
                    set_field_text(best.abbreviation, field_text(team->abbreviation));
                    if (c == AWARD_MANAGER)
                        set_field_text(best.name, field_text(team->gm.name));
                    else
                        set_field_text(best.name, full_name(p));
                }
            }
            // Written even when nobody was found: the empty entry then clears the winner of an
            // earlier season.
            write_award(best, c + league * AWARD_CATEGORIES);
        }
    }
}

int hall_of_fame_eligible(const PlayerRecord& career) {
    return career.experience >= HALL_OF_FAME_YEARS &&
                   counting_stats_value(career) >= HALL_OF_FAME_VALUE
               ? 1
               : 0;
}

HallOfFameEntry make_hall_of_fame_entry(const PlayerRecord& player,
                                        std::string_view own_team_name) {
    HallOfFameEntry entry{};
    entry.years = player.experience;
    entry.position = player.position;
    const int index = team_code_index(player.team_code);
    // Without a universe there is no team table to look in, so the caller's team name serves there
    // as well as for an index beyond the table.
    if (current_universe != nullptr && index < LEAGUE_TEAMS) {
        const LeagueRecord& league = league_of_code(*current_universe, player.team_code);
        set_field_text(entry.team_name, field_text(league.team_names[index]));
    } else {
        set_field_text(entry.team_name, own_team_name);
    }
    // The draw is made anew on each call, so two entries made for one player can differ in their
    // year. In the season of 1990 the result is 1995..1999.
    const int delay = random_below(5);
    entry.induction_year = static_cast<std::uint16_t>(current_season_year() + 5 + delay);
    set_field_text(entry.name, full_name(player));
    return entry;
}

// Appends without looking for an entry the player already has, so it is to be called once for each
// retirement.
int induct_player(const PlayerRecord& player, std::string_view own_team_name) {
    std::optional<std::string> path = hall_of_fame_path();
    if (!path) return 0;
    const HallOfFameEntry entry = make_hall_of_fame_entry(player, own_team_name);
    return host::append_file(*path, &entry, sizeof entry) ? 1 : 0;
}

int induct_if_eligible(const TeamRecord& team, int slot) {
    if (slot < 0 || slot >= TEAM_PLAYER_SLOTS) return 0;
    // The final season is counted into this local record; the team's own records stay unchanged.
    // An empty slot is caught by the player_present test below.
    PlayerRecord career{};
    career_with_final_season(team, slot, career);
    if (!player_present(career) || hall_of_fame_eligible(career) == 0) return 0;
    return induct_player(career, field_text(team.name));
}

int rewrite_hall_of_fame() {
    std::optional<std::string> path = hall_of_fame_path();
    if (!path || !host::file_exists(*path)) return 0;
    const std::optional<std::vector<HallOfFameEntry>> entries = read_hall_of_fame(*path);
    if (!entries) {
        debug_log("cant read " + *path + ": the Hall of Fame is left as it is");
        return 0;
    }
    std::vector<HallOfFameEntry> kept;
    // The limit itself is kept: in the season of 1990 an induction year of 2190 stays and 2191 is
    // dropped. Entries behind a dropped one move up, which changes their indexes.
    const int limit = current_season_year() + HALL_OF_FAME_KEEP_YEARS;
    for (const HallOfFameEntry& e : *entries)
        if (e.induction_year <= limit) kept.push_back(e);
    if (!host::write_file_atomic(*path, kept.data(), kept.size() * sizeof(HallOfFameEntry))) {
        debug_log("cant write " + *path);
        return 0;
    }
    return 1;
}

int read_hall_entry(HallOfFameEntry& entry, int index) {
    entry = HallOfFameEntry{};
    if (index < 0) return 0;
    std::optional<std::string> path = hall_of_fame_path();
    if (!path) return 0;
    HallOfFameEntry read{};
    if (!host::read_exact_at(*path, static_cast<std::uint64_t>(index) * HALL_OF_FAME_ENTRY_SIZE,
                             &read, sizeof read))
        return 0;
    entry = read;
    return 1;
}

int list_inducted() {
    inducted_players.clear();
    std::optional<std::string> path = hall_of_fame_path();
    if (!path) return 0;
    // A file that cannot be read lists nobody.
    std::vector<HallOfFameEntry> entries =
        read_hall_of_fame(*path).value_or(std::vector<HallOfFameEntry>{});
    // Cut before the years are looked at, so the limit counts entries of the file and not
    // inductees shown.
    if (entries.size() > INDUCTED_LIST_LIMIT) entries.resize(INDUCTED_LIST_LIMIT);
    const int year = current_season_year();
    // The position in the file is stored with the year, because sorting loses it and
    // read_hall_entry needs it. A player whose induction year is the current one is not listed
    // yet.
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i].induction_year < year)
            inducted_players.push_back({static_cast<int>(i), entries[i].induction_year});
    // The stable sort keeps equal years in file order: years 1985, 1987, 1985 at positions 0, 1, 2
    // come out as positions 1, 0, 2.
    std::stable_sort(inducted_players.begin(), inducted_players.end(),
                     [](const InductedPlayer& a, const InductedPlayer& b) { return a.year > b.year; });
    return static_cast<int>(inducted_players.size());
}

void delete_hall_of_fame() {
    std::optional<std::string> path = hall_of_fame_path();
    if (path && host::file_exists(*path)) host::remove_file(*path);
}

void delete_awards() {
    std::optional<std::string> path = awards_path();
    if (path && host::file_exists(*path)) host::remove_file(*path);
}

} // namespace vellamore
