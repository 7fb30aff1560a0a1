// A bitmap font ".fnt" of "extras35\": loaded with the others, then text is measured, fitted
// and drawn in it.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "fuzz_support.h"
#include "generic/font.h"
#include "generic/vga.h"

using namespace vellamore;

// The installation is made before the first input, outside its time.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::start(true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    allocate_screens();
    fuzz::put_file(std::string("extras35/") + asset_names[FIRST_BITMAP_FONT_ASSET], data, size);
    fuzz::guarded([] {
        clear_font_tables();
        load_fonts();
        const TextStyle style{FONT_MAIN, 15, 0, ALIGN_LEFT, ALIGN_LEFT};
        const char* sample = "The Quick Brown Fox 0123456789 .,;:!?'\"()-+*/";
        text_width(style, sample);
        char fitted[64];
        std::strcpy(fitted, sample);
        fit_text(style, 100, fitted);
        draw_text_into(work_screen, style, 10, 10, sample);
        draw_text_into(work_screen, style, 475, 600, sample);
        font_height(0);
    });
    return 0;
}
