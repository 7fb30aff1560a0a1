/*
 * Plays a handed-over game to its end and writes it back to the file it came from. run_play drives
 * the steps: it checks the game before loading anything, loads the system record, universe and
 * team cache, points the global team pointers at the two sides, and copies the game into the
 * global game_record for the engine to play. Each helper prints or hands back its own reason for a
 * failure, so run_play only has to return. Side 0 is the visitors and side 1 the home team
 * throughout. The engine works on globals, which PlayScope releases at the end.
 */
#include "play.h"

#include <cctype>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/backgame.h"
#include "engine/hhstats.h"
#include "engine/initgame.h"
#include "engine/invariants.h"
#include "engine/playhalf.h"
#include "generic/random.h"
#include "model/fixed_text.h"
#include "model/stload.h"
#include "model/team.h"
#include "model/universe.h"
#include "platform/files.h"
#include "model/datapath.h"

namespace vellamore {

namespace {

// Releases whatever the run loaded, however it ends, so that the library can run again in the
// same process (the tests do).
class PlayScope {
  public:
    PlayScope() = default;
    // The body runs before the members below are destroyed, so the global team pointers are
    // released while the All-Star records they may point at still exist.
    ~PlayScope() {
        release_game_and_teams();
        close_head_to_head_file();
    }
    // A copy would run the release a second time, so copying is ruled out.
    PlayScope(const PlayScope&) = delete;
    PlayScope& operator=(const PlayScope&) = delete;

    // Team records read from the All-Star files live as long as the run.
    std::unique_ptr<TeamRecord> all_star_home;
    std::unique_ptr<TeamRecord> all_star_visitors;
};

// Compares without regard to case. The cast to unsigned char is needed because toupper is
// undefined for negative char values.
bool same_name(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(a[i])) !=
            std::toupper(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

const char* side_name(int side) {
    return side == 0 ? "visiting" : "home";
}

// The system record, the universe it names and the team cache of the working tree in the
// current directory. The loaders end the program on a missing file, so say which one is
// missing instead.
bool load_working_tree(std::ostream& err) {
    if (!host::file_exists("system.35")) {
        err << "vellamore-play: no system.35 in the current directory\n";
        return false;
    }
    load_system_record();
    const std::string directory(field_text(system_record->universe_directory));
    // The directory text comes out of a file, so it is checked as a plain file stem before it
    // becomes part of a path. For a directory "ABC" the file looked for is "teams35\ABC\ABC.m35".
    if (!host::is_valid_file_stem(directory) ||
        !host::file_exists("teams35\\" + directory + "\\" + directory + ".m35")) {
        err << "vellamore-play: system.35 names no readable universe\n";
        return false;
    }
    load_universe();
    load_all_teams();
    return true;
}

// The cached team of a league team code, checked against the team file the game names.
TeamRecord* league_team(const GameRecord& game, int side, std::ostream& err) {
    const std::uint8_t code = side == 1 ? game.home_code : game.visiting_code;
    if (!is_league_team_code(code)) {
        // The code is a byte, which a stream would print as a character, hence the conversion to
        // int.
        err << "vellamore-play: game.35 names no league team as the " << side_name(side)
            << " team (code " << int(code) << ")\n";
        return nullptr;
    }
    // The cache holds the leagues one after another: index 3 of league 1 is slot LEAGUE_TEAMS + 3.
    const int slot = team_code_league(code) * LEAGUE_TEAMS + team_code_index(code);
    TeamRecord* team = cached_team(slot);
    // A slot can hold a record without a file stem. That counts as no team, just like a null slot.
    if (team == nullptr || field_empty(team->file_stem)) {
        err << "vellamore-play: the universe has no team with code " << int(code) << "\n";
        return nullptr;
    }
    const std::string_view stem =
        side == 1 ? field_text(game.home_stem) : field_text(game.visiting_stem);
    // An empty stem in the game is accepted and the code alone decides. A stem that is present
    // must match, or the game would be played with a different team than the one it names.
    if (!stem.empty() && !same_name(stem, field_text(team->file_stem))) {
        err << "vellamore-play: game.35 names the " << side_name(side) << " team " << stem
            << " but code " << int(code) << " holds " << field_text(team->file_stem) << "\n";
        return nullptr;
    }
    return team;
}

// Returns the record to the caller as its owner, or null after printing which file failed.
std::unique_ptr<TeamRecord> read_all_star_team(const char* path, std::ostream& err) {
    auto team = std::make_unique<TeamRecord>();
    if (!host::read_exact(path, team.get(), sizeof(TeamRecord))) {
        err << "vellamore-play: cannot read the All-Star team file " << path << "\n";
        return nullptr;
    }
    return team;
}

// Points home_team and visiting_team at the game's two teams.
bool attach_teams(const GameRecord& game, PlayScope& scope, std::ostream& err) {
    if (game.kind == GAME_KIND_ALL_STAR) {
        scope.all_star_home = read_all_star_team(ALL_STAR_HOME_FILE, err);
        scope.all_star_visitors = read_all_star_team(ALL_STAR_VISITORS_FILE, err);
        // Both files are tried before this test, so one run reports both when both are unreadable.
        if (!scope.all_star_home || !scope.all_star_visitors) return false;
        // These are borrowed pointers. The scope keeps the records, so it must outlive each use of
        // home_team and visiting_team.
        home_team = scope.all_star_home.get();
        visiting_team = scope.all_star_visitors.get();
        return true;
    }
    TeamRecord* home = league_team(game, 1, err);
    TeamRecord* visitors = league_team(game, 0, err);
    if (home == nullptr || visitors == nullptr) return false;
    // Equal codes lead to the same cache slot, so comparing pointers is enough. Both sides would
    // otherwise share and change one record.
    if (home == visitors) {
        err << "vellamore-play: game.35 has the same team on both sides\n";
        return false;
    }
    home_team = home;
    visiting_team = visitors;
    return true;
}

// The batter-versus-pitcher counters, when the universe plays with them.
bool load_head_to_head(std::ostream& err) {
    // Only the value 1 switches the counters on. Without a universe, or with another value, there
    // is nothing to load and that counts as success.
    if (current_universe == nullptr || current_universe->head_to_head != 1) return true;
    // The current directory comes first and the data path is the fallback.
    if (load_head_to_head_file(HHSTATS_FILE_NAME)) return true;
    if (load_head_to_head_file(data_path() + HHSTATS_FILE_NAME)) return true;
    err << "vellamore-play: the universe uses head-to-head statistics but " << HHSTATS_FILE_NAME
        << " cannot be read\n";
    return false;
}

} // namespace

// The checks run from cheap to thorough: size, reading, soundness, then kind. On false the record
// may already have been overwritten, so use it only after true. The problem pointer may be null.
bool read_handed_game(GameRecord& game, std::string* problem) {
    // Stores the text and returns false, so each check can report and leave in one statement.
    auto say = [&](std::string text) {
        if (problem != nullptr) *problem = std::move(text);
        return false;
    };
    const auto size = host::file_size(PLAY_GAME_FILE);
    if (!size) return say("no game.35 in the current directory");
    // A file of another size is no game record, even when its first bytes would read.
    if (*size != GAME_RECORD_SIZE)
        return say("game.35 holds " + std::to_string(*size) + " bytes, not the " +
                   std::to_string(GAME_RECORD_SIZE) + " of a game");
    if (!host::read_exact(PLAY_GAME_FILE, &game, GAME_RECORD_SIZE))
        return say("game.35 cannot be read");
    std::string fault;
    if (validate_game_record(game, &fault) != 1) return say("game.35 is not sound: " + fault);
    if (game.kind > GAME_KIND_ALL_STAR)
        return say("game.35 has an unknown game kind " + std::to_string(game.kind));
    return true;
}

// With half_innings 5 and outs 3 the half is complete and the result is true; with 5 and 1 it is
// false. A game with no half-inning started passes whatever its outs say.
bool game_between_half_innings(const GameRecord& game) {
    return game.half_innings == 0 || game.outs >= 3;
}

bool play_game_to_end() { return play_game_on_to_end(RESULT_STAY); }

void store_injury_counters(GameRecord& game, const TeamRecord& team, int side) {
    // Any other side would index outside the two boxes, so the call then does nothing.
    if (side < 0 || side > 1) return;
    for (int slot = 0; slot < GAME_SLOTS; ++slot)
        game.box[side].injury_days[slot] = team.players[PLAYER_BLOCK_PLAYING][slot].injury;
}

int run_play(std::ostream& out, std::ostream& err) {
    // Declared first, so it is destroyed last, on each return path below.
    PlayScope scope;
    seed_random();

    auto handed = std::make_unique<GameRecord>();
    std::string problem;
    if (!read_handed_game(*handed, &problem)) {
        err << "vellamore-play: " << problem << "\n";
        return PLAY_FAILED;
    }
    // This must come before the half-inning test: a game won on a walk-off ends with fewer than
    // three outs and would be refused there. The file is left as it is.
    if (handed->game_over == 1) {
        out << "vellamore-play: the game in game.35 is finished already\n";
        return PLAY_OK;
    }
    if (!game_between_half_innings(*handed)) {
        err << "vellamore-play: game.35 stops inside a half-inning (" << int(handed->outs)
            << " outs in half-inning " << int(handed->half_innings)
            << "); only a game between half-innings can be continued\n";
        return PLAY_FAILED;
    }

    // The order matters: attach_teams looks up the cache filled here, and load_head_to_head reads
    // a setting of the universe loaded here.
    if (!load_working_tree(err)) return PLAY_FAILED;
    if (!attach_teams(*handed, scope, err)) return PLAY_FAILED;
    if (!load_head_to_head(err)) return PLAY_FAILED;

    allocate_game_record();
    *game_record = *handed;
    set_game_leagues();
    // On false the function returns before the write, so game.35 keeps the game as it was handed
    // over.
    if (!play_game_to_end()) {
        err << "vellamore-play: the game ran past the last half-inning the record can count\n";
        return PLAY_FAILED;
    }
    // The decisions and injury counters go into game_record, so they have to be in place before it
    // is written.
    settle_pitcher_decisions();
    store_injury_counters(*game_record, *visiting_team, 0);
    store_injury_counters(*game_record, *home_team, 1);

    // The engine keeps these balances whatever the plays; a fault here is the engine's.
    for (const std::string& fault : check_game_invariants(*game_record))
        err << "vellamore-play: warning: " << fault << "\n";

    if (!host::write_file_atomic(PLAY_GAME_FILE, game_record, GAME_RECORD_SIZE)) {
        err << "vellamore-play: cannot write game.35\n";
        return PLAY_FAILED;
    }
    const GameRecord& game = *game_record;
    out << "vellamore-play: " << field_text(visiting_team->name) << " " << int(game.runs[0]) << ", "
        << field_text(home_team->name) << " " << int(game.runs[1]) << " (" << int(game.inning)
        << " innings)\n";
    return PLAY_OK;
}

} // namespace vellamore
