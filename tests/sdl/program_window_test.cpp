// The whole program in a real window: an X server of its own (Xvfb), a stand-in installation
// made by the data kit, and the program started there with the SDL backend. The window's
// pixels, read back through Xlib, must show the title screen: the kit's title picture in the
// title screen's palette with its five buttons, under the menu bar the program draws.
#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <png.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "datakit.h"
#include "generic/menus.h"
#include "kitassets.h"
#include "kitdraw.h"
#include "platform/headless/png_shot.h"
#include "xvfb_fixture.h"
#include "../test_files.h"

extern char** environ;

namespace vellamore {
namespace {

namespace fs = std::filesystem;
using ::vellamore::testing::read_bytes;
using Clock = std::chrono::steady_clock;

constexpr int WIDTH = 640;
constexpr int HEIGHT = 480;
constexpr int MENU_BAR_ROWS = 25; // the tabs; two black rows follow
constexpr auto TITLE_TIMEOUT = std::chrono::seconds(15);

fs::path binary_dir() {
    const char* dir = std::getenv("VELLAMORE_BINARY_DIR");
    return dir != nullptr && *dir != 0 ? dir : VELLAMORE_BINARY_DIR;
}

// X errors (a window that goes away while it is read) are noted instead of ending the process.
int x_errors = 0;
int note_x_error(Display*, XErrorEvent*) {
    ++x_errors;
    return 0;
}

// The window's contents as 0xRRGGBB, row after row.
struct Grab {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
    std::uint32_t at(int x, int y) const {
        return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(x)];
    }
};

Window find_window(Display* display, Window from, const char* name) {
    char* title = nullptr;
    if (XFetchName(display, from, &title) != 0 && title != nullptr) {
        const bool found = std::strcmp(title, name) == 0;
        XFree(title);
        if (found) return from;
    }
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(display, from, &root, &parent, &children, &count) == 0) return 0;
    Window found = 0;
    for (unsigned int i = 0; i < count && found == 0; ++i)
        found = find_window(display, children[i], name);
    if (children != nullptr) XFree(children);
    return found;
}

int shift_of(unsigned long mask) {
    int shift = 0;
    while (mask != 0 && (mask & 1u) == 0) {
        mask >>= 1;
        ++shift;
    }
    return shift;
}

// The viewable window named "VELLAMORE", or 0 while there is none.
Window find_program_window(Display* display) {
    x_errors = 0;
    const Window window = find_window(display, DefaultRootWindow(display), "VELLAMORE");
    if (window == 0) return 0;
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(display, window, &attributes) == 0 || x_errors != 0 ||
        attributes.map_state != IsViewable)
        return 0;
    return window;
}

// Moves the pointer to the window's top-left corner and on to its bottom-right one. The
// program moves its own pointer by the motion it is sent and holds it inside the picture, so
// the two moves put it in the bottom-right corner wherever it stood, away from the places
// looked at.
void sweep_pointer(Display* display, Window window) {
    XWarpPointer(display, None, window, 0, 0, 0, 0, 0, 0);
    XSync(display, False);
    XWarpPointer(display, None, window, 0, 0, 0, 0, 639, 479);
    XSync(display, False);
}

// Reads a window; false when it went away.
bool grab_window(Display* display, Window window, Grab& grab) {
    x_errors = 0;
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(display, window, &attributes) == 0 || x_errors != 0 ||
        attributes.width <= 0 || attributes.height <= 0)
        return false;
    XImage* image = XGetImage(display, window, 0, 0, static_cast<unsigned>(attributes.width),
                              static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    XSync(display, False);
    if (image == nullptr) return false;
    if (x_errors != 0) {
        XDestroyImage(image);
        return false;
    }
    grab.width = attributes.width;
    grab.height = attributes.height;
    grab.pixels.assign(static_cast<std::size_t>(grab.width) * grab.height, 0);
    const int red = shift_of(image->red_mask), green = shift_of(image->green_mask),
              blue = shift_of(image->blue_mask);
    for (int y = 0; y < grab.height; ++y)
        for (int x = 0; x < grab.width; ++x) {
            const unsigned long pixel = XGetPixel(image, x, y);
            grab.pixels[static_cast<std::size_t>(y) * grab.width + x] =
                static_cast<std::uint32_t>(((pixel & image->red_mask) >> red) << 16 |
                                           ((pixel & image->green_mask) >> green) << 8 |
                                           ((pixel & image->blue_mask) >> blue));
        }
    XDestroyImage(image);
    return true;
}

bool write_rgb_png(const fs::path& path, const Grab& grab) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    bool written = false;
    if (info != nullptr && setjmp(png_jmpbuf(png)) == 0) {
        png_init_io(png, file);
        png_set_IHDR(png, info, static_cast<png_uint_32>(grab.width),
                     static_cast<png_uint_32>(grab.height), 8, PNG_COLOR_TYPE_RGB,
                     PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        std::vector<png_byte> row(static_cast<std::size_t>(grab.width) * 3);
        for (int y = 0; y < grab.height; ++y) {
            for (int x = 0; x < grab.width; ++x) {
                const std::uint32_t rgb = grab.at(x, y);
                row[static_cast<std::size_t>(x) * 3] = static_cast<png_byte>(rgb >> 16);
                row[static_cast<std::size_t>(x) * 3 + 1] = static_cast<png_byte>(rgb >> 8);
                row[static_cast<std::size_t>(x) * 3 + 2] = static_cast<png_byte>(rgb);
            }
            png_write_row(png, row.data());
        }
        png_write_end(png, nullptr);
        written = true;
    }
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
    return written;
}

// What the title screen must show, from the kit's own title picture and palette.
struct TitleExpectation {
    KitCanvas picture = kit_picture(22);
    KitPalette palette = kit_palette("mainmenu.pal"); // the title screen's palette group

    std::uint32_t colour(int index) const {
        const std::uint8_t* p = palette.data() + static_cast<std::size_t>(index) * 3;
        return static_cast<std::uint32_t>(host::widen_component(p[0])) << 16 |
               static_cast<std::uint32_t>(host::widen_component(p[1])) << 8 |
               host::widen_component(p[2]);
    }
    std::uint32_t picture_at(int x, int y) const { return colour(canvas_get(picture, x, y)); }
};

struct Area {
    int left, top, width, height;
};

// The pixels of an area that show the title picture, and the area's commonest colour.
struct AreaCount {
    int matching = 0;
    int total = 0;
    std::uint32_t commonest = 0;
};
AreaCount count_area(const Grab& grab, const TitleExpectation& expected, Area area,
                     Area hole = {0, 0, 0, 0}) {
    AreaCount count;
    std::map<std::uint32_t, int> colours;
    for (int y = area.top; y < area.top + area.height; ++y)
        for (int x = area.left; x < area.left + area.width; ++x) {
            if (x >= hole.left && x < hole.left + hole.width && y >= hole.top &&
                y < hole.top + hole.height)
                continue;
            ++count.total;
            if (grab.at(x, y) == expected.picture_at(x, y)) ++count.matching;
            ++colours[grab.at(x, y)];
        }
    int most = 0;
    for (const auto& [colour, n] : colours)
        if (n > most) {
            most = n;
            count.commonest = colour;
        }
    return count;
}

// Below the menu bar the window shows the title picture, apart from the button balls and
// the pointer the program draws over it.
constexpr Area PICTURE_AREA = {0, MENU_BAR_ROWS + 2, WIDTH, HEIGHT - MENU_BAR_ROWS - 2};
constexpr double PICTURE_SHARE = 0.99;

bool shows_title_screen(const Grab& grab, const TitleExpectation& expected) {
    if (grab.width != WIDTH || grab.height != HEIGHT) return false;
    const AreaCount picture = count_area(grab, expected, PICTURE_AREA);
    return picture.matching >= PICTURE_SHARE * picture.total;
}

// The program's pointer is drawn in the bottom-right corner, where it stops.
bool pointer_in_corner(const Grab& grab, const TitleExpectation& expected) {
    constexpr int SIZE = 16;
    const AreaCount corner =
        count_area(grab, expected, {WIDTH - SIZE, HEIGHT - SIZE, SIZE, SIZE});
    return corner.total - corner.matching >= 20;
}

std::string hex(std::uint32_t rgb) {
    char text[16];
    std::snprintf(text, sizeof text, "#%06X", rgb);
    return text;
}

class ProgramWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (xvfb_.display().empty()) GTEST_SKIP() << "Xvfb could not be started";
        std::string pattern = (fs::temp_directory_path() / "vellamore-window-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        ASSERT_TRUE(fs::exists(binary_dir() / "vellamore")) << binary_dir();
        std::ostringstream err;
        ASSERT_TRUE(make_installation({work().string(), data().string(), 7}, err)) << err.str();
        display_ = XOpenDisplay(xvfb_.display().c_str());
        ASSERT_NE(display_, nullptr) << xvfb_.display();
        previous_handler_ = XSetErrorHandler(note_x_error);
    }
    void TearDown() override {
        testing::end_child(program_, SIGKILL);
        if (display_ != nullptr) {
            XCloseDisplay(display_);
            XSetErrorHandler(previous_handler_);
        }
        if (root_.empty()) return;
        if (HasFailure()) {
            std::fprintf(stderr, "kept for a look: %s\n", root_.c_str());
        } else {
            std::error_code ignored;
            fs::remove_all(root_, ignored);
        }
    }

    fs::path work() const { return root_ / "work"; }
    fs::path data() const { return root_ / "data"; }

    // Starts the program in the working tree, on the server, with the SDL backend at scale 1.
    void start_program() {
        std::vector<std::string> environment;
        for (char** entry = environ; *entry != nullptr; ++entry) {
            const std::string_view text(*entry);
            const std::string_view name = text.substr(0, text.find('='));
            if (name == "DISPLAY" || name.starts_with("VELLAMORE_") || name.starts_with("SDL_"))
                continue;
            environment.emplace_back(text);
        }
        environment.push_back("DISPLAY=" + xvfb_.display());
        environment.push_back("VELLAMORE_SCALE=1");
        environment.push_back("VELLAMORE_SEED=3");
        environment.push_back("SDL_VIDEODRIVER=x11");
        environment.push_back("SDL_RENDER_DRIVER=software"); // no GL driver on a virtual server
        environment.push_back("SDL_AUDIODRIVER=dummy");      // no music from a test
        std::vector<char*> envp;
        for (std::string& entry : environment) envp.push_back(entry.data());
        envp.push_back(nullptr);
        std::string program = (binary_dir() / "vellamore").string();
        std::string data_arg = data().string();
        char* argv[] = {program.data(), data_arg.data(), nullptr};
        const std::string work_dir = work().string();
        const int out = ::open((root_ / "out.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int err = ::open((root_ / "err.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        program_ = ::fork();
        if (program_ == 0) {
            if (out >= 0) ::dup2(out, 1);
            if (err >= 0) ::dup2(err, 2);
            if (::chdir(work_dir.c_str()) == 0) ::execve(argv[0], argv, envp.data());
            ::_exit(127);
        }
        if (out >= 0) ::close(out);
        if (err >= 0) ::close(err);
    }

    // Whether the program is still running; its exit status goes into the failure otherwise.
    bool program_running() {
        int status = 0;
        if (::waitpid(program_, &status, WNOHANG) != program_) return true;
        program_ = -1;
        ADD_FAILURE() << "the program ended with status " << status << ":\n"
                      << read_bytes(root_ / "err.txt");
        return false;
    }

    // Reads the window until it shows the title screen with the program's pointer moved into
    // the bottom-right corner, or the time is up; the last grab.
    bool wait_for_title_screen(const TitleExpectation& expected, Grab& grab) {
        const auto deadline = Clock::now() + TITLE_TIMEOUT;
        auto last_sweep = Clock::time_point{};
        while (Clock::now() < deadline && program_running()) {
            const Window window = find_program_window(display_);
            if (window != 0 && grab_window(display_, window, grab) &&
                shows_title_screen(grab, expected)) {
                if (pointer_in_corner(grab, expected)) return true;
                // Motion sent while the program hides its pointer may be lost: sweep again.
                if (Clock::now() - last_sweep > std::chrono::milliseconds(500)) {
                    sweep_pointer(display_, window);
                    last_sweep = Clock::now();
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }

    testing::Xvfb xvfb_{"1024x768x24"};
    fs::path root_;
    Display* display_ = nullptr;
    XErrorHandler previous_handler_ = nullptr;
    pid_t program_ = -1;
};

TEST_F(ProgramWindowTest, StartsOnTheTitleScreenInItsWindow) {
    const TitleExpectation expected;
    ASSERT_EQ(expected.picture.width, WIDTH);
    ASSERT_EQ(expected.picture.height, HEIGHT);
    start_program();
    ASSERT_GT(program_, 0);

    Grab grab;
    const bool shown = wait_for_title_screen(expected, grab);
    if (!grab.pixels.empty()) write_rgb_png(root_ / "window.png", grab);
    ASSERT_EQ(grab.width, WIDTH) << "no window of the program's size appeared";
    ASSERT_EQ(grab.height, HEIGHT);
    const AreaCount picture = count_area(grab, expected, PICTURE_AREA);
    ASSERT_TRUE(shown) << picture.matching << " of " << picture.total
                       << " pixels below the menu bar show the title picture, the pointer "
                       << (pointer_in_corner(grab, expected) ? "is" : "is not")
                       << " in the bottom-right corner; stderr:\n"
                       << read_bytes(root_ / "err.txt");

    // Each button shows the picture's raised face, which stands out from the panel around it.
    // The ball the program draws on a button's left end is left out.
    for (const KitTitleButton& button : kit_title_buttons) {
        SCOPED_TRACE(button.label);
        const Area face = {button.left, button.top, button.width, button.height};
        const AreaCount inside = count_area(grab, expected, face, {0, 0, button.left + 24, HEIGHT});
        EXPECT_GE(inside.matching, PICTURE_SHARE * inside.total);
        EXPECT_EQ(inside.commonest, expected.colour(KC_BEVEL_FACE)) << hex(inside.commonest);
        // The band around the button also holds part of the ball: only its commonest colour.
        const AreaCount around = count_area(
            grab, expected, {face.left - 8, face.top - 8, face.width + 16, face.height + 16},
            {face.left - 2, face.top - 2, face.width + 4, face.height + 4});
        EXPECT_NE(around.commonest, inside.commonest) << hex(around.commonest);
    }

    // The menu bar: every tab's light top, face and dark foot, with its title's ink on the
    // face, and two black rows under the bar, across the whole width.
    ASSERT_NE(expected.colour(92), expected.picture_at(300, 12)); // the bar is not the picture
    for (int menu = 0; menu < MENU_TITLE_POSITIONS; ++menu) {
        SCOPED_TRACE(menu_title_label(menu));
        const MenuRecord& record = menu_records[static_cast<std::size_t>(menu)];
        const int left = static_cast<int>(record.title_x);
        const int right = std::min<int>(left + static_cast<int>(record.title_width), WIDTH) - 1;
        const int middle = (left + right) / 2;
        EXPECT_EQ(hex(grab.at(middle, 1)), hex(expected.colour(91)));
        EXPECT_EQ(hex(grab.at(left + 4, 12)), hex(expected.colour(92)));
        EXPECT_EQ(hex(grab.at(middle, 22)), hex(expected.colour(95)));
        int ink = 0;
        for (int y = 7; y < 18; ++y)
            for (int x = left + 7; x < right - 6; ++x)
                if (grab.at(x, y) != expected.colour(92)) ++ink;
        EXPECT_GT(ink, 20) << "no title drawn on the tab";
    }
    int black = 0;
    for (int y = MENU_BAR_ROWS; y < MENU_BAR_ROWS + 2; ++y)
        for (int x = 0; x < WIDTH; ++x)
            if (grab.at(x, y) == 0) ++black;
    EXPECT_EQ(black, 2 * WIDTH);
}

// The processor time a process has used so far (user and system), from /proc; negative when
// it cannot be read.
double cpu_seconds(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(in, line)) return -1;
    // The name (field 2) is in parentheses and may hold spaces: count from after it.
    const std::size_t close = line.rfind(')');
    if (close == std::string::npos) return -1;
    std::istringstream fields(line.substr(close + 2));
    std::string field;
    unsigned long long user = 0, system = 0;
    for (int n = 3; n <= 15 && fields >> field; ++n) {
        if (n == 14) user = std::stoull(field);
        if (n == 15) system = std::stoull(field);
    }
    return static_cast<double>(user + system) / static_cast<double>(::sysconf(_SC_CLK_TCK));
}

TEST_F(ProgramWindowTest, TheTitleScreenLeftAloneCostsAlmostNoProcessorTime) {
    const TitleExpectation expected;
    start_program();
    ASSERT_GT(program_, 0);
    Grab grab;
    ASSERT_TRUE(wait_for_title_screen(expected, grab)) << read_bytes(root_ / "err.txt");
    const double before = cpu_seconds(program_);
    ASSERT_GE(before, 0);
    std::this_thread::sleep_for(std::chrono::seconds(3));
    ASSERT_TRUE(program_running());
    const double used = cpu_seconds(program_) - before;
    EXPECT_LT(used, 0.3) << "seconds of processor time in 3 s on the title screen";
}

} // namespace
} // namespace vellamore
