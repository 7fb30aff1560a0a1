/*
 * Runs a small popup over the screen that opened it and turns the user's choice into PROSPECT_CUT,
 * PROSPECT_KEEP or a menu code. run_prospect_report puts its arguments into file-level variables,
 * as the descriptor's callbacks have no parameter for them, and hands control to run_screen. The
 * callbacks draw the overlay and its text from those variables, and the event callback keeps the
 * popup open for as long as it returns RESULT_STAY.
 */
#include "shell/prospscr.h"

#include <array>
#include <cstring>
#include <string>

#include "generic/cmpload.h"
#include "generic/input.h"
#include "generic/menubar2.h"
#include "generic/menus.h"
#include "generic/screens2.h"
#include "generic/sctrans.h"
#include "generic/vga.h"
#include "manager/verdict.h"
#include "shell/barkeys.h"

namespace vellamore {

namespace {

constexpr int FIELD_CUT = 3;
constexpr int FIELD_KEEP = 4;
constexpr int FIELD_COUNT = 5;
// After the picture number, field n takes six words from index 1 + 6 * n, so KEEP, field 4, starts
// at 25. report_fields holds the same indexes and must change with this table.
std::array<std::uint16_t, 1 + FIELD_COUNT * 6> report_words = {
    PROSPECT_REPORT_OVERLAY,
    126, 171, 128, 362, 12, 126,       // line 0
    126, 184, 128, 362, 12, 126,       // line 1
    126, 197, 128, 362, 12, 126,       // line 2: the verdict
    BUTTON_PLAIN, 241, 230, 40, 30, 1, // CUT
    BUTTON_PLAIN, 241, 320, 40, 30, 1, // KEEP
};
constexpr FieldEntry report_fields[] = {{FIELD_BOX, 1},    {FIELD_BOX, 7},     {FIELD_BOX, 13},
                                        {FIELD_BUTTON, 19}, {FIELD_BUTTON, 25}, {FIELD_END, 0}};
std::array<std::uint8_t, FIELD_COUNT> report_drag_classes = {};
constexpr BackgroundEntry kept_picture[] = {{BACKGROUND_KEEP, 0}, {BACKGROUND_END, 0}};

const TeamRecord* report_team = nullptr;
PlayerRecord report_player{};
int report_image = PROSPECT_REPORT_OVERLAY;

void report_setup(const ScreenDescriptor*, int) {
    restrict_options_to_music();
    set_help_menu_mask(0xfffd);
    // BACKGROUND_KEEP leaves the opener's picture standing, so the popup's own image is drawn
    // here, before the fields that lie on it.
    draw_overlay_image(report_image, PROSPECT_REPORT_Y, PROSPECT_REPORT_X, work_screen);
    for (int field = 0; field < FIELD_COUNT; ++field) draw_field(field);
    draw_menu_bar();
}

void report_text(int field, int, TextStyle& style, char* text) {
    style = TextStyle{FONT_MAIN, 0, NO_SHADOW, ALIGN_CENTRE, ALIGN_CENTRE};
    text[0] = '\0';
    std::string line;
    // A field number below FIELD_CUT doubles as the number of the verdict line; without a team the
    // line stays blank.
    if (field < FIELD_CUT && report_team != nullptr) {
        line = scouting_verdict(*report_team, report_player, field);
    } else if (field == FIELD_CUT) {
        line = "CUT";
    } else if (field == FIELD_KEEP) {
        line = "KEEP";
    }
    const std::size_t length = std::min<std::size_t>(line.size(), FIELD_TEXT_BYTES - 1);
    std::memcpy(text, line.data(), length);
    text[length] = '\0';
}

int report_event(int event) {
    // Opt items and help change nothing here; any other code leaves the report.
    const int bar = open_menu_bar(event);
    if ((bar >= KEY_F1 && bar <= KEY_F6) || bar == KEY_F10) return RESULT_STAY;
    if (bar >= 0) return bar;
    if (event != KEY_ENTER) return RESULT_STAY;
    if (selected_field != FIELD_CUT && selected_field != FIELD_KEEP) return RESULT_STAY;
    draw_field_highlighted(selected_field);
    present_screen();
    return selected_field == FIELD_CUT ? PROSPECT_CUT : PROSPECT_KEEP;
}

const ScreenDescriptor report_screen =
    make_screen_descriptor(kept_picture, report_fields, report_words, report_drag_classes,
                           report_setup, report_text, report_event);

} // namespace

int run_prospect_report(const TeamRecord& team, const PlayerRecord& player, int image) {
    report_team = &team;
    report_player = player;
    report_image = image;
    register_prospect_report_screen();
    const int result = run_screen(SCREEN_PROSPECT_REPORT);
    set_help_menu_mask(0xffff);
    // The player was copied but the team is held by pointer, so the pointer is dropped before the
    // caller's team can go away.
    report_team = nullptr;
    return result;
}

void register_prospect_report_screen() {
    register_screen(SCREEN_PROSPECT_REPORT, &report_screen);
}

} // namespace vellamore
