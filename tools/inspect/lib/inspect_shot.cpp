/*
 * Renders one numbered picture with a chosen palette to a PNG, using the program's own screen code
 * on the headless backend. The picture is drawn into work_screen, copied to video memory,
 * presented and only then written out, so these steps can't change places. Paths are made absolute
 * before the directory changes, and a scope object puts back the directory, the data root and the
 * screens afterwards.
 */
#include "inspect_shot.h"

#include <charconv>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "generic/cmpload.h"
#include "generic/sctrans.h"
#include "generic/svgac.h"
#include "generic/vga.h"
#include "platform/backend.h"
#include "platform/display.h"
#include "platform/files.h"
#include "platform/headless/png_shot.h"
#include "model/datapath.h"

namespace vellamore {

namespace {

// An empty string or -1 means "not given", which is how parse_options detects repeats and missing
// options; only work may stay empty.
struct ShotOptions {
    std::string data;
    std::string work;
    std::string palette;
    std::string out;
    int image = -1;
};

void write_usage(std::ostream& stream) {
    stream << "usage: vellamore-inspect shot --data DIR --image N --palette NAME --out FILE.png "
              "[--work DIR]\n";
}

bool parse_image(std::string_view text, int& image) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), image);
    return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

bool parse_options(int argc, char** argv, ShotOptions& options) {
    // Each option takes a value, so arguments are consumed in pairs and a last option without one
    // is refused.
    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i] != nullptr ? argv[i] : "";
        if (i + 1 >= argc || argv[i + 1] == nullptr) return false;
        const std::string_view value = argv[++i];
        std::string* target = nullptr;
        if (option == "--data") target = &options.data;
        else if (option == "--work") target = &options.work;
        else if (option == "--palette") target = &options.palette;
        else if (option == "--out") target = &options.out;
        else if (option == "--image") {
            // "-1" parses as a number but is refused, since a negative image has to keep meaning
            // "not given".
            if (options.image >= 0 || !parse_image(value, options.image) || options.image < 0)
                return false;
            continue;
        } else {
            return false;
        }
        if (value.empty() || !target->empty()) return false;
        *target = value;
    }
    return !options.data.empty() && !options.palette.empty() && !options.out.empty() &&
           options.image >= 0;
}

// Puts back the current directory and the data root, and frees the screens the command
// allocated, so that the command can run inside a test process.
class ShotScope {
  public:
    // Notes whether the caller already had screens. Only screens that this command allocated are
    // freed, so a test keeps its own.
    ShotScope() : had_screens_(work_screen != nullptr) {}
    ~ShotScope() {
        if (!had_screens_) free_screens();
    }
    ShotScope(const ShotScope&) = delete;
    ShotScope& operator=(const ShotScope&) = delete;

  private:
    // Destroyed after the destructor's body, so the screens are freed before the directory and
    // data root are restored.
    DataPathScope place_;
    bool had_screens_;
};

// Draws the picture into the work screen: a full-screen picture as the program loads it, an
// overlay centred on black. False when the data tree has neither.
bool draw_picture(int image) {
    const std::string screen_path = screen_image_path(image);
    if (host::file_exists(screen_path)) {
        load_screen_image(image);
        return true;
    }
    // The overlay is read here to learn whether it exists and how large it is; the drawing call
    // below takes the picture's number and not these bytes.
    const std::string overlay_path = overlay_image_path(image);
    CmpHeader header;
    std::vector<std::uint8_t> compressed;
    if (!read_cmp_file(overlay_path, header, compressed)) return false;
    // An overlay may cover only part of the screen, so what was left there is cleared first.
    zero_bytes(work_screen, static_cast<std::ptrdiff_t>(SCREEN_BYTES));
    // A picture 100 pixels narrower than the screen starts at x 50. One wider than the screen
    // gives a negative start, which the call below turns into 0; the casts to int keep that
    // subtraction signed.
    const int x = (SCREEN_WIDTH - static_cast<int>(header.width)) / 2;
    const int y = (SCREEN_HEIGHT - static_cast<int>(header.height)) / 2;
    draw_overlay_image(image, y > 0 ? y : 0, x > 0 ? x : 0, work_screen);
    return true;
}

} // namespace

int inspect_shot_command(int argc, char** argv) {
    ShotOptions options;
    if (!parse_options(argc, argv, options)) {
        write_usage(std::cerr);
        return SHOT_USAGE;
    }
    // The upper bound is tested before the name is looked up, so the index stays inside the table.
    // A number with an empty name counts as no picture.
    if (options.image >= IMAGE_COUNT ||
        image_names[static_cast<std::size_t>(options.image)][0] == '\0') {
        std::cerr << "vellamore-inspect: no picture has the number " << options.image << '\n';
        return SHOT_USAGE;
    }
    // The palette is one file of "extras35\": a name that could reach elsewhere is refused.
    if (!host::is_safe_path_component(options.palette)) {
        std::cerr << "vellamore-inspect: '" << options.palette << "' is not a palette name\n";
        return SHOT_USAGE;
    }
    // Both are named from where the command was started, before --work moves elsewhere.
    const std::string out = std::filesystem::absolute(options.out).string();
    const std::string data = std::filesystem::absolute(options.data).string();

    ShotScope scope;
    if (!options.work.empty()) {
        std::error_code error;
        std::filesystem::current_path(options.work, error);
        if (error) {
            std::cerr << "vellamore-inspect: cannot enter " << options.work << '\n';
            return SHOT_FAILED;
        }
    }
    set_data_path(data);
    const std::string palette_path = "extras35\\" + options.palette;
    // A missing file counts as size 0, so it is refused with the same message as one too short to
    // fill live_palette.
    if (host::file_size(palette_path).value_or(0) < live_palette.size()) {
        std::cerr << "vellamore-inspect: no palette " << palette_path << '\n';
        return SHOT_FAILED;
    }

    // The backend is chosen before the screens and the video driver are set up, so that no window
    // is needed.
    host::select_backend(host::BackendKind::headless);
    allocate_screens();
    if (!draw_picture(options.image)) {
        std::cerr << "vellamore-inspect: no picture file for image " << options.image << " ("
                  << image_names[static_cast<std::size_t>(options.image)] << ") in "
                  << options.data << '\n';
        return SHOT_FAILED;
    }
    // The palette is loaded before set_palette_range, which takes its 256 colours from
    // live_palette.
    load_palette(options.palette.c_str());
    init_video_driver();
    set_palette_range(live_palette.data(), 0, 256);
    copy_buffer_to_video(work_screen, SCREEN_BYTES);
    host::present();
    if (!host::write_screen_png(out)) {
        std::cerr << "vellamore-inspect: cannot write " << out << '\n';
        return SHOT_FAILED;
    }
    std::cout << "image " << options.image << " ("
              << image_names[static_cast<std::size_t>(options.image)] << ") in "
              << options.palette << ": " << out << '\n';
    return SHOT_WRITTEN;
}

} // namespace vellamore
