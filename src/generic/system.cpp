// Fatal errors. For now the report goes to the standard error stream; once the screen layer
// exists it leaves the video mode and shuts the display and sound down first.
#include "generic/system.h"

#include <cstdio>
#include <cstdlib>

namespace vellamore {

void fatal_error(const char* path, int memory_flag) {
    std::fprintf(stderr, "\nSYSTEM ERROR");
    if (memory_flag != 0) {
        std::fprintf(stderr, "\n\nNot Enough Memory Available\n");
    } else {
        std::fprintf(stderr, "\n\n Unable to access file '%s'\n", path != nullptr ? path : "");
    }
    std::fflush(stderr);
    std::exit(8);
}

} // namespace vellamore
