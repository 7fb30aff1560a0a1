// The configuration screen: the defaults from memory, the memory refusal and the strain
// warning as rules, and the same cases clicked through the running screen.
#include "shell/config.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "generic/input.h"
#include "generic/menus.h"
#include "generic/msgbox.h"
#include "generic/screens2.h"
#include "model/stload.h"
#include "shell_screen_fixture.h"

namespace vellamore::testing {
namespace {

// Fields not passed in stay zero, so the third choice, config_choice_106, starts at 0. The
// argument order is not the byte order: first goes to config_choice_104 and second to
// config_choice_100.
SystemRecord record_with(std::int32_t memory, std::int32_t more, std::uint8_t first,
                         std::uint8_t second) {
    SystemRecord record;
    std::memset(&record, 0, sizeof record);
    record.memory_amount_111 = memory;
    record.memory_amount_115 = more;
    record.config_choice_104 = first;
    record.config_choice_100 = second;
    return record;
}

TEST(ConfigurationDefaults, FollowTheMemoryAmount) {
    struct Case {
        std::int32_t memory;
        std::uint8_t first, second, second_default;
    };
    // The amounts come in pairs around 4,000,000, 5,000,000, 7,000,000 and 12,000,000: one below a
    // limit keeps the lower band, the limit itself starts the next. The second choice alternates,
    // so 4,999,999 gives 1 and 0 while 5,000,000 gives 2 and 1. A negative amount falls in the
    // lowest band.
    const Case cases[] = {
        {-1, 1, 1, 1},         {3999999, 1, 1, 1},   {4000000, 1, 0, 1},
        {4999999, 1, 0, 1},    {5000000, 2, 1, 1},   {6999999, 2, 1, 1},
        {7000000, 2, 0, 1},    {11999999, 2, 0, 1},  {12000000, 2, 0, 0},
        {std::numeric_limits<std::int32_t>::max(), 2, 0, 0},
    };
    for (const Case& c : cases) {
        // No expected value is 9, so a choice the function failed to write would show.
        SystemRecord record = record_with(c.memory, 0, 9, 9);
        record.config_choice_106 = 2;
        set_configuration_defaults(record);
        EXPECT_EQ(record.config_choice_104, c.first) << c.memory;
        EXPECT_EQ(record.config_choice_100, c.second) << c.memory;
        EXPECT_EQ(record.config_default_101, c.second_default) << c.memory;
        EXPECT_EQ(record.config_default_105, 1) << c.memory;
        EXPECT_EQ(record.config_choice_106, 2) << c.memory << ": not a memory choice";
    }
}

TEST(ConfigurationMemory, RefusesWhatTheMemoryCannotCarryAndWarnsOfStrain) {
    struct Case {
        std::int32_t memory, more;
        std::uint8_t first, second;
        const char* refusal; // null: accepted
        bool strain;
    };
    // Refusal goes by the sum of both amounts, strain by the first amount too. 7,500,000 +
    // 3,000,000 and 6,500,000 + 4,000,000 both make 10,500,000 and are accepted with second choice
    // 1, but just the latter strains. With second choice 0 that sum is refused, while 11,000,000
    // is accepted and strains at 7,900,000 but not at 8,000,000.
    const Case cases[] = {
        {9000000, 0, 2, 1, "LEAST 6000K OF FREE RAM.", false},
        {9000000, 0, 2, 0, "LEAST 7000K OF FREE RAM.", false},
        {7500000, 3000000, 2, 1, nullptr, false},
        {7500000, 3000000, 2, 0, "LEAST 7000K OF FREE RAM.", false},
        {6500000, 4000000, 2, 1, nullptr, true},
        {7900000, 3100000, 2, 0, nullptr, true},
        {8000000, 3000000, 2, 0, nullptr, false},
        // Only the most demanding first choice is checked.
        {0, 0, 1, 1, nullptr, false},
        {0, 0, 0, 0, nullptr, false},
        // Two amounts near the top of their range add up without overflowing.
        {std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::max(), 2,
         0, nullptr, false},
    };
    for (const Case& c : cases) {
        const SystemRecord record = record_with(c.memory, c.more, c.first, c.second);
        const char* refusal = configuration_memory_refusal(record);
        if (c.refusal == nullptr) {
            EXPECT_EQ(refusal, nullptr) << c.memory << " + " << c.more;
        } else {
            ASSERT_NE(refusal, nullptr) << c.memory << " + " << c.more;
            EXPECT_STREQ(refusal, c.refusal);
        }
        // Refused rows expect no strain: a configuration gets one answer or the other, not both.
        EXPECT_EQ(configuration_strains_memory(record), c.strain) << c.memory << " + " << c.more;
    }
}

// Click points of the fields.
struct Point {
    int x, y;
};
// The index is the value stored in config_choice_104, and a label takes a click as its mark does.
// SECOND_LABEL runs the other way, so its index 1 stores 0.
constexpr Point FIRST_LABEL[3] = {{163, 110}, {163, 124}, {163, 138}};
constexpr Point FIRST_MARK[3] = {{271, 110}, {271, 124}, {271, 138}};
constexpr Point SECOND_LABEL[2] = {{380, 110}, {380, 124}}; // byte 100 = 1, 0
constexpr Point THIRD_MARK[3] = {{208, 202}, {381, 202}, {553, 202}};
constexpr Point THIRD_PICTURE[3] = {{145, 290}, {318, 290}, {491, 290}};
constexpr Point DONE = {320, 465};

class ConfigurationScreenTest : public ShellScreenTest {
  protected:
    // The script has to be queued and the screen registered before run_screen, which returns once
    // the script has led out of the screen.
    int run_configuration(Script script) {
        play(std::move(script));
        register_configuration_screen();
        return run_screen(SCREEN_CONFIGURATION);
    }
};

TEST_F(ConfigurationScreenTest, ClickedChoicesAreRefusedWarnedOrTaken) {
    struct Click {
        Point at;
        bool message; // the box waits for a key
    };
    struct Case {
        const char* name;
        std::int32_t memory, more;
        std::uint8_t first, second;
        std::vector<Click> clicks;
        std::uint8_t want_first, want_second;
        int messages;
        std::string first_line, third_line;
    };
    // In the second case 0 becomes 2 unopposed, as 10,500,000 carries 2 with 1. The next click
    // asks for 2 with 0 and is refused, and the defaults for 7,500,000 are again 2 and 0. The
    // stored pair therefore equals the refused one, and the message is what proves the refusal.
    const Case cases[] = {
        // Refused; the defaults for 9,000,000 follow without a second check.
        {"refused", 9000000, 0, 1, 1, {{FIRST_MARK[2], true}}, 2, 0, 1,
         "YOUR SYSTEM DOES NOT HAVE", "LEAST 6000K OF FREE RAM."},
        {"accepted, then refused", 7500000, 3000000, 0, 1,
         {{FIRST_LABEL[2], false}, {SECOND_LABEL[1], true}}, 2, 0, 1,
         "YOUR SYSTEM DOES NOT HAVE", "LEAST 7000K OF FREE RAM."},
        {"strained", 6500000, 4000000, 1, 1, {{FIRST_MARK[2], true}}, 2, 1, 1,
         "THIS CONFIGURATION WILL STRAIN", ""},
        {"plain", 12000000, 0, 2, 0, {{FIRST_LABEL[1], false}, {SECOND_LABEL[0], false}}, 1, 1,
         0, "", ""},
    };
    for (const Case& c : cases) {
        *system_ = record_with(c.memory, c.more, c.first, c.second);
        // The count and lines checked below must belong to this case, not to the one before.
        last_message = ShownMessage{};
        Script script;
        for (const Click& click : c.clicks) {
            script.click(click.at.x, click.at.y);
            // The space closes the box, so that the next click reaches the screen.
            if (click.message) script.key(' ');
        }
        script.click(DONE.x, DONE.y);
        EXPECT_EQ(run_configuration(script), RESULT_ACCEPT) << c.name;
        EXPECT_EQ(system_->config_choice_104, c.want_first) << c.name;
        EXPECT_EQ(system_->config_choice_100, c.want_second) << c.name;
        EXPECT_EQ(last_message.count, c.messages) << c.name;
        EXPECT_EQ(last_message.lines[0], c.first_line) << c.name;
        EXPECT_EQ(last_message.lines[2], c.third_line) << c.name;
    }
}

TEST_F(ConfigurationScreenTest, TheThirdChoiceNeverChecksMemoryAndMovesItsMark) {
    // Stored choices the memory could never carry stay as they are.
    *system_ = record_with(0, 0, 2, 1);
    Script script;
    // The mark starts on value 0, goes to 1 by a mark and then to 2 by a picture, so two old marks
    // have to be cleared.
    script.click(THIRD_MARK[1].x, THIRD_MARK[1].y).click(THIRD_PICTURE[2].x, THIRD_PICTURE[2].y);
    script.click(DONE.x, DONE.y);
    EXPECT_EQ(run_configuration(script), RESULT_ACCEPT);
    EXPECT_EQ(last_message.count, 0);
    EXPECT_EQ(system_->config_choice_106, 2);
    // The defaults for an amount of 0 would be 1 and 1, so a 2 here shows they were not applied.
    EXPECT_EQ(system_->config_choice_104, 2);
    EXPECT_EQ(system_->config_choice_100, 1);
    constexpr std::uint8_t MARK_BOX_FILL = 20;
    // Each rectangle is 28 by 13 around a THIRD_MARK point, as 539 + 14 = 553. A box in one plain
    // colour has no mark.
    EXPECT_FALSE(area_all(539, 196, 28, 13, MARK_BOX_FILL)) << "the mark of the third value";
    EXPECT_TRUE(area_all(194, 196, 28, 13, MARK_BOX_FILL)) << "no mark left on the first";
    EXPECT_TRUE(area_all(367, 196, 28, 13, MARK_BOX_FILL)) << "nor on the second";
}

// DONE returns RESULT_ACCEPT, while a menu choice ends the screen with its own menu code.
TEST_F(ConfigurationScreenTest, HelpComesBackAndAMenuChoiceLeaves) {
    *system_ = record_with(12000000, 0, 2, 0);
    // No help text here: help says so, the screen is drawn again and DONE still works.
    EXPECT_EQ(run_configuration(Script{}.key(KEY_F10).key(' ').click(DONE.x, DONE.y)),
              RESULT_ACCEPT);
    EXPECT_EQ(last_message.lines[0], "HELP FILE NOT FOUND");
    // Esc opens the Main menu on its first item.
    EXPECT_EQ(run_configuration(Script{}.key(KEY_ESC).key(KEY_ENTER)), menu_code(MENU_MAIN, 0));
}

} // namespace
} // namespace vellamore::testing
