// The games-of-note screen (Season "Games of Note"): fourteen check boxes switch the criteria
// by which the season keeps notable games in its archive, the followed team's games are
// always kept, and SEE BOX SCORES opens the archive browser. The switches and the followed
// team live in the system record, so they hold across universes and runs.
#pragma once

#include <array>
#include <cstdint>

namespace vellamore {

constexpr int GAMES_OF_NOTE_PICTURE = 16;
constexpr int NOTE_CHECK_BOXES = 14;           // fields 0-13
constexpr int NOTE_FIRST_LABEL = 14;           // fields 14-27: label n + 14 belongs to box n
constexpr int NOTE_TEAM_FIELD = 28;            // the followed team's name
constexpr int NOTE_BOX_SCORES_BUTTON = 29;     // "SEE BOX SCORES"
constexpr int NOTE_FIELDS = 30;
// The criterion of the followed team and its check box.
constexpr int FOLLOWED_TEAM_CRITERION = 12;
constexpr int FOLLOWED_TEAM_BOX = 12;
// What the screen returns after a team was chosen: Season "Games of Note", so that the
// main-menu loop shows it again.
constexpr int GAMES_OF_NOTE_CODE = 38;

// The criterion each check box switches (box n and its label 14 + n); the boxes stand in
// three columns on the picture, so the order is not the criteria's.
inline constexpr std::array<std::uint8_t, NOTE_CHECK_BOXES> note_box_criteria = {
    0, 1, 2, 3, 4, 9, 6, 7, 8, 5, 10, 11, 12, 13};

// The criterion of a check box or label field, or -1 for any other field.
int note_field_criterion(int field);

// Puts the screen under 17 and 18.
void register_games_of_note_screens();

} // namespace vellamore
