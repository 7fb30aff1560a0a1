// The statistics supplier's season file: written as "season.txt" and read into the 28 teams
// of a new "TALLYHUB" universe, every player completed.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "fuzz_support.h"
#include "interchange/tallyhub.h"

using namespace vellamore;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::start();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::put_file("season.txt", data, size);
    std::array<std::unique_ptr<TeamRecord>, TALLYHUB_TEAMS> owned;
    std::array<TeamRecord*, TALLYHUB_TEAMS> teams{};
    for (int i = 0; i < TALLYHUB_TEAMS; ++i) {
        owned[i] = std::make_unique<TeamRecord>();
        init_tallyhub_team(*owned[i], static_cast<unsigned>(i));
        teams[i] = owned[i].get();
    }
    fuzz::guarded([&] { read_tallyhub_sections("season.txt", teams); });
    return 0;
}
