// The batting box score and the box-score state.
#include "statistics/batbox.h"

#include <cstring>
#include <memory>

#include "generic/cmpload.h"
#include "generic/help.h"
#include "generic/input.h"
#include "generic/menubar2.h"
#include "generic/menus.h"
#include "generic/msgbox.h"
#include "generic/print.h"
#include "generic/screens2.h"
#include "generic/scrolbar.h"
#include "generic/sctrans.h"
#include "generic/vga.h"
#include "generic/yesno.h"
#include "model/boxarch.h"
#include "model/fixed_text.h"
#include "model/stload.h"
#include "model/ststrngs.h"
#include "model/universe.h"
#include "statistics/boxprint.h"
#include "statistics/pitbox.h"

namespace vellamore {

// Points at a record owned by the OpenBoxScore in show_box_score and goes back to null when that
// ends, which is why so many functions here test it first.
GameRecord* box_game = nullptr;
std::uint8_t box_archive = BOX_ARCHIVE_SPECIAL;
std::uint32_t box_record_index = 0;
TeamRecord* box_home_team = nullptr;
TeamRecord* box_visiting_team = nullptr;
// 1 is the home team and 0 the visitors, the same order as the two sides of a GameRecord. box_team
// has to change with it; switch_box_side does both.
std::uint8_t box_side = 1;
TeamRecord* box_team = nullptr;
// An entry is a slot number with BOX_STARTER_MARK added for a starter, so the mark has to be
// masked off before the entry is used as an index. Entries from box_list_count on are unused.
std::array<std::uint8_t, BOX_LIST_SIZE> box_list = [] {
    std::array<std::uint8_t, BOX_LIST_SIZE> list{};
    list.fill(BOX_LIST_UNUSED);
    return list;
}();
std::uint8_t box_list_count = 0;

// Bounds a stored slot number: values from BOX_LIST_SIZE up become NO_BOX_SLOT, which a caller has
// to test for before indexing.
std::uint8_t checked_box_slot(std::uint8_t value) {
    return value < BOX_LIST_SIZE ? value : NO_BOX_SLOT;
}

// A longer game is cut to BOX_MAX_INNINGS; lower counts, zero included, pass unchanged.
int box_innings(const GameRecord& game) {
    return game.inning > BOX_MAX_INNINGS ? BOX_MAX_INNINGS : game.inning;
}

// The slots run league by league: index 3 in league 1 lies at LEAGUE_TEAMS + 3. A code that
// belongs to no league team gives -1, which show_box_score refuses.
int box_team_cache_slot(std::uint8_t code) {
    if (!is_league_team_code(code)) return -1;
    return team_code_league(code) * LEAGUE_TEAMS + team_code_index(code);
}

// The bytes are added as int, so 200 and 100 give 300 and do not wrap at 256.
int pair_sum(const std::uint8_t (&pair)[2]) { return pair[0] + pair[1]; }

// ---- the batting list ----

namespace {

// Needs an appearance. With a designated hitter, players entered at position 0 are left out as
// well; without one they stay in the list.
bool listable_batter(const GameRecord& game, int side, int slot) {
    if (game.appeared[side][slot] == 0) return false;
    return !(game.entered_position[side][slot] == 0 && game.designated_hitter != 0);
}

// The first listable slot of the side with the entry nibbles (place, sequence), or -1.
int slot_with_entry(const GameRecord& game, int side, int place, int sequence) {
    // Walks the slots in order, so should two share an entry, the lower slot wins and the other is
    // not listed.
    for (int slot = 0; slot < BOX_LIST_SIZE; ++slot) {
        const std::uint8_t entry = game.entry[side][slot];
        if (!listable_batter(game, side, slot)) continue;
        if (entry_place(entry) == place && entry_sequence(entry) == sequence) return slot;
    }
    return -1;
}

// The mark shares a byte with the slot, so it has to be a bit no slot number uses. A full list
// ignores further entries.
void append_to_box_list(int slot, bool starter) {
    if (box_list_count >= BOX_LIST_SIZE) return;
    box_list[box_list_count++] =
        static_cast<std::uint8_t>(slot | (starter ? BOX_STARTER_MARK : 0));
}

} // namespace

// Lists the batting order place by place, the starter first and then the substitutes by sequence.
// It reads box_game and box_side, so it has to run again after either changes, and before the
// rows, the scroll bar or the errors total are drawn. With no game the list is empty.
void build_batting_list() {
    box_list.fill(BOX_LIST_UNUSED);
    box_list_count = 0;
    if (box_game == nullptr) return;
    const int side = box_side & 1;
    for (int place = 0; place <= 9; ++place) {
        for (int sequence = 1; sequence <= 15; ++sequence) {
            const int slot = slot_with_entry(*box_game, side, place, sequence);
            // A missing number ends the place: sequences 1, 2 and 4 list the first two, and the
            // search goes on with the next place.
            if (slot < 0) break;
            append_to_box_list(slot, sequence == 1);
        }
    }
}

int in_batting_list(int slot) {
    for (int i = 0; i < box_list_count; ++i)
        if ((box_list[static_cast<std::size_t>(i)] & ~BOX_STARTER_MARK) == slot) return 1;
    return 0;
}

// ---- texts ----

std::string batting_row_name(const TeamRecord& team, std::uint8_t list_entry, int side) {
    const int slot = list_entry & ~BOX_STARTER_MARK;
    if (slot >= BOX_LIST_SIZE || box_game == nullptr) return {};
    char name[FIELD_TEXT_BYTES] = {};
    char* end = name;
    // Substitutes are set in by one space under the starter of their place.
    if ((list_entry & BOX_STARTER_MARK) == 0) *end++ = ' ';
    end = player_full_name(team.players[0][slot], end);
    const std::uint8_t position = box_game->entered_position[side & 1][slot];
    char position_text[FORMAT_TEXT_SIZE] = {};
    if (position == ENTERED_AS_PINCH_RUNNER) {
        std::strcpy(position_text, "PR");
    } else if (position == ENTERED_AS_PINCH_HITTER) {
        std::strcpy(position_text, "PH");
    } else {
        position_name(position, position_text);
    }
    std::string text(name, static_cast<std::size_t>(end - name));
    text += " (";
    text += position_text;
    text += ")";
    // strncpy writes no closing zero when the text fills the space, so the last byte is set by
    // hand; a longer text is cut there.
    std::strncpy(name, text.c_str(), sizeof name - 1);
    name[sizeof name - 1] = '\0';
    capitalise_words_and_initials(name);
    return name;
}

// Column 0 is the name and gives 0 here, as does a slot out of range. Counters kept as two bytes
// are summed, the single ones returned as they are.
int batting_column_value(int side, int slot, int column) {
    if (box_game == nullptr || slot < 0 || slot >= BOX_LIST_SIZE) return 0;
    const BoxCounters& c = box_game->box[side & 1];
    switch (column) {
    case 1: return pair_sum(c.at_bats[slot]);
    case 2: return pair_sum(c.hits[slot]);
    case 3: return pair_sum(c.doubles[slot]);
    case 4: return pair_sum(c.triples[slot]);
    case 5: return pair_sum(c.home_runs[slot]);
    case 6: return c.runs_batted_in[slot];
    case 7: return pair_sum(c.strikeouts[slot]);
    case 8: return pair_sum(c.walks[slot]);
    case 9: return c.stolen_bases[slot];
    case 10: return c.caught_stealing[slot];
    case 11: return pair_sum(c.errors[slot]);
    case 12: return c.runs[slot];
    default: return 0;
    }
}

// Relies on the shared list for column 11, so the list has to be built for the same side before
// this is called. Other columns add up listed and unlisted slots alike.
int batting_total_value(int side, int column) {
    int total = 0;
    for (int slot = 0; slot < BOX_LIST_SIZE; ++slot) {
        // The errors total counts the listed players only: with the designated hitter the
        // pitchers' errors are left out.
        if (column == 11 && in_batting_list(slot) == 0) continue;
        total += batting_column_value(side, slot, column);
    }
    return total;
}

// Home team first, each abbreviation with its runs: a home side winning 5 to 3 reads "AAA 5, BBB
// 3". Empty until the game and both teams are set.
std::string box_title_text() {
    if (box_game == nullptr || box_home_team == nullptr || box_visiting_team == nullptr) return {};
    std::string text(field_text(box_home_team->abbreviation));
    text += " " + std::to_string(box_game->runs[1]) + ", ";
    text += std::string(field_text(box_visiting_team->abbreviation));
    text += " " + std::to_string(box_game->runs[0]);
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

// ---- what the box-score screens share ----

void copy_box_text(char* text, const std::string& from) {
    const std::size_t length = std::min<std::size_t>(from.size(), FIELD_TEXT_BYTES - 1);
    std::memcpy(text, from.data(), length);
    text[length] = '\0';
}

void set_box_options_menu() {
    // Only Print Options and Music stay.
    for (int mask : {0xfffe, 0xfff1, 0xffdf, 0xff7f}) set_options_menu_mask(mask);
}

// A range test, so it depends on the key codes from F1 to F10 being consecutive.
bool is_box_bar_key(int code) { return code >= KEY_F1 && code <= KEY_F10; }

void press_box_field(int field) {
    draw_field_highlighted(field);
    present_screen();
}

// RESULT_ACCEPT lets the screen close, since its game is gone; RESULT_STAY keeps it open after a
// failure, and the caller then draws over the message.
int delete_shown_box_score() {
    if (box_game == nullptr) return RESULT_ACCEPT;
    // The archive first: should its rewrite fail, the schedule still offers the game.
    if (delete_archived_game(static_cast<int>(box_record_index), box_archive) == 0) {
        show_message("", "THE BOX SCORE COULD NOT BE DELETED.", "", 1);
        return RESULT_STAY;
    }
    // The marks belong to the loaded universe, so they are left alone for the all-time archive or
    // with no universe loaded.
    if (box_archive != BOX_ARCHIVE_ALL_TIME && current_universe != nullptr) {
        for (LeagueRecord& league : current_universe->leagues)
            unmark_special_game_record(league, *box_game);
    }
    return RESULT_ACCEPT;
}

void save_shown_box_score() {
    if (box_game == nullptr || box_archive == BOX_ARCHIVE_ALL_TIME) return;
    if (enough_disk_space(GAME_RECORD_SIZE) == 0) {
        show_message("", "NOT ENOUGH HARD DISK SPACE", "", 1);
        return;
    }
    if (append_box_archive(*box_game) == 0) show_message("", "THE BOX SCORE COULD NOT BE SAVED.", "", 1);
}

namespace {

// F5: the target, then the whole box score; the screen is drawn again over its background
// unless the popup was left through the menu bar.
int print_from_box_screen(void (*redraw)(int mode)) {
    std::string name;
    const int result = ask_print_target(name);
    if (result == RESULT_ACCEPT || result == RESULT_STAY || is_box_bar_key(result)) {
        // Drawn before printing, so the popup is gone from the screen when the print starts. A
        // function key from the popup's menu bar counts as closing it.
        redraw(1);
        if (result == RESULT_ACCEPT) print_box_score(name);
        return RESULT_STAY;
    }
    return result;
}

} // namespace

// True means that the event was used and result is set; false leaves result as it was and the
// event to the caller.
bool box_screen_bar_event(int event, int help_topic, void (*redraw)(int mode), int& result) {
    int code = 0;
    if (event == KEY_ESC) {
        code = run_menu_bar(0);
    } else if (event == KEY_F5 || event == KEY_F10) {
        code = event;
    } else if (event == EVENT_MOUSE_DOWN && menu_title_at_mouse() != 0 && mouse_button_down() != 0) {
        code = run_menu_bar(1);
    } else {
        return false;
    }
    // F5 and F10 are tested before the range check below, which would otherwise swallow them. A
    // key press and a menu choice arrive here as the same code.
    if (code == KEY_F5) {
        result = print_from_box_screen(redraw);
    } else if (code == KEY_F10) {
        result = show_help(help_topic);
        // Mode 2 loads the picture from scratch; it is skipped when help ends with another code,
        // as the screen is then left.
        if (result == RESULT_STAY) redraw(2);
    } else if (is_box_bar_key(code)) {
        result = RESULT_STAY;
    } else {
        result = code;
    }
    return true;
}

// ---- the screen ----

namespace {

constexpr int ROW_PITCH = 14;
constexpr std::uint16_t FIRST_ROW_TOP = 95;
constexpr std::uint16_t ROW_LEFT = 26;
constexpr std::uint16_t ROW_WIDTH = 490;
constexpr std::uint16_t ROW_FILL = 126;
constexpr std::uint16_t ROW_HIGHLIGHT = 20;
constexpr std::uint16_t TOTALS_TOP = 319;
constexpr std::uint8_t TEAM_NAME_INK = 5;

constexpr int SCROLL_TOP = 110;
constexpr int SCROLL_BOTTOM = 304;
constexpr int SCROLL_X = 522;

// Twelve breaks make thirteen columns: the name, then the values that batting_column_value numbers
// 1 to 12. The rows share this one list.
constexpr std::array<std::uint16_t, BATTING_BOX_COLUMNS - 1> COLUMN_BREAKS = {
    201, 232, 263, 287, 311, 335, 366, 390, 414, 438, 462, 486};

constexpr std::size_t ROW_WORDS = 8;
constexpr std::size_t BOX_WORDS = 6;
constexpr int ROW_FIELDS = BATTING_BOX_ROWS + 1;
constexpr std::size_t FIRST_BOX_WORD = 1 + ROW_FIELDS * ROW_WORDS;
// The words run: picture, 8 for each row, 6 for each box, then the column breaks. Every row names
// BREAK_WORD as the start of its breaks, so make_words has to write as many boxes as this counts,
// or the rows would read the wrong words.
constexpr std::size_t BREAK_WORD = FIRST_BOX_WORD + (BATTING_BOX_FIELDS - ROW_FIELDS) * BOX_WORDS;
constexpr std::size_t WORD_COUNT = BREAK_WORD + COLUMN_BREAKS.size();

struct BarButton {
    std::uint16_t left, width;
    const char* label;
};
// In field order, not screen order: make_words and batting_box_field_text both count from
// BATTING_BOX_OTHER_TEAM, while DONE, the last, is the leftmost at 25.
constexpr BarButton BUTTONS[] = {{255, 110, "OTHER TEAM"}, {385, 120, "SEE PITCHERS"},
                                 {525, 90, "DELETE"},      {145, 90, "SAVE"},
                                 {25, 100, "DONE"}};

constexpr std::array<std::uint16_t, WORD_COUNT> make_words() {
    std::array<std::uint16_t, WORD_COUNT> words{};
    words[0] = BATTING_BOX_PICTURE;
    std::size_t at = 1;
    auto put = [&words, &at](std::initializer_list<std::uint16_t> values) {
        for (std::uint16_t value : values) words[at++] = value;
    };
    for (int row = 0; row < ROW_FIELDS; ++row) {
        const bool totals = row == BATTING_BOX_TOTALS;
        // The totals row keeps its own top at 319; the other rows step by 14, so row 2 starts at
        // 95 + 28 = 123.
        const auto top =
            static_cast<std::uint16_t>(totals ? TOTALS_TOP : FIRST_ROW_TOP + ROW_PITCH * row);
        put({totals ? RESTORE_COLOUR : ROW_FILL, top, ROW_LEFT, ROW_WIDTH, 13,
             totals ? RESTORE_COLOUR : ROW_HIGHLIGHT,
             static_cast<std::uint16_t>(COLUMN_BREAKS.size()), static_cast<std::uint16_t>(BREAK_WORD)});
    }
    put({RESTORE_COLOUR, 33, 200, 350, 40, RESTORE_COLOUR});
    put({RESTORE_COLOUR, 79, 26, 160, 13, RESTORE_COLOUR});
    for (const BarButton& button : BUTTONS) put({BUTTON_BAR, 451, button.left, button.width, 29, 0});
    for (std::uint16_t x : COLUMN_BREAKS) words[at++] = x;
    return words;
}
constexpr std::array<FieldEntry, BATTING_BOX_FIELDS + 1> make_fields() {
    std::array<FieldEntry, BATTING_BOX_FIELDS + 1> fields{};
    for (int field = 0; field < BATTING_BOX_FIELDS; ++field) {
        const auto f = static_cast<std::size_t>(field);
        if (field < ROW_FIELDS) {
            // Row records are 8 words long, so row 2 starts at word 17; the boxes after them are 6
            // long and count from FIRST_BOX_WORD.
            fields[f] = {FIELD_ROW, static_cast<std::uint16_t>(1 + field * ROW_WORDS)};
        } else {
            fields[f] = {field >= BATTING_BOX_OTHER_TEAM ? FIELD_BUTTON : FIELD_BOX,
                         static_cast<std::uint16_t>(FIRST_BOX_WORD + (field - ROW_FIELDS) * BOX_WORDS)};
        }
    }
    fields[BATTING_BOX_FIELDS] = {FIELD_END, 0};
    return fields;
}
std::array<std::uint16_t, WORD_COUNT> batting_words = make_words();
constexpr std::array<FieldEntry, BATTING_BOX_FIELDS + 1> batting_fields = make_fields();
std::array<std::uint8_t, BATTING_BOX_FIELDS> batting_drag_classes = {};
constexpr BackgroundEntry batting_background[] = {{BACKGROUND_IMAGE, 0}, {BACKGROUND_END, 0}};

void batting_box_field_text(int field, int column, TextStyle& style, char* text) {
    style = TextStyle{FONT_MAIN, 0, NO_SHADOW, ALIGN_CENTRE, ALIGN_CENTRE};
    text[0] = '\0';
    if (box_game == nullptr || box_team == nullptr) return;
    if (field < BATTING_BOX_ROWS) {
        const std::uint32_t index = list_first_row + static_cast<std::uint32_t>(field);
        if (index >= box_list_count) return;
        const std::uint8_t entry = box_list[index];
        if (column == 0) {
            style.alignment = ALIGN_LEFT;
            style.grid_alignment = ALIGN_LEFT;
            copy_box_text(text, batting_row_name(*box_team, entry, box_side));
        } else {
            format_number(static_cast<std::uint32_t>(
                              batting_column_value(box_side, entry & ~BOX_STARTER_MARK, column)),
                          text);
        }
    } else if (field == BATTING_BOX_TOTALS) {
        if (column > 0) format_number(static_cast<std::uint32_t>(batting_total_value(box_side, column)), text);
    } else if (field == BATTING_BOX_TITLE) {
        style.font = FONT_TITLE;
        copy_box_text(text, box_title_text());
    } else if (field == BATTING_BOX_TEAM_NAME) {
        style = TextStyle{FONT_MAIN, TEAM_NAME_INK, 0, ALIGN_LEFT, ALIGN_LEFT};
        copy_box_text(text, std::string(field_text(box_team->name)));
        upper_case_text(text);
    } else if (field >= BATTING_BOX_OTHER_TEAM && field < BATTING_BOX_FIELDS) {
        std::strcpy(text, BUTTONS[field - BATTING_BOX_OTHER_TEAM].label);
    }
}

void set_up_scroller() {
    list_scroller_setup(SCROLL_TOP, SCROLL_BOTTOM, SCROLL_X, BATTING_BOX_ROWS, box_list_count,
                        list_first_row);
}

void draw_batting_fields() {
    for (int field = 0; field < BATTING_BOX_FIELDS; ++field) draw_field(field);
}

// Mode 1 restores the stored background, mode 2 loads the picture again, and another value draws
// over what is there. With reset the list goes back to its top; without it the reader's place is
// kept.
void redraw_batting_box(int mode, bool reset) {
    set_box_options_menu();
    make_screen_current(SCREEN_BATTING_BOX);
    current_screen_number = SCREEN_BATTING_BOX;
    if (mode == 1) {
        copy_bytes(work_screen, background_screen, static_cast<std::ptrdiff_t>(SCREEN_BYTES));
    } else if (mode == 2) {
        load_screen_image(BATTING_BOX_PICTURE);
    }
    draw_status_bar();
    if (reset) {
        list_first_row = 0;
        list_thumb_percent = 0;
    }
    set_up_scroller();
    draw_batting_fields();
    selected_field = NO_FIELD;
    draw_menu_bar();
}

void redraw_batting_box_for(int mode) { redraw_batting_box(mode, mode == 2); }

void batting_box_setup(const ScreenDescriptor*, int) {
    set_box_options_menu();
    draw_status_bar();
    // Side and team are set before the list is built, as build_batting_list reads box_side.
    box_side = 1;
    box_team = box_home_team;
    build_batting_list();
    list_first_row = 0;
    list_thumb_percent = 0;
    if (box_game != nullptr) {
        set_up_scroller();
        draw_batting_fields();
    }
    selected_field = NO_FIELD;
    draw_menu_bar();
}

void switch_box_side() {
    box_side = static_cast<std::uint8_t>(1 - (box_side & 1));
    box_team = box_side == 1 ? box_home_team : box_visiting_team;
}

int batting_box_click(std::uint16_t field) {
    switch (field) {
    case BATTING_BOX_OTHER_TEAM:
        press_box_field(field);
        switch_box_side();
        build_batting_list();
        set_up_scroller();
        draw_batting_fields();
        return RESULT_STAY;
    case BATTING_BOX_SEE_PITCHERS: {
        press_box_field(field);
        const int result = show_pitching_box(box_game, box_archive, box_record_index);
        if (result != RESULT_STAY) return result;
        // box_list is not private to this screen, so it is built again after the pitching screen
        // has run.
        build_batting_list();
        redraw_batting_box(2, true);
        return RESULT_STAY;
    }
    case BATTING_BOX_DELETE: {
        press_box_field(field);
        const int result = delete_shown_box_score();
        if (result == RESULT_STAY) redraw_batting_box(1, false);
        return result;
    }
    case BATTING_BOX_SAVE:
        press_box_field(field);
        save_shown_box_score();
        redraw_batting_box(1, false);
        return RESULT_STAY;
    case BATTING_BOX_DONE:
        press_box_field(field);
        return RESULT_ACCEPT;
    default:
        break;
    }
    if (field >= SCROLL_THUMB) {
        std::uint16_t highlighted = NO_FIELD;
        list_scroll_keys(list_first_row, list_thumb_percent, field, box_list_count, 0,
                         BATTING_BOX_ROWS, SCROLL_TOP, SCROLL_BOTTOM, SCROLL_X, highlighted, 0);
        draw_batting_fields();
    }
    return RESULT_STAY;
}

int batting_box_run(int event) {
    // Run by number without a game (the developer's screen loops): nothing to show.
    if (box_game == nullptr) return RESULT_ACCEPT;
    if (event == EVENT_MOUSE_DOWN && menu_title_at_mouse() == 0) {
        event = list_scroll_mouse(list_first_row, list_thumb_percent, SCROLL_X, SCROLL_TOP,
                                  SCROLL_BOTTOM, box_list_count, BATTING_BOX_ROWS);
        // After a mouse press off the menu titles, only KEY_ENTER goes on, to be handled as a
        // click on selected_field.
        if (event != KEY_ENTER) return RESULT_STAY;
    }
    int result = RESULT_STAY;
    if (box_screen_bar_event(event, BATTING_BOX_HELP, redraw_batting_box_for, result)) return result;
    if (event == KEY_ENTER) return batting_box_click(selected_field);
    return RESULT_STAY;
}

const ScreenDescriptor batting_box_screen =
    make_screen_descriptor(batting_background, batting_fields.data(), batting_words,
                           batting_drag_classes, batting_box_setup, batting_box_field_text,
                           batting_box_run);

// The box-score state of one opened game; the pointers are cleared when it ends.
struct OpenBoxScore {
    std::unique_ptr<GameRecord> game = std::make_unique<GameRecord>();
    std::unique_ptr<TeamRecord> home = std::make_unique<TeamRecord>();
    std::unique_ptr<TeamRecord> visitors = std::make_unique<TeamRecord>();
    // This body runs before the records are freed, on early returns too, so the globals are null
    // by the time the memory goes.
    ~OpenBoxScore() {
        box_game = nullptr;
        box_home_team = nullptr;
        box_visiting_team = nullptr;
        box_team = nullptr;
    }
};

} // namespace

int show_box_score(int archive, std::uint32_t index) {
    box_archive = archive == BOX_ARCHIVE_ALL_TIME ? BOX_ARCHIVE_ALL_TIME : BOX_ARCHIVE_SPECIAL;
    box_record_index = index;
    OpenBoxScore open;
    // The range test comes first and keeps an index beyond the archive's limit from reaching the
    // read.
    if (index >= static_cast<std::uint32_t>(ARCHIVE_MAX_GAMES) ||
        !read_archived_game(*open.game, static_cast<int>(index), box_archive) ||
        game_in_current_universe(*open.game) == 0) {
        return RESULT_STAY;
    }
    const int home_slot = box_team_cache_slot(open.game->home_code);
    const int visiting_slot = box_team_cache_slot(open.game->visiting_code);
    // Private copies: the game's own team pointers are not touched.
    if (home_slot < 0 || visiting_slot < 0 || copy_cached_team(home_slot, *open.home, 255) == 0 ||
        copy_cached_team(visiting_slot, *open.visitors, 255) == 0) {
        return RESULT_STAY;
    }
    // The globals are set only once the game and both teams are loaded, and stay valid because
    // open lives until run_screen returns.
    box_game = open.game.get();
    box_home_team = open.home.get();
    box_visiting_team = open.visitors.get();
    box_team = box_home_team;
    register_box_score_screens();
    return run_screen(SCREEN_BATTING_BOX);
}

void register_box_score_screens() {
    register_screen(SCREEN_BATTING_BOX, &batting_box_screen);
    register_pitching_box_screen();
}

} // namespace vellamore
