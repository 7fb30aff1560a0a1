/*
 * Supplies the wording of the manager settings and the arithmetic that links a stored byte, a
 * percentage and a place on the slider track. Stored bytes are read through profile_value, so
 * stepping starts from the capped number and not from the raw byte. The mouse functions take the
 * knob's left edge and add half its width, because a value belongs to the knob's centre. Nothing
 * here keeps state or draws.
 */
#include "manager/profile.h"

#include <algorithm>

namespace vellamore {

// Entry i describes manager_profile[i], so the order must follow the team record.
const ProfileLabels PROFILE_LABELS[MANAGER_PROFILE_SIZE] = {
    {"SPEED", "POWER", "Favor speedy baserunners or power hitters when", "selecting a starting lineup."},
    {"DEFENSE", "HITTERS", "Favor a tight defense or prolific offense when", "selecting a starting lineup."},
    {"ENDURANCE", "ERA", "Favor lots of innings or dominating performance", "when selecting starting rotation."},
    {"LEAVE 'EM IN", "YANK 'EM", "How quickly to bring in a reliever when your", "starter gets in trouble."},
    {"LEAVE 'EM IN", "PINCH HIT", "How quickly to pinch hit for your starter.", ""},
    {"PITCH AROUND", "CHALLENGE", "Risk walking a dangerous hitter, or try to get him",
     "out but risk giving up a big hit."},
    {"SACRIFICE", "HIT AWAY", "Do you bunt or try for a base hit with a man on", "1st or 2nd and less than two out?"},
    {"SQUEEZE", "HIT AWAY", "Do you bunt or try for a base hit with a man on", "3rd and less than two out?"},
    {"HIT AND RUN", "PLAY IT SAFE", "Whether to start the runner from 1st before the", "batter has made contact."},
    {"WALK 'EM", "PITCH TO 'EM", "How readily to give up an intentional walk.", ""},
    {"INFIELD IN", "NORMAL DEPTH", "Try for a play at the plate but risk giving up a",
     "hit or improve chances for the out at 1st."},
    {"PITCH OUT", "THROW STRIKES", "Improve chances of catching base stealers or", "avoid falling behind in the count."},
    {"PUSH IT", "PLAY IT SAFE", "Baserunners to take chances or be conservative", "in responding to a batted ball."},
    {"STEAL 2ND", "PLAY IT SAFE", "Baserunners to take chances or be conservative", "in regard to stealing 2nd."},
    {"STEAL 3RD", "PLAY IT SAFE", "Baserunners to take chances or be conservative", "in regard to stealing 3rd."},
};

// A setting outside the table reads as 0.
int profile_value(const TeamRecord& team, int setting) {
    if (setting < 0 || setting >= MANAGER_PROFILE_SIZE) return 0;
    return std::min<int>(team.manager_profile[setting], 100);
}

// A raw byte of 130 counts as 100: a step up leaves the byte alone, a step down writes 99.
void step_profile_setting(TeamRecord& team, int setting, int up) {
    if (setting < 0 || setting >= MANAGER_PROFILE_SIZE) return;
    const int value = profile_value(team, setting);
    const int stepped = std::clamp(value + (up ? 1 : -1), 0, 100);
    if (stepped != value) team.manager_profile[setting] = static_cast<std::uint8_t>(stepped);
}

// The division drops the fraction, so this does not exactly undo profile_knob_centre: value 50
// centres at 329, and a 20-wide knob there has its left edge at 319, which gives 14900 / 299 = 49.
int profile_value_at(int mouse_x, int knob_width) {
    const int value = (mouse_x + knob_width / 2 - PROFILE_TRACK_LEFT) * 100 / PROFILE_TRACK_SPAN;
    return std::clamp(value, 0, 100);
}

// For a knob 20 wide the range is 170..469, whose ends give exactly 0 and 100.
int profile_drag_in_range(int mouse_x, int knob_width) {
    return mouse_x >= PROFILE_TRACK_LEFT - knob_width / 2 && mouse_x <= PROFILE_TRACK_RIGHT - knob_width / 2;
}

int profile_knob_centre(int value) {
    return PROFILE_TRACK_LEFT + std::clamp(value, 0, 100) * PROFILE_TRACK_SPAN / 100;
}

} // namespace vellamore
