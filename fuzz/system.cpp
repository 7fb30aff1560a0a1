// "system.35": read first at start-up; its universe directory name then leads to the majors
// file and its team code to the user's team.
#include <cstddef>
#include <cstdint>

#include "generic/system.h"
#include "kit_universe.h"
#include "model/stload.h"

using namespace vellamore;

// The installation is made before the first input, outside its time.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::start(true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::put_file("system.35", data, size);
    fuzz::guarded([] {
        load_system_record();
        load_universe();
        load_all_teams();
        checked_team_code(system_record->current_team_code);
        copy_joystick_calibration(config_record, *system_record);
        free_all_teams();
    });
    set_current_universe(nullptr);
    return 0;
}
