// The team-names screen: every team of the universe in a list; the user picks one and edits
// its name, home town and abbreviation. DONE writes the team (cache and team file at once) and
// its entries in its league's team tables.
#pragma once

namespace vellamore {

constexpr int TEAM_NAMES_PICTURE = 64;
constexpr int TEAM_NAMES_ROWS = 24;
constexpr int TEAM_NAMES_PICKED_FIELD = 24;
constexpr int TEAM_NAMES_NAME_FIELD = 25;
constexpr int TEAM_NAMES_HOME_FIELD = 26;
constexpr int TEAM_NAMES_ABBREVIATION_FIELD = 27;
constexpr int TEAM_NAMES_CANCEL_FIELD = 28;
constexpr int TEAM_NAMES_DONE_FIELD = 29;
constexpr int TEAM_NAMES_FIELDS = 30;

void register_team_names_screen();

} // namespace vellamore
