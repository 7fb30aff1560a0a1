// A small universe in memory for the rules of the season screens: two leagues of four named
// teams each (abbreviations AA..AD and BA..BD), empty schedules, made current.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "model/fixed_text.h"
#include "model/universe.h"

namespace vellamore::testing_support {

class SmallUniverse : public ::testing::Test {
  protected:
    void SetUp() override {
        universe = std::make_unique<UniverseRecord>();
        std::memset(universe.get(), 0, sizeof(UniverseRecord));
        universe->season_year = 1993;
        for (int league = 0; league < 2; ++league) {
            LeagueRecord& l = universe->leagues[league];
            for (ScheduleEntry& entry : l.schedule) entry.day = SCHEDULE_UNUSED_DAY;
            for (int slot = 0; slot < POSTSEASON_SLOTS; ++slot) l.postseason_teams[slot] = NO_TEAM;
            for (int index = 0; index < 4; ++index) {
                set_field_text(l.team_stems[index], "S" + std::to_string(league) + std::to_string(index));
                set_field_text(l.team_names[index], "TEAM" + std::to_string(league) + std::to_string(index));
                set_field_text(l.team_abbreviations[index],
                               std::string(league ? "B" : "A") + char('A' + index));
            }
            l.division_teams[0] = 4;
        }
        set_current_universe(universe.get());
    }
    void TearDown() override { set_current_universe(nullptr); }

    // Appends a game; the caller adds them in day order.
    ScheduleEntry& add(int league, int day, int visitor, int home, std::uint8_t flags = 0) {
        LeagueRecord& l = universe->leagues[league];
        int i = 0;
        while (l.schedule[i].day != SCHEDULE_UNUSED_DAY) ++i;
        ScheduleEntry& e = l.schedule[i];
        e = ScheduleEntry{};
        e.day = static_cast<std::uint16_t>(day);
        e.visitor = static_cast<std::uint8_t>(visitor);
        e.home = static_cast<std::uint8_t>(home);
        e.flags = flags;
        return e;
    }

    std::unique_ptr<UniverseRecord> universe;
};

} // namespace vellamore::testing_support
