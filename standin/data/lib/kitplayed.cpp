// The painters of the player editor's pictures: the pick-a-player screen and the seven editor
// pages. The program draws the boxes, their texts, the bar buttons and the sprite buttons; the
// pictures carry the captions, the labels beside the boxes and the words beside the sprite
// buttons (the rating modes, the page tabs and the situations).
#include <string_view>
#include <vector>

#include "generic/fields.h"
#include "generic/screens2.h"
#include "kitassets.h"
#include "kitscreens.h"
#include "model/player.h"
#include "shell/editplay.h"
#include "shell/pickplay.h"

namespace vellamore {

namespace {

// Paints the background pictures for the player editor's pages and the pick-a-player screen.
// Places come from the registered screen descriptors: a field number is turned into a Box, and the
// words are set at fixed offsets from it, so most labels follow a field that moves. Each public
// painter lays the plain background first, then looks up its descriptor, then draws caption, wells
// and labels. The label helpers mostly count up from a first field number, so the order of the
// words must match the order of the fields in the descriptor.
struct Box {
    int left = 0, top = 0, width = 0, height = 0;
};

// Registers the screens on the first miss and looks again, so a picture can be painted before the
// editor has been opened. The result can still be null, which both callers test.
const ScreenDescriptor* editor_screen(int number) {
    if (screen_descriptor(number) == nullptr) register_player_editor_screens();
    return screen_descriptor(number);
}

Box field_box(const ScreenDescriptor* screen, int field) {
    FieldGeometry g;
    // A null screen, an unknown field or a field of type 0 gives an all-zero box. The label
    // helpers don't test for that, so the field numbers passed to them must exist.
    if (screen == nullptr || !descriptor_field(screen, field, g) || g.type == 0) return {};
    return {g.q[WORD_LEFT], g.q[WORD_TOP], g.q[WORD_WIDTH], g.q[WORD_HEIGHT]};
}

KitTextStyle label_ink() {
    KitTextStyle style;
    style.face = KitFace::small;
    style.ink = KC_WHITE;
    style.shadow = KC_BLACK;
    return style;
}

KitTextStyle caption_ink() {
    KitTextStyle style;
    style.ink = KC_GOLD;
    style.shadow = KC_BLACK;
    style.scale = 2;
    return style;
}

// A dark well one pixel round every plain box of the screen (the portrait's too).
void paint_wells(KitCanvas& c, const ScreenDescriptor* screen) {
    FieldGeometry g;
    // Fields are numbered from 0 without gaps; the first number the descriptor refuses ends the
    // walk.
    for (int field = 0; descriptor_field(screen, field, g); ++field) {
        if (g.type != FIELD_BOX) continue;
        // The fill starts one pixel out and is two larger each way: a 30 x 13 box at (10, 20) gets
        // a 32 x 15 well at (9, 19).
        const Box b = field_box(screen, field);
        canvas_fill(c, b.left - 1, b.top - 1, b.width + 2, b.height + 2, KC_PANEL_RAMP + 1);
    }
}

// Labels ending left of a run of boxes, one a box.
void labels_left(KitCanvas& c, const ScreenDescriptor* screen, int first,
                 std::initializer_list<std::string_view> words) {
    int field = first;
    for (std::string_view w : words) {
        // One word uses up one field number, so a word added or dropped in the middle shifts the
        // labels after it to other boxes.
        const Box b = field_box(screen, field++);
        kit_draw_text_right(c, label_ink(), b.left - 5, b.top + 4, w);
    }
}
// Labels over boxes.
void labels_above(KitCanvas& c, const ScreenDescriptor* screen,
                  std::initializer_list<std::pair<int, std::string_view>> labels) {
    // Field numbers are given one by one here, because column heads seldom sit on consecutive
    // fields.
    for (const auto& [field, w] : labels) {
        const Box b = field_box(screen, field);
        kit_draw_text(c, label_ink(), b.left, b.top - 9, w);
    }
}
// Words right of sprite buttons of the given width.
void labels_beside(KitCanvas& c, const ScreenDescriptor* screen, int first, int sprite_width,
                   const std::vector<std::string_view>& words) {
    int field = first;
    for (std::string_view w : words) {
        // The button's width comes from the caller; the box supplies only the top-left corner.
        const Box b = field_box(screen, field++);
        kit_draw_text(c, label_ink(), b.left + sprite_width + 4, b.top + 4, w);
    }
}

const std::vector<std::string_view> MONTHS = {"APRIL", "MAY", "JUNE", "JULY", "AUGUST", "SEPT / OCT"};
// One word for each situation button, in field order: the eleven entries cover fields 27 to 37,
// right before the first mode button at 38.
const std::vector<std::string_view> SITUATIONS = {
    "APRIL", "MAY",         "JUNE", "JULY",        "AUGUST", "SEPT / OCT",
    "LATE & CLOSE", "SCORING POS", "HOME", "SURFACE ONE", "DAY"};
// The three values of the rating mode, in neutral words.
const std::vector<std::string_view> MODES = {"MODE 0 RATINGS", "MODE 1 COUNTS", "MODE 2 COUNTS"};

// These fields have the same numbers on all seven pages. Fields 0 and 10 get no label here.
void paint_header_labels(KitCanvas& c, const ScreenDescriptor* screen) {
    labels_above(c, screen, {{1, "LAST NAME"}, {2, "FIRST NAME"}, {3, "NUMBER"}, {4, "PORTRAIT"},
                             {5, "YEAR"}, {6, "AGE"}, {7, "EXP"}, {8, "BATS"}, {9, "THR"},
                             {11, "POS"}, {12, "POS 2"}});
}

// The three modes and three tabs are consecutive runs, and the callers pass a first_tab three
// after first_mode, as in 51 and 54.
void paint_modes_and_tabs(KitCanvas& c, const ScreenDescriptor* screen, int first_mode,
                          int first_tab, bool batting) {
    labels_beside(c, screen, first_mode, KIT_SMALL_SPRITE_BUTTON_WIDTH, MODES);
    const Box mode = field_box(screen, first_mode);
    kit_draw_text(c, label_ink(), mode.left, mode.top - 10, "RATING MODE");
    if (batting)
        labels_beside(c, screen, first_tab, KIT_WIDE_SPRITE_BUTTON_WIDTH, {"BATTING 1", "BATTING 2", "SITUATIONS"});
    else
        labels_beside(c, screen, first_tab, KIT_WIDE_SPRITE_BUTTON_WIDTH, {"PITCHING 1", "PITCHING 2", "SITUATIONS"});
}

void paint_split_heads(KitCanvas& c, const ScreenDescriptor* screen, int total, int left, int right) {
    labels_above(c, screen, {{total, "TOTAL"}, {left, "VS LEFT"}, {right, "VS RIGHT"}});
}

void paint_batting_1(KitCanvas& c, const ScreenDescriptor* s) {
    // The rates run down the columns: 13-15 total, 16-18 against left, 19-21 against right. Labels
    // are needed only beside the first column.
    paint_split_heads(c, s, 13, 16, 19);
    labels_left(c, s, 13, {"AVG", "SLG", "OBA"});
    labels_left(c, s, 22, {"SPEED", "POWER", "BUNT", "CONTACT"});
    paint_split_heads(c, s, 26, 27, 28);
    for (int r = 0; r < 7; ++r) {
        static constexpr std::string_view ROWS[7] = {"AT BATS", "HITS", "DOUBLES", "TRIPLES", "HOME RUNS", "STRIKEOUTS", "WALKS"};
        // The counts run across the rows, three fields a row, so each row label needs its own
        // call: HOME RUNS is row 4, field 26 + 3 * 4 = 38.
        labels_left(c, s, 26 + 3 * r, {ROWS[r]});
    }
    paint_modes_and_tabs(c, s, 51, 54, true);
}

void paint_batting_2(KitCanvas& c, const ScreenDescriptor* s) {
    labels_left(c, s, 13, {"GAMES", "RUNS", "RBI", "SAC FLIES", "SAC BUNTS", "INT WALKS",
                           "HIT BY PITCH", "STOLEN BASES", "CAUGHT STEAL"});
    labels_left(c, s, 22, {"GROUND BALLS", "GB PULLED", "GB OPPOSITE", "FB PULLED", "FB OPPOSITE",
                           "PINCH AB", "PINCH HITS", "PINCH HR", "GIDP"});
    labels_left(c, s, 31, {"LATE & CLOSE", "SCORING POS", "STREAK", "DAY / NIGHT", "HOME / AWAY", "TURF / GRASS"});
    // Spelled out by index because labels_left takes an initializer list, which a vector can't be
    // turned into.
    labels_left(c, s, 37, {MONTHS[0], MONTHS[1], MONTHS[2], MONTHS[3], MONTHS[4], MONTHS[5]});
    labels_above(c, s, {{37, "AVAILABLE"}, {31, "RATINGS"}});
    paint_modes_and_tabs(c, s, 47, 50, true);
}

void paint_situation_page(KitCanvas& c, const ScreenDescriptor* s, bool batting) {
    labels_left(c, s, 13, {"AVG", "SLG", "OBA"});
    // The two lists differ in more than the first word: the pitching fields hold walks before
    // strikeouts, the batting fields the reverse.
    if (batting)
        labels_left(c, s, 16, {"AT BATS", "HITS", "DOUBLES", "TRIPLES", "HOME RUNS", "STRIKEOUTS", "WALKS"});
    else
        labels_left(c, s, 16, {"FACED", "HITS", "DOUBLES", "TRIPLES", "HOME RUNS", "WALKS", "STRIKEOUTS"});
    labels_beside(c, s, 27, KIT_SMALL_SPRITE_BUTTON_WIDTH, SITUATIONS);
    paint_modes_and_tabs(c, s, 38, 41, batting);
}

void paint_pitching_1(KitCanvas& c, const ScreenDescriptor* s) {
    labels_left(c, s, 13, {"ERA", "EARNED RUNS"});
    labels_left(c, s, 15, {"INNINGS", "ENDURANCE"});
    labels_above(c, s, {{17, "PITCHES"}, {21, "QUALITY"}});
    labels_above(c, s, {{25, "TOTAL"}, {28, "VS L"}, {31, "VS R"}});
    labels_left(c, s, 25, {"AVG", "SLG", "OBA"});
    paint_split_heads(c, s, 34, 41, 48);
    // Unlike the first batting page, these counts run down the columns (34-40, 41-47, 48-54), so
    // one run labels all seven rows.
    labels_left(c, s, 34, {"FACED", "HITS", "DOUBLES", "TRIPLES", "HOME RUNS", "WALKS", "STRIKEOUTS"});
    paint_modes_and_tabs(c, s, 59, 62, false);
}

void paint_pitching_2(KitCanvas& c, const ScreenDescriptor* s) {
    labels_left(c, s, 13, {"GAMES", "WINS", "LOSSES", "COMPLETE", "STARTS", "SHUTOUTS", "SAVES", "RUNS"});
    labels_left(c, s, 21, {"WILD PITCHES", "HIT BATTERS", "DOUBLE PLAYS", "GROUND BALLS",
                           "GB PULLED", "GB OPPOSITE", "FB PULLED", "FB OPPOSITE"});
    labels_left(c, s, 29, {MONTHS[0], MONTHS[1], MONTHS[2], MONTHS[3], MONTHS[4], MONTHS[5]});
    labels_left(c, s, 35, {"LATE & CLOSE", "SCORING POS", "STREAK", "DAY / NIGHT", "HOME / AWAY"});
    labels_left(c, s, 40, {"TURF / GRASS", "PICKOFF", "RELEASE"});
    // These two boxes are numbered after the mode buttons (47-49) and the tabs (50-52), hence the
    // jump from 42.
    labels_left(c, s, 53, {"VELOCITY", "CONTROL"});
    labels_above(c, s, {{29, "AVAILABLE"}, {35, "RATINGS"}});
    paint_modes_and_tabs(c, s, 47, 50, false);
}

void paint_fielding(KitCanvas& c, const ScreenDescriptor* s) {
    labels_above(c, s, {{13, "TOTAL"}, {19, "POS 1"}, {26, "POS 2"}});
    labels_left(c, s, 13, {"PUTOUTS", "ASSISTS", "ERRORS", "DOUBLE PLAYS", "PASSED BALLS", "CAUGHT STEAL"});
    // Field 25 follows the six POS 1 boxes (19-24) and stands apart from the rows labelled from
    // 13. This page has no mode buttons or tabs to label.
    labels_left(c, s, 25, {"FIELDING AVG"});
    labels_left(c, s, 33, {"ARM"});
    labels_left(c, s, 34, {"RANGE"});
}

// Indexed by page, so the order must stay that of the switch in paint_player_editor_page.
constexpr std::string_view PAGE_CAPTIONS[7] = {"BATTING", "BATTING", "BATTING SITUATIONS", "PITCHING",
                                               "PITCHING", "PITCHING SITUATIONS", "FIELDING"};

} // namespace

void paint_player_editor_page(KitCanvas& c, int image) {
    paint_plain_screen(c, image);
    const int page = image - EDIT_PAGE_FIRST_PICTURE;
    // Checked after the background is painted: a picture number outside the seven pages still gets
    // a plain screen, and PAGE_CAPTIONS is never read out of range.
    if (page < 0 || page >= 7) return;
    // Relies on the screen numbers running in the same order as the picture numbers.
    const ScreenDescriptor* s = editor_screen(SCREEN_EDIT_BATTING_1 + page);
    if (s == nullptr) return;
    kit_draw_text_centred(c, caption_ink(), 320, 70, PAGE_CAPTIONS[page]);
    // Wells go before the labels, so a label that reaches into a neighbouring well is drawn over
    // it.
    paint_wells(c, s);
    paint_header_labels(c, s);
    switch (page) {
    case 0: paint_batting_1(c, s); break;
    case 1: paint_batting_2(c, s); break;
    case 2: paint_situation_page(c, s, true); break;
    case 3: paint_pitching_1(c, s); break;
    case 4: paint_pitching_2(c, s); break;
    case 5: paint_situation_page(c, s, false); break;
    // Only page 6 gets here, as the range check has removed everything else.
    default: paint_fielding(c, s); break;
    }
}

void paint_pick_player_picture(KitCanvas& c, int image) {
    paint_plain_screen(c, image);
    const ScreenDescriptor* s = editor_screen(SCREEN_PICK_PLAYER);
    if (s == nullptr) return;
    kit_draw_text_centred(c, caption_ink(), 320, 90, "PICK A PLAYER");
    paint_wells(c, s);
    // Starts from the label style to keep its black shadow; only face and ink change.
    KitTextStyle heading = label_ink();
    heading.face = KitFace::regular;
    heading.ink = KC_GOLD;
    // These headings have fixed places, not taken from the descriptor, so they must be moved by
    // hand if the lists move.
    kit_draw_text(c, heading, 104, 142, "TEAMS");
    kit_draw_text(c, heading, 297, 142, "PLAYERS");
}

} // namespace vellamore
