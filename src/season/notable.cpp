#include "season/notable.h"

#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

#include "model/boxarch.h"
#include "model/stload.h"
#include "platform/files.h"

namespace vellamore {

namespace {

constexpr int VISITORS = 0;
constexpr int HOME = 1;

// Per-player counters that are kept per opposing hand: the two bytes added.
int both_hands(const std::uint8_t (&counts)[GAME_SLOTS][2], int slot) {
    return counts[slot][0] + counts[slot][1];
}

bool hit_for_cycle(const BoxCounters& box, int slot) {
    const int doubles = both_hands(box.doubles, slot);
    const int triples = both_hands(box.triples, slot);
    const int home_runs = both_hands(box.home_runs, slot);
    return doubles >= 1 && triples >= 1 && home_runs >= 1 &&
           doubles + triples + home_runs < both_hands(box.hits, slot);
}

bool player_feat(const BoxCounters& box, int slot, int criterion) {
    switch (criterion) {
    case NOTABLE_CYCLE:
        return hit_for_cycle(box, slot);
    case NOTABLE_FIVE_HITS:
        return both_hands(box.hits, slot) >= 5;
    case NOTABLE_THREE_HOMERS:
        return both_hands(box.home_runs, slot) >= 3;
    case NOTABLE_FOUR_STEALS:
        return box.stolen_bases[slot] >= 4;
    case NOTABLE_FIVE_RUNS:
        return box.runs[slot] >= 5;
    case NOTABLE_STRIKEOUTS:
        return both_hands(box.strikeouts_pitched, slot) >= 14;
    default:
        return false;
    }
}

// Any player slot of either side, the home side first.
bool any_player_feat(const GameRecord& game, int criterion) {
    for (int side : {HOME, VISITORS}) {
        for (int slot = 0; slot < GAME_SLOTS; ++slot) {
            if (player_feat(game.box[side], slot, criterion)) return true;
        }
    }
    return false;
}

// The side's starter is still its pitcher at the end: nobody relieved him.
bool starter_finished(const GameRecord& game, int side) {
    return game.starting_pitcher[side] == game.current_pitcher[side];
}

// The side's starter held the other side to exactly `hits` hits by himself.
bool held_to_hits(const GameRecord& game, int hits) {
    return (game.hits[HOME] == hits && starter_finished(game, VISITORS)) ||
           (game.hits[VISITORS] == hits && starter_finished(game, HOME));
}

bool extra_inning_shutout(const GameRecord& game) {
    if (game.inning <= 9) return false;
    return (game.runs[HOME] == 0 && starter_finished(game, VISITORS)) ||
           (game.runs[VISITORS] == 0 && starter_finished(game, HOME));
}

bool meets_criterion(const GameRecord& game, int criterion, std::uint8_t followed_team) {
    switch (criterion) {
    case NOTABLE_PINCH_GRAND_SLAM:
        return game.pinch_grand_slam != 0;
    case NOTABLE_NO_HITTER:
        return held_to_hits(game, 0);
    case NOTABLE_ONE_HITTER:
        return held_to_hits(game, 1);
    case NOTABLE_EXTRA_SHUTOUT:
        return extra_inning_shutout(game);
    case NOTABLE_LONG_GAME:
        return game.inning >= 15;
    case NOTABLE_TWENTY_RUNS:
        return game.runs[VISITORS] >= 20 || game.runs[HOME] >= 20;
    case NOTABLE_FOLLOWED_TEAM:
        return followed_team != NO_TEAM &&
               (game.home_code == followed_team || game.visiting_code == followed_team);
    case NOTABLE_EVERY_GAME:
        return true;
    default:
        return any_player_feat(game, criterion);
    }
}

// True when the archive's last whole record is byte for byte the game: a booking that did
// not reach the disk is booked again at the next start, and its game must not be kept twice.
bool archive_ends_with(const std::string& path, std::uint64_t whole, const GameRecord& game) {
    if (whole < GAME_RECORD_SIZE) return false;
    auto last = std::make_unique<GameRecord>();
    if (!host::read_exact_at(path, whole - GAME_RECORD_SIZE, last.get(), GAME_RECORD_SIZE))
        return false;
    return std::memcmp(last.get(), &game, GAME_RECORD_SIZE) == 0;
}

bool resize_archive(const std::string& path, std::uint64_t length) {
    std::error_code error;
    std::filesystem::resize_file(host::host_path(path), length, error);
    return !error;
}

} // namespace

std::int16_t notable_game_category(const GameRecord& game) {
    std::int16_t category = NOTABLE_NONE;
    if (system_record != nullptr) {
        const std::uint8_t followed = system_record->box_score_team;
        for (int criterion = 0; criterion < NOTABLE_GAME_CRITERIA; ++criterion) {
            if (system_record->notable_game_criteria[criterion] == 0) continue;
            if (meets_criterion(game, criterion, followed)) {
                category = static_cast<std::int16_t>(criterion + 1);
                break;
            }
        }
    }
    if (game.kind == GAME_KIND_POSTSEASON) category = NOTABLE_POSTSEASON;
    return category;
}

std::int16_t notable_game_category() {
    return game_record != nullptr ? notable_game_category(*game_record) : NOTABLE_NONE;
}

int check_notable_game() {
    const std::optional<std::string> path = box_archive_path(BOX_ARCHIVE_SPECIAL);
    if (!path) return 0;
    const std::int16_t category = notable_game_category();
    if (category == NOTABLE_NONE) return 0;
    if (!enough_disk_space(GAME_RECORD_SIZE)) return 0;

    // Record n must start at n x the record size, so the archive grows by whole records only.
    // A torn record left at the end by a crash is cut off first.
    const std::uint64_t length = host::file_size(*path).value_or(0);
    const std::uint64_t whole = length - length % GAME_RECORD_SIZE;
    if (whole != length && !resize_archive(*path, whole)) return 0;

    game_record->notable_category = category;
    if (archive_ends_with(*path, whole, *game_record)) return 1;
    if (host::append_file(*path, game_record, GAME_RECORD_SIZE)) return 1;
    if (host::file_size(*path)) resize_archive(*path, whole);
    return 0;
}

} // namespace vellamore
