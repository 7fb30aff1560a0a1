// The player record's operations: the blank record, the packed ratings and bits, and the
// encodings of injuries, portraits and innings.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "model/fixed_text.h"
#include "model/player.h"

namespace vellamore {
namespace {

// Checks how the player record packs small values into shared bytes and how coded numbers are read
// back. Cleared records are compared byte by byte with a short list of offsets, and the bytes not
// listed must be zero. The rating and trait tests start from a zeroed record, set neighbouring
// values in turn and look at the raw byte, so a setter that disturbs other bits is noticed. The
// status tests mostly try values on both sides of a limit.
const std::uint8_t* bytes(const PlayerRecord& player) {
    return reinterpret_cast<const std::uint8_t*>(&player);
}

// A record with every byte set, so that clearing has something to clear.
PlayerRecord filled_record(std::uint8_t position) {
    PlayerRecord player;
    std::memset(&player, 0xff, sizeof player);
    // Set after the fill, because clearing keeps the position and chooses the blank values by it.
    player.position = position;
    return player;
}

struct ExpectedByte {
    // Counted in bytes from the start of the record; it must be below PLAYER_RECORD_SIZE.
    int offset;
    std::uint8_t value;
};

void expect_bytes(const PlayerRecord& player, const std::vector<ExpectedByte>& expected) {
    std::vector<bool> checked(PLAYER_RECORD_SIZE, false);
    for (const ExpectedByte& e : expected) {
        EXPECT_EQ(bytes(player)[e.offset], e.value) << "byte " << e.offset;
        checked[e.offset] = true;
    }
    // A field that clearing forgot would still hold 0xff and fail here. Listing an offset with
    // value 0 checks the same thing as leaving it out.
    for (std::size_t i = 0; i < PLAYER_RECORD_SIZE; ++i) {
        if (!checked[i]) {
            EXPECT_EQ(bytes(player)[i], 0) << "byte " << i;
        }
    }
}

TEST(ClearPlayerRecord, BlankPitcher) {
    PlayerRecord player = filled_record(0);
    // The function returns the record it was given, not a copy, so the addresses must match.
    EXPECT_EQ(&clear_player_record(player), &player);
    expect_bytes(player, {{36, 0},    {37, 0},    {66, 0x17},  {67, 0x17},  {106, 1},
                          {107, 1},   {108, 0x11}, {109, 0},   {220, 0x79}, {253, 7},
                          {254, 0x77}, {255, 0},   {256, 0x40}, {257, 0x77}, {258, 0x77},
                          {297, 0x77}, {298, 0x77}, {299, 0},   {300, 0x77}});
}

TEST(ClearPlayerRecord, BlankShortstopKeepsHisPosition) {
    PlayerRecord player = filled_record(5);
    clear_player_record(player);
    // Several bytes swap their values against the pitcher: byte 106 is 7 here and 1 there, byte
    // 253 is 1 here and 7 there.
    expect_bytes(player, {{36, 5},    {37, 5},    {66, 0x77},  {67, 0x77},  {106, 7},
                          {107, 7},   {108, 0x77}, {220, 0x77}, {253, 1},   {254, 0x11},
                          {256, 0x40}, {257, 0x11}, {258, 0x11}, {297, 0x11}, {298, 0x11},
                          {300, 0x11}});
    // A cleared record counts as absent although many of its bytes are not zero.
    EXPECT_FALSE(player_present(player));
    EXPECT_EQ(player.player_id, 0u);
}

TEST(PlayerRatings, NibbleAccessorsTouchOnlyTheirHalf) {
    PlayerRecord player;
    std::memset(&player, 0, sizeof player);
    set_player_speed(player, 9);
    set_player_power(player, 12);
    // Speed is the low half and power the high half: 12 is 0xc and 9 stays 9, giving 0xc9. Setting
    // speed to 3 then leaves the c alone.
    EXPECT_EQ(player.speed_power, 0xc9);
    set_player_speed(player, 3);
    EXPECT_EQ(player.speed_power, 0xc3);
    EXPECT_EQ(player_power(player), 12);
    set_player_power(player, 0x1f); // kept to four bits
    EXPECT_EQ(player.speed_power, 0xf3);

    set_player_range(player, 10);
    set_player_arm(player, 4);
    // Range takes the high half and arm the low one, so 10 and 4 give 0xa4.
    EXPECT_EQ(player.arm_range, 0xa4);
    set_player_release(player, 6);
    EXPECT_EQ(player.pickoff_release, 0x60);
    EXPECT_EQ(player_pickoff(player), 0);
    set_player_pit_turf_grass(player, 2);
    EXPECT_EQ(player.pit_home_away_turf_grass, 0x20);
}

TEST(PlayerRatings, PitchesOneToFourShareTwoBytes) {
    PlayerRecord player;
    std::memset(&player, 0, sizeof player);
    set_player_pitch_type(player, 1, 9);
    set_player_pitch_type(player, 2, 4);
    set_player_pitch_type(player, 3, 10);
    set_player_pitch_type(player, 4, 6);
    // Pitches 1 and 2 share the first byte, 3 and 4 the second, with the odd one in the low half:
    // 9 and 4 give 0x49, 10 and 6 give 0x6a.
    EXPECT_EQ(player.pitch_types[0], 0x49);
    EXPECT_EQ(player.pitch_types[1], 0x6a);
    EXPECT_EQ(player_pitch_type(player, 3), 10);
    set_player_pitch_quality(player, 4, 11);
    set_player_pitch_quality(player, 1, 2);
    EXPECT_EQ(player.pitch_qualities[0], 0x02);
    EXPECT_EQ(player.pitch_qualities[1], 0xb0);
    EXPECT_EQ(player_pitch_quality(player, 4), 11);

    // Pitch numbers outside 1..4 read 0 and write nothing.
    set_player_pitch_type(player, 0, 5);
    set_player_pitch_type(player, 5, 5);
    EXPECT_EQ(player.pitch_types[0], 0x49);
    EXPECT_EQ(player.pitch_types[1], 0x6a);
    EXPECT_EQ(player.pitch_qualities[0], 0x02);
    EXPECT_EQ(player_pitch_type(player, 5), 0);
}

TEST(PlayerTraits, BitsAreSetAloneAndCarriedBitsKept) {
    PlayerRecord player;
    std::memset(&player, 0, sizeof player);
    player.traits = 0xa0; // carried high bits
    set_player_bats(player, 2);
    set_player_throws(player, 1);
    set_player_skin(player, 1);
    // Batting side 2 is stored one bit up as 0x04, throws as 0x08 and skin as 0x01, which makes
    // 0xad with the carried bits.
    EXPECT_EQ(player.traits, 0xa0 | 0x04 | 0x08 | 0x01);
    EXPECT_EQ(player_bats(player), 2);
    EXPECT_EQ(player_throws(player), 1);
    EXPECT_EQ(player_skin(player), 1);
    set_player_bats(player, 1);
    set_player_skin(player, 0);
    // Going from 2 to 1 has to clear 0x04 before setting 0x02; merely adding bits would leave both
    // set.
    EXPECT_EQ(player.traits, 0xa0 | 0x02 | 0x08);
}

TEST(PlayerTraits, SwitchHitterBatsOppositeThePitcher) {
    PlayerRecord player;
    std::memset(&player, 0, sizeof player);
    struct Case {
        std::uint8_t bats, pitcher_throws, side;
    };
    // Sides 0 and 1 hold against any pitcher. Side 2 turns to 1 against a pitcher of 0 and to 0
    // against one of 1.
    for (const Case c : {Case{0, 0, 0}, Case{0, 1, 0}, Case{1, 0, 1}, Case{1, 1, 1},
                         Case{2, 1, 0}, Case{2, 0, 1}}) {
        set_player_bats(player, c.bats);
        EXPECT_EQ(batting_side_against(player, c.pitcher_throws), c.side)
            << "bats " << int(c.bats) << " against " << int(c.pitcher_throws);
    }
}

TEST(PlayerStatus, InjuryByte) {
    // One byte holds two counts: 1 to 128 are days out, and from 129 on he plays hurt for the
    // value less 128 days. So 128 is the longest absence and 129 is one day of playing hurt.
    EXPECT_FALSE(injury_keeps_out(0));
    EXPECT_TRUE(injury_keeps_out(1));
    EXPECT_TRUE(injury_keeps_out(128));
    EXPECT_EQ(injury_days_left(128), 128);
    EXPECT_FALSE(injury_keeps_out(129));
    EXPECT_TRUE(injury_plays_hurt(129));
    EXPECT_EQ(injury_days_left(129), 1);
    EXPECT_EQ(injury_days_left(130), 2);
    EXPECT_FALSE(injury_plays_hurt(128));
}

TEST(PlayerStatus, PortraitsAboveTheLastShowPortraitZero) {
    EXPECT_EQ(portrait_shown(813), 813);
    EXPECT_EQ(portrait_shown(814), 0);
    EXPECT_EQ(portrait_shown(900), 0);
}

TEST(PlayerStatus, InningsAddInThirds) {
    // The last digit counts thirds of an inning. 2 + 2 thirds are one inning and one third, so 4 +
    // 6 + 1 gives 11.1; plain addition would give 104.
    EXPECT_EQ(add_innings(42, 62), 111); // 4.2 + 6.2 = 11.1
    EXPECT_EQ(add_innings(62, 22), 91);
    // Exactly three thirds carry over and leave a last digit of 0.
    EXPECT_EQ(add_innings(102, 31), 140); // 10.2 + 3.1 = 14.0
    EXPECT_EQ(add_innings(61, 21), 82);   // no carry
    EXPECT_EQ(add_innings(0, 0), 0);
}

TEST(PlayerStatus, PlaceholderIsTheNameEmptyInAnyCase) {
    PlayerRecord player;
    std::memset(&player, 0, sizeof player);
    EXPECT_FALSE(player_is_placeholder(player));
    set_field_text(player.last_name, "EMPTY");
    EXPECT_TRUE(player_is_placeholder(player));
    set_field_text(player.last_name, "Empty");
    EXPECT_TRUE(player_is_placeholder(player));
    // The whole name has to match, so one letter more or one letter less is an ordinary name. The
    // shorter text is written over the longer one and must end after its own four letters.
    set_field_text(player.last_name, "EMPTYS");
    EXPECT_FALSE(player_is_placeholder(player));
    set_field_text(player.last_name, "EMPT");
    EXPECT_FALSE(player_is_placeholder(player));
}

} // namespace
} // namespace vellamore
