// vellamore-convert93: converts the sibling product's 1993 teams, universe and schedules.
// See src/interchange/sibling93.h.
#include <iostream>
#include <string_view>
#include <vector>

#include "interchange/sibling93.h"

int main(int argc, char** argv) {
    std::vector<std::string_view> args(argv + 1, argv + argc);
    const int code = vellamore::run_convert93(args, std::cout, std::cerr);
    std::cout.flush();
    return code;
}
