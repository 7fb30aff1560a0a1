/*
 * Collects the names of a new universe in a record in memory and writes the universe when DONE is
 * pressed. Setup makes a blank record and clears the source; create_event then sends keys to the
 * selected entry box or acts on Enter. done_pressed checks the record, makes the directory and
 * writes into it, in that order. The field texts are read from the same record and source
 * variables, so a change shows once its fields are drawn again. A result other than RESULT_STAY
 * leaves the screen and releases the record.
 */
#include "shell/createm.h"

#include <array>
#include <cstring>
#include <memory>
#include <string>

#include "editor/newuniv.h"
#include "generic/animate.h"
#include "generic/input.h"
#include "generic/menubar2.h"
#include "generic/msgbox.h"
#include "generic/screens2.h"
#include "generic/sctrans.h"
#include "generic/vga.h"
#include "model/fixed_text.h"
#include "model/ststrngs.h"
#include "season/fieldlist.h"
#include "shell/univsel.h"

namespace vellamore {

namespace {

constexpr int OPTION_MARK_FRAME = 3; // the second sprite set
constexpr int OPTION_MARK_X = 30;
constexpr int EMPTY_MARK_Y = 188;
constexpr int COPY_MARK_Y = 224;

using CreateFields = FieldList<1 + CREATE_UNIVERSE_FIELDS * 6, CREATE_UNIVERSE_FIELDS>;

// The order of the calls gives the field numbers of createm.h: the name boxes are 0 to 5, the
// marks 6 and 7, the source name 8, DONE 9 and the labels 10 and 11. A box inserted in the middle
// would shift the later numbers.
CreateFields make_create_fields() {
    CreateFields list(CREATE_UNIVERSE_PICTURE);
    add_universe_name_boxes(list);
    list.box(30, 188, 21, 21, RESTORE_COLOUR, RESTORE_COLOUR);
    list.box(30, 224, 21, 21, RESTORE_COLOUR, RESTORE_COLOUR);
    list.box(218, 224, 160, 17, 215, 215);
    list.button(BUTTON_BAR, 270, 451, 100, 29, 0);
    list.box(52, 224, 160, 21, RESTORE_COLOUR, RESTORE_COLOUR);
    list.box(52, 188, 160, 21, RESTORE_COLOUR, RESTORE_COLOUR);
    return list;
}

CreateFields create_fields = make_create_fields();
std::array<std::uint8_t, CREATE_UNIVERSE_FIELDS> create_drag_classes = {};
constexpr BackgroundEntry create_background[] = {{BACKGROUND_IMAGE, 0}, {BACKGROUND_END, 0}};

// The universe being named, and the universe it is to copy.
std::unique_ptr<UniverseRecord> new_universe;
// An empty directory means that no source has been chosen yet; the name and the location are set
// together with it.
std::string source_universe_dir;
std::string source_universe_name;
int source_location = UNIVERSE_SOURCE_NONE;
bool empty_universe_chosen = true;

// The text of an entry field and its limit.
struct Entry {
    char* text;
    std::size_t limit;
};

// Points into new_universe, so the record must exist and outlive the result. The limits leave out
// the NUL, which is why the reader of the text adds 1. The default serves field 5, so callers test
// is_entry first.
Entry entry_of(int field) {
    UniverseRecord& u = *new_universe;
    switch (field) {
    case 0: return {u.display_name, 14};
    case 1: return {u.abbreviation, 3};
    case 2: return {u.leagues[0].name, 14};
    case 3: return {u.leagues[0].abbreviation, 3};
    case 4: return {u.leagues[1].name, 14};
    default: return {u.leagues[1].abbreviation, 3};
    }
}

bool is_entry(int field) { return field >= CREATE_NAME_FIELD && field <= CREATE_SECOND_LEAGUE_ABBREVIATION_FIELD; }

// draw_sprite_frame takes y before x. The mark belongs to no field and has to be drawn after the
// two mark boxes, whose restored background covers it.
void draw_option_marker() {
    draw_sprite_frame(SPRITE_SET_MISC2, OPTION_MARK_FRAME,
                      empty_universe_chosen ? EMPTY_MARK_Y : COPY_MARK_Y, OPTION_MARK_X, work_screen);
    screen_redrawn = 1;
}

void draw_create_fields() {
    restrict_options_menu_to_music();
    draw_status_bar();
    for (int field = 0; field < CREATE_UNIVERSE_FIELDS; ++field) draw_field(field);
    draw_option_marker();
    draw_menu_bar();
}

void redraw_create_universe_screen(int how) {
    selected_field = NO_FIELD;
    redraw_season_screen(SCREEN_CREATE_UNIVERSE, CREATE_UNIVERSE_PICTURE, how, draw_create_fields);
}

void create_after_help() { redraw_create_universe_screen(2); }

void create_universe_setup(const ScreenDescriptor*, int) {
    selected_field = NO_FIELD;
    empty_universe_chosen = true;
    new_universe = std::make_unique<UniverseRecord>();
    source_universe_dir.clear();
    source_universe_name.clear();
    source_location = UNIVERSE_SOURCE_NONE;
    draw_create_fields();
}

void create_universe_field_text(int field, int, TextStyle& style, char* text) {
    style = TextStyle{FONT_MAIN, 0, NO_SHADOW, ALIGN_LEFT, ALIGN_LEFT};
    text[0] = '\0';
    if (new_universe == nullptr) return;
    if (is_entry(field)) {
        const Entry entry = entry_of(field);
        copy_text(text, FIELD_TEXT_BYTES, field_text(entry.text, entry.limit + 1));
    } else if (field == CREATE_SOURCE_NAME_FIELD && !empty_universe_chosen) {
        copy_text(text, FIELD_TEXT_BYTES, source_universe_name);
    } else if (field == CREATE_DONE_FIELD) {
        style.alignment = ALIGN_CENTRE;
        std::strcpy(text, "DONE");
    }
}

void redraw_option_fields() {
    draw_field(CREATE_EMPTY_MARK_FIELD);
    draw_field(CREATE_COPY_MARK_FIELD);
    draw_field(CREATE_SOURCE_NAME_FIELD);
    draw_option_marker();
}

// Fields 0 to 8 are drawn plain after the edit, which clears the highlight of a box edited before.
// That covers the mark too, so it is put back, and the edited field comes last to keep its
// highlight.
void type_into(int field, int key) {
    const Entry entry = entry_of(field);
    edit_text_key(entry.text, key, entry.limit);
    for (int f = 0; f <= CREATE_SOURCE_NAME_FIELD; ++f) draw_field(f);
    draw_option_marker();
    draw_field_highlighted(field);
}

// Copying needs a source. From the empty start without one, !true || true gives true and nothing
// changes; with one, the result is false and copying is chosen. From copying, !false gives true in
// either case.
void flip_option() {
    empty_universe_chosen = !empty_universe_chosen || source_universe_dir.empty();
    redraw_option_fields();
}

// The source changes only when a universe was chosen: a cancelled choice keeps the last one.
int choose_source() {
    // The empty start is the fallback; the choice turns to copying below when there is a source,
    // new or kept from before.
    empty_universe_chosen = true;
    std::string directory;
    std::string display_name;
    int location = UNIVERSE_SOURCE_NONE;
    const int result = choose_universe(directory, display_name, location);
    if (result != RESULT_STAY) return result;
    if (location == UNIVERSE_SOURCE_HARD_DISK || location == UNIVERSE_SOURCE_CD) {
        source_universe_dir = directory;
        source_universe_name = display_name.substr(0, 14);
        source_location = location;
    }
    if (!source_universe_dir.empty()) empty_universe_chosen = false;
    redraw_create_universe_screen(2);
    return RESULT_STAY;
}

void tell_failure(NewUniverseResult result) {
    switch (result) {
    case NewUniverseResult::source_unreadable:
        show_message("THE SOURCE UNIVERSE", "CAN NOT BE READ.", "", 1);
        break;
    case NewUniverseResult::copy_failed:
        show_message("THE SOURCE UNIVERSE", "COULD NOT BE COPIED.", "", 1);
        break;
    case NewUniverseResult::write_failed:
        show_message("THE NEW UNIVERSE", "COULD NOT BE WRITTEN.", "", 1);
        break;
    case NewUniverseResult::written: break;
    }
}

// A record that fails the check makes no directory. Failures return RESULT_STAY, so the user can
// change the entries and press DONE again.
int done_pressed() {
    draw_field_highlighted(CREATE_DONE_FIELD);
    present_screen();
    // An empty start passes an empty source even if a universe was chosen earlier;
    // source_universe_dir stays set for a later flip.
    const std::string source = empty_universe_chosen ? std::string() : source_universe_dir;
    int result = RESULT_STAY;
    if (check_new_universe(*new_universe, empty_universe_chosen, source_universe_dir) == 1) {
        if (current_universe != nullptr) new_universe->source_year = current_universe->source_year;
        if (create_universe_directory(*new_universe) == NO_FREE_UNIVERSE_NUMBER) {
            show_message("", "NO FREE NUMBER FOR A UNIVERSE.", "", 1);
        } else {
            const NewUniverseResult written =
                write_new_universe(*new_universe, source, source_location);
            if (written == NewUniverseResult::written)
                result = MENU_LOAD_UNIVERSE;
            else
                tell_failure(written);
            // A failed attempt leaves no directory name behind for the next one.
            std::memset(new_universe->directory, 0, sizeof new_universe->directory);
        }
    }
    draw_field(CREATE_DONE_FIELD);
    return result;
}

// The menu gets the event first. An entry box then takes what is left as keys, Enter included,
// while the marks, the labels and DONE answer to Enter alone.
int create_event(int event) {
    int result = RESULT_STAY;
    if (season_menu_event(event, result, KEY_F6, SCREEN_CREATE_UNIVERSE, create_after_help))
        return result;
    if (event == EVENT_NONE || selected_field >= CREATE_UNIVERSE_FIELDS) return RESULT_STAY;
    const int field = selected_field;
    if (is_entry(field)) {
        type_into(field, event);
        return RESULT_STAY;
    }
    if (event != KEY_ENTER) return RESULT_STAY;
    if (field == CREATE_EMPTY_MARK_FIELD || field == CREATE_EMPTY_LABEL_FIELD) flip_option();
    if (field == CREATE_COPY_MARK_FIELD || field == CREATE_COPY_LABEL_FIELD) return choose_source();
    if (field == CREATE_DONE_FIELD) return done_pressed();
    return RESULT_STAY;
}

// create_event returns from several places; releasing the record here covers them all.
int create_universe_run(int event) {
    const int result = create_event(event);
    if (result != RESULT_STAY) new_universe.reset();
    return result;
}

const ScreenDescriptor create_universe_screen = make_screen_descriptor(
    create_background, create_fields.fields.data(), create_fields.words, create_drag_classes,
    create_universe_setup, create_universe_field_text, create_universe_run);

} // namespace

void register_create_universe_screen() {
    register_screen(SCREEN_CREATE_UNIVERSE, &create_universe_screen);
}

} // namespace vellamore
