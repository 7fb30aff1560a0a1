// "hallof.fam": the inductees listed, single entries read, a player inducted and the file
// rewritten without its far-off entries.
#include <cstddef>
#include <cstdint>

#include "kit_universe.h"
#include "season/awards.h"

using namespace vellamore;

// The installation and its universe are made before the first input, outside its time.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::start_with_universe();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::put_file(fuzz::universe_dir() + "hallof.fam", data, size);
    fuzz::guarded([] {
        list_inducted();
        for (const InductedPlayer& inducted : inducted_players) {
            HallOfFameEntry entry{};
            read_hall_entry(entry, inducted.index);
        }
        rewrite_hall_of_fame();
        const TeamRecord* team = cached_team(0);
        if (team != nullptr) induct_player(team_player(*team, 0, 0), "FUZZ");
        list_inducted();
    });
    return 0;
}
