#include "model/draws.h"

#include <array>
#include <cstdint>

#include "generic/random.h"

namespace vellamore {

namespace {

constexpr int PEAKED_BUCKETS = 100;
constexpr uint32_t PEAKED_FULL_WEIGHT = 255;
constexpr unsigned PEAKED_MAX_FALL = 100;

using PeakedWeights = std::array<uint32_t, PEAKED_BUCKETS>;

// The share of a weight lost at one step of the fall-off, in percent. The quotient can pass
// 100 for a steep fall-off beside an odd peak (q is built from halves rounded down); the
// weight then drops to 0 instead of wrapping around.
uint32_t fall_step(uint32_t distance_product, unsigned fall, uint32_t q) {
    uint32_t d = distance_product * fall / q;
    return d > 100 ? 100 : d;
}

void fall_off_below(PeakedWeights& w, uint32_t peak, unsigned fall) {
    uint32_t half = peak / 2;
    uint32_t q = half * half;
    if (q == 0) return;
    for (uint32_t k = peak; k >= 1; --k) {
        uint32_t d = fall_step((peak - k) * k, fall, q);
        w[k - 1] = (100 - d) * w[k] / 100;
    }
}

void fall_off_above(PeakedWeights& w, uint32_t peak, unsigned fall) {
    uint32_t half = (100 - peak) / 2;
    uint32_t q = half * half;
    if (q == 0) return;
    for (uint32_t k = peak; k <= 98; ++k) {
        uint32_t d = fall_step((k - peak) * (100 - k), fall, q);
        w[k + 1] = (100 - d) * w[k] / 100;
    }
}

// The bucket a draw below the total weight lands in.
uint32_t pick_bucket(const PeakedWeights& w, uint32_t r) {
    uint32_t b = 0;
    uint32_t acc = w[0];
    while (r > acc && b < PEAKED_BUCKETS - 1) {
        ++b;
        acc += w[b];
    }
    return b;
}

// The result of random_bell from tenths: rounded half away from zero.
int tenths_to_whole(int64_t v) {
    return static_cast<int>(v > 0 ? (v + 4) / 10 : (v - 4) / 10);
}

} // namespace

int random_peaked(int low, int mode, int high, unsigned fall_below, unsigned fall_above) {
    if (low > high || low > mode || mode > high || low == high) return mode;
    if (fall_below > PEAKED_MAX_FALL) fall_below = PEAKED_MAX_FALL;
    if (fall_above > PEAKED_MAX_FALL) fall_above = PEAKED_MAX_FALL;

    // Only distances from the low bound enter the curve, so negative bounds need no shift.
    // The peak is found in 64 bits: a mode more than 42949 above the low bound would wrap a
    // 32-bit product and put the peak in the wrong place.
    uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(high) - low);
    uint64_t above_low = static_cast<uint64_t>(static_cast<int64_t>(mode) - low);
    uint64_t p = above_low * 100000u / span;
    uint32_t peak = static_cast<uint32_t>(p * 99u / 100000u);

    PeakedWeights w;
    w.fill(PEAKED_FULL_WEIGHT);
    fall_off_below(w, peak, fall_below);
    fall_off_above(w, peak, fall_above);

    uint32_t total = 0;
    for (uint32_t weight : w) total += weight;
    uint32_t r = static_cast<uint32_t>(random_below(total));
    uint32_t b = pick_bucket(w, r);

    // Spread the value across its bucket: inward only at the two ends.
    uint32_t unit = span / 100;
    int64_t v = static_cast<int64_t>(b) * span / 100;
    if (b == 0) {
        v += random_below(unit);
    } else if (b == PEAKED_BUCKETS - 1) {
        v -= random_below(unit);
    } else {
        int up = random_below(unit);
        int down = random_below(unit);
        v += up;
        v -= down;
    }
    return static_cast<int>(v + low);
}

int random_bell(int low, int mode, int high) {
    if (!(low < mode && mode < high)) return mode;

    // Tenths give the pulls below room to move a value by less than one.
    int64_t L = 10 * static_cast<int64_t>(low);
    int64_t M = 10 * static_cast<int64_t>(mode);
    int64_t H = 10 * static_cast<int64_t>(high);
    int64_t S = H - L;
    int64_t middle = L + S / 2;
    int64_t offset = M - middle;

    int64_t v = L;
    v += random_raw() % ((S + 1) / 4);
    v += random_raw() % ((S + 2) / 4);
    v += random_raw() % ((S + 3) / 4);
    v += random_raw() % ((S + 4) / 4);

    int64_t ratio = (M - L) * 1000 / (middle - L);
    int pulls = 0;
    int64_t t = 1000;
    if (offset <= 0) {
        while (t > ratio && pulls < 20) {
            ++pulls;
            t = t * 9 / 10;
        }
        for (int i = 0; i < pulls; ++i) {
            if (random_below(100) % 2 == 0) v = L + (4 * (v - L) + 4) / 5;
        }
    } else {
        ratio = 2000 - ratio;
        while (t > ratio) {
            ++pulls;
            t = t * 9 / 10;
        }
        for (int i = 0; i < pulls; ++i) {
            if (random_below(100) % 2 == 0) v = H - (4 * (H - v) + 4) / 5;
        }
    }
    return tenths_to_whole(v);
}

} // namespace vellamore
