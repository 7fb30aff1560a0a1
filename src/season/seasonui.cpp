// The season day loop's screens, and their headless stand-ins.
#include "season/seasonui.h"

#include <memory>
#include <string>

#include "engine/backgame.h"
#include "engine/initgame.h"
#include "engine/playhalf.h"
#include "generic/msgbox.h"
#include "model/roster.h"
#include "model/stload.h"
#include "model/team.h"
#include "model/utility.h"
#include "platform/files.h"
#include "season/back.h"

namespace vellamore {

namespace {

// The play program shows no watch screens: a result other than RESULT_STAY keeps the engine
// from refreshing them while it plays the game.
constexpr int NO_WATCH_REFRESH = RESULT_ACCEPT;

// The champion is read from the first league's record alone; without a current league the season
// does not count as over.
bool season_over() {
    return first_league != nullptr &&
           first_league->postseason_teams[POSTSEASON_OVERALL_CHAMPION] != NO_TEAM;
}

int headless_trophy_screen() {
    return RESULT_ACCEPT;
}

void headless_show_message(const char* line1, const char* line2, const char* line3) {
    show_message(line1, line2, line3, 0);
}

int headless_ask_yes_no(const char* line1, const char* line2, const char* line3) {
    show_message(line1, line2, line3, 0);
    return RESULT_ACCEPT;
}

void headless_nothing() {}
void headless_cursor(bool) {}

// The game pointers the finisher borrows, put back however it ends.
class BorrowedGameTeams {
  public:
    BorrowedGameTeams()
        : home_(home_team), visitors_(visiting_team), home_league_(home_league),
          visiting_league_(visiting_league) {}
    ~BorrowedGameTeams() {
        free_game_record();
        home_team = home_;
        visiting_team = visitors_;
        home_league = home_league_;
        visiting_league = visiting_league_;
    }
    // A copy would free the game record and restore the pointers a second time.
    BorrowedGameTeams(const BorrowedGameTeams&) = delete;
    BorrowedGameTeams& operator=(const BorrowedGameTeams&) = delete;

  private:
    TeamRecord* home_;
    TeamRecord* visitors_;
    LeagueRecord* home_league_;
    LeagueRecord* visiting_league_;
};

// Fills the copy from the team cache and leaves the cached team alone. Fails when the code has no
// cache slot or the copy does not report 1.
bool copy_league_team(std::uint8_t code, TeamRecord& copy) {
    const std::uint8_t slot = team_code_slot(code);
    return slot != NO_CACHE_SLOT && copy_cached_team(slot, copy, 255) == 1;
}


} // namespace

bool headless_finish_user_games = false;

// Starts out headless, so the function pointers can be called before real screens are installed;
// only the two observers may be null.
SeasonUi season_ui = headless_season_ui();

SeasonUi headless_season_ui() {
    SeasonUi ui{};
    ui.refresh_watch = headless_refresh_watch;
    ui.play_league_game = headless_play_league_game;
    ui.run_trophy_screen = headless_trophy_screen;
    ui.show_message = headless_show_message;
    ui.ask_yes_no = headless_ask_yes_no;
    ui.stop_music = headless_nothing;
    ui.start_next_music_track = headless_nothing;
    ui.set_busy_cursor = headless_cursor;
    ui.game_booked = nullptr;
    ui.game_rained_out = nullptr;
    return ui;
}

void reset_season_ui() {
    season_ui = headless_season_ui();
    headless_finish_user_games = false;
}

int headless_refresh_watch(std::uint8_t*, std::uint8_t*, std::uint8_t*, int) {
    // With play_until_day 12 the loop goes on while the current day is 11 and is told to leave at
    // 12.
    if (current_universe == nullptr || season_over()) return HEADLESS_STOP;
    return current_universe->current_day < current_universe->play_until_day ? RESULT_STAY
                                                                            : HEADLESS_STOP;
}

int headless_play_league_game(const ScheduleEntry& entry, int kind) {
    if (!headless_finish_user_games) {
        debug_log("user-managed game of day " + std::to_string(entry.day) + " left unplayed");
        return HEADLESS_STOP;
    }
    if (!hand_off_league_game(entry, kind)) return HEADLESS_STOP;
    std::string problem;
    // A failure to finish is only logged. RESULT_CANCEL still reports the hand-off, which has
    // already written the file and may have changed the run state.
    if (!finish_handed_game(&problem)) debug_log("handed game not finished: " + problem);
    return RESULT_CANCEL;
}

// Builds the game in the shared game record, writes it out and releases it again. On return
// home_team and visiting_team are null whatever they were before, unlike finish_handed_game, which
// puts them back.
bool hand_off_league_game(const ScheduleEntry& entry, int kind) {
    if (current_team_loaded == 1 && current_team != nullptr) store_team(*current_team);
    // Remembers whether the stadium data was absent, so that only data loaded here is freed at the
    // end and a caller's own stays.
    const bool load_parks = stadium_configs[0] == nullptr;
    if (load_parks) load_stadium_configs();

    allocate_game_record();
    GameRecord& game = *game_record;
    // The codes and the kind go in first because the set-up calls below take no arguments and work
    // from shared state.
    game.home_code = entry.home;
    game.visiting_code = entry.visitor;
    game.kind = static_cast<std::uint8_t>(kind);
    set_game_leagues();
    // Cleared so that a null after loading means the team was not found; a pointer left from an
    // earlier game would pass the test below.
    home_team = nullptr;
    visiting_team = nullptr;
    load_game_team_pointers();
    bool handed = false;
    if (home_team == nullptr || visiting_team == nullptr) {
        debug_log("cant hand off a game of teams " + std::to_string(entry.visitor) + " and " +
                  std::to_string(entry.home));
    } else {
        // Stores the masked flag bit as it is, so a night game is any nonzero value, not
        // necessarily 1.
        game.night_game = entry.flags & SCHEDULE_NIGHT;
        init_game_options();
        init_game_record();
        enter_starting_players();
        handed = host::write_file_atomic(HANDED_GAME_FILE, &game, GAME_RECORD_SIZE);
        if (!handed) {
            // An older hand-off must not be taken back in place of this game.
            host::remove_file(HANDED_GAME_FILE);
            debug_log("cant write game.35");
        } else if (system_record != nullptr) {
            // Set only once the file is written, so the run state does not announce a game that
            // was not handed over. Without a system record the hand-off still counts as done.
            system_record->run_state = RUN_STATE_PLAY_GAME;
        }
    }
    free_game_record();
    home_team = nullptr;
    visiting_team = nullptr;
    if (load_parks) free_stadium_configs();
    return handed;
}

bool finish_handed_game(std::string* problem) {
    // Stores the reason if the caller wants one and returns false, so each failure is a single
    // return statement.
    auto say = [&](std::string text) {
        if (problem != nullptr) *problem = std::move(text);
        return false;
    };
    const auto size = host::file_size(HANDED_GAME_FILE);
    if (!size) return say("no game.35");
    // The file is a raw image of the record, so any other length is refused before it is read into
    // one.
    if (*size != GAME_RECORD_SIZE)
        return say("game.35 holds " + std::to_string(*size) + " bytes, not a game");
    auto handed = std::make_unique<GameRecord>();
    if (!host::read_exact(HANDED_GAME_FILE, handed.get(), GAME_RECORD_SIZE))
        return say("game.35 cannot be read");
    std::string fault;
    if (validate_game_record(*handed, &fault) != 1) return say("game.35 is not sound: " + fault);
    // A finished game counts as success without being played or written again, so calling this
    // twice does not alter the result.
    if (handed->game_over == 1) return true;
    // Play can resume only at a half-inning boundary: 5 half-innings with 1 out is refused, 5 with
    // 3 outs goes on. A game not yet begun has 0 half-innings and passes whatever its outs.
    if (handed->half_innings != 0 && handed->outs < 3)
        return say("game.35 stops inside a half-inning");

    auto home = std::make_unique<TeamRecord>();
    auto visitors = std::make_unique<TeamRecord>();
    if (handed->kind == GAME_KIND_ALL_STAR) {
        if (!host::read_exact(ALL_STAR_HOME_FILE, home.get(), sizeof(TeamRecord)) ||
            !host::read_exact(ALL_STAR_VISITORS_FILE, visitors.get(), sizeof(TeamRecord)))
            return say("the All-Star team files cannot be read");
    } else if (!copy_league_team(handed->home_code, *home) ||
               !copy_league_team(handed->visiting_code, *visitors)) {
        return say("game.35 names a team that is not in the universe");
    }

    // Declared after the two team copies and so destroyed before them: the shared pointers are
    // restored before the copies they pointed to are freed. Every return above this line leaves
    // the shared state untouched.
    BorrowedGameTeams borrowed;
    allocate_game_record();
    *game_record = *handed;
    home_team = home.get();
    visiting_team = visitors.get();
    set_game_leagues();
    // On failure the file keeps the game as it was handed over, since nothing is written until the
    // end.
    if (!play_game_on_to_end(NO_WATCH_REFRESH)) return say("the game ran past the last half-inning");
    settle_pitcher_decisions();
    GameRecord& game = *game_record;
    // The team copies vanish on return, so their injury bytes must enter the record before it is
    // written. Box 0 belongs to the visitors and box 1 to the home team.
    for (int slot = 0; slot < GAME_SLOTS; ++slot) {
        game.box[0].injury_days[slot] = visitors->players[PLAYER_BLOCK_PLAYING][slot].injury;
        game.box[1].injury_days[slot] = home->players[PLAYER_BLOCK_PLAYING][slot].injury;
    }
    if (!host::write_file_atomic(HANDED_GAME_FILE, &game, GAME_RECORD_SIZE))
        return say("game.35 cannot be written");
    return true;
}

} // namespace vellamore
