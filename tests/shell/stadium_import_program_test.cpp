// Utilities "Import Stadiums" in the whole program, run headless with a script from the title
// screen, the sibling product's disc a stand-in the kit writes: the popup of its ballparks,
// the disc prompt, and the new stadium's files in the working directory.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "datakit.h"
#include "model/fixed_text.h"
#include "model/stload.h"
#include "program_tree.h"

namespace vellamore {
namespace {

namespace fs = std::filesystem;
using ::vellamore::testing::joined;
using ::vellamore::testing::read_bytes;

class StadiumImportProgram : public ::vellamore::testing::ProgramTree<class StadiumImportProgramTag> {
  protected:
    void SetUp() override {
        ProgramTree::SetUp();
        disc_ = root_ / "sibling";
        if (!fs::exists(disc_)) {
            ASSERT_TRUE(write_sibling_disc(disc_.string()));
        }
        setenv("VELLAMORE_SIBLING_DISC", disc_.c_str(), 1);
    }
    void TearDown() override { unsetenv("VELLAMORE_SIBLING_DISC"); }

    // Two stadiums of the working directory already, numbered 0 and 1.
    static void put_numbered_stadiums() {
        fs::create_directories(work() / "sdms35");
        for (const char* number : {"0", "1"}) {
            StadiumConfigRecord record{};
            set_field_text(record.name, std::string("PARK ") + number);
            std::ofstream(work() / "sdms35" / (std::string(number) + ".cfg"), std::ios::binary)
                .write(reinterpret_cast<const char*>(&record), sizeof record);
        }
    }

    fs::path disc_;
};

// Utilities "Import Stadiums" (item 7) from the title screen, the popup up.
const std::vector<std::string> IMPORT_STADIUMS = {
    "expect-screen 74", "key ESC",  "key RIGHT", "key RIGHT", "key RIGHT", "key RIGHT",
    "key DOWN",         "key DOWN", "key DOWN",  "key DOWN",  "key DOWN",  "key DOWN",
    "key DOWN",         "key ENTER", "expect-screen 89"};
std::vector<std::string> popup_row(int row) { return {"click 340 " + std::to_string(146 + 14 * row)}; }
const std::vector<std::string> EXIT_TO_SYSTEM = {"expect-screen 74", "key ESC", "key UP",
                                                 "key ENTER"};

TEST_F(StadiumImportProgram, AChosenBallparkBecomesTheNextNumberedStadium) {
    put_numbered_stadiums();
    std::string err;
    // Row 1, "Boston Stadium (A) 1948"; the disc prompt is answered with Enter.
    const int code = run(joined({IMPORT_STADIUMS, {"shot " + shot("import89.png").string()},
                                 popup_row(1), {"key ENTER"}, EXIT_TO_SYSTEM}),
                         &err);
    ASSERT_EQ(code, RUN_STATE_EXIT) << err;
    EXPECT_TRUE(fs::exists(shot("import89.png")));
    const std::string bytes = read_bytes(work() / "sdms35" / "2.cfg");
    ASSERT_EQ(bytes.size(), sizeof(StadiumConfigRecord));
    StadiumConfigRecord config;
    std::memcpy(&config, bytes.data(), sizeof config);
    EXPECT_EQ(field_text(config.name), "Boston Stadium (A) 1948");
    EXPECT_EQ(field_text(config.image_bp), "2BP");
    EXPECT_EQ(field_text(config.image_pb), "2PB");
    for (const char* file : {"sdms35/2.wal", "sdms35/hires/2.sdm", "sdms35/lores/2.cmp",
                             "scrns35/2bp.cmp", "scrns35/2pb.cmp", "extras35/2.pal"})
        EXPECT_TRUE(fs::exists(work() / file)) << file;
    const std::string palette = read_bytes(work() / "extras35" / "2.pal");
    ASSERT_EQ(palette.size(), 768u);
    EXPECT_EQ(palette.substr(0, 384), read_bytes(work() / "extras35" / "season.pal").substr(0, 384));
}

TEST_F(StadiumImportProgram, ARowWithoutABallparkOrAnEscapedDiscPromptImportsNothing) {
    std::string err;
    // Row 2 names no ballpark: the popup stays; row 0 then, and Esc at the disc prompt.
    const int code = run(joined({IMPORT_STADIUMS, popup_row(2), {"expect-screen 89"}, popup_row(0),
                                 {"key ESC"}, EXIT_TO_SYSTEM}),
                         &err);
    ASSERT_EQ(code, RUN_STATE_EXIT) << err;
    EXPECT_FALSE(fs::exists(work() / "sdms35" / "0.cfg"));
}

} // namespace
} // namespace vellamore
