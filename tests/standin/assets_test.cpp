// The kit's screen assets: the toolkit's own loaders take every picture, sprite set, font,
// palette and the configuration file as the kit writes them, the frames and fonts fit where
// the screens draw them, the interface colours stay legible, and the inspector's shot shows a
// picture as a PNG.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/wait.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "datakit.h"
#include "generic/animate.h"
#include "generic/cmpload.h"
#include "generic/font.h"
#include "generic/sctrans.h"
#include "generic/system.h"
#include "generic/vga.h"
#include "inspect_shot.h"
#include "kitassets.h"
#include "platform/files.h"
#include "model/datapath.h"
#include "../test_files.h"

namespace vellamore {
namespace {

namespace fs = std::filesystem;
using ::vellamore::testing::make_temp_dir;
using ::vellamore::testing::read_bytes;

// One installation for the suite; each test runs with the working tree as the current
// directory and the data tree as the data prefix, as the program does.
class KitAssets : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        root_ = make_temp_dir("vellamore-assets");
        KitOptions options{(root_ / "work").string(), (root_ / "data").string(), 7};
        std::ostringstream err;
        made_ = make_installation(options, err);
        messages_ = err.str();
    }
    static void TearDownTestSuite() { fs::remove_all(root_); }

    void SetUp() override {
        ASSERT_TRUE(made_) << messages_;
        previous_directory_ = fs::current_path();
        previous_data_ = data_path();
        fs::current_path(work());
        set_data_path(data().string());
        allocate_screens();
        clear_font_tables();
        free_sprite_sets();
    }
    void TearDown() override {
        free_fonts();
        free_sprite_sets();
        free_screens();
        set_data_path(previous_data_);
        fs::current_path(previous_directory_);
    }

    static fs::path work() { return root_ / "work"; }
    static fs::path data() { return root_ / "data"; }

    static fs::path root_;
    static bool made_;
    static std::string messages_;

  private:
    fs::path previous_directory_;
    std::string previous_data_;
};

fs::path KitAssets::root_;
bool KitAssets::made_ = false;
std::string KitAssets::messages_;

// The loaders end the program on a missing or malformed file, so getting through the walk is
// the proof; the sizes are checked on the way.
TEST_F(KitAssets, ToolkitLoadsEveryPictureSpriteSetFontPaletteAndTheConfiguration) {
    for (int image = 0; image < IMAGE_COUNT; ++image) {
        if (image_names[static_cast<std::size_t>(image)][0] == '\0') continue;
        SCOPED_TRACE(image_names[static_cast<std::size_t>(image)]);
        const bool screen = host::file_exists(screen_image_path(image));
        const bool overlay = host::file_exists(overlay_image_path(image));
        ASSERT_NE(screen, overlay) << "image " << image << " needs exactly one file";
        CmpHeader header;
        std::vector<std::uint8_t> compressed;
        if (screen) {
            ASSERT_TRUE(read_cmp_file(screen_image_path(image), header, compressed));
            EXPECT_EQ(header.width, SCREEN_WIDTH);
            EXPECT_EQ(header.height, SCREEN_HEIGHT);
            load_screen_image(image);
        } else {
            // Where the screen draws it, the whole overlay lies on the screen.
            const KitPictureLayout layout = kit_picture_layout(image);
            ASSERT_TRUE(read_cmp_file(overlay_image_path(image), header, compressed));
            EXPECT_EQ(header.width, layout.width);
            EXPECT_EQ(header.height, layout.height);
            EXPECT_LE(layout.x + layout.width, SCREEN_WIDTH);
            EXPECT_LE(layout.y + layout.height, SCREEN_HEIGHT);
            draw_overlay_image(image, layout.y, layout.x, work_screen);
        }
    }

    load_fonts();
    load_sprite_sets();
    for (const std::string& name : kit_palette_names())
        load_palette(name.c_str());
    // An empty video driver path is accepted: the emulated adapter needs no driver.
    EXPECT_EQ(load_config(CONFIG_FILE), 1);
    EXPECT_EQ(fs::file_size(work() / CONFIG_FILE), CONFIG_RECORD_SIZE);

    EXPECT_EQ(sprite_frames.count[SPRITE_SET_MISC], static_cast<std::size_t>(KIT_MISC_FRAMES));
    EXPECT_EQ(sprite_frames.count[SPRITE_SET_MISC2], static_cast<std::size_t>(KIT_MISC2_FRAMES));
    for (int font = 0; font < BITMAP_FONT_COUNT; ++font)
        for (int i = 0; i < GLYPH_COUNT; ++i)
            EXPECT_TRUE(bitmap_fonts[font][i].loaded) << "font " << font << " glyph " << i;
    for (int k = 0; k < SPRITE_FONT_COUNT; ++k)
        for (int i = 0; i < GLYPH_COUNT; ++i)
            ASSERT_NE(sprite_fonts[k][i], nullptr) << "sprite font " << k << " glyph " << i;
}

// The frames and fonts the toolkit and the screens draw at fixed places fit there.
TEST_F(KitAssets, FramesAndFontsFitWhereTheScreensDrawThem) {
    load_fonts();
    load_sprite_sets();
    struct FrameFit {
        int set, frame, max_width, max_height;
        const char* what;
    };
    const FrameFit fits[] = {
        {0, FRAME_ARROW_CURSOR, 16, 16, "arrow cursor"},
        {0, KIT_FRAME_BUSY_CURSOR, 16, 16, "busy cursor"},
        {0, KIT_FRAME_SCROLL_UP, 27, 27, "scroll arrow in a 27-wide track"},
        {0, KIT_FRAME_SCROLL_THUMB, 19, 100, "thumb drawn 4 pixels into the track"},
        {1, KIT_FRAME2_COLUMN_THUMB, 100, 18, "column thumb drawn 4 rows into the track"},
        {1, KIT_FRAME2_MINUS, 28, 14, "minus buttons 29 apart in rows 14 apart"},
        {1, KIT_FRAME2_YES, 58, 21, "yes button"},
        // Drawn at (150, 100) with its lines at y 140-190 centred on x 320.
        {1, FRAME_MESSAGE_BOX, 340, 120, "message box"},
    };
    for (const FrameFit& fit : fits) {
        const SpriteFrame* frame = sprite_frame(fit.set, fit.frame);
        ASSERT_NE(frame, nullptr) << fit.what;
        EXPECT_GT(frame->width() * frame->height(), 0) << fit.what;
        EXPECT_LE(frame->width(), fit.max_width) << fit.what;
        EXPECT_LE(frame->height(), fit.max_height) << fit.what;
    }
    const SpriteFrame* box = sprite_frame(SPRITE_SET_MISC2, FRAME_MESSAGE_BOX);
    EXPECT_EQ(box->width(), 340);
    EXPECT_GT(box->height(), 180 - 100 + font_height(FONT_MAIN));
    // Sprite buttons cover their hit boxes (41 x 13 small, 81 x 13 wide).
    for (int frame : {FRAME_SMALL_BUTTON, FRAME_SMALL_BUTTON_HIGHLIGHT, FRAME_WIDE_BUTTON,
                      FRAME_WIDE_BUTTON_HIGHLIGHT}) {
        const bool wide = frame == FRAME_WIDE_BUTTON || frame == FRAME_WIDE_BUTTON_HIGHLIGHT;
        EXPECT_EQ(sprite_frame(SPRITE_SET_MISC, frame)->width(), wide ? 81 : 41);
        EXPECT_EQ(sprite_frame(SPRITE_SET_MISC, frame)->height(), 13);
    }
    // The title picture's pressed buttons end on their boxes.
    for (const KitTitleButton& button : kit_title_buttons) {
        const SpriteFrame* frame = sprite_frame(SPRITE_SET_MISC2, button.pressed_frame);
        ASSERT_NE(frame, nullptr) << button.label;
        EXPECT_LE(button.pressed_x + frame->width(), button.left + button.width) << button.label;
        EXPECT_LE(button.pressed_y + frame->height(), button.top + button.height) << button.label;
    }

    // Text heights: rows and boxes of 12-13 rows, calendar cells of 16, the bar buttons'
    // text at top + 10 of 29 rows, menu items at +7 of 24, name boxes of 21-30 rows.
    const std::pair<std::uint8_t, int> heights[] = {
        {FONT_MAIN, 11},  {FONT_THIN, 11},  {FONT_FAT, 11},  {FONT_SMALLER, 11},
        {FONT_BUTTON, 19}, {FONT_BUTTON_HIGHLIGHT, 16}, {FONT_MENU, 17},
        {FONT_MENU_HIGHLIGHT, 17}, {FONT_DROP_GRAY, 17}, {FONT_TITLE, 25}, {FONT_BIG, 21},
        {FONT_TROPHY, 30}, {FONT_PORTRAIT, 28}, {FONT_FLASHY, 25}, {FONT_COLUMN, 13},
        {FONT_TIME, 13},
    };
    for (const auto& [font, limit] : heights) {
        EXPECT_GT(font_height(font), 0) << int(font);
        EXPECT_LE(font_height(font), limit) << int(font);
    }
    // The standings show half games as "@" in the thin font: its glyph is the half sign, not
    // the at sign of the same face in the smaller font.
    const BitmapGlyph& half = bitmap_fonts[FONT_THIN]['@' - FIRST_GLYPH_CHARACTER];
    const BitmapGlyph& at = bitmap_fonts[FONT_SMALLER]['@' - FIRST_GLYPH_CHARACTER];
    EXPECT_NE(half.bitmap, at.bitmap);
}

double luminance(const KitPalette& palette, int index) {
    const std::size_t at = static_cast<std::size_t>(index) * 3;
    return 0.299 * palette[at] + 0.587 * palette[at + 1] + 0.114 * palette[at + 2];
}

// Text the screens draw in a hard-coded colour on a hard-coded fill stands out from it in
// every palette (components 0-63; 20 is about a third of the range).
TEST(KitPalettes, InkStandsOutFromItsFillInEveryPalette) {
    struct InkOnFill {
        int ink, fill;
        const char* where;
    };
    const InkOnFill pairs[] = {
        {0, 126, "list rows"},           {0, 125, "highlighted rows, player lists"},
        {0, 127, "highlighted lists"},   {0, 83, "reserve rows"},
        {0, 82, "highlighted rows"},     {0, 124, "team picker column"},
        {0, 123, "its highlight"},       {0, 113, "help rows"},
        {0, 116, "yes/no lines"},        {0, 121, "name boxes"},
        {0, 20, "check boxes, highlights"}, {0, 4, "total columns"},
        {0, 6, "plain box face"},        {0, 7, "pressed face"},
        {24, 29, "captions"},            {24, 113, "help lines"},
        {125, 113, "help lines"},        {99, 126, "marked teams"},
        {96, 126, "leader category"},    {5, 38, "yes/no buttons"},
        {6, 38, "position buttons"},     {82, 38, "bevel buttons"},
        {82, 89, "second bevel face"},   {17, 85, "calendar cells"},
        {10, 7, "pressed button text"},  {6, 92, "menu items"},
        {24, 94, "highlighted menu item"}, {6, 95, "bar dark band"},
    };
    for (const std::string& name : kit_palette_names()) {
        const KitPalette palette = kit_palette(name);
        for (const InkOnFill& pair : pairs)
            EXPECT_GE(std::abs(luminance(palette, pair.ink) - luminance(palette, pair.fill)), 20.0)
                << name << ": colour " << pair.ink << " on " << pair.fill << " (" << pair.where
                << ")";
    }
}

// ---- the inspector's shot ----

std::string binary_dir() {
    const char* dir = std::getenv("VELLAMORE_BINARY_DIR");
    return dir != nullptr && *dir != 0 ? dir : VELLAMORE_BINARY_DIR;
}

int run_program(const std::string& arguments) {
    const std::string command =
        "'" + binary_dir() + "/vellamore-inspect' " + arguments + " >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::uint32_t big_endian_at(const std::string& bytes, std::size_t at) {
    return (static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at])) << 24) |
           (static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 1])) << 16) |
           (static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 2])) << 8) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + 3]));
}

TEST_F(KitAssets, ShotWritesTheTitlePictureAsAPng) {
    const fs::path png = root_ / "title.png";
    ASSERT_EQ(run_program("shot --data '" + data().string() + "' --work '" + work().string() +
                          "' --image 22 --palette mainmenu.pal --out '" + png.string() + "'"),
              SHOT_WRITTEN);
    const std::string bytes = read_bytes(png);
    ASSERT_GE(bytes.size(), 24u);
    EXPECT_EQ(bytes.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    EXPECT_EQ(bytes.substr(12, 4), "IHDR");
    EXPECT_EQ(big_endian_at(bytes, 16), 640u);
    EXPECT_EQ(big_endian_at(bytes, 20), 480u);
}

TEST_F(KitAssets, ShotRefusesWhatItCannotShow) {
    const std::string data_dir = data().string();
    const std::string out = (root_ / "refused.png").string();
    const fs::path empty = root_ / "empty";
    fs::create_directories(empty);
    const std::string data_before = data_path();
    struct Case {
        std::vector<std::string> args;
        int code;
    };
    const Case cases[] = {
        {{"--data", data_dir, "--image", "22", "--palette", "nosuch.pal", "--out", out},
         SHOT_FAILED},
        {{"--data", empty.string(), "--image", "22", "--palette", "season.pal", "--out", out},
         SHOT_FAILED},
        {{"--data", data_dir, "--image", "22", "--palette", "season.pal", "--out", out,
          "--work", (root_ / "nosuch").string()},
         SHOT_FAILED},
        {{"--data", data_dir, "--image", "85", "--palette", "season.pal", "--out", out},
         SHOT_USAGE},
        {{"--data", data_dir, "--image", "217", "--palette", "season.pal", "--out", out},
         SHOT_USAGE},
        {{"--data", data_dir, "--image", "-1", "--palette", "season.pal", "--out", out},
         SHOT_USAGE},
        {{"--data", data_dir, "--image", "22", "--palette", "../season.pal", "--out", out},
         SHOT_USAGE},
        {{"--data", data_dir, "--image", "22", "--palette", "season.pal"}, SHOT_USAGE},
        {{"--data", data_dir, "--image", "22", "--palette"}, SHOT_USAGE},
    };
    for (const Case& c : cases) {
        std::vector<std::string> words = {"shot"};
        words.insert(words.end(), c.args.begin(), c.args.end());
        std::vector<char*> argv;
        for (std::string& word : words)
            argv.push_back(word.data());
        ::testing::internal::CaptureStderr();
        const int code = inspect_shot_command(static_cast<int>(argv.size()), argv.data());
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(code, c.code) << err;
        EXPECT_FALSE(err.empty());
        EXPECT_FALSE(fs::exists(out)) << err;
    }
    // The refusals leave the process where it was.
    EXPECT_EQ(fs::current_path(), work());
    EXPECT_EQ(data_path(), data_before);
}

} // namespace
} // namespace vellamore
