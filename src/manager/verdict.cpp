#include "manager/verdict.h"

#include <array>
#include <string_view>

#include "generic/random.h"
#include "model/averages.h"
#include "model/ststrngs.h"
#include "model/values.h"

namespace vellamore {

namespace {

using Phrases = std::array<std::string_view, 6>;

// The phrases are the scout's own words, spelling slips and all.
constexpr Phrases SPEED = {
    "Glaciers move faster than this guy.", "If you're looking for speed, keep looking.",
    "He's slower than most, but not horrible.", "This guy has got a decent set of wheels.",
    "His speed is almost blinding.", "He'll get hit by his own line drive rounding second."};
constexpr Phrases POWER = {
    "I'd be surprised if he pokes it out of the infield.", "His power isn't great.",
    "He'll give you an occasional dinger.", "The outfield will be moved back when he's up.",
    "This long ball hitter has power to burn.", "Kabooom! He'll knock the ball into orbit."};
constexpr Phrases ARM = {
    "He's got a floppy noodle hanging from his shoulder.",
    "Don't expect any great throws from this guy.",
    "His arm will get the ball there but not quickly.", "He's got hard and accurate throws.",
    "Great arm - expect a lot of assists from this one.",
    "This guy's throws appear to defy gravity."};
constexpr Phrases RANGE = {
    "If it's not hit right at his glove, forget it.", "Don't expect him to make any tough plays.",
    "If it's hit near him, he'll probably get to it.",
    "Good instincts. He'll cover his part of the field.", "This guy covers the field like a tarp.",
    "Great range. If he can see it, he'll flag it down."};
constexpr Phrases CONTROL = {
    "Control?  What control?  He doens't have any.",
    "He may find the time zone but not the strike zone.",
    "On occasion, he'll put the ball where he wants it.",
    "His control is decent but not spectacular.", "This pitcher can really position the ball.",
    "He can hit a dime blindfolded in a hurricane."};
constexpr Phrases VELOCITY = {
    "I've seen better speed in slow pitch softball.", "His fast ball is nothing to brag about.",
    "His fast ball is decent but not world class.", "His fast ball will speed by many of 'em.",
    "This pitcher throws serious smoke.", "The radar guns can't keep up with his pitches."};
constexpr Phrases PICKOFF = {
    "You'd have to be asleep to miss his move to 1st.", "His pickoff move won't fool anyone.",
    "His pickoff move might catch a careless runner.",
    "He'll catch a few guys leading off the bags.",
    "They won't lead off with this guy on the mound.", "His move to first is flawless."};
// These follow the pitch name directly, so each one brings its own leading space or comma.
constexpr Phrases PITCH_ENDINGS = {
    ", simply put, is pathetic.", " won't fool anyone",
    " is about as good as the average pitcher.", " will get this hurler a few Ks.",
    " will keep them guessing at the plate.", ", simply put, is amazing."};

// Bands must stand in rising order of bound, since the first match wins, and the last bound is TOP
// so that high values find a phrase.
struct Band {
    int below; // the phrase holds for values below this bound
    std::string_view phrase;
};
// The largest 32-bit signed value, used as the open upper end of a band table.
constexpr int TOP = 0x7fffffff;
constexpr std::array<Band, 7> WALKS = {{
    {50, "This guy isn't allowed to walk on pitch outs."},
    {70, "Don't expect him to walk the first 90 feet."},
    {90, "He'll draw the occasional walk, but that's it."},
    {110, "Look for him to draw an average number of walks."},
    {130, "He'll get a free ride to 1st more often than most."},
    {150, "Expect him to draw walks on a regular basis."},
    {TOP, "Why give him a bat?  He'll just draw the walk."},
}};
// Here a low value is the good end, the reverse of the walks table. The sixth band is wider than
// the middle ones, 130 to 159.
constexpr std::array<Band, 7> STRIKEOUTS = {{
    {50, "Umps won't call strikes unless he swings and misses."},
    {70, "You can count on him to put the ball in play."},
    {90, "He's better than most at judging the strike zone."},
    {110, "He strikes out about as much as anyone else."},
    {130, "He'll whiff more often than most."},
    {160, "Expect him to chalk up a lot of Ks - for the pithcer."},
    {TOP, "He can strike out before he gets to the plate."},
}};
// These bounds are compared with the worth as given; it is not first set against a league norm as
// walks and strikeouts are.
constexpr std::array<Band, 8> VERDICTS = {{
    {90, "This guy just isn't cut out for the Big Leagues."},
    {100, "He may be a decent minor leaguer, but that's it."},
    {115, "He's got potential. Keep an eye on him."},
    {130, "He's rough at the edges but he deserves a chance."},
    {145, "Definitely a cut above most of the prospects."},
    {160, "If he isn't the real thing, he's close to it."},
    {170, "Without a doubt, this one belongs in The Show."},
    {TOP, "You can sit back and watch him break records."},
}};

// A value equal to a bound belongs to the next band: in VERDICTS 89 gets the first phrase and 90
// the second. Negative values get the first.
template <std::size_t N> std::string_view band_phrase(const std::array<Band, N>& bands, int value) {
    for (const Band& band : bands)
        if (value < band.below) return band.phrase;
    // Reached only by a value equal to TOP, which is not below its own bound.
    return bands.back().phrase;
}

// Phrase tables must run from worst to best, because a higher rating gives a higher row. The row
// is 0 to 5 for any rating, so the index always fits the six phrases.
std::string rated(const Phrases& phrases, int rating, bool pitcher) {
    return std::string(phrases[static_cast<std::size_t>(rating_phrase_row(rating, pitcher))]);
}

// 100 at the league's norm: his rate per 1000 plate appearances against it.
int against_norm(const PlayerRecord& player, int count, int stat) {
    // Appearances cover both splits, so callers must pass a count summed over both as well.
    const int appearances = bat_plate_appearances(player, SPLIT_TOTAL);
    // This is a difference in points per 1000, not a ratio: with a norm of 90, a rate of 110 gives
    // 120, which falls in the walks band below 130.
    return 100 + rate(count, appearances) - league_norm(player_bats(player), 2, stat);
}

std::string fourth_pitch(const PlayerRecord& player) {
    // The name and its terminating zero must fit in these 16 characters.
    char name[16] = {};
    pitch_type_name(player_pitch_type(player, 4), name);
    capitalise_words_and_initials(name);
    std::string text = "His ";
    text += name;
    // The quality is read with the pitchers' bounds, hence the true.
    text += rated(PITCH_ENDINGS, player_pitch_quality(player, 4), true);
    return text;
}

std::string batter_line(const PlayerRecord& player, int line) {
    if (line == 0) {
        // Draws 0 to 4 speak of speed and 5 to 9 of power, an even chance.
        const int draw = random_below(10);
        return draw < 5 ? rated(SPEED, player_speed(player), false)
                        : rated(POWER, player_power(player), false);
    }
    // Each of the four subjects has one chance in four; range and arm use ratings, the other two
    // use season counts.
    const int draw = random_below(4);
    switch (draw) {
    case 0:
        return std::string(band_phrase(
            WALKS, against_norm(player, player.walks[0] + player.walks[1], 4)));
    case 1:
        return std::string(band_phrase(
            STRIKEOUTS, against_norm(player, player.strikeouts[0] + player.strikeouts[1], 5)));
    case 2: return rated(RANGE, player_range(player), false);
    default: return rated(ARM, player_arm(player), false);
    }
}

std::string pitcher_line(const PlayerRecord& player, int line) {
    // Drawn before the line is looked at because both lines split evenly on it.
    const int draw = random_below(10);
    if (line == 0)
        return draw < 5 ? rated(CONTROL, player_control(player), true)
                        : rated(VELOCITY, player_velocity(player), true);
    return draw < 5 ? rated(PICKOFF, player_pickoff(player), true) : fourth_pitch(player);
}

} // namespace

// Counts the bounds the rating has reached. A rating of 7 reaches 3, 5 and 7 for a batter, giving
// row 3, but only 4 and 6 for a pitcher, giving row 2. Stopping at 5 keeps ratings above the last
// bound on the sixth phrase.
int rating_phrase_row(int rating, bool pitcher) {
    const int first_bound = pitcher ? 4 : 3;
    int row = 0;
    while (row < 5 && rating >= first_bound + 2 * row) ++row;
    return row;
}

// The returned view points at a string literal, so it stays valid after the call.
std::string_view prospect_verdict(int value) { return band_phrase(VERDICTS, value); }

std::string scouting_verdict(const TeamRecord& team, const PlayerRecord& player, int line) {
    // The verdict line is the same for batters and pitchers and takes no random draw here.
    if (line == 2) return std::string(prospect_verdict(team_stats_value(team, player)));
    if (line != 0 && line != 1) return {};
    return player_is_pitcher(player) ? pitcher_line(player, line) : batter_line(player, line);
}

} // namespace vellamore
