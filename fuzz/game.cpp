// "game.35", the game the play program hands back: read whole, checked, and when sound booked
// into the season by the take-back. A booked game changes the universe, which is then put back.
#include <cstddef>
#include <cstdint>
#include <filesystem>

#include "engine/initgame.h"
#include "engine/invariants.h"
#include "kit_universe.h"
#include "season/back.h"

using namespace vellamore;

// The installation and its universe are made before the first input, outside its time.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::start_with_universe();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    allocate_game_record();
    fuzz::put_file("game.35", data, size);
    fuzz::guarded([] {
        read_game_file();
        check_game_invariants(*game_record);
    });
    fuzz::guarded([] { finish_returned_game(); });
    if (!std::filesystem::exists("game.35")) {
        // Booked (or removed as unfinished): the season moved on; start the next input afresh.
        std::filesystem::remove_all("teams35");
        std::filesystem::copy(fuzz::pristine_dir() + "/teams35", "teams35",
                              std::filesystem::copy_options::recursive);
        load_universe();
        load_all_teams();
    }
    return 0;
}
