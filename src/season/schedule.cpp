/*
 * Keeps a league's games in one fixed array sorted by day, with the free slots behind the used
 * ones. Free slots carry a day number above that of a real game, so bisection and day-by-day walks
 * can treat them as later entries. Insertion and removal shift entries to keep the array gapless,
 * and insertion then has the affected day put its day games before its night games. The queries
 * about days, teams and lengths rely on that order and do not check it, so code that writes
 * entries directly must sort them before asking.
 */
#include "season/schedule.h"

#include <algorithm>
#include <iterator>

namespace vellamore {

namespace {

bool entry_unused(const ScheduleEntry& entry) {
    return entry.day == SCHEDULE_UNUSED_DAY;
}

bool is_night(const ScheduleEntry& entry) {
    return (entry.flags & SCHEDULE_NIGHT) != 0;
}

bool has_team(const ScheduleEntry& entry, std::uint8_t team) {
    return entry.home == team || entry.visitor == team;
}

// The index of the day's first entry, or of the first later one (SCHEDULE_SIZE when none).
int first_entry_of_day(const LeagueRecord& league, std::uint16_t day) {
    // The walk below only goes forward, so the search has to return an index no later than the
    // day's first entry.
    int i = schedule_search(league, day);
    while (i < SCHEDULE_SIZE && league.schedule[i].day < day)
        ++i;
    return i;
}

void clear_postseason(LeagueRecord& league) {
    std::fill(std::begin(league.postseason_teams), std::end(league.postseason_teams), NO_TEAM);
    std::fill(std::begin(league.postseason_wins), std::end(league.postseason_wins), 0);
    std::fill(std::begin(league.postseason_losses), std::end(league.postseason_losses), 0);
}

} // namespace

ScheduleEntry& clear_schedule_entry(ScheduleEntry& entry) {
    entry = ScheduleEntry{};
    entry.day = SCHEDULE_UNUSED_DAY;
    entry.visitor = NO_TEAM;
    entry.home = NO_TEAM;
    return entry;
}

void clear_schedule(LeagueRecord& league) {
    // The given league may itself be one of the two current ones; clearing its post-season state
    // twice does no harm.
    if (first_league != nullptr) clear_postseason(*first_league);
    if (second_league != nullptr) clear_postseason(*second_league);
    clear_postseason(league);
    for (ScheduleEntry& entry : league.schedule)
        clear_schedule_entry(entry);
}

// Slots below low are known to be used and slots from high on to be unused, so both bounds meet at
// the first unused slot. A gap among the used entries would make the result meaningless.
int schedule_length(const LeagueRecord& league) {
    // Used entries stand first, so the first unused one is found by bisection.
    int low = 0;
    int high = SCHEDULE_SIZE;
    while (low < high) {
        const int middle = (low + high) / 2;
        if (entry_unused(league.schedule[middle]))
            high = middle;
        else
            low = middle + 1;
    }
    return low;
}

bool insert_game(LeagueRecord& league, const ScheduleEntry& entry) {
    if (entry_unused(entry)) return false;
    // In an empty schedule there is nothing to shift and no other game of the day to order
    // against.
    if (entry_unused(league.schedule[0])) {
        league.schedule[0] = entry;
        return true;
    }
    const int length = schedule_length(league);
    // A full schedule has no slot to move its last entry into.
    if (length >= SCHEDULE_SIZE) return false;

    // The bisection may stop on any entry of the same day, or on the last entry probed when the
    // day is new; the walk after it finds the real place. With days 3, 5, 5, 8 and a new game on
    // day 5, it stops at index 2, the walk ends at index 3, and the day 8 game moves to index 4.
    int low = 0;
    int high = SCHEDULE_SIZE;
    int middle = 0;
    while (low < high) {
        middle = (low + high) / 2;
        const std::uint16_t probed = league.schedule[middle].day;
        if (probed > entry.day)
            high = middle;
        else if (probed < entry.day)
            low = middle + 1;
        else
            break;
    }
    // Behind every entry of the same day.
    while (middle < SCHEDULE_SIZE && entry.day >= league.schedule[middle].day)
        ++middle;

    // Runs from the top down so that each entry is copied before its slot is overwritten. The
    // check for a full schedule guarantees that slot length exists.
    for (int i = length; i > middle; --i)
        league.schedule[i] = league.schedule[i - 1];
    league.schedule[middle] = entry;
    // The new game stands last in its day, so a day game may still have to move ahead of night
    // games.
    order_day_night(league, entry.day);
    return true;
}

// Copies each following entry down until an unused one has been copied, which frees the last used
// slot. Removing index 0 from days 2, 4, 6 gives 4, 6 and an unused slot.
void remove_game(LeagueRecord& league, int index) {
    if (index < 0 || index >= SCHEDULE_SIZE) return;
    int i = index;
    for (;;) {
        if (i == SCHEDULE_SIZE - 1) {
            // Every slot behind the removed one was used: the last becomes free.
            clear_schedule_entry(league.schedule[i]);
            return;
        }
        league.schedule[i] = league.schedule[i + 1];
        ++i;
        // This slot was the source of the copy just made, so when it is unused the slot before it
        // is now unused too.
        if (entry_unused(league.schedule[i])) return;
    }
}

void order_day_night(LeagueRecord& league, std::uint16_t day) {
    // Unused entries are all alike: there is nothing to order among them.
    if (day == SCHEDULE_UNUSED_DAY) return;
    // Skips only the played entries that lead the day; ordering starts at the first unplayed one.
    int s = first_entry_of_day(league, day);
    while (s < SCHEDULE_SIZE && league.schedule[s].day == day &&
           (league.schedule[s].flags & SCHEDULE_PLAYED) != 0)
        ++s;

    int games = 0;
    while (s + games < SCHEDULE_SIZE && league.schedule[s + games].day == day)
        ++games;

    // A bubble sort that swaps only a night game directly followed by a day game, so games of the
    // same sort keep their order. N1 D1 N2 D2 becomes D1 N1 D2 N2 after one pass and D1 D2 N1 N2
    // after the second.
    for (int pass = 0; pass < games; ++pass) {
        for (int k = s; k + 1 < s + games; ++k) {
            if (is_night(league.schedule[k]) && !is_night(league.schedule[k + 1]))
                std::swap(league.schedule[k], league.schedule[k + 1]);
        }
    }
}

// Ordering moves entries only within their day, so the index still stands on that day afterwards
// and can step over it to the next one. The walk ends at the first slot that is unused or has no
// home team.
void order_all_days(LeagueRecord& league) {
    int i = 0;
    while (i < SCHEDULE_SIZE && league.schedule[i].home != NO_TEAM &&
           !entry_unused(league.schedule[i])) {
        const std::uint16_t day = league.schedule[i].day;
        order_day_night(league, day);
        while (i < SCHEDULE_SIZE && league.schedule[i].day == day)
            ++i;
    }
}

// The sort has to be stable because only the day is compared: the day and night order within a day
// is kept as found, not established here.
void sort_schedule(LeagueRecord& league) {
    std::stable_sort(std::begin(league.schedule), std::end(league.schedule),
                     [](const ScheduleEntry& a, const ScheduleEntry& b) { return a.day < b.day; });
}

std::uint8_t doubleheader_status(const LeagueRecord& league, const ScheduleEntry& entry) {
    if (entry.home == NO_TEAM) return DOUBLEHEADER_NO_GAME;
    int i = 0;
    // Walks from the front by day alone; the entry itself is not looked up and need not be in the
    // schedule.
    while (i < SCHEDULE_SIZE && league.schedule[i].day < entry.day)
        ++i;
    int home_games = 0;
    for (; i < SCHEDULE_SIZE && league.schedule[i].day == entry.day; ++i)
        if (league.schedule[i].home == entry.home) ++home_games;
    // Only home games count, so a team that is home once and visitor once that day has no
    // doubleheader. A count of 0, for an entry not in the schedule, falls through to the night
    // flag just as a count of 2 does.
    if (home_games == 1) return DOUBLEHEADER_NONE;
    return is_night(entry) ? DOUBLEHEADER_SECOND : DOUBLEHEADER_FIRST;
}

bool team_plays_on_day(const LeagueRecord& league, std::uint8_t team, int day) {
    // Checked before the narrowing to 16 bits, where -1 would become 65535 and 70000 would become
    // 4464. It also keeps unused slots from matching.
    if (day < 0 || day >= SCHEDULE_UNUSED_DAY) return false;
    const auto d = static_cast<std::uint16_t>(day);
    for (int i = first_entry_of_day(league, d); i < SCHEDULE_SIZE && league.schedule[i].day == d;
         ++i)
        if (has_team(league.schedule[i], team)) return true;
    return false;
}

bool team_busy_on_day(const LeagueRecord& league, std::uint8_t team, int day) {
    return team_plays_on_day(league, team, day);
}

bool teams_meet_on_day(const LeagueRecord& league, int day, std::uint8_t a, std::uint8_t b) {
    if (day < 0 || day >= SCHEDULE_UNUSED_DAY) return false;
    const auto d = static_cast<std::uint16_t>(day);
    for (int i = first_entry_of_day(league, d); i < SCHEDULE_SIZE && league.schedule[i].day == d;
         ++i) {
        const ScheduleEntry& entry = league.schedule[i];
        if ((entry.home == a && entry.visitor == b) || (entry.home == b && entry.visitor == a))
            return true;
    }
    return false;
}

// Counts back until the first day without a game: a team that plays on days 3, 4 and 5 but not on
// day 2 gets 3 for day 6.
int consecutive_game_days(const LeagueRecord& league, std::uint8_t team, int day) {
    int days = 0;
    for (int d = day - 1; d >= 0 && team_plays_on_day(league, team, d); --d)
        ++days;
    return days;
}

std::uint16_t all_star_day() {
    if (first_league == nullptr) return SCHEDULE_UNUSED_DAY;
    // Looks for one All-Star code on either side of the game, and stops at the first slot without
    // a home team.
    for (int i = 0; i < SCHEDULE_SIZE && first_league->schedule[i].home != NO_TEAM; ++i) {
        const ScheduleEntry& entry = first_league->schedule[i];
        if (entry.home == ALL_STAR_FIRST || entry.visitor == ALL_STAR_FIRST) return entry.day;
    }
    return SCHEDULE_UNUSED_DAY;
}

std::uint16_t league_last_day(const LeagueRecord& league) {
    const int length = schedule_length(league);
    return length == 0 ? SCHEDULE_UNUSED_DAY : league.schedule[length - 1].day;
}

std::uint16_t last_scheduled_day() {
    const std::uint16_t first =
        first_league != nullptr ? league_last_day(*first_league) : SCHEDULE_UNUSED_DAY;
    const std::uint16_t second =
        second_league != nullptr ? league_last_day(*second_league) : SCHEDULE_UNUSED_DAY;
    // The unused day is larger than a real day, so it must be ruled out before std::max, which
    // would otherwise pick the empty league. The 0 returned for two empty leagues is also a valid
    // day number.
    if (first == SCHEDULE_UNUSED_DAY && second == SCHEDULE_UNUSED_DAY) return 0;
    if (first == SCHEDULE_UNUSED_DAY) return second;
    if (second == SCHEDULE_UNUSED_DAY) return first;
    return std::max(first, second);
}

bool team_index_in_use(const LeagueRecord& league, int index) {
    if (index < 0 || index >= LEAGUE_TEAMS) return false;
    const int division = index / DIVISION_TEAMS;
    // The remainder is the team's place within its division, whose teams fill the places from the
    // first one up.
    return index - division * DIVISION_TEAMS < league.division_teams[division];
}

} // namespace vellamore
