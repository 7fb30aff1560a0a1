// A stadium configuration "sdms35\<key>.cfg" of the data tree: read with the built-in parks,
// then used for the weather, the ticket demand and the gate of a game there.
#include <cstddef>
#include <cstdint>

#include "engine/ground.h"
#include "engine/initgame.h"
#include "kit_universe.h"
#include "model/fixed_text.h"
#include "model/stload.h"
#include "season/attend.h"

using namespace vellamore;

// The installation and its universe are made before the first input, outside its time.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::start_with_universe();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    allocate_game_record();
    fuzz::put_file("../data/sdms35/anaheim.cfg", data, size);
    fuzz::guarded([] {
        load_stadium_configs();
        StadiumConfigRecord config{};
        read_stadium_config("anaheim", config, 1);
        const TeamRecord* team = cached_team(0);
        if (team != nullptr) {
            ticket_demand(*team, config);
            set_field_text(game_record->park_key, "anaheim");
            set_game_weather(*game_record);
            gate_revenue(*team, *game_record, 1);
            attendance(*game_record);
        }
        free_stadium_configs();
    });
    return 0;
}
