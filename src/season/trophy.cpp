// The trophy screen.
#include "season/trophy.h"

#include <array>

#include "generic/font.h"
#include "generic/input.h"
#include "generic/menubar2.h"
#include "generic/menus.h"
#include "generic/music.h"
#include "generic/screens2.h"
#include "generic/svgac.h"
#include "generic/system.h"
#include "generic/video.h"
#include "model/fixed_text.h"
#include "model/universe.h"
#include "season/fieldlist.h"

namespace vellamore {

// Shows the trophy picture with the champion's name and plays a movie over it until the menu bar
// returns a code that leaves. trophy_setup draws the screen and starts the seconds timer;
// trophy_run then takes one event at a time, moving the movie on before it looks at the menu. The
// timer paces the showings, so the first one also waits two seconds after the set-up.
// register_trophy_screen has to run before run_trophy_screen, which enters the screen by its
// number.
int trophy_movie_plays = 0;

namespace {

constexpr int TROPHY_FIELDS = 1;
using TrophyFields = FieldList<1 + TROPHY_FIELDS * 6, TROPHY_FIELDS>;

TrophyFields make_trophy_fields() {
    TrophyFields list(TROPHY_PICTURE);
    list.box(120, 411, 400, 30, RESTORE_COLOUR, RESTORE_COLOUR);
    return list;
}

TrophyFields trophy_fields = make_trophy_fields();
std::array<std::uint8_t, TROPHY_FIELDS> trophy_drag = {};
constexpr BackgroundEntry trophy_background[] = {{BACKGROUND_IMAGE, 0}, {BACKGROUND_END, 0}};

bool movie_open() { return mouse_state.movie_playing != 0; }

void trophy_text(int field, int, TextStyle& style, char* text) {
    style = TextStyle{FONT_TROPHY, 0, NO_SHADOW, ALIGN_CENTRE, ALIGN_CENTRE};
    text[0] = '\0';
    if (field != 0 || current_universe == nullptr) return;
    copy_text(text, FIELD_TEXT_BYTES, trophy_champion_name(*current_universe));
}

void trophy_setup(const ScreenDescriptor*, int) {
    make_screen_current(SCREEN_TROPHY);
    start_seconds_timer();
    selected_field = NO_FIELD;
    restrict_options_menu_to_music();
    draw_status_bar();
    draw_field(0);
    draw_menu_bar();
    allow_music(0); // the music does not restart while the trophy is shown
    trophy_movie_plays = 0;
}

// One step of the showings: a running movie moves on a frame when one is due and is closed
// at its end (the pause starts); two seconds after, the next showing starts.
void step_trophy_movie() {
    if (movie_open()) {
        if (movie_finished() != 0) {
            close_background_movie();
            // Restarted here so that the two seconds count from the end of the movie, not from its
            // start.
            start_seconds_timer();
        } else if (smacker_wait() == 0) {
            next_background_movie_frame();
            show_background_movie_frame();
        }
    } else if (trophy_movie_plays < TROPHY_MOVIE_SHOWINGS && seconds_elapsed(2) != 0) {
        open_background_movie(TROPHY_MOVIE);
        ++trophy_movie_plays;
    }
}

int trophy_run(int event) {
    step_trophy_movie();
    int code = RESULT_STAY;
    if (event == KEY_ESC)
        code = run_menu_bar(0);
    else if (event == EVENT_MOUSE_DOWN && menu_title_at_mouse() != 0)
        code = run_menu_bar(1);
    // F1 to F6 and F10 from the menu bar are ignored here; another code ends the screen.
    if (code == RESULT_STAY || (code >= KEY_F1 && code <= KEY_F6) || code == KEY_F10)
        return RESULT_STAY;
    // On the way out a running movie is closed and the music that trophy_setup held back is
    // allowed again.
    if (movie_open()) close_background_movie();
    allow_music(1);
    return code;
}

const ScreenDescriptor trophy_screen{
    trophy_background,   trophy_fields.fields.data(), trophy_fields.words.data(),
    trophy_drag.data(),  trophy_setup,                trophy_text,
    trophy_run,          trophy_fields.words.size(),  trophy_drag.size()};

} // namespace

std::string trophy_champion_name(const UniverseRecord& universe) {
    const std::uint8_t code = universe.leagues[0].postseason_teams[POSTSEASON_OVERALL_CHAMPION];
    if (!is_league_team_code(code)) return {};
    const LeagueRecord& league = universe.leagues[team_code_league(code)];
    const int index = team_code_index(code);
    // The index is checked first so that it cannot read past the arrays; an empty stem marks an
    // unused team.
    if (index >= LEAGUE_TEAMS || field_text(league.team_stems[index]).empty()) return {};
    std::string name(field_text(league.team_names[index]));
    // Bytes outside a to z stay as they are.
    for (char& c : name)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return name;
}

int run_trophy_screen() { return run_screen(SCREEN_TROPHY); }

void register_trophy_screen() { register_screen(SCREEN_TROPHY, &trophy_screen); }

} // namespace vellamore
