// The general-manager mode's year end of teams and players.
//
// When a season's champion is known every team's general-manager record takes the season
// (close_team_year). When the next season starts the players grow a year older
// (age_players), last year's list of retirees is emptied (delete_retired_list), players
// retire (retire_players: the injured, and the old who are not chasing a career record) and
// each is replaced by a newly generated player; at the end the user's working team is taken
// again from the cache (reload_current_team, model/stload.h). remove_player empties a roster
// slot for the roster screens.
//
// A retiring player is judged by his career with the season just played counted in (the
// career block takes that season only when the new season starts): his retired entry, the
// career-record check of the record book and the Hall-of-Fame test all see it.
//
// Questions and messages go through season_ui (season/seasonui.h) and the message box, so
// the year end runs the same with the screens or without them.
#pragma once

#include <cstdint>

#include "model/player.h"
#include "model/team.h"

namespace vellamore {

// Record-book entries a retiring player is compared with (career records).
constexpr int RECORD_BOOK_CAREER_ENTRIES[9] = {13, 14, 16, 17, 18, 19, 20, 22, 23};

void close_team_year();
void age_players();
void age_ratings_only();
void retire_players();

// 1 when the player of the slot retires this year (draws random_below(4), then (8)).
int should_retire(const TeamRecord& team, int slot);
// The career records of the universe's record book the player is within ten percent of;
// 0 without a record book.
int count_records_approached(const TeamRecord& team, int slot);
// 1 when the user agrees to retire the player (his block-0 record).
int confirm_retirement(const TeamRecord& team, const PlayerRecord& player);
// Writes his retired entry to "retired.pla" (his career with the season just played counted
// in: career_with_final_season, season/yearin.h) and replaces him with a new player. False
// when the entry could not be appended (he is replaced all the same).
bool retire_player(TeamRecord& team, int slot);

void delete_retired_list();
void remove_player(TeamRecord& team, int slot);

} // namespace vellamore
