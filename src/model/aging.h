// Rating records and aging, for the general-manager mode.
//
// There a player is no longer played from his historical line. Each player gets a rating record
// (block 3 of the team) that states his batting and pitching rates as percentages of the league
// norm, his running, his batted-ball profile and his durability; every year he is aged from that
// rating record into the record the engine plays with (block 4), by age-dependent curves with a
// random spread. Every generated statistics line passes through the plausibility limits here.
//
// Rating kinds index one statistic each (the conversion, the aging curves and the store):
//   0 stolen-base value; 1..6 hits, doubles, triples, home runs, walks, strikeouts vs left,
//   7..12 the same vs right; 13..18 hits, doubles, triples, home runs, walks allowed and
//   strikeouts vs left-handed batters, 19..24 the same vs right; 25 range, 26 arm, 27 speed;
//   28, 29 errors at the primary and the second position; 30 games.
// In a rating record kinds 1..24 are percentages of the league norm (100 = exactly the norm),
// games hold durability in percent and the five batted-ball words shares of balls in play.
#pragma once

#include "model/player.h"

namespace vellamore {

constexpr int RATING_KIND_STOLEN_BASES = 0;
constexpr int RATING_KIND_HITS_LEFT = 1;
constexpr int RATING_KIND_HITS_RIGHT = 7;
constexpr int RATING_KIND_HITS_ALLOWED_LEFT = 13;
constexpr int RATING_KIND_HITS_ALLOWED_RIGHT = 19;
constexpr int RATING_KIND_RANGE = 25;
constexpr int RATING_KIND_ARM = 26;
constexpr int RATING_KIND_SPEED = 27;
constexpr int RATING_KIND_ERRORS_PRIMARY = 28;
constexpr int RATING_KIND_ERRORS_SECOND = 29;
constexpr int RATING_KIND_GAMES = 30;
constexpr int RATING_KINDS = 31;

// Aging curves cover these ages; younger and older players use the end columns.
constexpr int AGING_FIRST_AGE = 20;
constexpr int AGING_LAST_AGE = 49;

// The sample an aged line is scaled to: batting kinds count per this many plate appearances,
// pitching kinds per this many batters faced.
constexpr int AGED_PLATE_APPEARANCES = 333;
constexpr int AGED_BATTERS_FACED = 500;

// Builds the rating record `out` from the statistics record `source`: identity and ratings
// copied, kinds 1..24 as percentages of the league norm, errors per 1000 chances at both
// positions (the generator's rate for a position with fewer than 50 chances), the stolen-base
// value and caught stealing, batted-ball shares, durability. Marks the source available every month (255) and
// cuts its names to their widths, as the identity copy does.
void stats_to_ratings(PlayerRecord& source, PlayerRecord& out);

// Writes a new playing record into `target` from the rating record at the given age: every
// kind aged by its curve with a random spread, the line scaled to a full season's sample, the
// ratings recomputed (endurance, arm, range, control and velocity held within 2 of their
// previous values; a pitcher's control and velocity read with innings that match the sample;
// speed the aged speed, within 2 of the target's) and the line pulled into plausible limits. The target is the player's record of last
// year, or for a new player his own season line: its position, pitching line and ratings are
// read. Clamps the rating record's speed nibble into 1..12.
void age_player(PlayerRecord& rating, PlayerRecord& target, int age);

// Pulls a generated statistics line into plausible limits (walk rates, batting and opponents'
// averages, home-run rates, games started) and sanitises its ratings. Every loop is bounded;
// a split without at-bats is never raised.
void clamp_statistics(PlayerRecord& player);

// Store and read of one kind. The store writes the value, held to 0..65535 (0..15 for the
// nibble kinds); storing errors also sets putouts 900 and assists 100 at that position.
// Unknown kinds store nothing and read 0.
void store_rating_kind(int kind, PlayerRecord& player, int value);
int rating_kind_statistic(int kind, const PlayerRecord& player);

// Stolen-base value of a speed rating 1..12 (0 outside).
int stolen_base_value(int speed);

// The aging curve in percent for a kind at an age (clamped to the curves' ages); 0 for an
// unknown kind.
int aging_curve(int kind, int age);

// An aged nibble rating (range, arm, speed) above 12 folds back below it (24 - v); one below 1
// becomes 1.
int fold_aged_rating(int value);

// One kind aged from a base value at an age: the spread is drawn (two draws) and the curve
// applied; nibble kinds are folded. Games (kind 30) are drawn separately by age_player.
int age_rating_value(int kind, int base, int age);

} // namespace vellamore
