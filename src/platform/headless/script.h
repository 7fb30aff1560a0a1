// The input script of the headless backend (VELLAMORE_SCRIPT=file): one step a line.
//
//   key NAME | key N       a key: ENTER, ESC, TAB, BACKSPACE, SPACE, F1..F12, UP, DOWN, LEFT,
//                          RIGHT, PGUP, PGDN, HOME, END, INS, DEL, one letter or digit (as
//                          written), or a DOS code N (1..255 a character, 512 + scan code an
//                          extended key)
//   click X Y | rclick X Y a left (right) button press at (X, Y), released at the next poll
//   move X Y               the pointer to (X, Y)
//   press | release        the left button down / every button up, where the pointer is
//   drag X1 Y1 X2 Y2       press at (X1, Y1), move to (X2, Y2), release there (three polls)
//   polls N                N polls pass without input
//   wait MS                the virtual clock moves on MS milliseconds
//   shot FILE.png          the screen (video memory and palette) written as a PNG
//   expect-screen N        the program must stand on screen N; otherwise it ends with code 70
// Blank lines and lines starting with '#' are ignored.
//
// The script is played from the event pump. Each poll takes up at most one input step (a key,
// a mouse event); the steps that give no input (wait, shot, expect-screen) run at once with
// the following step. No new key is given while the last one is still unread. When a poll
// finds the script finished, the program ends with code 71, naming the screen it stood on.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vellamore::host {

constexpr int SCRIPT_EXIT_MISMATCH = 70;
constexpr int SCRIPT_EXIT_ENDED = 71;
constexpr int SCRIPT_EXIT_BAD_SCRIPT = 64;

enum class StepKind { key, click, rclick, move, press, release, drag, polls, wait, shot,
                      expect_screen };

struct ScriptStep {
    StepKind kind = StepKind::key;
    int values[4] = {0, 0, 0, 0}; // key code; x, y (x1, y1, x2, y2); count; milliseconds
    std::string file;             // shot
    int line = 0;                 // line number in the script, for messages
};

// The DOS code of a key name, or nothing.
std::optional<int> key_code_from_name(std::string_view name);

// Parses one line. Nothing and an empty error for a blank or comment line; nothing and a
// message for a line that is not a step.
std::optional<ScriptStep> parse_script_line(std::string_view line, std::string& error);

class Script {
  public:
    // Reads and parses a script file; false with a message naming the line on failure.
    bool load(const std::string& path, std::string& error);
    void set_steps(std::vector<ScriptStep> steps) { steps_ = std::move(steps); }

    // What the pump does. Returns the exit code the run must end with (70, 71), or 0 to go on;
    // `message` says why.
    int on_poll(std::string& message);

  private:
    struct MouseAction {
        int x, y;
        std::uint16_t buttons;
    };
    void give_mouse(int x, int y, std::uint16_t buttons);

    std::vector<ScriptStep> steps_;
    std::size_t next_ = 0;
    std::deque<MouseAction> pending_; // the rest of a click or a drag, one a poll
    int polls_to_skip_ = 0;
    int polls_with_key_unread_ = 0;
    int x_ = 0;
    int y_ = 0;
    std::uint16_t buttons_ = 0;
};

} // namespace vellamore::host
