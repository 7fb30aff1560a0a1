// File-system operations of the model, portraits and the debug log.
#include "model/utility.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "generic/msgbox.h"
#include "model/player.h"
#include "platform/files.h"
#include "model/datapath.h"

namespace vellamore {

namespace {

// Folds the letters A to Z alone, whatever the locale; other bytes must match exactly.
char fold(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Whether a listing of the pattern holds the name; `with_directories` adds the directories
// of the listing to its files (the find-first mask that includes directories).
bool listing_has(std::string_view pattern, std::string_view name, bool with_directories) {
    for (bool directories : {false, true}) {
        if (directories && !with_directories) {
            continue;
        }
        for (const std::string& entry : host::list_matching(pattern, directories)) {
            if (same_name_ignoring_case(entry, name)) {
                return true;
            }
        }
    }
    return false;
}

// Copies one file whole; false when it cannot be read or the copy cannot be written.
bool copy_one_file(const std::string& from, const std::string& to) {
    // The whole file is held in memory, and the destination is not touched until the source has
    // been read in full.
    std::optional<std::uint64_t> size = host::file_size(from);
    if (!size) {
        return false;
    }
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(*size));
    if (!host::read_exact(from, bytes.data(), bytes.size())) {
        return false;
    }
    return host::write_file_atomic(to, bytes.data(), bytes.size());
}

} // namespace

// The length test comes first because the loop indexes b by the size of a.
bool same_name_ignoring_case(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (fold(a[i]) != fold(b[i])) {
            return false;
        }
    }
    return true;
}

int universe_dir_exists(std::string_view name) {
    // Directories only: a file "teams35\<name>" does not hold a universe.
    for (const std::string& entry : host::list_matching("teams35\\*.", true)) {
        if (same_name_ignoring_case(entry, name)) {
            return 1;
        }
    }
    return 0;
}

// The path is used as a listing pattern, so one with wildcards counts as existing when at least
// one file or directory matches.
int path_exists(std::string_view path) {
    return (!host::list_matching(path, false).empty() || !host::list_matching(path, true).empty() ||
            host::directory_exists(path))
               ? 1
               : 0;
}

int data_root_has_entry(std::string_view name) {
    return listing_has(data_path() + "*.", name, true) ? 1 : 0;
}

// An unset or empty variable falls back to the data path. The closing separator lets callers
// append a pattern directly: "/mnt/disc" becomes "/mnt/disc/".
std::string sibling_disc_path() {
    const char* disc = std::getenv("VELLAMORE_SIBLING_DISC");
    if (disc == nullptr || *disc == 0) return data_path();
    std::string path(disc);
    if (path.back() != '/' && path.back() != '\\') path += '/';
    return path;
}

int pastera_cd_present() {
    return listing_has(sibling_disc_path() + "*.", "pastera", true) ? 1 : 0;
}

// Copies the files of one directory but not its subdirectories, and does not create the
// destination. The result is the number of files that failed, so 0 also stands for an empty
// source.
int copy_directory(std::string_view source_path, std::string_view destination_path) {
    std::string source(source_path);
    std::string destination(destination_path);
    if (!host::directory_exists(source) || !host::directory_exists(destination)) {
        return COPY_NOT_STARTED;
    }
    int failed = 0;
    for (const std::string& name : host::list_matching(source + "\\*.*", false)) {
        // A refused name counts as a failure and is never joined to a path. One failure does not
        // stop the rest.
        if (!host::is_safe_path_component(name) ||
            !copy_one_file(source + "\\" + name, destination + "\\" + name)) {
            ++failed;
        }
    }
    return failed;
}

int copy_cd_universe(std::string_view source, std::string_view destination) {
    if (!host::is_valid_file_stem(source) || !host::is_valid_file_stem(destination)) {
        return COPY_NOT_STARTED;
    }
    return copy_directory(data_path() + "vell35\\teams35\\" + std::string(source),
                          "teams35\\" + std::string(destination));
}

// File names are kept, so a majors file named after the source still bears that name in the new
// directory and the caller has to rename it.
int copy_universe(std::string_view source, std::string_view destination) {
    if (!host::is_valid_file_stem(source) || !host::is_valid_file_stem(destination)) {
        return COPY_NOT_STARTED;
    }
    return copy_directory("teams35\\" + std::string(source), "teams35\\" + std::string(destination));
}

// The screen must hold SCREEN_WIDTH * SCREEN_HEIGHT bytes. A number above PORTRAIT_MAX shows
// portrait 0. The pixels are read in full before the first is drawn, so a failed read leaves the
// screen as it was.
int draw_portrait(std::uint8_t* screen, unsigned number, int top, int left) {
    if (screen == nullptr) {
        return 0;
    }
    std::uint32_t shown = number > PORTRAIT_MAX ? 0 : number;
    std::array<std::uint8_t, PORTRAIT_WIDTH * PORTRAIT_HEIGHT> pixels;
    std::uint64_t offset = PORTRAIT_FIRST_FRAME + std::uint64_t{shown} * PORTRAIT_FRAME_SIZE +
                           PORTRAIT_HEADER_SIZE;
    // A missing file or a file that ends before the portrait draws nothing.
    if (!host::read_exact_at(data_path() + "port35\\portrait.ani", offset, pixels.data(),
                             pixels.size())) {
        return 0;
    }
    for (int row = 0; row < PORTRAIT_HEIGHT; ++row) {
        int y = top + row;
        if (y < 0 || y >= SCREEN_HEIGHT) {
            continue;
        }
        // Clips both sides: with left at -5 the first five columns are skipped and column 5 lands
        // at screen x 0. A portrait wholly outside draws nothing, yet the result is still 1.
        int first = std::max(0, -left);
        int last = std::min(PORTRAIT_WIDTH, SCREEN_WIDTH - left);
        for (int column = first; column < last; ++column) {
            screen[y * SCREEN_WIDTH + left + column] = pixels[row * PORTRAIT_WIDTH + column];
        }
    }
    return 1;
}

// Returns 1 when the file was deleted, 0 when there was none, and -1, with a log line, when it
// could not be opened or deleted.
int remove_file_if_readable(std::string_view path) {
    if (!host::file_exists(path)) {
        return 0;
    }
    // The inner block ends the life of the File before the delete, since Windows as a rule refuses
    // to delete a file that is still open.
    bool opened = false;
    {
        host::File file(path, "rb");
        opened = file.is_open();
    }
    if (!opened || !host::remove_file(path)) {
        debug_log("cant delete " + std::string(path));
        return -1;
    }
    return 1;
}

void debug_log(std::string_view message) {
    std::string line = std::string(message) + " \n";
    if (!host::append_file("debug.txt", line.data(), line.size())) {
        // A string_view need not end in a zero byte, so the text is copied before c_str is taken.
        std::string text(message);
        show_message("couldnt open the debug file", text.c_str(), "", 0);
    }
}

// Only a null buffer is caught; the caller keeps x and y inside it. With a stride of 320, x 10 and
// y 2 read byte 650.
std::uint8_t pixel_at(const std::uint8_t* buffer, int x, int y, int stride) {
    if (buffer == nullptr) {
        return 255;
    }
    return buffer[x + y * stride];
}

// The product is taken in 64 bits: 100000 * 50000 / 100000 passes through 5000000000 and still
// gives 50000. A divisor of 0 returns the product undivided, and the quotient is cut toward zero.
std::int32_t scale_product(std::int32_t a, std::int32_t b, std::int32_t c) {
    std::int64_t product = std::int64_t{a} * b;
    return static_cast<std::int32_t>(c == 0 ? product : product / c);
}

// Tries sizes from 16 MB downward and frees the block it gets at once, so the answer is never
// above 16 MB and can fall short by up to a step.
std::uint32_t largest_free_block() {
    std::uint32_t size = 0x1000000;
    while (size > 0) {
        void* block = std::malloc(size);
        if (block != nullptr) {
            std::free(block);
            return size;
        }
        std::uint32_t step = size < 8192 ? 2048 : 4096;
        // The comparison keeps the unsigned size from wrapping: 2048 less 2048 becomes 0 and ends
        // the loop.
        size = size > step ? size - step : 0;
    }
    return 0;
}

} // namespace vellamore
