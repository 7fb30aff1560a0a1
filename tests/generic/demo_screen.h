// A demonstration screen for the screen toolkit's tests: a row with nine columns, boxes (one
// restoring its background), buttons of every style, both sprite buttons and a drag-class
// table. Its callbacks are scripted by the tests: the texts and styles the field-text callback
// answers, and the results the run callback returns one after the other (each call may also
// run a test's action first).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "generic/fields.h"

namespace vellamore::testing {

// The fields, by number.
constexpr int DEMO_ROW = 0;
constexpr int DEMO_BOX = 1;
constexpr int DEMO_RESTORE_BOX = 2;
constexpr int DEMO_BAR_BUTTON = 3;
constexpr int DEMO_PLAIN_BUTTON = 4;
constexpr int DEMO_BEVEL_BUTTON = 5;
constexpr int DEMO_FLAT_BUTTON = 6;
constexpr int DEMO_BARE_BUTTON = 7; // style 39: no frame until highlighted
constexpr int DEMO_SMALL_SPRITE = 8;
constexpr int DEMO_WIDE_SPRITE = 9;
constexpr int DEMO_FIELD_COUNT = 10;

// Word indexes a test may rewrite.
constexpr int DEMO_WORD_IMAGE = 0; // the background image number
constexpr int DEMO_WORD_ROW = 1;
constexpr int DEMO_WORD_BOX = 9;
constexpr int DEMO_WORD_RESTORE_BOX = 15;
constexpr int DEMO_WORD_BUTTONS = 21; // five buttons of six words each
constexpr int DEMO_WORD_SPRITES = 51; // two sprite buttons of three words
constexpr int DEMO_WORD_BREAKS = 57;  // the row's eight column breaks
constexpr int DEMO_WORD_COUNT = 65;

struct DemoState {
    // The number the set-up makes current.
    int number = 0;
    // What the field-text callback answers for every field and column.
    std::string text = "TEXT";
    TextStyle style{FONT_MAIN, 200, NO_SHADOW, ALIGN_LEFT, 0};
    // When set, answers in place of text and style.
    std::function<void(int field, int column, TextStyle& style, std::string& text)> answer;
    // Each call of the field-text callback: (field, column).
    std::vector<std::pair<int, int>> text_calls;
    // Results of the run callback in order; RESULT_ACCEPT once they are used up.
    std::vector<int> results;
    // Run before the result of the same call is returned (index = call number).
    std::vector<std::function<void()>> actions;
    std::vector<int> events;
    int setup_calls = 0;
};
extern DemoState demo;

extern std::array<std::uint16_t, DEMO_WORD_COUNT> demo_words;
extern std::array<std::uint8_t, DEMO_FIELD_COUNT> demo_drag_classes;
// The full screen (background image word 0) and the same fields as a popup over the picture.
extern const ScreenDescriptor demo_screen;
extern const ScreenDescriptor demo_popup;

// Puts the words and drag classes back and empties the script.
void reset_demo();

} // namespace vellamore::testing
