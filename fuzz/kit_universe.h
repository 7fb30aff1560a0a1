// The fuzz programs that need the universe: the stand-in installation's system record,
// universe and team cache, loaded the way start-up loads them.
#pragma once

#include <string>

#include "fuzz_support.h"
#include "model/fixed_text.h"
#include "model/names.h"
#include "model/stload.h"
#include "model/universe.h"

namespace vellamore::fuzz {

// "teams35\<universe>\" of the installation, as a relative host path.
inline std::string universe_dir() { return "teams35/VELLAMOR/"; }

// Once per process, like start.
inline void start_with_universe() {
    static bool started = false;
    if (started) return;
    started = true;
    start(true);
    load_system_record();
    load_universe();
    load_all_teams();
    open_name_files();
}

// The file stem of the first league's first team.
inline std::string first_team_stem() {
    return std::string(field_text(current_universe->leagues[0].team_stems[0]));
}

} // namespace vellamore::fuzz
