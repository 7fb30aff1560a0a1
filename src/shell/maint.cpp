// The shell's maintenance operations.
#include "shell/maint.h"

#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "engine/backgame.h"
#include "engine/hhstats.h"
#include "engine/initgame.h"
#include "engine/manager.h"
#include "generic/random.h"
#include "generic/screens2.h"
#include "model/roster.h"
#include "model/stload.h"
#include "model/universe.h"
#include "model/utility.h"
#include "platform/files.h"
#include "season/startnew.h"
#include "shell/launch.h"
#include "shell/menus.h"

namespace vellamore {

namespace {

// Results that name the next screen of the browsing loops.
constexpr int BROWSE_NOTE_LIST_18 = 256;
// The values browse_from switches on. A screen moves the loop on by returning one of them, so they
// must stay distinct from each other and from the results meant to end the loop.
constexpr int BROWSE_NOTE_LIST = 257;
constexpr int BROWSE_BATTING_BOX = 258;
constexpr int BROWSE_PITCHING_BOX = 259;

// Each draw is a statement of its own, so the seven calls of random_below come in the order of the
// lines. Merging them into one expression could leave that order open and give the draws to other
// counters. Fields not drawn here stay zero from the empty braces.
HeadToHeadRecord random_head_to_head_record() {
    HeadToHeadRecord record{};
    const int at_bats = random_below(40);
    record.at_bats = static_cast<std::uint16_t>(15 + at_bats);
    const int hits = random_below(15);
    record.hits = static_cast<std::uint8_t>(3 + hits);
    const int doubles = random_below(5);
    record.doubles = static_cast<std::uint8_t>(doubles);
    const int triples = random_below(3);
    record.triples = static_cast<std::uint8_t>(triples);
    const int home_runs = random_below(3);
    record.home_runs = static_cast<std::uint8_t>(home_runs);
    const int walks = random_below(4);
    record.walks = static_cast<std::uint8_t>(1 + walks);
    const int strikeouts = random_below(5);
    record.strikeouts = static_cast<std::uint8_t>(1 + strikeouts);
    return record;
}

// The whole file in memory, every counter zero; empty when the memory cannot be had.
std::vector<std::uint8_t> zeroed_head_to_head_image() {
    try {
        return std::vector<std::uint8_t>(HHSTATS_FILE_SIZE, 0);
    } catch (const std::bad_alloc&) {
        debug_log("no memory for the head-to-head file");
        // The empty vector is the failure sign: the random builder tests for it, and the writer
        // refuses it by its size.
        return {};
    }
}

bool write_head_to_head_image(std::string_view path, const std::vector<std::uint8_t>& image) {
    // An image of any other length is refused before the file is touched. The empty builder relies
    // on this, since it passes a failed allocation straight on.
    if (image.size() != HHSTATS_FILE_SIZE) return false;
    if (host::write_file_atomic(path, image.data(), image.size())) return true;
    debug_log("cant write the head-to-head file");
    return false;
}

// The box-score screens are run by result until one names no screen of the loop.
int browse_from(int result) {
    // Each result picks the next screen: started with 257, the list runs; if it returns 258 the
    // batting box follows, and a value outside the four cases goes back to the caller.
    for (;;) {
        switch (result) {
        case BROWSE_NOTE_LIST_18: result = run_setup_screen(SCREEN_GAMES_OF_NOTE_18); break;
        case BROWSE_NOTE_LIST: result = run_setup_screen(SCREEN_GAMES_OF_NOTE); break;
        case BROWSE_BATTING_BOX: result = run_setup_screen(SCREEN_BATTING_BOX); break;
        case BROWSE_PITCHING_BOX: result = run_setup_screen(SCREEN_PITCHING_BOX); break;
        default: return result;
        }
    }
}

// Two fresh team records as the game's teams for as long as a browsing loop runs; the game
// pointers are cleared when they go, so nothing is left pointing at freed records.
class BrowsingTeams {
  public:
    BrowsingTeams()
        : home_(std::make_unique<TeamRecord>()), visitors_(std::make_unique<TeamRecord>()) {
        home_team = home_.get();
        visiting_team = visitors_.get();
    }
    ~BrowsingTeams() {
        // Only a pointer that still refers to this object's record is cleared; one set to another
        // team meanwhile is left alone. The destructor body runs before the members are destroyed,
        // so the records still exist here.
        if (home_team == home_.get()) home_team = nullptr;
        if (visiting_team == visitors_.get()) visiting_team = nullptr;
    }
    BrowsingTeams(const BrowsingTeams&) = delete;
    BrowsingTeams& operator=(const BrowsingTeams&) = delete;

    TeamRecord& home() { return *home_; }
    TeamRecord& visitors() { return *visitors_; }

  private:
    std::unique_ptr<TeamRecord> home_;
    std::unique_ptr<TeamRecord> visitors_;
};

} // namespace

bool build_random_head_to_head_file(std::string_view path) {
    std::vector<std::uint8_t> image = zeroed_head_to_head_image();
    if (image.empty()) return false;
    for (std::size_t row = 0; row < static_cast<std::size_t>(RANDOM_HEAD_TO_HEAD_ROWS); ++row) {
        for (std::size_t entry = 0; entry < HHSTATS_ROW_RECORDS; ++entry) {
            const HeadToHeadRecord record = random_head_to_head_record();
            // Row 2, entry 5 starts two row sizes plus five record sizes into the image. The
            // record's bytes go in as they lie in memory, so its layout is the file's layout.
            std::memcpy(image.data() + row * HHSTATS_ROW_SIZE + entry * HHSTATS_RECORD_SIZE,
                        &record, sizeof record);
        }
    }
    return write_head_to_head_image(path, image);
}

bool build_empty_head_to_head_file(std::string_view path) {
    return write_head_to_head_image(path, zeroed_head_to_head_image());
}

int rebuild_team_plan(TeamRecord& team) {
    // The same re-management the take-back of a played game gives a team.
    return remanage_team(team);
}

int browse_games_of_note_boxes() {
    // This must be a named local: a temporary would be destroyed at the end of its statement,
    // clearing the team pointers before the screens run.
    BrowsingTeams teams;
    return browse_from(BROWSE_NOTE_LIST);
}

int browse_game_boxes() {
    if (game_record == nullptr) return MENU_TITLE_SCREEN;
    const std::uint8_t home_code = game_record->home_code;
    const std::uint8_t visiting_code = game_record->visiting_code;
    BrowsingTeams teams;
    copy_cached_team(team_code_slot(home_code), teams.home(), 0);
    copy_cached_team(team_code_slot(visiting_code), teams.visitors(), 0);
    // The copy is made once, before the first screen. It replaces what current_team held and stays
    // after the two browsing records are gone.
    if (current_team != nullptr) copy_team_record(teams.home(), *current_team);
    return browse_from(BROWSE_BATTING_BOX);
}

int probe_day_entry_flags(int& kind, int& flag) {
    if (current_universe == nullptr) return 0;
    const int i = current_universe->current_day;
    if (i >= SCHEDULE_SIZE) return 0;
    // The first league is tested first and wins: if its entry is user-managed and the second
    // league's is a night game, kind becomes 0, not 1.
    if (current_universe->leagues[0].schedule[i].flags & SCHEDULE_USER_MANAGED) {
        kind = 0;
        flag = 0;
    } else if (current_universe->leagues[1].schedule[i].flags & SCHEDULE_NIGHT) {
        kind = 1;
        flag = 0;
    }
    // The result is 0 on every path, so only kind and flag tell the outcome. A caller that must
    // recognise "neither" has to preset kind to something other than 0 or 1.
    return 0;
}

} // namespace vellamore
