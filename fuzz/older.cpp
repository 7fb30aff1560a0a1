// The older versions' team and universe files: the first byte chooses the kind (".V20",
// ".T30", two- and three-division ".MAJ", ".M30"), the rest is the record, padded with zeros
// or cut to its size; it is converted and checked as the importers do.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

#include "fuzz_support.h"
#include "interchange/leagueview.h"
#include "interchange/oldformats.h"
#include "model/fixed_text.h"

using namespace vellamore;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::start();
    return 0;
}

namespace {

template <typename Record> std::unique_ptr<Record> record_of(const std::uint8_t* data, std::size_t size) {
    auto record = std::make_unique<Record>();
    std::memcpy(record.get(), data, std::min(size, sizeof(Record)));
    return record;
}

void check_universe(UniverseRecord& universe, int division_limit) {
    if (!universe_tables_sound(universe, division_limit)) return;
    for (const auto& entry : universe.team_pool) maj_team_code_of_stem(universe, field_text(entry));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const int kind = data[0] % 5;
    const int index = data[0] % 28; // the sibling converter's table index
    ++data;
    --size;
    auto team = std::make_unique<TeamRecord>();
    auto universe = std::make_unique<UniverseRecord>();
    LeaguesInView view(*universe);
    switch (kind) {
    case 0: {
        auto source = record_of<V20TeamRecord>(data, size);
        convert_v20_team(*source, *team, NO_TEAM);
        convert_sibling_team(*source, *team, index, "FUZZ");
        break;
    }
    case 1:
        convert_t30_team(*record_of<T30TeamRecord>(data, size), *team, NO_TEAM);
        break;
    case 2:
        convert_maj_universe_record(*record_of<MajUniverse2DivRecord>(data, size), size > 58789,
                                    *universe, "FUZZ");
        check_universe(*universe, MAJ_DIVISION_SLOTS);
        break;
    case 3:
        convert_maj3_universe_record(*record_of<MajUniverse3DivRecord>(data, size), *universe, "FUZZ");
        check_universe(*universe, MAJ_DIVISION_SLOTS);
        break;
    default:
        convert_m30_universe(*record_of<M30UniverseRecord>(data, size), *universe);
        check_universe(*universe, DIVISION_TEAMS);
        break;
    }
    player_positions_sound(*team);
    team_slot_lists_sound(*team);
    return 0;
}
