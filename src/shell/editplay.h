// The player editor: a player picked on the pick-a-player screen is edited on seven pages
// (three batting, three pitching, one fielding); DONE checks the record, stores it into the
// five blocks of his team in the team cache and offers the next player.
#pragma once

namespace vellamore {

// The first page's picture; the pages follow in the order of their screens (92..98).
constexpr int EDIT_PAGE_FIRST_PICTURE = 200;

// The whole editor; the menu code with which the user left it.
int edit_player_stats();

void register_player_editor_screens();

} // namespace vellamore
