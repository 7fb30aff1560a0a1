// Operations on a league's schedule: the 2500 entries of its LeagueRecord, sorted by day with
// the unused entries (day SCHEDULE_UNUSED_DAY) behind the used ones. Every operation here keeps
// that order, and keeps each day's unplayed day games in front of its unplayed night games, so
// the day loop plays the day games first and the All-Star game (a night game) last.
#pragma once

#include <cstdint>

#include "model/universe.h"

namespace vellamore {

// Doubleheader status (doubleheader_status).
constexpr std::uint8_t DOUBLEHEADER_NONE = 0;      // the home team's only game of the day
constexpr std::uint8_t DOUBLEHEADER_FIRST = 1;     // one of several, a day game
constexpr std::uint8_t DOUBLEHEADER_SECOND = 2;    // one of several, the night game
constexpr std::uint8_t DOUBLEHEADER_NO_GAME = 255; // the entry holds no game

// Makes the entry empty (unused day, no flags, no teams, no result) and returns it.
ScheduleEntry& clear_schedule_entry(ScheduleEntry& entry);

// Empties the league's schedule. The post-season state of both current leagues goes with it
// (participant slots to NO_TEAM, series wins and losses to 0); without a current universe only
// the given league's.
void clear_schedule(LeagueRecord& league);

// The index of the first unused entry, SCHEDULE_SIZE when every entry is used.
int schedule_length(const LeagueRecord& league);

// Puts a copy of the entry behind every entry of its day and then orders that day. A full
// schedule (or an entry without a day) takes nothing: false, the schedule unchanged.
bool insert_game(LeagueRecord& league, const ScheduleEntry& entry);

// Deletes the entry at the index; the entries behind it move down by one and the slot freed
// at the end becomes unused (also when every slot was used). An index outside the schedule
// changes nothing.
void remove_game(LeagueRecord& league, int index);

// Moves the day's unplayed day games in front of its unplayed night games, keeping the order
// of insertion otherwise. Played entries of the day, which stand first, are not moved.
void order_day_night(LeagueRecord& league, std::uint16_t day);
// order_day_night for every day that holds a game.
void order_all_days(LeagueRecord& league);

// Insertion sort by day of the whole schedule; entries of the same day keep their order.
void sort_schedule(LeagueRecord& league);

// DOUBLEHEADER_NO_GAME when the entry has no home team; DOUBLEHEADER_NONE when its home team
// plays exactly one home game on that day; otherwise DOUBLEHEADER_SECOND for a night game and
// DOUBLEHEADER_FIRST for a day game.
std::uint8_t doubleheader_status(const LeagueRecord& league, const ScheduleEntry& entry);

// Whether the team code is home or visitor in a game of that day. team_busy_on_day answers
// the same question for the callers that ask it by that name.
bool team_plays_on_day(const LeagueRecord& league, std::uint8_t team, int day);
bool team_busy_on_day(const LeagueRecord& league, std::uint8_t team, int day);

// Whether the two codes meet (in either orientation) on that day; false for a day below 0.
bool teams_meet_on_day(const LeagueRecord& league, int day, std::uint8_t a, std::uint8_t b);

// How many days in a row just before the day (day - 1, day - 2, ... down to day 0) the team
// plays; 0 for day 0.
int consecutive_game_days(const LeagueRecord& league, std::uint8_t team, int day);

// The day of the All-Star game in the first current league, SCHEDULE_UNUSED_DAY when there is
// none (or no universe is current).
std::uint16_t all_star_day();

// The later of the two current leagues' last scheduled days; the other's when one is empty;
// 0 when both are empty.
std::uint16_t last_scheduled_day();
// The day of the league's last used entry, or SCHEDULE_UNUSED_DAY when it is empty.
std::uint16_t league_last_day(const LeagueRecord& league);

// Whether a team index lies in the filled part of its division (by the division counts).
bool team_index_in_use(const LeagueRecord& league, int index);

} // namespace vellamore
