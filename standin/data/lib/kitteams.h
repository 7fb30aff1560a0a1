// The kit's invented clubs: two leagues of 14 teams, each with a city, a nickname, an
// abbreviation, a file stem and two colours. Not part of the kit's public interface.
#pragma once

#include <array>
#include <cstdint>

#include "datakit.h"

namespace vellamore {

struct KitTeam {
    int league;               // 0 first, 1 second
    int index;                // team index in the league (division = index / 10)
    const char* name;         // nickname, at most 14 characters
    const char* home_town;    // at most 14 characters
    const char* abbreviation; // 3 characters
    const char* stem;         // team file stem, at most 8 characters
    std::uint8_t primary[3];  // 6-bit red, green, blue
    std::uint8_t secondary[3];
};

// In league order, each league's teams by division: the kit's 28 teams. Team k plays in
// built-in stadium k.
extern const std::array<KitTeam, KIT_TEAMS> kit_teams;

inline constexpr const char* KIT_LEAGUE_NAMES[2] = {"COASTAL LEAGUE", "PRAIRIE LEAGUE"};
inline constexpr const char* KIT_LEAGUE_ABBREVIATIONS[2] = {"CL", "PL"};

// Whether built-in park k has its roof closed (never rained out).
bool kit_park_has_closed_roof(int index);

} // namespace vellamore
