/*
 * Turns the numbered fields of the player editor's pages into text, typed values and clicks on one
 * PlayerRecord, and stores the edited record in a team. number_entry is the hub: it maps page and
 * field to a storage kind, a byte offset and a digit limit, which typing and the plain display of
 * numbers share. Names, rates, totals and flags have text routines of their own that are asked
 * first. Edits touch only the record passed in until apply_player_edits copies it into the team's
 * blocks. The stat checks are separate calls, and storing does not run them.
 */
#include "editor/playedit.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <initializer_list>
#include <string_view>

#include "generic/msgbox.h"
#include "model/averages.h"
#include "model/fixed_text.h"
#include "model/ratings.h"
#include "model/roster.h"
#include "model/ststrngs.h"
#include "model/team.h"

namespace vellamore {

namespace {

// The tables keep offsets as 16-bit numbers; the cast makes the narrowing from size_t explicit,
// which the braces of NumberEntry require.
constexpr std::uint16_t off(std::size_t offset) { return static_cast<std::uint16_t>(offset); }

constexpr NumberEntry word(std::size_t offset, int digits) {
    return {EntryKind::word, off(offset), static_cast<std::uint8_t>(digits)};
}
constexpr NumberEntry byte(std::size_t offset, int digits) {
    return {EntryKind::byte, off(offset), static_cast<std::uint8_t>(digits)};
}
// The fourth value is the cap: ratings typed through rating_byte, low and high are held to 12,
// while plain byte and word entries are not.
constexpr NumberEntry rating_byte(std::size_t offset) { return {EntryKind::byte, off(offset), 2, true}; }
constexpr NumberEntry low(std::size_t offset) { return {EntryKind::low_nibble, off(offset), 2, true}; }
constexpr NumberEntry high(std::size_t offset) { return {EntryKind::high_nibble, off(offset), 2, true}; }
// A share is typed and shown in thousandths, but the record keeps a count. The base names the
// total that the count is a part of, and store_typed_value does the conversion.
constexpr NumberEntry share(std::size_t offset, int digits, ShareBase base) {
    return {EntryKind::share, off(offset), static_cast<std::uint8_t>(digits), false, base};
}

// Ties a field number to its storage. Field numbers start again on each page, so a number means
// something only together with the table of its page: 14 is runs on batting page 2 but earned runs
// on pitching page 1.
struct TypedField {
    int field;
    NumberEntry entry;
};

// The fields whose entry does not depend on the situation or the positions.
constexpr TypedField HEADER_ENTRIES[] = {
    {3, byte(offsetof(PlayerRecord, display_number), 2)},
    {4, word(offsetof(PlayerRecord, portrait), 3)},
    {5, word(offsetof(PlayerRecord, record_year), 4)},
    {6, byte(offsetof(PlayerRecord, age), 2)},
    {7, byte(offsetof(PlayerRecord, experience), 2)},
};

// Fields 23 to 26 are shares of ground or fly balls, not of all balls in play. Field 23 and 24 use
// the ground ball count that field 22 writes, so a new value in 22 leaves their counts alone but
// changes the share those counts stand for.
constexpr TypedField BATTING_2_ENTRIES[] = {
    {13, word(offsetof(PlayerRecord, games), 4)},
    {14, word(offsetof(PlayerRecord, runs), 4)},
    {15, word(offsetof(PlayerRecord, runs_batted_in), 4)},
    {16, word(offsetof(PlayerRecord, sacrifice_flies), 3)},
    {17, word(offsetof(PlayerRecord, sacrifice_bunts), 3)},
    {18, word(offsetof(PlayerRecord, intentional_walks), 2)},
    {19, word(offsetof(PlayerRecord, hit_by_pitch), 4)},
    {20, word(offsetof(PlayerRecord, stolen_bases), 2)},
    {21, word(offsetof(PlayerRecord, caught_stealing), 2)},
    {22, share(offsetof(PlayerRecord, ground_balls), 3, ShareBase::batting_balls_in_play)},
    {23, share(offsetof(PlayerRecord, ground_balls_pulled), 4, ShareBase::batting_ground_balls)},
    {24, share(offsetof(PlayerRecord, ground_balls_opposite), 4, ShareBase::batting_ground_balls)},
    {25, share(offsetof(PlayerRecord, fly_balls_pulled), 4, ShareBase::batting_fly_balls)},
    {26, share(offsetof(PlayerRecord, fly_balls_opposite), 4, ShareBase::batting_fly_balls)},
    {27, word(offsetof(PlayerRecord, pinch_at_bats), 4)},
    {28, word(offsetof(PlayerRecord, pinch_hits), 4)},
    {29, word(offsetof(PlayerRecord, pinch_home_runs), 4)},
    {30, word(offsetof(PlayerRecord, grounded_into_double_plays), 4)},
    {31, rating_byte(offsetof(PlayerRecord, late_close))},
    {32, rating_byte(offsetof(PlayerRecord, scoring_position))},
    {33, low(offsetof(PlayerRecord, streak_day_night))},
    {34, high(offsetof(PlayerRecord, streak_day_night))},
    {35, low(offsetof(PlayerRecord, home_away_turf_grass))},
    {36, high(offsetof(PlayerRecord, home_away_turf_grass))},
};

// Two bytes hold the four pitch qualities: pitches 1 and 2 are the low and high half of the first
// byte, pitches 3 and 4 those of the second. Fields 21 to 24 follow that order.
constexpr TypedField PITCHING_1_ENTRIES[] = {
    {14, word(offsetof(PlayerRecord, earned_runs), 4)},
    {15, word(offsetof(PlayerRecord, innings_pitched), 4)},
    {16, rating_byte(offsetof(PlayerRecord, endurance))},
    {21, low(offsetof(PlayerRecord, pitch_qualities))},
    {22, high(offsetof(PlayerRecord, pitch_qualities))},
    {23, low(offsetof(PlayerRecord, pitch_qualities) + 1)},
    {24, high(offsetof(PlayerRecord, pitch_qualities) + 1)},
};

// Most paired ratings take the low half first; fields 53 and 54 are the other way round, with the
// high half of control_velocity in 53.
constexpr TypedField PITCHING_2_ENTRIES[] = {
    {13, word(offsetof(PlayerRecord, pitcher_games), 4)},
    {14, word(offsetof(PlayerRecord, wins), 4)},
    {15, word(offsetof(PlayerRecord, losses), 4)},
    {16, word(offsetof(PlayerRecord, complete_games), 3)},
    {17, word(offsetof(PlayerRecord, games_started), 3)},
    {18, word(offsetof(PlayerRecord, shutouts), 2)},
    {19, word(offsetof(PlayerRecord, saves), 2)},
    {20, word(offsetof(PlayerRecord, runs_allowed), 4)},
    {21, word(offsetof(PlayerRecord, wild_pitches), 4)},
    {22, word(offsetof(PlayerRecord, hit_batters), 4)},
    {23, word(offsetof(PlayerRecord, double_plays_induced), 4)},
    {24, share(offsetof(PlayerRecord, ground_balls_induced), 3, ShareBase::pitching_balls_in_play)},
    {25, share(offsetof(PlayerRecord, ground_balls_induced_pulled), 4, ShareBase::pitching_ground_balls)},
    {26, share(offsetof(PlayerRecord, ground_balls_induced_opposite), 4, ShareBase::pitching_ground_balls)},
    {27, share(offsetof(PlayerRecord, fly_balls_induced_pulled), 4, ShareBase::pitching_fly_balls)},
    {28, share(offsetof(PlayerRecord, fly_balls_induced_opposite), 4, ShareBase::pitching_fly_balls)},
    {35, low(offsetof(PlayerRecord, pit_late_close_scoring_position))},
    {36, high(offsetof(PlayerRecord, pit_late_close_scoring_position))},
    {37, low(offsetof(PlayerRecord, pit_streak_day_night))},
    {38, high(offsetof(PlayerRecord, pit_streak_day_night))},
    {39, low(offsetof(PlayerRecord, pit_home_away_turf_grass))},
    {40, high(offsetof(PlayerRecord, pit_home_away_turf_grass))},
    {41, low(offsetof(PlayerRecord, pickoff_release))},
    {42, high(offsetof(PlayerRecord, pickoff_release))},
    {53, high(offsetof(PlayerRecord, control_velocity))},
    {54, low(offsetof(PlayerRecord, control_velocity))},
};

// Each counter is a pair of words, the primary position first and the second position 2 bytes on.
// The catcher's counters are missing here because number_entry decides on them by position.
constexpr TypedField FIELDING_ENTRIES[] = {
    {19, word(offsetof(PlayerRecord, putouts), 4)},
    {20, word(offsetof(PlayerRecord, assists), 4)},
    {21, word(offsetof(PlayerRecord, errors), 4)},
    {22, word(offsetof(PlayerRecord, double_plays), 4)},
    {26, word(offsetof(PlayerRecord, putouts) + 2, 4)},
    {27, word(offsetof(PlayerRecord, assists) + 2, 4)},
    {28, word(offsetof(PlayerRecord, errors) + 2, 4)},
    {29, word(offsetof(PlayerRecord, double_plays) + 2, 4)},
    {33, low(offsetof(PlayerRecord, arm_range))},
    {34, high(offsetof(PlayerRecord, arm_range))},
};

// Batting page 1's counter grid, row by row: vs left at the offset, vs right beside it.
constexpr std::size_t BATTING_GRID[7] = {
    offsetof(PlayerRecord, at_bats),   offsetof(PlayerRecord, hits),
    offsetof(PlayerRecord, doubles),   offsetof(PlayerRecord, triples),
    offsetof(PlayerRecord, home_runs), offsetof(PlayerRecord, strikeouts),
    offsetof(PlayerRecord, walks)};
// Seven rows of three fields, 26 to 46. A total has no storage of its own: batting_1_text adds it
// up, and grid_entry refuses to have it typed.
constexpr int BATTING_GRID_FIRST = 26;
// Pitching page 1's counter grid: totals 34-40, vs left 41-47, vs right 48-54.
constexpr std::size_t PITCHING_GRID[7] = {
    offsetof(PlayerRecord, faced),           offsetof(PlayerRecord, hits_allowed),
    offsetof(PlayerRecord, doubles_allowed), offsetof(PlayerRecord, triples_allowed),
    offsetof(PlayerRecord, home_runs_allowed), offsetof(PlayerRecord, walks_allowed),
    offsetof(PlayerRecord, strikeouts_pitched)};
constexpr int PITCHING_GRID_FIRST = 34;

// The counters of one situation on pages 3, fields 16-22: the first a word array, the others
// byte arrays.
constexpr std::size_t BATTING_SITUATION[7] = {
    offsetof(PlayerRecord, sit_at_bats),   offsetof(PlayerRecord, sit_hits),
    offsetof(PlayerRecord, sit_doubles),   offsetof(PlayerRecord, sit_triples),
    offsetof(PlayerRecord, sit_home_runs), offsetof(PlayerRecord, sit_strikeouts),
    offsetof(PlayerRecord, sit_walks)};
// The rows must stand in the order of the page's fields, and walks come before strikeouts here,
// unlike in the batting table. The first row has to be the word array, since situation_entry
// treats row 0 alone as words.
constexpr std::size_t PITCHING_SITUATION[7] = {
    offsetof(PlayerRecord, sit_faced),              offsetof(PlayerRecord, sit_hits_allowed),
    offsetof(PlayerRecord, sit_doubles_allowed),    offsetof(PlayerRecord, sit_triples_allowed),
    offsetof(PlayerRecord, sit_home_runs_allowed),  offsetof(PlayerRecord, sit_walks_allowed),
    offsetof(PlayerRecord, sit_strikeouts_pitched)};
constexpr int SITUATION_FIRST = 16;

constexpr int CATCHER = 1;
constexpr int POSITION_LAST = 9;         // DH
constexpr int SECOND_POSITION_LAST = 15; // C/FB
// The first pitch stops at 9 because a pitcher must have one; the other three may also go on to
// 10.
constexpr std::uint8_t PITCH_1_LAST = 9;
constexpr std::uint8_t PITCH_OTHER_LAST = 10; // 10: no pitch
// A pitch of type 3 is not kept: pitching_1_text turns it into a slider when it shows the field.
constexpr std::uint8_t NO_NAME_PITCH = 3;
constexpr std::uint8_t SLIDER = 4;
constexpr std::uint8_t QUALITY_MAX = 12;

// The rows follow the order of the page numbers, starting with EDIT_PAGE_BATTING_1, since
// page_index makes the row number by subtracting that page. A new page needs its row at the
// matching place.
const EditPageButtons PAGE_BUTTONS[EDIT_PAGES] = {
    {47, 48, {EDIT_PAGE_PITCHING_1, EDIT_PAGE_FIELDING}, 50, 51, 54,
     {EDIT_PAGE_BATTING_1, EDIT_PAGE_BATTING_2, EDIT_PAGE_BATTING_3}, -1, 57},
    {43, 44, {EDIT_PAGE_PITCHING_1, EDIT_PAGE_FIELDING}, 46, 47, 50,
     {EDIT_PAGE_BATTING_1, EDIT_PAGE_BATTING_2, EDIT_PAGE_BATTING_3}, -1, 53},
    {23, 24, {EDIT_PAGE_PITCHING_1, EDIT_PAGE_FIELDING}, 26, 38, 41,
     {EDIT_PAGE_BATTING_1, EDIT_PAGE_BATTING_2, EDIT_PAGE_BATTING_3}, 27, 44},
    {55, 56, {EDIT_PAGE_BATTING_1, EDIT_PAGE_FIELDING}, 58, 59, 62,
     {EDIT_PAGE_PITCHING_1, EDIT_PAGE_PITCHING_2, EDIT_PAGE_PITCHING_3}, -1, 65},
    {43, 44, {EDIT_PAGE_BATTING_1, EDIT_PAGE_FIELDING}, 46, 47, 50,
     {EDIT_PAGE_PITCHING_1, EDIT_PAGE_PITCHING_2, EDIT_PAGE_PITCHING_3}, -1, 55},
    {23, 24, {EDIT_PAGE_BATTING_1, EDIT_PAGE_FIELDING}, 26, 38, 41,
     {EDIT_PAGE_PITCHING_1, EDIT_PAGE_PITCHING_2, EDIT_PAGE_PITCHING_3}, 27, 44},
    {35, 36, {EDIT_PAGE_BATTING_1, EDIT_PAGE_PITCHING_1}, 38, -1, -1, {0, 0, 0}, -1, 39},
};

// A page outside the range gives the first or last row instead of an index beyond the table.
int page_index(int page) { return std::clamp(page - EDIT_PAGE_BATTING_1, 0, EDIT_PAGES - 1); }

template <std::size_t N>
std::optional<NumberEntry> find_entry(const TypedField (&table)[N], int field) {
    // The first match wins, so a field listed twice in a table would never reach its second entry.
    // A field that is not listed gives no entry, which callers take as not typable.
    for (const TypedField& e : table)
        if (e.field == field) return e.entry;
    return std::nullopt;
}

unsigned char* bytes_of(PlayerRecord& player) { return reinterpret_cast<unsigned char*>(&player); }
const unsigned char* bytes_of(const PlayerRecord& player) {
    return reinterpret_cast<const unsigned char*>(&player);
}

int read_word(const PlayerRecord& player, std::size_t offset) {
    std::uint16_t value = 0;
    // The offset is a byte count into the record, so the word is copied out by bytes; reading
    // through a cast pointer would depend on alignment and break the aliasing rules.
    std::memcpy(&value, bytes_of(player) + offset, sizeof value);
    return value;
}
void write_word(PlayerRecord& player, std::size_t offset, int value) {
    // Values beyond a word stop at 65535; a bare cast would wrap 65536 round to 0.
    const auto stored = static_cast<std::uint16_t>(std::clamp(value, 0, 65535));
    std::memcpy(bytes_of(player) + offset, &stored, sizeof stored);
}

int stored_value(const PlayerRecord& player, const NumberEntry& entry) {
    const unsigned char b = bytes_of(player)[entry.offset];
    switch (entry.kind) {
    case EntryKind::byte: return b;
    case EntryKind::low_nibble: return low_nibble(b);
    case EntryKind::high_nibble: return high_nibble(b);
    case EntryKind::word:
    // For a share this is the raw count. The percentage itself comes from the page's text routine.
    case EntryKind::share: return read_word(player, entry.offset);
    }
    return 0;
}

int share_base(const PlayerRecord& player, ShareBase base) {
    switch (base) {
    case ShareBase::batting_balls_in_play: return bat_balls_in_play(player);
    // The two ground ball bases are counters of the record itself, so they follow whatever was
    // last typed into that field. The other bases are worked out from the record at each call.
    case ShareBase::batting_ground_balls: return player.ground_balls;
    case ShareBase::batting_fly_balls: return bat_fly_balls(player);
    case ShareBase::pitching_balls_in_play: return pit_balls_in_play(player);
    case ShareBase::pitching_ground_balls: return player.ground_balls_induced;
    case ShareBase::pitching_fly_balls: return pit_fly_balls(player);
    case ShareBase::none: return 0;
    }
    return 0;
}

// The situational counter `row` (0..6) of situation i: row 0 is a word array.
NumberEntry situation_entry(const std::size_t (&rows)[7], int row, int situation) {
    const int i = std::clamp(situation, 0, PLAYER_SITUATIONS - 1);
    // The word array advances 2 bytes a situation, the byte arrays 1. In situation 3, row 0 lies 6
    // bytes after its start and row 4 lies 3 bytes after its own.
    if (row == 0) return word(rows[0] + 2 * static_cast<std::size_t>(i), 3);
    return byte(rows[row] + static_cast<std::size_t>(i), 3);
}

std::optional<NumberEntry> grid_entry(const std::size_t (&rows)[7], int first, int field,
                                      bool split_columns_first) {
    // Batting: rows of (total, left, right); pitching: columns of seven rows.
    const int k = field - first;
    if (k < 0 || k >= 21) return std::nullopt;
    // On the batting page field 31 has k = 5, so row 1 and column 2: hits against right-handers.
    // On the pitching page field 43 has k = 9, so row 2 and column 1: doubles allowed to
    // left-handers.
    const int row = split_columns_first ? k % 7 : k / 3;
    const int column = split_columns_first ? k / 7 : k % 3;
    if (column == 0) return std::nullopt; // the total is shown only
    // Column 1 is the word at the offset and column 2 the word after it, because each counter is
    // kept as a pair, left then right.
    return word(rows[row] + 2 * static_cast<std::size_t>(column - 1), 4);
}

char* put(char* out, std::size_t size, std::string_view text) {
    // Cuts a text that is too long and always ends it with a terminator. The size must be at least
    // 1, since size - 1 would wrap for 0; edit_field_text turns a size of 0 away before it gets
    // here.
    const std::size_t n = std::min(text.size(), size - 1);
    std::memcpy(out, text.data(), n);
    out[n] = '\0';
    return out;
}
void put_number(char* out, std::size_t size, int value) {
    char text[FORMAT_TEXT_SIZE];
    // Negative values become 0 first, as the cast to unsigned would turn -1 into a huge number.
    format_number(static_cast<std::uint32_t>(std::max(value, 0)), text);
    put(out, size, text);
}
void put_fixed(char* out, std::size_t size, int value, unsigned decimals) {
    char text[FORMAT_TEXT_SIZE];
    format_fixed(static_cast<std::uint32_t>(std::max(value, 0)), decimals, text);
    put(out, size, text);
}

// The routines of model/ststrngs.h write into the buffer and return its end.
template <typename Format> void put_formatted(char* out, std::size_t size, Format format) {
    // The format routines are given no size, so they write into a local buffer of
    // FORMAT_TEXT_SIZE, and put then cuts the text to the caller's size.
    char text[FORMAT_TEXT_SIZE];
    format(text);
    put(out, size, text);
}

// Pitch n (1..4) of field 17..20 or 21..24.
bool pitch_of(int page, int field, int first, int& pitch) {
    // pitch is set only when the result is true. With first = 17, field 19 is pitch 3.
    if (page != EDIT_PAGE_PITCHING_1 || field < first || field > first + 3) return false;
    pitch = field - first + 1;
    return true;
}

bool header_text(int field, PlayerRecord& player, char* out, std::size_t size) {
    // These fields mean the same on every page, which is why edit_field_text asks here before it
    // looks at the page. The portrait field and field 10 answer with an empty text on purpose:
    // returning false would let them fall through to the number display.
    switch (field) {
    case EDIT_PORTRAIT_FIELD:
    case 10: put(out, size, ""); return true;
    case EDIT_LAST_NAME_FIELD: put(out, size, field_text(player.last_name)); return true;
    case EDIT_FIRST_NAME_FIELD: put(out, size, field_text(player.first_name)); return true;
    case EDIT_BATS_FIELD:
        put_formatted(out, size, [&](char* text) { hand_letter(player_bats(player), text); });
        return true;
    case EDIT_THROWS_FIELD:
        put_formatted(out, size, [&](char* text) { hand_letter(player_throws(player), text); });
        return true;
    case EDIT_POSITION_FIELD:
        put_formatted(out, size, [&](char* text) { position_name(player.position, text); });
        return true;
    case EDIT_SECOND_POSITION_FIELD:
        put_formatted(out, size, [&](char* text) { position_name(player.second_position, text); });
        return true;
    default: return false;
    }
}

void situation_rates(const PlayerRecord& player, int page, int field, int situation, char* out,
                     std::size_t size) {
    const std::size_t i = static_cast<std::size_t>(std::clamp(situation, 0, PLAYER_SITUATIONS - 1));
    const bool batting = page == EDIT_PAGE_BATTING_3;
    const int chances = batting ? player.sit_at_bats[i] : player.sit_faced[i];
    const int hits = batting ? player.sit_hits[i] : player.sit_hits_allowed[i];
    const int doubles = batting ? player.sit_doubles[i] : player.sit_doubles_allowed[i];
    const int triples = batting ? player.sit_triples[i] : player.sit_triples_allowed[i];
    const int homers = batting ? player.sit_home_runs[i] : player.sit_home_runs_allowed[i];
    const int walks = batting ? player.sit_walks[i] : player.sit_walks_allowed[i];
    // Field 13 keeps this plain average; 14 and 15 replace it.
    int value = rate(hits, chances);
    // Every hit is already counted once, so a double adds 1, a triple 2 and a home run 3. Ten hits
    // with 2 doubles, 1 triple and 1 home run make 10 + 2 + 2 + 3 = 17 bases.
    if (field == 14) value = rate(hits + doubles + 2 * triples + 3 * homers, chances);
    if (field == 15) value = rate(hits + walks, chances + walks);
    put_fixed(out, size, value, 3);
}

bool batting_1_text(const PlayerRecord& player, int field, char* out, std::size_t size) {
    if (field >= 13 && field <= 21) {
        // Nine rates in three groups of three. Field 17 is 4 past the first: 4 / 3 = 1 picks the
        // split against left-handers and 4 % 3 = 1 picks slugging.
        const int split = (field - 13) / 3 == 0 ? SPLIT_TOTAL : (field - 13) / 3 == 1 ? SPLIT_VS_LEFT : SPLIT_VS_RIGHT;
        const int kind = (field - 13) % 3;
        const int value = kind == 0   ? bat_average(player, split)
                          : kind == 1 ? bat_slugging(player, split)
                                      : bat_on_base(player, split);
        put_fixed(out, size, value, 3);
        return true;
    }
    const int k = field - BATTING_GRID_FIRST;
    // Only the first field of each grid row is a total and is added up here. The other two return
    // false, and edit_field_text shows them through number_entry.
    if (k >= 0 && k < 21 && k % 3 == 0) {
        const std::size_t offset = BATTING_GRID[k / 3];
        put_number(out, size, read_word(player, offset) + read_word(player, offset + 2));
        return true;
    }
    return false;
}

bool batting_2_text(const PlayerRecord& player, int field, char* out, std::size_t size) {
    // -1 marks a field that is not a percentage, so that a true percentage of 0 is still shown.
    int value = -1;
    switch (field) {
    case 22: value = bat_ground_ball_pct(player); break;
    case 23: value = bat_ground_ball_pull_pct(player); break;
    case 24: value = bat_ground_ball_opposite_pct(player); break;
    case 25: value = bat_fly_ball_pull_pct(player); break;
    case 26: value = bat_fly_ball_opposite_pct(player); break;
    default: break;
    }
    if (value >= 0) {
        put_fixed(out, size, value, 3);
        return true;
    }
    if (field >= 37 && field <= 42) {
        // One bit a month, the lowest for field 37. pitching_2_text reads the same byte from field
        // 29 on, so a month switched on one page changes on the other too.
        put(out, size, (player.month_availability >> (field - 37)) & 1 ? "Y" : "N");
        return true;
    }
    return false;
}

bool pitching_1_text(PlayerRecord& player, int field, char* out, std::size_t size) {
    int pitch = 0;
    if (field == 13) {
        put_fixed(out, size, pit_era(player), 2);
        return true;
    }
    if (field == 15) {
        // The word is shown with one decimal although it is typed as a whole number: number_entry
        // gives this field a plain word entry, and the typed digits go in without conversion.
        put_fixed(out, size, player.innings_pitched, 1);
        return true;
    }
    if (pitch_of(EDIT_PAGE_PITCHING_1, field, 17, pitch)) {
        // Showing the field changes the record, which is why the player is not const here or in
        // edit_field_text. A click that moves a pitch from type 2 to 3 therefore appears as 4 once
        // the field is drawn, and type 3 is skipped.
        if (player_pitch_type(player, pitch) == NO_NAME_PITCH) set_player_pitch_type(player, pitch, SLIDER);
        const std::uint8_t type = player_pitch_type(player, pitch);
        put_formatted(out, size, [type](char* text) { pitch_type_name(type, text); });
        return true;
    }
    // The first pitch always exists, so its quality in field 21 is left to the plain number
    // display. For the other pitches a type above 9 means no pitch, and the quality stays blank.
    if (pitch_of(EDIT_PAGE_PITCHING_1, field, 21, pitch) && pitch > 1) {
        if (player_pitch_type(player, pitch) > PITCH_1_LAST) {
            put(out, size, "");
            return true;
        }
        // A quality above 12 is reset to 1 in the record itself, not just in the text.
        if (player_pitch_quality(player, pitch) > QUALITY_MAX) set_player_pitch_quality(player, pitch, 1);
        put_number(out, size, player_pitch_quality(player, pitch));
        return true;
    }
    if (field >= 25 && field <= 33) {
        const int group = (field - 25) / 3;
        const int split = group == 0 ? SPLIT_TOTAL : group == 1 ? SPLIT_VS_LEFT : SPLIT_VS_RIGHT;
        const int kind = (field - 25) % 3;
        const int value = kind == 0   ? pit_opp_average(player, split)
                          : kind == 1 ? pit_opp_slugging(player, split)
                                      : pit_opp_on_base(player, split);
        put_fixed(out, size, value, 3);
        return true;
    }
    if (field >= PITCHING_GRID_FIRST && field < PITCHING_GRID_FIRST + 7) {
        // The pitching grid runs by columns, so its seven totals stand together in fields 34 to 40
        // and the row is simply the distance from 34.
        const std::size_t offset = PITCHING_GRID[field - PITCHING_GRID_FIRST];
        put_number(out, size, read_word(player, offset) + read_word(player, offset + 2));
        return true;
    }
    return false;
}

bool pitching_2_text(const PlayerRecord& player, int field, char* out, std::size_t size) {
    int value = -1;
    switch (field) {
    case 24: value = pit_ground_ball_pct(player); break;
    case 25: value = pit_ground_ball_pull_pct(player); break;
    case 26: value = pit_ground_ball_opposite_pct(player); break;
    case 27: value = pit_fly_ball_pull_pct(player); break;
    case 28: value = pit_fly_ball_opposite_pct(player); break;
    default: break;
    }
    if (value >= 0) {
        put_fixed(out, size, value, 3);
        return true;
    }
    if (field >= 29 && field <= 34) {
        put(out, size, (player.month_availability >> (field - 29)) & 1 ? "Y" : "N");
        return true;
    }
    return false;
}

bool fielding_text(const PlayerRecord& player, int field, char* out, std::size_t size) {
    const bool primary_catcher = player.position == CATCHER;
    const bool second_catcher = player.second_position == CATCHER;
    switch (field) {
    case 13: put_number(out, size, player.putouts[0] + player.putouts[1]); return true;
    case 14: put_number(out, size, player.assists[0] + player.assists[1]); return true;
    case 15: put_number(out, size, player.errors[0] + player.errors[1]); return true;
    case 16: put_number(out, size, player.double_plays[0] + player.double_plays[1]); return true;
    case 17:
    case 18:
    case 23:
    case 24:
    case 30:
    case 31: {
        // Three columns show the same two counters: 17 and 18 for the total, 23 and 24 for the
        // primary position, 30 and 31 for the second. The total column needs a catcher in either
        // position, the others a catcher in their own; otherwise a dash appears.
        const bool shown = field <= 18 ? primary_catcher || second_catcher
                           : field <= 24 ? primary_catcher
                                         : second_catcher;
        if (!shown) {
            put(out, size, "-");
            return true;
        }
        const bool passed = field == 17 || field == 23 || field == 30;
        put_number(out, size, passed ? player.passed_balls : player.runners_caught);
        return true;
    }
    case 25: put_fixed(out, size, fld_fielding_pct(player, FIELDING_PRIMARY), 3); return true;
    case 32: put_fixed(out, size, fld_fielding_pct(player, FIELDING_SECOND), 3); return true;
    default: return false;
    }
}

int sum_of(std::initializer_list<int> values) {
    int total = 0;
    // The counters are widened to int before they are added, so three words near 65535 do not wrap
    // and a rule cannot pass by overflow.
    for (int v : values) total += v;
    return total;
}

} // namespace

int first_edit_page(const PlayerRecord& player) {
    return player_is_pitcher(player) ? EDIT_PAGE_PITCHING_1 : EDIT_PAGE_BATTING_1;
}

const EditPageButtons& edit_page_buttons(int page) {
    return PAGE_BUTTONS[static_cast<std::size_t>(page_index(page))];
}

// No entry means the field takes no typing: a total, a rate, a name, a flag or an unknown field.
// The player matters only for the catcher's counters and the situation only for the two
// situational pages.
std::optional<NumberEntry> number_entry(int page, int field, const PlayerRecord& player,
                                        int situation) {
    if (field < EDIT_HEADER_FIELDS) return find_entry(HEADER_ENTRIES, field);
    switch (page) {
    case EDIT_PAGE_BATTING_1:
        if (field >= 22 && field <= 25) {
            const std::size_t offset = field <= 23 ? offsetof(PlayerRecord, speed_power)
                                                   : offsetof(PlayerRecord, bunt_contact);
            // Even fields take the low half and odd fields the high half: 22 and 23 share
            // speed_power, 24 and 25 share bunt_contact.
            return field % 2 == 0 ? low(offset) : high(offset);
        }
        return grid_entry(BATTING_GRID, BATTING_GRID_FIRST, field, false);
    case EDIT_PAGE_BATTING_2: return find_entry(BATTING_2_ENTRIES, field);
    case EDIT_PAGE_BATTING_3:
    case EDIT_PAGE_PITCHING_3:
        if (field < SITUATION_FIRST || field >= SITUATION_FIRST + 7) return std::nullopt;
        return situation_entry(page == EDIT_PAGE_BATTING_3 ? BATTING_SITUATION : PITCHING_SITUATION,
                               field - SITUATION_FIRST, situation);
    case EDIT_PAGE_PITCHING_1:
        // The single fields are looked up first; the grid starts at 34, past all of them, so the
        // two cannot collide.
        if (auto entry = find_entry(PITCHING_1_ENTRIES, field)) return entry;
        return grid_entry(PITCHING_GRID, PITCHING_GRID_FIRST, field, true);
    case EDIT_PAGE_PITCHING_2: return find_entry(PITCHING_2_ENTRIES, field);
    case EDIT_PAGE_FIELDING:
        // The catcher's two counters exist once; they are typed in the catcher's column only.
        if (field == 23 || field == 24 || field == 30 || field == 31) {
            // Fields 23 and 24 belong to the primary position's column, 30 and 31 to the second's.
            // A player who catches in neither position gets no entry, matching the dash that
            // fielding_text shows.
            const int position = field <= 24 ? player.position : player.second_position;
            if (position != CATCHER) return std::nullopt;
            return word(field == 23 || field == 30 ? offsetof(PlayerRecord, passed_balls)
                                                   : offsetof(PlayerRecord, runners_caught),
                        4);
        }
        return find_entry(FIELDING_ENTRIES, field);
    default: return std::nullopt;
    }
}

void store_typed_value(PlayerRecord& player, const NumberEntry& entry, int typed) {
    int value = std::max(typed, 0);
    // The cap must come before the switch, because the nibble cases below do no limiting of their
    // own.
    if (entry.cap12) value = std::min(value, 12);
    unsigned char& b = bytes_of(player)[entry.offset];
    switch (entry.kind) {
    case EntryKind::word: write_word(player, entry.offset, value); break;
    // A byte stops at 255, so 300 typed into a three-digit situational field is stored as 255.
    case EntryKind::byte: b = static_cast<unsigned char>(std::min(value, 255)); break;
    case EntryKind::low_nibble: b = with_low_nibble(b, static_cast<std::uint8_t>(value)); break;
    case EntryKind::high_nibble: b = with_high_nibble(b, static_cast<std::uint8_t>(value)); break;
    case EntryKind::share: {
        // Thousandths of the base become a count: 450 typed with 300 balls in play stores 450 *
        // 300 / 1000 = 135. The division cuts off, so 333 of 100 stores 33. With a base of 0 the
        // count is 0 whatever is typed.
        const long long count =
            static_cast<long long>(value) * share_base(player, entry.base) / 1000;
        write_word(player, entry.offset, static_cast<int>(std::min(count, 65535LL)));
        break;
    }
    }
}

int type_into_field(PlayerRecord& player, int page, int field, int situation, char* entry_buffer,
                    int key) {
    if (field == EDIT_LAST_NAME_FIELD || field == EDIT_FIRST_NAME_FIELD) {
        // A name is edited in a copy and written back only when the key was accepted, so a refused
        // key leaves the record untouched.
        char name[16] = {};
        if (field == EDIT_LAST_NAME_FIELD) {
            put(name, sizeof name, field_text(player.last_name));
            if (edit_text_key(name, key, EDIT_LAST_NAME_MAX) == 0) return 0;
            set_field_text(player.last_name, name);
        } else {
            put(name, sizeof name, field_text(player.first_name));
            if (edit_text_key(name, key, EDIT_FIRST_NAME_MAX) == 0) return 0;
            set_field_text(player.first_name, name);
        }
        return 1;
    }
    const std::optional<NumberEntry> entry = number_entry(page, field, player, situation);
    if (!entry) return 0;
    // The digits typed so far live in the caller's buffer between keys, and each accepted key
    // stores the whole number again: typing 1, 2, 5 stores 1, then 12, then 125.
    if (edit_number_key(entry_buffer, key, entry->digits) == 0) return 0;
    // An emptied buffer leaves the last stored value in place instead of writing 0.
    if (entry_buffer[0] != '\0') store_typed_value(player, *entry, parse_number(entry_buffer));
    return 1;
}

// True means the field takes clicks, even when nothing changed, as with the positions on a
// pitching page. False leaves the click to the caller.
bool click_player_field(PlayerRecord& player, int page, int field) {
    switch (field) {
    case EDIT_PORTRAIT_FIELD:
        player.portrait = player.portrait >= PORTRAIT_MAX ? 0 : static_cast<std::uint16_t>(player.portrait + 1);
        return true;
    case EDIT_BATS_FIELD: {
        const int bats = player_bats(player) + 1;
        set_player_bats(player, static_cast<std::uint8_t>(bats > 2 ? 0 : bats));
        return true;
    }
    case EDIT_THROWS_FIELD: set_player_throws(player, player_throws(player) == 0 ? 1 : 0); return true;
    case EDIT_POSITION_FIELD:
    case EDIT_SECOND_POSITION_FIELD: {
        if (is_pitching_page(page)) return true; // shown, without action
        std::uint8_t& position =
            field == EDIT_POSITION_FIELD ? player.position : player.second_position;
        const int last = field == EDIT_POSITION_FIELD ? POSITION_LAST : SECOND_POSITION_LAST;
        // Position 0 stays 0. Others go round without passing through it: 9 returns to 1 for the
        // primary position, 15 to 1 for the second.
        if (position != 0) position = static_cast<std::uint8_t>(position >= last ? 1 : position + 1);
        return true;
    }
    default: break;
    }
    int pitch = 0;
    if (pitch_of(page, field, 17, pitch)) {
        const std::uint8_t last = pitch == 1 ? PITCH_1_LAST : PITCH_OTHER_LAST;
        const std::uint8_t type = player_pitch_type(player, pitch);
        // The list of types starts at 0 and wraps after 9 for the first pitch, after 10 for the
        // others.
        set_player_pitch_type(player, pitch, static_cast<std::uint8_t>(type >= last ? 0 : type + 1));
        return true;
    }
    // -1 marks pages without month flags. Field 39 on batting page 2 and field 31 on pitching page
    // 2 both flip bit 2 of the same byte.
    const int first_flag = page == EDIT_PAGE_BATTING_2 ? 37 : page == EDIT_PAGE_PITCHING_2 ? 29 : -1;
    if (first_flag >= 0 && field >= first_flag && field < first_flag + 6) {
        player.month_availability ^= static_cast<std::uint8_t>(1u << (field - first_flag));
        return true;
    }
    return false;
}

// Text is sought in three stages: the header fields, the page's own routine, then the stored
// number. The order matters for shares, whose plain number would be the count and not the
// percentage. A field that no stage knows stays empty.
void edit_field_text(int page, int field, PlayerRecord& player, int situation, char* out,
                     std::size_t size) {
    if (size == 0) return;
    out[0] = '\0';
    if (header_text(field, player, out, size)) return;
    bool done = false;
    switch (page) {
    case EDIT_PAGE_BATTING_1: done = batting_1_text(player, field, out, size); break;
    case EDIT_PAGE_BATTING_2: done = batting_2_text(player, field, out, size); break;
    case EDIT_PAGE_BATTING_3:
    case EDIT_PAGE_PITCHING_3:
        if (field >= 13 && field <= 15) {
            situation_rates(player, page, field, situation, out, size);
            done = true;
        }
        break;
    case EDIT_PAGE_PITCHING_1: done = pitching_1_text(player, field, out, size); break;
    case EDIT_PAGE_PITCHING_2: done = pitching_2_text(player, field, out, size); break;
    case EDIT_PAGE_FIELDING: done = fielding_text(player, field, out, size); break;
    default: break;
    }
    if (done) return;
    if (const std::optional<NumberEntry> entry = number_entry(page, field, player, situation))
        put_number(out, size, stored_value(player, *entry));
}

// Gives the number of the first rule broken, which is also the row in rule_lines. Side 0 is
// against left-handers and side 1 against right-handers, so each kind of rule takes two numbers.
// Later faults show up only when the earlier ones are gone.
int first_broken_rule(const PlayerRecord& p) {
    if (p.last_name[0] == '\0') return 1;
    for (int side = 0; side < 2; ++side) {
        const std::size_t s = static_cast<std::size_t>(side);
        // Doubles, triples and home runs are hits themselves, so they cannot outnumber them. Ten
        // hits against right-handers with 6 doubles, 2 triples and 3 home runs add up to 11 and
        // break rule 3.
        if (p.hits[s] < sum_of({p.doubles[s], p.triples[s], p.home_runs[s]})) return 2 + side;
    }
    for (int side = 0; side < 2; ++side) {
        const std::size_t s = static_cast<std::size_t>(side);
        // A strikeout and a hit each use up an at bat. Walks are left out here but counted in the
        // rule for batters faced below.
        if (p.at_bats[s] < sum_of({p.hits[s], p.strikeouts[s]})) return 4 + side;
    }
    for (int side = 0; side < 2; ++side) {
        const std::size_t s = static_cast<std::size_t>(side);
        if (p.hits_allowed[s] <
            sum_of({p.doubles_allowed[s], p.triples_allowed[s], p.home_runs_allowed[s]}))
            return 6 + side;
    }
    for (int side = 0; side < 2; ++side) {
        const std::size_t s = static_cast<std::size_t>(side);
        if (p.faced[s] < sum_of({p.strikeouts_pitched[s], p.hits_allowed[s], p.walks_allowed[s]}))
            return 8 + side;
    }
    return RULE_PASSED;
}

int first_broken_situation_rule(const PlayerRecord& p, int situation) {
    if (p.last_name[0] == '\0') return 1;
    const std::size_t i = static_cast<std::size_t>(std::clamp(situation, 0, PLAYER_SITUATIONS - 1));
    if (p.sit_hits[i] < sum_of({p.sit_doubles[i], p.sit_triples[i], p.sit_home_runs[i]}))
        return RULE_SITUATION_HITS;
    return RULE_PASSED;
}

const RuleLines& rule_lines(int rule) {
    static constexpr const char* IMPOSSIBLE = "THE PLAYER HAS AN IMPOSSIBLE";
    static constexpr const char* ALLOWED = "THE PLAYER HAS ALLOWED AN IMPOSSIBLE";
    static constexpr const char* FACED = "THE PLAYER HAS FACED AN IMPOSSIBLE";
    static constexpr const char* CHANGE = "HIS STATS MUST BE CHANGED.";
    static const RuleLines LINES[] = {
        {"", "", ""},
        {"", "Players must have last names.", ""},
        {IMPOSSIBLE, "NUMBER OF HITS VERSUS LEFTIES.", CHANGE},
        {IMPOSSIBLE, "NUMBER OF HITS VERSUS RIGHTIES.", CHANGE},
        {IMPOSSIBLE, "NUMBER OF AT BATS VERSUS LEFTIES.", CHANGE},
        {IMPOSSIBLE, "NUMBER OF AT BATS VERSUS RIGHTIES.", CHANGE},
        {ALLOWED, "NUMBER OF HITS VERSUS LEFTIES.", CHANGE},
        {ALLOWED, "NUMBER OF HITS VERSUS RIGHTIES.", CHANGE},
        {FACED, "NUMBER OF LEFTY BATTERS.", CHANGE},
        {FACED, "NUMBER OF RIGHTY BATTERS.", CHANGE},
        {IMPOSSIBLE, "NUMBER OF HITS VERSUS LEFTIES.", CHANGE},
    };
    // The row is the rule number, so the table's order must follow the numbers the checks return,
    // with RULE_SITUATION_HITS as the last row. A number outside the table is pulled to its
    // nearest end.
    return LINES[std::clamp(rule, 0, RULE_SITUATION_HITS)];
}

namespace {
// Gives 1 for a passed check and 0 after telling the user, the same convention both validate
// functions pass on.
int show_broken_rule(int rule) {
    if (rule == RULE_PASSED) return 1;
    const RuleLines& lines = rule_lines(rule);
    show_message(lines.line1, lines.line2, lines.line3, 1);
    return 0;
}
} // namespace

int validate_player_stats(const PlayerRecord& player) {
    return show_broken_rule(first_broken_rule(player));
}

int validate_situational_hits(const PlayerRecord& player, int situation) {
    return show_broken_rule(first_broken_situation_rule(player, situation));
}

// Writes the whole edited record to the historical block, and to the playing block as well unless
// gm_mode is set. The other blocks receive only what copy_player_identity carries over and keep
// their own figures. In gm_mode that holds for the playing block too, so edited stats do not reach
// it.
void store_edited_player(TeamRecord& team, int slot, const PlayerRecord& edited, bool gm_mode) {
    if (slot < 0 || slot >= TEAM_PLAYER_SLOTS) return;
    const std::size_t s = static_cast<std::size_t>(slot);
    if (!gm_mode) team.players[PLAYER_BLOCK_PLAYING][s] = edited;
    team.players[PLAYER_BLOCK_HISTORICAL][s] = edited;
    PlayerRecord source = edited;
    for (int block : {PLAYER_BLOCK_CAREER, PLAYER_BLOCK_SIMULATED, PLAYER_BLOCK_PLAYING,
                      PLAYER_BLOCK_RATINGS})
        copy_player_identity(source, team.players[block][s]);
}

void purge_reserve_placeholders(TeamRecord& team) {
    for (int slot = 0; slot < TEAM_PLAYER_SLOTS; ++slot) {
        const std::size_t s = static_cast<std::size_t>(slot);
        // The historical block alone decides whether a slot holds a placeholder, but the last name
        // is then emptied in all blocks so that they agree. Placeholders that are not on the
        // reserve list are kept.
        if (!player_is_placeholder(team.players[PLAYER_BLOCK_HISTORICAL][s])) continue;
        const std::uint8_t* reserve = team.reserve_list;
        if (std::find(reserve, reserve + sizeof team.reserve_list, slot) == reserve + sizeof team.reserve_list)
            continue;
        for (int block = 0; block < PLAYER_BLOCKS; ++block) team.players[block][s].last_name[0] = '\0';
    }
}

void apply_player_edits(TeamRecord& team, int slot, PlayerRecord& edited, bool recalculate,
                        bool gm_mode) {
    // Ratings are computed before storing, since the blocks receive copies and would miss a later
    // change. This also alters the caller's record. The purge comes last so that it sees the slot
    // as it was just stored.
    if (recalculate) compute_player_ratings(edited);
    store_edited_player(team, slot, edited, gm_mode);
    purge_reserve_placeholders(team);
}

int list_pickable_players(const TeamRecord& team, std::array<std::uint8_t, 40>& slots) {
    // The present players are packed at the front in slot order, and the rest of the array keeps
    // PICK_NONE as its end mark. With players in slots 0, 2 and 5 the list starts 0, 2, 5 and the
    // count is 3.
    slots.fill(PICK_NONE);
    int count = 0;
    for (int slot = 0; slot < TEAM_PLAYER_SLOTS; ++slot)
        if (player_present(team.players[PLAYER_BLOCK_HISTORICAL][static_cast<std::size_t>(slot)]))
            slots[static_cast<std::size_t>(count++)] = static_cast<std::uint8_t>(slot);
    return count;
}

int index_in_pick_list(const std::uint8_t* list, int count, std::uint8_t slot) {
    for (int i = 0; i < count; ++i)
        if (list[i] == slot) return i;
    return -1;
}

int first_row_showing(int index, int visible) {
    // Scrolls down from the top just far enough, so an entry beyond the first screen lands on the
    // last visible row: index 12 with 10 rows visible gives 3, showing 3 to 12. An index of -1, as
    // index_in_pick_list gives for a missing slot, leaves the list at the top.
    int first = 0;
    while (index >= first + visible) ++first;
    return first;
}

} // namespace vellamore
