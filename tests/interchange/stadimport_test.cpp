// Importing a ballpark of the sibling product from the kit's stand-in of its disc into the
// working directory's stadium directories.
#include "interchange/stadimport.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "datakit.h"
#include "editor/editsvc.h"
#include "model/datapath.h"
#include "model/fixed_text.h"
#include "model/stload.h"
#include "model/utility.h"
#include "../test_files.h"

namespace vellamore {
namespace {

namespace fs = std::filesystem;

// Fixture for the stadium import. The disc is built once for the suite; each test works on its own
// copy, so damage done to files in one test does not reach the next. Tests run with the copy's
// "work" directory as current directory, because they and the importer name files by relative
// paths.
class StadiumImportTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        disc_root_ = testing::make_temp_dir("vellamore-sibling-disc");
        // An empty path means that no directory was made, so the disc is not written and made_
        // stays false; SetUp then stops each test at its first assertion.
        made_ = !disc_root_.empty() && write_sibling_disc(disc_root_.string());
    }
    static void TearDownTestSuite() { fs::remove_all(disc_root_); }
    void SetUp() override {
        ASSERT_TRUE(made_);
        old_directory_ = fs::current_path();
        root_ = testing::make_temp_dir("vellamore-stadium-import");
        ASSERT_FALSE(root_.empty());
        fs::copy(disc_root_, root_ / "disc", fs::copy_options::recursive);
        fs::create_directories(root_ / "work" / "sdms35");
        fs::create_directories(root_ / "work" / "extras35");
        fs::current_path(root_ / "work");
        // Numbers 0 and 1 are taken beforehand, which makes 2 the next free number and 3 the one
        // after it in the tests below.
        for (const char* number : {"0", "1"}) {
            StadiumConfigRecord record{};
            set_field_text(record.name, std::string("PARK ") + number);
            std::ofstream(std::string("sdms35/") + number + ".cfg", std::ios::binary)
                .write(reinterpret_cast<const char*>(&record), sizeof record);
        }
        // The bytes follow a pattern, so the half of the imported palette that must come from this
        // file can be recognised: byte 384, the first of the second half, would be 384 % 61 = 18.
        std::string game_palette(768, '\0');
        for (std::size_t i = 0; i < game_palette.size(); ++i) game_palette[i] = static_cast<char>(i % 61);
        std::ofstream("extras35/season.pal", std::ios::binary) << game_palette;
        setenv("VELLAMORE_SIBLING_DISC", (root_ / "disc").c_str(), 1);
    }
    void TearDown() override {
        unsetenv("VELLAMORE_SIBLING_DISC");
        // Leave the directory before it is removed, or the process would be left with a current
        // directory that no longer exists.
        fs::current_path(old_directory_);
        fs::remove_all(root_);
    }
    // A path in this test's own copy of the disc, not in the suite's shared one.
    fs::path disc(const std::string& relative) const { return root_ / "disc" / relative; }

    static inline fs::path disc_root_;
    static inline bool made_ = false;
    fs::path old_directory_;
    fs::path root_;
};

TEST_F(StadiumImportTest, TheNextNumberGetsEveryFileAndTheListsShowIt) {
    EXPECT_EQ(pastera_cd_present(), 1);
    std::string message;
    std::string number;
    ASSERT_TRUE(import_stadium_files("BRAVES", message, &number)) << message;
    EXPECT_EQ(number, "2");
    const std::string config_bytes = testing::read_bytes("sdms35/2.cfg");
    // The size must be asserted before the copy, since memcpy would read past the end of a shorter
    // file.
    ASSERT_EQ(config_bytes.size(), sizeof(StadiumConfigRecord));
    StadiumConfigRecord config;
    std::memcpy(&config, config_bytes.data(), sizeof config);
    EXPECT_EQ(field_text(config.name), "Boston Stadium");
    // The image names inside the record are rewritten to the new number and carry no extension.
    EXPECT_EQ(field_text(config.image_bp), "2BP");
    EXPECT_EQ(field_text(config.image_pb), "2PB");
    for (const char* file : {"sdms35/2.wal", "sdms35/hires/2.sdm", "sdms35/hires/2.anb",
                             "sdms35/lores/2.cmp", "sdms35/lores/2.anb", "extras35/2.pal",
                             "scrns35/2pb.cmp", "scrns35/2bp.cmp"})
        EXPECT_TRUE(fs::exists(file)) << file;
    // The compressed views arrive as .cmp files, and no .lzw may be left beside them.
    for (const char* file : {"sdms35/lores/2.lzw", "scrns35/2pb.lzw", "scrns35/2bp.lzw"})
        EXPECT_FALSE(fs::exists(file)) << file;
    EXPECT_EQ(testing::read_bytes("sdms35/hires/2.sdm"), testing::read_bytes(disc("sdms30/hires/BRAVES.sdm")));

    // The palette: its first half the game's own, the second the sibling's.
    const std::string palette = testing::read_bytes("extras35/2.pal");
    const std::string sibling = testing::read_bytes(disc("pastera/extras30/BRAVES.pal"));
    ASSERT_EQ(palette.size(), 768u);
    // 384 is half of the 768 bytes, or 128 colours of three bytes each.
    EXPECT_EQ(palette.substr(0, 384), testing::read_bytes("extras35/season.pal").substr(0, 384));
    EXPECT_EQ(palette.substr(384), sibling.substr(384));

    // A view the disc holds already converted is copied as it is.
    ASSERT_TRUE(import_stadium_files("FENWAY", message, &number)) << message;
    EXPECT_EQ(number, "3");
    EXPECT_EQ(testing::read_bytes("sdms35/lores/3.cmp"), testing::read_bytes(disc("sdms30/lores/FENWAY.cmp")));

    // The stadium lists read the working directory's configurations too.
    char names[STADIUM_LIST_SIZE][STADIUM_NAME_SIZE];
    char keys[STADIUM_LIST_SIZE][STADIUM_KEY_SIZE];
    const std::uint8_t count = list_stadiums(names, keys);
    bool listed = false;
    // Only the first count entries may be read, because the arrays are not initialised.
    for (int i = 0; i < count; ++i) listed = listed || std::string(keys[i]) == "2";
    EXPECT_TRUE(listed);
}

// Damage piles up in the one copy of the disc, so each damaging case uses a stadium of its own,
// and BRAVES stays whole for the disk space check at the end.
TEST_F(StadiumImportTest, AMissingOrUnsafeSourceWritesNothing) {
    struct Case {
        const char* what;
        const char* key;
        void (*damage)(const fs::path& disc);
        const char* message;
    };
    const Case cases[] = {
        {"no panorama", "POLO",
         [](const fs::path& d) { fs::remove(d / "sdms30/hires/POLO.sdm"); },
         "THE FILE sdms30\\hires\\POLO.sdm\nCOULD NOT BE READ FROM\nTHE PASTERA CD."},
        {"no configuration", "SEALS", [](const fs::path& d) { fs::remove(d / "sdms30/SEALS.cfg"); },
         "THE FILE sdms30\\SEALS.cfg\nCOULD NOT BE READ FROM\nTHE PASTERA CD."},
        {"an image name that leaves its directory", "YANKEE",
         [](const fs::path& d) {
             // Opening for both reading and writing keeps the old contents, so the name is the
             // only thing wrong with the file.
             std::fstream cfg(d / "sdms30/YANKEE.cfg", std::ios::in | std::ios::out | std::ios::binary);
             cfg.seekp(1045);
             // Five bytes: two dots, a backslash, x and the terminator, which cuts off what is
             // left of the old name.
             cfg.write("..\\x\0", 5);
         },
         "THE STADIUM'S CONFIGURATION NAMES\nA SCREEN IMAGE THAT CANNOT BE USED."},
        {"a key that is no name", "../x", [](const fs::path&) {}, "THIS STADIUM CANNOT BE IMPORTED."},
    };
    for (const Case& c : cases) {
        c.damage(root_ / "disc");
        std::string message;
        EXPECT_FALSE(import_stadium_files(c.key, message)) << c.what;
        EXPECT_EQ(message, c.message) << c.what;
        // No case succeeds, so 2 stays the next free number throughout and these are the files
        // that a partial import would leave.
        EXPECT_FALSE(fs::exists("sdms35/2.cfg")) << c.what;
        EXPECT_FALSE(fs::exists("extras35/2.pal")) << c.what;
        EXPECT_FALSE(fs::exists("scrns35/2bp.cmp")) << c.what;
    }
    // One byte less than the configuration alone needs above the margin.
    set_free_disk_space_override(DISK_SPACE_MARGIN + STADIUM_CONFIG_SIZE - 1);
    std::string message;
    EXPECT_FALSE(import_stadium_files("BRAVES", message));
    EXPECT_EQ(message, "YOU DO NOT HAVE ENOUGH HARD DISK\nSPACE TO DO THIS.");
    // The override outlasts the test body, so it must be taken back here or later imports would
    // see a full disk.
    set_free_disk_space_override(std::nullopt);
}

} // namespace
} // namespace vellamore
