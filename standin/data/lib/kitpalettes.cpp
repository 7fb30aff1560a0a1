// The kit's palettes and the configuration file.
//
// Every palette shares one interface ramp (entries 0-127): the colours the toolkit and the
// screens name by index keep the look their role needs, so that text on every fill stays
// legible: dark ink (0, 24, 99) on the light list fills (4, 6, 20, 29, 37, 82, 83, 113-127),
// light ink (5, 6, 17, 18, 82) on the bevels, bars and dark fills (38, 85-95). The team
// colours (48-51, 58-63) hold neutral defaults until a team's colours are applied.
#include <algorithm>
#include <string>

#include "datakit.h"
#include "editor/colors.h"
#include "generic/system.h"
#include "kitassets.h"
#include "kitcommon.h"
#include "model/stload.h"

namespace vellamore {

namespace {

struct Rgb {
    std::uint8_t r, g, b;
};

// By index: 0 black (ink, shadows), 1 navy ring, 2 red, 3 green, 4 pale blue fill, 5 gold,
// 6 white, 7-10 the pressed greys, 17 track light and light ink, 18 cream ink, 19-28 the
// scroll track, 20 check box fill, 24 navy ink, 25 green ink, 27 greyed-out ink, 29 caption
// fill, 33/38/47 the raised bevel, 37 and 42 fills, 40 heading ink, 48-51 and 58-63 team
// colours, 64-79 a green ramp, 80 orange, 81-83 row fills, 85-89 the second bar ramp and
// bevel, 90-95 the menu bar, 96 category ink, 99 mark ink, 97-103 grooves, 108 pull-down
// line, 111 track outline, 113-124 list fills and highlights, 125 burnt orange highlight,
// 126 cream rows, 127 pale yellow highlight.
// clang-format off
constexpr std::array<Rgb, 128> INTERFACE_COLOURS = {{
    {0, 0, 0},    {4, 8, 26},   {44, 6, 6},   {6, 36, 10},    //   0
    {46, 52, 60}, {63, 52, 12}, {63, 63, 63}, {42, 42, 44},   //   4
    {30, 30, 33}, {52, 52, 54}, {14, 14, 16}, {22, 22, 24},   //   8
    {48, 48, 50}, {57, 57, 58}, {36, 36, 38}, {26, 26, 29},   //  12
    {60, 62, 63}, {54, 57, 63}, {62, 60, 46}, {34, 38, 48},   //  16
    {63, 58, 34}, {30, 34, 44}, {24, 28, 38}, {20, 24, 32},   //  20
    {6, 10, 34},  {2, 28, 12},  {16, 18, 26}, {32, 32, 34},   //  24
    {10, 12, 18}, {46, 48, 54}, {40, 42, 50}, {50, 52, 58},   //  28
    {56, 58, 63}, {44, 50, 62}, {38, 44, 56}, {32, 38, 50},   //  32
    {28, 34, 46}, {52, 54, 58}, {20, 26, 42}, {16, 22, 36},   //  36
    {58, 50, 28}, {14, 18, 30}, {48, 52, 58}, {12, 16, 28},   //  40
    {10, 14, 26}, {8, 12, 22},  {6, 10, 18},  {4, 6, 14},     //  44
    {8, 12, 40},  {60, 60, 60}, {46, 6, 8},   {36, 36, 40},   //  48
    {40, 24, 8},  {50, 36, 12}, {58, 48, 24}, {6, 20, 8},     //  52
    {12, 32, 14}, {24, 44, 24}, {6, 8, 30},   {12, 16, 40},   //  56
    {20, 26, 48}, {32, 38, 56}, {46, 50, 60}, {58, 60, 63},   //  60
    {2, 10, 2},   {4, 14, 4},   {6, 18, 6},   {8, 22, 8},     //  64
    {10, 26, 10}, {12, 30, 12}, {14, 34, 14}, {16, 38, 16},   //  68
    {18, 42, 18}, {22, 46, 20}, {26, 50, 22}, {30, 54, 26},   //  72
    {34, 57, 30}, {40, 60, 36}, {46, 62, 42}, {52, 63, 48},   //  76
    {63, 40, 20}, {60, 56, 40}, {63, 63, 44}, {48, 56, 48},   //  80
    {40, 48, 40}, {12, 6, 6},   {60, 44, 40}, {50, 30, 26},   //  84
    {40, 22, 20}, {34, 16, 14}, {6, 8, 14},   {40, 46, 58},   //  88
    {26, 32, 46}, {18, 22, 34}, {56, 44, 10}, {10, 12, 20},   //  92
    {2, 6, 44},   {20, 24, 36}, {24, 28, 40}, {50, 0, 0},     //  96
    {28, 32, 44}, {32, 36, 48}, {36, 40, 52}, {40, 44, 56},   // 100
    {44, 20, 44}, {52, 30, 52}, {20, 44, 44}, {30, 52, 52},   // 104
    {14, 14, 22}, {20, 20, 28}, {8, 8, 12},   {4, 4, 8},      // 108
    {60, 60, 56}, {56, 58, 60}, {50, 50, 46}, {44, 44, 40},   // 112
    {58, 58, 52}, {52, 52, 48}, {56, 58, 50}, {58, 60, 63},   // 116
    {63, 60, 40}, {54, 56, 60}, {48, 50, 54}, {60, 60, 40},   // 120
    {44, 52, 60}, {50, 26, 0},  {58, 58, 52}, {63, 60, 36},   // 124
}};
// clang-format on

// The panel ramp's tint by palette, so that each palette group looks its own.
struct PaletteTint {
    const char* name;
    Rgb tint;
};
constexpr PaletteTint PALETTE_TINTS[] = {
    {"main.pal", {14, 20, 40}},     {"mainmenu.pal", {10, 16, 44}}, {"title.pal", {6, 10, 36}},
    {"credits.pal", {20, 20, 26}},  {"action.pal", {10, 30, 24}},   {"league.pal", {12, 22, 44}},
    {"gmc.pal", {26, 16, 40}},      {"season.pal", {10, 18, 38}},   {"manager.pal", {8, 28, 34}},
    {"util.pal", {22, 26, 32}},     {"trophy.pal", {36, 14, 14}},   {"editcolo.pal", {24, 24, 28}},
    {"overlay.pal", {12, 16, 34}},  {"pickplay.pal", {10, 30, 14}}, {"namepop.pal", {32, 22, 12}},
    {"choose.pal", {18, 14, 42}},
};
constexpr Rgb STADIUM_TINT = {8, 30, 12};

Rgb palette_tint(std::string_view name) {
    for (const PaletteTint& entry : PALETTE_TINTS)
        if (name == entry.name) return entry.tint;
    return STADIUM_TINT;
}

void set_entry(KitPalette& palette, int index, Rgb colour) {
    const std::size_t at = static_cast<std::size_t>(index) * 3;
    palette[at] = static_cast<std::uint8_t>(std::min<int>(colour.r, 63));
    palette[at + 1] = static_cast<std::uint8_t>(std::min<int>(colour.g, 63));
    palette[at + 2] = static_cast<std::uint8_t>(std::min<int>(colour.b, 63));
}

// Shade k of 16 of a colour: from a sixth of it up to the colour itself, then on towards
// white for the two lightest shades.
Rgb shade_of(Rgb colour, int k) {
    auto part = [k](int c) {
        int value = c * (3 + k) / 18;
        if (k >= 14) value += (63 - value) * (k - 13) / 4;
        return static_cast<std::uint8_t>(std::min(value, 63));
    };
    return {part(colour.r), part(colour.g), part(colour.b)};
}

// A colour wheel for the team colour samples: hue 0..359, full saturation, value 0..63.
Rgb hue_colour(int hue, int value) {
    const int sector = (hue / 60) % 6;
    const int rise = value * (hue % 60) / 60;
    const int fall = value - rise;
    const auto v = static_cast<std::uint8_t>(value);
    const auto r = static_cast<std::uint8_t>(rise);
    const auto f = static_cast<std::uint8_t>(fall);
    switch (sector) {
    case 0: return {v, r, 0};
    case 1: return {f, v, 0};
    case 2: return {0, v, r};
    case 3: return {0, f, v};
    case 4: return {r, 0, v};
    default: return {v, 0, f};
    }
}

} // namespace

std::vector<std::string> kit_palette_names() {
    std::vector<std::string> names;
    for (const PaletteTint& entry : PALETTE_TINTS)
        names.emplace_back(entry.name);
    for (const char* key : stadium_keys)
        names.push_back(std::string(key) + ".pal");
    return names;
}

KitPalette kit_palette(std::string_view name) {
    KitPalette palette{};
    for (int i = 0; i < 128; ++i)
        set_entry(palette, i, INTERFACE_COLOURS[static_cast<std::size_t>(i)]);
    const Rgb tint = palette_tint(name);
    for (int k = 0; k < KC_RAMP_SHADES; ++k) {
        set_entry(palette, KC_PANEL_RAMP + k, shade_of(tint, k));
        set_entry(palette, KC_GREY_RAMP + k, shade_of({48, 48, 50}, k));
        set_entry(palette, KC_GRASS_RAMP + k, shade_of({16, 48, 14}, k));
        set_entry(palette, KC_CLAY_RAMP + k, shade_of({50, 32, 18}, k));
    }
    // 192-251: sixty samples round the colour wheel, alternately bright and deep.
    for (int i = 0; i < 60; ++i)
        set_entry(palette, 192 + i, hue_colour(i * 6 * 7 % 360, i % 2 == 0 ? 60 : 44));
    // The colours screen's swatches show a shade of their presets.
    if (name == "editcolo.pal") {
        for (int n = 0; n < COLOR_PRESETS; ++n) {
            const std::uint8_t* primary = primary_color_presets[n] + 3;
            const std::uint8_t* secondary = secondary_color_presets[n] + 3;
            set_entry(palette, 192 + n, {primary[0], primary[1], primary[2]});
            set_entry(palette, n < 12 ? 212 + n : 251 - n, {secondary[0], secondary[1], secondary[2]});
        }
    }
    set_entry(palette, 252, {63, 0, 63});
    set_entry(palette, 253, {0, 63, 63});
    set_entry(palette, 254, {32, 32, 32});
    set_entry(palette, 255, {63, 63, 63});
    return palette;
}

bool write_palettes(const std::string& work_dir) {
    for (const std::string& name : kit_palette_names()) {
        const KitPalette palette = kit_palette(name);
        if (!write_kit_file(work_dir, "extras35\\" + name, palette.data(), palette.size()))
            return false;
    }
    return true;
}

bool write_config_file(const std::string& work_dir) {
    ConfigRecord config{};
    return write_kit_file(work_dir, CONFIG_FILE, &config, sizeof config);
}

} // namespace vellamore
