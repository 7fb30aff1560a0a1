// A hand-built game in progress for the tests of the engine's per-play operations (earned runs,
// injuries, events before the pitch, substitutions): two teams, the game record, the system
// record and a universe, with every engine pointer and per-play value set as the half-inning
// loop would set them, and a scripted generator.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/initgame.h"
#include "engine/playlog.h"
#include "engine/playstate.h"
#include "generic/random.h"
#include "model/fixed_text.h"
#include "model/stload.h"
#include "model/universe.h"

namespace play_fixture {

using namespace vellamore;

constexpr std::uint8_t NONE = GAME_NO_PLAYER;
constexpr int VISITORS = 0;
constexpr int HOME = 1;
constexpr int LEFT = 0;
constexpr int RIGHT = 1;

// Slots of the fixture's players on both teams.
constexpr int STARTER = 0;         // the starting pitcher, batting ninth
constexpr int RELIEVER = 1;        // relief list A
constexpr int SECOND_RELIEVER = 2; // relief list A
constexpr int FIRST_BATTER = 10;   // slots 10..17 bat first to eighth at positions 1..8
constexpr int FIRST_BENCH = 20;    // bench players are added by the tests from here

// The draws of the generator, scripted per range n: each random_below(n) takes the next value
// queued for its n, else the fallback. Every n asked is recorded in order (32768 for a raw
// draw, as random_bell makes).
struct ScriptedDraws {
    std::map<std::uint32_t, std::deque<int>> queued;
    std::function<int(std::uint32_t)> fallback = [](std::uint32_t n) {
        return static_cast<int>(n) - 1;
    };
    std::vector<std::uint32_t> asked;

    void queue(std::uint32_t n, std::initializer_list<int> values) {
        for (int v : values)
            queued[n].push_back(v);
    }
    int count(std::uint32_t n) const {
        int c = 0;
        for (std::uint32_t a : asked)
            c += a == n ? 1 : 0;
        return c;
    }

    static int hook(std::uint32_t n, void* context) {
        auto* self = static_cast<ScriptedDraws*>(context);
        self->asked.push_back(n);
        auto it = self->queued.find(n);
        if (it != self->queued.end() && !it->second.empty()) {
            const int v = it->second.front();
            it->second.pop_front();
            return v;
        }
        return self->fallback(n);
    }
};

// The same man in the historical, simulated and playing blocks.
inline void for_blocks(TeamRecord& team, int slot, const std::function<void(PlayerRecord&)>& f) {
    for (int block : {PLAYER_BLOCK_HISTORICAL, PLAYER_BLOCK_SIMULATED, PLAYER_BLOCK_PLAYING})
        f(team.players[block][slot]);
}

// A batting line, the same against both hands: at-bats, hits (all singles but the home runs),
// home runs, walks.
inline void set_line(PlayerRecord& p, int at_bats, int hits, int home_runs, int walks) {
    for (int k = 0; k < 2; ++k) {
        p.at_bats[k] = static_cast<std::uint16_t>(at_bats);
        p.hits[k] = static_cast<std::uint16_t>(hits);
        p.home_runs[k] = static_cast<std::uint16_t>(home_runs);
        p.walks[k] = static_cast<std::uint16_t>(walks);
        p.doubles[k] = p.triples[k] = 0;
    }
}

inline void add_player(TeamRecord& team, int slot, int position, int bats = RIGHT) {
    for_blocks(team, slot, [&](PlayerRecord& p) {
        std::memset(static_cast<void*>(&p), 0, sizeof(p));
        set_field_text(p.last_name, position == 0 ? "PITCHER" : "PLAYER");
        p.position = static_cast<std::uint8_t>(position);
        p.second_position = static_cast<std::uint8_t>(position);
        set_player_bats(p, static_cast<std::uint8_t>(bats));
        set_player_throws(p, RIGHT);
        p.endurance = 6;
        p.control_velocity = 0x77;
        p.speed_power = 0x77;
        p.bunt_contact = 0x77;
        p.arm_range = 0x77;
        p.pickoff_release = 0x77;
        p.games = 100;
        p.record_year = 1990;
        p.faced[0] = p.faced[1] = 400;
        p.putouts[0] = 200;
        p.assists[0] = 100;
        p.errors[0] = 10;
        set_line(p, 250, 65, 5, 25);
    });
}

class PlayFixture : public ::testing::Test {
  public:
    std::unique_ptr<GameRecord> game = std::make_unique<GameRecord>();
    std::unique_ptr<TeamRecord> visitors = std::make_unique<TeamRecord>();
    std::unique_ptr<TeamRecord> home = std::make_unique<TeamRecord>();
    std::unique_ptr<UniverseRecord> universe = std::make_unique<UniverseRecord>();
    SystemRecord system{};
    ScriptedDraws draws;

    GameRecord* saved_game = game_record;
    TeamRecord* saved_home = home_team;
    TeamRecord* saved_visitors = visiting_team;
    TeamRecord* saved_batting = batting_team;
    TeamRecord* saved_fielding = fielding_team;
    PlayerRecord* saved_batter = current_batter;
    PlayerRecord* saved_pitcher = current_pitcher;
    SystemRecord* saved_system = system_record;
    UniverseRecord* saved_universe = current_universe;

    void SetUp() override {
        std::memset(static_cast<void*>(game.get()), 0, sizeof(GameRecord));
        std::memset(static_cast<void*>(visitors.get()), 0, sizeof(TeamRecord));
        std::memset(static_cast<void*>(home.get()), 0, sizeof(TeamRecord));
        std::memset(static_cast<void*>(universe.get()), 0, sizeof(UniverseRecord));
        universe->games_per_team = 162;
        universe->season_year = 1991;
        system.injuries_on = 1;

        GameRecord& g = *game;
        std::memset(g.bench, NONE, sizeof(g.bench));
        std::memset(g.starters, NONE, sizeof(g.starters));
        std::memset(g.relief_a, NONE, sizeof(g.relief_a));
        std::memset(g.relief_b, NONE, sizeof(g.relief_b));
        std::memset(g.closer, NONE, sizeof(g.closer));
        std::memset(g.warming_pitchers, NONE, sizeof(g.warming_pitchers));
        std::memset(g.pitcher_of_record, NONE, sizeof(g.pitcher_of_record));
        std::memset(g.save_pitcher, NONE, sizeof(g.save_pitcher));
        std::memset(g.batting_place, NONE, sizeof(g.batting_place));
        for (RunnerEntry* bases : {g.runners, g.shadow_runners})
            for (int i = 0; i < 4; ++i)
                bases[i].slot = bases[i].pitcher = NONE;
        g.replay_outs = 255;
        g.batting_side_pitcher = NONE;

        for (int side : {VISITORS, HOME}) {
            TeamRecord& t = team(side);
            std::memset(t.manager_profile, MANAGER_PROFILE_DEFAULT, sizeof(t.manager_profile));
            add_player(t, STARTER, 0);
            for (int place = 0; place < 8; ++place) {
                add_player(t, FIRST_BATTER + place, place + 1);
                g.batting_order[side][place] = static_cast<std::uint8_t>(FIRST_BATTER + place);
                g.batting_positions[side][place] = static_cast<std::uint8_t>(place + 1);
                g.appeared[side][FIRST_BATTER + place] = 1;
                g.entry[side][FIRST_BATTER + place] = static_cast<std::uint8_t>(place + 16);
            }
            g.batting_order[side][8] = STARTER;
            g.batting_positions[side][8] = 0;
            g.current_pitcher[side] = STARTER;
            g.starting_pitcher[side] = STARTER;
            g.appeared[side][STARTER] = 1;
            g.entry[side][STARTER] = 8 + 16;
            g.allowance[side] = 100;
        }
        g.inning = 1;
        g.half_innings = 1;
        batting_side(VISITORS);

        game_record = game.get();
        home_team = home.get();
        visiting_team = visitors.get();
        system_record = &system;
        current_universe = universe.get();
        reset_play_state();
        plays_this_half = 0;
        draws = ScriptedDraws{};
        set_random_hook(&ScriptedDraws::hook, &draws);
    }

    void TearDown() override {
        set_random_hook(nullptr, nullptr);
        game_record = saved_game;
        home_team = saved_home;
        visiting_team = saved_visitors;
        batting_team = saved_batting;
        fielding_team = saved_fielding;
        current_batter = saved_batter;
        current_pitcher = saved_pitcher;
        system_record = saved_system;
        current_universe = saved_universe;
        plays_this_half = 0;
    }

    TeamRecord& team(int side) { return side == HOME ? *home : *visitors; }
    int bat() const { return game->side_at_bat; }
    int fld() const { return 1 - game->side_at_bat; }

    // The side at bat; the engine pointers follow, and the man at the current place is up.
    void batting_side(int side) {
        game->side_at_bat = static_cast<std::uint8_t>(side);
        batting_team = &team(side);
        fielding_team = &team(1 - side);
        current_pitcher = &playing(1 - side, game->current_pitcher[1 - side]);
        at_plate(game->batting_place[side] < 9 ? game->batting_place[side] : 0);
    }

    // The man of a batting place is up.
    void at_plate(int place) {
        const int side = bat();
        game->batting_place[side] = static_cast<std::uint8_t>(place);
        const int slot = game->batting_order[side][place];
        current_batter = &playing(side, slot);
        play_batter = static_cast<std::uint8_t>(slot);
        play_pitcher = game->current_pitcher[fld()];
    }

    PlayerRecord& playing(int side, int slot) {
        return team(side).players[PLAYER_BLOCK_PLAYING][slot];
    }

    // A runner of the batting side on base 1..3, charged to a fielding-side pitcher.
    void runner(int base, int slot, int pitcher = STARTER) {
        game->runners[base].slot = static_cast<std::uint8_t>(slot);
        game->runners[base].pitcher = static_cast<std::uint8_t>(pitcher);
        update_bits();
    }
    void clear_base(int base) {
        game->runners[base].slot = game->runners[base].pitcher = NONE;
        update_bits();
    }
    void update_bits() {
        std::uint8_t bits = 0;
        for (int base = 1; base <= 3; ++base)
            if (game->runners[base].slot != NONE)
                bits |= static_cast<std::uint8_t>(1 << (base - 1));
        game->bases = bits;
    }
    int on(int base) const { return game->runners[base].slot; }

    // A bench player of a side who has not appeared.
    PlayerRecord& bench_player(int side, int index, int slot, int position) {
        add_player(team(side), slot, position);
        game->bench[side][index] = static_cast<std::uint8_t>(slot);
        return playing(side, slot);
    }

    // A reliever in relief list A of a side.
    void reliever(int side, int index, int slot) {
        add_player(team(side), slot, 0);
        game->relief_a[side][index] = static_cast<std::uint8_t>(slot);
    }

    const PlayLogEntry& last_play() const {
        return game->play_log[game->log_kept_count][plays_this_half - 1];
    }
};

} // namespace play_fixture
