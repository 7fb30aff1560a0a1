// vellamore-inspect: developer views of the program's state. See lib/inspect.h.
#include <iostream>
#include <string_view>
#include <vector>

#include "inspect.h"

int main(int argc, char** argv) {
    std::vector<std::string_view> args(argv + 1, argv + argc);
    int code = vellamore::run_inspect(args, std::cout, std::cerr);
    std::cout.flush();
    return code;
}
