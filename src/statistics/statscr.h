// What the statistical leaders screen (35) and the situational statistics screen (99) share:
// the list rows and their texts, the two scroll positions, the colours of field_look, the
// redraw modes, the position picker's filters, the right click that opens a player's card,
// and the answers to the menu bar, F5 and F10.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "generic/fields.h"
#include "model/player.h"
#include "statistics/statlead.h"

namespace vellamore {

constexpr int LEADER_VISIBLE_ROWS = 12;
constexpr int LEADER_VISIBLE_COLUMNS = 7;
constexpr std::uint16_t LEADER_ROW_FILL = 126;
constexpr std::uint16_t LEADER_ROW_HIGHLIGHT = 125;
// The ink of the column the list is sorted by.
constexpr std::uint8_t LEADER_SORTED_INK = 96;

// The scroll bars: beside the rows (both screens' rows end at x 587) and below them, from the
// first heading's arrow to the right end.
constexpr int LEADER_SCROLL_X = 591;
constexpr int LEADER_SCROLL_TOP = 108;
constexpr int LEADER_SCROLL_BOTTOM = 247;
constexpr int LEADER_COLUMN_SCROLL_END = 565;
constexpr int LEADER_COLUMN_SCROLL_Y = 270;

// What leaders_menu runs next: the leaders screen (also SIT STATS' way back) or the
// situational screen.
constexpr int RESULT_LEADERS = 257;
constexpr int RESULT_SITUATIONAL = 258;

// Redraw modes: the fields over what is there, over the saved background, or over the
// picture and palette loaded again.
constexpr int REDRAW_FIELDS = 0;
constexpr int REDRAW_FROM_BACKGROUND = 1;
constexpr int REDRAW_RELOAD = 2;

// The first visible category column (the first visible row is list_first_row).
extern std::uint32_t leader_first_column;
extern std::uint32_t leader_column_percent;

// Both scroll positions to 0 / the row position to 0.
void reset_leader_scroll();
void reset_leader_rows();
// The list is given up when a screen is left.
void free_leader_rows();

// The settings a set-up starts from: batters of both leagues, MOST, both sides, category 0 of
// the batting group, with the screen's kind and number of categories.
void reset_leader_settings(std::uint8_t kind, int column_count);
// The list becomes the non-pitchers of both leagues from a block.
void gather_all_batters(int block);
// Category 0 of another group, both scroll positions 0, the group's players gathered (the
// caller sorts).
void switch_leader_group(std::uint8_t group, int column_count);

// The Opt menu of both screens: no statistics views, no Select New Team(s), no Head To Head.
void restrict_leader_options();
// The picture under the fields for a redraw mode, and the end of a redraw.
void restore_picture(int mode, int image, int screen);
void finish_redraw(int mode);
// Rows 0-11 in the list look, then every other field below `count` in the normal look,
// except the fields given.
void draw_leader_rows_and_buttons(int count, std::initializer_list<int> skipped = {});

// The colours of field_look in bitmap font 3.
void leader_style(TextStyle& style);
void copy_text(char* text, std::string_view from);
// The heading of a category of a group ("" past the group's table).
std::string_view leader_heading(std::uint8_t group, int category);
// The abbreviation of league 0 or 1.
std::string_view league_abbreviation(int league);
// "HIST SEASON", "SIM SEASON", ... ("LAST SEASON" and "THIS SEASON" in the GM mode).
std::string_view leader_kind_label(std::uint8_t kind);
// The team name and abbreviation of a list record's team code; empty for a code whose index
// is 30 or more or names no team.
std::string_view row_team_name(const PlayerRecord& record);
std::string_view row_team_abbreviation(const PlayerRecord& record);

// Column `column` of list row `field`: rank, name (the team's name in the BY TEAM view), team,
// position or throwing hand, then the categories from the first visible column.
void leader_row_text(int field, int column, TextStyle& style, char* text, LeaderCellFunction cell);

// The position picker: on a choice the filter, a group switch when the choice belongs to the
// other group (category 1 of it; situational: keep the column position), view 3, row position
// 0, gather and the screen's sort. RESULT_STAY, or a menu code.
int choose_position_filter(bool situational, void (*sort)());

// List and column scrolling by a scroll code; the two bars drawn for the positions.
void scroll_leader_list(std::uint16_t code);
void draw_leader_scrollers(int column_scroll_start);

// The record of a list row's player in his cached team: when found, his card is opened and its
// result returned (RESULT_STAY after DONE); RESULT_STAY with nothing opened otherwise.
int open_card_of_row(int row, void (*redraw_after_card)());

// The events both screens answer alike. `click` gets Enter and clicks (with the field), scroll
// codes included. A result that leaves the screen gives the list up first.
struct LeaderScreenHooks {
    int screen;
    int column_scroll_start;
    void (*redraw_after_popup)();
    void (*redraw_after_help)();
    int (*click)(int field);
};
int answer_leader_event(int event, const LeaderScreenHooks& hooks);

// The leaders screen (35) and the loop of the Season menu's Statistical Leaders.
int leaders_menu();
void register_leaders_screen();
// The situational statistics screen (99).
void register_situational_screen();

} // namespace vellamore
