// The box-score archive browser.
#include "statistics/getbox.h"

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
#include "model/ststrngs.h"
#include "model/universe.h"
#include "statistics/batbox.h"

namespace vellamore {

// Lists the games of two box-score archives, special and all-time, and opens, prints or deletes
// from them. box_archive_run sorts the events: a row goes through open_row to the box score, the
// toggle changes the archive, and menu and key codes end in bar_code_result. The callbacks share
// box_archive, archive_count, list_first_row and the thumb position; the count has to be taken
// before the scroller and the rows are drawn. RESULT_STAY keeps the browser open, and other codes
// are handed up as menu choices.
const char* notable_category_label(int category) {
    switch (category) {
    case 1: return "HIT FOR THE CYCLE";
    case 2: return "5 OR MORE HITS BY ONE BATTER";
    case 3: return "3 OR MORE HOMERS BY ONE BATTER";
    case 4: return "4+ STEALS";
    case 5: return "5+ RUNS SCORED";
    case 6: return "PINCH GRAND SLAM";
    case 7: return "NO HITTER";
    case 8: return "ONE HITTER";
    case 9: return "14+ STRIKEOUTS";
    case 10: return "10+  NING SHUTOUT";
    case 11: return "15+ INNING GAME";
    case 12: return "20+ RUNS BY A TEAM";
    case 13: return "SCORES FOR A TEAM";
    case 16: return "PLAYOFF GAME";
    default: return "";
    }
}

namespace {

// Also serves as a mark: draw_archive_entry compares the row's text with it to see whether a
// second line may follow.
constexpr const char* NOT_COMPATIBLE = "NOT COMPATIBLE W/ CURRENT SETUP";

std::string abbreviation_of(std::uint16_t code) {
    // The range is tested before the code is cut to a byte; otherwise 0x0105 would pass as team 5.
    // Without a universe or a league team the name is empty, and the row still shows its date and
    // score.
    if (current_universe == nullptr || code > 0xff || !is_league_team_code(static_cast<std::uint8_t>(code)))
        return {};
    const auto team_code = static_cast<std::uint8_t>(code);
    return std::string(field_text(
        league_of_code(*current_universe, team_code).team_abbreviations[team_code_index(team_code)]));
}

} // namespace

std::string archive_entry_text(const GameRecord& game) {
    ArchiveSummaryEntry summary{};
    archived_game_summary(game, summary);
    // Category 255 marks a game that does not fit the current setup, so none of the other summary
    // values are used.
    if (summary.category == 255) return NOT_COMPATIBLE;
    char date[FORMAT_TEXT_SIZE];
    format_season_date(summary.day, date);
    // The visitors come first in both parts: 5 visitor runs and 3 home runs end the line with "(5
    // - 3)".
    std::string text = std::string(date) + ", " + abbreviation_of(summary.visiting_code) + " AT " +
                       abbreviation_of(summary.home_code) + " (" +
                       std::to_string(summary.visitor_runs) + " - " +
                       std::to_string(summary.home_runs) + ")";
    // Changes just the letters a-z, so digits and punctuation from the date and the score pass
    // through.
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

namespace {

constexpr std::uint16_t ROW_FILL = 126;
constexpr std::uint16_t ROW_HIGHLIGHT = 125;
constexpr std::uint16_t CAPTION_FILL = 89;
constexpr std::uint8_t CAPTION_INK = 5;
constexpr int ROW_PITCH = 28;
constexpr int SCROLL_TOP = 128;
constexpr int SCROLL_BOTTOM = 378;
constexpr int SCROLL_X = 300;

// Six words describe a field: colour, top, left, width, height and a last colour word. One word
// for the picture stands before them all, so field 2 starts at word 1 + 2 * 6 = 13.
constexpr std::size_t FIELD_WORDS = 6;
constexpr std::array<std::uint16_t, 1 + BOX_ARCHIVE_FIELDS * FIELD_WORDS> make_words() {
    std::array<std::uint16_t, 1 + BOX_ARCHIVE_FIELDS * FIELD_WORDS> words{};
    words[0] = BOX_ARCHIVE_PICTURE;
    std::size_t at = 1;
    auto put = [&words, &at](std::initializer_list<std::uint16_t> values) {
        // There is no check on the number of values, so each call must pass exactly FIELD_WORDS of
        // them, or the fields after it shift against the offsets in make_fields.
        for (std::uint16_t value : values) words[at++] = value;
    };
    // Rows start at 113, 141, 169 and so on; a height of 27 in a pitch of 28 leaves one free pixel
    // between them.
    for (int row = 0; row < BOX_ARCHIVE_ROWS; ++row)
        put({ROW_FILL, static_cast<std::uint16_t>(113 + ROW_PITCH * row), 28, 267, 27, ROW_HIGHLIGHT});
    // The rows, the caption and the toggle must be put in the order of their field numbers,
    // because make_fields finds the words by number alone. The caption ends at 97 + 15 = 112, one
    // pixel above the first row.
    put({CAPTION_FILL, 97, 28, 267, 15, CAPTION_FILL});
    put({BUTTON_BAR, 451, 215, 210, 29, 0});
    return words;
}
constexpr std::array<FieldEntry, BOX_ARCHIVE_FIELDS + 1> make_fields() {
    std::array<FieldEntry, BOX_ARCHIVE_FIELDS + 1> fields{};
    for (int field = 0; field < BOX_ARCHIVE_FIELDS; ++field)
        fields[static_cast<std::size_t>(field)] = {
            field == BOX_ARCHIVE_TOGGLE ? FIELD_BUTTON : FIELD_BOX,
            static_cast<std::uint16_t>(1 + field * FIELD_WORDS)};
    // The extra last entry ends the table, which is why the array is one longer than the number of
    // fields.
    fields[BOX_ARCHIVE_FIELDS] = {FIELD_END, 0};
    return fields;
}
std::array<std::uint16_t, 1 + BOX_ARCHIVE_FIELDS * FIELD_WORDS> archive_words = make_words();
constexpr std::array<FieldEntry, BOX_ARCHIVE_FIELDS + 1> archive_fields = make_fields();
std::array<std::uint8_t, BOX_ARCHIVE_FIELDS> archive_drag_classes = {};
constexpr BackgroundEntry archive_background[] = {{BACKGROUND_IMAGE, 0}, {BACKGROUND_END, 0}};

// Records in the archive shown.
std::uint32_t archive_count = 0;

void draw_archive_entry(int row, std::uint32_t index, int archive) {
    auto game = std::make_unique<GameRecord>();
    // The game is read from the archive at each draw of its row; no list of entries is kept
    // between draws.
    read_archived_game(*game, static_cast<int>(index), archive);
    const TextStyle style{FONT_MAIN, 0, NO_SHADOW, ALIGN_LEFT, ALIGN_LEFT};
    const std::string first = archive_entry_text(*game);
    // The text goes straight to the screen because a row has two lines. Row 2 has its box at 169
    // and its lines at 171 and 183.
    draw_text(style, 115 + ROW_PITCH * row, 30, first.c_str());
    if (first == NOT_COMPATIBLE) return;
    ArchiveSummaryEntry summary{};
    archived_game_summary(*game, summary);
    const char* label = notable_category_label(static_cast<std::int16_t>(summary.category));
    // A category without a label gives an empty string, and the row keeps its first line alone.
    if (label[0] != '\0') draw_text(style, 127 + ROW_PITCH * row, 35, label);
    screen_redrawn = 1;
}

void box_archive_field_text(int field, int, TextStyle& style, char* text) {
    style = TextStyle{FONT_MAIN, 0, NO_SHADOW, ALIGN_CENTRE, ALIGN_LEFT};
    text[0] = '\0';
    if (field < BOX_ARCHIVE_ROWS) {
        // The row counts from the first one shown: with list_first_row at 20, row 3 is record 23.
        const std::uint32_t index = list_first_row + static_cast<std::uint32_t>(field);
        // Rows past the end stay blank. For the others text is left empty too, since
        // draw_archive_entry has done the drawing itself.
        if (index < archive_count) draw_archive_entry(field, index, box_archive);
    } else if (field == BOX_ARCHIVE_CAPTION) {
        style.ink = CAPTION_INK;
        style.shadow = 0;
        std::strcpy(text, box_archive == BOX_ARCHIVE_ALL_TIME ? "ALL TIME BOX SCORES" : "SPECIAL BOX SCORES");
    } else if (field == BOX_ARCHIVE_TOGGLE) {
        // The button names the archive it leads to, the opposite of the one in the caption.
        std::strcpy(text, box_archive == BOX_ARCHIVE_ALL_TIME ? "SEE SPECIAL BOX SCORES"
                                                              : "SEE ALL TIME BOX SCORES");
    }
}

void set_up_scroller() {
    // Takes the count and the first row as they are now, so both must be up to date before this
    // call.
    list_scroller_setup(SCROLL_TOP, SCROLL_BOTTOM, SCROLL_X, BOX_ARCHIVE_ROWS, archive_count,
                        list_first_row);
}

void draw_archive_fields() {
    for (int field = 0; field < BOX_ARCHIVE_FIELDS; ++field) draw_field(field);
}

void count_archive() {
    archive_count = static_cast<std::uint32_t>(archive_game_count(box_archive));
}

void redraw_box_archive(int mode, bool reset) {
    set_box_options_menu();
    // Another screen or dialog may have been current, so the browser's screen is made current
    // before any of its fields are drawn.
    make_screen_current(SCREEN_BOX_ARCHIVE);
    current_screen_number = SCREEN_BOX_ARCHIVE;
    if (mode == 1) {
        // Mode 1 restores the picture from the background buffer; mode 2 loads it again, as after
        // a box score or the help. Another mode would leave the picture alone.
        copy_bytes(work_screen, background_screen, static_cast<std::ptrdiff_t>(SCREEN_BYTES));
    } else if (mode == 2) {
        load_screen_image(BOX_ARCHIVE_PICTURE);
    }
    selected_field = NO_FIELD;
    draw_status_bar();
    draw_menu_bar();
    // Counted anew each time, because a deletion or a change of archive alters the number of
    // records.
    count_archive();
    if (reset) {
        list_first_row = 0;
        list_thumb_percent = 0;
    }
    // Deletions may have left the first row past the end.
    if (list_first_row >= archive_count) list_first_row = 0;
    // Comes after the count and the first row are settled, and before the rows that depend on
    // them.
    set_up_scroller();
    draw_archive_fields();
}

void box_archive_setup(const ScreenDescriptor*, int) {
    set_box_options_menu();
    draw_status_bar();
    // The browser opens on the special archive at its first record, whichever archive was shown
    // last.
    box_archive = BOX_ARCHIVE_SPECIAL;
    count_archive();
    list_first_row = 0;
    list_thumb_percent = 0;
    set_up_scroller();
    draw_archive_fields();
    selected_field = NO_FIELD;
    draw_menu_bar();
}

// A game that cannot be shown: the question, and on YES its deletion.
int offer_deletion(std::uint32_t index) {
    const int answer = ask_yes_no("THIS BOX SCORE IS NOT COMPATIBLE", "WITH THE CURRENT LEAGUE SETUP.",
                                  "WOULD YOU LIKE TO DELETE IT?", YES_NO_IMAGE);
    if (answer == RESULT_ACCEPT) {
        // A result of 0 means the deletion failed and brings the message. In both cases the list
        // is then counted and drawn again from the top.
        if (delete_archived_game(static_cast<int>(index), box_archive) == 0)
            show_message("", "THE BOX SCORE COULD NOT BE DELETED.", "", 1);
        redraw_box_archive(1, true);
        return RESULT_STAY;
    }
    // A menu code chosen inside the question leaves the browser with it.
    if (answer != RESULT_CANCEL && answer != RESULT_STAY) return answer;
    // The game stays, so the list keeps its place.
    redraw_box_archive(1, false);
    return RESULT_STAY;
}

int open_row(std::uint16_t row) {
    const std::uint32_t index = list_first_row + row;
    // A click on a blank row below the last record does nothing.
    if (index >= archive_count) return RESULT_STAY;
    press_box_field(row);
    const int result = show_box_score(box_archive, index);
    // RESULT_ACCEPT means the box score was shown and closed: the picture is loaded again and the
    // list starts at its top.
    if (result == RESULT_ACCEPT) {
        redraw_box_archive(2, true);
        return RESULT_STAY;
    }
    // RESULT_STAY means the game could not be shown, which leads to the question about deleting
    // it. Other results are menu codes and leave the browser.
    if (result == RESULT_STAY) return offer_deletion(index);
    return result;
}

int print_archive_page() {
    std::string name;
    const int result = ask_print_target(name);
    if (result == RESULT_ACCEPT || result == RESULT_STAY || is_box_bar_key(result)) {
        // The redraw comes before the printing, so the page is printed from the list and not from
        // the dialog that lay over it.
        redraw_box_archive(1, false);
        if (result == RESULT_ACCEPT) print_screen(BOX_ARCHIVE_HELP, name);
        return RESULT_STAY;
    }
    return result;
}

int bar_code_result(int code) {
    if (code == KEY_F5) return print_archive_page();
    if (code == KEY_F10) {
        const int result = show_help(BOX_ARCHIVE_HELP);
        // After the help is closed the picture has to be loaded again; a menu code chosen there
        // goes up without a redraw.
        if (result == RESULT_STAY) redraw_box_archive(2, true);
        return result;
    }
    // Bar keys not handled above are used up here, and what remains is a menu choice that ends the
    // browser.
    return is_box_bar_key(code) ? RESULT_STAY : code;
}

int box_archive_click(std::uint16_t field) {
    if (field < BOX_ARCHIVE_ROWS) return open_row(field);
    if (field == BOX_ARCHIVE_TOGGLE) {
        press_box_field(field);
        box_archive = box_archive == BOX_ARCHIVE_ALL_TIME ? BOX_ARCHIVE_SPECIAL : BOX_ARCHIVE_ALL_TIME;
        // Reset, because the old first row belongs to the other archive and may lie past the end
        // of this one.
        redraw_box_archive(1, true);
    } else if (field >= SCROLL_THUMB) {
        std::uint16_t highlighted = NO_FIELD;
        list_scroll_keys(list_first_row, list_thumb_percent, field, archive_count, 0,
                         BOX_ARCHIVE_ROWS, SCROLL_TOP, SCROLL_BOTTOM, SCROLL_X, highlighted, 0);
        // The picture need not be restored after scrolling; drawing the fields again is enough to
        // show the new rows.
        draw_archive_fields();
    }
    return RESULT_STAY;
}

int box_archive_run(int event) {
    // A press away from the menu titles goes to the scroller first, and its answer replaces the
    // event. KEY_ENTER continues as a click on selected_field; with any other answer the press is
    // finished.
    if (event == EVENT_MOUSE_DOWN && menu_title_at_mouse() == 0) {
        event = list_scroll_mouse(list_first_row, list_thumb_percent, SCROLL_X, SCROLL_TOP,
                                  SCROLL_BOTTOM, archive_count, BOX_ARCHIVE_ROWS);
        if (event != KEY_ENTER) return RESULT_STAY;
    }
    if (event == KEY_ESC) return bar_code_result(run_menu_bar(0));
    if (event == EVENT_MOUSE_DOWN && menu_title_at_mouse() != 0 && mouse_button_down() != 0)
        return bar_code_result(run_menu_bar(1));
    if (event == KEY_F5 || event == KEY_F10) return bar_code_result(event);
    if (event == KEY_ENTER) return box_archive_click(selected_field);
    return RESULT_STAY;
}

const ScreenDescriptor box_archive_screen =
    make_screen_descriptor(archive_background, archive_fields.data(), archive_words,
                           archive_drag_classes, box_archive_setup, box_archive_field_text,
                           box_archive_run);

} // namespace

void register_box_archive_screen() {
    register_screen(SCREEN_BOX_ARCHIVE, &box_archive_screen);
    // The box-score screens are registered along with the browser, since open_row hands over to
    // them.
    register_box_score_screens();
}

} // namespace vellamore
