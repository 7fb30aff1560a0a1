// Trade limits and execution between two hand-made teams, and the manager profile's value
// rules.
#include <gtest/gtest.h>

#include <memory>

#include "manager/profile.h"
#include "manager/trades.h"
#include "model/fixed_text.h"
#include "model/roster.h"
#include "model/stload.h"
#include "small_team.h"

namespace vellamore {
namespace {

// Trades players between two teams with the same layout, then checks how manager profile values
// are stepped and dragged. TradeTeams gives the teams codes 0 and 1 and renames three players of
// team b, so that a name shows where a player came from. Offers are arrays of slots with 255 for
// no player, and entries at the same index form a pair. check_trade_limits returns a refusal text
// or nullptr and is asked separately, since execute_trade carries out the offers it is given.
struct TradeTeams {
    std::unique_ptr<TeamRecord> a = make_small_team();
    std::unique_ptr<TeamRecord> b = make_small_team();
    TradeTeams() {
        a->team_code = 0;
        b->team_code = 1;
        set_field_text(b->players[0][22].last_name, "BSTARTER");
        set_field_text(b->players[0][12].last_name, "BBATTER");
        set_field_text(b->players[0][27].last_name, "BRELIEVER");
    }
};

// Reads block 0, the block in which TradeTeams sets its special names.
std::string last_name(const TeamRecord& team, int slot) {
    return std::string(field_text(team.players[0][slot].last_name));
}

// Fills free slots with players until the team has the given counts.
void grow_to(TeamRecord& team, int batters, int pitchers) {
    // The counts are taken again for every free slot, batters first. From 18 batters and 12
    // pitchers, a target of 24 and 16 fills slots 18, 19 and 32 to 35 with batters and 36 to 39
    // with pitchers. Players above a target are not removed.
    for (int slot = 0; slot < TEAM_PLAYER_SLOTS; ++slot) {
        if (team_slot_used(team, slot)) continue;
        if (count_position_players(team) < batters) {
            add_player(team, slot, 3);
        } else if (count_pitchers(team) < pitchers) {
            add_player(team, slot, 0);
        }
    }
}

TEST(TradeLimits, AtTheLimitsPassesAndOneOverFails) {
    struct Case {
        int a_batters, a_pitchers;
        std::uint8_t a_offer, b_offer; // one offer each
        const char* refusal;
    };
    // The limits apply to the counts after the trade: 24 batters less one plus one passes, while
    // 24 plus one is refused.
    const Case cases[] = {
        {24, 16, 3, 12, nullptr},                       // batter for batter at 24
        {24, 16, 255, 12, "BATTERS ON ONE TEAM."},      // one batter more than 24
        {23, 16, 255, 12, nullptr},                     // exactly 24 after
        {24, 16, 255, 27, "PITCHERS ON ONE TEAM."},     // a 17th pitcher
        {24, 15, 3, 27, nullptr},                       // exactly 16 after
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.a_batters) + "/" + std::to_string(c.a_pitchers));
        TradeTeams t;
        grow_to(*t.a, c.a_batters, c.a_pitchers);
        std::uint8_t offers_a[TRADE_OFFERS] = {c.a_offer, 255, 255};
        std::uint8_t offers_b[TRADE_OFFERS] = {c.b_offer, 255, 255};
        const char* refusal = check_trade_limits(*t.a, *t.b, offers_a, offers_b);
        if (c.refusal == nullptr) {
            EXPECT_EQ(refusal, nullptr);
        } else {
            ASSERT_NE(refusal, nullptr);
            EXPECT_STREQ(refusal, c.refusal);
        }
    }
}

TEST(TradeLimits, ReceiverWithoutFreeSlotsIsRefusedBeforeAnythingChanges) {
    // 26 batters and 14 pitchers fill all 40 slots; two batters for two pitchers keep A
    // within 24 and 16 but need two new slots.
    TradeTeams t;
    grow_to(*t.a, 26, 14);
    ASSERT_EQ(count_position_players(*t.a) + count_pitchers(*t.a), TEAM_PLAYER_SLOTS);
    std::uint8_t offers_a[TRADE_OFFERS] = {3, 4, 255};
    // Each pair is a batter for a pitcher. The newcomers cannot take over the old slots, so A
    // needs two free ones although its total stays the same.
    std::uint8_t offers_b[TRADE_OFFERS] = {27, 28, 255};
    ASSERT_NE(check_trade_limits(*t.a, *t.b, offers_a, offers_b), nullptr);
    EXPECT_STREQ(check_trade_limits(*t.a, *t.b, offers_a, offers_b), "PLAYERS ON ONE TEAM.");
    // With one slot freed, one of the two still finds none.
    t.a->players[0][39].last_name[0] = 0;
    EXPECT_STREQ(check_trade_limits(*t.a, *t.b, offers_a, offers_b), "PLAYERS ON ONE TEAM.");
    // Slots 38 and 39 hold the last two pitchers added. An empty last name in block 0 frees a
    // slot, and with both free the two newcomers fit.
    t.a->players[0][38].last_name[0] = 0;
    EXPECT_EQ(check_trade_limits(*t.a, *t.b, offers_a, offers_b), nullptr);
}

TEST(TradeOffers, PitchersComeFirstSoMixedOffersPairThem) {
    TradeTeams t;
    std::uint8_t offers_a[TRADE_OFFERS] = {255, 255, 255};
    std::uint8_t offers_b[TRADE_OFFERS] = {255, 255, 255};
    ASSERT_EQ(add_trade_offer(*t.a, offers_a, 3), 1);
    ASSERT_EQ(add_trade_offer(*t.a, offers_a, 22), 1);
    EXPECT_EQ(add_trade_offer(*t.a, offers_a, 22), 0); // offered already
    EXPECT_EQ(add_trade_offer(*t.a, offers_a, 19), 0); // no player
    // The batter was offered first, yet the pitcher stands ahead of him. This decides the pairing,
    // because offers are matched by index.
    EXPECT_EQ(offers_a[0], 22);
    EXPECT_EQ(offers_a[1], 3);
    ASSERT_EQ(add_trade_offer(*t.b, offers_b, 12), 1);
    ASSERT_EQ(add_trade_offer(*t.b, offers_b, 11), 1);
    execute_trade(*t.a, *t.b, offers_a, offers_b);
    // Pair 0: A's pitcher for B's batter 12 (new slots); pair 1: batter 3 for batter 11 (swap).
    EXPECT_EQ(last_name(*t.a, 22), "EMPTY");
    EXPECT_EQ(t.a->players[0][22].position, 0);
    // Slots 0 to 17 are in use on both teams, so 18 is the first free slot on either side. Slot 22
    // of A keeps a placeholder with the pitcher's position 0.
    EXPECT_EQ(last_name(*t.a, 18), "BBATTER");
    EXPECT_EQ(last_name(*t.b, 18), "P22");
    EXPECT_EQ(last_name(*t.a, 3), "P11");
    EXPECT_EQ(last_name(*t.b, 11), "P03");
}

TEST(TradeExecution, SameKindPlayersTakeOverEachOthersPlaces) {
    TradeTeams t;
    std::uint8_t offers_a[TRADE_OFFERS] = {21, 255, 255};
    std::uint8_t offers_b[TRADE_OFFERS] = {22, 255, 255};
    execute_trade(*t.a, *t.b, offers_a, offers_b);
    EXPECT_EQ(last_name(*t.a, 21), "BSTARTER");
    // Players of the same kind trade records between their slots. The tables still name slot 21,
    // so they need no change for the newcomer to start.
    EXPECT_EQ(t.a->rotation[1], 21); // the newcomer in the same rotation place
    EXPECT_EQ(last_name(*t.b, 22), "P21");
    for (int block = 0; block < PLAYER_BLOCKS; ++block) {
        // The team code must follow the receiving team in every block, not the record's former
        // team.
        EXPECT_EQ(t.a->players[block][21].team_code, 0);
        EXPECT_EQ(t.b->players[block][22].team_code, 1);
    }
}

TEST(TradeExecution, OneSidedTradeLeavesAPlaceholderAndFillsTheReceiversFirstFreeSlot) {
    TradeTeams t;
    std::uint8_t offers_a[TRADE_OFFERS] = {0, 255, 255}; // A's catcher for nothing
    std::uint8_t offers_b[TRADE_OFFERS] = {255, 255, 255};
    execute_trade(*t.a, *t.b, offers_a, offers_b);
    for (int block = 0; block < PLAYER_BLOCKS; ++block) {
        EXPECT_EQ(last_name(*t.a, 0), "EMPTY");
        // The placeholder keeps the catcher's position 1, which suits the lineup places that still
        // name slot 0.
        EXPECT_EQ(t.a->players[block][0].position, 1);
        EXPECT_EQ(std::string(field_text(t.b->players[block][18].last_name)), "P00");
        EXPECT_EQ(t.b->players[block][18].team_code, 1);
    }
    EXPECT_EQ(t.a->batting_orders[1][0][0], 0); // the placeholder keeps the catcher's places
    // The newcomer joins the reserve list in its first empty entry, behind the five reserves the
    // team starts with.
    EXPECT_EQ(t.b->reserve_list[5], 18);
}

TEST(TradePair, NeedsTwoDifferentCachedTeams) {
    // The cache is shared by the whole program, so the test fills two entries and empties them at
    // the end, leaving no teams for later tests.
    team_cache[0] = make_small_team();
    team_cache[1] = make_small_team();
    EXPECT_EQ(trade_pair_valid(0, 1), 1);
    EXPECT_EQ(trade_pair_valid(1, 1), 0);
    EXPECT_EQ(trade_pair_valid(0, 2), 0);   // no team cached there
    EXPECT_EQ(trade_pair_valid(0, 255), 0);
    team_cache[0].reset();
    team_cache[1].reset();
}

TEST(Profile, StepsStayWithinBoundsAndADamagedByteCountsAsAHundred) {
    struct Case {
        std::uint8_t stored;
        int up;
        int shown_after;
        std::uint8_t stored_after;
    };
    // A stored 200 reads as 100. Stepping up is already at the limit and leaves the byte at 200,
    // while stepping down starts from 100 and stores 99.
    const Case cases[] = {{100, 1, 100, 100}, {0, 0, 0, 0}, {50, 1, 51, 51},
                          {50, 0, 49, 49},    {200, 1, 100, 200}, {200, 0, 99, 99}};
    for (const Case& c : cases) {
        auto team = make_small_team();
        team->manager_profile[PROFILE_SQUEEZE] = c.stored;
        step_profile_setting(*team, PROFILE_SQUEEZE, c.up);
        EXPECT_EQ(profile_value(*team, PROFILE_SQUEEZE), c.shown_after) << int(c.stored) << " up " << c.up;
        EXPECT_EQ(team->manager_profile[PROFILE_SQUEEZE], c.stored_after);
        // A neighbouring setting must keep its default, which shows that only the chosen byte is
        // written.
        EXPECT_EQ(team->manager_profile[PROFILE_SPEED_OR_POWER], MANAGER_PROFILE_DEFAULT);
    }
}

TEST(Profile, DragFollowsTheMouseWithinTheTrack) {
    const int w = 12;
    // The function takes the knob's left edge and adds half its width, so subtracting w / 2 here
    // puts the centre exactly on 180, the start of the track.
    EXPECT_EQ(profile_value_at(180 - w / 2, w), 0);
    EXPECT_EQ(profile_value_at(479 - w / 2, w), 100);
    EXPECT_EQ(profile_value_at(329 - w / 2, w), 49); // 149 x 100 / 299
    // A centre beyond the end of the track gives 100, though the range check below rejects
    // positions just outside it.
    EXPECT_EQ(profile_value_at(700, w), 100);
    EXPECT_TRUE(profile_drag_in_range(180 - w / 2, w));
    EXPECT_FALSE(profile_drag_in_range(480 - w / 2, w));
    EXPECT_FALSE(profile_drag_in_range(179 - w / 2, w));
    // Half of 299 is 149.5, cut to 149, which gives 180 + 149 = 329. Read back, that centre gives
    // 49 and not 50, so a value need not survive the way through pixels.
    EXPECT_EQ(profile_knob_centre(50), 329);
}

} // namespace
} // namespace vellamore
