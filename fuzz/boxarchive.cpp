// The box-score archives "alltime.box" and "special.b35" (the input's first byte chooses):
// counted, every game read and summed up, a game sought for a schedule entry and one deleted.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/initgame.h"
#include "engine/invariants.h"
#include "kit_universe.h"
#include "model/boxarch.h"

using namespace vellamore;

// The installation and its universe are made before the first input, outside its time.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::start_with_universe();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const int archive = size > 0 && (data[0] & 1) != 0 ? BOX_ARCHIVE_ALL_TIME : BOX_ARCHIVE_SPECIAL;
    fuzz::put_file(fuzz::universe_dir() + (archive == BOX_ARCHIVE_ALL_TIME ? "alltime.box"
                                                                          : "special.b35"),
                   data, size);
    fuzz::guarded([archive] {
        auto game = std::make_unique<GameRecord>();
        const int count = archive_game_count(archive);
        for (int n = 0; n < count && n < 8; ++n) {
            if (!read_archived_game(*game, n, archive)) continue;
            ArchiveSummaryEntry summary{};
            archived_game_summary(*game, summary);
            game_in_current_universe(*game);
            check_game_invariants(*game);
        }
        const LeagueRecord& league = current_universe->leagues[0];
        find_archived_game(league.schedule[0], archive);
        find_special_game(league.schedule[0]);
        if (count > 0) delete_archived_game(count - 1, archive);
    });
    return 0;
}
