/*
 * Checks the player editor's logic without a screen: typed keys, clicks, displayed text,
 * consistency rules, storing into a team and the pick lists. Fields are addressed by page and
 * number, and small helpers feed keys to a local PlayerRecord or return the text shown for it.
 * Edits change that record at once, and the store tests then copy it into the blocks of a
 * TeamRecord. Asking for a field's text can also correct the record, so the order of display calls
 * and checks matters.
 */
#include "editor/playedit.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include "generic/input.h"
#include "generic/random.h"
#include "model/fixed_text.h"
#include "model/player.h"
#include "model/ratings.h"
#include "model/team.h"

namespace vellamore {
namespace {

// Starts from an all-zero record, so the statistics break no rule and a test sets only what it
// needs. The first name "KC" is there for the name test to erase.
PlayerRecord named_player(const char* last_name = "PINE") {
    PlayerRecord player{};
    set_field_text(player.last_name, last_name);
    set_field_text(player.first_name, "KC");
    return player;
}

// Keys typed into one field from an empty entry buffer, as after selecting it; "<" is
// Backspace.
void type_keys(PlayerRecord& player, int page, int field, const std::string& keys, int situation = 0) {
    // One buffer lasts for the whole key string, so digits build up into one number. Each new call
    // starts empty, which is why its first digit replaces the stored value instead of extending
    // it.
    char buffer[10] = {};
    for (char c : keys)
        type_into_field(player, page, field, situation, buffer, c == '<' ? KEY_BACKSPACE : c);
}

// The player isn't const because producing the text may mend a bad pitch code or quality in the
// record.
std::string shown(int page, int field, PlayerRecord& player, int situation = 0) {
    char text[100];
    edit_field_text(page, field, player, situation, text, sizeof text);
    return text;
}

// One typing case: `before` prepares the player, `keys` go to the field, and `read` fetches the
// value to compare. Reading through a function lets a case look at a neighbouring value, such as
// power after speed was typed.
struct EntryCase {
    const char* what;
    int page;
    int field;
    std::function<void(PlayerRecord&)> before;
    std::string keys;
    std::function<int(const PlayerRecord&)> read;
    int expected;
};

// Limits are applied to the record as each key arrives. For "15" in a rating capped at 12, the 1
// is stored as 1 and the 5 makes 15, which is stored as 12. Speed and power share one byte, so
// capping one must leave the other's nibble alone. Backspace stops at the last digit: "12<<" goes
// from 12 to 1 and stays there.
TEST(PlayerEditorEntry, TypedValuesAreKeptInRangeAsTheirFieldsSay) {
    const auto nothing = [](PlayerRecord&) {};
    // Shares are typed in thousandths and stored as counts. With 300 at bats and nothing else
    // recorded, 450 gives 300 * 450 / 1000 = 135, and with no at bats it gives 0. Typing 9999
    // against 60000 ground balls would give 599940, so the 16-bit count stops at 65535.
    // Situational bytes stop at 255 in the same way, while a situational word has room for 999.
    const EntryCase cases[] = {
        {"backspace keeps the one-digit value", EDIT_PAGE_BATTING_1, 6, nothing, "12<<",
         [](const PlayerRecord& p) { return p.age; }, 1},
        {"the first digit replaces the old value", EDIT_PAGE_BATTING_1, 6,
         [](PlayerRecord& p) { p.age = 33; }, "4", [](const PlayerRecord& p) { return p.age; }, 4},
        {"four digits at most", EDIT_PAGE_BATTING_1, 27, nothing, "12345",
         [](const PlayerRecord& p) { return p.at_bats[0]; }, 1234},
        {"cap 12", EDIT_PAGE_BATTING_1, 22, nothing, "15",
         [](const PlayerRecord& p) { return player_speed(p); }, 12},
        {"cap 12 keeps the other nibble", EDIT_PAGE_BATTING_1, 22,
         [](PlayerRecord& p) { set_player_power(p, 9); }, "15",
         [](const PlayerRecord& p) { return player_power(p); }, 9},
        {"zero as typed", EDIT_PAGE_BATTING_1, 22, [](PlayerRecord& p) { set_player_speed(p, 7); },
         "0", [](const PlayerRecord& p) { return player_speed(p); }, 0},
        {"a whole-byte rating", EDIT_PAGE_BATTING_2, 31, nothing, "99",
         [](const PlayerRecord& p) { return p.late_close; }, 12},
        {"endurance as typed", EDIT_PAGE_PITCHING_1, 16, nothing, "11",
         [](const PlayerRecord& p) { return p.endurance; }, 11},
        {"endurance capped", EDIT_PAGE_PITCHING_1, 16, nothing, "20",
         [](const PlayerRecord& p) { return p.endurance; }, 12},
        {"a share of the balls in play", EDIT_PAGE_BATTING_2, 22,
         [](PlayerRecord& p) { p.at_bats[0] = 300; }, "450",
         [](const PlayerRecord& p) { return p.ground_balls; }, 135},
        {"a share of no balls in play", EDIT_PAGE_BATTING_2, 22, nothing, "450",
         [](const PlayerRecord& p) { return p.ground_balls; }, 0},
        {"a share stops at 65535", EDIT_PAGE_PITCHING_2, 25,
         [](PlayerRecord& p) { p.ground_balls_induced = 60000; }, "9999",
         [](const PlayerRecord& p) { return p.ground_balls_induced_pulled; }, 65535},
        {"a situational byte stops at 255", EDIT_PAGE_BATTING_3, 17, nothing, "999",
         [](const PlayerRecord& p) { return p.sit_hits[0]; }, 255},
        {"a situational word takes three digits", EDIT_PAGE_PITCHING_3, 16, nothing, "999",
         [](const PlayerRecord& p) { return p.sit_faced[0]; }, 999},
        {"the portrait number", EDIT_PAGE_FIELDING, 4, nothing, "813",
         [](const PlayerRecord& p) { return p.portrait; }, 813},
    };
    for (const EntryCase& c : cases) {
        // A fresh player for each case, so no value or cap carries over from the one before.
        PlayerRecord player = named_player();
        c.before(player);
        type_keys(player, c.page, c.field, c.keys);
        EXPECT_EQ(c.read(player), c.expected) << c.what;
    }
}

TEST(PlayerEditorEntry, SituationPagesTypeIntoTheShownSituationOnly) {
    PlayerRecord player = named_player();
    // Situations 4 and 10 are used because a lost index would write to situation 0, which the
    // check on sit_doubles[0] would catch.
    type_keys(player, EDIT_PAGE_BATTING_3, 18, "7", 4);
    type_keys(player, EDIT_PAGE_PITCHING_3, 22, "9", 10);
    EXPECT_EQ(player.sit_doubles[4], 7);
    EXPECT_EQ(player.sit_doubles[0], 0);
    EXPECT_EQ(player.sit_strikeouts_pitched[10], 9);
}

TEST(PlayerEditorEntry, NamesAreUpperCasedAndKeepTheirLengths) {
    PlayerRecord player = named_player("");
    // Fifteen letters are typed and the field keeps the first twelve, A to L.
    type_keys(player, EDIT_PAGE_BATTING_1, EDIT_LAST_NAME_FIELD, "abcdefghijklmno");
    // The entry buffer is empty here, yet two Backspaces erase "KC": name editing works on the
    // stored name, unlike number entry.
    type_keys(player, EDIT_PAGE_BATTING_1, EDIT_FIRST_NAME_FIELD, "<<x");
    EXPECT_EQ(field_text(player.last_name), "ABCDEFGHIJKL");
    EXPECT_EQ(field_text(player.first_name), "X");
}

TEST(PlayerEditorPitches, TypesStepToTheirLastAndBackAndAreShownAsTheirNames) {
    PlayerRecord player = named_player();
    // Pitch 1 steps 8, 9, 0, while pitch 2 has one more code and steps 9, 10, 0. Fields 17 and 18
    // hold the types of pitches 1 and 2, and 21 and 22 their qualities.
    set_player_pitch_type(player, 1, 8);
    set_player_pitch_type(player, 2, 9);
    click_player_field(player, EDIT_PAGE_PITCHING_1, 17);
    EXPECT_EQ(shown(EDIT_PAGE_PITCHING_1, 17, player), "KNUCKLEBALL");
    click_player_field(player, EDIT_PAGE_PITCHING_1, 17);
    EXPECT_EQ(player_pitch_type(player, 1), 0);
    // Pitch 2 passes through "no pitch", whose quality is not shown.
    click_player_field(player, EDIT_PAGE_PITCHING_1, 18);
    EXPECT_EQ(player_pitch_type(player, 2), 10);
    EXPECT_EQ(shown(EDIT_PAGE_PITCHING_1, 22, player), "");
    click_player_field(player, EDIT_PAGE_PITCHING_1, 18);
    EXPECT_EQ(player_pitch_type(player, 2), 0);
    // A damaged code above the last steps to 0 as well.
    set_player_pitch_type(player, 1, 14);
    click_player_field(player, EDIT_PAGE_PITCHING_1, 17);
    EXPECT_EQ(player_pitch_type(player, 1), 0);
}

TEST(PlayerEditorPitches, DrawingMendsTheNamelessCodeAndQualitiesOfRealPitches) {
    PlayerRecord player = named_player();
    // Code 3 has no name, so showing the field moves the stored code on to 4, the slider.
    set_player_pitch_type(player, 3, 3);
    EXPECT_EQ(shown(EDIT_PAGE_PITCHING_1, 19, player), "SLIDER");
    EXPECT_EQ(player_pitch_type(player, 3), 4);
    set_player_pitch_type(player, 2, 1);
    // Both pitches get quality 13, but only pitch 2 has a type other than 0. Its quality is mended
    // to 1, while that of pitch 1, with type 0, is shown and kept as 13.
    set_player_pitch_quality(player, 2, 13);
    set_player_pitch_quality(player, 1, 13);
    // The display call does the mending, so the record must be read after it.
    EXPECT_EQ(shown(EDIT_PAGE_PITCHING_1, 22, player), "1");
    EXPECT_EQ(player_pitch_quality(player, 2), 1);
    EXPECT_EQ(shown(EDIT_PAGE_PITCHING_1, 21, player), "13");
    EXPECT_EQ(player_pitch_quality(player, 1), 13);
}

// The record holds one passed-ball and one runners-caught counter, not one per position. The page
// shows them in the column whose position is 1, the catcher, and in the combined column if either
// position is 1; elsewhere a dash stands in.
TEST(PlayerEditorFielding, TheCatchersCountersStandInTheCatchersColumn) {
    struct Case {
        // The expected passed-ball texts belong to field 17 for both positions, 23 for the primary
        // and 30 for the second.
        int position, second;
        const char* both_pb;
        const char* primary_pb;
        const char* second_pb;
    };
    const Case cases[] = {
        {1, 3, "7", "7", "-"},
        {4, 1, "7", "-", "7"},
        {6, 8, "-", "-", "-"},
    };
    for (const Case& c : cases) {
        PlayerRecord player = named_player();
        player.position = static_cast<std::uint8_t>(c.position);
        player.second_position = static_cast<std::uint8_t>(c.second);
        player.passed_balls = 7;
        player.runners_caught = 5;
        EXPECT_EQ(shown(EDIT_PAGE_FIELDING, 17, player), c.both_pb) << c.position;
        EXPECT_EQ(shown(EDIT_PAGE_FIELDING, 23, player), c.primary_pb) << c.position;
        EXPECT_EQ(shown(EDIT_PAGE_FIELDING, 30, player), c.second_pb) << c.position;
        EXPECT_EQ(shown(EDIT_PAGE_FIELDING, 18, player), std::string(c.both_pb) == "-" ? "-" : "5");
        // Typing goes to the counter only from the catcher's column.
        type_keys(player, EDIT_PAGE_FIELDING, 30, "42");
        type_keys(player, EDIT_PAGE_FIELDING, 24, "9");
        // Field 30 belongs to the second position, so 42 arrives only in the case {4, 1}. Field 24
        // belongs to the primary one, so 9 reaches runners_caught only in the case {1, 3}.
        // Otherwise the old 7 and 5 stay.
        EXPECT_EQ(player.passed_balls, c.second == 1 ? 42 : 7) << c.position;
        EXPECT_EQ(player.runners_caught, c.position == 1 ? 9 : 5) << c.position;
    }
}

TEST(PlayerEditorFielding, TotalsAndAveragesFollowTheTypedCounts) {
    PlayerRecord player = named_player();
    player.position = 6;
    // With no chances recorded the average reads .000, so the empty case must not divide by zero.
    EXPECT_EQ(shown(EDIT_PAGE_FIELDING, 25, player), ".000");
    // The total in field 13 adds this typed 30 to the 12 in putouts[0] and shows 42.
    type_keys(player, EDIT_PAGE_FIELDING, 26, "30");
    player.putouts[0] = 12;
    EXPECT_EQ(shown(EDIT_PAGE_FIELDING, 13, player), "42");
}

TEST(PlayerEditorHeader, ClicksCycleTheHandsAndPositionsAndWrapThePortrait) {
    PlayerRecord player = named_player();
    player.traits = 0xf0 | (3 << 1); // a stored bats code 3, carried high bits
    player.portrait = PORTRAIT_MAX;
    player.position = 9;
    player.second_position = 15;
    // The stored code 3 lies outside the cycle and steps to 0. Three more clicks then run through
    // R, S and L.
    click_player_field(player, EDIT_PAGE_BATTING_2, EDIT_BATS_FIELD);
    EXPECT_EQ(player_bats(player), 0);
    for (const char* expected : {"R", "S", "L"}) {
        click_player_field(player, EDIT_PAGE_BATTING_2, EDIT_BATS_FIELD);
        EXPECT_EQ(shown(EDIT_PAGE_BATTING_2, EDIT_BATS_FIELD, player), expected);
    }
    click_player_field(player, EDIT_PAGE_BATTING_2, EDIT_THROWS_FIELD);
    EXPECT_EQ(player_throws(player), 1);
    // Hands share the byte with the upper four bits, which neither kind of click may disturb.
    EXPECT_EQ(player.traits & 0xf0, 0xf0);
    click_player_field(player, EDIT_PAGE_FIELDING, EDIT_PORTRAIT_FIELD);
    EXPECT_EQ(player.portrait, 0);
    click_player_field(player, EDIT_PAGE_FIELDING, EDIT_POSITION_FIELD);
    click_player_field(player, EDIT_PAGE_FIELDING, EDIT_SECOND_POSITION_FIELD);
    // Position 9 wraps to 1, not 0, because 0 stands for a pitcher. The out-of-range 15 also lands
    // on 1.
    EXPECT_EQ(player.position, 1);
    EXPECT_EQ(player.second_position, 1);
    // The pitching pages show the positions without acting; a pitcher's 0 never steps.
    click_player_field(player, EDIT_PAGE_PITCHING_2, EDIT_POSITION_FIELD);
    EXPECT_EQ(player.position, 1);
    player.position = 0;
    click_player_field(player, EDIT_PAGE_BATTING_1, EDIT_POSITION_FIELD);
    EXPECT_EQ(player.position, 0);
    // Position 0 also decides where editing starts: a pitcher opens on the first pitching page.
    EXPECT_EQ(first_edit_page(player), EDIT_PAGE_PITCHING_1);
}

TEST(PlayerEditorHeader, MonthFlagsToggleTheirOwnBits) {
    PlayerRecord player = named_player();
    player.month_availability = AVAILABLE_ALL_SEASON;
    click_player_field(player, EDIT_PAGE_BATTING_2, 37);
    EXPECT_EQ(shown(EDIT_PAGE_BATTING_2, 37, player), "N");
    // The second click sets the flag again, so the only bit missing at the end is bit 5, cleared
    // through the pitching page. Both pages edit the same month_availability.
    click_player_field(player, EDIT_PAGE_BATTING_2, 37);
    click_player_field(player, EDIT_PAGE_PITCHING_2, 34);
    EXPECT_EQ(player.month_availability, AVAILABLE_ALL_SEASON & ~(1 << 5));
}

// ---- the consistency rules ----

struct RuleCase {
    // The number that first_broken_rule must return once the margin is -1.
    int rule;
    std::function<void(PlayerRecord&, int)> set; // sets the rule's sides with `margin` to spare
};

// Equality is allowed, and one less breaks the rule. For rule 2, 2 doubles, 1 triple and 3 home
// runs need 6 hits: margin 0 gives 6 and passes, margin -1 gives 5 and fails. For rule 8, 5
// strikeouts, 6 hits and 2 walks need 13 batters faced. Even-numbered rules here use index 0 of
// the statistics, and odd ones index 1.
TEST(PlayerEditorRules, EachRulePassesAtItsBoundaryAndFailsOneShort) {
    // Each case also keeps the other rules satisfied, for instance with 20 at bats for 6 hits. The
    // lowest broken rule is reported, so a second broken one could hide the rule being tested.
    const RuleCase cases[] = {
        {2, [](PlayerRecord& p, int m) { p.doubles[0] = 2; p.triples[0] = 1; p.home_runs[0] = 3; p.hits[0] = static_cast<std::uint16_t>(6 + m); p.at_bats[0] = 20; }},
        {3, [](PlayerRecord& p, int m) { p.doubles[1] = 4; p.home_runs[1] = 1; p.hits[1] = static_cast<std::uint16_t>(5 + m); p.at_bats[1] = 20; }},
        {4, [](PlayerRecord& p, int m) { p.hits[0] = 10; p.strikeouts[0] = 7; p.at_bats[0] = static_cast<std::uint16_t>(17 + m); }},
        {5, [](PlayerRecord& p, int m) { p.hits[1] = 60000; p.strikeouts[1] = 5535; p.at_bats[1] = static_cast<std::uint16_t>(65535 + m); }},
        {6, [](PlayerRecord& p, int m) { p.doubles_allowed[0] = 3; p.hits_allowed[0] = static_cast<std::uint16_t>(3 + m); p.faced[0] = 50; }},
        {7, [](PlayerRecord& p, int m) { p.triples_allowed[1] = 1; p.home_runs_allowed[1] = 2; p.hits_allowed[1] = static_cast<std::uint16_t>(3 + m); p.faced[1] = 50; }},
        {8, [](PlayerRecord& p, int m) { p.strikeouts_pitched[0] = 5; p.hits_allowed[0] = 6; p.walks_allowed[0] = 2; p.faced[0] = static_cast<std::uint16_t>(13 + m); }},
        {9, [](PlayerRecord& p, int m) { p.strikeouts_pitched[1] = 40000; p.walks_allowed[1] = 25535; p.faced[1] = static_cast<std::uint16_t>(65535 + m); }},
    };
    for (const RuleCase& c : cases) {
        PlayerRecord player = named_player();
        c.set(player, 0);
        EXPECT_EQ(first_broken_rule(player), RULE_PASSED) << "rule " << c.rule;
        // Calling set again overwrites the same fields, so only the limiting total changes, by
        // one.
        c.set(player, -1);
        EXPECT_EQ(first_broken_rule(player), c.rule) << "rule " << c.rule;
    }
    // Sums are taken in full integers: 60000 + 10000 does not wrap below 65535.
    PlayerRecord big = named_player();
    big.at_bats[1] = 65535;
    big.hits[1] = 60000;
    // In 16 bits the sum 70000 would wrap to 4464 and pass wrongly.
    big.strikeouts[1] = 10000;
    EXPECT_EQ(first_broken_rule(big), 5);
    PlayerRecord unnamed = named_player("");
    unnamed.hits[0] = 0;
    // One double without a hit breaks rule 2 as well, so the result 1 shows that the missing name
    // is reported first.
    unnamed.doubles[0] = 1;
    EXPECT_EQ(first_broken_rule(unnamed), 1);
}

TEST(PlayerEditorRules, TheMessagesAreTheRulesOwnLines) {
    EXPECT_STREQ(rule_lines(1).line2, "Players must have last names.");
    EXPECT_STREQ(rule_lines(1).line1, "");
    EXPECT_STREQ(rule_lines(9).line1, "THE PLAYER HAS FACED AN IMPOSSIBLE");
    EXPECT_STREQ(rule_lines(9).line2, "NUMBER OF RIGHTY BATTERS.");
    EXPECT_STREQ(rule_lines(6).line1, "THE PLAYER HAS ALLOWED AN IMPOSSIBLE");
    EXPECT_STREQ(rule_lines(5).line2, "NUMBER OF AT BATS VERSUS RIGHTIES.");
    // The situation check has its own rule number and message, apart from the numbered season
    // rules.
    EXPECT_STREQ(rule_lines(RULE_SITUATION_HITS).line2, "NUMBER OF HITS VERSUS LEFTIES.");
    EXPECT_STREQ(rule_lines(RULE_SITUATION_HITS).line3, "HIS STATS MUST BE CHANGED.");
}

TEST(PlayerEditorRules, TheSituationPageChecksTheShownSituationOnly) {
    PlayerRecord player = named_player();
    // Two hits just cover one double and one home run. The triple added below needs a third hit,
    // which breaks the rule.
    player.sit_hits[3] = 2;
    player.sit_doubles[3] = 1;
    player.sit_home_runs[3] = 1;
    EXPECT_EQ(first_broken_situation_rule(player, 3), RULE_PASSED);
    player.sit_triples[3] = 1;
    EXPECT_EQ(first_broken_situation_rule(player, 3), RULE_SITUATION_HITS);
    // Situation 3 and the season line are not this situation's business.
    player.hits[0] = 0;
    player.doubles[0] = 5;
    EXPECT_EQ(first_broken_situation_rule(player, 0), RULE_PASSED);
    EXPECT_EQ(first_broken_rule(player), 2);
    // The last name is required on the situation page too, even when the situation's own numbers
    // are fine.
    player.last_name[0] = '\0';
    EXPECT_EQ(first_broken_situation_rule(player, 0), 1);
}

// ---- storing ----

std::unique_ptr<TeamRecord> team_with_marked_blocks() {
    // Builds a team with the same player name in all slots and a games count of 100 plus the block
    // number, so a later check can tell whether a block kept its own statistics.
    auto team = std::make_unique<TeamRecord>();
    std::memset(team.get(), 0, sizeof(TeamRecord));
    // Reserve entries are slot numbers, so zeros left by the memset would put slot 0 on the list.
    std::memset(team->reserve_list, TEAM_NO_PLAYER, sizeof team->reserve_list);
    for (int block = 0; block < PLAYER_BLOCKS; ++block)
        for (int slot = 0; slot < TEAM_PLAYER_SLOTS; ++slot) {
            PlayerRecord& p = team->players[block][slot];
            set_field_text(p.last_name, "OLD");
            p.games = static_cast<std::uint16_t>(100 + block); // each block's own statistics
        }
    return team;
}

TEST(PlayerEditorStore, BlockZeroTakesTheWholeRecordAndTheOthersTheIdentity) {
    for (bool gm_mode : {false, true}) {
        auto team = team_with_marked_blocks();
        PlayerRecord edited = named_player("NEWNAME");
        edited.games = 7;
        edited.speed_power = 0x5a;
        // Name and ratings go to the slot in all blocks. The games count goes to block 0 and,
        // outside GM mode, to the playing block as well; the other blocks keep theirs, 102 for
        // block 2 unless that is the playing block.
        store_edited_player(*team, 3, edited, gm_mode);
        EXPECT_EQ(std::memcmp(&team->players[0][3], &edited, sizeof edited), 0);
        for (int block = 1; block < PLAYER_BLOCKS; ++block) {
            const PlayerRecord& p = team->players[block][3];
            EXPECT_EQ(field_text(p.last_name), "NEWNAME") << block;
            EXPECT_EQ(p.speed_power, 0x5a) << block;
            const int own_games = block == PLAYER_BLOCK_PLAYING && !gm_mode ? 7 : 100 + block;
            EXPECT_EQ(p.games, own_games) << "block " << block << " gm " << gm_mode;
        }
        // The neighbouring slot guards against a store that spills past the edited player.
        EXPECT_EQ(field_text(team->players[1][4].last_name), "OLD");
    }
}

TEST(PlayerEditorStore, PlaceholdersOnTheReserveListAreEmptiedEverywhere) {
    auto team = team_with_marked_blocks();
    for (int slot : {5, 6}) {
        for (int block = 0; block < PLAYER_BLOCKS; ++block)
            set_field_text(team->players[block][slot].last_name, slot == 5 ? "Empty" : "EMPTY");
    }
    // Only slot 5 goes on the reserve list. Its "Empty" name is cleared in all blocks, while slot
    // 6, unlisted and in capitals, keeps its text. The list entry itself still points to slot 5
    // afterwards.
    team->reserve_list[14] = 5;
    purge_reserve_placeholders(*team);
    for (int block = 0; block < PLAYER_BLOCKS; ++block) {
        EXPECT_FALSE(player_present(team->players[block][5])) << block;
        EXPECT_EQ(field_text(team->players[block][6].last_name), "EMPTY") << block;
    }
    EXPECT_EQ(team->reserve_list[14], 5);
}

TEST(PlayerEditorStore, RecalculationReplacesTheTypedRatingsOnlyWhenAsked) {
    PlayerRecord typed = named_player();
    typed.at_bats[0] = 300;
    typed.hits[0] = 90;
    typed.home_runs[0] = 20;
    typed.stolen_bases = 30;
    set_player_speed(typed, 1);
    set_player_power(typed, 1);

    // The same seed is set again before apply_player_edits, so random draws in the rating
    // computation come out alike and the records can be compared byte for byte.
    set_random_seed(11);
    PlayerRecord expected = typed;
    compute_player_ratings(expected);
    // If recalculation happened to reproduce the typed ratings, the rest of the test could not
    // tell the two modes apart, so it stops here.
    ASSERT_NE(expected.speed_power, typed.speed_power);

    auto team = team_with_marked_blocks();
    PlayerRecord edited = typed;
    set_random_seed(11);
    apply_player_edits(*team, 2, edited, true, false);
    EXPECT_EQ(std::memcmp(&team->players[0][2], &expected, sizeof expected), 0);
    // Recalculated ratings must reach the other blocks too, not just block 0.
    EXPECT_EQ(team->players[3][2].speed_power, expected.speed_power);

    team = team_with_marked_blocks();
    // Starts again from the typed record, so nothing from the first call carries over.
    edited = typed;
    apply_player_edits(*team, 2, edited, false, false);
    EXPECT_EQ(std::memcmp(&team->players[0][2], &typed, sizeof typed), 0);
}

// ---- the pick-a-player lists ----

TEST(PickPlayerLists, PlayersAreListedInSlotOrderPlaceholdersIncluded) {
    auto team = team_with_marked_blocks();
    // Slots without a last name are skipped and later ones move up. With 1 and 4 gone, the rows
    // hold slots 0, 2, 3, 5, 6, 7, 8, 9 and so on, so slot 9 is in row 7 although its name is
    // "EMPTY".
    for (int slot : {1, 4}) team->players[0][slot].last_name[0] = '\0';
    set_field_text(team->players[0][9].last_name, "EMPTY");
    std::array<std::uint8_t, 40> slots{};
    EXPECT_EQ(list_pickable_players(*team, slots), 38);
    EXPECT_EQ(slots[5], 7); // slot 7 is the sixth row
    EXPECT_EQ(slots[7], 9);
    // The rows after the 38 players are filled with PICK_NONE; a leftover 0 would read as slot 0.
    EXPECT_EQ(slots[38], PICK_NONE);
}

TEST(PickPlayerLists, TheCurrentTeamIsFoundAndScrolledIntoView) {
    // From index 3 on the values differ from their positions, so returning the value instead of
    // the index would show. The second argument limits the search: with 3 entries, 30 is not
    // found.
    const std::uint8_t list[] = {0, 1, 2, 30, 31, 35};
    EXPECT_EQ(index_in_pick_list(list, 6, 35), 5);
    EXPECT_EQ(index_in_pick_list(list, 6, 3), -1);
    EXPECT_EQ(index_in_pick_list(list, 3, 30), -1);
    EXPECT_EQ(first_row_showing(0, 16), 0);
    EXPECT_EQ(first_row_showing(15, 16), 0);
    EXPECT_EQ(first_row_showing(16, 16), 1);
    // The chosen row becomes the last visible one: 39 - 16 + 1 = 24. Rows that already fit, up to
    // 15, need no scrolling.
    EXPECT_EQ(first_row_showing(39, 16), 24);
}

} // namespace
} // namespace vellamore
