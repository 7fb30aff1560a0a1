/*
 * Runs a popup over the current picture in which a name is typed for a team's general manager.
 * ask_gm_name fills the file's buffers, runs the screen and writes the typed text to the team only
 * after DONE. In between, the text callback reads those buffers and the event callback edits the
 * entry. As the buffers are shared by the whole file, only one such popup can be open at a time.
 */
#include "shell/gmname.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "generic/cmpload.h"
#include "generic/input.h"
#include "generic/menubar2.h"
#include "generic/menus.h"
#include "generic/screens2.h"
#include "generic/sctrans.h"
#include "generic/vga.h"
#include "generic/yesno.h"
#include "model/fixed_text.h"
#include "model/ststrngs.h"
#include "shell/barkeys.h"
#include "shell/gmsetup.h"

namespace vellamore {

namespace {

constexpr int FIELD_COUNT = GM_NAME_DONE_FIELD + 1;
std::array<std::uint16_t, 1 + FIELD_COUNT * 6> gm_name_words = {
    GM_NAME_OVERLAY,
    121, 142, 265, 132, 17, 121,        // the team's name
    116, 179, 265, 218, 17, 5,          // the entry
    BUTTON_BEVEL, 205, 282, 97, 27, 3,  // DONE
};
// The numbers are where each field's six words start in gm_name_words, after the overlay's word:
// 1, 7 and 13.
constexpr FieldEntry gm_name_fields[] = {
    {FIELD_BOX, 1}, {FIELD_BOX, 7}, {FIELD_BUTTON, 13}, {FIELD_END, 0}};
std::array<std::uint8_t, FIELD_COUNT> gm_name_drag_classes = {};
constexpr BackgroundEntry kept_picture[] = {{BACKGROUND_KEEP, 0}, {BACKGROUND_END, 0}};

// The team whose general manager is named, its name and the entry (each within its field).
std::array<char, sizeof(TeamRecord::name) + 1> team_name = {};
std::array<char, GM_NAME_LENGTH + 1> entry = {};
bool done_pressed = false;

// Zeroing first and copying at most room - 1 characters keeps the result terminated: with room 5,
// a nine-letter text leaves four letters. Room must be at least 1.
void copy_text(char* to, std::size_t room, std::string_view text) {
    std::memset(to, 0, room);
    std::memcpy(to, text.data(), std::min(text.size(), room - 1));
}

void gm_name_setup(const ScreenDescriptor*, int) {
    restrict_options_to_music();
    set_help_menu_mask(0xfffd);
    draw_overlay_image(GM_NAME_OVERLAY, GM_NAME_Y, GM_NAME_X, work_screen);
    // Drawn after the overlay, which would otherwise cover the fields.
    for (int field = 0; field < FIELD_COUNT; ++field) draw_field(field);
    draw_menu_bar();
    selected_field = GM_NAME_ENTRY_FIELD;
    draw_field_highlighted(GM_NAME_ENTRY_FIELD);
}

void gm_name_text(int field, int, TextStyle& style, char* text) {
    style = TextStyle{FONT_MAIN, 0, NO_SHADOW, ALIGN_LEFT, ALIGN_LEFT};
    text[0] = '\0';
    if (field == GM_NAME_TEAM_FIELD) {
        std::memcpy(text, team_name.data(), team_name.size());
    } else if (field == GM_NAME_ENTRY_FIELD) {
        std::memcpy(text, entry.data(), entry.size());
    } else if (field == GM_NAME_DONE_FIELD) {
        style.ink = done_pressed ? 10 : 82;
        style.shadow = done_pressed ? 7 : 0;
        std::strcpy(text, "DONE");
    }
    // Changes only the copy to be displayed; the entry buffer keeps its own case.
    upper_case_text(text);
}

int gm_name_event(int event) {
    // The bar's Opt items and help change nothing here; any other code leaves the popup.
    const int bar = open_menu_bar(event);
    if ((bar >= KEY_F1 && bar <= KEY_F6) || bar == KEY_F10) return RESULT_STAY;
    // A negative value means that the bar did not use the event, which then goes on to the fields.
    if (bar >= 0) return bar;
    if (event == EVENT_NONE) return RESULT_STAY;
    // With the entry selected every key goes to the editor, Enter too, so DONE must be selected
    // before Enter accepts.
    if (selected_field == GM_NAME_ENTRY_FIELD) {
        if (edit_text_key(entry.data(), event, GM_NAME_LENGTH) != 0) {
            draw_field_highlighted(GM_NAME_ENTRY_FIELD);
            present_screen();
        }
        return RESULT_STAY;
    }
    if (selected_field == GM_NAME_DONE_FIELD && event == KEY_ENTER) {
        // Set before the redraw, because gm_name_text picks the pressed colours from it.
        done_pressed = true;
        draw_field_highlighted(GM_NAME_DONE_FIELD);
        present_screen();
        return RESULT_ACCEPT;
    }
    return RESULT_STAY;
}

const ScreenDescriptor gm_name_screen =
    make_screen_descriptor(kept_picture, gm_name_fields, gm_name_words, gm_name_drag_classes,
                           gm_name_setup, gm_name_text, gm_name_event);

} // namespace

int ask_gm_name(TeamRecord& team) {
    copy_text(team_name.data(), team_name.size(), field_text(team.name));
    copy_text(entry.data(), entry.size(), field_text(team.name));
    done_pressed = false;
    register_screen(SCREEN_GM_NAME, &gm_name_screen);
    const int result = run_screen(SCREEN_GM_NAME);
    // Undoes the mask set in gm_name_setup, ahead of the result test so that leaving by a menu
    // code restores it too.
    set_help_menu_mask(0xffff);
    if (result != RESULT_ACCEPT) return result;
    set_field_text(team.gm.name, std::string_view(entry.data()));
    return RESULT_STAY;
}

void register_gm_name_screen() {
    register_screen(SCREEN_GM_NAME, &gm_name_screen);
    gm_name_popup = ask_gm_name;
}

} // namespace vellamore
