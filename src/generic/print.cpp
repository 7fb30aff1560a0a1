// Printing a screen as text: the print-target popup, the page of a screen, and writing it.
#include "generic/print.h"

#include <array>
#include <cstring>

#include "generic/animate.h"
#include "generic/cmpload.h"
#include "generic/font.h"
#include "generic/input.h"
#include "generic/menubar2.h"
#include "generic/menus.h"
#include "generic/msgbox.h"
#include "generic/screens2.h"
#include "generic/sctrans.h"
#include "generic/system.h"
#include "generic/vga.h"
#include "generic/yesno.h"  // upper_case_text
#include "model/ststrngs.h" // edit_text_key
#include "platform/files.h"
#include "platform/printer.h"

namespace vellamore {

namespace {

// ---- the print-target popup ----

constexpr std::uint16_t CHOICE_FILL = 87;
constexpr std::uint16_t NAME_FILL = 85;
constexpr std::uint16_t NAME_HIGHLIGHT_FILL = 5;
constexpr std::uint8_t NAME_INK = 0;
constexpr std::uint8_t BUTTON_INK = 82;

enum PrintTarget : std::uint8_t { TARGET_PRINTER = 0, TARGET_FILE = 1 };

// The popup's choices live here rather than in its descriptor: ask_print_target resets both before
// the popup runs, print_run changes them, and ask_print_target reads them again after DONE.
std::uint8_t print_target = TARGET_PRINTER;
char print_name[PRINT_NAME_LENGTH + 1] = "SCREEN";

// Six words per field, in field order. print_fields refers to a field by the index of its first
// word (0, 6, 12, 18, 24), so inserting or removing a word here shifts the later indexes.
std::array<std::uint16_t, 5 * 6> print_words = {
    CHOICE_FILL,  181, 208, 27,  21, CHOICE_FILL,         // the printer
    CHOICE_FILL,  215, 208, 27,  21, CHOICE_FILL,         // the file
    NAME_FILL,    215, 335, 176, 21, NAME_HIGHLIGHT_FILL, // the file name
    BUTTON_BEVEL, 254, 240, 100, 27, 3,                   // DONE
    BUTTON_BEVEL, 254, 380, 100, 27, 3,                   // CANCEL
};
std::array<std::uint8_t, 5> print_drag_classes = {};
constexpr FieldEntry print_fields[] = {{FIELD_BOX, 0},     {FIELD_BOX, 6},     {FIELD_BOX, 12},
                                       {FIELD_BUTTON, 18}, {FIELD_BUTTON, 24}, {FIELD_END, 0}};
// With no BACKGROUND_IMAGE entry draw_screen loads no picture, so the popup is painted over what
// the calling screen left in the work screen.
constexpr BackgroundEntry kept_picture[] = {{BACKGROUND_KEEP, 0}, {BACKGROUND_END, 0}};

// The mark goes straight into the work screen; setting screen_redrawn is what makes
// screen_event_loop present it.
void draw_choice_mark() {
    const int y = print_target == TARGET_FILE ? PRINT_MARK_FILE_Y : PRINT_MARK_PRINTER_Y;
    draw_sprite_frame(SPRITE_SET_MISC2, PRINT_MARK_FRAME, y, PRINT_MARK_X, work_screen);
    screen_redrawn = 1;
}

// The setup callback that draw_screen calls. The zero bits of the five menu masks are bit 0, bits
// 1 to 3, bit 4, bit 5 and bit 7, which leaves bit 6 alone in the low byte. Nothing here undoes
// them; ask_print_target saves and restores the menu's mask.
void print_setup(const ScreenDescriptor*, int) {
    make_screen_current(SCREEN_PRINT_OPTIONS);
    // A field number left over from the calling screen could match one of the popup's fields, and
    // the first key would then act on it. With NO_FIELD, print_run falls to its default case.
    selected_field = NO_FIELD;
    // Everything of the Opt menu but "Music On/Off...F7" is off while the popup is up.
    for (int mask : {0xfffe, 0xfff1, 0xffef, 0xffdf, 0xff7f})
        set_options_menu_mask(mask);
    draw_overlay_image(PRINT_POPUP_IMAGE, PRINT_POPUP_Y, PRINT_POPUP_X, work_screen);
    for (int field = PRINT_PRINTER_FIELD; field <= PRINT_CANCEL_FIELD; ++field)
        draw_field(field);
    // The mark lies on a choice box, so it has to be drawn after the fields.
    draw_choice_mark();
    draw_menu_bar();
}

void copy_text(char* text, const char* from) {
    // strncpy writes no terminator when the source fills the whole count, so the last byte is set
    // by hand. The target must have room for FIELD_TEXT_BYTES bytes.
    std::strncpy(text, from, FIELD_TEXT_BYTES - 1);
    text[FIELD_TEXT_BYTES - 1] = '\0';
}

// The style starts out as the one for the file name, and the two buttons then change its ink and
// shadow. The choice boxes fall to the default case and keep an empty text.
void print_text_of_field(int field, int, TextStyle& style, char* text) {
    style = TextStyle{FONT_MAIN, NAME_INK, NO_SHADOW, ALIGN_LEFT, ALIGN_LEFT};
    text[0] = '\0';
    switch (field) {
    case PRINT_NAME_FIELD:
        copy_text(text, print_name);
        break;
    case PRINT_DONE_FIELD:
    case PRINT_CANCEL_FIELD:
        style.ink = BUTTON_INK;
        style.shadow = 0;
        copy_text(text, field == PRINT_DONE_FIELD ? "DONE" : "CANCEL");
        break;
    default:
        break;
    }
    // Only the copy being shown is capitalised; print_name keeps what edit_text_key stored.
    upper_case_text(text);
}

// The box that loses the choice is redrawn first, to take the old mark away, and then the mark is
// drawn at the new choice. Choosing the file therefore redraws the printer box.
void choose_target(std::uint8_t target) {
    print_target = target;
    draw_field(target == TARGET_FILE ? PRINT_PRINTER_FIELD : PRINT_FILE_FIELD);
    draw_field(PRINT_NAME_FIELD);
    draw_choice_mark();
}

// The result steers screen_event_loop: a value carrying the RESULT_STAY bit keeps the popup open,
// and any other ends it and reaches ask_print_target through run_screen.
int print_run(int event) {
    if (event == EVENT_NONE || event == EVENT_MOUSE_DOWN) {
        // The menu opens only while the pointer is on a title and the button is held. Its result
        // is passed on unchanged, so a menu choice closes the popup.
        if (menu_title_at_mouse() != 0 && mouse_button_down() != 0) return run_menu_bar(1);
        return RESULT_STAY;
    }
    if (event == KEY_ESC) return RESULT_STAY; // only DONE, CANCEL or the menu leave the popup
    // Every other event acts on the field chosen last.
    int result = RESULT_STAY;
    switch (selected_field) {
    case PRINT_PRINTER_FIELD:
        choose_target(TARGET_PRINTER);
        break;
    case PRINT_FILE_FIELD:
        choose_target(TARGET_FILE);
        break;
    case PRINT_NAME_FIELD:
        edit_text_key(print_name, event, PRINT_NAME_LENGTH);
        draw_field_highlighted(PRINT_NAME_FIELD);
        break;
    case PRINT_DONE_FIELD:
        draw_field_highlighted(PRINT_DONE_FIELD);
        result = RESULT_ACCEPT;
        break;
    case PRINT_CANCEL_FIELD:
        draw_field_highlighted(PRINT_CANCEL_FIELD);
        result = RESULT_CANCEL;
        break;
    default:
        return RESULT_STAY;
    }
    // Presented here because the loop does so only when screen_redrawn is set; the DONE or CANCEL
    // highlight thus appears before the popup closes.
    present_screen();
    return result;
}

// ---- the page ----

struct HeaderLine {
    std::uint8_t screen;
    // Used directly as an index into the grid, so it must stay below TEXT_GRID_ROWS.
    std::uint8_t row;
    // Laid down from column 0, so the leading blanks position the headings; whatever passes 79
    // characters is cut.
    const char* text;
};

// The column headers some screens print above their rows.
constexpr HeaderLine header_lines[] = {
    {0, 5, "                       EAST           W   L      %  GB   L10  STREAK HOME AWAY"},
    {0, 14, "                       CENTRAL        W   L      %  GB   L10  STREAK HOME AWAY"},
    {0, 22, "                       WEST           W   L      %  GB   L10  STREAK HOME AWAY"},
    {7, 7, "HOME PITCHER                  T ERA  V  AWAY  PITCHER           T ERA  V"},
    {7, 9, "HOME BATTERS                  B AVG  P  AWAY  BATTERS           T AVG  P"},
    {9, 5, "TODAY'S                         DU   T     IP   ERA   W-L SV  K     BB  END"},
    {9, 9, "STARTERS                        DU   T     IP   ERA   W-L SV  K     BB  END"},
    {9, 15, "LONG                            DU   T     IP   ERA   W-L SV  K     BB  END"},
    {9, 21, "SETUP                           DU   T     IP   ERA   W-L SV  K     BB  END"},
    {9, 27, "CLOSER                          DU   T     IP   ERA   W-L SV  K     BB  END"},
    {49, 6, "RETIRED PLAYERS"},
    {49, 16, "SEASON RECORDS BROKEN"},
    {49, 26, "CAREER RECORDS BROKEN"},
    {50, 10, "                     YEARS MANAGED"},
    {50, 11, "                     OVERALL RECORD"},
    {50, 13, "                     WINNING PERCENTAGE"},
    {50, 14, "                     BEST RECORD"},
    {50, 16, "                     WORST RECORD"},
    {50, 17, "                     PENNANTS WON"},
    {50, 19, "                     CAMPIONSHIPS WON"},
    {50, 20, "                     POST SEASON RECORD"},
    {50, 23, "RANK                 NAME                   SCORE"},
    {51, 5, "ACTIVE                              DU  POS B    AVG    HR   SB  FA"},
    {51, 15, "PINCH HITTER                        DU  POS B    AVG    HR   SB  FA"},
    {51, 18, "RESERVE                             DU  POS B    AVG    HR   SB  FA"},
    {52, 5, "STARTERS                           DU  POS1  POS2 B   AVG   FA1  FA2  A  R"},
    {52, 15, "BENCH                              DU  POS1  POS2 B   AVG   FA1  FA2  A  R"},
    {53, 5, "STARTERS                        DU   T     IP   ERA   W-L SV  K     BB  END"},
    {53, 11, "LONG                            DU   T     IP   ERA   W-L SV  K     BB  END"},
    {53, 19, "SETUP                           DU   T     IP   ERA   W-L SV  K     BB  END"},
    {53, 27, "CLOSER                          DU   T     IP   ERA   W-L SV  K     BB  END"},
    {54, 5, "ACTIVE                             DU   POS1  POS2 B     AB     AVG HR   SB"},
    {54, 21, "RESERVE                            DU   POS1  POS2 B     AB     AVG HR   SB"},
    {55, 5, "ACTIVE                              DU  T     IP    ERA  W-L   SV   K    BB END"},
    {55, 16, "RESERVE                             DU  T     IP    ERA  W-L   SV   K    BB END"},
    {67, 8, "MVP"},
    {67, 9, "PITCHER OF THE YEAR"},
    {67, 11, "ROOKIE OF THE YEAR"},
    {67, 12, "MANAGER OF THE YEAR"},
    {67, 14, "BATTING TITLE"},
    {67, 16, "HOME RUN TITLE"},
    {67, 17, "STOLEN BASE TITLE"},
    {67, 19, "GAMES WON"},
    {71, 7, "                          YEAR AGE  EXP B T  POS1  POS2"},
    {71, 9, "                          POS1              POS2         ARM"},
    {71, 10, "                          PUTOUTS           PUTOUTS      RANGE"},
    {71, 11, "                          ASSISTS           ASSISTS"},
    {71, 12, "                          ERRORS            ERROR"},
    {71, 15, "                          DBL PLAYS         DBL PLAYS"},
    {71, 17, "                          FLD AVG           FLD AVG"},
    {71, 18, "                          PASSED            RUNNERS CAUGHT%"},
};

// The longest text taken from one field.
constexpr int FIELD_TEXT_LIMIT = 100;

// Halving rounds down, also for negative values (a font taller than its field).
int floor_half(int value) {
    // Adding 1 before the division turns rounding towards zero into rounding down: -3 gives -((1 +
    // 3) / 2) = -2, where -3 / 2 would give -1.
    return value >= 0 ? value / 2 : -((1 - value) / 2);
}
// Positions are stored in unsigned words but may be negative: 0xFFFF is read as -1, which lets
// put_text recognise a point off the screen.
int position(std::uint16_t word) {
    return static_cast<std::int16_t>(word);
}

// Makes each row a terminated string of 79 blanks. The later writers only replace characters
// before that end.
void clear_grid(TextGrid& grid) {
    for (auto& row : grid) {
        row.fill(' ');
        row[PRINT_LINE_CHARACTERS] = '\0';
    }
}

// Runs before the fields are placed, so a field text that lands on the same cells replaces the
// heading there. The search goes on after a match because one screen may have several headings.
void write_headers(int screen_number, TextGrid& grid) {
    for (const HeaderLine& header : header_lines) {
        if (header.screen != screen_number) continue;
        auto& row = grid[header.row];
        for (int i = 0; i < PRINT_LINE_CHARACTERS && header.text[i] != '\0'; ++i) {
            row[static_cast<std::size_t>(i)] = header.text[i];
        }
    }
}

// The field numbers have this meaning on the leaders screen only. printed_field uses the test to
// widen its type filter, and print_one_text uses it to right-align the text.
bool leaders_special(int screen_number, int field) {
    return screen_number == SCREEN_LEADERS && field >= PRINT_LEADERS_FIRST_FIELD &&
           field <= PRINT_LEADERS_LAST_FIELD;
}

// Copies a text into the grid at the character cell of the pixel point (x, y): from that cell
// on, or, right-aligned, ending just before it.
void put_text(TextGrid& grid, int x, int y, const char* text, bool right_aligned) {
    if (x < 0 || y < 0) return;
    // Multiplying before dividing keeps the precision that dividing first would lose: with 34
    // rows, a point exactly halfway down the screen gives row 17.
    const int row = y * TEXT_GRID_ROWS / SCREEN_HEIGHT;
    if (row >= TEXT_GRID_ROWS) return;
    int column = x * TEXT_GRID_COLUMNS / SCREEN_WIDTH;
    const int length = static_cast<int>(strnlen(text, FIELD_TEXT_LIMIT));
    int first = 0;
    if (right_aligned) {
        column -= length;
        // A text longer than the space to its left loses its beginning. Eight characters ending
        // before column 5 give column -3, so the first 3 are skipped and the fourth lands in
        // column 0.
        if (column < 0) {
            first = -column;
            column = 0;
        }
    }
    auto& line = grid[static_cast<std::size_t>(row)];
    // Only the cells the text covers change, so where two texts overlap the later field wins.
    // Stopping before column 79 preserves the row's terminator.
    for (int i = first; i < length && column < PRINT_LINE_CHARACTERS; ++i, ++column) {
        line[static_cast<std::size_t>(column)] = text[i];
    }
}

// Asks the screen for one text and writes it where the field drawer anchors it.
void print_one_text(const ScreenDescriptor& screen, int screen_number, int field, int column,
                    const FieldGeometry& g, TextGrid& grid) {
    // Starts out empty, so a callback that writes nothing prints nothing.
    char text[FIELD_TEXT_BYTES] = {};
    TextStyle style{0, 0, 0, 0, 0};
    field_look = LOOK_NORMAL;
    screen.field_text(field, column, style, text);
    // The callback fills the buffer itself; this guarantees an end for fit_text and put_text to
    // find.
    text[FIELD_TEXT_BYTES - 1] = '\0';

    const int top = position(g.q[WORD_TOP]);
    const int height = g.type == FIELD_SPRITE_BUTTON ? 0 : g.q[WORD_HEIGHT];
    int x = position(g.q[WORD_LEFT]);
    int width = g.type == FIELD_SPRITE_BUTTON ? 0 : g.q[WORD_WIDTH];
    int y = top;
    switch (g.type) {
    case FIELD_ROW:
        // Until here x and width describe the whole row; this narrows them to the column asked
        // for. A column without a span prints nothing.
        if (!row_column_span(g, column, x, width)) return;
        // A field of height 10 and a font of height 7 give floor_half(3) = 1, so y is top + 2.
        // With height 6 and a font of 9, floor_half(-3) = -2 puts y at top - 1.
        y = top + floor_half(height - font_height(style.font)) + 1;
        break;
    case FIELD_BOX:
        y = (style.alignment & ALIGN_NO_VERTICAL_CENTRE) != 0
                ? top + 1
                : top + floor_half(height - font_height(style.font)) + 2;
        break;
    case FIELD_BUTTON:
        if (g.q[WORD_FILL] == BUTTON_BAR) {
            style.font = FONT_BUTTON;
            style.alignment = ALIGN_CENTRE;
            y = top + 10;
        } else {
            // The two heights are halved separately, and an odd field height then adds one pixel:
            // height 27 and font height 9 give 13 - 4 = 9, plus 1, so y is top + 10.
            y = top + floor_half(height) - floor_half(font_height(style.font));
            if (height % 2 == 1) ++y;
        }
        break;
    default:
        return; // sprite buttons carry no text
    }
    // The anchor depends on the field and the alignment, not on the text's length. For x = 100 and
    // width = 50 it is 103 on the left, 146 on the right and 125 in the centre.
    int anchor = x + 3;
    switch (style.alignment & ALIGN_MASK) {
    case ALIGN_RIGHT:
        anchor = x + width - 4;
        break;
    case ALIGN_CENTRE:
        anchor = x + floor_half(width);
        break;
    default:
        break;
    }
    fit_text(style, width, text);
    put_text(grid, anchor, y, text, leaders_special(screen_number, field));
}

// Buttons normally stay off the page. The leaders fields pass with any type but 0, though
// print_one_text still drops the types it has no anchor for.
bool printed_field(int screen_number, int field, std::uint16_t type) {
    if (leaders_special(screen_number, field)) return type != 0;
    return type == FIELD_ROW || type == FIELD_BOX;
}

// ---- writing ----

constexpr const char* PRINTER_NOT_READY[3] = {
    "YOUR PRINTER IS NOT RESPONDING.", "PLEASE, CHECK THE PRINTER", "CONNECTED TO THE LPT1 PORT."};

// The host is asked only after printer_ready has returned 1; both must agree.
bool printer_answers() {
    return printer_ready() == 1 && host::printer_online();
}

// A printer that does not answer is reported before anything is sent, and a failed send gets a
// message of its own. Either way the result is 0.
int print_to_printer(const std::string& page) {
    if (!printer_answers()) {
        show_message(PRINTER_NOT_READY[0], PRINTER_NOT_READY[1], PRINTER_NOT_READY[2], 1);
        return 0;
    }
    if (!host::print_text(page)) {
        show_message("THE PAGE COULD NOT BE SENT", "TO THE PRINTER.", "NOTHING WAS PRINTED.", 1);
        return 0;
    }
    return 1;
}

int print_to_file(std::string_view name, const std::string& page) {
    std::string path(name);
    path += PRINT_FILE_EXTENSION;
    // Only a plain name of 1 to 8 letters and digits in the current directory is written: a
    // blank typed into the name, or a caller's name with a path in it, writes nothing.
    if (!host::is_valid_file_stem(name) ||
        !host::write_file_atomic(path, page.data(), page.size())) {
        // upper_case_text changes its argument in place, so the message works on a copy of the
        // path.
        std::string shown = path;
        upper_case_text(shown.data());
        show_message("UNABLE TO WRITE THE FILE", shown.c_str(), "NOTHING WAS PRINTED.", 1);
        return 0;
    }
    return 1;
}

// A plain range test, which relies on the codes from KEY_F1 to KEY_F10 being consecutive.
bool is_bar_key_code(int result) {
    return result >= KEY_F1 && result <= KEY_F10;
}

} // namespace

const ScreenDescriptor print_options_screen =
    make_screen_descriptor(kept_picture, print_fields, print_words, print_drag_classes, print_setup,
                           print_text_of_field, print_run);

void register_print_screen() {
    register_screen(SCREEN_PRINT_OPTIONS, &print_options_screen);
}

int ask_print_target(std::string& name) {
    print_target = TARGET_PRINTER;
    std::strcpy(print_name, DEFAULT_PRINT_NAME);
    if (screen_descriptor(SCREEN_PRINT_OPTIONS) == nullptr) register_print_screen();
    // The popup restricts the Opt menu; the calling screen gets its own menu back.
    const std::uint32_t options_mask = menu_records[MENU_OPT].enable_mask;
    int result = run_screen(SCREEN_PRINT_OPTIONS);
    // Done ahead of the returns below, so DONE, CANCEL and a menu choice all restore the mask.
    menu_records[MENU_OPT].enable_mask = options_mask;
    if (result == RESULT_CANCEL) return RESULT_STAY;
    if (result != RESULT_ACCEPT) return result;
    if (print_target == TARGET_FILE) {
        name = print_name[0] != '\0' ? print_name : DEFAULT_PRINT_NAME;
    } else {
        name.clear();
    }
    return RESULT_ACCEPT;
}

TextGrid build_print_grid(int screen_number, const ScreenDescriptor* screen) {
    TextGrid grid;
    clear_grid(grid);
    write_headers(screen_number, grid);
    if (screen == nullptr || screen->field_text == nullptr) return grid;
    FieldGeometry g;
    // The walk ends when descriptor_field returns false. Skipped fields still count, so the number
    // handed to field_text remains the field's index in the descriptor.
    for (int field = 0; descriptor_field(screen, field, g); ++field) {
        if (!printed_field(screen_number, field, g.type)) continue;
        // A row with n breaks has n + 1 columns: 3 breaks ask for columns 0 to 3. Other types are
        // asked once, as column 0.
        const int columns = g.type == FIELD_ROW ? g.q[WORD_BREAK_COUNT] + 1 : 1;
        for (int column = 0; column < columns; ++column) {
            print_one_text(*screen, screen_number, field, column, g, grid);
        }
    }
    return grid;
}

std::string print_grid_text(const TextGrid& grid) {
    std::string page;
    // A line takes 79 characters, a blank and a line end, 81 in all, so 34 rows need 2754 bytes
    // and the page is built without growing.
    page.reserve(TEXT_GRID_ROWS * (TEXT_GRID_COLUMNS + 1));
    for (const auto& row : grid) {
        page.append(row.data(), PRINT_LINE_CHARACTERS);
        page += " \n";
    }
    return page;
}

// The fields come from current_screen, while screen_number only selects the headings and the
// leaders rule. The caller's descriptor must therefore be current, which
// print_current_screen_dialog sees to after its popup.
int print_screen(int screen_number, std::string_view name) {
    const std::string page = print_grid_text(build_print_grid(screen_number, current_screen));
    return name.empty() ? print_to_printer(page) : print_to_file(name, page);
}

int print_text_appending(std::string_view name, const std::string& text) {
    if (name.empty()) return print_to_printer(text);
    std::string path(name);
    path += ".txt";
    // The same rule as a screen's page: a plain name of 1 to 8 letters and digits.
    if (!host::is_valid_file_stem(name) || !host::append_file(path, text.data(), text.size())) {
        std::string shown = path;
        upper_case_text(shown.data());
        show_message("UNABLE TO WRITE THE FILE", shown.c_str(), "NOTHING WAS PRINTED.", 1);
        return 0;
    }
    return 1;
}

int print_current_screen_dialog(int screen_number, int* menu_code) {
    if (menu_code != nullptr) *menu_code = RESULT_STAY;
    // Saved before the popup runs, because run_screen leaves both on the popup and the page would
    // otherwise be built from the popup's own fields.
    const ScreenDescriptor* caller = current_screen;
    const std::uint8_t caller_number = current_screen_number;
    std::string name;
    const int result = ask_print_target(name);
    // The popup made itself current: the page is the caller's.
    set_current_descriptor(caller);
    current_screen_number = caller_number;
    // The return value is not needed: a failure has already shown its message, and the caller
    // redraws either way.
    if (result == RESULT_ACCEPT) print_screen(screen_number, name);
    // RESULT_STAY stands for CANCEL here. A bar key code such as 575 does not count as leaving
    // either, so both go on to the clean-up below and return 1.
    const bool left_through_menu =
        result != RESULT_ACCEPT && result != RESULT_STAY && !is_bar_key_code(result);
    if (left_through_menu && menu_code != nullptr) {
        *menu_code = result;
        return 0;
    }
    // The copy needs both buffers. It removes the popup's pixels from the work screen, and the
    // full transfer is requested because the change is not limited to one field.
    if (work_screen != nullptr && background_screen != nullptr) {
        copy_bytes(work_screen, background_screen, static_cast<std::ptrdiff_t>(SCREEN_BYTES));
        request_full_transfer();
    }
    return 1;
}

} // namespace vellamore
