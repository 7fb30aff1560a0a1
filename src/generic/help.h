// The help viewer. F10 or "Help On...F10" on a screen shows the page of the help text that
// belongs to that screen. The text is one plain text file, "extras35\help.txt" in the current
// directory, read each time help is shown: its first 62 lines are an index, one line a topic,
// and the topics follow one after another. The viewer shows 20 lines at a time in a scrolling
// list; a click on an index line jumps to its topic, INDEX returns to the index, DONE leaves,
// and F5 prints the page like any other screen.
#pragma once

#include <array>
#include <cstdint>

#include "generic/fields.h"

namespace vellamore {

inline constexpr const char* HELP_FILE = "extras35\\help.txt";

constexpr int HELP_TOPIC_COUNT = 62;
constexpr int HELP_INDEX_LINES = 62;     // lines 0-61: index line k names topic k
constexpr int HELP_LINE_CHARACTERS = 89; // the most of a line a row shows

// The screen: 20 text rows, DONE and INDEX on the status bar, the scroll bar beside the rows.
constexpr int HELP_VISIBLE_ROWS = 20;
constexpr int HELP_DONE_FIELD = 20;
constexpr int HELP_INDEX_FIELD = 21;
constexpr int HELP_ROW_TOP = 106;
constexpr int HELP_ROW_STEP = 15;
constexpr int HELP_ROW_LEFT = 34;
constexpr int HELP_ROW_WIDTH = 532;
constexpr int HELP_ROW_HEIGHT = 16;
constexpr int HELP_SCROLL_TOP = 130;
constexpr int HELP_SCROLL_BOTTOM = 395;
constexpr int HELP_SCROLL_X = 580;
constexpr int HELP_PICTURE = 75;
// Text colours: a line that begins with a blank, and any other.
constexpr std::uint8_t HELP_INDENTED_INK = 24;
constexpr std::uint8_t HELP_PLAIN_INK = 125;

// The lengths in lines: entry 0 is the index itself, entry k (k >= 1) the length of topic k - 1.
extern const std::array<std::uint16_t, HELP_TOPIC_COUNT> help_topic_lengths;
// The start lines: entry k = lengths 0..k summed, the line index line k leads to (entry 0 is
// the first line after the index). Built again before every showing.
extern std::array<std::uint32_t, HELP_TOPIC_COUNT> help_topic_starts;
void build_help_topic_starts();

// The first line help opens at for a topic (by convention the caller's screen number): the
// start of its topic, or 0, the index, for every topic without a page of its own (the title
// screen's 74 included).
std::uint32_t help_first_line(int topic);

// The help text as read by the last showing, and the item count of its list (the lines plus
// one, as the viewer has always counted them).
int help_line_count();

extern const ScreenDescriptor help_screen;
// Puts the viewer under SCREEN_HELP (show_help does it on first use too).
void register_help_screen();

// Shows help for a topic: RESULT_STAY (0x4000) when the user leaves with DONE, otherwise the
// menu code chosen inside the viewer. Callers return the result from their run callback. The
// topics 62 and 74 load the palette group of screen 43 first. Without "extras35\help.txt" the
// message "HELP FILE NOT FOUND" is shown (until a key or a click) and the result is RESULT_STAY.
// The Opt menu is given back as it was when help opened.
int show_help(int topic);

} // namespace vellamore
