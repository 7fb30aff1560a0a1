// vellamore-inspect universe PATH, team PATH: the majors file (with each league's schedule day by
// day) and a team file as text.
#include "inspect_files.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "editor/editsvc.h"
#include "model/fixed_text.h"
#include "model/player.h"
#include "model/ststrngs.h"
#include "model/team.h"
#include "model/universe.h"
#include "platform/files.h"

namespace vellamore {

namespace {

// A text field as it can be shown on a terminal: bytes outside printable ASCII become '?'.
std::string shown(std::string_view text) {
    // The replacements are made in a copy, so the record that is being shown keeps its own bytes.
    std::string out(text);
    // The cast makes the test run on 0 to 255 whether char is signed or not: 0xE9 is above 0x7e
    // and becomes '?', while a space (0x20) and '~' (0x7e) stay. One byte gives one '?', so the
    // length does not change and the printed columns still line up.
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) > 0x7e) c = '?';
    return out;
}

// A char array picks this overload, which takes the extent of the text from field_text. Callers
// that hold a formatted buffer wrap it in std::string_view first to get the other overload, which
// stops at the terminating NUL.
template <std::size_t N> std::string shown(const char (&field)[N]) {
    return shown(field_text(field));
}

// Reads a whole record file of exactly `size` bytes; on failure says why on stderr.
bool read_record_file(const char* path, void* record, std::size_t size, const char* kind) {
    // The size is asked for before anything is read, so a wrong file is refused with both sizes in
    // the message and the record is not touched.
    std::optional<std::uint64_t> file_size = host::file_size(path);
    if (!file_size) {
        std::fprintf(stderr, "vellamore-inspect: cannot read '%s': no such file\n", path);
        return false;
    }
    // Only an exact match is accepted: a longer file is refused as well as a shorter one, since
    // the bytes are read straight over the record's layout.
    if (*file_size != size) {
        // The size is widened explicitly because %llu needs an unsigned long long, which
        // std::uint64_t is not on every platform.
        std::fprintf(stderr, "vellamore-inspect: '%s' is %llu bytes; a %s file is %zu bytes\n",
                     path, static_cast<unsigned long long>(*file_size), kind, size);
        return false;
    }
    if (!host::read_exact(path, record, size)) {
        std::fprintf(stderr, "vellamore-inspect: cannot read '%s'\n", path);
        return false;
    }
    return true;
}

// argv[0] is the command's own name, so PATH is argv[1]. Arguments after it are ignored.
bool usage_ok(int argc, char** argv, const char* command) {
    if (argc >= 2 && argv[1] != nullptr) return true;
    std::fprintf(stderr, "usage: vellamore-inspect %s PATH\n", command);
    return false;
}

// "12 (APRIL 13)" for a season day, "65535 (none)" for the unused day.
std::string season_day_text(std::uint16_t day) {
    std::string text = std::to_string(day);
    // The unused day is answered before the date is formatted, so format_season_date is never
    // asked for a day that is not in the season.
    if (day == SCHEDULE_UNUSED_DAY) return text + " (none)";
    char date[FORMAT_TEXT_SIZE];
    format_season_date(day, date);
    return text + " (" + date + ")";
}

const char* yes_no(unsigned flag) { return flag ? "yes" : "no"; }

// A team code of a schedule entry as its file stem in the universe ("AS1" / "AS2" for the
// All-Star teams, "?<code>" for a code that names no team).
std::string entry_team(const UniverseRecord& u, std::uint8_t code) {
    // The two All-Star codes are taken out first, because the league lookup further down is made
    // only for codes that is_league_team_code accepts.
    if (code == ALL_STAR_FIRST) return "AS1";
    if (code == ALL_STAR_SECOND) return "AS2";
    if (!is_league_team_code(code)) return "?" + std::to_string(code);
    const std::string stem = shown(league_of_code(u, code).team_stems[team_code_index(code)]);
    // A well-formed code can still point at an empty place in its league; it then shows like an
    // unknown code, for example "?5" for code 5, and not as a blank.
    return stem.empty() ? "?" + std::to_string(code) : stem;
}

// Builds one game, for example "AS1@AS2 3-5 n": the visitors come first in the names and in the
// runs (runs[0] is theirs). The runs are added only when the played flag is set, so an unplayed
// game shows no score.
std::string entry_text(const UniverseRecord& u, const ScheduleEntry& entry) {
    std::string text = entry_team(u, entry.visitor) + "@" + entry_team(u, entry.home);
    if (entry.flags & SCHEDULE_PLAYED)
        text += " " + std::to_string(entry.runs[0]) + "-" + std::to_string(entry.runs[1]);
    if (entry.flags & SCHEDULE_NIGHT) text += " n";
    if (entry.flags & SCHEDULE_USER_MANAGED) text += " u";
    return text;
}

// One line a day: the day's games in schedule order.
void print_schedule(const UniverseRecord& u, const LeagueRecord& league) {
    std::printf("  schedule by day (visitors@home, runs of a played game, n night, u user):\n");
    int i = 0;
    // The list ends at the first unused entry. The count in print_league goes on past such an
    // entry, so the two differ if a used entry ever stands behind a gap.
    while (i < SCHEDULE_SIZE && league.schedule[i].day != SCHEDULE_UNUSED_DAY) {
        const std::uint16_t day = league.schedule[i].day;
        std::string line = "    day " + season_day_text(day) + ": ";
        line += entry_text(u, league.schedule[i]);
        // Entries are joined only while the same day follows directly: days 12, 12, 13 give two
        // lines. The ++i at the start steps past the entry already in the line, which also keeps
        // the outer loop moving.
        for (++i; i < SCHEDULE_SIZE && league.schedule[i].day == day; ++i)
            line += ", " + entry_text(u, league.schedule[i]);
        std::printf("%s\n", line.c_str());
    }
}

// `number` counts from 0, as the leagues array and make_team_code need it; only the heading shows
// it one higher.
void print_league(const UniverseRecord& u, int number) {
    const LeagueRecord& league = u.leagues[number];
    std::printf("league %d: %s (%s)\n", number + 1, shown(league.name).c_str(),
                shown(league.abbreviation).c_str());
    std::printf("  designated hitter: %s\n", yes_no(league.designated_hitter));
    unsigned teams = 0;
    // The counts are single bytes, so they are summed in an unsigned, which cannot wrap here.
    for (std::uint8_t count : league.division_teams) teams += count;
    std::printf("  division teams: %u %u %u (%u in all)\n", league.division_teams[0],
                league.division_teams[1], league.division_teams[2], teams);

    int used = 0, played = 0;
    for (const ScheduleEntry& entry : league.schedule) {
        // An unused entry is skipped and does not end the scan, so this counts the whole array
        // whatever its order.
        if (entry.day == SCHEDULE_UNUSED_DAY) continue;
        ++used;
        if (entry.flags & SCHEDULE_PLAYED) ++played;
    }
    std::printf("  schedule entries used: %d of %d\n", used, SCHEDULE_SIZE);
    std::printf("  schedule entries played: %d\n", played);

    std::printf("  %-4s  %-8s  %-3s  %-14s  %s\n", "code", "stem", "abb", "name", "won-lost");
    for (int index = 0; index < LEAGUE_TEAMS; ++index) {
        // A place without a file stem holds no team. The index still advances over it, so the
        // codes printed below stay those of the real places.
        if (field_empty(league.team_stems[index])) continue;
        std::printf("  %-4u  %-8s  %-3s  %-14s  %d-%d\n", make_team_code(number, index),
                    shown(league.team_stems[index]).c_str(),
                    shown(league.team_abbreviations[index]).c_str(),
                    shown(league.team_names[index]).c_str(), team_wins(league, index),
                    team_losses(league, index));
    }
    print_schedule(u, league);
}

} // namespace

int inspect_universe_command(int argc, char** argv) {
    if (!usage_ok(argc, argv, "universe")) return INSPECT_FILE_USAGE;
    auto universe = std::make_unique<UniverseRecord>();
    // sizeof the record is the only file size accepted, so a change to the struct's layout also
    // changes which files can be read.
    if (!read_record_file(argv[1], universe.get(), sizeof(UniverseRecord), "universe"))
        return INSPECT_FILE_UNREADABLE;
    const UniverseRecord& u = *universe;

    std::printf("directory: %s\n", shown(u.directory).c_str());
    std::printf("display name: %s\n", shown(u.display_name).c_str());
    std::printf("abbreviation: %s\n", shown(u.abbreviation).c_str());
    std::printf("general-manager mode: %s\n", yes_no(u.gm_mode));
    std::printf("season year: %u\n", u.season_year);
    std::printf("source year: %u\n", u.source_year);
    std::printf("current day: %s\n", season_day_text(u.current_day).c_str());
    std::printf("play-until day: %s\n", season_day_text(u.play_until_day).c_str());
    std::printf("regular season: %s to %s\n", season_day_text(u.season_first_day).c_str(),
                season_day_text(u.season_last_day).c_str());
    std::printf("schedule mode: %u, games per team: %u\n", u.schedule_mode, u.games_per_team);
    // The stored number and the one worked out from the division counts are printed side by side,
    // so a disagreement between them shows.
    std::printf("leagues in use: %u (by the division counts: %d)\n", u.leagues_in_use,
                count_leagues_in_use(u));
    // These are the header's own counts; print_league prints the ones kept in each league record,
    // and the two can be compared in the output.
    std::printf("division teams (header copy): %u %u %u / %u %u %u\n", u.division_teams[0][0],
                u.division_teams[0][1], u.division_teams[0][2], u.division_teams[1][0],
                u.division_teams[1][1], u.division_teams[1][2]);

    int pool_used = 0;
    for (const auto& stem : u.team_pool)
        if (!field_empty(stem)) ++pool_used;
    std::printf("team pool: %d of %d entries used\n", pool_used, TEAM_POOL_SIZE);

    for (int league = 0; league < 2; ++league) print_league(u, league);
    return INSPECT_FILE_SHOWN;
}

namespace {

// A slot number from the team header as shown: "-" for none, the slot with the player's
// name when it is a slot, "bad slot N" for anything else.
std::string slot_text(const TeamRecord& team, std::uint8_t slot) {
    // The no-player mark is tested first so that it reads "-". The range test after it keeps a
    // number past the last slot from reaching the player lookup.
    if (slot == TEAM_NO_PLAYER) return "-";
    if (slot >= TEAM_PLAYER_SLOTS) return "bad slot " + std::to_string(slot);
    char name[FORMAT_TEXT_SIZE];
    player_full_name(team_player(team, PLAYER_BLOCK_HISTORICAL, slot), name);
    return std::to_string(slot) + " " + shown(std::string_view(name));
}

std::string position_text(unsigned code) {
    char name[FORMAT_TEXT_SIZE];
    position_name(code, name);
    // A code for which position_name gives an empty text is shown by its number, for example
    // "?14".
    return name[0] ? std::string(name) : "?" + std::to_string(code);
}

// The length comes from the array type, so one helper serves the reliever lists, batting orders,
// benches and the reserve list without a separate count to keep in step.
template <std::size_t N> bool slot_listed(const std::uint8_t (&list)[N], int slot) {
    for (std::uint8_t entry : list)
        if (entry == slot) return true;
    return false;
}

// The slot's uses in the team's lists, joined by ",": SP1..SP5, LR, SR, CL, LINEUP, BENCH,
// RES; "-" when none.
std::string slot_roles(const TeamRecord& team, int slot) {
    std::string roles;
    // The comma goes in front of a role only when another is already there, so the text has none
    // at either end.
    auto add = [&roles](const std::string& role) {
        if (!roles.empty()) roles += ',';
        roles += role;
    };
    // Each rotation place is tested on its own, so a pitcher listed twice shows both places, such
    // as "SP1,SP4".
    for (int i = 0; i < ROTATION_SIZE; ++i)
        if (team.rotation[i] == slot) add("SP" + std::to_string(i + 1));
    if (slot_listed(team.long_relievers, slot)) add("LR");
    if (slot_listed(team.short_relievers, slot)) add("SR");
    if (team.closer == slot) add("CL");
    // The four line-ups (with and without the designated hitter, against each hand) are folded
    // into two flags, so LINEUP and BENCH appear at most once. A player who starts in one and sits
    // in another gets both.
    bool in_lineup = false, on_bench = false;
    for (int dh = 0; dh < 2; ++dh)
        for (int hand = 0; hand < 2; ++hand) {
            in_lineup = in_lineup || slot_listed(team.batting_orders[dh][hand], slot);
            on_bench = on_bench || slot_listed(team.bench[dh][hand], slot);
        }
    if (in_lineup) add("LINEUP");
    if (on_bench) add("BENCH");
    if (slot_listed(team.reserve_list, slot)) add("RES");
    return roles.empty() ? "-" : roles;
}

void print_players(const TeamRecord& team) {
    std::printf("%-4s  %-21s  %-5s  %-5s  %-16s  %s\n", "slot", "name", "pos", "2nd", "role",
                "injury");
    for (int slot = 0; slot < TEAM_PLAYER_SLOTS; ++slot) {
        const PlayerRecord& player = team_player(team, PLAYER_BLOCK_HISTORICAL, slot);
        if (!player_present(player)) {
            // An empty slot still gets its line, so the slot numbers used by the staff and
            // batting-order sections can be looked up without gaps.
            std::printf("%-4d  (empty)\n", slot);
            continue;
        }
        char name[FORMAT_TEXT_SIZE];
        char injury[FORMAT_TEXT_SIZE];
        player_full_name(player, name);
        format_injury(player, injury);
        std::printf("%-4d  %-21s  %-5s  %-5s  %-16s  %s\n", slot,
                    shown(std::string_view(name)).c_str(), position_text(player.position).c_str(),
                    position_text(player.second_position).c_str(),
                    slot_roles(team, slot).c_str(), injury);
    }
}

void print_staff(const TeamRecord& team) {
    // Each rotation place is printed, with "-" for an open one, because the place number carries
    // meaning. The relief lists below leave open places out wherever they stand.
    for (int i = 0; i < ROTATION_SIZE; ++i)
        std::printf("rotation %d: %s\n", i + 1, slot_text(team, team.rotation[i]).c_str());
    for (int i = 0; i < RELIEVER_LIST_SIZE; ++i)
        if (team.long_relievers[i] != TEAM_NO_PLAYER)
            std::printf("long relief: %s\n", slot_text(team, team.long_relievers[i]).c_str());
    for (int i = 0; i < RELIEVER_LIST_SIZE; ++i)
        if (team.short_relievers[i] != TEAM_NO_PLAYER)
            std::printf("short relief: %s\n", slot_text(team, team.short_relievers[i]).c_str());
    std::printf("closer: %s\n", slot_text(team, team.closer).c_str());
}

void print_batting_orders(const TeamRecord& team) {
    // The order of these names must match the two indexes of batting_orders and batting_positions:
    // first the designated-hitter setting, then the opposing pitcher's hand.
    static const char* const dh_names[2] = {"without DH", "with DH"};
    static const char* const hand_names[2] = {"left", "right"};
    for (int dh = 0; dh < 2; ++dh)
        for (int hand = 0; hand < 2; ++hand) {
            std::printf("batting order %s against %s-handed pitchers:\n", dh_names[dh],
                        hand_names[hand]);
            // The position and the slot come from two parallel arrays, so both have to be read
            // with the same dh, hand and place.
            for (int place = 0; place < BATTING_PLACES; ++place)
                std::printf("  %d  %-5s  %s\n", place + 1,
                            position_text(team.batting_positions[dh][hand][place]).c_str(),
                            slot_text(team, team.batting_orders[dh][hand][place]).c_str());
        }
}

} // namespace

int inspect_team_command(int argc, char** argv) {
    if (!usage_ok(argc, argv, "team")) return INSPECT_FILE_USAGE;
    auto team = std::make_unique<TeamRecord>();
    if (!read_record_file(argv[1], team.get(), sizeof(TeamRecord), "team"))
        return INSPECT_FILE_UNREADABLE;
    const TeamRecord& t = *team;

    std::printf("name: %s\n", shown(t.name).c_str());
    std::printf("home town: %s\n", shown(t.home_town).c_str());
    std::printf("abbreviation: %s\n", shown(t.abbreviation).c_str());
    std::printf("file stem: %s\n", shown(t.file_stem).c_str());
    std::printf("tag: %s\n", shown(t.tag).c_str());
    // The special codes are sorted out first; only what remains is split into a league and an
    // index.
    if (t.team_code == NO_TEAM)
        std::printf("code: 255 (in no league)\n");
    else if (t.team_code == ALL_STAR_FIRST || t.team_code == ALL_STAR_SECOND)
        std::printf("code: %u (All-Star team)\n", t.team_code);
    else
        std::printf("code: %u (%s league, index %u)\n", t.team_code,
                    team_code_league(t.team_code) ? "second" : "first",
                    team_code_index(t.team_code));
    std::printf("league: %u, division: %u\n", t.league, t.division);
    std::printf("managed by: %s\n", t.human_managed ? "the user" : "the computer");
    std::printf("stadium: %s\n", shown(t.stadium).c_str());
    std::printf("general manager: %s\n", shown(t.gm.name).c_str());

    print_players(t);
    print_staff(t);
    print_batting_orders(t);
    return INSPECT_FILE_SHOWN;
}

} // namespace vellamore
