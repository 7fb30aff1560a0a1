// The player card: a popup over the screen that opens it, with the player's portrait, his
// identity line and one page of his statistics from the block the user views (F2-F4). Three
// batter pages (screens 101-103), three pitcher pages (104-106) and the fielding page (71);
// show_player_card opens the card on the batter or pitcher side and moves between the pages
// until the user leaves with DONE or a menu choice.
#pragma once

#include <cstdint>

#include "model/player.h"
#include "model/team.h"

namespace vellamore {

// The overlay image the callers pass as the card's base (batter page 1).
constexpr std::uint8_t CARD_IMAGE_BASE = 72;

// Page codes: the results of the card's pages.
constexpr int CARD_LEAVE = 256;
constexpr int CARD_BATTER_1 = 257;
constexpr int CARD_BATTER_2 = 258;
constexpr int CARD_BATTER_3 = 259;
constexpr int CARD_PITCHER_1 = 260;
constexpr int CARD_PITCHER_2 = 261;
constexpr int CARD_PITCHER_3 = 262;
constexpr int CARD_FIELDING = 263;

// The situations of the third pages (0..13), kept from one card to the next.
extern std::int32_t card_situation;
extern std::int32_t card_pitching_situation;

// Opens the card of the slot's player: RESULT_STAY (0x4000) when the user closed it with DONE
// (the caller redraws from its background buffer), else the menu code chosen inside it. The
// team is the caller's: page 1 of a pitcher repairs unnamed pitch types in it. A slot outside
// 0..39 opens nothing. stats_view_mode is given back as it was.
int show_player_card(TeamRecord& team, int slot, std::uint8_t image_base);

// The overlay image of a page code (the base plus the page's offset, as a byte).
std::uint8_t card_page_image(int code, std::uint8_t image_base);

// A page's texts without drawing: the text field `field` of the page `screen` (101-106, 71)
// shows for the record (header fields 0-11 included). Used by the pages and by tests.
void card_field_text(int screen, PlayerRecord& record, int field, char* text);

// Count x in situation k (0..13) of a batter or pitcher: the stored situation, or for 11..13
// the total of both sides minus stored situation k - 3, stopping at 0.
struct SituationLine {
    std::uint32_t ab_or_faced, hits, doubles, triples, home_runs, walks, strikeouts;
};
SituationLine batting_situation_line(const PlayerRecord& record, int situation);
SituationLine pitching_situation_line(const PlayerRecord& record, int situation);

// Puts the seven pages under their screen numbers.
void register_card_screens();

} // namespace vellamore
