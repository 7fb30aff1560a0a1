// The league and team schedule screens. The league schedule shows a month calendar of one
// league and, for the selected day, a scrolling list of that day's games with their results
// or probable starting pitchers; the team schedule shows the user's team's month, each day
// cell holding that day's opponent and result. On both, clicking an unplayed game marks it for
// the user to play himself (or clears the mark), and clicking a played game that is in the
// notable-games archive shows its box score.
#pragma once

#include <cstdint>
#include <string_view>

#include "model/universe.h"

namespace vellamore {

struct TeamRecord;

constexpr int LEAGUE_SCHEDULE_PICTURE = 2;
constexpr int TEAM_SCHEDULE_PICTURE = 4;

// Fields of the league schedule.
constexpr int LEAGUE_SCHEDULE_MONTH_NAME = 50;
constexpr int LEAGUE_SCHEDULE_DATE = 51;
constexpr int LEAGUE_SCHEDULE_LEAGUE_NAME = 52;
constexpr int LEAGUE_SCHEDULE_OTHER_LEAGUE = 53;
constexpr int LEAGUE_SCHEDULE_FIRST_ICON = 54;
constexpr int LEAGUE_SCHEDULE_FIRST_NAMES = 62;
constexpr int LEAGUE_SCHEDULE_FIRST_RESULT = 70;
constexpr int LEAGUE_SCHEDULE_ROWS = 8;
constexpr int LEAGUE_SCHEDULE_FIELDS = 78;
// Fields of the team schedule.
constexpr int TEAM_SCHEDULE_TEAM_NAME = 50;
constexpr int TEAM_SCHEDULE_OTHER_TEAM = 51;
constexpr int TEAM_SCHEDULE_MONTH_NAME = 52;
constexpr int TEAM_SCHEDULE_FIELDS = 53;

// The sprites of sprite set 1 the schedules draw.
constexpr int FRAME_DAY_GAME = 0;
constexpr int FRAME_NIGHT_GAME = 1;
constexpr int FRAME_DOUBLEHEADER = 2;
constexpr int FRAME_MARKED_GAME = 3;

// team_day_status bits.
constexpr std::uint8_t DAY_PLAYED = 0x01;
constexpr std::uint8_t DAY_DOUBLEHEADER = 0x04;
constexpr std::uint8_t DAY_NIGHT = 0x08;
constexpr std::uint8_t DAY_MARKED = 0x10;
constexpr std::uint8_t DAY_HOME = 0x20;
constexpr std::uint8_t DAY_AWAY = 0x40;
constexpr std::uint8_t DAY_ALL_STAR = 0x80;

// A team's name or abbreviation from a schedule code, from its own league (the two All-Star
// teams: their leagues'): nothing for an index past the name tables or one without a team
// file stem.
std::string_view schedule_team_name(std::uint8_t code, bool abbreviation);

// The index of the league's first entry of the day (SCHEDULE_SIZE when it has none) and the
// number of its entries that day.
int first_entry_of_day(const LeagueRecord& league, std::uint16_t day);
int games_on_day(std::uint16_t day, const LeagueRecord& league);

// The league whose schedule holds a team's games on the day: from the final's first day on
// the first league's (which holds the final), else the team's own.
LeagueRecord& team_schedule_league(std::uint8_t code, std::uint16_t day);

// The team's games of the day: the flags of its first game (DAY_*), with DAY_DOUBLEHEADER when
// it plays a second; 0 without a game. The All-Star game counts for every team, at home when
// its league's All-Star team is the home team.
std::uint8_t team_day_status(std::uint16_t day, std::uint8_t code);
// The index of the team's first (part 0) or second (part 1) game of the day, -1 for none.
int team_game_index(std::uint16_t day, std::uint8_t code, int part);
// Flips the user's mark of the team's first (or second) game of the day when it is not played.
// The All-Star game keeps its mark.
void toggle_team_game_mark(std::uint16_t day, std::uint8_t code, int second);
// Flips the mark of an entry that is not played; the All-Star game keeps its mark.
void toggle_game_mark(ScheduleEntry& entry);

// The filled slots of the team's five-slot rotation.
int rotation_size(const TeamRecord& team);
// The team's probable starter in the game: his full name and the hand he throws with ("L" or
// "R"); false (both empty) when the team has no rotation or the slot it comes to holds no
// player.
bool probable_starter(const LeagueRecord& league, const ScheduleEntry& entry,
                      const TeamRecord& team, std::uint8_t code, char* name, char* hand);

// Drawing on the work screen as the schedules draw their game rows: a left-aligned text, a
// number in the thin font, and a sprite of sprite set 1 (FRAME_*).
void draw_at(int x, int y, std::uint8_t font, std::uint8_t ink, const char* text);
void draw_number_at(int x, int y, std::uint8_t ink, int n);
void draw_sprite(int frame, int x, int y);

// Shows the box score of the archived game at the index (archive 0: "special.b35"): a
// screen's box-score entry, RESULT_ACCEPT (256) for its DONE, a menu code, or RESULT_STAY. The
// schedules use show_archived_box_score_entry, the box-score screens themselves.
using BoxScoreFunction = int (*)(int archive, int index);
int show_archived_box_score_entry(int archive, int index);

// The team calendar of the watch screens, on a screen whose fields 0..41 are the team
// schedule's day cells: draws the team's month, and acts on a click on a cell as the team
// schedule does (a box score shown with `show`, then after_box_score; the mark of an unplayed
// game toggled, except that of the game being played). The month tabs' labels "APR".."NOV".
void draw_team_calendar(std::uint8_t code, unsigned month);
int act_on_team_calendar_cell(int cell, void (*after_box_score)(), BoxScoreFunction show);
const char* month_tab_label(int k);

// Puts both screens under their numbers.
void register_schedule_screens();

} // namespace vellamore
