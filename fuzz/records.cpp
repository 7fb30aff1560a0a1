// The record book: "records.set" copied into a universe as "records.use", then its 26
// entries read, listed, formatted and checked against a career.
#include <cstddef>
#include <cstdint>

#include "kit_universe.h"
#include "season/yearin.h"
#include "shell/menus.h"

using namespace vellamore;

// The installation and its universe are made before the first input, outside its time.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::start_with_universe();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::put_file("records.set", data, size);
    fuzz::guarded([] {
        copy_records_template(*current_universe);
        for (int n = 0; n < 26; ++n) {
            RecordBookEntry entry{};
            read_record(entry, n);
            ReviewLine line{};
            format_record_line(entry, n, line);
        }
        list_season_records();
        list_career_records();
        const TeamRecord* team = cached_team(0);
        if (team != nullptr) check_career_records(*team, 0);
    });
    fuzz::put_file(fuzz::universe_dir() + "records.use", data, size);
    fuzz::guarded([] {
        list_season_records();
        list_career_records();
    });
    return 0;
}
