// Universe directories, directory copies, portraits and the debug log against a scratch tree.
#include "model/utility.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "generic/msgbox.h"
#include "model/datapath.h"

namespace {

namespace fs = std::filesystem;
using namespace vellamore;

// Runs the model's utility functions against real files in a scratch directory, then checks both
// the code each call returns and the bytes left on disk or on an in-memory screen. The fixture
// makes that directory the current one, so relative names such as teams35/src land inside it,
// while a test that needs the data root sets it itself. Current directory, data path and
// last_message are shared by the whole process, which is why they are set or reset around each
// fixture test. The last test needs no files and stands outside the fixture.
class UtilityTest : public ::testing::Test {
  protected:
    void SetUp() override {
        previous_ = fs::current_path();
        // mkdtemp overwrites the six X's in place, so the pattern must be a writable string, and
        // root_ can be taken from it only after the call.
        std::string pattern = (fs::temp_directory_path() / "vellamore-utility-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        fs::current_path(root_);
        last_message = ShownMessage{};
    }
    void TearDown() override {
        // The data path outlives the test, so it is cleared here. The working directory is
        // restored before the tree is removed, or the process would be left standing in a deleted
        // directory.
        set_data_path("");
        fs::current_path(previous_);
        fs::remove_all(root_);
    }
    void put(const fs::path& relative, const std::string& bytes) {
        fs::create_directories((root_ / relative).parent_path());
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the function under test reads the file.
        std::ofstream(root_ / relative, std::ios::binary) << bytes;
    }
    // A missing file reads as an empty string, so a test of an empty file must also check that it
    // exists.
    std::string contents(const fs::path& relative) {
        std::ifstream in(root_ / relative, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    fs::path previous_;
    fs::path root_;
};

// Pixel (row, column) of portrait n in the test file.
std::uint8_t portrait_pixel(unsigned n, int row, int column) {
    // The result lies in 1 to 250, so a drawn pixel never equals the cleared screen's 0. The first
    // pixel is 1 in portrait 0 and 204 in portrait 813 (25203 % 250 + 1), which tells the two
    // apart.
    return static_cast<std::uint8_t>(1 + (n * 31 + row * 7 + column) % 250);
}

// A portrait file with frames 0 and 813 only (the rest is a hole of zeros): their headers
// hold 0xEE, which must never reach the screen.
void write_portraits(const fs::path& path) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    for (unsigned n : {0u, 813u}) {
        // A frame is 12 header bytes plus 128 rows of 125 pixels, 16012 in all, and the frames
        // start after 2 bytes. Frame 813 therefore begins at offset 13017758.
        out.seekp(static_cast<std::streamoff>(2 + n * 16012));
        std::string frame(16012, '\xEE');
        for (int row = 0; row < 128; ++row)
            for (int column = 0; column < 125; ++column)
                frame[12 + row * 125 + column] = static_cast<char>(portrait_pixel(n, row, column));
        out.write(frame.data(), static_cast<std::streamsize>(frame.size()));
    }
}

TEST_F(UtilityTest, PortraitsDrawOpaqueAndClipped) {
    std::vector<std::uint8_t> screen(640 * 480, 0);
    EXPECT_EQ(draw_portrait(screen.data(), 0, 10, 20), 0) << "no portrait file";
    EXPECT_EQ(screen, std::vector<std::uint8_t>(640 * 480, 0));

    write_portraits(root_ / "data" / "port35" / "portrait.ani");
    set_data_path((root_ / "data").string());
    struct Case {
        unsigned number, shown;
    } cases[] = {{900, 0}, {814, 0}, {813, 813}, {0, 0}};
    // Numbers above 813 fall back to portrait 0 and still count as drawn, so 814 and 900 expect
    // the pixels of 0 and a result of 1.
    for (const Case& c : cases) {
        std::fill(screen.begin(), screen.end(), 0);
        ASSERT_EQ(draw_portrait(screen.data(), c.number, 10, 20), 1) << c.number;
        // Mismatches are counted so that a wrong picture gives one failure, not up to 307200.
        int wrong = 0;
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x) {
                // The arguments are top, then left: 128 rows from y = 10 end at 137, and 125
                // columns from x = 20 end at 144. Everything outside must still be 0.
                bool inside = y >= 10 && y < 138 && x >= 20 && x < 145;
                std::uint8_t expected = inside ? portrait_pixel(c.shown, y - 10, x - 20) : 0;
                wrong += screen[y * 640 + x] != expected;
            }
        EXPECT_EQ(wrong, 0) << c.number;
    }

    // Partly off the screen on every side: only the visible part is drawn.
    for (auto [top, left] : {std::pair{400, 600}, std::pair{-100, -100}, std::pair{470, -120}}) {
        std::fill(screen.begin(), screen.end(), 0);
        ASSERT_EQ(draw_portrait(screen.data(), 813, top, left), 1);
        // Checks the first visible pixel. With top and left at -100, screen (0, 0) must show row
        // 100, column 100 of the portrait; at (470, -120), screen row 470, column 0 shows row 0,
        // column 120.
        EXPECT_EQ(screen[std::max(top, 0) * 640 + std::max(left, 0)],
                  portrait_pixel(813, std::max(top, 0) - top, std::max(left, 0) - left));
    }
    std::fill(screen.begin(), screen.end(), 0);
    // Row 480 is just below the screen, so nothing is visible, yet the result is 1: being clipped
    // away entirely is not a failure.
    EXPECT_EQ(draw_portrait(screen.data(), 813, 480, 0), 1);
    EXPECT_EQ(screen, std::vector<std::uint8_t>(640 * 480, 0));

    // A file that ends inside the portrait draws nothing.
    fs::resize_file(root_ / "data" / "port35" / "portrait.ani", 2 + 813 * 16012 + 12 + 15999);
    // The file now holds 15999 of the 16000 pixels. One missing byte is enough to refuse the
    // portrait, and no partial picture may appear.
    EXPECT_EQ(draw_portrait(screen.data(), 813, 0, 0), 0);
    EXPECT_EQ(screen, std::vector<std::uint8_t>(640 * 480, 0));
}

TEST_F(UtilityTest, UniverseCopyTakesTheFilesButNotSubdirectories) {
    put("teams35/src/src.m35", std::string(58514, 'm'));
    put("teams35/src/team1.t35", "team one");
    put("teams35/src/empty.box", "");
    put("teams35/src/old/inner.t35", "inside");
    fs::create_directories(root_ / "teams35" / "dest");

    // The result counts files that could not be copied. The skipped subdirectory "old" is not one
    // of them.
    EXPECT_EQ(copy_universe("src", "dest"), 0);
    EXPECT_EQ(contents("teams35/dest/src.m35"), std::string(58514, 'm'));
    EXPECT_EQ(contents("teams35/dest/team1.t35"), "team one");
    EXPECT_TRUE(fs::exists(root_ / "teams35" / "dest" / "empty.box"));
    EXPECT_FALSE(fs::exists(root_ / "teams35" / "dest" / "old"));

    EXPECT_EQ(copy_universe("src", "missing"), COPY_NOT_STARTED);
    EXPECT_EQ(copy_universe("nosuch", "dest"), COPY_NOT_STARTED);
    // This path leads to an existing directory, so it is the form of the name that gets it
    // refused, not a missing source.
    EXPECT_EQ(copy_universe("../teams35", "dest"), COPY_NOT_STARTED);
    EXPECT_EQ(copy_universe("src", "a/b"), COPY_NOT_STARTED);
}

TEST_F(UtilityTest, UniverseCopyReportsFilesItCouldNotCopy) {
    put("teams35/src/good.t35", "good");
    put("teams35/src/other.t35", "other");
    // A directory in the way of one file: that file cannot be written, the other one is.
    fs::create_directories(root_ / "teams35" / "dest" / "good.t35");
    // One failure does not stop the copy: the result is 1 and the remaining file still arrives.
    EXPECT_EQ(copy_universe("src", "dest"), 1);
    EXPECT_TRUE(fs::is_directory(root_ / "teams35" / "dest" / "good.t35"));
    EXPECT_EQ(contents("teams35/dest/other.t35"), "other");
}

TEST_F(UtilityTest, CdUniverseCopyReadsBelowTheDataRoot) {
    put("data/vell35/teams35/BASE/base.m35", "majors");
    fs::create_directories(root_ / "teams35" / "mine");
    set_data_path((root_ / "data").string());
    // Only the source is looked up below the data root, here as "base" for BASE on disk; the
    // destination is teams35 in the current directory.
    EXPECT_EQ(copy_cd_universe("base", "mine"), 0);
    EXPECT_EQ(contents("teams35/mine/base.m35"), "majors");
}

TEST_F(UtilityTest, DirectoriesAndEntriesAreFoundInAnyCase) {
    fs::create_directories(root_ / "teams35" / "Alpha");
    put("teams35/beta", "a file, not a universe");
    fs::create_directories(root_ / "teams35" / "gamma.old");
    EXPECT_EQ(universe_dir_exists("ALPHA"), 1);
    EXPECT_EQ(universe_dir_exists("alpha"), 1);
    // The whole name must match, a plain file does not count, and neither does a directory with an
    // extension, although gamma.old exists.
    EXPECT_EQ(universe_dir_exists("alph"), 0);
    EXPECT_EQ(universe_dir_exists("beta"), 0);
    EXPECT_EQ(universe_dir_exists("gamma.old"), 0);

    // Unlike the universe check, this one accepts files, directories and wildcard patterns.
    EXPECT_EQ(path_exists("TEAMS35\\alpha"), 1);
    EXPECT_EQ(path_exists("teams35\\BETA"), 1);
    EXPECT_EQ(path_exists("teams35\\*.old"), 1);
    EXPECT_EQ(path_exists("teams35\\delta"), 0);

    fs::create_directories(root_ / "cd" / "PASTERA");
    EXPECT_EQ(pastera_cd_present(), 0);
    set_data_path((root_ / "cd").string());
    EXPECT_EQ(pastera_cd_present(), 1);
    EXPECT_EQ(data_root_has_entry("Pastera"), 1);
    EXPECT_EQ(data_root_has_entry("vell35"), 0);
}

TEST_F(UtilityTest, DebugLogAppendsLinesAndTellsTheUserWhenItCannot) {
    debug_log("cant load team");
    debug_log("second");
    EXPECT_EQ(contents("debug.txt"), "cant load team \nsecond \n");
    EXPECT_EQ(last_message.count, 0);

    fs::remove(root_ / "debug.txt");
    // A directory under the log's name makes opening it fail even for root, who would get past
    // file permissions.
    fs::create_directories(root_ / "debug.txt");
    debug_log("lost line");
    EXPECT_EQ(last_message.lines[0], "couldnt open the debug file");
    EXPECT_EQ(last_message.lines[1], "lost line");
}

TEST(UtilityHelpers, PixelsAndProducts) {
    std::uint8_t buffer[6] = {1, 2, 3, 4, 5, 6};
    // Row 1 of a buffer 3 wide, column 1, is index 1 * 3 + 1 = 4, which holds 5. A null buffer
    // gives 255.
    EXPECT_EQ(pixel_at(buffer, 1, 1, 3), 5);
    EXPECT_EQ(pixel_at(nullptr, 1, 1, 3), 255);
    // 42 / 4 is cut to 10, and a divisor of 0 returns the product undivided. The last case
    // multiplies to 10000000000, which does not fit in 32 bits, before dividing.
    EXPECT_EQ(scale_product(7, 6, 4), 10);
    EXPECT_EQ(scale_product(7, 6, 0), 42);
    EXPECT_EQ(scale_product(100000, 100000, 1000000), 10000) << "no overflow in the product";
    EXPECT_GT(largest_free_block(), 0u);
}

} // namespace
