// Names of generated players: the share of female first names by season, the "*" mark and
// the cuts of long names, and the lists that are missing, empty, ragged or too long.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "generic/random.h"
#include "model/fixed_text.h"
#include "model/names.h"
#include "model/player.h"
#include "name_fixture.h"

namespace vellamore {
namespace {

using testing_names::list_bytes;
using testing_names::NameListsTest;

class NamesTest : public NameListsTest {};

TEST_F(NamesTest, FemaleFirstNamesBySeason) {
    write_first_names("firstm.txt", {"MALE"});
    write_first_names("firstf.txt", {"FEMALE"});
    write_last_names({"SMITH"});
    set_random_seed(77);
    open_name_files();

    struct Case {
        int year;
        int low_percent;
        int high_percent;
    };
    const Case cases[] = {{1990, 0, 0}, {2010, 0, 0}, {2035, 22, 28}, {2060, 46, 54}, {2100, 46, 54}};
    constexpr int DRAWS = 4000;
    for (const Case& c : cases) {
        universe_->season_year = static_cast<std::uint16_t>(c.year);
        int female = 0;
        for (int i = 0; i < DRAWS; ++i) {
            PlayerRecord player{};
            draw_player_name(player);
            if (field_text(player.first_name) == "FEMALE") ++female;
        }
        EXPECT_GE(female * 100, c.low_percent * DRAWS) << c.year;
        EXPECT_LE(female * 100, c.high_percent * DRAWS) << c.year;
    }
}

TEST_F(NamesTest, LastNamesEndInTheMarkAndKeepAtMostElevenLetters) {
    struct Case {
        std::string record; // the one name of the list
        std::string field;  // what the player's last name becomes
    };
    const Case cases[] = {
        {"", "*"},
        {"LEE", "LEE*"},
        {"ABCDEFGHIJK", "ABCDEFGHIJK*"},    // 11 letters keep their own mark
        {"ABCDEFGHIJKL", "ABCDEFGHIJK*"},   // the twelfth letter gives way to the mark
        {"ABCDEFGHIJKLM", "ABCDEFGHIJK*"},  // 13 letters, the longest a record holds
        {"ABCDEFGHIJKLMN", "ABCDEFGHIJK*"}, // a record without a NUL
    };
    write_first_names("firstm.txt", {"JOHN"});
    for (const Case& c : cases) {
        write_last_names({c.record});
        open_name_files();
        EXPECT_EQ(draw_last_name().back(), '*');
        PlayerRecord player{};
        draw_player_name(player);
        EXPECT_EQ(field_text(player.last_name), c.field) << c.record;
        EXPECT_EQ(player.last_name[12], 0);
    }
}

TEST_F(NamesTest, FirstNameRecordWithoutNulGivesEightCharacters) {
    write_first_names("firstm.txt", {"ABCDEFGHI"});
    write_last_names({"SMITH"});
    open_name_files();
    PlayerRecord player{};
    draw_player_name(player);
    EXPECT_EQ(field_text(player.first_name), "ABCDEFGH");
    EXPECT_EQ(player.first_name[8], 0);
}

TEST_F(NamesTest, EveryRecordOfAListIsDrawnAndARaggedTailIsIgnored) {
    write_list("firstm.txt", list_bytes({"JOHN", "PETE", "MIKE"}, FIRST_NAME_RECORD) + "XYZW");
    write_last_names({"SMITH", "JONES"});
    set_random_seed(5);
    open_name_files();
    EXPECT_EQ(name_list_count(NAME_LIST_MALE_FIRST), 3);
    EXPECT_EQ(name_list_count(NAME_LIST_LAST), 2);
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) seen.insert(draw_first_name(NAME_LIST_MALE_FIRST));
    EXPECT_EQ(seen, (std::set<std::string>{"JOHN", "PETE", "MIKE"}));
}

TEST_F(NamesTest, EachOpeningChoosesOneOfTheFiveLastNameFiles) {
    write_first_names("firstm.txt", {"JOHN"});
    for (int i = 1; i <= LAST_NAME_LIST_FILES; ++i)
        write_list("last" + std::to_string(i) + ".txt",
                   list_bytes({"FILE" + std::to_string(i)}, LAST_NAME_RECORD));
    set_random_seed(9);
    std::set<int> files;
    for (int i = 0; i < 100; ++i) {
        open_name_files();
        const int file = last_name_file_number();
        ASSERT_GE(file, 1);
        ASSERT_LE(file, LAST_NAME_LIST_FILES);
        EXPECT_EQ(draw_last_name(), "FILE" + std::to_string(file) + "*");
        files.insert(file);
    }
    EXPECT_EQ(files.size(), 5u);
}

TEST_F(NamesTest, MissingOrEmptyListsFallBack) {
    // No female list: the male list serves; an empty last-name list: the fallback name.
    write_first_names("firstm.txt", {"JOHN"});
    write_last_names({});
    universe_->season_year = 2060;
    open_name_files();
    EXPECT_EQ(name_list_count(NAME_LIST_FEMALE_FIRST), 0);
    for (int i = 0; i < 20; ++i) {
        PlayerRecord player{};
        draw_player_name(player);
        EXPECT_EQ(field_text(player.first_name), "JOHN");
        EXPECT_EQ(field_text(player.last_name), std::string(FALLBACK_LAST_NAME) + "*");
    }

    // No lists at all (or closed ones): still a name, and the slot looks used.
    close_name_files();
    PlayerRecord player{};
    draw_player_name(player);
    EXPECT_EQ(field_text(player.first_name), FALLBACK_FIRST_NAME);
    EXPECT_TRUE(player_present(player));
}

TEST_F(NamesTest, AListLongerThanItsRoomIsUsedUpToIt) {
    std::string bytes;
    const std::size_t records = NAME_LIST_MAX_BYTES / FIRST_NAME_RECORD + 50;
    for (std::size_t i = 0; i < records; ++i) bytes += list_bytes({"N" + std::to_string(i)}, FIRST_NAME_RECORD);
    write_list("firstm.txt", bytes);
    write_last_names({"SMITH"});
    open_name_files();
    EXPECT_EQ(name_list_count(NAME_LIST_MALE_FIRST),
              static_cast<int>(NAME_LIST_MAX_BYTES / FIRST_NAME_RECORD));
}

} // namespace
} // namespace vellamore
