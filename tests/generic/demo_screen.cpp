/*
 * Puts one list of fields behind two descriptors, a full screen with a background image and a
 * popup that keeps the picture, with the same three callbacks for both. The field and background
 * lists hold indexes into demo_words, so a test that rewrites a word changes what either screen
 * draws. The callbacks take their answers from the global demo and note their calls there.
 * reset_demo() has to run before anything is drawn, since demo_words and demo_drag_classes start
 * as zeros.
 */
#include "demo_screen.h"

#include <cstring>

#include "generic/screens2.h"

namespace vellamore::testing {

DemoState demo;
std::array<std::uint16_t, DEMO_WORD_COUNT> demo_words{};
std::array<std::uint8_t, DEMO_FIELD_COUNT> demo_drag_classes{};

namespace {

constexpr std::array<std::uint16_t, DEMO_WORD_COUNT> initial_words = {
    // background image
    0,
    // row: fill, top, left, width, height, highlight fill, breaks, where the breaks are
    20, 40, 186, 438, 16, 21, 8, DEMO_WORD_BREAKS,
    // box: fill, top, left, width, height, highlight fill
    30, 100, 20, 120, 20, 31,
    // restoring box
    0xFFFF, 140, 20, 120, 20, 32,
    // buttons: style, top, left, width, height, depth
    0, 200, 20, 100, 27, 0,
    1, 240, 20, 100, 24, 0,
    2, 280, 20, 100, 25, 2,
    3, 320, 20, 100, 24, 3,
    39, 360, 20, 100, 24, 2,
    // sprite buttons: style, top, left
    0, 420, 20, 1, 420, 100,
    // the row's column breaks
    296, 327, 358, 401, 444, 487, 539, 582};

constexpr FieldEntry fields[] = {
    {FIELD_ROW, DEMO_WORD_ROW},
    {FIELD_BOX, DEMO_WORD_BOX},
    {FIELD_BOX, DEMO_WORD_RESTORE_BOX},
    {FIELD_BUTTON, DEMO_WORD_BUTTONS},
    {FIELD_BUTTON, DEMO_WORD_BUTTONS + 6},
    {FIELD_BUTTON, DEMO_WORD_BUTTONS + 12},
    {FIELD_BUTTON, DEMO_WORD_BUTTONS + 18},
    {FIELD_BUTTON, DEMO_WORD_BUTTONS + 24},
    {FIELD_SPRITE_BUTTON, DEMO_WORD_SPRITES},
    {FIELD_SPRITE_BUTTON, DEMO_WORD_SPRITES + 3},
    {FIELD_END, 0}};

constexpr BackgroundEntry image_background[] = {{BACKGROUND_IMAGE, DEMO_WORD_IMAGE},
                                                {BACKGROUND_END, 0}};
constexpr BackgroundEntry kept_background[] = {{BACKGROUND_KEEP, 0}, {BACKGROUND_END, 0}};

// draw_field() is given only a field number, so the screen has to be current before the loop.
void demo_setup(const ScreenDescriptor*, int) {
    ++demo.setup_calls;
    make_screen_current(demo.number);
    for (int field = 0; field < DEMO_FIELD_COUNT; ++field) draw_field(field);
}

// Style and text are filled from demo first, so demo.answer may change one and leave the other.
void demo_text(int field, int column, TextStyle& style, char* text) {
    demo.text_calls.emplace_back(field, column);
    style = demo.style;
    std::string answer = demo.text;
    if (demo.answer) demo.answer(field, column, style, answer);
    std::strncpy(text, answer.c_str(), FIELD_TEXT_BYTES - 1);
}

// The events noted so far give this call's index, so it is taken before the push. The result is
// read after the action, which may therefore still add it.
int demo_run(int event) {
    const std::size_t call = demo.events.size();
    demo.events.push_back(event);
    if (call < demo.actions.size() && demo.actions[call]) demo.actions[call]();
    return call < demo.results.size() ? demo.results[call] : RESULT_ACCEPT;
}

} // namespace

const ScreenDescriptor demo_screen = make_screen_descriptor(
    image_background, fields, demo_words, demo_drag_classes, demo_setup, demo_text, demo_run);
const ScreenDescriptor demo_popup = make_screen_descriptor(
    kept_background, fields, demo_words, demo_drag_classes, demo_setup, demo_text, demo_run);

void reset_demo() {
    demo = DemoState{};
    demo_words = initial_words;
    // The extra bit 7 on the small sprite button lets a test see field_drag_class() drop it.
    demo_drag_classes = {DRAG_SOURCE, DROP_TARGET, DRAG_NONE, DRAG_NONE, DRAG_NONE,
                         DRAG_NONE,   DRAG_NONE,   DRAG_NONE, DRAG_SOURCE_AND_TARGET | 0x80,
                         DRAG_NONE};
}

} // namespace vellamore::testing
