// The box-score archive browser (screen 34): the games of the special or the all-time archive,
// ten to a page, each with its date, teams and score and, for notable games, why it was kept.
// A click opens the game's box score; a game that cannot be shown (of another universe, or of
// teams no longer in this one) is offered for deletion. The browser has no DONE button: it is
// left through the menu bar.
#pragma once

#include <cstdint>
#include <string>

#include "engine/initgame.h"

namespace vellamore {

constexpr int BOX_ARCHIVE_PICTURE = 17;
constexpr int BOX_ARCHIVE_HELP = 18; // also the printed page's key
constexpr int BOX_ARCHIVE_ROWS = 10; // fields 0-9
constexpr int BOX_ARCHIVE_CAPTION = 10;
constexpr int BOX_ARCHIVE_TOGGLE = 11;
constexpr int BOX_ARCHIVE_FIELDS = 12;

// The second line of a notable game's entry ("" for a category without one).
const char* notable_category_label(int category);
// The first line of an entry: "JUNE 14, NYY AT BOS (3 - 5)", or "NOT COMPATIBLE W/ CURRENT
// SETUP" for a game of another universe.
std::string archive_entry_text(const GameRecord& game);

void register_box_archive_screen();

} // namespace vellamore
