// Older team and universe files written as the tests need them: a ".V20" or ".T30" team with
// players and lineups, and ".MAJ" and ".M30" universes naming their teams' stems.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "kitolder.h"

namespace vellamore::testing {

inline OlderFile v20_team(std::string_view name) {
    OlderFile file = make_older_file(OlderKind::V20Team);
    put_text(file, 0, name);
    put_text(file, 16, "ABC");
    for (int slot = 0; slot < 25; ++slot)
        put_v20_player(file, slot, "V" + std::to_string(slot), slot < 10 ? 0 : 1 + slot % 8);
    put_v20_lineups(file, 10, 25);
    return file;
}

inline OlderFile t30_team(std::string_view stem, int year = 1995) {
    OlderFile file = make_older_file(OlderKind::T30Team);
    put_text(file, 0, "T30 CLUB");
    put_text(file, 34, stem);
    put_fields(file, 0, {{47, 1, 0x03}});
    for (int slot = 0; slot < 22; ++slot)
        put_t30_player(file, slot, "T" + std::to_string(slot), slot < 9 ? 0 : 1 + slot % 8, year);
    put_t30_lineups(file, 9, 22);
    return file;
}

// A ".MAJ" of two divisions with pool stems and, in the first league, old slots for them.
inline OlderFile maj_universe(std::string_view name, std::initializer_list<std::pair<const char*, int>> teams,
                                 OlderKind kind = OlderKind::Maj2Div) {
    OlderFile file = make_older_file(kind);
    put_text(file, 0, name);
    put_text(file, 8, "OU");
    put_fields(file, 0, {{524, 1, 1}, {526, 1, 8}, {527, 1, 8}});
    const std::size_t league = older_league_offset(kind, 0);
    const std::size_t stems = kind == OlderKind::Maj3Div ? 471 : 319;
    const std::size_t sizes = kind == OlderKind::Maj3Div ? 664 : 448;
    put_fields(file, league, {{sizes, 1, 8}, {sizes + 1, 1, 8}});
    int entry = 0;
    for (const auto& [stem, slot] : teams) {
        put_text(file, 10 + 8 * entry++, stem);
        if (slot >= 0) {
            put_text(file, league + 15 + 16 * slot, std::string("CLUB ") + stem);
            put_text(file, league + stems + 8 * slot, stem);
        }
    }
    return file;
}

// An ".M30" universe whose first league names the stems at indexes 0 and 11.
inline OlderFile m30_universe(std::string_view name, std::initializer_list<const char*> stems) {
    OlderFile file = make_older_file(OlderKind::M30Universe);
    put_text(file, 0, name);
    put_fields(file, 0, {{617, 1, 1}, {618, 1, 1}, {619, 1, 1}, {625, 1, 162}});
    const std::size_t league = older_league_offset(OlderKind::M30Universe, 0);
    put_fields(file, league, {{1040, 1, 1}, {1041, 1, 1}});
    int index = 0;
    for (const char* stem : stems) {
        put_text(file, league + 709 + 9 * index, stem);
        index += 11;
    }
    return file;
}

} // namespace vellamore::testing
