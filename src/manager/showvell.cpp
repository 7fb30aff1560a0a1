// The manager tips (screen 23). A click on a topic notes its clip; the clip plays at the next
// call of the run callback, so that the highlighted row is on the screen first. The music is
// held while the screen runs.
#include "manager/showvell.h"

#include <array>

#include "generic/animate.h"
#include "generic/cursor.h"
#include "generic/fields.h"
#include "generic/font.h"
#include "generic/input.h"
#include "generic/menubar2.h"
#include "generic/menus.h"
#include "generic/music.h"
#include "generic/screens2.h"
#include "generic/scrolbar.h"
#include "generic/sctrans.h"
#include "generic/video.h"
#include "generic/vga.h"
#include "season/fieldlist.h"

namespace vellamore {

// Clip numbers are not list positions: 5, 6 and 23 are skipped, so the clip has to be read from
// the entry. "SUPER STARS" is index 4 but clip 7.
const std::array<TipTopic, TIP_TOPICS> tip_topics = {{
    {"SPEED VS. POWER", 1},        {"DEFENSE VS. OFFENSE", 2},   {"BATTING ORDER", 3},
    {"LEADOFF MAN", 4},            {"SUPER STARS", 7},           {"POST SEASON GAMES", 8},
    {"PITCHING TIPS", 9},          {"STARTERS/RELIEVERS", 10},   {"NOT ENOUGH STARTERS", 11},
    {"USING THE BULLPEN", 12},     {"PITCHER STRUGGLING", 13},   {"YOUR SETUP MAN", 14},
    {"CLOSERS", 15},               {"USING THE BENCH", 16},      {"PINCH RUNNERS", 17},
    {"AGGRESSIVE RUNNING", 18},    {"HIT AND RUN", 19},          {"SACRIFICE BUNTS", 20},
    {"INTENTIONAL WALKS", 21},     {"SQUEEZE PLAY", 22},         {"INFIELD DEPTH", 24},
    {"EXTREME DEFENSES", 25},      {"BUNT DEFENSES", 26},        {"PITCH AROUND", 27},
    {"PITCHOUT", 28},              {"POST SEASON", 29},          {"ALL-STAR MATCHUP", 30},
    {"ROSTER EXPANSION", 31},      {"STARTER'S DAY OFF", 32},    {"ASYMMETRICAL STADIUMS", 33},
    {"KESTRUNE", 34},
}};

namespace {

// The rows take fields 0..10 and the close area field 11, so a field number below TIP_VISIBLE_ROWS
// doubles as a row index.
constexpr int CLOSE_FIELD = TIP_VISIBLE_ROWS;
constexpr int FIELDS = TIP_VISIBLE_ROWS + 1;
constexpr std::uint16_t ROW_FILL = 255, ROW_HIGHLIGHT = 254;
constexpr std::uint8_t NO_CLIP = 255;
// The scroll range starts one row pitch down, at 184 + 14 = 198, and ends at 184 + 11 x 14 - 1 =
// 337, the last line of the eleventh row's pitch.
constexpr int SCROLL_TOP = TIP_ROW_TOP + 14;
constexpr int SCROLL_BOTTOM = TIP_ROW_TOP + TIP_VISIBLE_ROWS * TIP_ROW_PITCH - 1;

using TipFields = FieldList<1 + FIELDS * 6, FIELDS>;

// Fields are numbered in the order they are added, so the topic rows must come first and the close
// area last to match CLOSE_FIELD.
TipFields make_fields() {
    TipFields list(TIPS_PICTURE);
    for (int row = 0; row < TIP_VISIBLE_ROWS; ++row)
        list.box(TIP_ROW_LEFT, TIP_ROW_TOP + TIP_ROW_PITCH * row, TIP_ROW_WIDTH, TIP_ROW_HEIGHT, ROW_FILL,
                 ROW_HIGHLIGHT);
    list.box(TIP_CLOSE_LEFT, TIP_CLOSE_TOP, TIP_CLOSE_WIDTH, TIP_CLOSE_HEIGHT, RESTORE_COLOUR, RESTORE_COLOUR);
    return list;
}

TipFields tip_fields = make_fields();
std::array<std::uint8_t, FIELDS> tip_drag_classes = {};
constexpr BackgroundEntry tip_background[] = {{BACKGROUND_IMAGE, 0}, {BACKGROUND_END, 0}};

// Index of the topic in the top row; row r shows topic first_topic + r.
std::uint32_t first_topic = 0;
std::uint32_t thumb_percent = 0;
std::uint8_t waiting_clip = NO_CLIP;

void tip_text(int field, int, TextStyle& style, char* text) {
    style = TextStyle{FONT_MAIN, 0, NO_SHADOW, ALIGN_CENTRE, ALIGN_CENTRE};
    text[0] = '\0';
    const std::uint32_t topic = first_topic + static_cast<std::uint32_t>(field);
    // The close area and rows past the last topic keep the empty text set above.
    if (field >= TIP_VISIBLE_ROWS || topic >= static_cast<std::uint32_t>(TIP_TOPICS)) return;
    copy_text(text, FIELD_TEXT_BYTES, tip_topics[topic].title);
}

void draw_tip_fields() {
    list_scroller_setup(SCROLL_TOP, SCROLL_BOTTOM, TIP_SCROLL_X, TIP_VISIBLE_ROWS, TIP_TOPICS, first_topic);
    for (int field = 0; field < FIELDS; ++field) draw_field(field);
}

void tip_setup(const ScreenDescriptor*, int) {
    // The state lives in file variables and would otherwise carry over from the last visit,
    // including a noted clip.
    selected_field = NO_FIELD;
    waiting_clip = NO_CLIP;
    first_topic = 0;
    thumb_percent = 0;
    set_help_menu_mask(0xfffd);
    for (int mask : {0xfff1, 0xffef, 0xffdf, 0xff7f}) set_options_menu_mask(mask);
    draw_status_bar();
    draw_tip_fields();
    draw_menu_bar();
    // Music stays disallowed until tip_run sees a result that leaves the screen and calls
    // allow_music(1).
    stop_music();
    allow_music(0);
}

// The clip noted by the last click, then the list again from the background.
void play_waiting_clip() {
    if (waiting_clip == NO_CLIP) return;
    const int clip = waiting_clip;
    // Cleared before playing, so that the clip is not played again on the next call.
    waiting_clip = NO_CLIP;
    play_tip_movie(clip);
    // The whole picture is restored first; status bar, rows and menu bar are then drawn over it
    // and shown together.
    copy_rect(work_screen, background_screen, 0, 0, SCREEN_WIDTH, SCREEN_WIDTH, 0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
    draw_status_bar();
    draw_tip_fields();
    draw_menu_bar();
    present_screen();
    set_cursor_image(CURSOR_ARROW, 1);
}

void pick_topic(int row) {
    const std::uint32_t topic = first_topic + static_cast<std::uint32_t>(row);
    // The row may lie past the end of the list, where tip_topics must not be indexed.
    if (topic >= static_cast<std::uint32_t>(TIP_TOPICS)) return;
    draw_field_highlighted(row);
    present_screen();
    waiting_clip = tip_topics[topic].clip;
}

int close_tips() {
    draw_sprite_frame(SPRITE_SET_MISC2, TIP_CLOSE_PRESSED_FRAME, TIP_CLOSE_TOP, TIP_CLOSE_LEFT, work_screen);
    screen_redrawn = 1;
    present_screen();
    return RESULT_ACCEPT;
}

void scroll(std::uint16_t code) {
    // No row keeps a lasting highlight here, so the scroller gets NO_FIELD and what it leaves in
    // the variable is dropped.
    std::uint16_t highlighted = NO_FIELD;
    list_scroll_keys(first_topic, thumb_percent, code, TIP_TOPICS, 0, TIP_VISIBLE_ROWS, SCROLL_TOP, SCROLL_BOTTOM,
                     TIP_SCROLL_X, highlighted, 1);
}

// The function keys, also those chosen on the bar, do nothing here; other codes leave.
int menu_result(int code) {
    if (code == RESULT_STAY || (code >= KEY_F1 && code <= KEY_F6) || code == KEY_F10) return RESULT_STAY;
    return code;
}

int handle_event(int event) {
    switch (event) {
    case KEY_ENTER:
        if (selected_field < TIP_VISIBLE_ROWS) {
            pick_topic(selected_field);
        } else if (selected_field == CLOSE_FIELD) {
            return close_tips();
        } else if (selected_field >= SCROLL_THUMB && selected_field != NO_FIELD) {
            // Scroll codes share selected_field with the real fields and start at SCROLL_THUMB, so
            // NO_FIELD has to be ruled out separately.
            scroll(selected_field);
        }
        return RESULT_STAY;
    case KEY_ESC: return menu_result(run_menu_bar(0));
    case EVENT_MOUSE_DOWN:
        if (menu_title_at_mouse() != 0 && mouse_button_down() != 0) return menu_result(run_menu_bar(1));
        // KEY_ENTER from the scroll bar means that selected_field now holds a code for scroll().
        if (list_scroll_mouse(first_topic, thumb_percent, TIP_SCROLL_X, SCROLL_TOP, SCROLL_BOTTOM, TIP_TOPICS,
                              TIP_VISIBLE_ROWS) == KEY_ENTER)
            scroll(selected_field);
        return RESULT_STAY;
    default: return RESULT_STAY;
    }
}

int tip_run(int event) {
    play_waiting_clip();
    const int result = handle_event(event);
    // Every way out passes here, so the help menu mask and the music permission changed in
    // tip_setup are put back in one place.
    if (result != RESULT_STAY) {
        set_help_menu_mask(0xffff);
        allow_music(1);
    }
    return result;
}

// The descriptor takes pointers into tip_fields and tip_drag_classes, so both must be defined
// above it and live as long as the program.
const ScreenDescriptor tips_screen{
    tip_background,          tip_fields.fields.data(), tip_fields.words.data(),
    tip_drag_classes.data(), tip_setup,                tip_text,
    tip_run,                 tip_fields.words.size(),  tip_drag_classes.size()};

} // namespace

void register_manager_tips_screen() { register_screen(SCREEN_MANAGER_TIPS, &tips_screen); }

} // namespace vellamore
