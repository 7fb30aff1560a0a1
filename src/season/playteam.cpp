// The post-season teams screen.
#include "season/playteam.h"

#include <cstring>
#include <fstream>
#include <string>

#include "generic/drag.h"
#include "generic/font.h"
#include "generic/input.h"
#include "generic/menubar2.h"
#include "generic/menus.h"
#include "generic/screens2.h"
#include "generic/scrolbar.h"
#include "generic/sctrans.h"
#include "model/fixed_text.h"
#include "model/universe.h"
#include "platform/files.h"
#include "season/fieldlist.h"
#include "season/schedscr.h"
#include "season/startscr.h"

namespace vellamore {

// Entries from candidate_count on hold NO_TEAM once the screen is set up, because the setup fills
// both arrays before listing. The scroller and candidate_of_row go by the count, not by that
// marker.
std::array<std::uint8_t, POSTSEASON_CANDIDATES> candidate_codes = {};
std::array<std::uint8_t, POSTSEASON_CANDIDATES> candidate_indexes = {};
int candidate_count = 0;

namespace {

constexpr int LIST_X = 580;
constexpr int LIST_TOP = 173;
constexpr int LIST_BOTTOM = 356;

// The league (0 first, 1 second) and participant slot of each bracket box.
struct BracketSlot {
    int league;
    int slot;
};
// Indexed by field number. Each league has slots 0 to 6 exactly once, so no two boxes share a
// pick; a move between boxes relies on that.
constexpr std::array<BracketSlot, PLAYOFF_BRACKET_BOXES> BRACKET = {{
    {0, 0}, {0, 3}, {0, 1}, {0, 2}, {1, 0}, {1, 3}, {1, 1}, {1, 2},
    {0, 4}, {0, 5}, {1, 4}, {1, 5}, {0, 6}, {1, 6},
}};
// Positions in the same box order as BRACKET: eight boxes in the left column, four in the middle,
// two on the right. A later box sits about halfway between the two that feed it, as box 12 at 159
// between box 8 at 117 and box 9 at 201.
constexpr std::array<int, PLAYOFF_BRACKET_BOXES> BOX_LEFT = {22, 22, 22, 22, 22, 22, 22,
                                                             22, 145, 145, 145, 145, 276, 276};
constexpr std::array<int, PLAYOFF_BRACKET_BOXES> BOX_TOP = {96,  140, 180, 224, 268, 312, 352,
                                                            396, 117, 201, 289, 373, 159, 331};

// The team taken by the latest drop that was not a move from box to box; drop_playoff_team sets it
// and writes it into the chosen box.
std::uint8_t carried_team = NO_TEAM;
// The field where the current drag began. playoff_teams_run stores it, and playoff_teams_drop uses
// it once and puts NO_TEAM back, so that a later Enter does not repeat the old drag.
std::uint8_t drag_source_field = NO_TEAM;

using PlayoffFields = FieldList<1 + PLAYOFF_FIELDS * 6, PLAYOFF_FIELDS>;

// The order of the calls gives the fields their numbers: 14 boxes, then 16 rows, then the button
// make 0 to 30. Adding or moving a call would break bracket_box, list_row and PLAYOFF_DONE.
PlayoffFields make_playoff_fields() {
    PlayoffFields list(PLAYOFF_TEAMS_PICTURE);
    for (int box = 0; box < PLAYOFF_BRACKET_BOXES; ++box) {
        const std::uint16_t fill = box < 8 ? 88 : box < 12 ? 87 : 86;
        list.box(BOX_LEFT[static_cast<std::size_t>(box)], BOX_TOP[static_cast<std::size_t>(box)],
                 105, 20, fill, fill);
    }
    for (int row = 0; row < PLAYOFF_ROWS; ++row) list.box(446, 152 + 14 * row, 122, 13, 126, 125);
    list.button(BUTTON_BAR, 270, 451, 100, 29, 0);
    return list;
}

// The screen descriptor below takes pointers into this object and the drag classes, so both must
// be defined before it and stay in place.
PlayoffFields playoff_fields = make_playoff_fields();
// Boxes give and take teams, rows only give them, and DONE takes no part in a drag.
std::array<std::uint8_t, PLAYOFF_FIELDS> playoff_drag_classes = [] {
    std::array<std::uint8_t, PLAYOFF_FIELDS> classes{};
    for (int field = 0; field < PLAYOFF_FIELDS; ++field)
        classes[static_cast<std::size_t>(field)] = field < PLAYOFF_BRACKET_BOXES ? DRAG_SOURCE_AND_TARGET
                                                   : field < PLAYOFF_DONE     ? DRAG_SOURCE
                                                                              : DRAG_NONE;
    return classes;
}();
constexpr BackgroundEntry playoff_background[] = {{BACKGROUND_IMAGE, 0}, {BACKGROUND_END, 0}};

// Expects a list row, which both callers check first. With list_first_row 10, field 17 is row 3
// and shows candidate 13; if there are just 13 candidates, the row lies past the end and yields
// NO_TEAM.
std::uint8_t candidate_of_row(int field) {
    const std::uint32_t n = list_first_row + static_cast<std::uint32_t>(field - PLAYOFF_FIRST_ROW);
    if (n >= static_cast<std::uint32_t>(candidate_count)) return NO_TEAM;
    return candidate_codes[n];
}

bool list_row(int field) { return field >= PLAYOFF_FIRST_ROW && field < PLAYOFF_DONE; }
bool bracket_box(int field) { return field >= 0 && field < PLAYOFF_BRACKET_BOXES; }

// A code that is not a league team leaves the text empty, which is how an empty box or row is
// shown.
void team_name_text(std::uint8_t code, char* text) {
    text[0] = '\0';
    if (is_league_team_code(code)) copy_text(text, FIELD_TEXT_BYTES, schedule_team_name(code, false));
}

// The text is worked out from the picks and the scroll position at each call, so redrawing a field
// is enough to show a change.
void playoff_teams_text(int field, int, TextStyle& style, char* text) {
    style = TextStyle{FONT_SMALLER, 0, NO_SHADOW, ALIGN_CENTRE, ALIGN_CENTRE};
    text[0] = '\0';
    if (bracket_box(field)) {
        team_name_text(postseason_picks[static_cast<std::size_t>(bracket_pick_index(field))], text);
    } else if (list_row(field)) {
        team_name_text(candidate_of_row(field), text);
    } else if (field == PLAYOFF_DONE) {
        std::strcpy(text, "DONE");
    }
}

void restrict_playoff_menu() {
    // Each mask has a single bit clear: bits 0 to 5 and bit 7. Bit 6 is not among them.
    for (int mask : {0xfffe, 0xfffd, 0xfffb, 0xfff7, 0xffef, 0xffdf, 0xff7f}) set_options_menu_mask(mask);
}

// Draws from candidate_count and list_first_row, so both must be set beforehand. The setup calls
// it directly, and redraw_playoff_teams passes it on as a callback.
void draw_playoff_fields() {
    restrict_playoff_menu();
    draw_status_bar();
    list_scroller_setup(LIST_TOP, LIST_BOTTOM, LIST_X, PLAYOFF_ROWS,
                        static_cast<std::uint32_t>(candidate_count), list_first_row);
    for (int field = 0; field < PLAYOFF_FIELDS; ++field) draw_field(field);
    draw_menu_bar();
}

void playoff_teams_after_help() { redraw_playoff_teams(2, true); }

// The picks are not touched here, so teams already in postseason_picks appear in their boxes. The
// candidates must be listed before the final call, which sizes the scroller by their number.
void playoff_teams_setup(const ScreenDescriptor*, int) {
    candidate_codes.fill(NO_TEAM);
    candidate_indexes.fill(NO_TEAM);
    candidate_count = list_postseason_candidates(candidate_codes, candidate_indexes);
    selected_field = NO_FIELD;
    carried_team = NO_TEAM;
    drag_source_field = NO_TEAM;
    list_first_row = 0;
    list_thumb_percent = 0;
    draw_playoff_fields();
}

// Applies the drop before looking at what the target means. A team dragged from a box onto DONE is
// therefore taken out first, and the screen is then accepted.
int playoff_teams_drop() {
    const int target = selected_field;
    drop_playoff_team(drag_source_field, target);
    drag_source_field = NO_TEAM;
    // Scroll controls are tested before DONE because their field numbers are an open range from
    // SCROLL_COLUMN_THUMB upward.
    if (target >= SCROLL_COLUMN_THUMB) {
        std::uint16_t highlighted = NO_FIELD;
        list_scroll_keys(list_first_row, list_thumb_percent, static_cast<std::uint16_t>(target),
                         static_cast<std::uint32_t>(candidate_count), PLAYOFF_FIRST_ROW, PLAYOFF_ROWS,
                         LIST_TOP, LIST_BOTTOM, LIST_X, highlighted, 0);
    } else if (target == PLAYOFF_DONE) {
        draw_field_highlighted(PLAYOFF_DONE);
        present_screen();
        return RESULT_ACCEPT;
    }
    // A move changes two boxes and a scroll can change every row, so all fields are drawn again.
    for (int field = 0; field < PLAYOFF_FIELDS; ++field) draw_field(field);
    return RESULT_STAY;
}

// A press outside the menu titles goes to the scroll bar first and then to a drag, and whatever
// event these return replaces the press. The menu sees that event next, and Enter reaches the drop
// only if the menu did not take it.
int playoff_teams_run(int event) {
    if (event == EVENT_MOUSE_DOWN && menu_title_at_mouse() == 0) {
        event = list_scroll_mouse(list_first_row, list_thumb_percent, LIST_X, LIST_TOP, LIST_BOTTOM,
                                  static_cast<std::uint32_t>(candidate_count), PLAYOFF_ROWS);
        if (event == 0) { // not on the scroll bar: a drag may begin
            std::uint8_t source = NO_TEAM;
            event = drag_between_fields(source, playoff_drag_classes.data(), playoff_fields.fields.data(),
                                        playoff_fields.words.data());
            drag_source_field = source;
        }
    }
    int result = RESULT_STAY;
    if (season_menu_event(event, result, KEY_F6, SCREEN_PLAYOFF_TEAMS, playoff_teams_after_help)) return result;
    if (event == KEY_ENTER) return playoff_teams_drop();
    return RESULT_STAY;
}

const ScreenDescriptor playoff_teams_screen{
    playoff_background,          playoff_fields.fields.data(), playoff_fields.words.data(),
    playoff_drag_classes.data(), playoff_teams_setup,          playoff_teams_text,
    playoff_teams_run,           playoff_fields.words.size(),  playoff_drag_classes.size()};

} // namespace

// Writes only the entries it finds, from the front, so the caller clears the arrays if the rest
// matters. A team with index 5 in the second league gets code 37 (0x20 + 5) and index 5. No
// universe or an invalid directory name gives 0.
int list_postseason_candidates(std::array<std::uint8_t, POSTSEASON_CANDIDATES>& codes,
                               std::array<std::uint8_t, POSTSEASON_CANDIDATES>& indexes) {
    if (current_universe == nullptr) return 0;
    const std::string_view universe = field_text(current_universe->directory);
    if (!host::is_valid_file_stem(universe)) return 0;
    int count = 0;
    for (int league = 0; league < 2; ++league) {
        for (int index = 0; index < LEAGUE_TEAMS && count < POSTSEASON_CANDIDATES; ++index) {
            const std::string_view stem = field_text(current_universe->leagues[league].team_stems[index]);
            // Only names that can be part of a path are looked for.
            if (!host::is_valid_file_stem(stem)) continue;
            const std::string path = "teams35\\" + std::string(universe) + "\\" + std::string(stem) + ".t35";
            // Opening is just a test that the file exists; nothing is read, and the stream closes
            // at the end of each turn.
            std::ifstream file(host::host_path(path), std::ios::binary);
            if (!file) continue;
            codes[static_cast<std::size_t>(count)] = make_team_code(league, index);
            indexes[static_cast<std::size_t>(count)] = static_cast<std::uint8_t>(index);
            ++count;
        }
    }
    return count;
}

// Field 9 is {0, 5} and gives PICKS_FIRST_LEAGUE + 5; field 13 is {1, 6} and gives
// PICKS_SECOND_LEAGUE + 6. Callers that index with the result check bracket_box first, as -1 would
// become a huge index.
int bracket_pick_index(int field) {
    if (!bracket_box(field)) return -1;
    const BracketSlot& b = BRACKET[static_cast<std::size_t>(field)];
    return (b.league == 0 ? PICKS_FIRST_LEAGUE : PICKS_SECOND_LEAGUE) + b.slot;
}

void drop_playoff_team(int source, int target) {
    // Needed before the move below: with equal boxes, clearing the source would wipe out the team
    // just written.
    if (source == target) return;
    if (bracket_box(source) && bracket_box(target)) {
        // A box dragged onto another: the team moves there.
        std::uint8_t& from = postseason_picks[static_cast<std::size_t>(bracket_pick_index(source))];
        // The target's former team is overwritten, not swapped back.
        postseason_picks[static_cast<std::size_t>(bracket_pick_index(target))] = from;
        from = NO_TEAM;
        return;
    }
    // A source that is not a list row carries NO_TEAM, and so does a row past the last candidate,
    // so the write below then empties the box. From row field 16 to box 3, the third visible
    // candidate is placed; from box 3 to row field 20, box 3 is cleared. A list row dropped
    // outside the boxes finds no box and changes nothing.
    carried_team = list_row(source) ? candidate_of_row(source) : NO_TEAM;
    const int box = bracket_box(target) ? target : bracket_box(source) ? source : -1;
    if (box >= 0) postseason_picks[static_cast<std::size_t>(bracket_pick_index(box))] = carried_team;
}

void redraw_playoff_teams(int how, bool reset) {
    // The scroll position is reset before the redraw, because the callback hands it to the
    // scroller and the rows.
    if (reset) {
        list_first_row = 0;
        list_thumb_percent = 0;
    }
    redraw_season_screen(SCREEN_PLAYOFF_TEAMS, PLAYOFF_TEAMS_PICTURE, how, draw_playoff_fields);
}

void register_playoff_teams_screen() { register_screen(SCREEN_PLAYOFF_TEAMS, &playoff_teams_screen); }

} // namespace vellamore
