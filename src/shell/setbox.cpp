// The games-of-note screen.
#include "shell/setbox.h"

#include <cstring>

#include "generic/animate.h"
#include "generic/input.h"
#include "generic/menubar2.h"
#include "generic/pickers.h"
#include "generic/screens2.h"
#include "generic/sctrans.h"
#include "generic/vga.h"
#include "generic/yesno.h"
#include "model/fixed_text.h"
#include "model/stload.h"
#include "model/universe.h"
#include "shell/barkeys.h"

namespace vellamore {

namespace {

// The mark of a switched-on criterion: sprite set 1, frame 3, at the check box's top left.
constexpr int MARK_FRAME = 3;
constexpr std::uint8_t TEAM_NAME_INK = 24;

constexpr std::uint16_t CHECK_BOX_FILL = 126;
constexpr std::uint16_t CHECK_BOX_SIZE = 21;
constexpr std::uint16_t LABEL_WIDTH = 257;
constexpr std::uint16_t LABEL_HEIGHT = 25;

// The three columns of check boxes: the first field of each, its left, its first top and
// the left of its labels.
struct BoxColumn {
    int first_field, boxes;
    std::uint16_t left, top, label_left;
};
// The three ranges run on without a gap and add up to the fourteen boxes: 0-4, 5-8 and 9-13. A
// change to one count shifts the first field of the columns after it.
constexpr BoxColumn BOX_COLUMNS[] = {
    {0, 5, 34, 258, 58},
    {5, 4, 186, 105, 211},
    {9, 5, 334, 258, 356},
};
constexpr int ROW_PITCH = 26;

struct BoxPlace {
    std::uint16_t left, top, label_left;
};
// Finds the column whose range holds the box and steps down from its top. Box 7 lies in the middle
// column, two rows below field 5, so its top is 105 + 26 * 2 = 157, its left 186 and its label's
// left 211.
constexpr BoxPlace box_place(int box) {
    for (const BoxColumn& column : BOX_COLUMNS) {
        if (box >= column.first_field && box < column.first_field + column.boxes) {
            return {column.left,
                    static_cast<std::uint16_t>(column.top + ROW_PITCH * (box - column.first_field)),
                    column.label_left};
        }
    }
    return {0, 0, 0};
}

// ---- Geometry ----

constexpr std::size_t FIELD_WORDS = 6;
// Word 0 is the picture, then come six words a field, 1 + 30 * 6 = 181 in all. The put calls must
// run in field order, because make_fields works out each offset from the field number alone.
constexpr std::array<std::uint16_t, 1 + NOTE_FIELDS * FIELD_WORDS> make_words() {
    std::array<std::uint16_t, 1 + NOTE_FIELDS * FIELD_WORDS> words{};
    words[0] = GAMES_OF_NOTE_PICTURE;
    std::size_t at = 1;
    auto put = [&words, &at](std::uint16_t fill, std::uint16_t top, std::uint16_t left,
                             std::uint16_t width, std::uint16_t height, std::uint16_t second) {
        for (std::uint16_t value : {fill, top, left, width, height, second}) words[at++] = value;
    };
    for (int box = 0; box < NOTE_CHECK_BOXES; ++box) {
        const BoxPlace place = box_place(box);
        put(CHECK_BOX_FILL, place.top, place.left, CHECK_BOX_SIZE, CHECK_BOX_SIZE, CHECK_BOX_FILL);
    }
    // A label is two rows taller than its box, centred on it.
    for (int box = 0; box < NOTE_CHECK_BOXES; ++box) {
        const BoxPlace place = box_place(box);
        put(RESTORE_COLOUR, static_cast<std::uint16_t>(place.top - 2), place.label_left,
            LABEL_WIDTH, LABEL_HEIGHT, RESTORE_COLOUR);
    }
    // Field 28, the team name, stands beside box 12, whose top is 258 + 26 * 3 = 336. Field 29,
    // the button, follows as the last put and fills the array exactly.
    put(RESTORE_COLOUR, 337, 480, 115, 15, RESTORE_COLOUR);
    put(BUTTON_BAR, 451, 225, 190, 29, 0);
    return words;
}
constexpr std::array<FieldEntry, NOTE_FIELDS + 1> make_fields() {
    std::array<FieldEntry, NOTE_FIELDS + 1> fields{};
    for (int field = 0; field < NOTE_FIELDS; ++field) {
        // A field's words start at 1 + 6 * field, so those of field 12 start at word 73. The 1
        // skips the picture word.
        fields[static_cast<std::size_t>(field)] = {
            field == NOTE_BOX_SCORES_BUTTON ? FIELD_BUTTON : FIELD_BOX,
            static_cast<std::uint16_t>(1 + field * FIELD_WORDS)};
    }
    fields[NOTE_FIELDS] = {FIELD_END, 0};
    return fields;
}
std::array<std::uint16_t, 1 + NOTE_FIELDS * FIELD_WORDS> note_words = make_words();
constexpr std::array<FieldEntry, NOTE_FIELDS + 1> note_fields = make_fields();
std::array<std::uint8_t, NOTE_FIELDS> note_drag_classes = {};
constexpr BackgroundEntry note_background[] = {{BACKGROUND_IMAGE, 0}, {BACKGROUND_END, 0}};

// ---- State ----

// The number the screen runs under (17, or 18): help leaves its own behind.
std::uint8_t note_screen_number = SCREEN_GAMES_OF_NOTE;

// A missing system record or a criterion out of range reads as off, so drawing needs no checks of
// its own. A switch byte other than 0 counts as on.
bool criterion_on(int criterion) {
    return system_record != nullptr && criterion >= 0 && criterion < NOTABLE_GAME_CRITERIA &&
           system_record->notable_game_criteria[criterion] != 0;
}

// The followed team when it is a team of this universe, else NO_TEAM (a byte that names
// none counts as no team followed).
std::uint8_t followed_team() {
    if (system_record == nullptr) return NO_TEAM;
    return checked_team_code(system_record->box_score_team);
}

void draw_mark(int box) {
    const BoxPlace place = box_place(box);
    draw_sprite_frame(SPRITE_SET_MISC2, MARK_FRAME, place.top, place.left, work_screen);
    screen_redrawn = 1;
}

// ---- Drawing ----

void draw_note_fields() {
    // Field 28 is drawn after box 12, which matters because its text function puts a mark inside
    // that box; drawn the other way round, the box would be painted over the mark.
    for (int field = 0; field < NOTE_FIELDS; ++field) draw_field(field);
}

void note_setup(const ScreenDescriptor*, int) {
    draw_status_bar();
    restrict_options_to_music();
    draw_note_fields();
    selected_field = NO_FIELD;
    draw_menu_bar();
}

void redraw_from_picture() { reenter_screen(note_screen_number, 2); }

// Besides supplying texts this callback draws the check marks, so a box needs no text of its own.
// The text is emptied first, which lets the early return for a missing team leave a valid empty
// string.
void note_text(int field, int, TextStyle& style, char* text) {
    style = TextStyle{FONT_MAIN, 0, NO_SHADOW, ALIGN_LEFT, ALIGN_LEFT};
    text[0] = '\0';
    if (field >= 0 && field < NOTE_CHECK_BOXES) {
        if (criterion_on(note_box_criteria[static_cast<std::size_t>(field)])) draw_mark(field);
    } else if (field == NOTE_TEAM_FIELD) {
        const std::uint8_t code = followed_team();
        if (code == NO_TEAM || current_universe == nullptr) return;
        style.ink = TEAM_NAME_INK;
        style.shadow = 0;
        const std::string_view name = league_team_name(*current_universe, code);
        // The name is a view with a length, so it is cut to leave one byte for the terminator,
        // which upper_case_text needs in place before it runs.
        const std::size_t length = std::min<std::size_t>(name.size(), FIELD_TEXT_BYTES - 1);
        std::memcpy(text, name.data(), length);
        text[length] = '\0';
        upper_case_text(text);
        // The mark follows from the team being valid, not from the switch byte of criterion 12, so
        // a named team shows its box marked even when that byte is 0.
        draw_mark(FOLLOWED_TEAM_BOX);
    } else if (field == NOTE_BOX_SCORES_BUTTON) {
        style.alignment = ALIGN_CENTRE;
        std::strcpy(text, "SEE BOX SCORES");
    }
}

// ---- Events ----

// Box 12, its label and the name: choose a team to follow, or stop following the one chosen.
int click_followed_team() {
    // With no team followed, the record changes only once the chooser returns RESULT_ACCEPT; other
    // results go to the caller untouched. Team and switch byte are set together here and cleared
    // together below, to keep the two in step.
    if (followed_team() == NO_TEAM) {
        const int result = choose_teams(1, picked_team_code.data(), "CHOOSE A TEAM");
        if (result != RESULT_ACCEPT) return result;
        system_record->box_score_team = picked_team_code[0];
        system_record->notable_game_criteria[FOLLOWED_TEAM_CRITERION] = 1;
        return GAMES_OF_NOTE_CODE;
    }
    system_record->notable_game_criteria[FOLLOWED_TEAM_CRITERION] = 0;
    system_record->box_score_team = NO_TEAM;
    draw_note_fields();
    return RESULT_STAY;
}

// The archive browser. When it is not there yet, its refusal leaves this screen as it was.
int see_box_scores() {
    draw_field_highlighted(NOTE_BOX_SCORES_BUTTON);
    present_screen();
    // Looked up before the run, because the result of run_screen alone does not tell a refusal
    // from a visit to the browser that ended in RESULT_STAY.
    const bool browser_exists = screen_descriptor(SCREEN_BOX_ARCHIVE) != nullptr;
    const int result = run_screen(SCREEN_BOX_ARCHIVE);
    if (!browser_exists) {
        // The key that took the refusal away reaches the screen next: it must not press again.
        selected_field = NO_FIELD;
        draw_field(NOTE_BOX_SCORES_BUTTON);
        return RESULT_STAY;
    }
    if (result == RESULT_STAY) redraw_from_picture();
    return result;
}

// The three fields of the followed team (12, 26 and 28) are taken out before the plain toggle.
// Otherwise a click on box 12 would flip its switch without choosing or dropping a team.
int note_click(std::uint16_t field) {
    if (system_record == nullptr) return RESULT_STAY;
    if (field == FOLLOWED_TEAM_BOX || field == NOTE_FIRST_LABEL + FOLLOWED_TEAM_BOX ||
        field == NOTE_TEAM_FIELD) {
        return click_followed_team();
    }
    if (field == NOTE_BOX_SCORES_BUTTON) return see_box_scores();
    const int criterion = note_field_criterion(field);
    if (criterion < 0) return RESULT_STAY;
    std::uint8_t& switch_byte = system_record->notable_game_criteria[criterion];
    // Any nonzero byte turns to 0 and 0 turns to 1, so the stored value is normalised at the first
    // click.
    switch_byte = switch_byte != 0 ? 0 : 1;
    draw_note_fields();
    return RESULT_STAY;
}

int note_event(int event) {
    if (current_screen_number == SCREEN_GAMES_OF_NOTE ||
        current_screen_number == SCREEN_GAMES_OF_NOTE_18) {
        note_screen_number = current_screen_number;
    }
    int result = RESULT_STAY;
    // The bar gets the event first and, when it answers, supplies the result. What remains is
    // Enter, which acts on selected_field; other events leave the screen as it is.
    if (answer_bar_event(event, SCREEN_GAMES_OF_NOTE, redraw_from_picture, result)) return result;
    if (event == KEY_ENTER) return note_click(selected_field);
    return RESULT_STAY;
}

const ScreenDescriptor games_of_note_screen =
    make_screen_descriptor(note_background, note_fields.data(), note_words, note_drag_classes,
                           note_setup, note_text, note_event);

} // namespace

// A label is folded onto its box before the lookup: field 19 becomes box 5, which switches
// criterion 9. Fields 28 and 29 are past the labels, so they are not folded and give -1.
int note_field_criterion(int field) {
    if (field >= NOTE_FIRST_LABEL && field < NOTE_FIRST_LABEL + NOTE_CHECK_BOXES)
        field -= NOTE_FIRST_LABEL;
    if (field < 0 || field >= NOTE_CHECK_BOXES) return -1;
    return note_box_criteria[static_cast<std::size_t>(field)];
}

// Both numbers share one descriptor, and note_event tells them apart by current_screen_number.
void register_games_of_note_screens() {
    register_screen(SCREEN_GAMES_OF_NOTE, &games_of_note_screen);
    register_screen(SCREEN_GAMES_OF_NOTE_18, &games_of_note_screen);
}

} // namespace vellamore
