// A ".cmp" picture: read, expanded into the work screen as a screen's picture and drawn as an
// overlay.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz_support.h"
#include "generic/cmpload.h"
#include "generic/vga.h"
#include "model/datapath.h"

using namespace vellamore;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::start();
    allocate_screens();
    const std::string screen = screen_image_path(0);
    const std::string overlay = overlay_image_path(0);
    // Both paths lie below the data tree, which is "../data/" from the working directory.
    fuzz::put_file("../data/" + screen.substr(data_path().size()), data, size);
    fuzz::put_file("../data/" + overlay.substr(data_path().size()), data, size);
    CmpHeader header{};
    std::vector<std::uint8_t> compressed;
    read_cmp_file(screen, header, compressed);
    fuzz::guarded([] { load_screen_image(0); });
    fuzz::guarded([] { draw_overlay_image(0, 100, 200, work_screen); });
    fuzz::guarded([] { draw_overlay_image(0, -50, 600, work_screen); });
    return 0;
}
