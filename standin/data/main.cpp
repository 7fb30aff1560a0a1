// vellamore-data: writes the stand-in installation. See lib/datakit.h.
#include <iostream>
#include <string_view>
#include <vector>

#include "datakit.h"

int main(int argc, char** argv) {
    std::vector<std::string_view> args(argv + 1, argv + argc);
    return vellamore::run_data_kit(args, std::cout, std::cerr);
}
