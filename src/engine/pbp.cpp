// "How they scored": the play-by-play of the scoring half-innings from the scoring-play log.
#include "engine/pbp.h"

#include <array>
#include <ostream>
#include <string_view>

#include "engine/playhalf.h"
#include "engine/playlog.h"
#include "model/fixed_text.h"
#include "model/ststrngs.h"
#include "model/stload.h"

namespace vellamore {

namespace {

// ---- phrases ----

constexpr std::string_view HEADING = "HOW THEY SCORED...";
constexpr std::string_view TOP_OF = "Top of the ";
constexpr std::string_view BOTTOM_OF = "Bottom of the ";
constexpr std::string_view PITCHING_WITH = " pitching with ";
// Indexed by the outs before the play, 0 to 2, so write_play caps the index at 2.
constexpr std::array<std::string_view, 3> OUTS_BEFORE = {"no outs,", "one out,", "two outs,"};
constexpr std::string_view PITCHING = " pitching,";

// Codes 0..11.
constexpr std::array<std::string_view, 12> RUNNER_AND_BUNT_PHRASES = {
    " balks",
    " throws the ball away",
    " picks off ",
    " steals 3rd.",
    " is caught stealing.",
    " steals 2nd.",
    "Passed ball,",
    " throws a wild pitch",
    " sacrifices",
    " executes the squeeze play",
    " is thrown out on a squeeze play.",
    " strikes out",
};
// Codes 12..15.
constexpr std::array<std::string_view, 4> SINGLE_PHRASES = {
    " singles to left", " singles to center", " singles to right", " singles in the infield"};
// Codes 16..36: the hit, then the spot.
constexpr std::array<std::string_view, 3> LONG_HIT_PHRASES = {" doubles ", " triples ", " homers "};
// The order is part of the code arithmetic: code_phrase picks the spot with the remainder after
// dividing by PLAY_HIT_SPOTS, so moving an entry changes what logged plays say.
constexpr std::array<std::string_view, 7> SPOTS = {
    "down the left field line", "to left", "to left center", "to center",
    "to right center", "to right", "down the right field line"};
// Codes 37..72: the kind of ball, then the fielder.
constexpr std::array<std::string_view, 4> OUT_PHRASES = {" grounds to ", " pops to ", " lines to ",
                                                         " flies to "};
// Picked by the remainder after dividing by PLAY_FIELDERS, in the same way as SPOTS, so the order
// must match the log's codes.
constexpr std::array<std::string_view, 9> FIELDERS = {
    "the pitcher", "the catcher", "first", "second", "third", "short", "left", "center", "right"};
// Codes 73..82 (82 is the hit batsman, written with its own phrase below).
constexpr std::array<std::string_view, 10> LATE_PHRASES = {
    " walks",
    " reaches on an error",
    " reaches second on an error",
    " strikes out",
    " is intentionally walked",
    " grounds into a double play",
    " fouls out",
    " steals home.",
    " reaches third on an error",
    " hits into a fielder's choice",
};
// Indexed like the runners array, 0 for first base. BASES below uses the same order.
constexpr std::array<std::string_view, 3> AT_BASE = {" at 1st.", " at 2nd.", " at 3rd."};
constexpr std::string_view SCORING = "scoring ";
constexpr std::string_view MOVING = "moving ";
constexpr std::string_view TO = " to ";
constexpr std::array<std::string_view, 3> BASES = {"1st", "2nd", "3rd"};
constexpr std::string_view THROWN_OUT = " thrown out ";
constexpr std::string_view TRYING_TO_SCORE = "trying to score";
constexpr std::string_view GOING_FOR_THIRD = "going for 3rd";
constexpr std::string_view HIT_BY_PITCH = " is hit by the pitch";
constexpr std::string_view FIELDERS_CHOICE = " hits into a fielder's choice";

// The last entry a half-inning has room for. Nothing follows it, so results read from the next
// entry's bases are not available for it.
constexpr int LAST_PLAY = PLAY_LOG_PLAYS - 1;
// The word holds three runner fields of 3 bits each, so the batter's field starts at bit 9.
constexpr unsigned BATTER_FIELD_SHIFT = 9;
// play_advances caps a runner's advance at 3 - j, which never exceeds 3, so the value 4 is free to
// mark an out.
constexpr unsigned FIELD_PUT_OUT = 4;

// ---- reading the log ----

PlayLogEntry entry_at(const GameRecord& game, int k, int i) {
    // Neither index is checked here; callers must keep k and i inside the log.
    return game.play_log[k][i];
}

int runners_on(const PlayLogEntry& e) {
    int n = 0;
    for (int j = 0; j < 3; ++j)
        if (!play_base_empty(e.runners[j])) ++n;
    return n;
}

bool bases_empty(const PlayLogEntry& e) {
    return runners_on(e) == 0;
}

int outs_before(const GameRecord& game, int k, int i) {
    // An entry stores the outs after its play, so the outs before it come from the entry ahead of
    // it, and the first play starts at none.
    return i == 0 ? 0 : play_outs_after(entry_at(game, k, i - 1));
}

int outs_on_play(const GameRecord& game, int k, int i) {
    // The difference of two running totals. A total that goes down counts as no outs instead of a
    // negative number.
    const int o = play_outs_after(entry_at(game, k, i)) - outs_before(game, k, i);
    return o > 0 ? o : 0;
}

bool home_run_code(int code) {
    return code >= PLAY_HOME_RUN && code < PLAY_HOME_RUN + PLAY_HIT_SPOTS;
}

bool ground_ball_code(int code) {
    return code >= PLAY_GROUND_BALL && code < PLAY_GROUND_BALL + PLAY_FIELDERS;
}

bool double_code(int code) {
    return code >= PLAY_DOUBLE && code < PLAY_DOUBLE + PLAY_HIT_SPOTS;
}

// Plays in which the batter is still at the plate afterwards: the runner events.
bool runner_play_code(int code) {
    return code < PLAY_SACRIFICE_BUNT || code == PLAY_STEAL_HOME;
}

unsigned field_of(unsigned word, int j) {
    // Field j sits at bits 3j to 3j + 2. With word 0x88 (binary 010 001 000), field 0 is 0, field
    // 1 is 1 and field 2 is 2.
    return (word >> (3 * j)) & 7;
}

unsigned with_field(unsigned word, int j, unsigned value) {
    // The old three bits are cleared before the new ones go in, so a field can be overwritten, as
    // play_advances does when it turns an advance into a put-out.
    return (word & ~(7u << (3 * j))) | (value & 7) << (3 * j);
}

bool any_runner_field(unsigned word) {
    // 0x1ff covers the nine bits of the three runner fields and leaves out the batter's.
    return (word & 0x1ff) != 0;
}

// ---- writing ----

struct Writer {
    std::ostream& out;
    const ScoringLog& log;
    const GameRecord& game;
    int k;
    int i; // the play being written
    // Points at the caller's [visitors, home] totals, so what one play adds is still there for the
    // next play and the next half-inning.
    int* score;

    PlayLogEntry entry() const { return entry_at(game, k, i); }
    int side() const { return play_side_at_bat(entry()); }
    // Side 1 is the home team at bat. A null team is allowed here, and the name functions then
    // give an empty name.
    const TeamRecord* batting_team_of() const { return side() == 1 ? log.home : log.visitors; }
    const TeamRecord* fielding_team_of() const { return side() == 1 ? log.visitors : log.home; }

    std::string batter_name(int slot) const {
        const TeamRecord* t = batting_team_of();
        return t != nullptr ? play_name(*t, slot) : std::string();
    }
    std::string pitcher_name(int slot) const {
        const TeamRecord* t = fielding_team_of();
        return t != nullptr ? play_name(*t, slot) : std::string();
    }
    std::string runner_name(int base) const {
        const std::uint8_t r = entry().runners[base];
        // An empty base gives an empty name, so no slot number is taken from a byte that holds no
        // runner.
        if (play_base_empty(r)) return std::string();
        return batter_name(play_runner_slot(r));
    }

    void put(std::string_view format_blank, std::string_view text, bool newline) {
        out << format_blank << text;
        if (newline) out << '\n';
    }
};

std::string code_phrase(int code) {
    if (code < 0) return std::string();
    if (code < 12) return std::string(RUNNER_AND_BUNT_PHRASES[code]);
    if (code < 16) return std::string(SINGLE_PHRASES[code - 12]);
    // Hit and spot are packed into one number. For n = 10, 10 / 7 = 1 picks " triples " and 10 % 7
    // = 3 picks "to center".
    if (code < 37) {
        const int n = code - PLAY_DOUBLE;
        return std::string(LONG_HIT_PHRASES[n / PLAY_HIT_SPOTS]) +
               std::string(SPOTS[n % PLAY_HIT_SPOTS]);
    }
    // The same packing with nine fielders: n = 11 gives 11 / 9 = 1, " pops to ", and 11 % 9 = 2,
    // "first".
    if (code < 73) {
        const int n = code - PLAY_GROUND_BALL;
        return std::string(OUT_PHRASES[n / PLAY_FIELDERS]) + std::string(FIELDERS[n % PLAY_FIELDERS]);
    }
    if (code <= PLAY_CODE_LAST) return std::string(LATE_PHRASES[code - 73]);
    return std::string();
}

// A runner of the rebuilt word on his way: the text for the moves of the play.
void write_runner_moves(Writer& w, const RebuiltAdvance& advance, int code, bool skip_put_out) {
    const unsigned word = advance.word;
    std::array<int, 3> mentioned{};
    int m = 0;
    // Goes from third base down to first, so the lead runner is told first. Field 0 means the
    // runner stayed and is left out; a put-out is also left out on a fielder's choice or when the
    // caller has already named the runner.
    for (int j = 2; j >= 0; --j) {
        const unsigned f = field_of(word, j);
        if (f >= 1 && f <= 3) mentioned[m++] = j;
        else if (f == FIELD_PUT_OUT && !advance.fielders_choice && !skip_put_out) mentioned[m++] = j;
    }
    if (m == 0) return;

    std::string text;
    for (int n = 0; n < m; ++n) {
        const int j = mentioned[n];
        // One number tells both the outcome and the starting base. Advances are capped at home, so
        // they give 1 to 4, with 4 a run; a put-out (field 4) gives 5, 6 or 7 from first, second
        // or third. A runner on second with field 2 gives 1 + 2 + 1 = 4 and scores.
        const unsigned p = j + field_of(word, j) + 1;
        // The verb is written once, ahead of the first runner, and the names after it lean on it:
        // "scoring Smith, Jones to 3rd."
        if (n == 0) {
            if (p <= 3) text += MOVING;
            else if (p == 4) text += SCORING;
        }
        text += w.runner_name(j);
        if (p <= 3) {
            text += TO;
            text += BASES[p - 1];
        } else if (p == 5) { // from first, put out
            text += THROWN_OUT;
            // The log has no base for the out, so it is inferred from the hit: on a double, or an
            // error that puts the batter on second, the runner from first was heading home.
            text += double_code(code) || code == PLAY_REACHED_SECOND_ON_ERROR ? TRYING_TO_SCORE
                                                                              : GOING_FOR_THIRD;
        } else if (p == 6) { // from second, put out: home on a single, third otherwise
            text += THROWN_OUT;
            const bool single = code == PLAY_SINGLE_LEFT || code == PLAY_SINGLE_CENTRE ||
                                code == PLAY_SINGLE_RIGHT || code == PLAY_REACHED_ON_ERROR;
            text += single ? TRYING_TO_SCORE : GOING_FOR_THIRD;
        } else if (p == 7) { // from third, put out
            text += THROWN_OUT;
            text += TRYING_TO_SCORE;
        }
        text += n == m - 1 ? "." : ", ";
        // With two or three runners the text is flushed after the first one; the rest gather in a
        // fresh string that is written after the loop. A single runner goes out only there.
        if (m > 1 && n == 0) { // the first runner's line, then the rest on a line of its own
            w.put(" ", text, true);
            text = " ";
        }
    }
    w.put(" ", text, false);
}

void write_batter_play(Writer& w, const RebuiltAdvance& advance) {
    const PlayLogEntry e = w.entry();
    const int code = e.code;
    std::string text = w.batter_name(play_batter_slot(e));
    // A ground-ball code normally reads as an out, but a nonzero batter field means he stood on a
    // base at the next play, so the wording changes to a fielder's choice.
    if ((advance.word >> BATTER_FIELD_SHIFT) != 0 && ground_ball_code(code)) text += FIELDERS_CHOICE;
    else if (code == PLAY_HIT_BY_PITCH) text += HIT_BY_PITCH;
    else text += code_phrase(code);
    const bool moves = any_runner_field(advance.word);
    // The comma leads into the runner moves that follow on the same line.
    text += moves ? "," : ".";
    w.put(" ", text, false);
    if (moves) write_runner_moves(w, advance, code, false);
}

void write_runner_play(Writer& w, const RebuiltAdvance& advance) {
    const PlayLogEntry e = w.entry();
    const int code = e.code;
    std::string text;
    // A passed ball has no pitcher as its subject, and its phrase already carries its comma.
    if (code == PLAY_PASSED_BALL) {
        text = std::string(RUNNER_AND_BUNT_PHRASES[PLAY_PASSED_BALL]);
    } else {
        text = w.pitcher_name(play_pitcher_slot(e)) + code_phrase(code);
        if (code == PLAY_PICKED_OFF) {
            // The picked-off runner is found by his put-out field. Second and third are tested,
            // and first is what remains when neither is marked.
            int base = 0;
            if (field_of(advance.word, 1) == FIELD_PUT_OUT) base = 1;
            else if (field_of(advance.word, 2) == FIELD_PUT_OUT) base = 2;
            text += w.runner_name(base);
            text += AT_BASE[base];
        }
    }
    w.put(" ", text, false);
    // The picked-off runner is named already.
    if (any_runner_field(advance.word))
        write_runner_moves(w, advance, code, code == PLAY_PICKED_OFF);
}

void write_steal_play(Writer& w, const RebuiltAdvance& advance) {
    const int code = w.entry().code;
    // The base the runner started from, 0 for first: a steal of 3rd names the man from second. For
    // a runner caught stealing the code doesn't tell the base, so the put-out field decides
    // between first and second.
    int base = 0;
    if (code == PLAY_STEAL_THIRD) base = 1;
    else if (code == PLAY_STEAL_SECOND) base = 0;
    else if (code == PLAY_SQUEEZE_RUNNER_OUT || code == PLAY_STEAL_HOME) base = 2;
    else if (code == PLAY_CAUGHT_STEALING)
        base = field_of(advance.word, 0) == FIELD_PUT_OUT ? 0 : 1;
    w.put(" ", w.runner_name(base) + code_phrase(code), false);
}

void write_score_line(Writer& w, int side) {
    const int runs = runs_on_play(w.game, w.k, w.i);
    // This adds to the running total, so it must run once for each scoring play, in game order; a
    // second call for the same play would count its runs twice.
    w.score[side] += runs;
    // The leading team is written first. The comparison is strict, so a tie puts the visitors
    // first.
    const int leader = w.score[1] > w.score[0] ? 1 : 0;
    const TeamRecord* teams[2] = {w.log.visitors, w.log.home};
    char number[FORMAT_TEXT_SIZE];
    std::string text;
    for (int n = 0; n < 2; ++n) {
        const int s = n == 0 ? leader : 1 - leader;
        // A missing team loses only its abbreviation; its score is still written.
        if (teams[s] != nullptr) text += field_text(teams[s]->abbreviation);
        text += " ";
        format_number(static_cast<std::uint32_t>(w.score[s]), number);
        text += number;
        if (n == 0) text += ", ";
    }
    w.put("  ", text, true);
}

void write_play(Writer& w, int side, int r) {
    const PlayLogEntry e = w.entry();
    const RebuiltAdvance advance = play_advances(w.game, w.k, w.i);
    const int runs = runs_on_play(w.game, w.k, w.i);
    const int pitcher = play_pitcher_slot(e);
    // r counts from the first play told, not from the start of the half-inning. That play
    // introduces the pitcher and the outs; later plays name a pitcher only when he differs from
    // the one in the entry before.
    if (r == 0) {
        const int outs = outs_before(w.game, w.k, w.i);
        w.put(" ", w.pitcher_name(pitcher) + std::string(PITCHING_WITH) +
                       std::string(OUTS_BEFORE[outs < 3 ? outs : 2]),
              true);
    } else if (w.i > 0 && play_pitcher_slot(entry_at(w.game, w.k, w.i - 1)) != pitcher) {
        w.put(" ", w.pitcher_name(pitcher) + std::string(PITCHING), true);
    }
    switch (e.code) {
    case PLAY_BALK:
    case PLAY_PICKOFF_THROWN_AWAY:
    case PLAY_PICKED_OFF:
    case PLAY_PASSED_BALL:
    case PLAY_WILD_PITCH: write_runner_play(w, advance); break;
    case PLAY_STEAL_THIRD:
    case PLAY_CAUGHT_STEALING:
    case PLAY_STEAL_SECOND:
    case PLAY_SQUEEZE_RUNNER_OUT:
    case PLAY_STEAL_HOME: write_steal_play(w, advance); break;
    default: write_batter_play(w, advance); break;
    }
    // The play writers leave their last line open. It is closed here, either by the score line,
    // which brings its own newline, or by a bare one.
    if (runs > 0) write_score_line(w, side);
    else w.out << '\n';
}

std::string_view ordinal_suffix(int n) {
    if (n == 1) return "st:";
    if (n == 2) return "nd:";
    if (n == 3) return "rd:";
    return "th:";
}

} // namespace

// ---- names ----

std::string play_name(const TeamRecord& team, int slot) {
    if (slot < 0 || slot >= TEAM_PLAYER_SLOTS) return std::string();
    // The last name is 13 bytes that need not end in a NUL: copy with its bound.
    const std::string_view name = field_text(team.players[PLAYER_BLOCK_HISTORICAL][slot].last_name);
    // One byte longer than the field and zeroed, because string_view::copy adds no terminator: a
    // name filling all 13 bytes still ends in a NUL for capitalise_words.
    char buffer[sizeof(PlayerRecord::last_name) + 1] = {};
    name.copy(buffer, sizeof(PlayerRecord::last_name));
    capitalise_words(buffer);
    return std::string(buffer);
}

// ---- the log of a kept half-inning ----

int plays_in_half(const GameRecord& game, int k) {
    if (k < 0 || k >= PLAY_LOG_HALF_INNINGS) return 0;
    // The first entry sets the side at bat, and an entry for the other side ends the count.
    const int side = play_side_at_bat(entry_at(game, k, 0));
    int previous_outs = 0;
    int n = 0;
    for (int i = 0; i < PLAY_LOG_PLAYS; ++i) {
        const PlayLogEntry e = entry_at(game, k, i);
        // An unused entry, or one that cannot follow the plays before it, ends the half-inning.
        if (e.code > PLAY_CODE_LAST || play_side_at_bat(e) != side) break;
        const int outs = play_outs_after(e);
        // Outs can't go down within a half-inning, so a lower total means the entry doesn't belong
        // to it.
        if (outs < previous_outs) break;
        // Counted before the test for the third out, so the play that makes it is included. Outs
        // of 0, 1, 1, 3 give 4 plays.
        n = i + 1;
        if (outs == 3) break;
        previous_outs = outs;
    }
    return n;
}

int runs_on_play(const GameRecord& game, int k, int i) {
    if (k < 0 || k >= PLAY_LOG_HALF_INNINGS || i < 0 || i > LAST_PLAY) return 0;
    const PlayLogEntry e = entry_at(game, k, i);
    const int c = runners_on(e);
    // A home run clears the bases, so its runs need no following entry: bases loaded gives 3 + 1 =
    // 4. Testing it first lets it count in the last entry too.
    if (home_run_code(e.code)) return c + 1;
    if (i == LAST_PLAY) return 0; // no following entry to tell
    int n = runners_on(entry_at(game, k, i + 1));
    const int o = outs_on_play(game, k, i);
    if (runner_play_code(e.code)) ++n; // the batter is still at the plate
    // Everyone on base, plus the batter, must end up on base, out or home. Bases loaded and a
    // single that leaves two on with no out gives 3 + 1 - 2 - 0 = 2 runs. On a steal of home with
    // only third occupied, the batter still at the plate is added to n: 1 + 1 - 1 - 0 = 1.
    const int runs = c + 1 - n - o;
    return runs > 0 ? runs : 0;
}

RebuiltAdvance play_advances(const GameRecord& game, int k, int i) {
    RebuiltAdvance a;
    if (k < 0 || k >= PLAY_LOG_HALF_INNINGS || i < 0 || i > LAST_PLAY) return a;
    const PlayLogEntry e = entry_at(game, k, i);
    for (int j = 2; j >= 0; --j) {
        if (play_base_empty(e.runners[j])) continue;
        const unsigned v = static_cast<unsigned>(play_runner_advance(e.runners[j]));
        // An advance that reaches home is stored as exactly 3 - j: from second (j = 1), an advance
        // of 3 becomes 2. This keeps a run distinct from FIELD_PUT_OUT and lets write_runner_moves
        // read it as base 4.
        a.word = with_field(a.word, j, j + v >= 3 ? 3 - j : v);
    }
    const int batter = play_batter_slot(e);
    // The entry doesn't say where the batter ended, so his slot is looked for on the bases of the
    // next play; found on second, he gets field 2. For the last entry, or when he isn't found, the
    // field stays 0.
    if (i < LAST_PLAY) {
        const PlayLogEntry next = entry_at(game, k, i + 1);
        for (int b = 0; b < 3; ++b) {
            if (play_base_empty(next.runners[b]) || play_runner_slot(next.runners[b]) != batter)
                continue;
            a.word = with_field(a.word, 3, static_cast<unsigned>(b + 1));
            if (ground_ball_code(e.code)) a.fielders_choice = true;
            break;
        }
    }
    // The outs of the play: one is the batter's when he did not reach (unless he is still at
    // the plate after a runner event); the others fall to runners who left the bases.
    int o = outs_on_play(game, k, i);
    const bool batter_reached = field_of(a.word, 3) != 0;
    if (!batter_reached && o > 0 && !runner_play_code(e.code)) --o;
    // Outs left over go to runners whose advance took them off the bases, from first base upward.
    // On two outs with the batter not reaching, one is his; if the men from first and third both
    // left the bases, the man from first becomes the put-out and the man from third still scores.
    for (int j = 0; j < 3 && o > 0; ++j) {
        if (play_base_empty(e.runners[j])) continue;
        if (j + field_of(a.word, j) >= 3) {
            a.word = with_field(a.word, j, FIELD_PUT_OUT);
            --o;
        }
    }
    return a;
}

int last_scoring_play(const GameRecord& game, int k) {
    const int n = plays_in_half(game, k);
    int last = 0;
    for (int i = 0; i < n; ++i)
        if (runs_on_play(game, k, i) > 0) last = i;
    // The answer 0 can mean that play 0 scored or that none did, so write_scoring_half looks for a
    // run before it relies on this.
    return last;
}

int first_play_of_rally(const GameRecord& game, int k) {
    const int n = plays_in_half(game, k);
    int first = -1;
    for (int i = 0; i < n && first < 0; ++i)
        if (runs_on_play(game, k, i) > 0) first = i;
    // From the first run, the search steps back to a play that began with the bases empty, or to
    // play 0. If play 1 is a walk with nobody on, play 2 a single and play 3 a double that scores,
    // the rally starts at 1.
    if (first < 0) return 0;
    while (first > 0 && !bases_empty(entry_at(game, k, first))) --first;
    return first;
}

// ---- the text ----

void write_scoring_half(std::ostream& out, const ScoringLog& log, int k, int score[2]) {
    // log.game must not be null here; write_how_they_scored tests it before calling.
    const GameRecord& game = *log.game;
    if (k < 0 || k >= PLAY_LOG_HALF_INNINGS) return;
    out << '\n';
    const int side = play_side_at_bat(entry_at(game, k, 0));
    const int inning = game.log_innings[k];
    char number[FORMAT_TEXT_SIZE];
    format_number(static_cast<std::uint32_t>(inning), number);
    out << (side == 0 ? TOP_OF : BOTTOM_OF) << number << ordinal_suffix(inning) << '\n';

    const int n = plays_in_half(game, k);
    bool scored = false;
    for (int i = 0; i < n && !scored; ++i) scored = runs_on_play(game, k, i) > 0;
    if (!scored) return; // its runs all came after the logged plays
    const int first = first_play_of_rally(game, k);
    const int last = last_scoring_play(game, k);
    // Plays after the last run are not told, while scoreless plays between first and last are,
    // since they explain how the runners moved.
    for (int i = first; i <= last; ++i) {
        Writer w{out, log, game, k, i, score};
        write_play(w, side, i - first);
    }
}

void write_how_they_scored(std::ostream& out, const ScoringLog& log) {
    if (log.game == nullptr) return;
    int score[2] = {0, 0};
    out << HEADING << '\n';
    // The count can be higher than the number of half-innings the log has room for, so it is
    // capped to keep k inside the array.
    const int kept = log.game->log_kept_count < PLAY_LOG_HALF_INNINGS ? log.game->log_kept_count
                                                                       : PLAY_LOG_HALF_INNINGS;
    // The half-innings must go in log order, because the score array carries the running totals
    // from one to the next.
    for (int k = 0; k < kept; ++k) write_scoring_half(out, log, k, score);
}

void write_how_they_scored(std::ostream& out) {
    // The globals are read at the moment of the call. With game_record null, nothing is written,
    // not even the heading.
    write_how_they_scored(out, ScoringLog{game_record, visiting_team, home_team});
}

} // namespace vellamore
