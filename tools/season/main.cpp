// vellamore-season: a headless season over a working tree with the real day loop.
// See lib/realseason.h.
#include <iostream>
#include <string_view>
#include <vector>

#include "realseason.h"

int main(int argc, char** argv) {
    std::vector<std::string_view> args(argv + 1, argv + argc);
    const int code = vellamore::run_real_season_tool(args, std::cout, std::cerr);
    std::cout.flush();
    return code;
}
