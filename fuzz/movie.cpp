// A movie of "video35\": opened, and its frames decoded into a screen buffer, also placed
// partly outside it.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz_support.h"
#include "platform/movie.h"

using namespace vellamore;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::start();
    fuzz::put_file("intro1.smk", data, size);
    host::MovieHandle movie = host::open_movie_file("intro1.smk", true);
    if (!movie) return 0;
    std::vector<std::uint8_t> screen(640 * 480);
    host::set_movie_destination(*movie, screen.data(), size % 2 == 0 ? 0 : 600,
                                size % 3 == 0 ? 0 : -40, 640, 480);
    for (int frame = 0; frame < 30 && host::decode_movie_frame(*movie); ++frame) {
        host::movie_changed_rect(*movie);
        host::movie_palette_changed(*movie);
        host::movie_palette(*movie);
        host::advance_movie(*movie);
        host::movie_waiting(*movie);
    }
    return 0;
}
