// "minors.pla": prospects read by entry (the input's first bytes choose which), ranked for a
// team's needs and called up onto a copy of the team.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "kit_universe.h"
#include "manager/callup.h"
#include "model/minors.h"

using namespace vellamore;

// The installation and its universe are made before the first input, outside its time.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::start_with_universe();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::uint32_t choice = fuzz::input_u32(data, size, 0);
    fuzz::put_file(fuzz::universe_dir() + "minors.pla", data, size);
    fuzz::guarded([choice] {
        PlayerRecord a{};
        PlayerRecord b{};
        const int entry = static_cast<int>(choice % (MINORS_TEAM_BLOCKS * MINORS_PROSPECTS));
        read_prospect(entry, a, b);
        read_prospect(static_cast<int>(choice >> 16), a, b);
        const TeamRecord* team = cached_team(0);
        if (team == nullptr) return;
        auto copy = std::make_unique<TeamRecord>(*team);
        for (int category = 0; category < 12; ++category) best_prospect_for(*copy, category);
        call_up_prospect(*copy, 255, entry);
    });
    return 0;
}
