// Team colour presets. A team's uniform colours are palette entries in its header: six RGB
// entries of primary colours (+71, 18 bytes) and four of secondary colours (+89, 12 bytes),
// always one of 20 presets of each kind. Each preset is a ramp of shades from light to dark;
// components are VGA DAC values 0..63.
#pragma once

#include <cstdint>

namespace vellamore {

struct TeamRecord;

constexpr int COLOR_PRESETS = 20;
constexpr int PRIMARY_COLOR_BYTES = 18;   // 6 entries of red, green, blue
constexpr int SECONDARY_COLOR_BYTES = 12; // 4 entries

extern const std::uint8_t primary_color_presets[COLOR_PRESETS][PRIMARY_COLOR_BYTES];
extern const std::uint8_t secondary_color_presets[COLOR_PRESETS][SECONDARY_COLOR_BYTES];

// Copy preset n (0..19) into the team's primary colours (+71..+88), respectively its
// secondary colours (+89..+100). Any other n leaves the team unchanged.
void set_primary_colors(TeamRecord& team, int preset);
void set_secondary_colors(TeamRecord& team, int preset);

// The first preset whose bytes equal the team's primary (secondary) colours; the last preset
// (19) when none does.
int find_primary_preset(const TeamRecord& team);
int find_secondary_preset(const TeamRecord& team);

// Where screens show a team's colours: its secondary entries in live-palette entries 48-51,
// its primary ones in 58-63.
constexpr int TEAM_SECONDARY_ENTRY = 48;
constexpr int TEAM_PRIMARY_ENTRY = 58;

// Copies the team's colours into those live-palette entries; unless copy_only, the whole
// palette then goes to the adapter.
void apply_team_palette(const TeamRecord& team, bool copy_only);

} // namespace vellamore
