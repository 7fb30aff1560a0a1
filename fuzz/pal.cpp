// A palette ".pal" of "extras35\": read into the live palette and faded in and out.
#include <cstddef>
#include <cstdint>

#include "fuzz_support.h"
#include "generic/sctrans.h"
#include "generic/vga.h"

using namespace vellamore;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::start();
    allocate_screens();
    fuzz::put_file("extras35/main.pal", data, size);
    fuzz::guarded([] {
        load_palette("main.pal");
        fade_in(0);
        fade_out(0);
    });
    return 0;
}
