// The stadium-assignment screen: the teams of the team cache and every stadium configuration
// found; a click on a stadium shows its details and, while a team is selected, makes it that
// team's home park at once. VIEW STADIUM shows the park's panorama.
#pragma once

#include <cstdint>

#include "model/stload.h"

namespace vellamore {

constexpr int ASSIGN_STADIUMS_PICTURE = 65;
constexpr int ASSIGN_ROWS = 8;
constexpr int ASSIGN_FIRST_TEAM_ROW = 12;
constexpr int ASSIGN_FIRST_STADIUM_ROW = 20;
constexpr int ASSIGN_STADIUM_NAME_FIELD = 28;
constexpr int ASSIGN_VIEW_FIELD = 29;
constexpr int ASSIGN_FIRST_TRIVIA_FIELD = 30;
constexpr int ASSIGN_FIELDS = 32;

// The text of detail field 0-11 for a configuration: fences, capacity, wind speed and
// direction, the April-to-September averages of the two monthly weather tables, the park
// value and the average attendance (capacity x fill, counted in 64 bits).
void stadium_detail_text(const StadiumConfigRecord& stadium, int field, char* text);

void register_assign_stadiums_screen();

} // namespace vellamore
