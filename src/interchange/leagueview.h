// While a new universe that is not loaded is being built, the checks that look at "the team's
// league" (its designated hitter, for the lineups) must look at the new universe's leagues.
#pragma once

#include "model/universe.h"

namespace vellamore {

// Points first_league and second_league at the universe's leagues for its lifetime.
class LeaguesInView {
  public:
    explicit LeaguesInView(UniverseRecord& universe)
        : first_(first_league), second_(second_league) {
        first_league = &universe.leagues[0];
        second_league = &universe.leagues[1];
    }
    ~LeaguesInView() {
        first_league = first_;
        second_league = second_;
    }
    LeaguesInView(const LeaguesInView&) = delete;
    LeaguesInView& operator=(const LeaguesInView&) = delete;

  private:
    LeagueRecord* first_;
    LeagueRecord* second_;
};

} // namespace vellamore
