// The universe selection popup, erasing and copying universes, and the disc prompts.
#include "shell/univsel.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>

#include "generic/cmpload.h"
#include "generic/cursor.h"
#include "generic/font.h"
#include "generic/input.h"
#include "generic/menubar2.h"
#include "generic/menus.h"
#include "generic/msgbox.h"
#include "generic/music.h"
#include "generic/screens2.h"
#include "generic/scrolbar.h"
#include "generic/sctrans.h"
#include "generic/system.h"
#include "generic/yesno.h"
#include "model/fixed_text.h"
#include "model/stload.h"
#include "model/ststrngs.h"
#include "model/universe.h"
#include "model/utility.h"
#include "platform/files.h"
#include "model/datapath.h"

namespace vellamore {

std::vector<UniverseListEntry> universe_list;
std::uint8_t universe_source = UNIVERSE_SOURCE_HARD_DISK;
// A byte is wide enough because a listing stops at 250 entries: indexes run from 0 to 249 and 255
// stays free for NO_UNIVERSE.
std::uint8_t universe_selection = NO_UNIVERSE;
std::uint8_t universe_chooser_only = 0;

namespace {

inline constexpr const char* HARD_DISK_TREE = "teams35\\";
inline constexpr const char* CD_TREE = "vell35\\teams35\\";
constexpr int COPY_DIRECTORY_NAMES = 254; // "0" .. "253"

// The list and its scroll bar.
constexpr int SCROLL_TOP = 170;
constexpr int SCROLL_BOTTOM = 270;
constexpr int SCROLL_X = 410;

// The pointer shown while a list is read.
constexpr int WAITING_POINTER = 7;
// How long the disc prompts give the drive.
constexpr std::uint32_t DISC_SETTLE_MS = 6000;
constexpr int SIBLING_DISC_TRIES = 3;

// ---- Geometry ----

constexpr std::size_t FIELD_WORDS = 6;
constexpr int FIELD_COUNT = UNIVERSE_ERASE_BUTTON + 1;
constexpr std::uint16_t ROW_FILL = 126;
constexpr std::uint16_t ROW_HIGHLIGHT = 125;

// Word 0 is the picture number; after it come six words per field, 91 words in all. The put calls
// have to follow the field numbers, because make_universe_fields works out where a field's words
// start from its number alone. Swapping two calls would give two buttons each other's place.
constexpr std::array<std::uint16_t, 1 + FIELD_COUNT * FIELD_WORDS> make_universe_words() {
    std::array<std::uint16_t, 1 + FIELD_COUNT * FIELD_WORDS> words{};
    words[0] = UNIVERSE_SELECTION_PICTURE;
    std::size_t at = 1;
    auto put = [&words, &at](std::uint16_t fill, std::uint16_t top, std::uint16_t left,
                             std::uint16_t width, std::uint16_t height, std::uint16_t second) {
        for (std::uint16_t value : {fill, top, left, width, height, second}) words[at++] = value;
    };
    for (int row = 0; row < UNIVERSE_ROWS; ++row) {
        put(ROW_FILL, static_cast<std::uint16_t>(155 + 14 * row), 264, 138, 13, ROW_HIGHLIGHT);
    }
    put(BUTTON_BEVEL_FLAT, 119, 237, 86, 20, 2); // CD-ROM
    put(BUTTON_BEVEL_FLAT, 119, 383, 86, 20, 2); // HD
    put(BUTTON_BEVEL_FLAT, 317, 202, 87, 21, 2); // load
    put(BUTTON_BEVEL_FLAT, 317, 310, 87, 21, 2); // CANCEL
    put(BUTTON_BEVEL_FLAT, 317, 419, 87, 21, 2); // erase
    return words;
}
constexpr std::array<FieldEntry, FIELD_COUNT + 1> make_universe_fields() {
    std::array<FieldEntry, FIELD_COUNT + 1> fields{};
    for (int field = 0; field < FIELD_COUNT; ++field) {
        // The offset skips the picture word and the six words of each earlier field: the CD
        // button, field 10, starts at word 1 + 10 * 6 = 61.
        fields[static_cast<std::size_t>(field)] = {
            field < UNIVERSE_ROWS ? FIELD_BOX : FIELD_BUTTON,
            static_cast<std::uint16_t>(1 + field * FIELD_WORDS)};
    }
    // The screen descriptor gets this table as a bare pointer without a length, so the end entry
    // has to stay last.
    fields[FIELD_COUNT] = {FIELD_END, 0};
    return fields;
}
std::array<std::uint16_t, 1 + FIELD_COUNT * FIELD_WORDS> universe_words = make_universe_words();
constexpr std::array<FieldEntry, FIELD_COUNT + 1> universe_fields = make_universe_fields();
std::array<std::uint8_t, FIELD_COUNT> universe_drag_classes = {};
constexpr BackgroundEntry universe_background[] = {{BACKGROUND_IMAGE, 0}, {BACKGROUND_END, 0}};

// ---- The list ----

std::string cd_tree() { return data_path() + CD_TREE; }

// The majors file of a listed directory, or nothing when it cannot be read whole.
bool read_majors(const std::string& tree, const std::string& name, UniverseRecord& record) {
    // The path holds the directory name twice: "ABC" in the hard-disk tree is read from
    // "teams35\ABC\ABC.m35". A directory copied under a new name therefore needs its majors file
    // renamed before it can be listed.
    return host::read_exact(tree + name + "\\" + name + ".m35", &record, sizeof(UniverseRecord));
}

std::uint32_t list_count() { return static_cast<std::uint32_t>(universe_list.size()); }

// Turns the accept button into "copy" and the erase button into "done". button_label, load_pressed
// and erase_pressed all ask here, so label and action change together.
bool copy_mode() {
    return universe_source == UNIVERSE_SOURCE_COPY && universe_chooser_only == 0;
}

// Looks at the directory name and not at the source. A read-only universe can share its name with
// the one in use, so callers check for the hard disk first. Without a system record nothing counts
// as in use.
bool universe_in_use(const UniverseListEntry& entry) {
    return system_record != nullptr &&
           same_name_ignoring_case(entry.directory, field_text(system_record->universe_directory));
}

// The second test covers an index that the present list does not reach. The pointer leads into
// universe_list and holds until the list is filled again.
const UniverseListEntry* selected_entry() {
    if (universe_selection == NO_UNIVERSE || universe_selection >= universe_list.size()) {
        return nullptr;
    }
    return &universe_list[universe_selection];
}

// ---- Drawing ----

void restrict_menus() {
    set_help_menu_mask(0xfffd);
    for (int mask : {0xfffe, 0xfff1, 0xffef, 0xffdf, 0xff7f}) set_options_menu_mask(mask);
}

int source_button() {
    return universe_source == UNIVERSE_SOURCE_HARD_DISK ? UNIVERSE_HD_BUTTON : UNIVERSE_CD_BUTTON;
}

// Fields 0-14, the chosen universe's row highlighted when it is in view.
void draw_list_fields() {
    // Drawing the fields plain first wipes the highlight of the row chosen before. With
    // list_first_row 20 and universe 23 chosen, field 3 is then highlighted; a universe scrolled
    // out of view gets none.
    for (int field = 0; field < FIELD_COUNT; ++field) draw_field(field);
    if (universe_selection != NO_UNIVERSE && universe_selection >= list_first_row &&
        universe_selection < list_first_row + UNIVERSE_ROWS) {
        draw_field_highlighted(static_cast<int>(universe_selection - list_first_row));
    }
}

// The set-up, also run again after the source changed or a universe was erased.
void show_list() {
    make_screen_current(SCREEN_SELECT_UNIVERSE);
    current_screen_number = SCREEN_SELECT_UNIVERSE; // also after the question box
    // An index kept from the old list would mean a different universe in the new one.
    universe_selection = NO_UNIVERSE;
    restrict_menus();
    list_universes(universe_source);
    list_first_row = 0;
    list_thumb_percent = 0;
    list_scroller_setup(SCROLL_TOP, SCROLL_BOTTOM, SCROLL_X, UNIVERSE_ROWS, list_count(), 0);
    for (int field = 0; field < FIELD_COUNT; ++field) draw_field(field);
    draw_field_highlighted(source_button());
    draw_menu_bar();
}

// The set-up over a fresh copy of the picture (after the source changed, or after the
// question box was drawn over the list).
void show_list_on_fresh_picture() {
    load_screen_image(UNIVERSE_SELECTION_PICTURE);
    show_list();
}

void universe_setup(const ScreenDescriptor*, int) { show_list(); }

// Longer text is cut to leave room for the closing zero, then put in capitals in place, which is
// why button_label can return lower-case words.
void copy_text(char* text, std::string_view from) {
    const std::size_t length = std::min<std::size_t>(from.size(), FIELD_TEXT_BYTES - 1);
    std::memcpy(text, from.data(), length);
    text[length] = '\0';
    upper_case_text(text);
}

const char* button_label(int field) {
    switch (field) {
    case UNIVERSE_CD_BUTTON: return "CD-ROM";
    case UNIVERSE_HD_BUTTON: return "HD";
    case UNIVERSE_LOAD_BUTTON: return copy_mode() ? "copy" : "load";
    case UNIVERSE_CANCEL_BUTTON: return "CANCEL";
    default: return copy_mode() ? "done" : "erase";
    }
}

void universe_text(int field, int, TextStyle& style, char* text) {
    style = TextStyle{FONT_MAIN, 0, NO_SHADOW, ALIGN_CENTRE, ALIGN_CENTRE};
    text[0] = '\0';
    if (field >= UNIVERSE_CD_BUTTON && field <= UNIVERSE_ERASE_BUTTON) {
        style.ink = 5;
        style.shadow = 0;
        copy_text(text, button_label(field));
        return;
    }
    if (field < 0 || field >= UNIVERSE_ROWS) return;
    // Rows beyond the end of the list stay blank: with 12 universes and list_first_row 5, field 6
    // shows index 11 and field 7 nothing.
    const std::uint32_t index = list_first_row + static_cast<std::uint32_t>(field);
    if (index >= universe_list.size()) return;
    const UniverseListEntry& entry = universe_list[index];
    if (universe_source == UNIVERSE_SOURCE_HARD_DISK && universe_in_use(entry)) {
        style.ink = UNIVERSE_IN_USE_INK;
    }
    copy_text(text, entry.display_name);
}

// ---- Events ----

void press(int field) {
    draw_field_highlighted(field);
    present_screen();
}

void switch_source(int field) {
    const int other = field == UNIVERSE_CD_BUTTON ? UNIVERSE_HD_BUTTON : UNIVERSE_CD_BUTTON;
    draw_field_highlighted(field);
    draw_field(other);
    set_cursor_image(WAITING_POINTER, 1);
    present_screen();
    // Has to be set before the list is shown, because show_list reads the tree this names. Either
    // button also ends copy mode, as the source becomes the CD or the hard disk.
    universe_source = field == UNIVERSE_CD_BUTTON ? UNIVERSE_SOURCE_CD : UNIVERSE_SOURCE_HARD_DISK;
    universe_selection = NO_UNIVERSE;
    show_list_on_fresh_picture();
    set_cursor_image(CURSOR_ARROW, 1);
}

// Outside copy mode this accepts even with no universe chosen; choose_universe then finds no entry
// and reports no source. In copy mode the popup stays open, so several universes can be copied one
// after another.
int load_pressed() {
    press(UNIVERSE_LOAD_BUTTON);
    if (!copy_mode()) return RESULT_ACCEPT;
    if (const UniverseListEntry* entry = selected_entry()) {
        // Worked out while the selection still exists, and signed because the chosen row may have
        // been scrolled off the top: universe 3 with list_first_row 8 gives -5, and no row is
        // redrawn.
        const int row = static_cast<int>(universe_selection) - static_cast<int>(list_first_row);
        copy_universe_from_cd(entry->directory);
        universe_selection = NO_UNIVERSE;
        if (row >= 0 && row < UNIVERSE_ROWS) draw_field(row);
        draw_field(UNIVERSE_LOAD_BUTTON);
    }
    return RESULT_STAY;
}

int erase_pressed() {
    press(UNIVERSE_ERASE_BUTTON);
    if (copy_mode()) return RESULT_CANCEL; // "done": nothing is loaded
    if (universe_source != UNIVERSE_SOURCE_HARD_DISK) {
        show_message("YOU CANNOT ERASE FROM", "THE CD DRIVE.", "", 1);
        selected_field = NO_FIELD;
        return RESULT_STAY;
    }
    const UniverseListEntry* entry = selected_entry();
    if (entry == nullptr) return RESULT_STAY;
    if (universe_in_use(*entry)) {
        show_message("You can't erase the universe you", "are currently using.", "", 1);
        return RESULT_STAY;
    }
    // Copied, so the name to erase does not hang on a pointer into the list while the question is
    // open.
    const std::string directory = entry->directory;
    draw_field_highlighted(UNIVERSE_ERASE_BUTTON);
    const int answer = ask_yes_no("DO YOU REALLY WANT TO", "ERASE THIS UNIVERSE?", "", YES_NO_IMAGE);
    if (answer != RESULT_ACCEPT && answer != RESULT_CANCEL) return answer;
    if (answer == RESULT_ACCEPT) {
        erase_universe(directory);
        universe_selection = NO_UNIVERSE;
    }
    show_list_on_fresh_picture();
    return RESULT_STAY;
}

int universe_click(std::uint16_t field) {
    int result = RESULT_STAY;
    if (field < UNIVERSE_ROWS) {
        const std::uint32_t index = list_first_row + field;
        // A click on a blank row keeps the earlier choice. The cast loses nothing, as the list has
        // at most 250 entries.
        if (index < universe_list.size()) universe_selection = static_cast<std::uint8_t>(index);
    } else if (field == UNIVERSE_CD_BUTTON || field == UNIVERSE_HD_BUTTON) {
        switch_source(field);
    } else if (field == UNIVERSE_LOAD_BUTTON) {
        result = load_pressed();
    } else if (field == UNIVERSE_CANCEL_BUTTON) {
        press(UNIVERSE_CANCEL_BUTTON);
        universe_source = UNIVERSE_SOURCE_HARD_DISK;
        return RESULT_CANCEL;
    } else if (field == UNIVERSE_ERASE_BUTTON) {
        result = erase_pressed();
    } else if (field >= SCROLL_THUMB) {
        std::uint16_t highlighted = NO_FIELD;
        list_scroll_keys(list_first_row, list_thumb_percent, field, list_count(), 0, UNIVERSE_ROWS,
                         SCROLL_TOP, SCROLL_BOTTOM, SCROLL_X, highlighted, 0);
    }
    if (result != RESULT_STAY) return result;
    // load_pressed has already redrawn what it changed. The other fields need the full redraw,
    // which shows scrolled rows and the new choice and releases a pressed button.
    if (field != UNIVERSE_LOAD_BUTTON) draw_list_fields();
    draw_field_highlighted(source_button());
    return result;
}

// F1 to F5 and F10 are turned into RESULT_STAY, so they do not close the popup; other codes pass
// through and may end it.
int menu_result(int code) {
    if ((code >= KEY_F1 && code <= KEY_F5) || code == KEY_F10) return RESULT_STAY;
    return code;
}

int universe_event(int event) {
    if (event == EVENT_MOUSE_DOWN && menu_title_at_mouse() == 0) {
        // The returned event replaces the click; when it is KEY_ENTER, the branch below treats it
        // as a click on selected_field.
        event = list_scroll_mouse(list_first_row, list_thumb_percent, SCROLL_X, SCROLL_TOP,
                                  SCROLL_BOTTOM, list_count(), UNIVERSE_ROWS);
    }
    int result = RESULT_STAY;
    // EVENT_NONE counts too, so a button held down while the pointer moves onto a title opens the
    // menu without a new press.
    if ((event == EVENT_NONE || event == EVENT_MOUSE_DOWN) && menu_title_at_mouse() != 0 &&
        mouse_button_down() != 0) {
        result = menu_result(run_menu_bar(1));
    } else if (event == KEY_ESC) {
        result = menu_result(run_menu_bar(0));
    } else if (event == KEY_ENTER) {
        result = universe_click(selected_field);
    }
    if (result != RESULT_STAY) {
        set_help_menu_mask(0xffff);
        // choose_universe reads the source only after an accept, so the other ways out can clear
        // it.
        if (result != RESULT_ACCEPT) universe_source = UNIVERSE_SOURCE_NONE;
    }
    return result;
}

const ScreenDescriptor universe_screen =
    make_screen_descriptor(universe_background, universe_fields.data(), universe_words,
                           universe_drag_classes, universe_setup, universe_text, universe_event);

// ---- Erasing and copying ----

// A real directory, not a link to one somewhere else.
bool plain_directory(const std::string& dos_path) {
    std::error_code error;
    // symlink_status does not follow links, so a link to a directory is reported as a link and
    // refused. erase_universe depends on this to leave directories elsewhere alone.
    const auto status = std::filesystem::symlink_status(host::host_path(dos_path), error);
    return !error && status.type() == std::filesystem::file_type::directory;
}

// The first of "0" .. "253" that names no directory under "teams35\", or "" when all do.
std::string free_copy_name() {
    // Gaps are filled: with "0", "1" and "3" taken the result is "2".
    for (int n = 0; n < COPY_DIRECTORY_NAMES; ++n) {
        char name[FORMAT_TEXT_SIZE];
        format_number(static_cast<std::uint32_t>(n), name);
        if (universe_dir_exists(name) == 0) return name;
    }
    return "";
}

// Makes the copied majors file "teams35\<name>\<name>.m35" name its own directory.
bool adopt_copied_majors(std::string_view cd_directory, const std::string& name) {
    // The rename comes first because the path below expects the new file name; it is skipped when
    // both names agree.
    if (!same_name_ignoring_case(cd_directory, name) && rename_universe_file(cd_directory, name) != 0) {
        return false;
    }
    const std::string path = HARD_DISK_TREE + name + "\\" + name + ".m35";
    auto record = std::make_unique<UniverseRecord>();
    if (!host::read_exact(path, record.get(), sizeof(UniverseRecord))) return false;
    set_field_text(record->directory, name);
    return host::write_file_atomic(path, record.get(), sizeof(UniverseRecord));
}

// Waits for any key and returns it.
int wait_for_key() {
    for (;;) {
        const int key = poll_keys_and_shots();
        if (key != 0) return key;
        idle_wait_step();
    }
}

void show_loading_disc() {
    set_cursor_image(WAITING_POINTER, 1);
    show_message("", "PLEASE WAIT -- LOADING CD", "", 0);
    wait_ms(DISC_SETTLE_MS);
}

// stop_music alone is not enough, since the next poll would start the music again. allow_music(1)
// lifts the hold.
void hold_music() {
    stop_music();
    allow_music(0);
}

} // namespace

int list_universes(int source) {
    universe_list.clear();
    std::string tree = HARD_DISK_TREE;
    if (source != UNIVERSE_SOURCE_HARD_DISK) {
        stop_music(); // it starts again with the next poll
        tree = cd_tree();
    }
    auto record = std::make_unique<UniverseRecord>();
    for (const std::string& name : host::list_matching(tree + "*.", true)) {
        if (universe_list.size() >= UNIVERSE_LIST_SIZE) break;
        if (!host::is_valid_file_stem(name)) continue; // also ".", ".." and names over 8
        if (!read_majors(tree, name, *record)) continue;
        universe_list.push_back({name, std::string(field_text(record->display_name))});
    }
    return static_cast<int>(universe_list.size());
}

void register_universe_screen() { register_screen(SCREEN_SELECT_UNIVERSE, &universe_screen); }

int choose_universe(std::string& directory, std::string& display_name, int& source) {
    // Set before anything can return, so cancel, a menu code and an accept without a choice report
    // no source.
    source = UNIVERSE_SOURCE_NONE;
    register_universe_screen();
    universe_source = UNIVERSE_SOURCE_HARD_DISK;
    universe_selection = NO_UNIVERSE;
    const int result = run_screen(SCREEN_SELECT_UNIVERSE);
    // Cancel and load both return RESULT_STAY; the caller tells them apart by the source.
    if (result == RESULT_CANCEL) return RESULT_STAY;
    if (result != RESULT_ACCEPT) return result;
    if (const UniverseListEntry* entry = selected_entry()) {
        source = universe_source;
        directory = entry->directory;
        display_name = entry->display_name;
    }
    return RESULT_STAY;
}

bool erase_universe(std::string_view directory) {
    // The name becomes part of a path, so it is checked before use; a name such as ".." would lead
    // outside the tree.
    if (!host::is_valid_file_stem(directory)) return false;
    const std::string path = HARD_DISK_TREE + std::string(directory);
    if (!plain_directory(path)) return false;
    for (const std::string& name : host::list_matching(path + "\\*.*", false)) {
        if (host::is_safe_path_component(name)) host::remove_file(path + "\\" + name);
    }
    return host::remove_directory(path);
}

int copy_universe_from_cd(std::string_view directory) {
    // The checks come before the directory is made, so these early returns leave nothing behind.
    // Once it exists, a failed step has it removed.
    if (enough_disk_space(UNIVERSE_COPY_BYTES) == 0) {
        show_message("YOU DO NOT HAVE ENOUGH HARD DISK", "SPACE TO DO THIS.", "", 1);
        return 0;
    }
    if (!host::is_valid_file_stem(directory)) return 0;
    const std::string name = free_copy_name();
    if (name.empty()) return 0;
    if (!host::make_directory(HARD_DISK_TREE + name)) return 0;
    if (copy_cd_universe(directory, name) != 0 || !adopt_copied_majors(directory, name)) {
        erase_universe(name); // a half-made copy would be listed as a broken universe
        return 0;
    }
    return 1;
}

int ask_for_sibling_cd() {
    hold_music();
    for (int attempt = 0; attempt < SIBLING_DISC_TRIES; ++attempt) {
        set_cursor_image(CURSOR_ARROW, 1);
        show_message("INSERT THE PASTERA BASEBALL CD", "INTO THE CD DRIVE AND PRESS ENTER",
                     "PRESS ESC TO CANCEL", 0);
        if (wait_for_key() == KEY_ESC) return 0; // the music stays held
        show_loading_disc();
        if (pastera_cd_present() != 0) {
            set_cursor_image(CURSOR_ARROW, 1);
            allow_music(1);
            return 1;
        }
    }
    set_cursor_image(CURSOR_ARROW, 1);
    allow_music(1);
    return 0;
}

void ask_for_game_cd() {
    hold_music();
    // The prompt appears at least once, even when the disc has already gone, and the key is not
    // looked at, so Esc does not end the loop.
    do {
        set_cursor_image(CURSOR_ARROW, 1);
        show_message("INSERT THE GNEK96 CD", "INTO THE CD DRIVE AND PRESS ENTER", "", 0);
        wait_for_key();
        show_loading_disc();
    } while (pastera_cd_present() != 0);
    set_cursor_image(CURSOR_ARROW, 1);
    allow_music(1);
}

} // namespace vellamore
