// Telling a general-manager copy of a universe by its directory name.
#include "shell/menus.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "model/fixed_text.h"

namespace {

using namespace vellamore;

TEST(IsGmUniverse, DirectoryNameBeginsWithGmInAnyCase) {
    struct Case {
        const char* name;
        int gm;
        const char* stored; // the name after the call: upper-cased in place
    };
    const Case cases[] = {
        {"gm_3", 1, "GM_3"}, {"Gm_12", 1, "GM_12"},         {"GM_0", 1, "GM_0"},
        {"gm3", 0, "GM3"},   {"big_gm_", 0, "BIG_GM_"},     {"12", 0, "12"},
        {"", 0, ""},         {"gm_123456", 1, "GM_123456"}, // all nine bytes used, no terminator
    };
    auto universe = std::make_unique<UniverseRecord>();
    for (const Case& c : cases) {
        std::memset(universe->directory, 0, sizeof(universe->directory));
        std::memcpy(universe->directory, c.name, std::strlen(c.name));
        universe->display_name[0] = 'x';
        EXPECT_EQ(is_gm_universe(*universe), c.gm) << c.name;
        EXPECT_EQ(std::string(field_text(universe->directory)), c.stored);
        EXPECT_EQ(universe->display_name[0], 'x') << "nothing beyond the name is touched";
    }
}

} // namespace
