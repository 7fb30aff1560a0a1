// The kit's 28 built-in stadium configurations "sdms35\<key>.cfg": invented parks with
// plausible fences, roofs, surfaces, climates, crowds and prices, one per built-in key.
#include <array>
#include <cctype>
#include <string>

#include "datakit.h"
#include "kitcommon.h"
#include "kitteams.h"
#include "model/fixed_text.h"
#include "model/stload.h"

namespace vellamore {

namespace {

// Monthly climate, January to December: temperature in degrees Fahrenheit (the first weather
// value) and relative humidity in percent (the second).
struct Climate {
    // Index 0 is January in both arrays. kit_park_record copies them month by month into the
    // record's two weather tables, so a value must fit a byte.
    std::array<std::uint8_t, 12> temperature;
    std::array<std::uint8_t, 12> humidity;
};

// The enumerators serve as indexes into CLIMATES, so their order must match the rows there:
// COLD_NORTH is 0 and picks the first row, INDOORS is 7 and picks the last, the flat 72 degrees
// and 50 percent. A new kind needs a row at the same position and a larger array size.
enum ClimateKind {
    COLD_NORTH,
    TEMPERATE_EAST,
    HOT_SOUTH,
    WARM_WEST,
    MILD_COAST,
    HOT_MIDWEST,
    MOUNTAIN,
    INDOORS
};

// clang-format off
constexpr std::array<Climate, 8> CLIMATES = {{
    {{25, 28, 38, 50, 61, 71, 76, 74, 66, 54, 42, 30}, {70, 68, 66, 62, 62, 64, 66, 68, 68, 66, 70, 72}},
    {{33, 36, 45, 56, 66, 75, 80, 78, 71, 59, 48, 38}, {64, 62, 60, 58, 62, 64, 66, 68, 68, 66, 65, 65}},
    {{45, 50, 58, 66, 74, 81, 85, 84, 78, 67, 56, 48}, {68, 66, 64, 64, 68, 72, 74, 74, 72, 70, 70, 70}},
    {{58, 60, 62, 65, 68, 72, 76, 77, 76, 71, 64, 58}, {60, 62, 62, 62, 64, 66, 66, 66, 64, 62, 60, 60}},
    {{50, 53, 55, 57, 60, 63, 64, 65, 67, 64, 57, 51}, {76, 74, 72, 70, 72, 74, 76, 76, 72, 70, 74, 76}},
    {{30, 35, 46, 57, 66, 76, 81, 79, 70, 59, 46, 34}, {66, 66, 62, 60, 64, 64, 62, 64, 64, 62, 66, 68}},
    {{32, 36, 42, 50, 59, 69, 75, 73, 64, 52, 40, 33}, {50, 48, 44, 40, 42, 38, 40, 42, 40, 40, 48, 50}},
    {{72, 72, 72, 72, 72, 72, 72, 72, 72, 72, 72, 72}, {50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50}},
}};
// clang-format on

constexpr std::uint8_t GRASS = 0;
constexpr std::uint8_t TURF = 1; // artificial turf

// PARKS fills this struct by position, without field names, so moving or inserting a field here
// shifts the meaning of the numbers in each row. Neighbouring integer fields would swap without a
// compile error.
struct Park {
    const char* name;
    // In PARKS the four parks with a closed roof also have TURF, zero wind and the INDOORS
    // climate. Nothing enforces this, so keep the four columns in step when a row changes.
    std::uint8_t roof_closed;
    std::uint8_t surface;
    // In feet, going round the outfield. OLD MILL GROUNDS reads 310 down the left line, 379, 390
    // in centre, 380, and 302 down the right line.
    std::array<std::uint16_t, 5> fences; // left field line .. right field line
    // Signed, because negative values give the opposite directions: WINDY POINT STADIUM with -6
    // and -7 has its wind toward left field and in from centre.
    std::int8_t wind_x, wind_y;          // +x toward right field, +y out toward centre field
    ClimateKind climate;
    // Needs 16 bits: SUMMIT PEAK PARK lies at 5200, far beyond what a byte holds.
    std::uint16_t park_value; // elevation in feet
    std::uint16_t price_1, price_2, demand_base;
    std::uint8_t fill;
    // The capacities run from 33900 to 64500, all above the 32767 a signed 16-bit field could
    // hold.
    std::int32_t capacity;
};

// One park per built-in key, in key order.
// clang-format off
constexpr std::array<Park, BUILT_IN_STADIUMS> PARKS = {{
    {"ORANGE GROVE PARK", 0, GRASS, {333, 370, 404, 370, 333}, 2, 4, WARM_WEST, 160, 1100, 500, 140, 58, 64500},
    {"PRAIRIE STAR FIELD", 0, GRASS, {332, 388, 400, 381, 325}, 3, 6, HOT_SOUTH, 550, 1000, 450, 130, 62, 49100},
    {"GULF DOME", 1, TURF, {325, 375, 400, 375, 325}, 0, 0, INDOORS, 40, 1200, 550, 150, 55, 54300},
    {"RED CLAY PARK", 0, GRASS, {330, 385, 402, 385, 330}, 1, 2, HOT_SOUTH, 1050, 1000, 450, 135, 57, 52700},
    {"PELICAN BAY FIELD", 0, GRASS, {335, 380, 410, 380, 345}, -4, 3, HOT_SOUTH, 10, 900, 400, 125, 48, 46200},
    {"IRONWORKS PARK", 0, GRASS, {333, 364, 400, 373, 318}, -2, 3, TEMPERATE_EAST, 20, 1300, 600, 165, 86, 48200},
    {"WINDY POINT STADIUM", 0, GRASS, {335, 365, 400, 365, 335}, -6, -7, MILD_COAST, 10, 1100, 500, 140, 53, 58000},
    {"NORTHCOAST FIELD", 0, GRASS, {325, 370, 405, 375, 325}, 3, 5, COLD_NORTH, 580, 1200, 550, 160, 78, 43300},
    {"CIVIC GREEN PARK", 0, GRASS, {330, 372, 402, 372, 330}, 0, 3, TEMPERATE_EAST, 600, 1000, 450, 130, 60, 42800},
    {"CANYON VIEW STADIUM", 0, GRASS, {330, 385, 395, 385, 330}, 1, -2, WARM_WEST, 340, 1200, 550, 165, 80, 56000},
    {"OLD MILL GROUNDS", 0, GRASS, {310, 379, 390, 380, 302}, -3, 5, COLD_NORTH, 20, 1500, 650, 180, 92, 33900},
    {"HARBOR LIGHTS PARK", 0, GRASS, {327, 378, 396, 378, 327}, -5, 2, MILD_COAST, 15, 1100, 500, 140, 61, 45600},
    {"LAKESHORE FIELD", 0, GRASS, {347, 375, 400, 375, 347}, 2, 8, COLD_NORTH, 590, 1100, 500, 145, 66, 44900},
    {"EVERGREEN DOME", 1, TURF, {331, 375, 405, 375, 312}, 0, 0, INDOORS, 20, 1000, 450, 120, 42, 59200},
    {"TWIN RIVERS DOME", 1, TURF, {343, 385, 408, 367, 327}, 0, 0, INDOORS, 830, 1000, 450, 125, 47, 55900},
    {"MALTHOUSE PARK", 0, GRASS, {315, 362, 402, 362, 315}, 2, 4, COLD_NORTH, 630, 1000, 450, 130, 55, 53200},
    {"NORTHFIELD GROUNDS", 0, GRASS, {328, 376, 401, 376, 328}, -1, 6, COLD_NORTH, 700, 900, 400, 120, 50, 41700},
    {"ESTUARY PARK", 0, GRASS, {330, 375, 400, 375, 330}, 4, -3, MILD_COAST, 25, 1000, 450, 125, 49, 47300},
    {"ST. LAWRENCE STADIUM", 0, TURF, {325, 375, 404, 375, 325}, 0, 2, COLD_NORTH, 120, 900, 400, 115, 44, 46500},
    {"CONFLUENCE FIELD", 0, TURF, {335, 375, 400, 375, 335}, 1, 3, TEMPERATE_EAST, 730, 1000, 450, 125, 51, 47900},
    {"RIVERBEND STADIUM", 0, TURF, {330, 375, 404, 375, 330}, 2, 2, TEMPERATE_EAST, 550, 1100, 500, 140, 63, 52900},
    {"FOUNTAIN HILL STADIUM", 0, TURF, {330, 375, 400, 375, 330}, 5, 4, HOT_MIDWEST, 750, 1000, 450, 130, 56, 40600},
    {"MAGNOLIA FIELD", 0, GRASS, {330, 380, 405, 380, 330}, 1, 1, HOT_SOUTH, 300, 950, 425, 125, 52, 45000},
    {"NORTHERN LIGHTS DOME", 1, TURF, {328, 375, 400, 375, 328}, 0, 0, INDOORS, 300, 1400, 600, 175, 90, 50500},
    {"FOUNDRY FIELD", 0, GRASS, {340, 365, 440, 375, 325}, -2, 4, COLD_NORTH, 600, 1100, 500, 145, 64, 52400},
    {"FOUNDERS STADIUM", 0, TURF, {330, 371, 408, 371, 330}, 1, 2, TEMPERATE_EAST, 40, 1100, 500, 145, 65, 62300},
    {"SUMMIT PEAK PARK", 0, GRASS, {347, 390, 415, 375, 350}, 2, 7, MOUNTAIN, 5200, 1000, 450, 150, 84, 50200},
    {"HIGHBRIDGE STADIUM", 0, GRASS, {318, 399, 408, 385, 314}, 1, 3, TEMPERATE_EAST, 55, 1500, 650, 185, 75, 57500},
}};
// clang-format on

// The names of the park's two screen images: the key in upper case, cut to six letters, with
// "BP" and "PB".
std::string image_name(const char* key, const char* suffix) {
    // Six letters and a two-letter suffix keep the result to eight characters. A key such as
    // "abcdefgh" gives "ABCDEFBP", while a shorter one such as "abc" is used whole and gives
    // "ABCBP". Keys that agree in their first six letters would get the same image names.
    std::string name;
    for (const char* c = key; *c != 0 && name.size() < 6; ++c)
        name += static_cast<char>(std::toupper(static_cast<unsigned char>(*c)));
    // The suffix is added as it is, so the caller passes it in upper case.
    return name + suffix;
}

} // namespace

// Builds the record for one key by joining the row of PARKS, the climate that row names and the
// key at the same index. The index is not checked here and must lie from 0 to BUILT_IN_STADIUMS -
// 1. PARKS and stadium_keys have to stay in the same order, or a park ends up under another park's
// key.
StadiumConfigRecord kit_park_record(int index) {
    const Park& park = PARKS[index];
    // The braces zero the record first, so a field that is not assigned below goes into the file
    // as 0 and not as leftover memory.
    StadiumConfigRecord record{};
    set_field_text(record.name, park.name);
    record.roof_closed = park.roof_closed;
    record.surface = park.surface;
    for (int i = 0; i < 5; ++i)
        record.fences[i] = park.fences[i];
    record.wind_x = park.wind_x;
    record.wind_y = park.wind_y;
    // The park's climate kind is the row number. FOUNTAIN HILL STADIUM has HOT_MIDWEST, which is
    // 5, so its January gets 30 degrees and 66 percent.
    const Climate& climate = CLIMATES[park.climate];
    for (int month = 0; month < 12; ++month) {
        record.monthly_weather_a[month] = climate.temperature[month];
        record.monthly_weather_b[month] = climate.humidity[month];
    }
    record.park_value = park.park_value;
    // The table has no column for this second value, so it is 0 for each park.
    record.park_value_2 = 0;
    record.ticket_price_1 = park.price_1;
    record.ticket_price_2 = park.price_2;
    record.demand_base = park.demand_base;
    record.average_fill = park.fill;
    record.capacity = park.capacity;
    set_field_text(record.image_bp, image_name(stadium_keys[index], "BP"));
    set_field_text(record.image_pb, image_name(stadium_keys[index], "PB"));
    return record;
}

// Unlike kit_park_record this accepts any index. The range is tested before the table is read, so
// -1 or 28 gives false, and 2, the GULF DOME, gives true.
bool kit_park_has_closed_roof(int index) {
    return index >= 0 && index < BUILT_IN_STADIUMS && PARKS[index].roof_closed != 0;
}

// Writes the files in key order and stops at the first failure. Files written before that point
// stay on disk, so false can mean a partly filled directory.
bool write_stadium_configs(const std::string& data_dir) {
    for (int index = 0; index < BUILT_IN_STADIUMS; ++index) {
        StadiumConfigRecord record = kit_park_record(index);
        std::string relative = std::string("sdms35\\") + stadium_keys[index] + ".cfg";
        // The record's bytes in memory are the file's contents, so any change to the layout of
        // StadiumConfigRecord changes the file format too.
        if (!write_kit_file(data_dir, relative, &record, sizeof(record))) return false;
    }
    return true;
}

} // namespace vellamore
