// "retired.pla": the year's retired players listed for the year in review.
#include <cstddef>
#include <cstdint>

#include "kit_universe.h"
#include "season/yearin.h"

using namespace vellamore;

// The installation and its universe are made before the first input, outside its time.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::start_with_universe();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::put_file(fuzz::universe_dir() + "retired.pla", data, size);
    fuzz::guarded([] { list_retired_players(); });
    return 0;
}
