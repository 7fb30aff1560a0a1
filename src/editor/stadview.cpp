// The stadium view and the stadium chooser.
#include "editor/stadview.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

#include "generic/cmpload.h"
#include "generic/cursor.h"
#include "generic/help.h"
#include "generic/input.h"
#include "generic/menubar2.h"
#include "generic/menus.h"
#include "generic/msgbox.h"
#include "generic/screens2.h"
#include "generic/scrolbar.h"
#include "generic/sctrans.h"
#include "generic/svgac.h"
#include "generic/vga.h"
#include "generic/yesno.h"
#include "model/datapath.h"
#include "model/fixed_text.h"
#include "model/stload.h"
#include "platform/files.h"

namespace vellamore {

// Set by view_setup and move_window and read by draw_window. redraw_view_with_palette leaves it
// alone, so coming back from help or from the chooser without a choice shows the same part of the
// park.
ViewOrigin view_origin;

namespace {

// ---- The stadium view ----

std::vector<std::uint8_t> panorama;
// Carries a choice out of the event handler: new_stadium_pressed sets it, the screen ends with
// RESULT_ACCEPT, and view_stadium's loop loads whatever it then names.
std::string viewed_key;
// Living at namespace scope, it keeps the pointer given to set_stadium_palette_file valid after
// view_stadium returns, until the next assignment.
std::string palette_name;
// 0 from view_setup until the first event, so the hint appears once per run of the screen, and
// again for a newly chosen park.
std::uint8_t hint_shown = 0;
// A press moves the window once; the next move waits for the button's release.
bool press_used = false;

// The pointer shown while a panorama is read.
constexpr int BUSY_POINTER = 7;
// A key is at most 8 characters; a longer text is no key.
constexpr std::size_t STADIUM_KEY_TEXT = 20;
// A click at exactly this screen point leaves the window where it is; view_origin_after_click
// moves it by the click's distance from here.
constexpr int VIEW_CENTRE_X = 320;
constexpr int VIEW_CENTRE_Y = 237;
// The window's last screen row, 27 + 424 - 1; a press below it does not move the window.
constexpr int VIEW_CLICK_BOTTOM = 450;

constexpr std::size_t FIELD_WORDS = 6;
// Word 0 is the picture number; the six words of each button follow, from word 1 and from word 7.
std::array<std::uint16_t, 1 + 2 * FIELD_WORDS> view_words = {
    STADIUM_VIEW_PICTURE,
    BUTTON_BAR, 451, 450, 120, 29, 0, // DONE
    BUTTON_BAR, 451, 70, 120, 29, 0,  // NEW STADIUM
};
// An entry's place in this table is its field number, so the order must agree with
// STADIUM_VIEW_DONE (0) and STADIUM_VIEW_NEW_STADIUM (1).
constexpr FieldEntry view_fields[] = {{FIELD_BUTTON, 1}, {FIELD_BUTTON, 1 + FIELD_WORDS}, {FIELD_END, 0}};
std::array<std::uint8_t, 2> view_drag_classes = {};
constexpr BackgroundEntry view_background[] = {{BACKGROUND_IMAGE, 0}, {BACKGROUND_END, 0}};

// Across the five masks, bits 0 to 5 and bit 7 are cleared; bit 6 and the high byte stay set in
// each.
void restrict_options_menu() {
    for (int mask : {0xfffe, 0xfff1, 0xffef, 0xffdf, 0xff7f}) set_options_menu_mask(mask);
}

// Copies the visible part of the panorama into work_screen and marks it dirty, without presenting
// it. view_origin must already lie within 0..VIEW_MAX_TOP and 0..VIEW_MAX_LEFT, because nothing
// here clips it.
void draw_window() {
    // view_stadium empties the vector when it ends; copying from it then would read outside its
    // storage.
    if (panorama.size() != PANORAMA_SIZE) return;
    // The source is the panorama's height, not the screen's.
    move_rect(work_screen, panorama.data(), view_origin.left, view_origin.top, SCREEN_WIDTH,
              PANORAMA_WIDTH, 0, VIEW_TOP_ROW, VIEW_WIDTH, VIEW_HEIGHT, SCREEN_HEIGHT, PANORAMA_HEIGHT);
    // Here the row comes before the column and the height before the width, the reverse of the
    // move_rect call above.
    add_dirty_rect(VIEW_TOP_ROW, 0, VIEW_HEIGHT, VIEW_WIDTH);
    screen_redrawn = 1;
}

void draw_view() {
    draw_status_bar();
    draw_field(STADIUM_VIEW_DONE);
    draw_field(STADIUM_VIEW_NEW_STADIUM);
    draw_window();
    draw_menu_bar();
}

// Resets all the state of one run. view_stadium runs the screen again for each chosen park, so
// every park starts at its top left corner.
void view_setup(const ScreenDescriptor*, int) {
    hint_shown = 0;
    press_used = false;
    draw_status_bar();
    selected_field = NO_FIELD;
    restrict_options_menu();
    draw_field(STADIUM_VIEW_DONE);
    draw_field(STADIUM_VIEW_NEW_STADIUM);
    draw_menu_bar();
    // Must come before draw_window, or a new park would first appear at the place where the last
    // one was left.
    view_origin = ViewOrigin{};
    draw_window();
}

void view_text(int field, int, TextStyle& style, char* text) {
    style = TextStyle{FONT_MAIN, 0, NO_SHADOW, ALIGN_CENTRE, ALIGN_CENTRE};
    std::strcpy(text, field == STADIUM_VIEW_DONE ? "DONE" : "NEW STADIUM");
}

// Rebuilds the whole screen after help or the chooser has replaced its palette and picture. The
// picture is loaded before draw_view because the buttons and the window are drawn over it.
void redraw_view_with_palette() {
    forget_palette_group();
    load_screen_palette(SCREEN_STADIUM_VIEW);
    make_screen_current(SCREEN_STADIUM_VIEW);
    load_screen_image(STADIUM_VIEW_PICTURE);
    selected_field = NO_FIELD;
    restrict_options_menu();
    draw_view();
    present_screen();
    fade_in(0);
}

// RESULT_STAY means the view goes on and must be rebuilt; any other code ends this screen too, so
// it is passed up without a redraw.
int view_help() {
    const int result = show_help(SCREEN_STADIUM_VIEW);
    if (result == RESULT_STAY) redraw_view_with_palette();
    return result;
}

// Turns a menu code into this screen's result: F1 to F6 are swallowed, F10 opens the help here,
// and the rest is returned for view_stadium's caller. The range test needs the key codes F1 to F6
// to be consecutive.
int view_menu_result(int code) {
    if (code >= KEY_F1 && code <= KEY_F6) return RESULT_STAY;
    if (code == KEY_F10) return view_help();
    return code;
}

// Works on a copy of the key, so viewed_key changes only on RESULT_ACCEPT. That result also ends
// the view, which makes view_stadium load the new park; RESULT_STAY rebuilds the present one.
int new_stadium_pressed() {
    draw_field_highlighted(STADIUM_VIEW_NEW_STADIUM);
    present_screen();
    std::string key = viewed_key;
    const int result = choose_stadium(key);
    if (result == RESULT_ACCEPT) {
        viewed_key = key;
        return RESULT_ACCEPT;
    }
    if (result == RESULT_STAY) redraw_view_with_palette();
    return result;
}

void move_window(int x, int y) {
    view_origin = view_origin_after_click(view_origin, x, y);
    draw_window();
    present_screen();
}

int view_event(int event) {
    // The first event of a run brings up the hint and is then still handled below. The message
    // covered the screen, hence the full redraw.
    if (hint_shown == 0) {
        hint_shown = 1;
        show_message("TO VIEW THE STADIUM, POSITION THE", "PLATE CURSOR ON THE STADIUM AND",
                     "CLICK THE MOUSE.", 1);
        draw_view();
        // The key or click that closed the message is not a click on the panorama.
        press_used = mouse_state.buttons != 0;
    }
    // A release must be seen before the next press counts; while the button is held, repeated
    // mouse-down events leave the window still.
    if (mouse_state.buttons == 0) press_used = false;
    switch (event) {
    case KEY_ENTER:
        if (selected_field == STADIUM_VIEW_DONE) {
            draw_field_highlighted(STADIUM_VIEW_DONE);
            present_screen();
            // view_stadium turns this into RESULT_STAY for its own caller.
            return RESULT_CANCEL;
        }
        if (selected_field == STADIUM_VIEW_NEW_STADIUM) return new_stadium_pressed();
        return RESULT_STAY;
    case EVENT_MOUSE_DOWN:
        // Menu titles are tested before the panorama, so opening a menu does not also move the
        // window.
        if (menu_title_at_mouse() != 0 && mouse_button_down() != 0)
            return view_menu_result(run_menu_bar(1));
        if (!press_used && mouse_state.mouse_y <= VIEW_CLICK_BOTTOM) {
            press_used = true;
            move_window(mouse_state.mouse_x, mouse_state.mouse_y);
        }
        return RESULT_STAY;
    case KEY_ESC: return view_menu_result(run_menu_bar(0));
    case KEY_F10: return view_help();
    default: return RESULT_STAY;
    }
}

const ScreenDescriptor stadium_view_screen = make_screen_descriptor(
    view_background, view_fields, view_words, view_drag_classes, view_setup, view_text, view_event);

void tell_no_view() { show_message("THERE IS NO VIEW OF", "THIS STADIUM.", "", 1); }

// ---- The stadium chooser ----

std::vector<ChooserStadium> chooser_list;
// 255 stands for no choice. The configuration list holds at most 28 entries, so its indexes 0 to
// 27 fit the byte and cannot be mistaken for it.
std::uint8_t chooser_selection = 255;
constexpr int CHOOSER_SCROLL_X = 445;
constexpr int CHOOSER_SCROLL_TOP = 155;
constexpr int CHOOSER_SCROLL_BOTTOM = 255;
// The caption is the field after the rows, number 10, so any field number below CHOOSER_ROWS is a
// list row.
constexpr int CHOOSER_CAPTION = CHOOSER_ROWS;
constexpr int CHOOSER_FIELDS = CHOOSER_ROWS + 1;

// Lays out the overlay number, then six words per field. Row r starts at word 1 + 6r and its
// second word is 140 + 14r, from 140 for row 0 to 266 for row 9; the caption starts at word 61.
constexpr std::array<std::uint16_t, 1 + CHOOSER_FIELDS * FIELD_WORDS> make_chooser_words() {
    std::array<std::uint16_t, 1 + CHOOSER_FIELDS * FIELD_WORDS> words{};
    words[0] = SELECT_STADIUM_OVERLAY;
    for (int row = 0; row < CHOOSER_ROWS; ++row) {
        const std::size_t at = 1 + static_cast<std::size_t>(row) * FIELD_WORDS;
        const std::uint16_t geometry[FIELD_WORDS] = {125, static_cast<std::uint16_t>(140 + 14 * row), 250, 183, 13, 127};
        for (std::size_t i = 0; i < FIELD_WORDS; ++i) words[at + i] = geometry[i];
    }
    const std::size_t at = 1 + static_cast<std::size_t>(CHOOSER_CAPTION) * FIELD_WORDS;
    const std::uint16_t caption[FIELD_WORDS] = {BUTTON_PLAIN, 116, 250, 183, 14, 1};
    for (std::size_t i = 0; i < FIELD_WORDS; ++i) words[at + i] = caption[i];
    return words;
}
// Entry f points at word 1 + 6f, matching make_chooser_words: row 3 at word 19, the caption at
// word 61. The two functions must change together.
constexpr std::array<FieldEntry, CHOOSER_FIELDS + 1> make_chooser_fields() {
    std::array<FieldEntry, CHOOSER_FIELDS + 1> fields{};
    for (int field = 0; field < CHOOSER_FIELDS; ++field)
        fields[static_cast<std::size_t>(field)] = {field == CHOOSER_CAPTION ? FIELD_BUTTON : FIELD_BOX,
                                                   static_cast<std::uint16_t>(1 + field * FIELD_WORDS)};
    fields[CHOOSER_FIELDS] = {FIELD_END, 0};
    return fields;
}
std::array<std::uint16_t, 1 + CHOOSER_FIELDS * FIELD_WORDS> chooser_words = make_chooser_words();
constexpr std::array<FieldEntry, CHOOSER_FIELDS + 1> chooser_fields = make_chooser_fields();
std::array<std::uint8_t, CHOOSER_FIELDS> chooser_drag_classes = {};
constexpr BackgroundEntry chooser_background[] = {{BACKGROUND_KEEP, 0}, {BACKGROUND_END, 0}};

std::uint32_t chooser_count() { return static_cast<std::uint32_t>(chooser_list.size()); }

void draw_chooser_fields() {
    for (int field = 0; field < CHOOSER_FIELDS; ++field) draw_field(field);
}

// The list the import popup shows instead of the configurations (set while it runs).
const std::vector<ChooserStadium>* import_entries = nullptr;

// Serves both chooser screens; import_entries decides which list is shown. The list must be filled
// before the scroller is set up, because its length is passed there.
void chooser_setup(const ScreenDescriptor*, int) {
    chooser_selection = 255;
    set_help_menu_mask(0xfffd);
    restrict_options_menu();
    draw_overlay_image(SELECT_STADIUM_OVERLAY, 90, 190, work_screen);
    add_dirty_rect(90, 190, 250, 300);
    // A copy in both cases, so chooser_selection can still be looked up here after the popup has
    // ended and import_entries is null again.
    chooser_list = import_entries != nullptr ? *import_entries : list_chooser_stadiums();
    list_first_row = 0;
    list_thumb_percent = 0;
    list_scroller_setup(CHOOSER_SCROLL_TOP, CHOOSER_SCROLL_BOTTOM, CHOOSER_SCROLL_X, CHOOSER_ROWS,
                        chooser_count(), 0);
    draw_chooser_fields();
    draw_menu_bar();
}

void chooser_text(int field, int, TextStyle& style, char* text) {
    style = TextStyle{FONT_MAIN, 0, NO_SHADOW, ALIGN_CENTRE, ALIGN_CENTRE};
    text[0] = '\0';
    if (field == CHOOSER_CAPTION) {
        style.ink = 6;
        style.shadow = 0;
        std::strcpy(text, "Select a Stadium");
        return;
    }
    // With list_first_row 5, row 3 shows entry 8. A negative field would wrap to a huge index, but
    // the next test turns it away before use.
    const std::uint32_t index = list_first_row + static_cast<std::uint32_t>(field);
    if (field < 0 || field >= CHOOSER_ROWS || index >= chooser_count()) return;
    const std::string& name = chooser_list[index].name;
    // A longer name is cut to leave room for the terminating zero.
    const std::size_t length = std::min<std::size_t>(name.size(), FIELD_TEXT_BYTES - 1);
    std::memcpy(text, name.data(), length);
    text[length] = '\0';
    upper_case_text(text);
}

// Unlike the view, the chooser ignores F10 instead of opening help, and it lets F6 through.
int chooser_menu_result(int code) {
    if ((code >= KEY_F1 && code <= KEY_F5) || code == KEY_F10) return RESULT_STAY;
    return code;
}

int chooser_event(int event) {
    // The scroll bar gets a press first and its answer replaces the event for the tests below. A
    // press on a menu title skips this, so the menu branch still sees it.
    if (event == EVENT_MOUSE_DOWN && menu_title_at_mouse() == 0) {
        event = list_scroll_mouse(list_first_row, list_thumb_percent, CHOOSER_SCROLL_X,
                                  CHOOSER_SCROLL_TOP, CHOOSER_SCROLL_BOTTOM, chooser_count(),
                                  CHOOSER_ROWS);
    }
    int result = RESULT_STAY;
    // EVENT_NONE is accepted too: a button held over a title opens the menu even when no press
    // event arrives.
    if ((event == EVENT_NONE || event == EVENT_MOUSE_DOWN) && menu_title_at_mouse() != 0 &&
        mouse_button_down() != 0) {
        result = chooser_menu_result(run_menu_bar(1));
    } else if (event == KEY_ESC) {
        result = chooser_menu_result(run_menu_bar(0));
    } else if (event == KEY_ENTER && selected_field < CHOOSER_ROWS) {
        draw_field_highlighted(selected_field);
        present_screen();
        // An empty row past the end of the list fails the test below, and the popup stays open.
        const std::uint32_t index = list_first_row + selected_field;
        // A row without a key (a ballpark the list names but cannot import) is not chosen.
        if (index < chooser_count() && !chooser_list[index].key.empty()) {
            chooser_selection = static_cast<std::uint8_t>(index);
            result = RESULT_ACCEPT;
        }
    } else if (event == KEY_ENTER && selected_field >= SCROLL_THUMB) {
        std::uint16_t highlighted = NO_FIELD;
        list_scroll_keys(list_first_row, list_thumb_percent, selected_field, chooser_count(), 0,
                         CHOOSER_ROWS, CHOOSER_SCROLL_TOP, CHOOSER_SCROLL_BOTTOM, CHOOSER_SCROLL_X,
                         highlighted, 0);
    }
    // Scrolling may have changed list_first_row, so the rows are drawn again while the popup
    // stays. On leaving, the help menu bit that chooser_setup cleared is set again.
    if (result == RESULT_STAY) draw_chooser_fields();
    else set_help_menu_mask(0xffff);
    return result;
}

const ScreenDescriptor select_stadium_screen =
    make_screen_descriptor(chooser_background, chooser_fields.data(), chooser_words,
                           chooser_drag_classes, chooser_setup, chooser_text, chooser_event);

} // namespace

// From origin 0,0 a click at x 600, y 400 gives left 280 and top 163. From top 500 the same click
// would give 663, which is held at VIEW_MAX_TOP, 512.
ViewOrigin view_origin_after_click(ViewOrigin origin, int x, int y) {
    origin.top = std::clamp(origin.top + y - VIEW_CENTRE_Y, 0, VIEW_MAX_TOP);
    origin.left = std::clamp(origin.left + x - VIEW_CENTRE_X, 0, VIEW_MAX_LEFT);
    return origin;
}

std::string panorama_path(const std::string& key, bool under_data_prefix) {
    return (under_data_prefix ? data_path() : std::string()) + "sdms35\\hires\\" + key + ".sdm";
}

std::string panorama_palette_path(const std::string& key) { return "extras35\\" + key + ".pal"; }

// Reads into a buffer of its own and swaps it in only on success, so a failure leaves `pixels` as
// it was. view_stadium depends on this to go on showing the earlier park.
bool read_panorama(const std::string& key, std::vector<std::uint8_t>& pixels) {
    if (!host::is_valid_file_stem(key) || !host::file_exists(panorama_palette_path(key))) return false;
    std::vector<std::uint8_t> read(PANORAMA_SIZE);
    // A file of another size is no panorama: a short one would leave part of the window blank.
    for (bool prefix : {true, false}) {
        const std::string path = panorama_path(key, prefix);
        if (host::file_size(path) == PANORAMA_SIZE && host::read_exact(path, read.data(), PANORAMA_SIZE)) {
            pixels.swap(read);
            return true;
        }
    }
    return false;
}

int view_stadium(const char* key) {
    // At most 20 characters are looked at, so a key without a terminating zero is not read
    // further. A null key becomes an empty one.
    viewed_key = key != nullptr ? std::string(key, strnlen(key, STADIUM_KEY_TEXT)) : std::string();
    std::string shown_key;
    int result = RESULT_CANCEL;
    // One pass per park: load it, name its palette, run the screen. RESULT_ACCEPT means that NEW
    // STADIUM put another key into viewed_key.
    do {
        set_cursor_image(BUSY_POINTER, 1);
        if (!read_panorama(viewed_key, panorama)) {
            set_cursor_image(CURSOR_ARROW, 1);
            tell_no_view();
            // This can happen on the first pass only; result is still RESULT_CANCEL then, so the
            // function returns RESULT_STAY.
            if (shown_key.empty()) break; // nothing to go back to
            viewed_key = shown_key;       // the park seen before stays
        }
        shown_key = viewed_key;
        palette_name = viewed_key + ".pal";
        set_stadium_palette_file(palette_name.c_str());
        set_cursor_image(CURSOR_ARROW, 1);
        result = run_screen(SCREEN_STADIUM_VIEW);
    } while (result == RESULT_ACCEPT);
    // clear alone would keep the storage of 2,074,176 bytes; shrink_to_fit asks for it to be
    // released.
    panorama.clear();
    panorama.shrink_to_fit();
    return result == RESULT_CANCEL ? RESULT_STAY : result;
}

std::vector<ChooserStadium> list_chooser_stadiums() {
    std::vector<ChooserStadium> list;
    const std::string directory = data_path() + "sdms35\\";
    for (const std::string& file : host::list_matching(directory + "*.cfg")) {
        if (list.size() >= CHOOSER_MAX_STADIUMS) break;
        // ".cfg" takes four characters, so a name this short would leave no key.
        if (file.size() <= 4) continue;
        const std::string key = file.substr(0, file.size() - 4);
        if (!host::is_valid_file_stem(key)) continue;
        StadiumConfigRecord record;
        if (!host::read_exact(directory + file, &record, sizeof record)) continue;
        // The key comes from the file name, not from the record, so two configurations with the
        // same name remain distinct.
        list.push_back({std::string(field_text(record.name)), key});
    }
    return list;
}

// The index test also rejects 255, the value meaning no choice, before the list is read.
int choose_stadium(std::string& key) {
    const int result = run_screen(SCREEN_SELECT_STADIUM);
    if (result == RESULT_ACCEPT && chooser_selection < chooser_list.size())
        key = chooser_list[chooser_selection].key;
    return result;
}

int choose_import_stadium(const std::vector<ChooserStadium>& entries, std::string& key) {
    // Set only around run_screen: if it stayed set, the next choose_stadium would list these
    // entries instead of the configurations.
    import_entries = &entries;
    const int result = run_screen(SCREEN_IMPORT_STADIUM);
    import_entries = nullptr;
    if (result == RESULT_ACCEPT && chooser_selection < chooser_list.size())
        key = chooser_list[chooser_selection].key;
    return result;
}

void register_stadium_view_screens() {
    register_screen(SCREEN_STADIUM_VIEW, &stadium_view_screen);
    register_screen(SCREEN_SELECT_STADIUM, &select_stadium_screen);
    register_screen(SCREEN_IMPORT_STADIUM, &select_stadium_screen);
}

} // namespace vellamore
