// The four pages that fill a team from the player pools: the create-team wizard's position
// players (screen 58) and pitchers (59), and the roster editor's position players (76) and
// pitchers (77). Each shows the team's rows on the left and the pool of the source universe on
// the right with a scroll bar; a pool row dragged onto a team row copies the player in, a team
// row dragged anywhere else (or marked and followed by another selection) takes him out.
#pragma once

#include <cstdint>

#include "model/team.h"

namespace vellamore {

constexpr int CREATE_BATTERS_PICTURE = 61; // "createb.cmp"
constexpr int CREATE_PITCHERS_PICTURE = 62; // "createp.cmp"
constexpr int ADD_BATTERS_PICTURE = 98;    // "addbat.cmp"
constexpr int ADD_PITCHERS_PICTURE = 99;   // "addpit.cmp"

// Geometry shared with the stand-in pictures: rows 275 x 13, 14 apart from y 107; the team's
// rows from x 23, the pool's from x 308; the pool's scroll bar right of it.
constexpr int POOL_ROW_TOP = 107;
constexpr int POOL_ROW_PITCH = 14;
constexpr int POOL_ROW_WIDTH = 275;
constexpr int POOL_ROW_HEIGHT = 13;
constexpr int TEAM_ROWS_LEFT = 23;
constexpr int POOL_ROWS_LEFT = 308;
constexpr int POOL_ROWS = 24;
constexpr int POOL_SCROLL_X = 594;
constexpr int POOL_SCROLL_TOP = 121;
constexpr int POOL_SCROLL_BOTTOM = 429;

// Runs a page on the team: 256 for the other page, 257 when the wizard is finished, RESULT_STAY
// or a menu code. The roster editor's pages edit current_team.
int run_create_batters_page(TeamRecord& team);
int run_create_pitchers_page(TeamRecord& team);
int run_add_batters_page();
int run_add_pitchers_page();

// What the wizard and the roster editor do on their own buttons and keys.
struct PoolPageHooks {
    int (*done)(TeamRecord& team) = nullptr;        // DONE of the wizard
    int (*switch_team)() = nullptr;                 // F6 of the roster editor
    const TeamRecord* (*restore_copy)() = nullptr;  // RESTORE of the roster editor
};
extern PoolPageHooks pool_page_hooks;

// Redraws the page shown now (2: the picture loaded again and faded in).
void redraw_pool_page(int how);

void register_pool_pages();

} // namespace vellamore
