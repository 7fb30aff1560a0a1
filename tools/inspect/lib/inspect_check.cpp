/*
 * Checks a working tree by going from system.35 to the majors file of the universe it names, and
 * from there to each team file whose stem that majors file lists. Findings don't stop the run: the
 * check functions append them as text to one CheckState shared by both leagues, and the command
 * prints them at the end and takes its exit code from whether that list is empty. A system.35 or
 * majors file that can't be read ends the command early, since no team could be found without
 * them.
 */
#include "inspect_check.h"

#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/fixed_text.h"
#include "model/player.h"
#include "model/stload.h"
#include "model/team.h"
#include "model/universe.h"
#include "platform/files.h"

namespace vellamore {

namespace {

constexpr int CHECK_OK = 0;
constexpr int CHECK_VIOLATIONS = 1;
constexpr int CHECK_BAD_ARGUMENTS = 2;

constexpr const char* BLOCK_NAMES[PLAYER_BLOCKS] = {"historical", "simulated", "career", "ratings",
                                                    "playing"};

// One state serves the whole run, because a player shared by two teams shows up only when both
// have been entered in the same map.
struct CheckState {
    std::vector<std::string> violations;
    int teams = 0;
    int players = 0;
    // Identity of a player -> where he was first seen ("TEAM slot N").
    std::map<std::string, std::string> seen;
};

std::string team_label(const TeamRecord& team) {
    std::string stem(field_text(team.file_stem));
    return stem.empty() ? std::string("(no stem)") : stem;
}

std::string slot_label(const TeamRecord& team, int slot) {
    return team_label(team) + " slot " + std::to_string(slot);
}

// A value of 40 to 254 is reported. 255 stands for an unfilled place and passes, like the slots 0
// to 39.
void check_slot_lists(const TeamRecord& team, CheckState& state) {
    auto check = [&](const char* list, int index, std::uint8_t value) {
        if (value >= TEAM_PLAYER_SLOTS && value != TEAM_NO_PLAYER)
            state.violations.push_back(team_label(team) + " " + list + "[" + std::to_string(index) +
                                       "]: slot " + std::to_string(value) + " above 39");
    };
    for (int i = 0; i < ROTATION_SIZE; ++i)
        check("rotation", i, team.rotation[i]);
    for (int i = 0; i < RELIEVER_LIST_SIZE; ++i) {
        check("long relievers", i, team.long_relievers[i]);
        check("short relievers", i, team.short_relievers[i]);
    }
    check("closer", 0, team.closer);
    // The message gives one flat index: dh 1, hand 0, place 3 is reported as batting order[21],
    // and dh 1, hand 1, place 2 of the bench as bench[23]. The strides are written out as numbers,
    // so a change of BATTING_PLACES or BENCH_SIZE has to be carried over here.
    for (int dh = 0; dh < 2; ++dh)
        for (int hand = 0; hand < 2; ++hand) {
            for (int place = 0; place < BATTING_PLACES; ++place)
                check("batting order", dh * 18 + hand * 9 + place,
                      team.batting_orders[dh][hand][place]);
            for (int place = 0; place < BENCH_SIZE; ++place)
                check("bench", dh * 14 + hand * 7 + place, team.bench[dh][hand][place]);
        }
    for (int i = 0; i < RESERVE_LIST_SIZE; ++i)
        check("reserve list", i, team.reserve_list[i]);
}

// Both bounds belong to the range: with a high of 10, the values 1 and 10 pass while 0 and 11 are
// reported.
void check_rating(const std::string& where, const char* rating, int value, int high,
                  CheckState& state) {
    if (value < 1 || value > high)
        state.violations.push_back(where + ": " + rating + " " + std::to_string(value) +
                                   " outside 1.." + std::to_string(high));
}

void check_ratings(const PlayerRecord& p, const std::string& where, CheckState& state) {
    check_rating(where, "speed", player_speed(p), 12, state);
    check_rating(where, "power", player_power(p), 12, state);
    check_rating(where, "bunt", player_bunt(p), 12, state);
    check_rating(where, "contact", player_contact(p), 12, state);
    check_rating(where, "arm", player_arm(p), 12, state);
    check_rating(where, "range", player_range(p), 12, state);
    check_rating(where, "control", player_control(p), 12, state);
    check_rating(where, "velocity", player_velocity(p), 12, state);
    check_rating(where, "endurance", p.endurance, 10, state);
}

// The bytes that make a player who he is: names, body, hands, positions, ratings, ids and
// flags; not his team code, injury or games in a row, which differ between copies.
std::string identity_key(const PlayerRecord& p) {
    // The ranges below are byte offsets into the record, so they hold only for its present layout;
    // a field moved in PlayerRecord changes what is compared without a compile error. Zero bytes
    // are kept, as the string carries its own length.
    const auto* bytes = reinterpret_cast<const unsigned char*>(&p);
    std::string key;
    auto take = [&](int first, int last) {
        for (int i = first; i <= last; ++i)
            key += static_cast<char>(bytes[i]);
    };
    // Both ends are included, so this first range adds 38 bytes; all the ranges together make a
    // key of 70.
    take(0, 37);
    take(66, 67);
    take(106, 109);
    take(220, 220);
    take(253, 258);
    take(297, 300);
    take(389, 393);
    take(395, 396);
    take(399, 406);
    return key;
}

void check_team(const TeamRecord& team, CheckState& state) {
    ++state.teams;
    check_slot_lists(team, state);
    // The historical block alone decides whether a slot is used. A slot with no name there is
    // skipped and not counted, whatever the other blocks hold.
    for (int slot = 0; slot < TEAM_PLAYER_SLOTS; ++slot) {
        const PlayerRecord& historical = team.players[PLAYER_BLOCK_HISTORICAL][slot];
        if (!player_present(historical)) continue;
        ++state.players;
        for (int block = 0; block < PLAYER_BLOCKS; ++block) {
            const PlayerRecord& p = team.players[block][slot];
            std::string where = slot_label(team, slot) + " " + BLOCK_NAMES[block];
            // A block without a name gets this one line and no further checks, so that it doesn't
            // also add a violation for its team code and for each rating.
            if (!player_present(p)) {
                state.violations.push_back(where + ": no name in a used slot");
                continue;
            }
            if (p.team_code != team.team_code)
                state.violations.push_back(where + ": team code " + std::to_string(p.team_code) +
                                           " not stamped (team " + std::to_string(team.team_code) +
                                           ")");
            check_ratings(p, where, state);
        }
        // Placeholders have had the block checks above but stay out of the identity map, so equal
        // ones on two teams aren't reported.
        if (player_is_placeholder(historical)) continue;
        // emplace keeps the first place a key was seen, so a later find is compared with that one.
        // The stored label "ABC slot 7" is cut at its first space to "ABC"; a second find in slot
        // 9 of ABC is passed over, one in team XYZ is reported.
        auto [at, fresh] = state.seen.emplace(identity_key(historical), slot_label(team, slot));
        if (!fresh && at->second.substr(0, at->second.find(' ')) != team_label(team))
            state.violations.push_back(slot_label(team, slot) + ": the same player as " +
                                       at->second + " (" +
                                       std::string(field_text(historical.first_name)) + " " +
                                       std::string(field_text(historical.last_name)) + ")");
    }
}

// Directory "U" and file "U.m35" under work "w" give w/teams35\U\U.m35.
std::string universe_path(const std::string& work, std::string_view directory,
                          std::string_view file) {
    return work + "/teams35\\" + std::string(directory) + "\\" + std::string(file);
}

void load_and_check_teams(const std::string& work, const UniverseRecord& universe,
                          CheckState& state) {
    std::string_view directory = field_text(universe.directory);
    // One record is reused for all team files and each read overwrites it, so the state keeps
    // copied strings and no pointers into it.
    auto team = std::make_unique<TeamRecord>();
    for (int league = 0; league < 2; ++league)
        for (int index = 0; index < LEAGUE_TEAMS; ++index) {
            std::string_view stem = field_text(universe.leagues[league].team_stems[index]);
            // An empty stem is a place in the league without a team, which is neither a violation
            // nor counted.
            if (stem.empty()) continue;
            // The league is printed from 1 but the team from 0, so team_stems[0] of leagues[1] is
            // "league 2 team 0".
            std::string entry =
                "league " + std::to_string(league + 1) + " team " + std::to_string(index);
            // The stem is data from the majors file and becomes part of a path, so it has to pass
            // as a plain file name first.
            if (!host::is_valid_file_stem(stem)) {
                state.violations.push_back(entry + ": file stem cannot be a file name");
                continue;
            }
            std::string path = universe_path(work, directory, std::string(stem) + ".t35");
            // After a failed read the buffer can't be taken for this team, so its checks are
            // skipped; the summary's team count covers only files that were read.
            if (!host::read_exact(path, team.get(), sizeof(TeamRecord))) {
                state.violations.push_back(entry + ": cannot read " + std::string(stem) + ".t35");
                continue;
            }
            check_team(*team, state);
        }
}

void write_usage(std::ostream& stream) {
    stream << "usage: vellamore-inspect check --work DIR\n";
}

} // namespace

int inspect_check_command(int argc, char** argv) {
    std::string work;
    for (int i = 1; i < argc; ++i) {
        std::string_view option = argv[i] != nullptr ? argv[i] : "";
        // The value must be there and not be empty, otherwise usage is shown. When the option is
        // repeated, the last value counts.
        if (option == "--work" && i + 1 < argc && argv[i + 1] != nullptr && *argv[i + 1] != 0) {
            work = argv[++i];
        } else {
            write_usage(std::cerr);
            return CHECK_BAD_ARGUMENTS;
        }
    }
    if (work.empty()) {
        write_usage(std::cerr);
        return CHECK_BAD_ARGUMENTS;
    }

    SystemRecord system{};
    if (!host::read_exact(work + "/system.35", &system, sizeof(system))) {
        std::cerr << "vellamore-inspect check: cannot read " << work << "/system.35\n";
        return CHECK_BAD_ARGUMENTS;
    }
    std::string_view directory = field_text(system.universe_directory);
    // This name goes into the path of the majors file and of each team file, so it is checked
    // before a path is built from it.
    if (!host::is_valid_file_stem(directory)) {
        std::cerr << "vellamore-inspect check: system.35 names no valid universe directory\n";
        return CHECK_BAD_ARGUMENTS;
    }
    auto universe = std::make_unique<UniverseRecord>();
    std::string majors = universe_path(work, directory, std::string(directory) + ".m35");
    if (!host::read_exact(majors, universe.get(), sizeof(UniverseRecord))) {
        std::cerr << "vellamore-inspect check: cannot read the majors file of " << directory
                  << '\n';
        return CHECK_BAD_ARGUMENTS;
    }

    CheckState state;
    load_and_check_teams(work, *universe, state);
    for (const std::string& violation : state.violations)
        std::cout << violation << '\n';
    std::cout << state.teams << " teams, " << state.players << " players, "
              << state.violations.size() << " invariant violations\n";
    std::cout.flush();
    return state.violations.empty() ? CHECK_OK : CHECK_VIOLATIONS;
}

} // namespace vellamore
