// The scoring-play log: one entry per play of the half-inning, written into the slot at the
// kept count. A half-inning that scores keeps its slot (the half-inning loop raises the kept
// count); one that does not leaves the count and the next half-inning overwrites the slot.
#include "engine/playlog.h"

#include "engine/initgame.h"

namespace vellamore {

int plays_this_half = 0;

void clear_log_runner_bytes(GameRecord& game) {
    const int kept = game.log_kept_count;
    if (kept >= PLAY_LOG_HALF_INNINGS) return;
    for (int i = 0; i < PLAY_LOG_PLAYS; ++i) {
        PlayLogEntry entry = game.play_log[kept][i];
        for (int j = 0; j < 3; ++j) entry.runners[j] = PLAY_LOG_EMPTY_BASE;
        game.play_log[kept][i] = entry;
    }
}

namespace {

// The runner bytes the next entry starts from: each runner who ended the play on a base
// stands on that base, and so does the batter when he reached first, second or third.
void carry_runners(const PlayLogEntry& entry, PlayLogEntry& next, int batter_slot,
                   std::uint32_t advance) {
    for (int j = 0; j < 3; ++j) next.runners[j] = PLAY_LOG_EMPTY_BASE;
    for (int j = 0; j < 3; ++j) {
        const std::uint8_t runner = entry.runners[j];
        if (play_base_empty(runner)) continue;
        const int base = j + play_runner_advance(runner);
        if (base < 3) next.runners[base] = static_cast<std::uint8_t>(play_runner_slot(runner));
    }
    const std::uint32_t batter_base = advance >> 9;
    if (batter_base >= 1 && batter_base <= 3)
        next.runners[batter_base - 1] = static_cast<std::uint8_t>(batter_slot & 0x3f);
}

} // namespace

void log_play(GameRecord& game, int& plays, int batter_slot, int pitcher_slot, int code,
              std::uint32_t advance) {
    const int kept = game.log_kept_count;
    if (plays < 0 || plays >= PLAY_LOG_PLAYS || kept >= PLAY_LOG_HALF_INNINGS) return;
    if (plays == 0) game.log_innings[kept] = game.inning;

    PlayLogEntry entry = game.play_log[kept][plays];
    entry.side_and_pitcher =
        static_cast<std::uint8_t>((game.side_at_bat & 1) | (pitcher_slot & 0x7f) << 1);
    entry.outs_and_batter =
        static_cast<std::uint8_t>((game.outs & 3) | (batter_slot & 0x3f) << 2);
    entry.code = static_cast<std::uint8_t>(code);
    for (int j = 0; j < 3; ++j) {
        const std::uint8_t runner = entry.runners[j];
        if (play_base_empty(runner)) continue;
        entry.runners[j] =
            static_cast<std::uint8_t>((runner & 0x3f) | ((advance >> (3 * j)) & 3) << 6);
    }
    game.play_log[kept][plays] = entry;

    ++plays;
    if (plays < PLAY_LOG_PLAYS) {
        PlayLogEntry next = game.play_log[kept][plays];
        carry_runners(entry, next, batter_slot, advance);
        game.play_log[kept][plays] = next;
    }
}

void log_play(int code, std::uint32_t advance, int batter_slot, int pitcher_slot) {
    if (game_record == nullptr) return;
    log_play(*game_record, plays_this_half, batter_slot, pitcher_slot, code, advance);
}

} // namespace vellamore
