// "retired.pla": the year's retired players listed for the year in review.
#include <cstddef>
#include <cstdint>

#include "kit_universe.h"
#include "season/yearin.h"

using namespace vellamore;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::start_with_universe();
    fuzz::put_file(fuzz::universe_dir() + "retired.pla", data, size);
    fuzz::guarded([] { list_retired_players(); });
    return 0;
}
