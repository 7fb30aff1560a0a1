// The game launchers and the hand-off of a game to the play program.
//
// All three run one sequence: prepare (the picker for an exhibition, the stadium
// configurations), a fresh game record with its teams, kind and night flag, the game options,
// the configuration and pre-game options screens, the lineups, the lineup exchange screen, and
// on PLAY BALL the hand-off; then the record is freed, the teams stored and the user's working
// copy of his team taken from the cache again.
#include "shell/launch.h"

#include <array>
#include <memory>
#include <cstdint>
#include <string>

#include "generic/msgbox.h"
#include "generic/pickers.h"
#include "generic/screens2.h"
#include "model/roster.h"
#include "model/stload.h"
#include "model/utility.h"
#include "platform/files.h"
#include "season/allstar.h"
#include "season/back.h"
#include "season/seasonui.h"
#include "shell/menus.h"

namespace vellamore {

namespace {

// copy_cached_team's side for a copy that belongs to no game side (release_game_teams leaves it).
constexpr int NO_GAME_SIDE = 255;

constexpr const char* EXHIBITION_PICK_CAPTION = "CHOOSE VISITING TEAM, THEN HOME TEAM.";

// The user's working copy of his team, taken again from the cache (nothing is read from disk).
void store_current_team() {
    if (current_team_loaded == 1 && current_team != nullptr) store_team(*current_team);
}

bool cached_league_team(std::uint8_t code) {
    const std::uint8_t slot = team_code_slot(code);
    return slot != NO_CACHE_SLOT && cached_team(slot) != nullptr;
}

bool all_star_code(std::uint8_t code) {
    return code == ALL_STAR_FIRST || code == ALL_STAR_SECOND;
}

bool game_teams_valid(const GameRecord& game) {
    if (game.home_code == game.visiting_code) return false;
    if (game.kind == GAME_KIND_ALL_STAR)
        return all_star_code(game.home_code) && all_star_code(game.visiting_code);
    return cached_league_team(game.home_code) && cached_league_team(game.visiting_code);
}

// A game whose teams cannot be found is not set up at all.
void tell_teams_missing(const GameRecord& game) {
    debug_log("cant set up a game of teams " + std::to_string(game.visiting_code) + " and " +
              std::to_string(game.home_code));
    show_message("THIS GAME CANNOT BE SET UP:", "ITS TEAMS ARE NOT THERE.", "", 1);
}

// A team without players (the stand-in of a team file that did not load whole) cannot play:
// the user is told which team it is. True when both teams have players.
bool game_teams_have_players(const GameRecord& game) {
    const std::uint8_t code = team_without_players(game.visiting_code, game.home_code);
    if (code == NO_TEAM) return true;
    const std::string name = team_name_of_code(code);
    debug_log("cant set up a game: " + name + " has no players");
    const std::string line = name + " HAS NO PLAYERS.";
    show_message("THIS GAME CANNOT BE SET UP:", line.c_str(), "", 1);
    return false;
}

// Options, the set-up screens, the lineups and, on PLAY BALL, the hand-off. Returns
// handed_result after a hand-off (handed is then true), else the result that ended the set-up.
int set_up_and_hand_off(int handed_result, bool& handed) {
    handed = false;
    init_game_options();
    int result = run_setup_screen(SCREEN_CONFIGURATION);
    if (result == RESULT_ACCEPT) result = run_setup_screen(SCREEN_GAME_OPTIONS);
    // The lineups are made also when the set-up was left: the caller undoes what must not stay.
    init_game_record();
    if (result == RESULT_ACCEPT) result = run_setup_screen(SCREEN_LINEUP_EXCHANGE);
    // RESULT_CANCEL here is PLAY BALL.
    while (result == RESULT_CANCEL) {
        enter_starting_players();
        if (write_handed_game(*game_record)) {
            if (system_record != nullptr) system_record->run_state = RUN_STATE_PLAY_GAME;
            handed = true;
            return handed_result;
        }
        // Without the file the play program would find no game: the program must not end.
        show_message("THE GAME COULD NOT BE WRITTEN", "TO GAME.35.", "", 1);
        result = run_setup_screen(SCREEN_LINEUP_EXCHANGE);
    }
    return result;
}

// The end every launcher shares once its record is allocated.
void finish_launch() {
    free_game_record();
    reload_current_team();
    free_stadium_configs();
}

// What a league game's set-up changes in its teams before the game is handed off: the next
// starter and the injury bytes the pre-game injuries draw. A set-up that is left gives them
// back, so the game can be set up again as if it never had been.
struct KeptTeamState {
    std::uint8_t next_starter = 0;
    std::uint8_t injuries[PLAYER_BLOCKS][TEAM_PLAYER_SLOTS] = {};
};

KeptTeamState keep_team_state(const TeamRecord& team) {
    KeptTeamState kept;
    kept.next_starter = team.rotation_pointer;
    for (int block = 0; block < PLAYER_BLOCKS; ++block)
        for (int slot = 0; slot < TEAM_PLAYER_SLOTS; ++slot)
            kept.injuries[block][slot] = team.players[block][slot].injury;
    return kept;
}

void give_back_team_state(TeamRecord& team, const KeptTeamState& kept) {
    team.rotation_pointer = kept.next_starter;
    for (int block = 0; block < PLAYER_BLOCKS; ++block)
        for (int slot = 0; slot < TEAM_PLAYER_SLOTS; ++slot)
            team.players[block][slot].injury = kept.injuries[block][slot];
}

void store_and_release_game_teams() {
    if (home_team != nullptr) store_team(*home_team);
    if (visiting_team != nullptr) store_team(*visiting_team);
    release_game_teams();
    home_team = nullptr;
    visiting_team = nullptr;
}

} // namespace

int run_setup_screen(int number) {
    const bool registered = screen_descriptor(number) != nullptr;
    const int result = run_screen(number);
    return registered ? result : MENU_TITLE_SCREEN;
}

bool write_handed_game(const GameRecord& game) {
    std::string problem;
    bool written = false;
    if (!game_teams_valid(game)) {
        debug_log("game.35 not written: the game names teams " +
                  std::to_string(game.visiting_code) + " and " + std::to_string(game.home_code));
    } else if (validate_game_record(game, &problem) != 1) {
        debug_log("game.35 not written: " + problem);
    } else {
        written = host::write_file_atomic(HANDED_GAME_FILE, &game, GAME_RECORD_SIZE);
        if (!written) debug_log("cant write game.35");
    }
    // An older game left in the file would be taken back at the next start as this one.
    if (!written && host::file_exists(HANDED_GAME_FILE)) host::remove_file(HANDED_GAME_FILE);
    return written;
}

int play_exhibition_game() {
    store_current_team();
    std::array<std::uint8_t, PICK_LIST_SIZE> picks{};
    picks.fill(EMPTY_PICK);
    const int picked = choose_teams(2, picks.data(), EXHIBITION_PICK_CAPTION);
    if (picked != RESULT_ACCEPT) return picked;
    load_stadium_configs();

    allocate_game_record();
    GameRecord& game = *game_record;
    game.visiting_code = picks[0];
    game.home_code = picks[1];
    game.kind = GAME_KIND_EXHIBITION;
    if (!game_teams_valid(game)) {
        tell_teams_missing(game);
        finish_launch();
        return MENU_TITLE_SCREEN;
    }
    if (!game_teams_have_players(game)) {
        finish_launch();
        return MENU_TITLE_SCREEN;
    }
    // The set-up heals both teams and moves their rotations on: it works on copies, so an
    // exhibition leaves the universe's teams as they were.
    auto home_copy = std::make_unique<TeamRecord>();
    auto visitors_copy = std::make_unique<TeamRecord>();
    copy_cached_team(team_code_slot(game.home_code), *home_copy, NO_GAME_SIDE);
    copy_cached_team(team_code_slot(game.visiting_code), *visitors_copy, NO_GAME_SIDE);
    home_team = home_copy.get();
    visiting_team = visitors_copy.get();
    if (current_team != nullptr) copy_team_record(*home_team, *current_team);
    set_game_leagues();

    bool handed = false;
    const int result = set_up_and_hand_off(MENU_TITLE_SCREEN, handed);
    home_team = nullptr;
    visiting_team = nullptr;
    finish_launch();
    return result;
}

int play_league_game(const ScheduleEntry& entry, int kind) {
    load_stadium_configs();
    // The day loop has booked the day's earlier games into the cache since the user's copy
    // was made: the cache is the one to keep.
    reload_current_team();

    allocate_game_record();
    GameRecord& game = *game_record;
    game.home_code = entry.home;
    game.visiting_code = entry.visitor;
    game.kind = static_cast<std::uint8_t>(kind);
    if (!game_teams_valid(game)) {
        tell_teams_missing(game);
        finish_launch();
        return MENU_MAIN_MENU;
    }
    if (!game_teams_have_players(game)) {
        finish_launch();
        return MENU_MAIN_MENU;
    }
    set_game_leagues();
    home_team = nullptr;
    visiting_team = nullptr;
    load_game_team_pointers();
    if (current_team != nullptr) copy_team_record(*home_team, *current_team);
    const KeptTeamState home_before = keep_team_state(*home_team);
    const KeptTeamState visitors_before = keep_team_state(*visiting_team);
    game.night_game = entry.flags & SCHEDULE_NIGHT;

    bool handed = false;
    const int result = set_up_and_hand_off(RESULT_CANCEL, handed);
    if (handed) {
        // The next starters and pre-game injuries belong to the game now: both team files are
        // written before the program ends.
        teams_modified = 1;
    } else {
        // The game stays unplayed: its starters are still to come, its injuries not drawn.
        give_back_team_state(*home_team, home_before);
        give_back_team_state(*visiting_team, visitors_before);
    }
    store_and_release_game_teams();
    finish_launch();
    // The season day loop goes on while its launcher answers MENU_TITLE_SCREEN (its keep-going
    // result): it would offer the same game again at once. The main menu leads to the title
    // screen just the same.
    return result == MENU_TITLE_SCREEN ? MENU_MAIN_MENU : result;
}

int play_all_star_game() {
    load_stadium_configs();

    allocate_game_record();
    GameRecord& game = *game_record;
    const bool odd_year = current_universe != nullptr && (current_universe->season_year & 1) != 0;
    game.home_code = odd_year ? ALL_STAR_FIRST : ALL_STAR_SECOND;
    game.visiting_code = odd_year ? ALL_STAR_SECOND : ALL_STAR_FIRST;
    game.kind = GAME_KIND_ALL_STAR;
    game.night_game = 1;

    int result = MENU_TITLE_SCREEN;
    if (home_team == nullptr || visiting_team == nullptr || home_team == visiting_team) {
        tell_teams_missing(game);
    } else {
        if (current_team != nullptr) copy_team_record(*home_team, *current_team);
        set_game_leagues();
        bool handed = false;
        result = set_up_and_hand_off(RESULT_CANCEL, handed);
    }
    free_all_star_teams();
    home_team = nullptr;
    visiting_team = nullptr;
    finish_launch();
    return result;
}

} // namespace vellamore
