/*
 * Works out and carries out trades on two team records without touching the screen. Offers are
 * slot numbers, with TEAM_NO_PLAYER for an empty place, and the position of an offer matters
 * because offer i of one side is paired with offer i of the other. The limit check and the
 * execution share pair_moves_players, so they agree on which pairs swap slots and which need new
 * ones. The offers are tidied first, then checked against the limits, then executed.
 */
#include "manager/trades.h"

#include <algorithm>
#include <iterator>
#include <memory>

#include "manager/broster.h"
#include "model/fixed_text.h"
#include "model/player.h"
#include "model/roster.h"
#include "model/stload.h"

namespace vellamore {

namespace {

bool offered(std::uint8_t slot) { return slot != TEAM_NO_PLAYER; }

bool offer_is_pitcher(const TeamRecord& team, std::uint8_t slot) {
    return offered(slot) && team_slot_is_pitcher(team, slot);
}

struct Counts {
    int batters = 0;
    int pitchers = 0;
};

Counts offered_counts(const TeamRecord& team, const std::uint8_t offers[TRADE_OFFERS]) {
    Counts counts;
    for (int i = 0; i < TRADE_OFFERS; ++i) {
        if (!offered(offers[i])) continue;
        if (team_slot_is_pitcher(team, offers[i])) {
            ++counts.pitchers;
        } else {
            ++counts.batters;
        }
    }
    return counts;
}

int free_slots(const TeamRecord& team) {
    int count = 0;
    for (int slot = 0; slot < TEAM_PLAYER_SLOTS; ++slot)
        if (!team_slot_used(team, slot)) ++count;
    return count;
}

// Pair i moves its players into new slots unless both sides offer one of the same kind.
bool pair_moves_players(const TeamRecord& a, const TeamRecord& b, std::uint8_t offer_a, std::uint8_t offer_b) {
    // Two pitchers swap; a pitcher against a batter, or a player against an empty offer, moves. A
    // pair of two empty offers also gives true, but the callers test each offer before acting on
    // it.
    return !(offered(offer_a) && offered(offer_b) && offer_is_pitcher(a, offer_a) == offer_is_pitcher(b, offer_b));
}

const char* side_refusal(const TeamRecord& team, Counts gives, Counts takes) {
    // With 24 batters, giving one and taking two makes 25 and is refused; giving one and taking
    // one stays at 24.
    if (count_position_players(team) - gives.batters + takes.batters > TRADE_MAX_POSITION_PLAYERS)
        return "BATTERS ON ONE TEAM.";
    if (count_pitchers(team) - gives.pitchers + takes.pitchers > TRADE_MAX_PITCHERS) return "PITCHERS ON ONE TEAM.";
    return nullptr;
}

// A player's five records while he changes teams.
struct PlayerBlocks {
    PlayerRecord block[PLAYER_BLOCKS];
};

void swap_player_slots(TeamRecord& a, std::uint8_t slot_a, TeamRecord& b, std::uint8_t slot_b) {
    // All blocks must move together, since a slot number stands for the same player in each of
    // them.
    for (int block = 0; block < PLAYER_BLOCKS; ++block) std::swap(a.players[block][slot_a], b.players[block][slot_b]);
}

// Leaves an "EMPTY" placeholder in the slot and gives the player's five records back.
void take_player_out(TeamRecord& team, std::uint8_t slot, PlayerBlocks& out) {
    for (int block = 0; block < PLAYER_BLOCKS; ++block) {
        // The record is copied out before the slot is cleared, and the placeholder name goes into
        // every block.
        out.block[block] = team.players[block][slot];
        PlayerRecord& left = clear_player_record(team.players[block][slot]);
        set_field_text(left.last_name, PLACEHOLDER_LAST_NAME);
    }
}

void place_player(TeamRecord& team, const PlayerBlocks& records) {
    // Without a free slot the loop ends with nothing stored, which is why the limits must be
    // checked beforehand.
    for (int slot = 0; slot < TEAM_PLAYER_SLOTS; ++slot) {
        if (team_slot_used(team, slot)) continue;
        for (int block = 0; block < PLAYER_BLOCKS; ++block) team.players[block][slot] = records.block[block];
        // The newcomer is listed as a reserve if that list has an empty entry; if not, he still
        // has his slot.
        auto* free_entry = std::find(std::begin(team.reserve_list), std::end(team.reserve_list), TEAM_NO_PLAYER);
        if (free_entry != std::end(team.reserve_list)) *free_entry = static_cast<std::uint8_t>(slot);
        return;
    }
}

} // namespace

void normalise_trade_offers(const TeamRecord& team, std::uint8_t offers[TRADE_OFFERS]) {
    // The second pass leaves the empty offers last because they do not count as pitchers. None,
    // batter 3, pitcher 7 becomes 3, 7, none and then 7, 3, none.
    std::stable_partition(offers, offers + TRADE_OFFERS, [](std::uint8_t s) { return offered(s); });
    std::stable_partition(offers, offers + TRADE_OFFERS, [&team](std::uint8_t s) { return offer_is_pitcher(team, s); });
}

int add_trade_offer(const TeamRecord& team, std::uint8_t offers[TRADE_OFFERS], std::uint8_t slot) {
    if (checked_slot(slot) == TEAM_NO_PLAYER || !team_slot_used(team, slot)) return 0;
    if (std::find(offers, offers + TRADE_OFFERS, slot) != offers + TRADE_OFFERS) return 0;
    auto* free_place = std::find(offers, offers + TRADE_OFFERS, TEAM_NO_PLAYER);
    if (free_place == offers + TRADE_OFFERS) return 0;
    *free_place = slot;
    // Tidying can move the new offer away from the place it was just put in.
    normalise_trade_offers(team, offers);
    return 1;
}

const char* check_trade_limits(const TeamRecord& a, const TeamRecord& b, const std::uint8_t offers_a[TRADE_OFFERS],
                               const std::uint8_t offers_b[TRADE_OFFERS]) {
    const Counts from_a = offered_counts(a, offers_a);
    const Counts from_b = offered_counts(b, offers_b);
    if (const char* refusal = side_refusal(a, from_a, from_b)) return refusal;
    if (const char* refusal = side_refusal(b, from_b, from_a)) return refusal;
    int into_a = 0;
    int into_b = 0;
    for (int i = 0; i < TRADE_OFFERS; ++i) {
        if (!pair_moves_players(a, b, offers_a[i], offers_b[i])) continue;
        if (offered(offers_a[i])) ++into_b;
        if (offered(offers_b[i])) ++into_a;
    }
    // The free slots are counted before anybody leaves, so a slot that a departing player would
    // vacate is not credited.
    if (into_a > free_slots(a) || into_b > free_slots(b)) return "PLAYERS ON ONE TEAM.";
    return nullptr;
}

void execute_trade(TeamRecord& a, TeamRecord& b, const std::uint8_t offers_a[TRADE_OFFERS],
                   const std::uint8_t offers_b[TRADE_OFFERS]) {
    for (int i = 0; i < TRADE_OFFERS; ++i) {
        const std::uint8_t offer_a = checked_slot(offers_a[i]);
        const std::uint8_t offer_b = checked_slot(offers_b[i]);
        if (!pair_moves_players(a, b, offer_a, offer_b)) {
            swap_player_slots(a, offer_a, b, offer_b);
            continue;
        }
        auto leaving_a = std::make_unique<PlayerBlocks>();
        auto leaving_b = std::make_unique<PlayerBlocks>();
        PlayerBlocks& records_a = *leaving_a;
        PlayerBlocks& records_b = *leaving_b;
        // Both players are taken out before either is placed, so in between their records exist in
        // these two holders alone.
        if (offered(offer_a)) take_player_out(a, offer_a, records_a);
        if (offered(offer_b)) {
            take_player_out(b, offer_b, records_b);
            place_player(a, records_b);
        }
        if (offered(offer_a)) place_player(b, records_a);
    }
    stamp_team_code(a);
    stamp_team_code(b);
}

int trade_pair_valid(std::uint8_t code_a, std::uint8_t code_b) {
    const std::uint8_t slot_a = team_code_slot(code_a);
    const std::uint8_t slot_b = team_code_slot(code_b);
    // The 255 tests come first, so cached_team is asked about found slots alone.
    return slot_a != 255 && slot_b != 255 && slot_a != slot_b && cached_team(slot_a) && cached_team(slot_b);
}

} // namespace vellamore
