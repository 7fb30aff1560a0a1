// The field tables of the statistics screens, built from a list of fields in the order of
// their numbers: each add call appends one field's words (rows their column breaks too) and
// returns the field's number, and descriptor() ends the list and gives the screen's
// descriptor over the built tables. A layout is built once, at start-up, and never moved.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "generic/fields.h"

namespace vellamore {

class ScreenLayout {
  public:
    // The words start with the picture number (BACKGROUND_IMAGE entries point at word 0).
    explicit ScreenLayout(std::uint16_t image) { words_.push_back(image); }

    int row(std::uint16_t fill, int top, int left, int width, int height,
            std::uint16_t highlight, std::initializer_list<int> breaks) {
        const std::size_t at = words_.size();
        push({fill, word(top), word(left), word(width), word(height), highlight,
              static_cast<std::uint16_t>(breaks.size()),
              static_cast<std::uint16_t>(at + WORD_BREAKS + 1)});
        for (int x : breaks) words_.push_back(word(x));
        return add(FIELD_ROW, at);
    }
    int box(std::uint16_t fill, int top, int left, int width, int height,
            std::uint16_t highlight) {
        const std::size_t at = words_.size();
        push({fill, word(top), word(left), word(width), word(height), highlight});
        return add(FIELD_BOX, at);
    }
    int button(std::uint16_t style, int top, int left, int width, int height, int depth = 2) {
        const std::size_t at = words_.size();
        push({style, word(top), word(left), word(width), word(height), word(depth)});
        return add(FIELD_BUTTON, at);
    }
    int sprite(std::uint16_t style, int top, int left) {
        const std::size_t at = words_.size();
        push({style, word(top), word(left)});
        return add(FIELD_SPRITE_BUTTON, at);
    }
    int field_count() const { return static_cast<int>(fields_.size()); }

    ScreenDescriptor descriptor(const BackgroundEntry* backgrounds, ScreenSetupFunction setup,
                                FieldTextFunction text, ScreenRunFunction run) {
        fields_.push_back({FIELD_END, 0});
        drags_.assign(fields_.size(), DRAG_NONE);
        return ScreenDescriptor{backgrounds,   fields_.data(), words_.data(), drags_.data(),
                                setup,         text,           run,           words_.size(),
                                drags_.size()};
    }

  private:
    static std::uint16_t word(int value) { return static_cast<std::uint16_t>(value); }
    void push(std::initializer_list<std::uint16_t> values) {
        words_.insert(words_.end(), values.begin(), values.end());
    }
    int add(std::uint16_t type, std::size_t at) {
        fields_.push_back({type, static_cast<std::uint16_t>(at)});
        return static_cast<int>(fields_.size()) - 1;
    }

    std::vector<std::uint16_t> words_;
    std::vector<FieldEntry> fields_;
    std::vector<std::uint8_t> drags_;
};

// Backgrounds of a full screen (its picture in word 0) and of a popup (the picture stays).
inline constexpr BackgroundEntry FULL_SCREEN_BACKGROUND[] = {{BACKGROUND_IMAGE, 0},
                                                             {BACKGROUND_END, 0}};
inline constexpr BackgroundEntry POPUP_BACKGROUND[] = {{BACKGROUND_KEEP, 0}, {BACKGROUND_END, 0}};

} // namespace vellamore
