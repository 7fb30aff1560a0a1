// The help viewer.
#include "generic/help.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "generic/font.h"
#include "generic/input.h"
#include "generic/menubar2.h"
#include "generic/menus.h"
#include "generic/msgbox.h"
#include "generic/print.h"
#include "generic/screens2.h"
#include "generic/scrolbar.h"
#include "generic/sctrans.h"
#include "platform/files.h"

namespace vellamore {

// The help file is shown as a scrolling page of text rows with DONE and INDEX buttons. show_help
// reads the file into help_lines, picks the first visible line for the topic and runs the screen.
// Events reach help_run, which passes them to the scroller, the menu bar or the click handler;
// most actions change list_first_row and redraw the page, and help_text then supplies each row
// from that position. The line counts here are summed into help_topic_starts, which must be built
// before an index line is followed. They have to match the help file's layout, or topics open at
// the wrong line.
const std::array<std::uint16_t, HELP_TOPIC_COUNT> help_topic_lengths = {
    62, 44, 163, 41, 24, 80, 62, 49, 25, 27,  21, 23, 33, 22, 28, 13, 18, 10,  25, 24,  10,
    32, 27, 22,  13, 21, 10, 25, 14, 21, 133, 19, 9,  35, 42, 54, 62, 63, 46,  76, 123, 38,
    44, 36, 19,  20, 89, 16, 66, 22, 33, 30,  15, 9,  9,  12, 44, 28, 21, 100, 16, 51};

// Running sums of the lengths, each including its own entry: 62, then 62 + 44 = 106, then 106 +
// 163 = 269. All zero until build_help_topic_starts has run.
std::array<std::uint32_t, HELP_TOPIC_COUNT> help_topic_starts = {};

namespace {

// Which start line each topic opens at: topic, then the index line whose topic it is.
struct TopicStart {
    int topic;
    int index_line;
};
constexpr TopicStart topic_starts[] = {
    {6, 1},   {11, 22}, {14, 26}, {17, 30}, {18, 31}, {34, 31}, {19, 32}, {20, 33},
    {24, 16}, {35, 29}, {39, 18}, {75, 19}, {76, 42}, {77, 42}, {40, 21}, {41, 25},
    {42, 17}, {43, 20}, {44, 48}, {46, 50}, {47, 50}, {48, 49}, {49, 52}, {50, 51},
    {51, 36}, {52, 35}, {53, 38}, {54, 34}, {55, 37}, {56, 39}, {57, 40}, {58, 41},
    {59, 41}, {61, 43}, {62, 44}, {63, 46}, {65, 45}, {66, 47}, {67, 53}, {68, 0},
};

// The screens whose help is shown in the palette of the add-teams screen.
constexpr int PALETTE_OF_SCREEN = SCREEN_ADD_TEAMS;
bool needs_add_teams_palette(int topic) {
    return topic == SCREEN_TEAM_COLORS || topic == SCREEN_TITLE;
}

// Everything of the Opt menu but "Print Options...F5" and "Music On/Off...F7" is off in help.
constexpr int HELP_OPTIONS_MASK = 0x0050;

// Stored as both the normal and the highlight fill of a row, so highlighting does not change its
// background colour.
constexpr std::uint16_t ROW_FILL = 113;

// The text of the current showing, one entry a line without its line end.
std::vector<std::string> help_lines;
std::uint16_t help_highlight = NO_FIELD;

// Reads the help file; false when it cannot be read.
bool load_help_text() {
    help_lines.clear();
    const auto size = host::file_size(HELP_FILE);
    if (!size) return false;
    std::string bytes(static_cast<std::size_t>(*size), '\0');
    // An empty file counts as read and gives no lines.
    if (!bytes.empty() && !host::read_exact(HELP_FILE, bytes.data(), bytes.size())) return false;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        // A last line without a line end is kept, while a line end at the very end adds no empty
        // line: "A\r\nB\n" gives two lines.
        if (end == std::string::npos) end = bytes.size();
        std::string line = bytes.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back(); // a DOS line end
        help_lines.push_back(std::move(line));
        start = end + 1;
    }
    return true;
}

// The help screen is made current first because draw_field works on the current screen, which
// matters when coming back from the print popup. The status bar comes before the fields since DONE
// and INDEX are drawn on top of it.
void draw_help_page() {
    make_screen_current(SCREEN_HELP);
    draw_status_bar();
    set_options_menu_mask(HELP_OPTIONS_MASK);
    list_scroller_setup(HELP_SCROLL_TOP, HELP_SCROLL_BOTTOM, HELP_SCROLL_X, HELP_VISIBLE_ROWS,
                        static_cast<std::uint32_t>(help_line_count()), list_first_row);
    for (int field = 0; field <= HELP_INDEX_FIELD; ++field)
        draw_field(field);
    draw_menu_bar();
}

void help_setup(const ScreenDescriptor*, int) {
    draw_help_page();
}

void help_text(int field, int, TextStyle& style, char* text) {
    // The shadow value 0 is a colour here, not the absence of a shadow, which would be NO_SHADOW.
    style = TextStyle{FONT_MAIN, HELP_PLAIN_INK, 0, ALIGN_LEFT, ALIGN_LEFT};
    text[0] = '\0';
    if (field == HELP_DONE_FIELD || field == HELP_INDEX_FIELD) {
        std::strcpy(text, field == HELP_DONE_FIELD ? "DONE" : "INDEX");
        return;
    }
    if (field < 0 || field >= HELP_VISIBLE_ROWS) return;
    const std::size_t line = static_cast<std::size_t>(list_first_row) + field;
    if (line >= help_lines.size()) return; // past the end of the file: an empty row
    const std::string& from = help_lines[line];
    // The cap must stay at or below 99, as the callback's buffer holds 100 bytes including the
    // zero. The copy adds no terminator, so the next step does.
    const std::size_t length = std::min<std::size_t>(from.size(), HELP_LINE_CHARACTERS);
    from.copy(text, length);
    text[length] = '\0';
    if (text[0] == ' ') style.ink = HELP_INDENTED_INK;
}

void go_to_index() {
    list_first_row = 0;
    draw_help_page();
}

// The print popup over the viewer; the viewer's result (it stays unless the popup was left
// through the menu bar).
int print_help_page() {
    // Read only when the dialog returns 0; after any other result the page is redrawn and the
    // viewer stays.
    int menu = RESULT_STAY;
    if (print_current_screen_dialog(SCREEN_HELP, &menu) != 0) {
        draw_help_page();
        return RESULT_STAY;
    }
    return menu;
}

// A code from the menu bar or a function key.
int help_command(int code) {
    // The keys listed with RESULT_STAY are swallowed. A code not listed goes back to the screen
    // loop as the run result, which ends the viewer unless it carries RESULT_STAY.
    switch (code) {
    case RESULT_STAY:
    case KEY_F1:
    case KEY_F2:
    case KEY_F3:
    case KEY_F4:
    case KEY_F6:
        return RESULT_STAY;
    case KEY_F5:
        return print_help_page();
    case KEY_F10:
        go_to_index();
        return RESULT_STAY;
    default:
        return code;
    }
}

int help_click(std::uint16_t field) {
    if (field == HELP_DONE_FIELD) {
        draw_field_highlighted(HELP_DONE_FIELD);
        present_screen();
        return RESULT_ACCEPT;
    }
    if (field == HELP_INDEX_FIELD) {
        // Presented at once because go_to_index redraws the button in its normal look; otherwise
        // the highlight would not be seen.
        draw_field_highlighted(HELP_INDEX_FIELD);
        present_screen();
        go_to_index();
        return RESULT_STAY;
    }
    if (field < HELP_VISIBLE_ROWS) {
        const std::uint32_t line = list_first_row + field;
        if (line < HELP_INDEX_LINES) { // an index line: its topic
            list_first_row = help_topic_starts[line];
            draw_help_page();
        }
        return RESULT_STAY;
    }
    if (field >= SCROLL_THUMB) {
        list_scroll_keys(list_first_row, list_thumb_percent, field,
                         static_cast<std::uint32_t>(help_line_count()), 0, HELP_VISIBLE_ROWS,
                         HELP_SCROLL_TOP, HELP_SCROLL_BOTTOM, HELP_SCROLL_X, help_highlight, 0);
        draw_help_page();
    }
    return RESULT_STAY;
}

int help_run(int event) {
    // A press away from the menu titles is offered to the scroller first, and what it returns
    // replaces the event in the switch below.
    if (event == EVENT_MOUSE_DOWN && menu_title_at_mouse() == 0) {
        event = list_scroll_mouse(list_first_row, list_thumb_percent, HELP_SCROLL_X,
                                  HELP_SCROLL_TOP, HELP_SCROLL_BOTTOM,
                                  static_cast<std::uint32_t>(help_line_count()), HELP_VISIBLE_ROWS);
    }
    switch (event) {
    case KEY_ESC:
        return help_command(run_menu_bar(0));
    case EVENT_MOUSE_DOWN:
        return help_command(run_menu_bar(1));
    case KEY_F5:
    case KEY_F10:
        return help_command(event);
    // The only way into help_click, with selected_field as the field acted on.
    case KEY_ENTER:
        return help_click(selected_field);
    default:
        return RESULT_STAY;
    }
}

// Rows 0-19: text boxes; DONE and INDEX: bar buttons on the status bar.
constexpr std::size_t ROW_WORDS = 6;
constexpr std::size_t BUTTON_WORDS = 6;
// Word 0 is the picture number, followed by six words for each row and button: 1 + 20 * 6 + 2 * 6
// = 133.
constexpr std::size_t HELP_WORD_COUNT = 1 + HELP_VISIBLE_ROWS * ROW_WORDS + 2 * BUTTON_WORDS;
constexpr std::uint16_t FIRST_FIELD_WORD = 1;

// The order of the six values follows the WORD_ offsets in generic/fields.h, and the order of the
// blocks must match make_help_fields.
constexpr std::array<std::uint16_t, HELP_WORD_COUNT> make_help_words() {
    std::array<std::uint16_t, HELP_WORD_COUNT> words{};
    words[0] = HELP_PICTURE;
    std::size_t at = FIRST_FIELD_WORD;
    for (int row = 0; row < HELP_VISIBLE_ROWS; ++row) {
        const std::uint16_t top = static_cast<std::uint16_t>(HELP_ROW_TOP + HELP_ROW_STEP * row);
        for (std::uint16_t value :
             {ROW_FILL, top, std::uint16_t{HELP_ROW_LEFT}, std::uint16_t{HELP_ROW_WIDTH},
              std::uint16_t{HELP_ROW_HEIGHT}, ROW_FILL}) {
            words[at++] = value;
        }
    }
    // The order follows the field numbers, not the screen: DONE comes first although INDEX lies
    // further left.
    for (std::uint16_t left : {std::uint16_t{360}, std::uint16_t{180}}) { // DONE, INDEX
        for (std::uint16_t value : {BUTTON_BAR, std::uint16_t{451}, left, std::uint16_t{100},
                                    std::uint16_t{29}, std::uint16_t{0}}) {
            words[at++] = value;
        }
    }
    return words;
}

// The size allows for field numbers starting at 0 and for the end marker. Row 3 starts at word 1 +
// 3 * 6 = 19, DONE at 121 and INDEX at 127.
constexpr std::array<FieldEntry, HELP_INDEX_FIELD + 2> make_help_fields() {
    std::array<FieldEntry, HELP_INDEX_FIELD + 2> fields{};
    std::uint16_t word = FIRST_FIELD_WORD;
    for (int row = 0; row < HELP_VISIBLE_ROWS; ++row, word += ROW_WORDS) {
        fields[static_cast<std::size_t>(row)] = {FIELD_BOX, word};
    }
    // The button numbers must follow the rows without a gap: an entry left at zero has type
    // FIELD_END and would cut the list short.
    fields[HELP_DONE_FIELD] = {FIELD_BUTTON, word};
    fields[HELP_INDEX_FIELD] = {FIELD_BUTTON, static_cast<std::uint16_t>(word + BUTTON_WORDS)};
    fields[HELP_INDEX_FIELD + 1] = {FIELD_END, 0};
    return fields;
}

std::array<std::uint16_t, HELP_WORD_COUNT> help_words = make_help_words();
constexpr std::array<FieldEntry, HELP_INDEX_FIELD + 2> help_fields = make_help_fields();
// All zero, which is DRAG_NONE for every field.
std::array<std::uint8_t, HELP_INDEX_FIELD + 1> help_drag_classes = {};
constexpr BackgroundEntry help_background[] = {{BACKGROUND_IMAGE, 0}, {BACKGROUND_END, 0}};

} // namespace

// Starts from zero each time, so repeated calls give the same table.
void build_help_topic_starts() {
    std::uint32_t sum = 0;
    for (std::size_t k = 0; k < help_topic_lengths.size(); ++k) {
        sum += help_topic_lengths[k];
        help_topic_starts[k] = sum;
    }
}

std::uint32_t help_first_line(int topic) {
    build_help_topic_starts();
    for (const TopicStart& entry : topic_starts) {
        if (entry.topic == topic)
            return help_topic_starts[static_cast<std::size_t>(entry.index_line)];
    }
    return 0;
}

// One more than the lines read, so the scroll range takes in an empty row after the text, which
// help_text leaves blank.
int help_line_count() {
    return static_cast<int>(help_lines.size()) + 1;
}

const ScreenDescriptor help_screen =
    make_screen_descriptor(help_background, help_fields.data(), help_words, help_drag_classes,
                           help_setup, help_text, help_run);

void register_help_screen() {
    register_screen(SCREEN_HELP, &help_screen);
}

int show_help(int topic) {
    build_help_topic_starts();
    // Tested before the palette or the screen is touched, so a missing file costs the caller only
    // the message.
    if (!load_help_text()) {
        show_message("HELP FILE NOT FOUND", "", "", 1);
        return RESULT_STAY;
    }
    if (needs_add_teams_palette(topic)) load_screen_palette(PALETTE_OF_SCREEN);
    list_first_row = help_first_line(topic);
    if (list_first_row == 0) list_thumb_percent = 0;
    help_highlight = NO_FIELD;
    if (screen_descriptor(SCREEN_HELP) == nullptr) register_help_screen();
    // Help restricts the Opt menu to Print and Music; the calling screen, which stays after
    // DONE, gets its own menu back (as from the print popup).
    const std::uint32_t options_mask = menu_records[MENU_OPT].enable_mask;
    int result = run_screen(SCREEN_HELP);
    menu_records[MENU_OPT].enable_mask = options_mask;
    // DONE closes only the help, so the caller must not take the result as its own screen being
    // accepted. Other codes, such as a menu choice, pass through unchanged.
    if (result == RESULT_ACCEPT) result = RESULT_STAY;
    help_lines.clear();
    return result;
}

} // namespace vellamore
