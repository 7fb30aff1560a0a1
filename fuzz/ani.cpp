// A sprite set ".ani": read as the toolkit's set 0 and every frame drawn, also across the
// screen's edges.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz_support.h"
#include "generic/animate.h"
#include "generic/vga.h"

using namespace vellamore;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::start();
    allocate_screens();
    fuzz::put_file(std::string("../data/anms35/") + asset_names[0], data, size);
    fuzz::guarded([] {
        free_sprite_sets();
        load_sprite_set(0, 0);
        for (int frame = 0; frame < 300 && sprite_frame(0, frame) != nullptr; ++frame) {
            draw_sprite_frame(0, frame, 10, 10, work_screen);
            draw_sprite_frame(0, frame, 470, 630, work_screen);
            draw_sprite_frame(0, frame, -20, -20, work_screen);
        }
        free_sprite_sets();
    });
    return 0;
}
