// The team-colours screen: the user picks a team from a list and clicks a swatch of the
// primary or the secondary colour presets; a player figure in the team's uniform, drawn in the
// palette entries that carry the team's colours, changes at once.
#pragma once

namespace vellamore {

constexpr int TEAM_COLORS_PICTURE = 69;      // the batter
constexpr int TEAM_COLORS_PICTURE_2 = 78;    // the pitcher
constexpr int TEAM_COLORS_ROWS = 12;
constexpr int TEAM_COLORS_PRIMARY_SAMPLE = 0;
constexpr int TEAM_COLORS_SECONDARY_SAMPLE = 1;
constexpr int TEAM_COLORS_FIRST_PRIMARY = 2;
constexpr int TEAM_COLORS_FIRST_SECONDARY = 22;
constexpr int TEAM_COLORS_FIRST_ROW = 42;
constexpr int TEAM_COLORS_NAME_FIELD = 54;
constexpr int TEAM_COLORS_RESTORE_FIELD = 55;
constexpr int TEAM_COLORS_VIEW_FIELD = 56;
constexpr int TEAM_COLORS_FIELDS = 57;
// Utilities "Edit Team Colors": the screen reopens with it after help.
constexpr int MENU_EDIT_TEAM_COLORS = 66;

// The palette entry of a preset's swatch: 192 + n for the primary presets; 212 + n for the
// secondary presets 0-11 and 251 - n for 12-19.
int primary_swatch_colour(int preset);
int secondary_swatch_colour(int preset);

void register_team_colors_screen();

} // namespace vellamore
