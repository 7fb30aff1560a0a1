// The park weather of a game: which draws it makes, where each lands, and the ranges of the
// values over many seeds for open and roofed parks, day and night.
#include "engine/ground.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "generic/random.h"
#include "model/fixed_text.h"
#include "model/stload.h"
#include "model/universe.h"

namespace vellamore {
namespace {

// Stands in for the random generator: hands out the listed results in order and records the bound
// of each draw, so a test can steer one draw and see how many were made. The fixture's script()
// fills and installs it.
struct ScriptedDraws {
    std::vector<int> results;
    std::vector<std::uint32_t> asked;

    static int hook(std::uint32_t n, void* context) {
        auto* self = static_cast<ScriptedDraws*>(context);
        // Taken before the push, so the first draw reads results[0]. Draws past the end of the
        // list get 0.
        const std::size_t i = self->asked.size();
        self->asked.push_back(n);
        if (i >= self->results.size()) return 0;
        // -1 asks for the highest result of the draw.
        return self->results[i] < 0 ? static_cast<int>(n) - 1 : self->results[i];
    }
};

constexpr int MAY = 4;
constexpr std::uint16_t MAY_DAY = 40; // a day in May

// Puts one configured park into the global table and points a zeroed game at it. saved_universe is
// read when the fixture is built, before SetUp replaces the current universe.
class GameWeatherTest : public ::testing::Test {
  protected:
    std::unique_ptr<GameRecord> game = std::make_unique<GameRecord>();
    std::unique_ptr<UniverseRecord> universe = std::make_unique<UniverseRecord>();
    UniverseRecord* saved_universe = current_universe;
    ScriptedDraws draws;
    std::uint8_t park = find_stadium_index("yankee");

    void SetUp() override {
        universe->season_year = 1996;
        set_current_universe(universe.get());
        std::memset(static_cast<void*>(game.get()), 0, sizeof(GameRecord));
        game->day = MAY_DAY;
        // Upper case here but lower case in the lookup that fills park: the tests expect the same
        // configuration to be found either way.
        set_field_text(game->park_key, "YANKEE");
        auto config = std::make_unique<StadiumConfigRecord>();
        std::memset(static_cast<void*>(config.get()), 0, sizeof(StadiumConfigRecord));
        config->wind_x = 4;
        config->wind_y = -6;
        config->monthly_weather_a[MAY] = 70; // first weather value
        config->monthly_weather_b[MAY] = 50;     // second weather value
        config->park_value = 1234;
        config->park_value_2 = 7;
        config->surface = 1;
        stadium_configs[park] = std::move(config);
    }
    void TearDown() override {
        // The hook holds a pointer to draws, a member that dies with the fixture, so it has to be
        // removed here. The old universe is likewise put back before the unique_ptr frees the
        // test's own.
        set_random_hook(nullptr, nullptr);
        free_stadium_configs();
        set_current_universe(saved_universe);
    }
    StadiumConfigRecord& config() { return *stadium_configs[park]; }
    void script(std::vector<int> results) {
        draws.results = std::move(results);
        // The hook uses the size of asked as its index into results, so without this a second
        // script in the same test would start part-way through its list.
        draws.asked.clear();
        set_random_hook(&ScriptedDraws::hook, &draws);
    }
};

TEST_F(GameWeatherTest, ParkWithoutConfigurationGetsTheDefaultClimate) {
    for (const char* key : {"MYPARK", "fenway"}) { // an added park; a built-in one not loaded
        SCOPED_TRACE(key);
        set_field_text(game->park_key, key);
        game->park_surface = 1;
        // With the second weather value drawn first, each result counts down from the top of its
        // range: 80-0 and 80-20 for the weather, then 10-3 and 10-17 for the wind.
        script({0, 20, 3, 17});
        set_game_weather(*game);
        EXPECT_EQ(draws.asked, (std::vector<std::uint32_t>{21, 21, 21, 21}));
        EXPECT_EQ(game->weather[1], 80) << "the second weather value is drawn first";
        EXPECT_EQ(game->weather[0], 60);
        EXPECT_EQ(game->wind_x, 7);
        EXPECT_EQ(game->wind_y, -7);
        EXPECT_EQ(game->park_value, 100);
        EXPECT_EQ(game->second_park_value, 0);
        EXPECT_EQ(game->park_surface, 1) << "left as it was";
    }
}

TEST_F(GameWeatherTest, ClosedRoofTakesTheMonthsValuesWithoutWindOrDraws) {
    config().roof_closed = 1;
    // Wider than the byte it ends up in: 0x0132 is 306, and just the low byte, 0x32 or 50, is
    // expected in weather[1].
    config().monthly_weather_b[MAY] = 0x0132;
    // Nonzero beforehand, so the 0 expected below has to be written by the call.
    game->wind_x = 9;
    script({});
    set_game_weather(*game);
    EXPECT_TRUE(draws.asked.empty());
    EXPECT_EQ(game->wind_x, 0);
    EXPECT_EQ(game->wind_y, 0);
    EXPECT_EQ(game->weather[0], 70);
    EXPECT_EQ(game->weather[1], 0x32);
    EXPECT_EQ(game->park_value, 1234);
    EXPECT_EQ(game->second_park_value, 7);
    EXPECT_EQ(game->park_surface, 1);
}

TEST_F(GameWeatherTest, OpenParkDrawsWindThenSecondThenFirstWeather) {
    // The lowest result of a draw gives a curve's low bound; one high result shows which
    // value that draw made.
    script({0, -1, 0, 0});
    set_game_weather(*game);
    EXPECT_EQ(draws.asked.size(), 4u) << "spans below 100 draw once each";
    EXPECT_EQ(game->wind_x, 4 - 10);
    // The highest result of the draw lands one short of the upper bound of 10, so the wind is -6+9
    // = 3 and not 4.
    EXPECT_EQ(game->wind_y, -6 + 9) << "the top bucket of a span of 20";
    EXPECT_EQ(game->weather[1], 50 - 10);
    EXPECT_EQ(game->weather[0], 70 - 5);
    EXPECT_EQ(game->park_value, 1234);
    EXPECT_EQ(game->park_surface, 1);

    script({0, 0, -1, 0});
    set_game_weather(*game);
    EXPECT_GT(game->weather[1], 50) << "the third draw is the second weather value";
    EXPECT_EQ(game->weather[0], 70 - 5);
}

TEST_F(GameWeatherTest, DrawnValuesStayInTheirRangesAndNightsRunLower) {
    long day_sum[2] = {0, 0};
    long night_sum[2] = {0, 0};
    constexpr int SEEDS = 400;
    for (int night = 0; night < 2; ++night) {
        game->night_game = static_cast<std::uint8_t>(night);
        // Day and night use the same seeds, so the sums below compare like with like.
        for (int seed = 1; seed <= SEEDS; ++seed) {
            set_random_seed(static_cast<std::uint32_t>(seed));
            set_game_weather(*game);
            EXPECT_GE(game->wind_x, 4 - 10);
            EXPECT_LE(game->wind_x, 4 + 10);
            EXPECT_GE(game->wind_y, -6 - 10);
            EXPECT_LE(game->wind_y, -6 + 10);
            if (night == 0) {
                // Around the month's 50 and 70, a day runs from 10 below to 20 above and from 5
                // below to 25 above; a night runs from 15 below to 10 above and from 10 below to
                // 15 above.
                EXPECT_GE(game->weather[1], 40);
                EXPECT_LE(game->weather[1], 70);
                EXPECT_GE(game->weather[0], 65);
                EXPECT_LE(game->weather[0], 95);
            } else {
                EXPECT_GE(game->weather[1], 35);
                EXPECT_LE(game->weather[1], 60);
                EXPECT_GE(game->weather[0], 60);
                EXPECT_LE(game->weather[0], 85);
            }
            long* sum = night ? night_sum : day_sum;
            sum[0] += game->weather[0];
            sum[1] += game->weather[1];
        }
    }
    // The day and night ranges overlap (65..95 and 60..85 for the first value), so totals over the
    // seeds are compared and not single games.
    EXPECT_LT(night_sum[0], day_sum[0]);
    EXPECT_LT(night_sum[1], day_sum[1]);

    // The default climate over many seeds: weather 60..80 and wind -10..10.
    set_field_text(game->park_key, "ADDED");
    // night_game is still 1 from the last pass above, so the default range is checked here on
    // night games.
    for (int seed = 1; seed <= SEEDS; ++seed) {
        set_random_seed(static_cast<std::uint32_t>(seed));
        set_game_weather(*game);
        for (std::uint8_t w : game->weather) {
            EXPECT_GE(w, 60);
            EXPECT_LE(w, 80);
        }
        for (int wind : {int(game->wind_x), int(game->wind_y)}) {
            EXPECT_GE(wind, -10);
            EXPECT_LE(wind, 10);
        }
    }
}

TEST_F(GameWeatherTest, LowMonthlyValuesKeepTheLowBoundAtZero) {
    // The day's usual 5 and 10 below the month's value would give 3-5 = -2 and 4-10 = -6. In an
    // unsigned byte those would wrap to 254 and 250, so the low bound has to stop at 0.
    config().monthly_weather_a[MAY] = 3;
    config().monthly_weather_b[MAY] = 4;
    script({0, 0, 0, 0});
    set_game_weather(*game);
    EXPECT_EQ(game->weather[0], 0);
    EXPECT_EQ(game->weather[1], 0);
}

} // namespace
} // namespace vellamore
