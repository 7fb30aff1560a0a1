// The game record is a file format: every byte read from "game.35" or an archive must land
// in the field the layout gives it and come back out unchanged.
#include "engine/initgame.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

namespace vellamore {
namespace {

// Since 131 is odd, the low byte of i x 131 + 17 takes all 256 values within each block of 256.
// The XOR with the block number makes equal positions in different blocks differ: byte 0 is 17,
// byte 256 is 16. A field read from a slightly wrong offset therefore seldom matches by chance.
std::vector<std::uint8_t> patterned_bytes() {
    std::vector<std::uint8_t> bytes(GAME_RECORD_SIZE);
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<std::uint8_t>((i * 131 + 17) ^ (i >> 8));
    return bytes;
}

// The low byte comes first, and at + 1 must still lie inside the vector.
unsigned u16_at(const std::vector<std::uint8_t>& b, std::size_t at) {
    return b[at] | (b[at + 1] << 8);
}

TEST(GameRecordLayout, FieldsReadTheBytesAtTheirFileOffsets) {
    const auto bytes = patterned_bytes();
    auto game = std::make_unique<GameRecord>();
    // The copy fills the structure as raw memory, so the probes test its layout directly. Fields
    // such as day, two bytes at the odd offset 20859, would shift if the compiler added padding.
    std::memcpy(game.get(), bytes.data(), bytes.size());

    struct Probe {
        const char* what;
        unsigned value;
        unsigned expected;
    };
    const BoxCounters& home = game->box[1];
    // Expected offsets are written out from the file layout and not taken from the structure. A
    // side's box takes 9000 bytes, the home one from 9240, so its last counter is at 9000 + 9200 +
    // 39 = 18239. The last play log probe reads 18259 + 1836 + 102 + 5 = 20202, right before the
    // head-to-head lines at 20203.
    const Probe probes[] = {
        {"home line runs, inning 7", game->line_runs[1][7], bytes[40 + 7]},
        {"visitor errors after inning 3", game->line_errors[0][3], bytes[160 + 3]},
        // pairs lie at slot x 2 + k, situations at slot x 11 + situation
        {"home hits, slot 3 vs right", home.hits[3][1], bytes[9240 + 440 + 3 * 2 + 1]},
        {"visitor situational walks, slot 5 sit 7", game->box[0].sit_walks[5][7],
         bytes[1160 + 440 * 5 + 5 * 11 + 7]},
        {"home strikeouts pitched, slot 39 vs k=1", home.strikeouts_pitched[39][1],
         bytes[9000 + 5680 + 39 * 2 + 1]},
        {"home last box counter, slot 39", home.fly_balls_induced_opposite[39],
         bytes[9000 + 9200 + 39]},
        // play k, entry i at 18259 + 108 k + 6 i
        {"play log k=2 i=5 code", game->play_log[2][5].code, bytes[18259 + 108 * 2 + 6 * 5 + 2]},
        {"play log k=17 i=17 third base", game->play_log[17][17].runners[2],
         bytes[18259 + 108 * 17 + 6 * 17 + 5]},
        {"head-to-head home place 8 plate appearances", game->head_to_head[1][8].plate_appearances,
         u16_at(bytes, 20203 + 14 * 17 + 12)},
        {"bench, home entry 21", game->bench[1][21], bytes[20494 + 22 + 21]},
        {"entry byte, home slot 39", game->entry[1][39], bytes[20672 + 40 + 39]},
        {"day", game->day, u16_at(bytes, 20859)},
        {"pitcher rate [1][0][7]", game->pitcher_rates[1][0][7], u16_at(bytes, 20914 + 32 + 14)},
        {"third base runner's pitcher", game->runners[3].pitcher, bytes[20978 + 9 + 2]},
        {"park value", game->park_value, u16_at(bytes, 21132)},
        {"game over", game->game_over, bytes[21150]},
        {"injuries option", game->option_bytes[GAME_OPTION_INJURIES], bytes[21137]},
        {"home switches", game->side_switches[1], bytes[21157]},
        {"last carried byte", game->carried_21158[1680], bytes[22838]},
    };
    for (const Probe& probe : probes)
        EXPECT_EQ(probe.value, probe.expected) << probe.what;

    // Attendance takes four bytes, low half first, and is compared unsigned so that a set top bit
    // does not matter.
    const auto attendance = static_cast<std::uint32_t>(game->attendance);
    EXPECT_EQ(attendance, u16_at(bytes, 20863) | (u16_at(bytes, 20865) << 16));
    EXPECT_EQ(game->wind_x, static_cast<std::int8_t>(bytes[21127]));
}

TEST(GameRecordLayout, ByteRoundTripKeepsUnusedAndCarriedBytes) {
    const auto bytes = patterned_bytes();
    auto game = std::make_unique<GameRecord>();
    std::memcpy(game.get(), bytes.data(), bytes.size());

    // Changing known fields must leave every other byte, carried ranges included, as read.
    game->day = 0x1234;
    game->box[1].runs[0] = 9;
    std::vector<std::uint8_t> out(GAME_RECORD_SIZE);
    std::memcpy(out.data(), game.get(), out.size());

    // Only three bytes may differ from the input: the two of day, low byte first, and the home
    // side's runs for slot 0 at 9240 + 40. Comparing the whole vectors catches a stray change
    // anywhere else.
    auto expected = bytes;
    expected[20859] = 0x34;
    expected[20860] = 0x12;
    expected[9240 + 40] = 9;
    EXPECT_EQ(out, expected);
}

TEST(PlayLogEntry, BitFieldsOfTheFirstTwoBytes) {
    PlayLogEntry entry{};
    // The side is bit 0 and the pitcher's slot starts at bit 1, giving 1 + 78 = 79. Slot 39 is the
    // highest of a team's forty, so it tests the width of the field.
    entry.side_and_pitcher = static_cast<std::uint8_t>(1 | (39 << 1));
    // The outs fill the low two bits and the batter's slot lies above them: 3 + 88 = 91.
    entry.outs_and_batter = static_cast<std::uint8_t>(3 | (22 << 2));
    // The runner's slot is in the low six bits and his advance in the top two: 17 + 192 = 209. An
    // advance of 3 sets both top bits, so a slot read without its mask would come out wrong.
    entry.runners[1] = static_cast<std::uint8_t>(17 | (3 << 6));
    EXPECT_EQ(play_side_at_bat(entry), 1);
    EXPECT_EQ(play_pitcher_slot(entry), 39);
    EXPECT_EQ(play_outs_after(entry), 3);
    EXPECT_EQ(play_batter_slot(entry), 22);
    EXPECT_EQ(play_runner_slot(entry.runners[1]), 17);
    EXPECT_EQ(play_runner_advance(entry.runners[1]), 3);
}

} // namespace
} // namespace vellamore
