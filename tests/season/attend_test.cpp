// Attendance of a game from its park's capacity and average fill, and the money formulas.
#include "season/attend.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <vector>

#include <unistd.h>

#include "generic/random.h"
#include "model/fixed_text.h"

namespace vellamore {
namespace {

namespace fs = std::filesystem;

constexpr int FENWAY_INDEX = 10;

// Answers scripted values and notes the n of every draw.
struct ScriptedDraws {
    std::vector<int> answers;
    std::vector<std::uint32_t> asked;
    std::size_t next = 0;

    static int answer(std::uint32_t n, void* context) {
        auto* self = static_cast<ScriptedDraws*>(context);
        self->asked.push_back(n);
        return self->next < self->answers.size() ? self->answers[self->next++] : 0;
    }
};

class AttendanceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        free_stadium_configs();
        set_random_seed(4711);
    }
    void TearDown() override {
        set_random_hook(nullptr, nullptr);
        free_stadium_configs();
    }

    static void set_park(int capacity, int fill) {
        auto config = std::make_unique<StadiumConfigRecord>();
        config->capacity = capacity;
        config->average_fill = static_cast<std::uint8_t>(fill);
        stadium_configs[FENWAY_INDEX] = std::move(config);
    }

    static std::unique_ptr<GameRecord> game_at(const char* park, std::uint8_t kind) {
        auto game = std::make_unique<GameRecord>();
        set_field_text(game->park_key, park);
        game->kind = kind;
        return game;
    }

    static std::vector<int> crowds(const GameRecord& game, int count) {
        std::vector<int> all;
        for (int i = 0; i < count; ++i)
            all.push_back(attendance(game));
        return all;
    }
};

TEST_F(AttendanceTest, CrowdsStayWithinTheRangeOfTheGameKind) {
    struct Case {
        int capacity; // -1: the park has no configuration loaded
        int fill;
        std::uint8_t kind;
        int low;
        int high;
    };
    const Case cases[] = {
        {40000, 50, GAME_KIND_REGULAR, 10000, 40999},
        {40000, 50, GAME_KIND_POSTSEASON, 36000, 40999},
        {40000, 50, GAME_KIND_ALL_STAR, 36000, 40999},
        {40000, 0, GAME_KIND_REGULAR, 0, 40999},
        // Without a configuration the park plays as 45000 seats filled to 50 per cent.
        {-1, 0, GAME_KIND_REGULAR, 11250, 45999},
        {-1, 0, GAME_KIND_POSTSEASON, 40500, 45999},
    };
    for (const Case& c : cases) {
        free_stadium_configs();
        if (c.capacity >= 0) set_park(c.capacity, c.fill);
        const auto game = game_at("FENWAY", c.kind);
        const std::vector<int> all = crowds(*game, 3000);
        SCOPED_TRACE(testing::Message()
                     << "capacity " << c.capacity << " fill " << c.fill << " kind " << int(c.kind));
        EXPECT_GE(*std::min_element(all.begin(), all.end()), c.low);
        EXPECT_LE(*std::max_element(all.begin(), all.end()), c.high);
        // The draws spread over the range rather than sticking to one value.
        EXPECT_GT(*std::max_element(all.begin(), all.end()) -
                      *std::min_element(all.begin(), all.end()),
                  (c.high - c.low) / 4);
    }
}

TEST_F(AttendanceTest, RegularCrowdsGatherNearTheAverageFill) {
    set_park(40000, 50);
    const auto game = game_at("fenway", GAME_KIND_REGULAR);
    std::vector<int> all = crowds(*game, 4000);
    std::sort(all.begin(), all.end());
    // Most often near the average of 20000: the middle half of the draws lies close around
    // it, far below the middle of the whole range (25000).
    EXPECT_GT(all[all.size() / 4], 15000);
    EXPECT_GT(all[all.size() / 2], 18000);
    EXPECT_LT(all[all.size() / 2], 22500);
    EXPECT_LT(all[all.size() * 3 / 4], 26000);
}

TEST_F(AttendanceTest, ASellOutAddsStandingRoom) {
    set_park(40000, 50);
    const auto game = game_at("FENWAY", GAME_KIND_POSTSEASON);
    // The four parts of the crowd between 36000 and 40000 (in tenths) at their largest add up
    // to a full house exactly.
    ScriptedDraws draws{{17, 9999, 9999, 9999, 10000, 999}};
    set_random_hook(&ScriptedDraws::answer, &draws);
    EXPECT_EQ(attendance(*game), 40999);
    const std::vector<std::uint32_t> expected = {45000, 32768, 32768, 32768, 32768, 1000};
    EXPECT_EQ(draws.asked, expected);
}

TEST_F(AttendanceTest, AParkThatIsNotBuiltInTakesTheUniformDraw) {
    set_park(40000, 50);
    for (const char* park : {"ADDEDPK", ""}) {
        const auto game = game_at(park, GAME_KIND_POSTSEASON);
        ScriptedDraws draws{{12345}};
        set_random_hook(&ScriptedDraws::answer, &draws);
        EXPECT_EQ(attendance(*game), 12345) << park;
        EXPECT_EQ(draws.asked, std::vector<std::uint32_t>{45000}) << park;
    }
}

TEST(TicketDemand, FallsWithGamesBehindAndRisesAgainstLowPrices) {
    struct Case {
        std::int16_t games_behind; // tenths
        std::uint16_t demand_base;
        std::uint16_t price_1;
        std::uint16_t price_2;
        int demand;
    };
    const Case cases[] = {
        {0, 100, 0, 0, 101000},  {20, 100, 0, 0, 12}, // 101000 / (80 x 100 + 1)
        {20, 100, 100, 0, 24},                        // x 200 / 100
        {20, 100, 100, 400, 12},                      // x 200 / 400
        {-20, 100, 0, 0, 12},                         // the square takes no sign
        {20, 300, 0, 0, -12},                         // a base above 200 turns the divisor negative
        {3, 201, 0, 0, 101000}, // (9 / 5) x -1 + 1 = 0: counts as a team level with its leader
    };
    auto team = std::make_unique<TeamRecord>();
    StadiumConfigRecord park{};
    for (const Case& c : cases) {
        team->games_behind = c.games_behind;
        park.demand_base = c.demand_base;
        park.ticket_price_1 = c.price_1;
        park.ticket_price_2 = c.price_2;
        EXPECT_EQ(ticket_demand(*team, park), c.demand)
            << c.games_behind << " behind, base " << c.demand_base;
    }
}

TEST(GateRevenue, CrowdTimesBothPricesFromTheParkFile) {
    char pattern[] = "/tmp/attend-test-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const fs::path root = pattern;
    const fs::path saved = fs::current_path();
    fs::current_path(root);
    fs::create_directories("sdms35");

    StadiumConfigRecord park{};
    park.ticket_price_1 = 12;
    park.ticket_price_2 = 3;
    {
        std::ofstream out("sdms35/harbor.cfg", std::ios::binary);
        out.write(reinterpret_cast<const char*>(&park), sizeof(park));
    }
    auto team = std::make_unique<TeamRecord>();
    auto game = std::make_unique<GameRecord>();
    game->attendance = 30000;

    set_field_text(team->stadium, "harbor");
    EXPECT_EQ(gate_revenue(*team, *game, 0), 30000 * 12 + 30000 * 3);
    game->attendance = 2000000000; // held at the top of int rather than wrapping
    EXPECT_EQ(gate_revenue(*team, *game, 0), std::numeric_limits<int>::max());
    set_field_text(team->stadium, "nopark");
    EXPECT_EQ(gate_revenue(*team, *game, 0), 0);

    fs::current_path(saved);
    fs::remove_all(root);
}

} // namespace
} // namespace vellamore
