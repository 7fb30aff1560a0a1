/*
 * Sets up a game through the engine's own loaders and set-up calls, which pass their results
 * through globals: the system record, the current universe, the team cache, the game record and
 * the two team pointers. The command enters the working tree first, because the files are named
 * relative to it, then loads, points the game at two cached teams, seeds the generator and runs
 * the set-up. Injuries are copied before the set-up so that the printout can show what it changed.
 * A scope object undoes the global changes on each way out after the options are parsed.
 */
#include "inspect_game.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/initgame.h"
#include "generic/random.h"
#include "model/fixed_text.h"
#include "model/stload.h"
#include "model/team.h"
#include "model/universe.h"
#include "platform/files.h"
#include "model/datapath.h"

namespace vellamore {

namespace {

constexpr int SETUP_OK = 0;
constexpr int SETUP_WRITE_FAILED = 1;
constexpr int SETUP_BAD_ARGUMENTS = 2;

constexpr std::array<const char*, 11> POSITION_NAMES = {"P",  "C",  "1B", "2B", "3B", "SS",
                                                        "LF", "CF", "RF", "DH", "PH"};

// A slot of -1, an empty work string and an unset seed mean "not given"; parse_options uses this
// to refuse repeats and to find what is missing. The seed is optional because 0 is a usable seed.
struct SetupOptions {
    std::string work;
    std::string data;
    bool data_given = false;
    int home = -1;
    int visitor = -1;
    std::optional<std::uint32_t> seed;
    std::uint8_t kind = GAME_KIND_REGULAR;
    bool night = false;
    bool write = false;
};

void write_usage(std::ostream& stream) {
    stream << "usage: vellamore-inspect game-setup --work DIR --home N --visitor M --seed S "
              "[--write] [--data DIR] [--kind regular|postseason|exhibition] [--night]\n";
}

// The whole text has to be a number that fits T: "12x", an empty text and an overflowing value are
// refused, and so is "-1" for an unsigned T.
template <typename T> bool parse_number(std::string_view text, T& value) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

// The number is stored before its range is checked, so slot can hold a refused value; the caller
// gives up on false and doesn't use it.
bool parse_slot(std::string_view text, int& slot) {
    return parse_number(text, slot) && slot >= 0 && slot < TEAM_CACHE_SLOTS;
}

// GAME_KIND_ALL_STAR can't be asked for here, although kind_name can print it.
bool parse_kind(std::string_view text, std::uint8_t& kind) {
    if (text == "regular") kind = GAME_KIND_REGULAR;
    else if (text == "postseason") kind = GAME_KIND_POSTSEASON;
    else if (text == "exhibition") kind = GAME_KIND_EXHIBITION;
    else return false;
    return true;
}

bool parse_options(int argc, char** argv, SetupOptions& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i] != nullptr ? argv[i] : "";
        // The two flags are handled before the next argument is taken, since they have no value;
        // the options further down consume two arguments.
        if (option == "--write") {
            options.write = true;
            continue;
        }
        if (option == "--night") {
            options.night = true;
            continue;
        }
        if (i + 1 >= argc || argv[i + 1] == nullptr) return false;
        const std::string_view value = argv[++i];
        bool ok = true;
        if (option == "--work") {
            ok = !value.empty() && options.work.empty();
            options.work = value;
        } else if (option == "--data") {
            ok = !value.empty() && !options.data_given;
            options.data = value;
            options.data_given = true;
        } else if (option == "--home") {
            // The test for an earlier value comes first, so a repeated option fails without
            // overwriting the slot already read.
            ok = options.home < 0 && parse_slot(value, options.home);
        } else if (option == "--visitor") {
            ok = options.visitor < 0 && parse_slot(value, options.visitor);
        } else if (option == "--seed") {
            std::uint32_t seed = 0;
            ok = !options.seed && parse_number(value, seed);
            // Stored even when the parse failed or the option was repeated, which does no harm
            // because the function returns false below.
            options.seed = seed;
        } else if (option == "--kind") {
            ok = parse_kind(value, options.kind);
        } else {
            ok = false;
        }
        if (!ok) return false;
    }
    // One team can't play itself: both sides would then point at the same cached record, and the
    // changes made for one would show in the other.
    return !options.work.empty() && options.home >= 0 && options.visitor >= 0 &&
           options.home != options.visitor && options.seed.has_value();
}

// Restores the working directory and the data root and releases the game, the stadiums and the
// team cache when the command ends, so that it can run inside a test process too (the system
// record and the universe stay loaded, as the loaders own them).
class SetupScope {
  public:
    SetupScope() = default;
    ~SetupScope() { release_game_and_teams(); }
    // A copy would release the game and the teams a second time.
    SetupScope(const SetupScope&) = delete;
    SetupScope& operator=(const SetupScope&) = delete;

  private:
    // Built before the command changes directory, and destroyed after the destructor's body, so
    // the release runs before the directory and data root are put back.
    DataPathScope place_;
};

// The range is tested before the array is indexed. A player without a first name is shown by his
// last name alone, without the comma.
std::string player_name(const TeamRecord& team, int slot) {
    if (slot < 0 || slot >= TEAM_PLAYER_SLOTS) return "(none)";
    const PlayerRecord& p = team.players[PLAYER_BLOCK_HISTORICAL][slot];
    if (!player_present(p)) return "(empty slot)";
    std::string name(field_text(p.last_name));
    const std::string_view first = field_text(p.first_name);
    if (!first.empty()) name += ", " + std::string(first);
    return name;
}

std::string slot_text(const TeamRecord& team, int slot) {
    if (slot == GAME_NO_PLAYER) return "-";
    return "slot " + std::to_string(slot) + " " + player_name(team, slot);
}

// An unfilled entry is skipped and doesn't end the list, so a list of 4, GAME_NO_PLAYER, 9 still
// prints slots 4 and 9. The array is taken by reference so that its length N comes from the field
// itself.
template <std::size_t N>
void print_list(std::ostream& out, const char* label, const TeamRecord& team,
                const std::uint8_t (&list)[N]) {
    out << "  " << label << ":";
    bool any = false;
    for (std::uint8_t slot : list) {
        if (slot == GAME_NO_PLAYER) continue;
        out << (any ? "; " : " ") << slot_text(team, slot);
        any = true;
    }
    out << (any ? "\n" : " none\n");
}

const char* kind_name(std::uint8_t kind) {
    switch (kind) {
    case GAME_KIND_REGULAR: return "regular";
    case GAME_KIND_POSTSEASON: return "postseason";
    case GAME_KIND_EXHIBITION: return "exhibition";
    case GAME_KIND_ALL_STAR: return "all-star";
    default: return "unknown";
    }
}

using InjurySnapshot = std::array<std::uint8_t, TEAM_PLAYER_SLOTS>;

// Returns a copy, because the set-up changes the injury bytes in the team record itself.
InjurySnapshot playing_injuries(const TeamRecord& team) {
    InjurySnapshot injuries{};
    for (int slot = 0; slot < TEAM_PLAYER_SLOTS; ++slot)
        injuries[slot] = team.players[PLAYER_BLOCK_PLAYING][slot].injury;
    return injuries;
}

// side indexes the two-element arrays of the game record: 0 is the visitors, 1 the home team. The
// team and the snapshot passed in have to belong to that same side.
void print_side(std::ostream& out, const GameRecord& game, int side, const TeamRecord& team,
                const InjurySnapshot& before) {
    out << (side == 0 ? "visitors " : "home ") << field_text(team.file_stem) << " ("
        << field_text(team.name) << ")\n";
    const int starter = game.starting_pitcher[side];
    // The starter can be GAME_NO_PLAYER, so he is looked up only when his number is a slot;
    // without him the throwing hand is left out.
    const PlayerRecord* pitcher =
        starter < TEAM_PLAYER_SLOTS ? &team.players[PLAYER_BLOCK_HISTORICAL][starter] : nullptr;
    out << "  starter: " << slot_text(team, starter);
    if (pitcher != nullptr) out << " throws " << (player_throws(*pitcher) ? "R" : "L");
    out << ", pitches " << int(game.pitches_thrown[side]) << " of " << int(game.allowance[side])
        << ", rotation pointer now " << int(team.rotation_pointer) << "\n";
    out << "  batting order:\n";
    for (int place = 0; place < GAME_BATTING_PLACES; ++place) {
        const int position = game.batting_positions[side][place];
        const char* name = position < static_cast<int>(POSITION_NAMES.size())
                               ? POSITION_NAMES[position]
                               : "??";
        out << "    " << place + 1 << ". " << name << "  "
            << slot_text(team, game.batting_order[side][place]) << "\n";
    }
    print_list(out, "bench", team, game.bench[side]);
    print_list(out, "starters", team, game.starters[side]);
    print_list(out, "relief list A", team, game.relief_a[side]);
    print_list(out, "relief list B", team, game.relief_b[side]);
    out << "  closer: " << slot_text(team, game.closer[side]) << "\n";
    out << "  pre-game injuries:";
    bool any = false;
    for (int slot = 0; slot < TEAM_PLAYER_SLOTS; ++slot) {
        // Only slots whose injury value differs from the snapshot are listed, so a player who was
        // already hurt and whose value stayed the same doesn't appear.
        const std::uint8_t now = team.players[PLAYER_BLOCK_PLAYING][slot].injury;
        if (now == before[slot]) continue;
        // The cast prints the byte as a number; a stream would write a std::uint8_t as a
        // character.
        out << (any ? "; " : " ") << slot_text(team, slot) << " out " << int(now) << " days";
        any = true;
    }
    out << (any ? "\n" : " none\n");
}

void print_game(std::ostream& out, const GameRecord& game, const InjurySnapshot& visitors_before,
                const InjurySnapshot& home_before) {
    out << "game: " << kind_name(game.kind) << ", day " << game.day << ", "
        << (game.night_game ? "night" : "day") << ", designated hitter "
        << int(game.designated_hitter) << ", visitors code " << int(game.visiting_code)
        << ", home code " << int(game.home_code) << ", schedule league "
        << int(game.schedule_league) << "\n";
    out << "park: " << field_text(game.park_key) << ", wind x " << int(game.wind_x) << " y "
        << int(game.wind_y) << ", weather " << int(game.weather[0]) << " " << int(game.weather[1])
        << ", surface " << int(game.park_surface) << ", park value " << game.park_value << " "
        << int(game.second_park_value) << "\n";
    // The teams come from the globals, which the command must have set. Both snapshots have the
    // same type, so swapping them would compile and report false injuries.
    print_side(out, game, 0, *visiting_team, visitors_before);
    print_side(out, game, 1, *home_team, home_before);
}

// The cached team of a slot, or null when the universe's team table names no team there.
TeamRecord* named_team(int slot) {
    if (current_universe == nullptr) return nullptr;
    // Cache slots run through league 0 first, then league 1: slot LEAGUE_TEAMS + 2 is team 2 of
    // league 1.
    const LeagueRecord& league = current_universe->leagues[slot / LEAGUE_TEAMS];
    if (field_empty(league.team_stems[slot % LEAGUE_TEAMS])) return nullptr;
    return cached_team(slot);
}

} // namespace

int inspect_game_setup_command(int argc, char** argv) {
    SetupOptions options;
    if (!parse_options(argc, argv, options)) {
        write_usage(std::cerr);
        return SETUP_BAD_ARGUMENTS;
    }

    // Created before the first change to the process, so the early returns below also restore the
    // directory and release what was loaded.
    SetupScope scope;
    std::error_code error;
    // A data root given relative to where the command was started stays that after the chdir.
    if (options.data_given) {
        const std::filesystem::path absolute = std::filesystem::absolute(options.data, error);
        if (!error) options.data = absolute.string();
    }
    std::filesystem::current_path(options.work, error);
    if (error) {
        std::cerr << "vellamore-inspect game-setup: cannot enter " << options.work << "\n";
        return SETUP_BAD_ARGUMENTS;
    }
    // The loaders end the program on a missing file; say which one is missing instead.
    if (!host::file_exists("system.35")) {
        std::cerr << "vellamore-inspect game-setup: no system.35 in " << options.work << "\n";
        return SETUP_BAD_ARGUMENTS;
    }
    load_system_record();
    const std::string directory(field_text(system_record->universe_directory));
    if (!host::is_valid_file_stem(directory) ||
        !host::file_exists("teams35\\" + directory + "\\" + directory + ".m35")) {
        std::cerr << "vellamore-inspect game-setup: system.35 names no readable universe\n";
        return SETUP_BAD_ARGUMENTS;
    }
    // Both loads have to come before named_team, which reads the stems from the universe and the
    // record from the cache.
    load_universe();
    load_all_teams();
    TeamRecord* home = named_team(options.home);
    TeamRecord* visitors = named_team(options.visitor);
    if (home == nullptr || visitors == nullptr) {
        // When both slots are without a team, the home slot is the one named.
        std::cerr << "vellamore-inspect game-setup: cache slot "
                  << (home == nullptr ? options.home : options.visitor) << " holds no team\n";
        return SETUP_BAD_ARGUMENTS;
    }

    // The data root has to be set before the stadium configurations are loaded from it.
    set_data_path(options.data_given ? options.data : std::string());
    load_stadium_configs();

    allocate_game_record();
    GameRecord& game = *game_record;
    // The calls below take no arguments and work on the globals, so the codes, the kind, the time
    // of day and both team pointers are filled in first. The codes use the same split of the slot
    // as named_team.
    game.home_code = make_team_code(options.home / LEAGUE_TEAMS, options.home % LEAGUE_TEAMS);
    game.visiting_code =
        make_team_code(options.visitor / LEAGUE_TEAMS, options.visitor % LEAGUE_TEAMS);
    game.kind = options.kind;
    game.night_game = options.night ? 1 : 0;
    home_team = home;
    visiting_team = visitors;
    set_game_leagues();

    const InjurySnapshot home_before = playing_injuries(*home);
    const InjurySnapshot visitors_before = playing_injuries(*visitors);
    // Seeded after all the loading and straight before the set-up, so that earlier draws can't
    // shift the result: the same tree, options and seed give the same game.
    set_random_seed(*options.seed);
    init_game_options();
    init_game_record();
    print_game(std::cout, game, visitors_before, home_before);

    if (options.write) {
        // This runs after the printout, so the printed game is the one before the starters are
        // entered and the written one is after.
        enter_starting_players();
        // When this fails the printout is already on stdout, and only the exit code and the
        // message tell of it.
        if (!host::write_file_atomic("game.35", game_record, GAME_RECORD_SIZE)) {
            std::cerr << "vellamore-inspect game-setup: cannot write game.35\n";
            return SETUP_WRITE_FAILED;
        }
        std::cout << "wrote game.35\n";
    }
    std::cout.flush();
    return SETUP_OK;
}

} // namespace vellamore
