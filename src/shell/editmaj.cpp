/*
 * Six names are copied out of the loaded universe into NUL-terminated buffers, edited there key by
 * key, and put back into the record only when DONE is pressed. Setup fills the buffers and draws;
 * the run function then passes an event to the menu, to the selected entry or to one of the two
 * buttons, while the text function shows what the buffers hold. Filling and storing both go
 * through record_name, so an entry number means the same record field in either direction.
 */
#include "shell/editmaj.h"

#include <array>
#include <cstring>

#include "generic/input.h"
#include "generic/menubar2.h"
#include "generic/screens2.h"
#include "generic/sctrans.h"
#include "model/fixed_text.h"
#include "model/stload.h"
#include "model/ststrngs.h"
#include "season/fieldlist.h"
#include "season/seasonui.h"
#include "shell/createm.h"

namespace vellamore {

namespace {


using EditFields = FieldList<1 + EDIT_UNIVERSE_FIELDS * 6, EDIT_UNIVERSE_FIELDS>;

// Fields are numbered in the order they are added, so the name boxes must come first and take 0-5
// for DONE and RESTORE to land on 6 and 7.
EditFields make_edit_fields() {
    EditFields list(EDIT_UNIVERSE_PICTURE);
    add_universe_name_boxes(list);
    list.button(BUTTON_BAR, 175, 451, 120, 29, 0);
    list.button(BUTTON_BAR, 345, 451, 120, 29, 0);
    return list;
}

// Defined above the screen descriptor, which takes this table's address at start-up: objects in
// one source file are initialised from top to bottom.
EditFields edit_fields = make_edit_fields();
std::array<std::uint8_t, EDIT_UNIVERSE_FIELDS> edit_drag_classes = {};
constexpr BackgroundEntry edit_background[] = {{BACKGROUND_IMAGE, 0}, {BACKGROUND_END, 0}};

// The six names being edited, each with room for its limit and the NUL.
struct NameBuffer {
    std::array<char, 15> text{};
    std::size_t limit;
};
std::array<NameBuffer, EDIT_UNIVERSE_ENTRIES> buffers = {
    {{{}, 14}, {{}, 3}, {{}, 14}, {{}, 3}, {{}, 14}, {{}, 3}}};
// The entry that last received an event. It keeps its value while a button is selected, so
// follow_selection still knows which highlight to remove.
int last_entry_field = NO_FIELD;

// The record field behind each buffer, with its width.
struct RecordName {
    // Points into the loaded record itself, so it must not be kept across a save or a load of the
    // universe.
    char* text;
    std::size_t width;
};

// Entries 0 and 1 belong to the universe, 2 and 3 to the first league, 4 and 5 to the second.
// Entry 5, for example, fails entry < 4, so it takes leagues[1] and ends in the default case, that
// league's abbreviation. A universe must be loaded.
RecordName record_name(int entry) {
    UniverseRecord& u = *current_universe;
    LeagueRecord& league = u.leagues[entry < 4 ? 0 : 1];
    switch (entry) {
    case 0: return {u.display_name, sizeof u.display_name};
    case 1: return {u.abbreviation, sizeof u.abbreviation};
    case 2:
    case 4: return {league.name, sizeof league.name};
    default: return {league.abbreviation, sizeof league.abbreviation};
    }
}

void fill_buffers() {
    for (int k = 0; k < EDIT_UNIVERSE_ENTRIES; ++k) {
        NameBuffer& buffer = buffers[static_cast<std::size_t>(k)];
        const RecordName name = record_name(k);
        // Zeroing the buffer supplies the NUL, as the copy below takes at most limit characters:
        // with a limit of 14, byte 14 stays zero.
        buffer.text.fill('\0');
        const std::string_view text = field_text(name.text, name.width);
        std::memcpy(buffer.text.data(), text.data(), std::min(text.size(), buffer.limit));
    }
}

void store_buffers() {
    for (int k = 0; k < EDIT_UNIVERSE_ENTRIES; ++k) {
        const RecordName name = record_name(k);
        set_field_text(name.text, name.width, buffers[static_cast<std::size_t>(k)].text.data());
    }
}

bool is_entry(int field) { return field >= 0 && field < EDIT_UNIVERSE_ENTRIES; }

void draw_edit_fields() {
    restrict_options_menu_to_music();
    draw_status_bar();
    for (int field = 0; field < EDIT_UNIVERSE_FIELDS; ++field) draw_field(field);
    draw_menu_bar();
}

// The buffers are left alone, so names typed before help was opened are still there afterwards.
void edit_after_help() {
    selected_field = NO_FIELD;
    last_entry_field = NO_FIELD;
    redraw_season_screen(SCREEN_EDIT_UNIVERSE, EDIT_UNIVERSE_PICTURE, 2, draw_edit_fields);
}

void edit_universe_setup(const ScreenDescriptor*, int) {
    selected_field = NO_FIELD;
    last_entry_field = NO_FIELD;
    fill_buffers();
    draw_edit_fields();
}

void edit_universe_text(int field, int, TextStyle& style, char* text) {
    style = TextStyle{FONT_MAIN, 0, NO_SHADOW, ALIGN_LEFT, ALIGN_LEFT};
    text[0] = '\0';
    if (is_entry(field)) {
        copy_text(text, FIELD_TEXT_BYTES, buffers[static_cast<std::size_t>(field)].text.data());
    } else if (field == EDIT_UNIVERSE_DONE_FIELD || field == EDIT_UNIVERSE_RESTORE_FIELD) {
        style.alignment = ALIGN_CENTRE;
        std::strcpy(text, field == EDIT_UNIVERSE_DONE_FIELD ? "DONE" : "RESTORE");
    }
}

// Moves the highlight from one entry to the next. If entry 2 was being edited and DONE is
// selected, entry 2 is redrawn plainly and nothing is highlighted here.
void follow_selection() {
    if (selected_field == last_entry_field) return;
    if (is_entry(last_entry_field)) draw_field(last_entry_field);
    if (is_entry(selected_field)) draw_field_highlighted(selected_field);
}

int done_pressed() {
    draw_field_highlighted(EDIT_UNIVERSE_DONE_FIELD);
    present_screen();
    // The order matters: the buffers must reach the record before it is saved, and the load must
    // follow the save because that also closes the universe.
    store_buffers();
    save_and_close_universe();
    load_universe();
    return MENU_MAIN_MENU;
}

void restore_pressed() {
    draw_field_highlighted(EDIT_UNIVERSE_RESTORE_FIELD);
    fill_buffers();
    for (int field = 0; field < EDIT_UNIVERSE_ENTRIES; ++field) draw_field(field);
    // With no last entry, follow_selection highlights the next one selected, even if it is the one
    // edited before RESTORE.
    last_entry_field = NO_FIELD;
}

int edit_universe_run(int event) {
    if (current_universe == nullptr) return RESULT_CANCEL;
    int result = RESULT_STAY;
    if (season_menu_event(event, result, KEY_F6, SCREEN_EDIT_UNIVERSE, edit_after_help))
        return result;
    if (event == EVENT_NONE) return RESULT_STAY;
    follow_selection();
    const int field = selected_field;
    // A selected entry takes each event that gets this far, Enter included, so the button tests
    // below run only when no entry is selected.
    if (is_entry(field)) {
        last_entry_field = field;
        NameBuffer& buffer = buffers[static_cast<std::size_t>(field)];
        if (edit_text_key(buffer.text.data(), event, buffer.limit) == 1)
            draw_field_highlighted(field);
        return RESULT_STAY;
    }
    if (event != KEY_ENTER) return RESULT_STAY;
    if (field == EDIT_UNIVERSE_DONE_FIELD) return done_pressed();
    if (field == EDIT_UNIVERSE_RESTORE_FIELD) restore_pressed();
    return RESULT_STAY;
}

const ScreenDescriptor edit_universe_screen = make_screen_descriptor(
    edit_background, edit_fields.fields.data(), edit_fields.words, edit_drag_classes,
    edit_universe_setup, edit_universe_text, edit_universe_run);

} // namespace

void register_edit_universe_screen() { register_screen(SCREEN_EDIT_UNIVERSE, &edit_universe_screen); }

} // namespace vellamore
