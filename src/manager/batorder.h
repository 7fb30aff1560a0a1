// The batting order of the current team against left- or right-handed starters: the list of
// the other players, the scrolling of its lower part and the exchanges a pair of clicked rows
// makes, as functions over a team record.
//
// Rows 0..8 are the batting places of the shown lineup [dh][hand]; row 9 is the first entry
// of the other-players list (the first pinch hitter); rows 10..16 show seven entries of the
// rest of the list from the first visible one.
#pragma once

#include <cstdint>

#include "model/team.h"

namespace vellamore {

// Shared by the batting order, starting defence and rotation screens: 0 shows the lineups
// against left-handed pitchers, 1 against right-handed; kept between visits.
extern std::uint8_t vs_hand_view;

constexpr int BATORDER_PINCH_ROW = 9;
constexpr int BATORDER_FIRST_LIST_ROW = 10;
constexpr int BATORDER_VISIBLE_LIST_ROWS = 7;
constexpr int BATORDER_ROWS = 17;

// Every used position player ("EMPTY" placeholders included) who is not in the nine places
// of the lineup [dh][hand], reserve-list players last; with first_bench_front 1 the first
// bench entry, when listed, then changes places with the front entry. out[count..39] are 255.
int list_other_players(const TeamRecord& team, int dh, int hand, int first_bench_front,
                       std::uint8_t out[TEAM_PLAYER_SLOTS]);

// A batting place (k), or a listed player X, is exchanged with place k of the lineup [dh]
// [hand]. A reserve-list X changes places with the place's player E everywhere (orders,
// benches, reserve list); into an empty place he goes in this lineup only, leaving the
// reserve list. Another X leaves the shown bench for E and takes place k (its position kept).
void put_player_in_place(TeamRecord& team, int dh, int hand, int place, std::uint8_t x);

// Two batting places change players and positions.
void exchange_batting_places(TeamRecord& team, int dh, int hand, int place_a, int place_b);

// X becomes the first pinch hitter of the bench [dh][hand]: his reserve entry, or else his
// bench entry, takes the old first bench player.
void make_first_pinch_hitter(TeamRecord& team, int dh, int hand, std::uint8_t x);

// Scroll moves of the lower part of the list (length entries in all, so length - 1 scrolled,
// seven visible); the new first visible row.
enum class ListScroll { line_up, line_down, page_up, page_down, thumb };
int scroll_batting_list(int first, int length, ListScroll move, int percent);

// The lineup a batting order or defence screen shows [dh][hand] and its other-players list
// with the first visible row of the list's scrolled part.
struct LineupView {
    int dh = 0;
    int hand = 0;
    std::uint8_t list[TEAM_PLAYER_SLOTS] = {};
    int length = 0;
    int first_visible = 0;
};
void build_lineup_view(const TeamRecord& team, int dh, int hand, int first_bench_front, LineupView& view);

// The batting order's rows: the list entry a row shows (255 none) and whether it takes part
// in clicks and drags.
using BattingOrderView = LineupView;
void build_batting_view(const TeamRecord& team, int dh, int hand, BattingOrderView& view);
std::uint8_t batting_row_player(const TeamRecord& team, const BattingOrderView& view, int row);
int batting_row_takes_part(const TeamRecord& team, const BattingOrderView& view, int row);

// The exchange of two clicked rows: made (1) when both take part and one of them is a
// batting place or the pinch-hitter row; two rows of the scrolled part give 0.
int exchange_batting_rows(TeamRecord& team, const BattingOrderView& view, int row_a, int row_b);

} // namespace vellamore
