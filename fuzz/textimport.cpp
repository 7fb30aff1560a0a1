// A text team or universe file ".ujt": the first input byte chooses the team import (even) or
// the universe import (odd), the rest is the file. What an import writes is removed again, so
// that every input meets the same working tree.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <system_error>

#include "interchange/textimp.h"
#include "kit_universe.h"

using namespace vellamore;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::start_with_universe();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const bool universe = size > 0 && (data[0] & 1) != 0;
    const std::size_t skip = size > 0 ? 1 : 0;
    fuzz::put_file("in.ujt", data + skip, size - skip);
    fuzz::guarded([universe] {
        if (universe)
            import_universe_text("in.ujt");
        else
            import_team_text("in.ujt");
    });
    std::error_code ignored;
    std::filesystem::remove_all("teams35/0", ignored);
    std::filesystem::remove(fuzz::universe_dir() + "0.t35", ignored);
    std::filesystem::remove("debug.txt", ignored);
    return 0;
}
