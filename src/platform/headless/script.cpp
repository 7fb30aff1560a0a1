// The headless input script: parsing and playing it from the event pump.
#include "platform/headless/script.h"

#include <cctype>
#include <charconv>
#include <cstdio>
#include <fstream>

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/headless/png_shot.h"
#include "platform/input.h"

namespace vellamore::host {

namespace {

// Polls a key may stay unread before the script goes on regardless (a screen that never reads
// the keyboard must not hold the run forever).
constexpr int MAX_POLLS_WITH_KEY_UNREAD = 10000;

// The words are views into the line, so they may be used only as long as its text lives.
std::vector<std::string_view> split_words(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
        std::size_t start = i;
        while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) ++i;
        // Blanks at the end of a line leave start equal to i, and no empty word is added.
        // parse_script_line relies on this when it looks at a word's first character.
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

std::optional<int> parse_int(std::string_view text) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must take up the whole text: "12a" is refused, and so are an empty text, "+5" and
    // a value too large for an int. "-5" is accepted.
    if (ec != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

struct StepShape {
    std::string_view word;
    StepKind kind;
    int numbers; // count of integer arguments
};

// Steps whose arguments are all integers. "key" and "shot" take a name and are parsed apart. A new
// row also needs a case in Script::on_poll, and its count must fit ScriptStep::values.
constexpr StepShape shapes[] = {
    {"click", StepKind::click, 2},   {"rclick", StepKind::rclick, 2},
    {"move", StepKind::move, 2},     {"press", StepKind::press, 0},
    {"release", StepKind::release, 0}, {"drag", StepKind::drag, 4},
    {"polls", StepKind::polls, 1},   {"wait", StepKind::wait, 1},
    {"expect-screen", StepKind::expect_screen, 1},
};

} // namespace

// Names are matched with their case, so "enter" is unknown. Keys without a character get
// EXTENDED_KEY plus their scan code.
std::optional<int> key_code_from_name(std::string_view name) {
    struct Named {
        std::string_view name;
        int code;
    };
    static constexpr Named named[] = {
        {"ENTER", 13}, {"ESC", 27}, {"TAB", 9}, {"BACKSPACE", 8}, {"SPACE", 32},
        {"UP", EXTENDED_KEY + SCAN_UP}, {"DOWN", EXTENDED_KEY + SCAN_DOWN},
        {"LEFT", EXTENDED_KEY + SCAN_LEFT}, {"RIGHT", EXTENDED_KEY + SCAN_RIGHT},
        {"PGUP", EXTENDED_KEY + SCAN_PAGE_UP}, {"PGDN", EXTENDED_KEY + SCAN_PAGE_DOWN},
        {"HOME", EXTENDED_KEY + SCAN_HOME}, {"END", EXTENDED_KEY + SCAN_END},
        {"INS", EXTENDED_KEY + SCAN_INSERT}, {"DEL", EXTENDED_KEY + SCAN_DELETE},
        {"F11", EXTENDED_KEY + SCAN_F11}, {"F12", EXTENDED_KEY + SCAN_F12},
    };
    for (const Named& entry : named) {
        if (entry.name == name) return entry.code;
    }
    // F1 to F10 are computed from consecutive scan codes: F3 is SCAN_F1 + 2. F11 and F12 were
    // already found in the table. A lone "F" is too short for this branch and falls through to the
    // letter.
    if (name.size() >= 2 && name.size() <= 3 && name[0] == 'F') {
        std::optional<int> n = parse_int(name.substr(1));
        if (n && *n >= 1 && *n <= 10) return EXTENDED_KEY + SCAN_F1 + *n - 1;
    }
    if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0]))) {
        return static_cast<unsigned char>(name[0]);
    }
    return std::nullopt;
}

// An empty result has two meanings, told apart by the error text: empty for a blank or comment
// line, filled for a line that is wrong.
std::optional<ScriptStep> parse_script_line(std::string_view line, std::string& error) {
    error.clear();
    std::vector<std::string_view> words = split_words(line);
    // Only a line that starts with '#' is a comment. In "move 1 2 # x" the extra words are counted
    // and the line is refused.
    if (words.empty() || words[0].front() == '#') {
        return std::nullopt;
    }
    ScriptStep step;
    std::string_view word = words[0];
    if (word == "key") {
        if (words.size() != 2) {
            error = "key takes one name or code";
            return std::nullopt;
        }
        step.kind = StepKind::key;
        std::optional<int> code = key_code_from_name(words[1]);
        // A key name of one digit is that digit; longer numbers are DOS codes.
        if (!code || words[1].size() > 1) {
            // "key 5" keeps code 53, the character, while "key 13" becomes 13, the same as ENTER.
            // A name such as "F5" does not parse as a number and keeps its code.
            if (std::optional<int> number = parse_int(words[1])) code = number;
        }
        // Zero is refused in both ranges, as a plain code and as an extended key with no scan
        // code.
        if (!code || !((*code >= 1 && *code <= 255) ||
                       (*code > EXTENDED_KEY && *code <= EXTENDED_KEY + 255))) {
            error = "unknown key '" + std::string(words[1]) + "'";
            return std::nullopt;
        }
        step.values[0] = *code;
        return step;
    }
    if (word == "shot") {
        if (words.size() != 2) {
            error = "shot takes one file name";
            return std::nullopt;
        }
        step.kind = StepKind::shot;
        step.file = std::string(words[1]);
        return step;
    }
    for (const StepShape& shape : shapes) {
        if (shape.word != word) continue;
        if (static_cast<int>(words.size()) != shape.numbers + 1) {
            error = std::string(word) + " takes " + std::to_string(shape.numbers) + " numbers";
            return std::nullopt;
        }
        step.kind = shape.kind;
        for (int i = 0; i < shape.numbers; ++i) {
            std::optional<int> number = parse_int(words[i + 1]);
            if (!number) {
                error = "'" + std::string(words[i + 1]) + "' is not a number";
                return std::nullopt;
            }
            step.values[i] = *number;
        }
        // on_poll converts the wait to an unsigned number, where -1 would become 4294967295
        // milliseconds.
        if ((shape.kind == StepKind::polls || shape.kind == StepKind::wait) && step.values[0] < 0) {
            error = std::string(word) + " takes a count of 0 or more";
            return std::nullopt;
        }
        return step;
    }
    error = "unknown step '" + std::string(word) + "'";
    return std::nullopt;
}

bool Script::load(const std::string& path, std::string& error) {
    std::ifstream in(host_path(path));
    if (!in) {
        error = "cannot read the script '" + path + "'";
        return false;
    }
    steps_.clear();
    next_ = 0;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        std::string message;
        std::optional<ScriptStep> step = parse_script_line(line, message);
        // The message, not the missing step, marks an error. Steps read before it stay in steps_,
        // so a script that failed to load should not be played.
        if (!message.empty()) {
            error = path + ":" + std::to_string(number) + ": " + message;
            return false;
        }
        if (step) {
            // Blank and comment lines are counted too, so the number matches what an editor shows.
            step->line = number;
            steps_.push_back(*step);
        }
    }
    return true;
}

// Keeps the last position and buttons, because press and release give no position and move gives
// no buttons.
void Script::give_mouse(int x, int y, std::uint16_t buttons) {
    x_ = x;
    y_ = y;
    buttons_ = buttons;
    push_mouse(x, y, buttons);
}

int Script::on_poll(std::string& message) {
    // While a key is unread nothing else is delivered, so keys do not pile up and a later step
    // does not overtake one. At the limit the script goes on and the count starts again.
    if (key_waiting() && polls_with_key_unread_ < MAX_POLLS_WITH_KEY_UNREAD) {
        ++polls_with_key_unread_;
        return 0;
    }
    polls_with_key_unread_ = 0;
    // Queued mouse actions go out one per poll and before any new step, so the program can see a
    // press before its release.
    if (!pending_.empty()) {
        MouseAction action = pending_.front();
        pending_.pop_front();
        give_mouse(action.x, action.y, action.buttons);
        return 0;
    }
    if (polls_to_skip_ > 0) {
        --polls_to_skip_;
        return 0;
    }
    // Steps that deliver no input continue to the next one within the same poll. Those that push a
    // key or move the mouse return, so each gets a poll of its own.
    while (next_ < steps_.size()) {
        const ScriptStep& step = steps_[next_++];
        const int* v = step.values;
        switch (step.kind) {
        case StepKind::wait:
            sleep_ms(static_cast<std::uint32_t>(v[0]));
            continue;
        case StepKind::shot:
            // A screenshot that cannot be written is reported, but the script goes on.
            if (!write_screen_png(step.file)) {
                std::fprintf(stderr, "vellamore: script line %d: cannot write '%s'\n", step.line,
                             step.file.c_str());
            }
            continue;
        case StepKind::expect_screen:
            if (current_screen_number() != v[0]) {
                message = "script line " + std::to_string(step.line) + ": expected screen " +
                          std::to_string(v[0]) + ", the program is on screen " +
                          std::to_string(current_screen_number());
                return SCRIPT_EXIT_MISMATCH;
            }
            continue;
        case StepKind::polls:
            if (v[0] == 0) continue;
            // "polls 3" leaves 2 to skip: this poll and the next two pass, and the following step
            // is played on the fourth. "polls 0" uses no poll at all.
            polls_to_skip_ = v[0] - 1; // this poll is the first
            return 0;
        case StepKind::key:
            push_key(v[0]);
            return 0;
        case StepKind::move:
            give_mouse(v[0], v[1], buttons_);
            return 0;
        case StepKind::press:
            // Adds the left button to those already held, and a later move keeps it down until a
            // release.
            give_mouse(x_, y_, buttons_ | MOUSE_LEFT);
            return 0;
        case StepKind::release:
            // Lets go of every button, not only the left one.
            give_mouse(x_, y_, 0);
            return 0;
        case StepKind::click:
        case StepKind::rclick: {
            std::uint16_t button = step.kind == StepKind::click ? MOUSE_LEFT : MOUSE_RIGHT;
            give_mouse(v[0], v[1], buttons_ | button);
            // give_mouse has just updated buttons_, so clearing this button leaves the others as
            // they were: a right click during a press keeps the left button down.
            pending_.push_back({v[0], v[1], static_cast<std::uint16_t>(buttons_ & ~button)});
            return 0;
        }
        case StepKind::drag:
            // Takes three polls: the press at the start, the move to the end with the button held,
            // and the release there. Other held buttons are dropped by the first.
            give_mouse(v[0], v[1], MOUSE_LEFT);
            pending_.push_back({v[2], v[3], MOUSE_LEFT});
            pending_.push_back({v[2], v[3], 0});
            return 0;
        }
    }
    // Running out of steps is reported as an exit code too, so a program that should finish by
    // itself has to do so before the poll that follows the last step.
    message = "script ended on screen " + std::to_string(current_screen_number());
    return SCRIPT_EXIT_ENDED;
}

} // namespace vellamore::host
