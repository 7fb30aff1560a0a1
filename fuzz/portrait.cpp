// The portraits "port35\portrait.ani": a few portraits drawn into the work screen, also at
// its edges and past the file's last one.
#include <cstddef>
#include <cstdint>

#include "fuzz_support.h"
#include "generic/vga.h"
#include "model/utility.h"

using namespace vellamore;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::start();
    allocate_screens();
    fuzz::put_file("../data/port35/portrait.ani", data, size);
    fuzz::guarded([] {
        for (unsigned number : {0u, 1u, 2u, 813u, 814u, 65535u})
            draw_portrait(work_screen, number, 10, 10);
        draw_portrait(work_screen, 1, 400, 560);
        draw_portrait(work_screen, 0, -100, -100);
    });
    return 0;
}
