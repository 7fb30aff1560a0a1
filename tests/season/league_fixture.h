// A universe of two leagues in a scratch working tree ("teams35/PSTEST/"), with teams in the
// team cache, scripted draws, and a stand-in for the day loop's post-season steps that plays
// each day's games with a chosen winner.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <stdlib.h>

#include "engine/initgame.h"
#include "generic/random.h"
#include "model/fixed_text.h"
#include "model/stload.h"
#include "model/universe.h"
#include "season/playoffs.h"
#include "season/schedule.h"
#include "season/tiebreak.h"

namespace vellamore::testing_support {

namespace fs = std::filesystem;

// Draws given by the test in order; once they run out every draw answers 0. Every n asked
// for is recorded.
struct ScriptedDraws {
    std::deque<int> answers;
    std::vector<std::uint32_t> asked;

    static int hook(std::uint32_t n, void* context) {
        auto* self = static_cast<ScriptedDraws*>(context);
        self->asked.push_back(n);
        if (self->answers.empty()) return 0;
        const int answer = self->answers.front();
        self->answers.pop_front();
        return answer;
    }
};

// A played or scheduled game, for comparisons: (day, visitor, home).
struct Game {
    int day;
    int visitor;
    int home;
    bool operator==(const Game&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Game& g) {
    return out << "{day " << g.day << ", " << g.visitor << " at " << g.home << "}";
}

inline std::vector<Game> games_of(const LeagueRecord& league, bool unplayed_only = false) {
    std::vector<Game> out;
    for (int i = 0; i < SCHEDULE_SIZE && league.schedule[i].day != SCHEDULE_UNUSED_DAY; ++i) {
        const ScheduleEntry& e = league.schedule[i];
        if (unplayed_only && (e.flags & SCHEDULE_PLAYED)) continue;
        out.push_back({e.day, e.visitor, e.home});
    }
    return out;
}

// true when the home team wins the game.
using HomeWins = std::function<bool(const ScheduleEntry&)>;

class LeagueFixture : public ::testing::Test {
  protected:
    static constexpr const char* DIRECTORY = "PSTEST";

    void SetUp() override {
        char pattern[] = "/tmp/postseason-test-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root_ = pattern;
        saved_cwd_ = fs::current_path();
        fs::current_path(root_);
        fs::create_directories(std::string("teams35/") + DIRECTORY);

        set_field_text(universe->directory, DIRECTORY);
        set_current_universe(universe.get());
        for (LeagueRecord& l : universe->leagues) {
            clear_schedule(l);
            for (auto& p : l.standings_order)
                p = NO_TEAM;
        }
        universe->leagues_in_use = 0;
        tiebreak_days = 0;
        allocate_game_record();
        set_random_hook(&ScriptedDraws::hook, &draws);
    }

    void TearDown() override {
        set_random_hook(nullptr, nullptr);
        free_game_record();
        free_all_teams();
        teams_modified = 0;
        set_current_universe(nullptr);
        fs::current_path(saved_cwd_);
        fs::remove_all(root_);
    }

    LeagueRecord& league(int n) { return universe->leagues[n]; }

    static std::uint8_t code(int league, int index) { return make_team_code(league, index); }

    static std::string stem_of(int league, int index) {
        return "L" + std::to_string(league) + "T" + std::to_string(index);
    }

    // Teams at indexes 10 d .. 10 d + sizes[d] - 1 of each division, each in the league's
    // team table and (with `cached`) in the team cache, with a few named players.
    void make_league(int l, std::array<int, 3> sizes, bool cached = true) {
        LeagueRecord& lg = league(l);
        for (int d = 0; d < DIVISIONS; ++d) {
            lg.division_teams[d] = static_cast<std::uint8_t>(sizes[d]);
            universe->division_teams[l][d] = static_cast<std::uint8_t>(sizes[d]);
            for (int k = 0; k < sizes[d]; ++k) {
                const int index = d * DIVISION_TEAMS + k;
                set_field_text(lg.team_stems[index], stem_of(l, index));
                set_field_text(lg.team_names[index], "TEAM " + stem_of(l, index));
                if (cached) cache_team(l, index);
            }
        }
        if (sizes[0] + sizes[1] + sizes[2] > 0) ++universe->leagues_in_use;
    }

    TeamRecord& cache_team(int l, int index) {
        auto team = std::make_unique<TeamRecord>();
        set_field_text(team->file_stem, stem_of(l, index));
        team->team_code = code(l, index);
        team->league = static_cast<std::uint8_t>(l);
        team->division = static_cast<std::uint8_t>(index / DIVISION_TEAMS);
        for (int slot = 0; slot < 3; ++slot) {
            for (int block = 0; block < PLAYER_BLOCKS; ++block) {
                PlayerRecord& p = team->players[block][slot];
                set_field_text(p.last_name, "PLAYER" + std::to_string(slot));
                set_field_text(p.first_name, "ANY");
            }
        }
        TeamRecord& ref = *team;
        team_cache[l * LEAGUE_TEAMS + index] = std::move(team);
        return ref;
    }

    void set_record(int l, int index, int wins, int losses) {
        LeagueRecord& lg = league(l);
        lg.home_wins[index] = static_cast<std::uint8_t>(wins / 2);
        lg.away_wins[index] = static_cast<std::uint8_t>(wins - wins / 2);
        lg.home_losses[index] = static_cast<std::uint8_t>(losses / 2);
        lg.away_losses[index] = static_cast<std::uint8_t>(losses - losses / 2);
    }

    // The regular season ended on day `last` with every game played; the post-season rounds
    // start on the days a new season would give them.
    void end_of_season(int last, std::array<int, 3> lengths) {
        universe->season_last_day = static_cast<std::uint16_t>(last);
        universe->current_day = static_cast<std::uint16_t>(last);
        universe->play_until_day = 400;
        for (int r = 0; r < 3; ++r)
            universe->series_length[r] = static_cast<std::uint8_t>(lengths[r]);
        universe->round_first_day[0] = static_cast<std::uint16_t>(last + 2);
        universe->round_first_day[1] =
            static_cast<std::uint16_t>(universe->round_first_day[0] + 2 + 4 * lengths[0] / 3);
        universe->round_first_day[2] =
            static_cast<std::uint16_t>(universe->round_first_day[1] + 2 + 4 * lengths[1] / 3);
    }

    // Home wins unless the visitor is stronger; teams not listed have strength 0.
    static HomeWins by_strength(std::map<int, int> strength) {
        return [strength](const ScheduleEntry& e) {
            auto of = [&](int c) {
                auto it = strength.find(c);
                return it == strength.end() ? 0 : it->second;
            };
            return of(e.home) >= of(e.visitor);
        };
    }

    // One day of the day loop: the day's unplayed games of both leagues (the second league's
    // only while no final is under way) with the given winners, regular-season games booked
    // in the standings and post-season games in the series counters; then the day advances
    // and the post-season steps run. true when the overall champion is decided.
    bool play_day(const HomeWins& home_wins) {
        UniverseRecord& u = *universe;
        if (league(0).postseason_teams[POSTSEASON_OVERALL_CHAMPION] != NO_TEAM) return true;
        for (int l = 0; l < 2; ++l) {
            if (l == 1 && league(0).postseason_teams[POSTSEASON_FINAL_OPPONENT] != NO_TEAM) break;
            LeagueRecord& lg = league(l);
            for (int i = 0; i < SCHEDULE_SIZE && lg.schedule[i].day != SCHEDULE_UNUSED_DAY; ++i) {
                ScheduleEntry& e = lg.schedule[i];
                if (e.day != u.current_day || (e.flags & SCHEDULE_PLAYED)) continue;
                const bool home = home_wins(e);
                e.runs[1] = home ? 5 : 2;
                e.runs[0] = home ? 2 : 5;
                e.flags = static_cast<std::uint8_t>(e.flags | SCHEDULE_PLAYED);
                if (u.current_day > u.season_last_day) {
                    game_record->home_code = e.home;
                    game_record->visiting_code = e.visitor;
                    game_record->runs[0] = e.runs[0];
                    game_record->runs[1] = e.runs[1];
                    record_series_game(lg);
                } else {
                    const int h = team_code_index(e.home);
                    const int v = team_code_index(e.visitor);
                    if (home) {
                        ++lg.home_wins[h];
                        ++lg.away_losses[v];
                    } else {
                        ++lg.away_wins[v];
                        ++lg.home_losses[h];
                    }
                }
            }
        }
        ++u.current_day;
        if (u.current_day > u.season_last_day) {
            if (u.current_day == u.season_last_day + 1 && u.schedule_mode != 4)
                end_regular_season();
            auto any = [&](int a, int b) {
                for (int l = 0; l < 2; ++l)
                    if (league(l).postseason_teams[a] != NO_TEAM &&
                        league(l).postseason_teams[b] != NO_TEAM)
                        return true;
                return false;
            };
            if (any(0, 3) || any(1, 2)) advance_postseason_round();
            if (any(4, 5)) settle_league_series();
            const bool champion = league(0).postseason_teams[POSTSEASON_CHAMPION] != NO_TEAM ||
                                  league(1).postseason_teams[POSTSEASON_CHAMPION] != NO_TEAM;
            if (champion && postseason_finished()) return true;
        }
        return false;
    }

    // Plays days until the overall champion is decided (at most `days`); returns the champion.
    std::uint8_t play_to_champion(const HomeWins& home_wins, int days = 120) {
        for (int d = 0; d < days; ++d)
            if (play_day(home_wins)) break;
        return league(0).postseason_teams[POSTSEASON_OVERALL_CHAMPION];
    }

    std::unique_ptr<UniverseRecord> universe = std::make_unique<UniverseRecord>();
    ScriptedDraws draws;
    fs::path root_;
    fs::path saved_cwd_;
};

} // namespace vellamore::testing_support
