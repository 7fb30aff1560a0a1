// The manager's screens in the whole program, run headless with a script from the title
// screen in a stand-in installation whose "system.35" names the user's team: the player
// roster and the pitching staff exchange an active player with a reserve, the batting order
// exchanges two places, the starting defence two positions, and the team file holds the change after Exit to System.
#include <gtest/gtest.h>
#include <png.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "datakit.h"
#include "manager/broster.h"
#include "manager/rosterscr.h"
#include "manager/profile.h"
#include "manager/profscr.h"
#include "manager/rotscr.h"
#include "model/roster.h"
#include "model/stload.h"
#include "model/team.h"
#include "model/universe.h"
#include "../test_files.h"

namespace vellamore {
namespace {

namespace fs = std::filesystem;
using ::vellamore::testing::make_temp_dir;
using ::vellamore::testing::read_bytes;

fs::path binary_dir() {
    const char* dir = std::getenv("VELLAMORE_BINARY_DIR");
    return dir != nullptr && *dir != 0 ? dir : VELLAMORE_BINARY_DIR;
}

// From the title screen to a Manager item (the fourth menu).
std::vector<std::string> manager_item(int item) {
    std::vector<std::string> steps = {"expect-screen 74", "key ESC", "key RIGHT", "key RIGHT", "key RIGHT"};
    for (int i = 0; i < item; ++i) steps.push_back("key DOWN");
    steps.push_back("key ENTER");
    return steps;
}
// Exit to System from a screen: the bar opens on Main, its last item is one step up.
const std::vector<std::string> EXIT_FROM_SCREEN = {"key ESC", "key UP", "key ENTER"};

std::string click_row(int row) {
    return "click 100 " + std::to_string(ROSTER_ROW_TOP + ROSTER_ROW_PITCH * row + 6);
}

// The RGB of a shot's pixels, or nothing.
std::vector<std::uint8_t> read_shot_rgb(const fs::path& path) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return {};
    image.format = PNG_FORMAT_RGB;
    std::vector<std::uint8_t> rgb(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr) || image.width != 640) return {};
    return rgb;
}
// One pixel as 0xRRGGBB.
std::uint32_t shot_pixel(const std::vector<std::uint8_t>& rgb, int x, int y) {
    const std::size_t at = (static_cast<std::size_t>(y) * 640 + static_cast<std::size_t>(x)) * 3;
    return at + 2 < rgb.size() ? (std::uint32_t{rgb[at]} << 16) | (std::uint32_t{rgb[at + 1]} << 8) | rgb[at + 2]
                               : 0xffffffffu;
}

class ManagerScreens : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        root_ = make_temp_dir("vellamore-manager-screens");
        std::ostringstream err;
        made_ = !root_.empty() && make_installation({(root_ / "pristine").string(), data().string(), 7}, err);
        messages_ = err.str();
    }
    static void TearDownTestSuite() {
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }
    void SetUp() override {
        ASSERT_TRUE(made_) << messages_;
        fs::remove_all(work());
        fs::copy(root_ / "pristine", work(), fs::copy_options::recursive);
        const std::string bytes = read_bytes(work() / "system.35");
        SystemRecord record{};
        ASSERT_EQ(bytes.size(), sizeof(record));
        std::memcpy(&record, bytes.data(), sizeof(record));
        record.current_team_code = 0;
        std::ofstream out(work() / "system.35", std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(&record), sizeof(record));
    }

    static fs::path work() { return root_ / "work"; }
    static fs::path data() { return root_ / "data"; }
    static fs::path shot(const std::string& name) { return root_ / name; }

    // The file of the team with the code, found among the universe's team files.
    static fs::path team_file(std::uint8_t code) {
        for (const auto& entry : fs::directory_iterator(work() / "teams35" / std::string(KIT_UNIVERSE_DIRECTORY))) {
            if (entry.path().extension() != ".t35" || entry.file_size() != sizeof(TeamRecord)) continue;
            if (read_team(entry.path())->team_code == code) return entry.path();
        }
        return {};
    }
    static std::unique_ptr<TeamRecord> read_team(const fs::path& path) {
        const std::string bytes = read_bytes(path);
        if (bytes.size() != sizeof(TeamRecord)) return nullptr;
        auto team = std::make_unique<TeamRecord>();
        std::memcpy(team.get(), bytes.data(), sizeof(TeamRecord));
        return team;
    }

    static int run(const std::vector<std::string>& script, std::string* err = nullptr) {
        {
            std::ofstream out(root_ / "script.txt", std::ios::trunc);
            for (const std::string& line : script) out << line << "\n";
        }
        const std::string command = "cd '" + work().string() + "' && VELLAMORE_BACKEND=headless VELLAMORE_SCRIPT='" +
                                    (root_ / "script.txt").string() + "' VELLAMORE_SEED=3 '" +
                                    (binary_dir() / "vellamore").string() + "' '" + data().string() +
                                    "' >/dev/null 2>'" + (root_ / "err.txt").string() + "'";
        const int status = std::system(command.c_str());
        if (err != nullptr) *err = read_bytes(root_ / "err.txt");
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // The team's own designated-hitter setting from its league in the majors file; -1 unread.
    static int own_dh_setting(const TeamRecord& team) {
        const std::string majors = read_bytes(work() / "teams35" / std::string(KIT_UNIVERSE_DIRECTORY) /
                                              (std::string(KIT_UNIVERSE_DIRECTORY) + ".m35"));
        if (majors.size() != sizeof(UniverseRecord)) return -1;
        auto universe = std::make_unique<UniverseRecord>();
        std::memcpy(universe.get(), majors.data(), sizeof(UniverseRecord));
        return universe->leagues[team.league & 1].designated_hitter == 1 ? 1 : 0;
    }

    static inline fs::path root_;
    static inline bool made_ = false;
    static inline std::string messages_;
};

int times_in_lineups(const TeamRecord& team, std::uint8_t slot) {
    int count = 0;
    for (const auto& by_dh : team.batting_orders)
        for (const auto& by_hand : by_dh)
            for (std::uint8_t entry : by_hand) count += entry == slot;
    for (const auto& by_dh : team.bench)
        for (const auto& by_hand : by_dh)
            for (std::uint8_t entry : by_hand) count += entry == slot;
    return count;
}

TEST_F(ManagerScreens, RosterExchangeOfAStarterAndAReserveReachesTheTeamFile) {
    const fs::path file = team_file(0);
    ASSERT_FALSE(file.empty());
    const auto before = read_team(file);
    std::uint8_t rows[TEAM_PLAYER_SLOTS];
    list_batters(*before, rows, 0);
    const std::uint8_t active = rows[0];
    const std::uint8_t reserve = rows[ROSTER_ACTIVE_ROWS];
    ASSERT_NE(reserve, TEAM_NO_PLAYER) << "the kit's team has reserves";
    ASSERT_GT(times_in_lineups(*before, active), 0);
    ASSERT_TRUE(on_reserve_list(*before, reserve));

    std::string err;
    std::vector<std::string> script = manager_item(0);
    // A right click on the first row opens his card; its DONE comes back to the roster.
    const std::string right_click = "r" + click_row(0);
    for (const std::string& step : {std::string("expect-screen 54"), std::string("shot ") + shot("roster.png").string(),
                                    right_click, std::string("polls 3"), std::string("expect-screen 101"),
                                    std::string("click 115 414"), std::string("polls 3"),
                                    std::string("expect-screen 54"),
                                    click_row(0), click_row(ROSTER_ACTIVE_ROWS), std::string("expect-screen 54")})
        script.push_back(step);
    script.insert(script.end(), EXIT_FROM_SCREEN.begin(), EXIT_FROM_SCREEN.end());
    ASSERT_EQ(run(script, &err), 8) << err;
    const auto after = read_team(file);
    ASSERT_TRUE(after);
    EXPECT_EQ(times_in_lineups(*after, active), 0);
    EXPECT_GT(times_in_lineups(*after, reserve), 0);
    EXPECT_TRUE(on_reserve_list(*after, active));
    EXPECT_FALSE(on_reserve_list(*after, reserve));
}

TEST_F(ManagerScreens, StaffExchangeHandsTheRoleToTheReserveAndTheButtonsSwitchScreens) {
    const fs::path file = team_file(0);
    ASSERT_FALSE(file.empty());
    const auto before = read_team(file);
    std::uint8_t rows[TEAM_PLAYER_SLOTS];
    list_pitchers(*before, rows, 0);
    int starter_row = -1;
    for (int row = 0; row < STAFF_ACTIVE_ROWS && starter_row < 0; ++row)
        if (before->rotation[0] == rows[row]) starter_row = row;
    ASSERT_GE(starter_row, 0) << "the first starter is active";
    const std::uint8_t reserve = rows[STAFF_ACTIVE_ROWS];
    ASSERT_NE(reserve, TEAM_NO_PLAYER);

    // Player roster, then its PITCHING STAFF button, the exchange, PLAYER ROSTER back.
    std::string err;
    std::vector<std::string> script = manager_item(0);
    for (const std::string& step :
         {std::string("expect-screen 54"), std::string("click 245 465"), std::string("expect-screen 55"),
          click_row(starter_row), click_row(STAFF_ACTIVE_ROWS), std::string("shot ") + shot("staff.png").string(),
          std::string("click 245 465"), std::string("expect-screen 54")})
        script.push_back(step);
    script.insert(script.end(), EXIT_FROM_SCREEN.begin(), EXIT_FROM_SCREEN.end());
    ASSERT_EQ(run(script, &err), 8) << err;
    const auto after = read_team(file);
    ASSERT_TRUE(after);
    EXPECT_EQ(after->rotation[0], reserve);
    EXPECT_TRUE(on_reserve_list(*after, before->rotation[0]));
    EXPECT_FALSE(on_reserve_list(*after, reserve));
}

TEST_F(ManagerScreens, BattingPlacesOneAndFourExchangeWithTheirPositions) {
    const fs::path file = team_file(0);
    ASSERT_FALSE(file.empty());
    const auto before = read_team(file);
    const int dh = own_dh_setting(*before);
    ASSERT_GE(dh, 0);

    // A click on place 1, then on place 4, of the lineup against left-handed starters.
    std::string err;
    std::vector<std::string> script = manager_item(2);
    for (const std::string& step : {std::string("expect-screen 51"), std::string("click 100 66"),
                                    std::string("click 100 114"), std::string("shot ") + shot("order.png").string()})
        script.push_back(step);
    script.insert(script.end(), EXIT_FROM_SCREEN.begin(), EXIT_FROM_SCREEN.end());
    ASSERT_EQ(run(script, &err), 8) << err;
    const auto after = read_team(file);
    ASSERT_TRUE(after);
    EXPECT_EQ(after->batting_orders[dh][0][0], before->batting_orders[dh][0][3]);
    EXPECT_EQ(after->batting_positions[dh][0][0], before->batting_positions[dh][0][3]);
    EXPECT_EQ(after->batting_orders[dh][0][3], before->batting_orders[dh][0][0]);
    EXPECT_EQ(after->batting_positions[dh][0][3], before->batting_positions[dh][0][0]);
    EXPECT_EQ(std::memcmp(after->batting_orders[dh][1], before->batting_orders[dh][1], BATTING_PLACES), 0);
}

TEST_F(ManagerScreens, SecondBaseAndShortstopExchangePositionsOnTheStartingDefense) {
    const fs::path file = team_file(0);
    ASSERT_FALSE(file.empty());
    const auto before = read_team(file);
    const int dh = own_dh_setting(*before);
    ASSERT_GE(dh, 0);

    // The 2B row (third) and the SS row (fifth) of the lineup against left-handed starters.
    std::string err;
    std::vector<std::string> script = manager_item(1);
    for (const std::string& step : {std::string("expect-screen 52"), std::string("click 100 98"),
                                    std::string("click 100 130"), std::string("shot ") + shot("defense.png").string()})
        script.push_back(step);
    script.insert(script.end(), EXIT_FROM_SCREEN.begin(), EXIT_FROM_SCREEN.end());
    ASSERT_EQ(run(script, &err), 8) << err;
    const auto after = read_team(file);
    ASSERT_TRUE(after);
    EXPECT_EQ(std::memcmp(after->batting_orders[dh][0], before->batting_orders[dh][0], BATTING_PLACES), 0);
    for (int place = 0; place < BATTING_PLACES; ++place) {
        const int was = before->batting_positions[dh][0][place];
        const int expected = was == 3 ? 5 : was == 5 ? 3 : was;
        EXPECT_EQ(after->batting_positions[dh][0][place], expected) << place;
    }
    // Nothing is copied into the other designated-hitter setting.
    EXPECT_EQ(std::memcmp(after->batting_orders[1 - dh], before->batting_orders[1 - dh], 2 * BATTING_PLACES), 0);
    EXPECT_EQ(std::memcmp(after->batting_positions[1 - dh], before->batting_positions[1 - dh], 2 * BATTING_PLACES), 0);
}

TEST_F(ManagerScreens, RotationPlaceOneAndTheCloserExchangeTheirPitchers) {
    const fs::path file = team_file(0);
    ASSERT_FALSE(file.empty());
    const auto before = read_team(file);
    ASSERT_NE(before->rotation[0], TEAM_NO_PLAYER);
    ASSERT_NE(before->closer, TEAM_NO_PLAYER);
    ASSERT_NE(before->rotation[0], before->closer);

    // Rotation place 1 picked, picked again (the mark goes), picked, then the closer. Screen
    // 53 is the Manager menu's fifth item.
    std::string err;
    std::vector<std::string> script = manager_item(4);
    const std::string place_1 = "click 100 " + std::to_string(ROTATION_TOP + 6);
    const std::string closer = "click 100 " + std::to_string(CLOSER_TOP + 6);
    // A right click opens the pitcher's card (screen 104), F10 the help; each comes back.
    for (const std::string& step :
         {std::string("expect-screen 53"), std::string("shot ") + shot("rotation.png").string(), "r" + place_1,
          std::string("polls 3"), std::string("expect-screen 104"), std::string("click 115 414"), std::string("polls 3"),
          std::string("expect-screen 53"), std::string("key F10"), std::string("expect-screen 27"),
          std::string("click 410 465"), std::string("expect-screen 53"), place_1, place_1, place_1, closer,
          std::string("expect-screen 53")})
        script.push_back(step);
    script.insert(script.end(), EXIT_FROM_SCREEN.begin(), EXIT_FROM_SCREEN.end());
    ASSERT_EQ(run(script, &err), 8) << err;
    const auto after = read_team(file);
    ASSERT_TRUE(after);
    EXPECT_EQ(after->rotation[0], before->closer);
    EXPECT_EQ(after->closer, before->rotation[0]);
    EXPECT_EQ(std::memcmp(after->rotation + 1, before->rotation + 1, ROTATION_SIZE - 1), 0);
    EXPECT_EQ(std::memcmp(after->reserve_list, before->reserve_list, sizeof before->reserve_list), 0);

    // The rows in their fills: rotation and closer alike, the two relief lists each their own.
    const std::vector<std::uint8_t> rgb = read_shot_rgb(shot("rotation.png"));
    ASSERT_FALSE(rgb.empty());
    const int x = ROTATION_ROW_LEFT + ROTATION_ROW_WIDTH - 2;
    const std::uint32_t rotation = shot_pixel(rgb, x, ROTATION_TOP + 1);
    const std::uint32_t long_list = shot_pixel(rgb, x, LONG_RELIEF_TOP + 1);
    const std::uint32_t short_list = shot_pixel(rgb, x, SHORT_RELIEF_TOP + 1);
    EXPECT_EQ(shot_pixel(rgb, x, CLOSER_TOP + 1), rotation);
    EXPECT_NE(long_list, rotation);
    EXPECT_NE(short_list, rotation);
    EXPECT_NE(short_list, long_list);
    // The well between two rows is the picture's, not a row's fill.
    EXPECT_NE(shot_pixel(rgb, x, ROTATION_TOP + 13), rotation);
}

TEST_F(ManagerScreens, ProfileKnobDraggedPastTheEndGivesOneHundredAndRestoreUndoesIt) {
    const fs::path file = team_file(0);
    ASSERT_FALSE(file.empty());
    const auto before = read_team(file);
    const int speed = profile_value(*before, 0);
    const int defense = profile_value(*before, 1);
    ASSERT_LT(speed, 100);
    ASSERT_GT(defense, 0);
    // Row 0's knob, pressed in its middle and let go far right of the track; then the right
    // percentage of row 1 (setting 1 one lower). Screen 56 is the Manager menu's sixth item.
    const std::string knob = std::to_string(profile_knob_centre(speed)) + " " + std::to_string(PROFILE_KNOB_TOP + 12);
    const std::string drag = "drag " + knob + " 630 " + std::to_string(PROFILE_KNOB_TOP + 12);
    const std::string lower_1 =
        "click " + std::to_string(PROFILE_RIGHT_PERCENT_X + 40) + " " + std::to_string(PROFILE_PERCENT_TOP + 86 + 7);
    auto edit = [&](bool restore) {
        std::vector<std::string> script = manager_item(5);
        // F1 and F5 do nothing here; F10 shows the help and comes back.
        for (const std::string& step :
             {std::string("expect-screen 56"), std::string("key F1"), std::string("key F5"), std::string("polls 2"),
              std::string("expect-screen 56"), std::string("key F10"), std::string("expect-screen 27"),
              std::string("click 410 465"), std::string("expect-screen 56"), drag, std::string("polls 2"), lower_1,
              std::string("shot ") + shot("profile.png").string()})
            script.push_back(step);
        // Three pages down show settings 11..14: the left percentage of the last row raises 14.
        for (int page = 0; page < 3; ++page) script.push_back("click 619 400");
        script.push_back("click 100 " + std::to_string(PROFILE_PERCENT_TOP + 3 * 86 + 7));
        if (restore) script.push_back("click 320 465");
        script.push_back("expect-screen 56");
        script.insert(script.end(), EXIT_FROM_SCREEN.begin(), EXIT_FROM_SCREEN.end());
        return script;
    };
    std::string err;
    ASSERT_EQ(run(edit(false), &err), 8) << err;
    const auto after = read_team(file);
    ASSERT_TRUE(after);
    EXPECT_EQ(after->manager_profile[0], 100);
    EXPECT_EQ(after->manager_profile[1], defense - 1);
    EXPECT_EQ(std::memcmp(after->manager_profile + 2, before->manager_profile + 2, MANAGER_PROFILE_SIZE - 3), 0);
    EXPECT_EQ(after->manager_profile[14], std::min(profile_value(*before, 14) + 1, 100));

    // The filled bar reaches the track's right end on row 0 only.
    const std::vector<std::uint8_t> rgb = read_shot_rgb(shot("profile.png"));
    ASSERT_FALSE(rgb.empty());
    const int track_middle = PROFILE_TRACK_TOP + PROFILE_TRACK_HEIGHT / 2;
    EXPECT_EQ(shot_pixel(rgb, 470, track_middle), shot_pixel(rgb, 200, track_middle));
    EXPECT_NE(shot_pixel(rgb, 470, track_middle + 86), shot_pixel(rgb, 470, track_middle));

    // The same edits, then RESTORE: all 15 bytes as they were.
    fs::remove_all(work());
    fs::copy(root_ / "pristine", work(), fs::copy_options::recursive);
    SetUp();
    ASSERT_EQ(run(edit(true), &err), 8) << err;
    const auto restored = read_team(file);
    ASSERT_TRUE(restored);
    EXPECT_EQ(std::memcmp(restored->manager_profile, before->manager_profile, MANAGER_PROFILE_SIZE), 0);
}

} // namespace
} // namespace vellamore
