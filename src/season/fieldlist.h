// A screen's field list and word table built in order, field after field, for the season
// screens whose fields come in regular rows and grids. Word 0 holds the background picture;
// each box and button takes six words (fill or style, top, left, width, height, highlight fill
// or depth), each row eight (the same, the number of column breaks and where they stand).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "generic/fields.h"

namespace vellamore {

template <std::size_t WORDS, std::size_t FIELDS> struct FieldList {
    std::array<std::uint16_t, WORDS> words{};
    std::array<FieldEntry, FIELDS + 1> fields{};
    std::size_t next_word = 1;
    std::size_t next_field = 0;

    explicit FieldList(std::uint16_t picture) {
        words[0] = picture;
        fields.fill(FieldEntry{FIELD_END, 0});
    }

    void add(std::uint16_t type, std::initializer_list<std::uint16_t> geometry) {
        if (next_field >= FIELDS || next_word + geometry.size() > WORDS) return;
        fields[next_field++] = FieldEntry{type, static_cast<std::uint16_t>(next_word)};
        for (std::uint16_t word : geometry) words[next_word++] = word;
    }
    // Places are given left, top as the field tables read.
    void box(int left, int top, int width, int height, std::uint16_t fill,
             std::uint16_t highlight) {
        add(FIELD_BOX, {fill, u(top), u(left), u(width), u(height), highlight});
    }
    void button(std::uint16_t style, int left, int top, int width, int height, int depth) {
        add(FIELD_BUTTON, {style, u(top), u(left), u(width), u(height), u(depth)});
    }
    // A row whose column breaks stand at breaks_word (see add_breaks).
    void row(int left, int top, int width, int height, std::uint16_t fill,
             std::uint16_t highlight, int break_count, std::size_t breaks_word) {
        add(FIELD_ROW, {fill, u(top), u(left), u(width), u(height), highlight, u(break_count),
                        static_cast<std::uint16_t>(breaks_word)});
    }
    // Stores the x positions of column breaks; returns where they stand. Rows name that place, so
    // the breaks go in before the fields.
    std::size_t add_breaks(std::initializer_list<std::uint16_t> breaks) {
        const std::size_t at = next_word;
        for (std::uint16_t x : breaks)
            if (next_word < WORDS) words[next_word++] = x;
        return at;
    }

    static constexpr std::uint16_t u(int value) { return static_cast<std::uint16_t>(value); }
};

} // namespace vellamore

namespace vellamore {

// Redraws a full-screen season screen: makes it current, then how 1 copies the background
// screen back, how 2 loads its palette and picture again (after help, whose page has its own
// palette); draw_fields puts the screen's content on; the screen is presented (and faded in
// after how 2).
void redraw_season_screen(int number, int picture, int how, void (*draw_fields)());

// What a season screen does with a code from its menu bar or its keys: the Opt keys (F1 up to
// last_ignored_key) stay, F10 shows the help topic and redraws the screen (how 2) when help
// stays; any other code is returned.
int season_menu_result(int code, int last_ignored_key, int help_topic,
                       void (*redraw_after_help)());

// The code a run callback's event stands for: the menu bar's choice on Esc or on a button held
// over a menu title, KEY_F5 and KEY_F10 for those keys; 0 for any other event.
int season_menu_code(int event);

// The run callbacks' common events: Esc opens the menu bar, a button held over a menu title
// opens it at the mouse, F10 is help; the result, or RESULT_STAY for other events (false).
bool season_menu_event(int event, int& result, int last_ignored_key, int help_topic,
                       void (*redraw_after_help)());

// Copies at most size - 1 characters of the text and a NUL into out; returns the end (the NUL).
char* copy_text(char* out, std::size_t size, std::string_view text);

// Only "Music On/Off" of the Opt menu can be chosen.
void restrict_options_menu_to_music();
// Only "Print Options" and "Music On/Off" of the Opt menu can be chosen.
void restrict_options_menu_to_print_and_music();

// What a printable season screen does with a code from its menu bar or keys: F5 asks for the
// target and prints the screen (redraw_after_print(1) puts the screen back over its background
// copy; a menu choice made in the popup is returned), any other code as season_menu_result.
int printable_season_menu_result(int code, int screen_number, void (*redraw_after_print)(int),
                                 int last_ignored_key, void (*redraw_after_help)());

} // namespace vellamore

namespace vellamore {

// A list shown in a run of row fields with its vertical scroll bar: the screen keeps one such
// state for each of its lists, so that they scroll apart.
struct ScrolledList {
    int first_field = 0;
    std::uint32_t rows = 0;
    int bar_x = 0, bar_top = 0, bar_bottom = 0;
    std::uint32_t count = 0;
    std::uint32_t first = 0;   // the line shown in the first row
    std::uint32_t percent = 0; // the thumb's place after a drag

    // Back at the top with count lines.
    void reset(std::uint32_t lines);
    void draw_bar() const;
    // Offers the mouse to the bar: true when it took it (selected_field then holds the scroll code).
    bool take_mouse();
    // Applies a scroll code to the list and draws its rows and bar again; any other code is
    // left alone.
    void scroll(std::uint16_t code);
    // The line shown in a field of the list, or -1 for a field outside it or a row below the
    // list's end.
    int line_of(int field) const;
};

} // namespace vellamore
