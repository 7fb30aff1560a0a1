// The saved-games screen and the hand-off of a saved game.
#include "shell/loadgame.h"

#include <cstdio>
#include <cstring>
#include <memory>

#include "generic/cmpload.h"
#include "generic/input.h"
#include "generic/menubar2.h"
#include "generic/msgbox.h"
#include "generic/screens2.h"
#include "generic/scrolbar.h"
#include "generic/sctrans.h"
#include "generic/vga.h"
#include "generic/yesno.h"
#include "model/fixed_text.h"
#include "model/stload.h"
#include "model/ststrngs.h"
#include "model/universe.h"
#include "model/utility.h"
#include "platform/files.h"
#include "season/seasonui.h"
#include "shell/barkeys.h"
#include "shell/launch.h"

namespace vellamore {

// Lists the game.* files in the directory named by system_record, shows ten of them with the
// details of the chosen one, and hands that game to the play program. load_saved_game runs the
// screen, load_game_setup fills saved_games, clicks set its chosen index, and the button writes
// the hand-off file before the run state is changed. Only file names are kept in memory: each
// text, and the hand-off itself, reads the file again. list_first_row ties rows to entries, so row
// r shows entry list_first_row + r.
SavedGameTable saved_games;

namespace {

constexpr const char* FIRST_SAVED_GAME = "game.0";

// The list's scroll bar: five rows' worth, although ten rows are drawn.
constexpr int SCROLL_TOP = 120;
constexpr int SCROLL_BOTTOM = 217;
constexpr int SCROLL_X = 500;
constexpr std::uint32_t SCROLL_ROWS = 5;

constexpr std::uint8_t DETAIL_INK = 5;

// Redraw modes: the fields over the picture as it is, over the background picture, or over
// the picture loaded again.
constexpr int REDRAW_FIELDS = 0;
constexpr int REDRAW_FROM_BACKGROUND = 1;
constexpr int REDRAW_RELOAD_PICTURE = 2;

// The row shown highlighted (a field 0-9, NO_FIELD for none).
std::uint16_t highlighted_row = NO_FIELD;

// ---- Geometry ----

constexpr std::size_t FIELD_WORDS = 6;
constexpr std::uint16_t ROW_FILL = 0x7e;
constexpr std::uint16_t ROW_HIGHLIGHT = 0x7d;

// Word 0 is the picture number; six words per field follow, in field order: rows, detail lines,
// button. make_fields computes its offsets from this layout, so the two must change together. Row
// 2, for example, has words 13 to 18 and its top at 95 + 14 * 2 = 123.
constexpr std::array<std::uint16_t, 1 + LOAD_GAME_FIELDS * FIELD_WORDS> make_words() {
    std::array<std::uint16_t, 1 + LOAD_GAME_FIELDS * FIELD_WORDS> words{};
    words[0] = LOAD_GAME_PICTURE;
    std::size_t at = 1;
    auto put = [&words, &at](std::uint16_t fill, std::uint16_t top, std::uint16_t left,
                             std::uint16_t width, std::uint16_t height, std::uint16_t second) {
        for (std::uint16_t value : {fill, top, left, width, height, second}) words[at++] = value;
    };
    // Rows stand 14 apart and are 13 high, which leaves one line of the picture between them.
    for (int row = 0; row < LOAD_GAME_ROWS; ++row)
        put(ROW_FILL, static_cast<std::uint16_t>(95 + 14 * row), 117, 374, 13, ROW_HIGHLIGHT);
    for (int line = 0; line < LOAD_GAME_DETAIL_LINES; ++line)
        put(RESTORE_COLOUR, static_cast<std::uint16_t>(263 + 14 * line), 122, 364, 13,
            RESTORE_COLOUR);
    put(BUTTON_BAR, 451, 260, 120, 29, 0);
    return words;
}
constexpr std::array<FieldEntry, LOAD_GAME_FIELDS + 1> make_fields() {
    std::array<FieldEntry, LOAD_GAME_FIELDS + 1> fields{};
    for (int field = 0; field < LOAD_GAME_FIELDS; ++field) {
        // The 1 skips the picture number: field 0 starts at word 1, field 3 at word 19.
        fields[static_cast<std::size_t>(field)] = {
            field == LOAD_GAME_BUTTON ? FIELD_BUTTON : FIELD_BOX,
            static_cast<std::uint16_t>(1 + field * FIELD_WORDS)};
    }
    // The table has one entry more than there are fields, for this end mark.
    fields[LOAD_GAME_FIELDS] = {FIELD_END, 0};
    return fields;
}
std::array<std::uint16_t, 1 + LOAD_GAME_FIELDS * FIELD_WORDS> load_game_words = make_words();
constexpr std::array<FieldEntry, LOAD_GAME_FIELDS + 1> load_game_fields = make_fields();
std::array<std::uint8_t, LOAD_GAME_FIELDS> load_game_drag_classes = {};
constexpr BackgroundEntry load_game_background[] = {{BACKGROUND_IMAGE, 0}, {BACKGROUND_END, 0}};

// ---- The listing ----

std::string universe_directory() {
    // Gives an empty name without a system record. Both users of the directory test it with
    // is_valid_file_stem before they touch the disk.
    if (system_record == nullptr) return {};
    return std::string(field_text(system_record->universe_directory));
}

// The view points into saved_games.names, so it holds only until the list is made again. An index
// outside the slots gives an empty name, which read_saved_game refuses.
std::string_view entry_name(int index) {
    if (index < 0 || index >= SAVED_GAME_SLOTS) return {};
    const auto& name = saved_games.names[static_cast<std::size_t>(index)];
    return field_text(name.data(), name.size());
}

bool entry_listed(std::uint32_t index) { return index < saved_games.count; }

// Only joins the parts and checks none of them. list_saved_games also uses it with a pattern in
// place of a name.
std::string saved_game_path(std::string_view name) {
    return "teams35\\" + universe_directory() + "\\" + std::string(name);
}

// ---- Texts ----

std::string runs_text(const GameRecord& game) {
    // Index 0 is the visitors' side, so the score follows the order of the names in "visitors at
    // home".
    return std::to_string(game.runs[0]) + " to " + std::to_string(game.runs[1]);
}

const char* kind_text(std::uint8_t kind) {
    switch (kind) {
    case GAME_KIND_REGULAR: return "Regular Season Game";
    case GAME_KIND_POSTSEASON: return "Post Season Game";
    case GAME_KIND_EXHIBITION: return "Exhibition Game";
    default: return "";
    }
}

std::string upper(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

void copy_field_text(char* text, const std::string& from) {
    // A longer text is cut so that the closing zero still fits in the field's buffer.
    const std::size_t length = std::min<std::size_t>(from.size(), FIELD_TEXT_BYTES - 1);
    std::memcpy(text, from.data(), length);
    text[length] = '\0';
    upper_case_text(text);
}

// Each text reads its file anew: the list shows the files as they are on disk.
std::string listed_game_text(std::uint32_t index, int line) {
    // With fewer games than rows, the rows past the last game come out blank here.
    if (!entry_listed(index)) return {};
    auto game = std::make_unique<GameRecord>();
    // The answer can be ignored: a failed read puts NO_TEAM in both team codes, and the text
    // builders return blank text when a team has no name.
    read_saved_game(entry_name(static_cast<int>(index)), *game);
    // Line -1 asks for the list row; lines from 0 up are the detail lines.
    if (line < 0) return saved_game_row(*game);
    return saved_game_details(*game)[static_cast<std::size_t>(line)];
}

void load_game_text(int field, int, TextStyle& style, char* text) {
    style = TextStyle{FONT_MAIN, 0, NO_SHADOW, ALIGN_LEFT, ALIGN_LEFT};
    text[0] = '\0';
    if (field >= 0 && field < LOAD_GAME_ROWS) {
        // With the list scrolled to entry 5, field 3 shows entry 8.
        copy_field_text(text, listed_game_text(list_first_row + static_cast<std::uint32_t>(field), -1));
    } else if (field >= LOAD_GAME_FIRST_DETAIL && field < LOAD_GAME_BUTTON) {
        style.ink = DETAIL_INK;
        style.alignment = ALIGN_CENTRE;
        if (saved_games.chosen != NO_SAVED_GAME)
            copy_field_text(text, listed_game_text(saved_games.chosen, field - LOAD_GAME_FIRST_DETAIL));
    } else if (field == LOAD_GAME_BUTTON) {
        style.alignment = ALIGN_CENTRE;
        copy_field_text(text, "LOAD GAME");
    }
}

// ---- Drawing ----

void set_up_scroller() {
    list_scroller_setup(SCROLL_TOP, SCROLL_BOTTOM, SCROLL_X, SCROLL_ROWS, saved_games.count,
                        list_first_row);
}

void draw_all_fields() {
    for (int field = 0; field < LOAD_GAME_FIELDS; ++field) draw_field(field);
}

void redraw(int mode, bool reset) {
    restrict_options_to_music();
    make_screen_current(SCREEN_LOAD_GAME);
    current_screen_number = SCREEN_LOAD_GAME;
    if (mode == REDRAW_FROM_BACKGROUND) {
        copy_bytes(work_screen, background_screen, static_cast<std::ptrdiff_t>(SCREEN_BYTES));
    } else if (mode == REDRAW_RELOAD_PICTURE) {
        load_screen_image(LOAD_GAME_PICTURE);
    }
    draw_status_bar();
    // Has to come before the scroller and the fields are drawn, since both use list_first_row.
    if (reset) {
        list_first_row = 0;
        list_thumb_percent = 0;
    }
    set_up_scroller();
    draw_all_fields();
    // The fields were all drawn plain, so the highlight is worked out again from the chosen entry,
    // whose row changes as the list scrolls.
    highlighted_row = NO_FIELD;
    if (saved_games.chosen != NO_SAVED_GAME) {
        // Signed, because the chosen entry may have scrolled off the top. With first row 5, entry
        // 7 is row 2 and gets the highlight; entry 3 is row -2 and gets none, though it stays
        // chosen and its details stay shown.
        const std::int64_t row = static_cast<std::int64_t>(saved_games.chosen) - list_first_row;
        if (row >= 0 && row < LOAD_GAME_ROWS) {
            highlighted_row = static_cast<std::uint16_t>(row);
            draw_field_highlighted(static_cast<int>(row));
        }
    }
    draw_menu_bar();
}

// Help replaces the picture, so it is loaded again. The list returns to its top, but the chosen
// game stays chosen.
void redraw_after_help() { redraw(REDRAW_RELOAD_PICTURE, true); }

void load_game_setup(const ScreenDescriptor*, int) {
    // The choice is an index into the list, which is about to be read anew, so an old one could
    // name another game.
    saved_games.chosen = NO_SAVED_GAME;
    highlighted_row = NO_FIELD;
    restrict_options_to_music();
    draw_status_bar();
    // Must run before the scroller and the fields, which take the number of games and their names
    // from it.
    list_saved_games();
    list_first_row = 0;
    list_thumb_percent = 0;
    set_up_scroller();
    draw_all_fields();
    draw_menu_bar();
}

// ---- Events ----

// A click on a listed row chooses its game; a click on the chosen row lets it go.
void click_row(std::uint16_t row) {
    const std::uint32_t index = list_first_row + row;
    // A click on a blank row below the last game changes nothing.
    if (!entry_listed(index)) return;
    // The highlighted row is the one that shows the chosen game, so this is a second click on it.
    if (highlighted_row == row) {
        draw_field(row);
        saved_games.chosen = NO_SAVED_GAME;
    } else {
        // The index fits in a byte: entry_listed has just shown it to be below count, which
        // list_saved_games stores as a byte.
        saved_games.chosen = static_cast<std::uint8_t>(index);
    }
    // highlighted_row is not set here; redraw derives it from the choice.
    redraw(REDRAW_FIELDS, false);
}

int press_load_game() {
    if (saved_games.chosen == NO_SAVED_GAME) return RESULT_STAY;
    draw_field_highlighted(LOAD_GAME_BUTTON);
    present_screen();
    // RESULT_ACCEPT is given only once the game stands in the hand-off file; load_saved_game
    // relies on that when it sets the run state.
    if (hand_over_saved_game(entry_name(saved_games.chosen))) return RESULT_ACCEPT;
    show_message("THIS SAVED GAME CANNOT BE LOADED.", "", "", 1);
    // The key that took the message away reaches the screen next: it must not press again.
    selected_field = NO_FIELD;
    // The message covered part of the picture, which is brought back from the background screen.
    // The choice and the list position are kept.
    redraw(REDRAW_FROM_BACKGROUND, false);
    return RESULT_STAY;
}

int load_game_click(std::uint16_t field) {
    if (field < LOAD_GAME_ROWS) {
        click_row(field);
    } else if (field == LOAD_GAME_BUTTON) {
        return press_load_game();
    } else if (field >= SCROLL_THUMB) {
        // The scroller works on a copy, since redraw sets the real highlighted_row from the chosen
        // entry at the new list position.
        std::uint16_t highlighted = highlighted_row;
        list_scroll_keys(list_first_row, list_thumb_percent, field, saved_games.count, 0,
                         SCROLL_ROWS, SCROLL_TOP, SCROLL_BOTTOM, SCROLL_X, highlighted, 0);
        redraw(REDRAW_FIELDS, false);
    }
    return RESULT_STAY;
}

int load_game_event(int event) {
    if (event == EVENT_MOUSE_DOWN && menu_title_at_mouse() == 0) {
        // A press away from the menu titles goes to the scroll bar first. Only when that answers
        // KEY_ENTER does it go on as a click on a field; otherwise the event ends here.
        event = list_scroll_mouse(list_first_row, list_thumb_percent, SCROLL_X, SCROLL_TOP,
                                  SCROLL_BOTTOM, saved_games.count, SCROLL_ROWS);
        if (event != KEY_ENTER) return RESULT_STAY;
    }
    int result = RESULT_STAY;
    // The menu bar and its keys come before the list: an event they take never reaches
    // load_game_click.
    if (answer_bar_event(event, SCREEN_LOAD_GAME, redraw_after_help, result)) return result;
    if (event == KEY_ENTER) return load_game_click(selected_field);
    return RESULT_STAY;
}

const ScreenDescriptor load_game_screen =
    make_screen_descriptor(load_game_background, load_game_fields.data(), load_game_words,
                           load_game_drag_classes, load_game_setup, load_game_text,
                           load_game_event);

} // namespace

int list_saved_games() {
    // Emptied first, so that the early return below leaves an empty list and not the one of an
    // earlier call.
    saved_games.names = {};
    saved_games.count = 0;
    const std::string directory = universe_directory();
    if (!host::is_valid_file_stem(directory)) return 0;
    int count = 0;
    for (const std::string& name : host::list_matching(saved_game_path("game.*"), false)) {
        // Files beyond the number of slots are left out of the list.
        if (count >= SAVED_GAME_SLOTS) break;
        // A name that is too long is passed over, not cut, as a cut name would no longer lead to
        // its file. The test also keeps at least one byte free for the closing zero.
        if (name.size() >= SAVED_GAME_NAME_BYTES || !host::is_safe_path_component(name)) continue;
        auto& entry = saved_games.names[static_cast<std::size_t>(count++)];
        // No zero is written after the name, because the whole table was zeroed above.
        std::memcpy(entry.data(), name.data(), name.size());
    }
    saved_games.count = static_cast<std::uint8_t>(count);
    // Brings game.0 to the front by a swap, so the entry it displaces takes its old place: game.1,
    // game.2, game.0 becomes game.0, game.2, game.1. The search starts at 1 because a game.0
    // already in front needs no move.
    for (int index = 1; index < count; ++index) {
        if (same_name_ignoring_case(entry_name(index), FIRST_SAVED_GAME)) {
            std::swap(saved_games.names[0], saved_games.names[static_cast<std::size_t>(index)]);
            break;
        }
    }
    return count;
}

bool read_saved_game(std::string_view name, GameRecord& game) {
    bool read = false;
    // Name and directory are checked here as well, since a caller may pass a name that did not
    // come from the list.
    if (!name.empty() && name.size() < SAVED_GAME_NAME_BYTES && host::is_safe_path_component(name) &&
        host::is_valid_file_stem(universe_directory())) {
        const std::string path = saved_game_path(name);
        // Exactly one record: a longer file is no saved game either.
        read = host::file_size(path) == GAME_RECORD_SIZE &&
               host::read_exact(path, &game, GAME_RECORD_SIZE);
    }
    if (!read) {
        // Marks the record as a game without teams for callers that do not look at the answer. The
        // other members are not reset, so they mean nothing after a failure.
        game.visiting_code = NO_TEAM;
        game.home_code = NO_TEAM;
    }
    return read;
}

std::string saved_game_team_name(std::uint8_t code) {
    if (current_universe == nullptr) return {};
    // The All-Star codes stand for no league team and have to be caught before the lookup below;
    // such a team goes by the name of its league.
    if (code == ALL_STAR_FIRST) return std::string(field_text(current_universe->leagues[0].name));
    if (code == ALL_STAR_SECOND) return std::string(field_text(current_universe->leagues[1].name));
    return std::string(league_team_name(*current_universe, code));
}

std::string saved_game_row(const GameRecord& game) {
    const std::string visitors = saved_game_team_name(game.visiting_code);
    const std::string home = saved_game_team_name(game.home_code);
    // One missing name blanks the whole row, so a file that could not be read shows no half-made
    // text. With names Hawks and Owls and runs 3 and 5 the row is "HAWKS AT OWLS 3 TO 5".
    if (visitors.empty() || home.empty()) return {};
    return upper(visitors + " at " + home + " " + runs_text(game));
}

std::array<std::string, LOAD_GAME_DETAIL_LINES> saved_game_details(const GameRecord& game) {
    std::array<std::string, LOAD_GAME_DETAIL_LINES> lines;
    const std::string visitors = saved_game_team_name(game.visiting_code);
    const std::string home = saved_game_team_name(game.home_code);
    // Returns the lines still empty, by the same rule as the list row.
    if (visitors.empty() || home.empty()) return lines;
    char ordinal[FORMAT_TEXT_SIZE];
    format_ordinal(game.inning, ordinal);
    lines[0] = visitors + " at " + home;
    lines[1] = kind_text(game.kind);
    lines[2] = runs_text(game);
    lines[3] = std::string(ordinal) + " inning";
    lines[4] = game.night_game == 1 ? "Night Game" : "Day Game";
    for (std::string& line : lines) line = upper(line);
    return lines;
}

bool hand_over_saved_game(std::string_view name) {
    auto game = std::make_unique<GameRecord>();
    if (!read_saved_game(name, *game)) {
        debug_log("saved game " + std::string(name) + " cannot be read whole");
        // An older game left in the file would be taken back at the next start as this one.
        if (host::file_exists(HANDED_GAME_FILE)) host::remove_file(HANDED_GAME_FILE);
        return false;
    }
    // The right size does not make a sound game: write_handed_game tests teams and player slots
    // before it writes. When it refuses, it removes an older hand-off file itself, so the removal
    // above is needed only for a failed read.
    return write_handed_game(*game);
}

int load_saved_game() {
    saved_games.names = {};
    saved_games.count = 0;
    // The screen is run by its number, so it has to be registered first.
    register_load_game_screen();
    const int result = run_screen(SCREEN_LOAD_GAME);
    if (result != RESULT_ACCEPT) return result;
    // Set last, when the hand-off file is known to be written: the program must not end for a game
    // that is not there. Any other result has left above with the run state untouched.
    if (system_record != nullptr) system_record->run_state = RUN_STATE_PLAY_GAME;
    return RESULT_STAY;
}

// Removes, for n = 3, the file "3.sav", named without a directory. False for a negative number,
// for a file that does not exist and for one that cannot be removed.
bool remove_numbered_save_file(int n) {
    if (n < 0) return false;
    const std::string name = std::to_string(n) + ".sav";
    return host::file_exists(name) && host::remove_file(name);
}

void register_load_game_screen() { register_screen(SCREEN_LOAD_GAME, &load_game_screen); }

} // namespace vellamore
