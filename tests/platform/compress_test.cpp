// Implode and explode through the wrapper: real implode streams for every input, exact round
// trips, and StormLib's raw-copy shortcuts kept out of the results.
#include "platform/compress.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

using namespace vellamore::host;

std::vector<std::uint8_t> noise(std::size_t count, std::uint32_t seed) {
    std::vector<std::uint8_t> bytes(count);
    for (std::uint8_t& b : bytes) {
        seed = seed * 1664525u + 1013904223u;
        b = static_cast<std::uint8_t>(seed >> 24);
    }
    return bytes;
}

std::vector<std::uint8_t> stripes(std::size_t count) {
    std::vector<std::uint8_t> bytes(count);
    for (std::size_t i = 0; i < count; ++i) bytes[i] = static_cast<std::uint8_t>((i / 37) % 5);
    return bytes;
}

// An implode stream starts with the literal mode (0 = binary) and the dictionary size code
// (4, 5 or 6 for 1024, 2048, 4096 bytes); data stored raw would not.
void expect_implode_stream(const std::vector<std::uint8_t>& stream) {
    ASSERT_GE(stream.size(), 2u);
    EXPECT_EQ(stream[0], 0);
    EXPECT_GE(stream[1], 4);
    EXPECT_LE(stream[1], 6);
}

TEST(Compress, RoundTripsGiveBackEveryByteFromRealStreams) {
    struct Case {
        const char* name;
        std::vector<std::uint8_t> data;
    };
    const std::vector<Case> cases = {
        {"one byte", {42}},
        {"16 x 16 overlay", stripes(256)},
        {"640 x 480 picture", stripes(307200)},
        {"short noise", noise(1000, 7)},          // does not shrink: the raw fallback's case
        {"screen of noise", noise(307200, 11)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::uint8_t> stream;
        ASSERT_TRUE(implode(c.data.data(), c.data.size(), stream));
        expect_implode_stream(stream);
        std::vector<std::uint8_t> back;
        EXPECT_EQ(explode(stream.data(), stream.size(), back, c.data.size()), c.data.size());
        EXPECT_EQ(back, c.data);
    }
    // Noise grows: the stream is longer than the data, so it cannot be the data stored raw.
    std::vector<std::uint8_t> stream;
    const std::vector<std::uint8_t> data = noise(1000, 7);
    ASSERT_TRUE(implode(data.data(), data.size(), stream));
    EXPECT_GT(stream.size(), data.size());
}

TEST(Compress, ExplodeCutsAtTheEndOfItsBlockWhateverItsSize) {
    const std::vector<std::uint8_t> data = noise(4000, 3);
    std::vector<std::uint8_t> stream;
    ASSERT_TRUE(implode(data.data(), data.size(), stream));
    // Shorter than the stream, exactly the stream's length (where StormLib would copy the
    // stream itself) and longer: each gets the start of the real data.
    for (std::size_t capacity : {std::size_t{100}, stream.size(), std::size_t{4000}}) {
        SCOPED_TRACE(capacity);
        std::vector<std::uint8_t> out(capacity + 16, 0xEE);
        const std::size_t written = explode_into(stream.data(), stream.size(), out.data(), capacity);
        ASSERT_EQ(written, std::min(capacity, data.size()));
        EXPECT_TRUE(std::equal(out.begin(), out.begin() + static_cast<long>(written), data.begin()));
        for (std::size_t i = capacity; i < out.size(); ++i) ASSERT_EQ(out[i], 0xEE) << i;
    }
}

TEST(Compress, DamagedStreamsExpandToWhatTheyHold) {
    const std::vector<std::uint8_t> data = stripes(20000);
    std::vector<std::uint8_t> stream;
    ASSERT_TRUE(implode(data.data(), data.size(), stream));
    // Cut in half: a part of the data comes back, never more than asked for.
    std::vector<std::uint8_t> back;
    const std::size_t written = explode(stream.data(), stream.size() / 2, back, data.size());
    EXPECT_LT(written, data.size());
    EXPECT_TRUE(std::equal(back.begin(), back.end(), data.begin()));
    // Garbage and nothing at all expand to little or nothing, without harm.
    const std::vector<std::uint8_t> garbage = noise(500, 99);
    explode(garbage.data(), garbage.size(), back, 10000);
    EXPECT_LE(back.size(), 10000u);
    EXPECT_EQ(explode(nullptr, 0, back, 100), 0u);
}

} // namespace
