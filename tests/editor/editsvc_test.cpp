/*
 * Tests the editor's small services: counting the leagues in use, the flag for the source drive,
 * the list of stadiums and the header colours. The stadium tests work on real files in a temporary
 * directory, with one sdms35 directory under the data prefix and one under the current directory.
 * The list is expected to hold the data prefix's stadiums first and the local ones after them,
 * since the position of an entry tells where to read it from.
 */
#include "editor/editsvc.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "model/team.h"
#include "model/universe.h"
#include "model/datapath.h"

namespace vellamore {
namespace {

namespace fs = std::filesystem;

// A league counts once, however many of its divisions hold teams. The case with a single team in
// the last division would fail if just the first division were looked at.
TEST(CountLeaguesInUse, CountsLeaguesWithAnyTeams) {
    struct Case {
        const char* what;
        std::uint8_t first[3], second[3];
        int expected;
    };
    const Case cases[] = {
        {"empty universe", {0, 0, 0}, {0, 0, 0}, 0},
        {"first league only", {5, 5, 4}, {0, 0, 0}, 1},
        {"second league only, last division", {0, 0, 0}, {0, 0, 1}, 1},
        {"both", {10, 0, 0}, {0, 8, 0}, 2},
    };
    auto universe = std::make_unique<UniverseRecord>();
    for (const Case& c : cases) {
        for (int d = 0; d < 3; ++d) {
            universe->leagues[0].division_teams[d] = c.first[d];
            universe->leagues[1].division_teams[d] = c.second[d];
        }
        EXPECT_EQ(count_leagues_in_use(*universe), c.expected) << c.what;
    }
}

// Two names for one variable: a write through either must be seen through the other.
TEST(SourceOnCd, IsTheSameFlag) {
    add_teams_from_cd = 1;
    EXPECT_EQ(source_on_cd, 1);
    source_on_cd = 0;
    EXPECT_EQ(add_teams_from_cd, 0);
}

// Runs in a fresh temporary directory, which is the current directory meanwhile.
class StadiumListTest : public testing::Test {
  protected:
    // mkdtemp replaces the X's in place, so the pattern has to be a writable array. The old
    // directory is noted before the change, or there would be no way back.
    void SetUp() override {
        old_directory_ = fs::current_path();
        char pattern[] = "/tmp/vellamore-stadiums-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root_ = pattern;
        fs::current_path(root_);
        fs::create_directories("data/sdms35");
        fs::create_directories("sdms35");
        set_data_path((root_ / "data").string());
    }
    // The process leaves the directory before it is deleted, and the global data path is cleared
    // so that it does not point to a removed place.
    void TearDown() override {
        set_data_path("");
        fs::current_path(old_directory_);
        fs::remove_all(root_);
    }

    // A 1063-byte configuration record with the given stadium name.
    static void write_config(const fs::path& path, const std::string& name,
                             std::size_t size = 1063) {
        // The name stands at the start of the record and zeros fill the rest. The copy is limited
        // to the record's size, so a short record cannot be overrun.
        std::vector<char> record(size, 0);
        std::memcpy(record.data(), name.data(), std::min(name.size(), record.size()));
        std::ofstream(path, std::ios::binary).write(record.data(), record.size());
    }

    char names_[STADIUM_LIST_SIZE][STADIUM_NAME_SIZE];
    char keys_[STADIUM_LIST_SIZE][STADIUM_KEY_SIZE];
    fs::path root_, old_directory_;
};

TEST_F(StadiumListTest, DataPrefixFirstThenLocalFiles) {
    write_config("data/sdms35/fenway.cfg", "FENWAY PARK");
    write_config("data/sdms35/anaheim.cfg", "ANAHEIM STADIUM");
    write_config("sdms35/fenway.cfg", "MY FENWAY");
    write_config("sdms35/short.cfg", "CUT OFF", 40);          // not a whole record
    write_config("sdms35/muchtoolong.cfg", "NO KEY");         // the key would not fit
    write_config("sdms35/notes.txt", "NOT A STADIUM");

    // Six files give four entries. The names are sorted within each directory, and fenway appears
    // twice because a local file does not replace the one under the data prefix. The short record
    // keeps its place with an empty name, while the long key and the text file are passed over.
    ASSERT_EQ(list_stadiums(names_, keys_), 4);
    const char* expected[][2] = {{"ANAHEIM STADIUM", "anaheim"},
                                 {"FENWAY PARK", "fenway"},
                                 {"MY FENWAY", "fenway"},
                                 {"", "short"}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_STREQ(names_[i], expected[i][0]) << i;
        EXPECT_STREQ(keys_[i], expected[i][1]) << i;
    }
    // An empty key follows the last entry and marks the end for readers that do not have the
    // count.
    EXPECT_EQ(keys_[4][0], 0);
}

TEST_F(StadiumListTest, StopsAtSixtyEntries) {
    for (int i = 0; i < 40; ++i)
        write_config("data/sdms35/d" + std::to_string(100 + i) + ".cfg",
                     "DATA " + std::to_string(i));
    for (int i = 0; i < 25; ++i)
        write_config("sdms35/l" + std::to_string(100 + i) + ".cfg", "LOCAL " + std::to_string(i));

    std::uint8_t from_data_prefix = 0;
    // 40 + 25 = 65 files meet room for 60, so the last five local ones, l120..l124, are cut off.
    // The local part then runs from entry 40 (l100) to entry 59 (l119).
    ASSERT_EQ(list_stadiums(names_, keys_, &from_data_prefix), STADIUM_LIST_SIZE);
    // The screens read entries 40 on from the current directory.
    EXPECT_EQ(from_data_prefix, 40);
    EXPECT_STREQ(keys_[0], "d100");
    EXPECT_STREQ(keys_[39], "d139");
    EXPECT_STREQ(names_[40], "LOCAL 0");
    EXPECT_STREQ(keys_[59], "l119");
}

TEST_F(StadiumListTest, CurrentDirectoryAsDataPrefixIsListedOnce) {
    write_config("sdms35/fenway.cfg", "FENWAY PARK");
    // Both places are now the same sdms35 directory, and fenway would be listed twice if it were
    // read for each of them.
    set_data_path("");
    ASSERT_EQ(list_stadiums(names_, keys_), 1);
    EXPECT_STREQ(keys_[0], "fenway");
}

TEST(ColorPresets, WriteTheHeaderColours) {
    auto team = std::make_unique<TeamRecord>();
    // The filler makes stray writes visible. The primary colours take bytes 71..88 and the
    // secondary ones 89..100, so bytes 70 and 101 must still hold 0xaa.
    std::memset(team.get(), 0xaa, sizeof(TeamRecord));
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(team.get());

    set_primary_colors(*team, 7);
    set_secondary_colors(*team, 14);
    const std::uint8_t primary_7[18] = {21, 36, 43, 4, 26, 35, 0, 21, 29,
                                        0,  16, 23, 0, 11, 18, 0, 7,  13};
    const std::uint8_t secondary_14[12] = {60, 17, 17, 58, 13, 13, 51, 10, 10, 44, 7, 7};
    EXPECT_EQ(std::memcmp(bytes + 71, primary_7, 18), 0);
    EXPECT_EQ(std::memcmp(bytes + 89, secondary_14, 12), 0);
    EXPECT_EQ(bytes[70], 0xaa);
    EXPECT_EQ(bytes[101], 0xaa);

    // A preset number outside 0..19 changes nothing.
    set_primary_colors(*team, 20);
    set_secondary_colors(*team, -1);
    EXPECT_EQ(std::memcmp(bytes + 71, primary_7, 18), 0);
    EXPECT_EQ(std::memcmp(bytes + 89, secondary_14, 12), 0);
}

// Every preset is a ramp from light to dark of 6-bit components: a check on the tables.
TEST(ColorPresets, RunFromLightToDark) {
    auto check = [](const std::uint8_t* preset, int entries, int n) {
        // Starts at 189, the highest sum three 6-bit components can reach, so the first entry
        // always passes. Primary preset 7, for example, begins with 21 + 36 + 43 = 100 and goes on
        // with 4 + 26 + 35 = 65. Equal neighbours are allowed.
        int previous = 3 * 63;
        for (int e = 0; e < entries; ++e) {
            int brightness = 0;
            for (int c = 0; c < 3; ++c) {
                EXPECT_LE(preset[3 * e + c], 63) << "preset " << n;
                brightness += preset[3 * e + c];
            }
            EXPECT_LE(brightness, previous) << "preset " << n << " entry " << e;
            previous = brightness;
        }
    };
    for (int n = 0; n < COLOR_PRESETS; ++n) {
        check(primary_color_presets[n], 6, n);
        check(secondary_color_presets[n], 4, n);
    }
}

} // namespace
} // namespace vellamore
