// The rules of the player editor, apart from its screens: which field of which page takes what
// typing, what each field shows, the clicks that step a value, the consistency rules a record
// must pass before it is stored, the storing into a team's five blocks, the removal of
// placeholders on the reserve list, and the lists of the pick-a-player screen.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "model/player.h"

namespace vellamore {

struct TeamRecord;

// The page codes: a page's run callback leaves its screen with the code of the page to show
// next. Inside the editor 257 always means batting page 1.
constexpr int EDIT_PAGE_BATTING_1 = 257;
constexpr int EDIT_PAGE_BATTING_2 = 258;
constexpr int EDIT_PAGE_BATTING_3 = 259;
constexpr int EDIT_PAGE_PITCHING_1 = 260;
constexpr int EDIT_PAGE_PITCHING_2 = 261;
constexpr int EDIT_PAGE_PITCHING_3 = 262;
constexpr int EDIT_PAGE_FIELDING = 263;
constexpr int EDIT_PAGES = 7;

inline bool is_edit_page(int code) { return code >= EDIT_PAGE_BATTING_1 && code <= EDIT_PAGE_FIELDING; }
inline bool is_situation_page(int code) {
    return code == EDIT_PAGE_BATTING_3 || code == EDIT_PAGE_PITCHING_3;
}
inline bool is_pitching_page(int code) {
    return code >= EDIT_PAGE_PITCHING_1 && code <= EDIT_PAGE_PITCHING_3;
}

// A pitcher opens on pitching page 1, every other player on batting page 1.
int first_edit_page(const PlayerRecord& player);

// The header fields every page shares.
constexpr int EDIT_PORTRAIT_FIELD = 0;
constexpr int EDIT_LAST_NAME_FIELD = 1;
constexpr int EDIT_FIRST_NAME_FIELD = 2;
constexpr int EDIT_BATS_FIELD = 8;
constexpr int EDIT_THROWS_FIELD = 9;
constexpr int EDIT_POSITION_FIELD = 11;
constexpr int EDIT_SECOND_POSITION_FIELD = 12;
constexpr int EDIT_HEADER_FIELDS = 13;
constexpr std::size_t EDIT_LAST_NAME_MAX = 12;
constexpr std::size_t EDIT_FIRST_NAME_MAX = 8;

// The buttons of a page: DONE, the two other page kinds, RESTORE; the three rating-mode
// buttons and the three tabs (none on the fielding page), the situation buttons of pages 3.
struct EditPageButtons {
    int done;
    int first_other;  // the two buttons to the other kinds of page
    int other_codes[2];
    int restore;
    int first_mode;   // -1: none
    int first_tab;    // -1: none
    int tab_codes[3];
    int first_situation; // -1: none
    int field_count;
};
const EditPageButtons& edit_page_buttons(int page);

// Where a typed number goes and how it is kept in range.
enum class EntryKind : std::uint8_t { word, byte, low_nibble, high_nibble, share };
// The count a typed share (per 1000) is taken of.
enum class ShareBase : std::uint8_t {
    none,
    batting_balls_in_play,
    batting_ground_balls,
    batting_fly_balls,
    pitching_balls_in_play,
    pitching_ground_balls,
    pitching_fly_balls,
};
struct NumberEntry {
    EntryKind kind;
    std::uint16_t offset; // the byte or word in the record
    std::uint8_t digits;  // at most this many digits are typed
    bool cap12 = false;   // values above 12 are stored as 12
    ShareBase base = ShareBase::none;
};

// The numeric entry of a field of a page, or none (text fields, shown-only fields, buttons;
// the catcher's counters in the column of a position that is not the catcher). situation is
// the one shown on pages 3 (0..10).
std::optional<NumberEntry> number_entry(int page, int field, const PlayerRecord& player,
                                        int situation);

// Stores a typed value as its entry keeps it: words as typed (shares stop at 65535), bytes
// stop at 255, cap-12 fields stop at 12; a nibble leaves the other nibble of its byte alone.
void store_typed_value(PlayerRecord& player, const NumberEntry& entry, int typed);

// One key typed into a field: the two names take it as a name key, numeric fields into the
// entry buffer (at least 10 bytes) and, when the buffer changed and is not empty, into the
// record at once. Returns 1 when the record or the buffer changed.
int type_into_field(PlayerRecord& player, int page, int field, int situation, char* entry_buffer,
                    int key);

// A click on a field that acts at once: the portrait steps on, bats cycle, throws toggle, the
// positions step on (batting and fielding pages), the pitch types step, the month flags
// toggle. true when the field is one of these (the record may be unchanged, as for a pitcher's
// position).
bool click_player_field(PlayerRecord& player, int page, int field);

// The text a data field of a page shows (empty for buttons and for field 10). Drawing a pitch
// type of code 3 makes it 4 (shown "SLIDER"), and drawing the quality of pitch 2, 3 or 4 of a
// real pitch above 12 makes it 1: the working copy changes as it is shown.
void edit_field_text(int page, int field, PlayerRecord& player, int situation, char* out,
                     std::size_t size);

// ---- consistency ----

struct RuleLines {
    const char* line1;
    const char* line2;
    const char* line3;
};
constexpr int RULE_PASSED = 0;
constexpr int RULE_SITUATION_HITS = 10;
// The first of the nine rules the record breaks (1..9), or RULE_PASSED. Sums in full integers.
int first_broken_rule(const PlayerRecord& player);
// Batting page 3: the last name, then the shown situation's hits against its extra-base hits
// (RULE_SITUATION_HITS); the season statistics and the other situations are not checked.
int first_broken_situation_rule(const PlayerRecord& player, int situation);
const RuleLines& rule_lines(int rule);

// The checks of DONE: 1 when the record passes, else 0 after the failed rule's lines were
// shown in a message box that waits for a key.
int validate_player_stats(const PlayerRecord& player);
int validate_situational_hits(const PlayerRecord& player, int situation);

// ---- storing ----

// The edited record into the team's five blocks at the slot: whole into block 4 outside the
// general-manager mode, whole into block 0, then its identity and ratings into blocks 2, 1, 4
// and 3, whose statistics stay.
void store_edited_player(TeamRecord& team, int slot, const PlayerRecord& edited, bool gm_mode);
// Empties, in all five blocks, every "EMPTY" placeholder whose slot is on the reserve list.
void purge_reserve_placeholders(TeamRecord& team);
// What DONE does with a record that passed its check: the nine ratings recomputed from its
// statistics when asked for (the edited record changes too), the record stored, placeholders
// on the reserve list purged.
void apply_player_edits(TeamRecord& team, int slot, PlayerRecord& edited, bool recalculate,
                        bool gm_mode);

// ---- the pick-a-player lists ----

constexpr std::uint8_t PICK_NONE = 255;
// The slots 0..39 holding a player (block 0 last name set; placeholders too), in slot order,
// PICK_NONE after them; returns their number.
int list_pickable_players(const TeamRecord& team, std::array<std::uint8_t, 40>& slots);
// The index of the team slot in the list, or -1.
int index_in_pick_list(const std::uint8_t* list, int count, std::uint8_t slot);
// The first visible row that shows row `index` among `visible` rows, scrolled down one row at
// a time from row 0.
int first_row_showing(int index, int visible);

} // namespace vellamore
