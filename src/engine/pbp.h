// "How they scored": the play-by-play of the scoring half-innings of a finished game, told from
// its scoring-play log. A heading per kept half-inning, then the plays of the rally that led to
// its runs (from the last play that began with the bases empty before the first run to the
// last play that scored), each runner's moves, and the running score after every scoring play.
//
// A kept half-inning's plays end after its third out, at its first entry that holds no play
// (the rest of the slot of a half-inning that ended on a walk-off), or after 18 plays.
#pragma once

#include <iosfwd>
#include <string>

#include "engine/initgame.h"
#include "model/team.h"

namespace vellamore {

// The game and its teams as the writer reads them (names and abbreviations).
struct ScoringLog {
    const GameRecord* game;
    const TeamRecord* visitors;
    const TeamRecord* home;
};

// The whole text of the game: "HOW THEY SCORED..." and every kept half-inning.
void write_how_they_scored(std::ostream& out, const ScoringLog& log);
// The same for game_record with visiting_team and home_team.
void write_how_they_scored(std::ostream& out);

// Heading and plays of kept half-inning k; the running score [visitors, home] goes on.
void write_scoring_half(std::ostream& out, const ScoringLog& log, int k, int score[2]);

// Plays of kept half-inning k that belong to it (0..18).
int plays_in_half(const GameRecord& game, int k);
// The first play of the rally (the last play that began with the bases empty, at or before
// the first play with runs) and the last play with runs; 0 when no logged play scored.
int first_play_of_rally(const GameRecord& game, int k);
int last_scoring_play(const GameRecord& game, int k);

// Runs scored on play i of kept half-inning k, from the bases before and after it.
int runs_on_play(const GameRecord& game, int k, int i);
// The advance word of play i rebuilt from the log (runner fields 0..2, batter field 3; a
// runner put out has field 4), and whether the batter reached on a ground-ball fielder's
// choice.
struct RebuiltAdvance {
    unsigned word = 0;
    bool fielders_choice = false;
};
RebuiltAdvance play_advances(const GameRecord& game, int k, int i);

// A player's last name as the writer shows it ("Smith"), from his historical record; empty for
// a slot outside the team.
std::string play_name(const TeamRecord& team, int slot);

} // namespace vellamore
