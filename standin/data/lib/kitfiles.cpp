// The kit's file helpers and the small files of the working tree: "system.35", the
// record-book template "records.set" and the empty head-to-head file.
#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "datakit.h"
#include "engine/hhstats.h"
#include "generic/random.h"
#include "kitcommon.h"
#include "kitteams.h"
#include "model/fixed_text.h"
#include "model/stload.h"
#include "platform/files.h"
#include "shell/maint.h"

namespace vellamore {

std::string kit_path(std::string_view directory, std::string_view relative) {
    std::string path(directory);
    if (!path.empty() && path.back() != '/') path += '/';
    for (char c : relative)
        path += c == '\\' ? '/' : c;
    return path;
}

bool make_directories(const std::string& host_directory) {
    if (host_directory.empty() || host::directory_exists(host_directory)) return true;
    std::size_t cut = host_directory.find_last_of('/');
    if (cut != std::string::npos && cut > 0 && !make_directories(host_directory.substr(0, cut)))
        return false;
    host::make_directory(host_directory);
    return host::directory_exists(host_directory);
}

bool write_kit_file(std::string_view directory, std::string_view relative, const void* data,
                    std::size_t size) {
    std::string path = kit_path(directory, relative);
    std::size_t cut = path.find_last_of('/');
    if (cut != std::string::npos && !make_directories(path.substr(0, cut))) return false;
    return host::write_file_atomic(path, data, size);
}

// ---- record book template ----

namespace {

// One entry of the record book, as the template and every universe's copy store it.
struct __attribute__((packed)) RecordTemplateEntry {
    char holder[24];
    char team[15];
    std::int32_t year;
    std::int32_t value;
    char previous_holder[24];
    char previous_team[15];
    std::int32_t previous_year;
    std::int32_t previous_value;
};

static_assert(sizeof(RecordTemplateEntry) == RECORD_BOOK_ENTRY_SIZE);
static_assert(offsetof(RecordTemplateEntry, holder) == 0);
static_assert(offsetof(RecordTemplateEntry, team) == 24);
static_assert(offsetof(RecordTemplateEntry, year) == 39);
static_assert(offsetof(RecordTemplateEntry, value) == 43);
static_assert(offsetof(RecordTemplateEntry, previous_holder) == 47);
static_assert(offsetof(RecordTemplateEntry, previous_team) == 71);
static_assert(offsetof(RecordTemplateEntry, previous_year) == 86);
static_assert(offsetof(RecordTemplateEntry, previous_value) == 90);

// Record values by category (home runs, stolen bases, batting average x 1000, runs batted in,
// hits, walks, strikeouts as a batter, wins, ERA x 100, strikeouts as a pitcher, saves, walks
// allowed, losses): the record and the one it replaced. Lower is better only for the ERA.
struct RecordValues {
    int value, previous;
};
constexpr std::array<RecordValues, 13> SEASON_RECORDS = {{{58, 54},
                                                          {118, 104},
                                                          {409, 397},
                                                          {176, 168},
                                                          {244, 236},
                                                          {162, 151},
                                                          {183, 176},
                                                          {39, 36},
                                                          {118, 131},
                                                          {371, 349},
                                                          {52, 47},
                                                          {276, 261},
                                                          {27, 25}}};
constexpr std::array<RecordValues, 13> CAREER_RECORDS = {{{712, 688},
                                                          {904, 871},
                                                          {358, 351},
                                                          {2188, 2104},
                                                          {4102, 3987},
                                                          {2011, 1944},
                                                          {2457, 2301},
                                                          {487, 466},
                                                          {191, 198},
                                                          {5206, 4870},
                                                          {462, 431},
                                                          {2643, 2512},
                                                          {301, 287}}};

// "FIRST LAST" from the kit's own name lists.
std::string invented_holder(const std::vector<std::vector<std::string>>& lists) {
    const std::vector<std::string>& first = lists[0];
    const std::vector<std::string>& last = lists[2];
    int f = random_below(static_cast<std::uint32_t>(first.size()));
    int l = random_below(static_cast<std::uint32_t>(last.size()));
    std::string holder = first[f] + " " + last[l];
    return holder.substr(0, 23);
}

// One of the kit's own clubs.
const char* invented_team() {
    return kit_teams[random_below(kit_teams.size())].name;
}

void fill_record_entry(RecordTemplateEntry& entry, const RecordValues& values, int first_year,
                       int span, const std::vector<std::vector<std::string>>& lists) {
    std::string previous = invented_holder(lists);
    set_field_text(entry.previous_holder, previous);
    set_field_text(entry.previous_team, invented_team());
    int previous_year = random_below(static_cast<std::uint32_t>(span));
    entry.previous_year = first_year + previous_year;
    entry.previous_value = values.previous;
    std::string holder = invented_holder(lists);
    set_field_text(entry.holder, holder);
    set_field_text(entry.team, invented_team());
    int gap = random_below(30);
    entry.year = entry.previous_year + 3 + gap;
    entry.value = values.value;
}

} // namespace

std::vector<std::uint8_t> record_template_image(std::uint32_t seed) {
    std::vector<std::vector<std::string>> lists = synthesise_name_lists(seed);
    set_random_seed(kit_stage_seed(seed, KitStage::records));
    std::array<RecordTemplateEntry, RECORD_BOOK_ENTRIES> entries{};
    for (int n = 0; n < 13; ++n) {
        // Records set between 1900 and the 1980s: none of them counts as set last season.
        fill_record_entry(entries[n], SEASON_RECORDS[n], 1900, 60, lists);
        fill_record_entry(entries[n + 13], CAREER_RECORDS[n], 1925, 30, lists);
    }
    std::vector<std::uint8_t> image(sizeof(entries));
    std::memcpy(image.data(), entries.data(), sizeof(entries));
    return image;
}

bool write_record_template(const std::string& work_dir, std::uint32_t seed) {
    std::vector<std::uint8_t> image = record_template_image(seed);
    return write_kit_file(work_dir, "records.set", image.data(), image.size());
}

// ---- head-to-head file ----

// Written by the program's own random builder with a seed of its own stage, so the counts
// are the same for a seed and the other files do not depend on them.
bool write_head_to_head_file(const std::string& work_dir, std::uint32_t seed) {
    static_assert(HEAD_TO_HEAD_FILE_SIZE == HHSTATS_FILE_SIZE);
    const std::uint32_t state = random_state();
    set_random_seed(kit_stage_seed(seed, KitStage::head_to_head));
    const bool written = make_directories(kit_path(work_dir, "stats35")) &&
                         build_random_head_to_head_file(kit_path(work_dir, HHSTATS_FILE_NAME));
    set_random_seed(state);
    return written;
}

// ---- system record ----

bool write_system_record(const std::string& work_dir, std::string_view universe_directory) {
    SystemRecord record{};
    set_field_text(record.universe_directory, universe_directory);
    record.exhibition_dh = 1;
    record.injuries_on = 1;
    record.music_on = 1;
    // The three counters of the pre-game options run 0..9 and are shown as 1..10: the middle.
    for (int i = 0; i < 3; ++i)
        record.game_options_21[i] = 4;
    // Every games-of-note criterion on, except the followed team's (no team is followed) and
    // "every game", which would archive the whole season.
    for (int i = 0; i < NOTABLE_GAME_CRITERIA; ++i)
        record.notable_game_criteria[i] = 1;
    record.notable_game_criteria[12] = 0;
    record.notable_game_criteria[13] = 0;
    record.box_score_team = NO_TEAM;
    record.cd_drive_letter = 'D';
    record.intro_shown = 1;
    record.run_state = RUN_STATE_MENU;
    record.config_choice_100 = 1;
    record.config_default_101 = 1;
    record.config_choice_104 = 1;
    record.config_default_105 = 1;
    record.config_choice_106 = 1;
    record.current_team_code = NO_TEAM;
    record.trade_teams[0] = NO_TEAM;
    record.trade_teams[1] = NO_TEAM;
    // Memory the configuration screen compares its choices with: plenty.
    record.memory_amount_111 = 16 * 1024 * 1024;
    record.memory_amount_115 = 16 * 1024 * 1024;
    return write_kit_file(work_dir, "system.35", &record, sizeof(record));
}

} // namespace vellamore
