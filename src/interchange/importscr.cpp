/*
 * Runs the import screen: a drive click fills import_list from the drive's root, a row click opens
 * a directory in place or selects a file, and the IMPORT button detects the kind of the selected
 * file and runs its importer. Entries are DOS-style paths, turned into host paths only when the
 * disk is touched. Rows, selection and scroller meet through list_first_row: entry index =
 * list_first_row + row. The selection is an index into the list, so it has to be dropped before
 * entries are inserted or removed. The list is emptied when the screen opens and again when it is
 * left.
 */
#include "interchange/importscr.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "generic/cursor.h"
#include "generic/input.h"
#include "generic/menubar2.h"
#include "generic/msgbox.h"
#include "generic/screens2.h"
#include "generic/scrolbar.h"
#include "generic/sctrans.h"
#include "generic/vga.h"
#include "generic/yesno.h"
#include "interchange/importdispatch.h"
#include "interchange/importkind.h"
#include "platform/files.h"
#include "season/fieldlist.h"

namespace vellamore {

std::vector<std::string> import_list;
std::uint8_t import_drive = IMPORT_NO_DRIVE;

namespace {

constexpr int SCROLL_X = 360;
constexpr int SCROLL_TOP = 270;
constexpr int SCROLL_BOTTOM = 368;
constexpr std::uint16_t ROW_FILL = 121;
constexpr std::uint16_t ROW_HIGHLIGHT = 120;
constexpr std::uint16_t DRIVE_FILL = 87;
constexpr std::uint16_t DRIVE_HIGHLIGHT = 85;
constexpr std::uint8_t DRIVE_INK = 82;
constexpr std::uint8_t LABEL_INK = 18;
constexpr std::uint8_t NO_ROW = 255;
constexpr int NO_ENTRY = -1;

// Redraw modes: the fields over the picture as it is, over the background copy, or over the
// picture loaded again.
constexpr int REDRAW_FIELDS = 0;
[[maybe_unused]] constexpr int REDRAW_FROM_BACKGROUND = 1;
constexpr int REDRAW_RELOAD_PICTURE = 2;

constexpr std::array<std::string_view, 4> label_texts = {"Vellamore", "Pastera", "Tallyhub.",
                                                         "Text File"};
constexpr char drive_letters[IMPORT_DRIVES] = {'c', 'd', 'e', 'f'};

using ImportFields = FieldList<1 + IMPORT_FIELDS * 6, IMPORT_FIELDS>;

// The order of the calls gives the fields their numbers: rows, drives, button, labels. It must
// agree with the IMPORT_FIRST_... and IMPORT_BUTTON_FIELD constants that import_text and
// import_click test against.
ImportFields make_import_fields() {
    ImportFields list(IMPORT_PICTURE);
    // Rows are 14 apart and 13 high, so row 3 starts at y 246 + 42 = 288.
    for (int row = 0; row < IMPORT_ROWS; ++row)
        list.box(15, 246 + 14 * row, 337, 13, ROW_FILL, ROW_HIGHLIGHT);
    for (int drive = 0; drive < IMPORT_DRIVES; ++drive)
        list.box(52 + 41 * drive, 187, 21, 22, DRIVE_FILL, DRIVE_HIGHLIGHT);
    list.button(BUTTON_BAR, 270, 451, 100, 29, 0);
    constexpr int label_left[4] = {30, 30, 184, 184};
    constexpr int label_top[4] = {97, 118, 97, 118};
    constexpr int label_width[4] = {153, 153, 168, 168};
    for (int k = 0; k < 4; ++k)
        list.box(label_left[k], label_top[k], label_width[k], 19, RESTORE_COLOUR, RESTORE_COLOUR);
    return list;
}

ImportFields import_fields = make_import_fields();
std::array<std::uint8_t, IMPORT_FIELDS> import_drag_classes = {};
constexpr BackgroundEntry import_background[] = {{BACKGROUND_IMAGE, 0}, {BACKGROUND_END, 0}};

// An index into import_list, not a screen row; selected_row converts it.
int import_selected_entry = NO_ENTRY;
std::uint8_t highlighted_row = NO_ROW;
std::array<bool, IMPORT_DRIVES> drive_present{};

// Rows below the end of a short list read as empty text. The view points into import_list and is
// stale once the list changes.
std::string_view entry_at(std::size_t index) {
    return index < import_list.size() ? std::string_view(import_list[index]) : std::string_view();
}

std::uint32_t list_count() { return static_cast<std::uint32_t>(import_list.size()); }

// The drive letters are aliases: c: is the working directory, d: the home directory (the root when
// HOME is unset or empty), and the others the host's root, whose base is empty because
// import_entry_host_path adds the slash.
std::string drive_base(char letter) {
    switch (letter) {
    case 'c': return ".";
    case 'd': {
        const char* home = std::getenv("HOME");
        return home != nullptr && home[0] != '\0' ? std::string(home) : std::string("/");
    }
    default: return "";
    }
}

// The trailing backslash that directory_items appends is the only mark of a directory, so it must
// survive any change to an entry.
bool is_directory_entry(std::string_view entry) { return !entry.empty() && entry.back() == '\\'; }

std::uint8_t entry_kind(std::string_view entry) {
    if (entry.empty() || is_directory_entry(entry)) return IMPORT_KIND_NONE;
    // This goes to the disk on each call, and import_text calls it for every row drawn.
    return detect_import_kind(import_entry_host_path(entry));
}

// The names of a directory that are listed: subdirectories not starting with "." and files with
// an importable extension or the supplier's heading, in byte order.
std::vector<std::string> directory_items(std::string_view entry) {
    const std::string host = import_entry_host_path(entry);
    const std::string prefix = host.empty() || host.back() == '/' ? host : host + "/";
    const std::string pattern = prefix + "*.*";
    std::vector<std::string> items;
    // A backslash inside a host name would read as a directory step of the entry.
    auto listable = [](const std::string& name) { return name.find('\\') == std::string::npos; };
    for (const std::string& name : host::list_matching(pattern, true))
        if (!name.empty() && name.front() != '.' && listable(name)) items.push_back(name + "\\");
    for (const std::string& name : host::list_matching(pattern, false)) {
        if (!listable(name)) continue;
        // The extension is tested first, so only files with other names are opened and scanned for
        // the heading.
        if (has_import_extension(name) || is_tallyhub_file(prefix + name) == 1) items.push_back(name);
    }
    // Directories and files are sorted together, and capitals come before small letters.
    std::sort(items.begin(), items.end());
    return items;
}

void remove_import_entry(std::size_t index) {
    if (index >= import_list.size()) return;
    import_list.erase(import_list.begin() + static_cast<std::ptrdiff_t>(index));
    // Moves a scrolled view back by one, as the list has become one shorter. The selection is not
    // adjusted here: click_row and click_drive clear it before they expand.
    if (list_first_row > 0) --list_first_row;
}

// ---- Drawing ----

void import_text(int field, int, TextStyle& style, char* text) {
    style = TextStyle{FONT_MAIN, 0, NO_SHADOW, ALIGN_LEFT, ALIGN_LEFT};
    text[0] = '\0';
    std::string shown;
    if (field >= 0 && field < IMPORT_ROWS) {
        const std::string_view entry = entry_at(list_first_row + static_cast<std::uint32_t>(field));
        shown = std::string(entry) + std::string(import_kind_suffix(entry_kind(entry)));
    } else if (field >= IMPORT_FIRST_DRIVE_FIELD && field < IMPORT_BUTTON_FIELD) {
        style = TextStyle{FONT_MAIN, DRIVE_INK, 0, ALIGN_CENTRE, ALIGN_CENTRE};
        const int drive = field - IMPORT_FIRST_DRIVE_FIELD;
        if (drive_present[static_cast<std::size_t>(drive)]) {
            shown = std::string(1, drive_letters[drive]) + ":";
        }
    } else if (field == IMPORT_BUTTON_FIELD) {
        style.alignment = ALIGN_CENTRE;
        shown = "IMPORT";
    } else if (field >= IMPORT_FIRST_LABEL_FIELD && field < IMPORT_FIELDS) {
        style.ink = LABEL_INK;
        shown = label_texts[static_cast<std::size_t>(field - IMPORT_FIRST_LABEL_FIELD)];
    }
    copy_text(text, FIELD_TEXT_BYTES, shown);
    // Only the shown copy is upper-cased; import_list keeps the case of the names, which host
    // paths need.
    upper_case_text(text);
}

void set_up_scroller() {
    list_scroller_setup(SCROLL_TOP, SCROLL_BOTTOM, SCROLL_X, IMPORT_ROWS, list_count(),
                        list_first_row);
}

// The row that shows the selected entry, or none.
std::uint8_t selected_row() {
    if (import_selected_entry < 0) return NO_ROW;
    // The signed difference can go below zero: with first row 10, entry 12 is row 2, while entry 3
    // gives -7 and so no row.
    const std::int64_t row = std::int64_t{import_selected_entry} - list_first_row;
    return row >= 0 && row < IMPORT_ROWS ? static_cast<std::uint8_t>(row) : NO_ROW;
}

void draw_import_fields() {
    restrict_options_menu_to_music();
    draw_status_bar();
    set_up_scroller();
    for (int field = 0; field < IMPORT_FIELDS; ++field) draw_field(field);
    // The highlights come after the loop, which draws every field plain and would wipe them out.
    if (import_drive != IMPORT_NO_DRIVE)
        draw_field_highlighted(IMPORT_FIRST_DRIVE_FIELD + import_drive - IMPORT_DRIVE_C);
    // Worked out anew at each draw from the selection and the scroll position; scroll_list later
    // reads the stored value.
    highlighted_row = selected_row();
    if (highlighted_row != NO_ROW) draw_field_highlighted(highlighted_row);
    draw_menu_bar();
    show_cursor(1);
}

// A reset returns the list to its top but leaves the entries and the selection as they are.
void redraw_import_screen(int mode, bool reset) {
    if (reset) {
        list_first_row = 0;
        list_thumb_percent = 0;
    }
    redraw_season_screen(SCREEN_IMPORT, IMPORT_PICTURE, mode, draw_import_fields);
}

void redraw_after_help() { redraw_import_screen(REDRAW_RELOAD_PICTURE, true); }

void probe_import_drives() {
    for (int drive = 0; drive < IMPORT_DRIVES; ++drive)
        drive_present[static_cast<std::size_t>(drive)] =
            import_drive_present(static_cast<std::uint8_t>(IMPORT_DRIVE_C + drive));
}

void import_screen_setup(const ScreenDescriptor*, int) {
    import_list.clear();
    // expand_import_entry stops inserting at this size, so the list grows without being moved in
    // memory.
    import_list.reserve(IMPORT_LIST_SIZE);
    // Must precede the drawing, since import_text leaves the box of an absent drive blank. The
    // drives are probed only here, so a change shows when the screen is next opened.
    probe_import_drives();
    list_first_row = 0;
    list_thumb_percent = 0;
    import_selected_entry = NO_ENTRY;
    import_drive = IMPORT_NO_DRIVE;
    highlighted_row = NO_ROW;
    draw_import_fields();
}

// ---- Events ----

void click_row(int row) {
    const std::size_t index = list_first_row + static_cast<std::uint32_t>(row);
    const std::string_view entry = entry_at(index);
    // A file that is listed for its extension but has the wrong size has no kind: clicking it
    // changes nothing, and the earlier selection stays.
    if (entry_kind(entry) != IMPORT_KIND_NONE) {
        import_selected_entry = static_cast<int>(index);
    } else if (is_directory_entry(entry)) {
        set_cursor_image(CURSOR_BUSY, 1);
        import_selected_entry = NO_ENTRY;
        // Takes the screen row, not the index: expand_import_entry adds list_first_row itself.
        expand_import_entry(row);
        set_cursor_image(CURSOR_ARROW, 1);
    }
    redraw_import_screen(REDRAW_FIELDS, false);
}

void click_drive(int drive) {
    if (!drive_present[static_cast<std::size_t>(drive)]) return;
    set_cursor_image(CURSOR_BUSY, 1);
    import_drive = static_cast<std::uint8_t>(IMPORT_DRIVE_C + drive);
    import_selected_entry = NO_ENTRY;
    highlighted_row = NO_ROW;
    // A negative row rebuilds the list from the root of import_drive, which therefore has to be
    // set first.
    expand_import_entry(-1);
    set_cursor_image(CURSOR_ARROW, 1);
    redraw_import_screen(REDRAW_FIELDS, true);
}

void press_import() {
    if (import_selected_entry < 0) return;
    // Copied, because the view from entry_at would not outlive a change of the list.
    const std::string entry(entry_at(static_cast<std::size_t>(import_selected_entry)));
    draw_field_highlighted(IMPORT_BUTTON_FIELD);
    present_screen();
    show_cursor(1);
    const std::string path = import_entry_host_path(entry);
    set_cursor_image(CURSOR_BUSY, 1);
    // The kind is detected again from the file as it is now, not remembered from the click that
    // selected it.
    const ImportOutcome outcome = run_importer(detect_import_kind(path), path);
    set_cursor_image(CURSOR_ARROW, 1);
    draw_field(IMPORT_BUTTON_FIELD);
    if (outcome.wrote)
        show_message("", "IMPORTING COMPLETE", "", 1);
    else
        show_message_lines(outcome.where.empty() ? outcome.fault : outcome.where + "\n" + outcome.fault);
    // The key or click that took the message away must not press again.
    selected_field = NO_FIELD;
}

void scroll_list(std::uint16_t code) {
    // NO_ROW is a byte value that would pass for field 255, so it is translated to the field code
    // for none.
    std::uint16_t highlighted = highlighted_row == NO_ROW ? NO_FIELD : highlighted_row;
    list_scroll_keys(list_first_row, list_thumb_percent, code, list_count(), 0, IMPORT_ROWS,
                     SCROLL_TOP, SCROLL_BOTTOM, SCROLL_X, highlighted, 0);
    // A selection scrolled out of view is dropped: with entry 0 selected and first row 1, IMPORT
    // then does nothing.
    if (selected_row() == NO_ROW) import_selected_entry = NO_ENTRY;
    redraw_import_screen(REDRAW_FIELDS, false);
}

int import_click(std::uint16_t field) {
    // Scroller codes lie above the field numbers and arrive through the same variable, so they are
    // split off first. The label fields match no branch and do nothing.
    if (field >= SCROLL_THUMB) {
        scroll_list(field);
    } else if (field < IMPORT_ROWS) {
        click_row(field);
    } else if (field >= IMPORT_FIRST_DRIVE_FIELD && field < IMPORT_BUTTON_FIELD) {
        click_drive(field - IMPORT_FIRST_DRIVE_FIELD);
    } else if (field == IMPORT_BUTTON_FIELD) {
        press_import();
    }
    return RESULT_STAY;
}

int import_event(int event) {
    // A click on a menu title bypasses the scroller and reaches season_menu_event as a mouse
    // event. Other clicks go to the scroller, and only those it returns as KEY_ENTER continue as a
    // hit on selected_field.
    if (event == EVENT_MOUSE_DOWN && menu_title_at_mouse() == 0) {
        event = list_scroll_mouse(list_first_row, list_thumb_percent, SCROLL_X, SCROLL_TOP,
                                  SCROLL_BOTTOM, list_count(), IMPORT_ROWS);
        if (event != KEY_ENTER) return RESULT_STAY;
    }
    int result = RESULT_STAY;
    if (season_menu_event(event, result, KEY_F6, IMPORT_HELP_TOPIC, redraw_after_help))
        return result;
    if (event == KEY_ENTER) return import_click(selected_field);
    return RESULT_STAY;
}

int import_screen_event(int event) {
    const int result = import_event(event);
    if (result != RESULT_STAY) {
        import_list.clear();
        // Clearing alone would keep the reserved memory; this asks for it back while the screen is
        // closed.
        import_list.shrink_to_fit();
    }
    return result;
}

const ScreenDescriptor import_screen = make_screen_descriptor(
    import_background, import_fields.fields.data(), import_fields.words, import_drag_classes,
    import_screen_setup, import_text, import_screen_event);

} // namespace

// Only the form letter, colon, backslash is accepted; anything else gives an empty path.
// "C:\Old\a.T30" becomes "./Old/a.T30", and "c:\" becomes "./". A directory entry keeps its last
// separator as a slash.
std::string import_entry_host_path(std::string_view entry) {
    if (entry.size() < 3 || entry[1] != ':' || entry[2] != '\\') return {};
    std::string rest(entry.substr(3));
    std::replace(rest.begin(), rest.end(), '\\', '/');
    // Setting this bit makes an ASCII capital small, so "D:" and "d:" name the same drive.
    const char letter = static_cast<char>(entry[0] | 0x20);
    const std::string base = drive_base(letter);
    if (rest.empty()) return base.empty() ? "/" : base + "/";
    return base + "/" + rest;
}

bool import_drive_present(std::uint8_t drive) {
    if (drive < IMPORT_DRIVE_C || drive >= IMPORT_DRIVE_C + IMPORT_DRIVES - 1) return false; // F:
    const std::string root = import_entry_host_path(
        std::string(1, drive_letters[drive - IMPORT_DRIVE_C]) + ":\\");
    std::error_code error;
    // Opening the directory is the test itself, so a root that exists but cannot be read counts as
    // absent. The error_code form reports this without throwing.
    std::filesystem::directory_iterator listing(root, error);
    return !error;
}

// Replaces a directory entry by its contents, in place: the first item overwrites the entry and
// the rest are inserted behind it. With "p\" and "q.T30" inside, "d:\x\" becomes "d:\x\p\" and
// "d:\x\q.T30", and the entries below move down by one. Returns the new length of the list.
std::size_t expand_import_entry(int row) {
    std::size_t position = 0;
    if (row < 0) {
        import_list.clear();
        if (import_drive < IMPORT_DRIVE_C || import_drive >= IMPORT_DRIVE_C + IMPORT_DRIVES)
            return 0;
        // The root is put in as an ordinary entry, then expanded by the same code as a clicked
        // directory.
        import_list.push_back(std::string(1, drive_letters[import_drive - IMPORT_DRIVE_C]) + ":\\");
    } else {
        position = list_first_row + static_cast<std::uint32_t>(row);
        if (position >= import_list.size()) return import_list.size();
    }
    // A copy is needed: the first item overwrites this element while its text is still the prefix
    // of the others.
    const std::string entry = import_list[position];
    std::size_t at = position;
    bool replaced = false;
    for (const std::string& name : directory_items(entry)) {
        const std::string item = entry + name;
        if (item.size() > IMPORT_ENTRY_LENGTH) continue;
        if (!replaced) {
            import_list[at] = item;
            replaced = true;
            continue;
        }
        // Tested after the replacement, which adds no entry, so a directory can still be opened
        // when the list is full; the items that do not fit are left out.
        if (import_list.size() >= IMPORT_LIST_SIZE) break;
        import_list.insert(import_list.begin() + static_cast<std::ptrdiff_t>(++at), item);
    }
    // A directory with nothing to list disappears from the list; for a drive's root the list ends
    // up empty.
    if (!replaced) remove_import_entry(position);
    return import_list.size();
}

void register_import_screen() { register_screen(SCREEN_IMPORT, &import_screen); }

} // namespace vellamore
