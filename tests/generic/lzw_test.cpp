// The LZW codec: hand-packed streams for the format's rules (first code, the code not yet
// defined, clear, widening), round trips through the encoder, and corrupt streams that end.
#include "generic/lzw.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "asset_fixture.h"

namespace vellamore {
namespace {

using testing_assets::noise;
using testing_assets::panel;

// One group of codes of one width, packed least significant bit first and padded to its full
// width in bytes (or, for the stream's last group, to the bytes its bits need).
struct Group {
    int bits;
    std::vector<int> codes;
};

std::vector<std::uint8_t> pack(const std::vector<Group>& groups) {
    std::vector<std::uint8_t> stream;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const Group& group = groups[g];
        std::vector<std::uint8_t> bytes(static_cast<std::size_t>(group.bits), 0);
        int offset = 0;
        for (int code : group.codes) {
            for (int i = 0; i < group.bits; ++i, ++offset) {
                if ((code >> i) & 1) bytes[static_cast<std::size_t>(offset / 8)] |= static_cast<std::uint8_t>(1 << (offset % 8));
            }
        }
        if (g + 1 == groups.size()) bytes.resize(static_cast<std::size_t>((offset + 7) / 8));
        stream.insert(stream.end(), bytes.begin(), bytes.end());
    }
    return stream;
}

std::vector<std::uint8_t> expand(const std::vector<std::uint8_t>& stream, std::size_t room = 100000) {
    std::vector<std::uint8_t> out(room);
    out.resize(lzw_expand(stream.data(), stream.size(), out.data(), out.size()));
    return out;
}

std::vector<std::uint8_t> bytes_of(const std::string& text) { return {text.begin(), text.end()}; }

TEST(Lzw, HandPackedStreamsFollowTheFormat) {
    struct Case {
        const char* name;
        std::vector<Group> groups;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"first code is a byte", {{9, {65}}}, "A"},
        {"a code not yet defined repeats the old string", {{9, {65, 257}}}, "AAA"},
        {"strings build on each other", {{9, {65, 66, 257, 259}}}, "ABABABA"},
        // After the clear the group is closed; the next code is 9 bits at a new group.
        {"clear starts a new group", {{9, {65, 66, 256}}, {9, {67, 68, 257}}}, "ABCDCD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(expand(pack(c.groups)), bytes_of(c.expected));
    }
}

TEST(Lzw, CodesWidenToTenBitsOnceTheNextFreeCodePasses511) {
    // 256 nine-bit codes (32 full groups) "A", "B", "A", ... define codes 257..511; the next
    // code is read with 10 bits from a new group.
    std::vector<Group> groups;
    std::string expected;
    std::vector<int> codes;
    for (int i = 0; i < 256; ++i) {
        const int code = 'A' + (i % 2);
        codes.push_back(code);
        expected += static_cast<char>(code);
    }
    for (std::size_t i = 0; i < codes.size(); i += 8) {
        groups.push_back({9, std::vector<int>(codes.begin() + static_cast<long>(i), codes.begin() + static_cast<long>(i) + 8)});
    }
    groups.push_back({10, {511, 'C'}});
    expected += "AB"; // code 511: the 255th code's string ("A") and the 256th's first byte
    expected += "C";
    EXPECT_EQ(expand(pack(groups)), bytes_of(expected));
}

TEST(Lzw, RoundTripsThroughTheEncoder) {
    struct Case {
        const char* name;
        std::vector<std::uint8_t> data;
    };
    const std::vector<Case> cases = {
        {"one byte", {7}},
        {"a phrase", bytes_of("TOBEORNOTTOBEORTOBEORNOT#TOBEORNOTTOBEORTOBEORNOT")},
        {"one long run", std::vector<std::uint8_t>(100000, 9)},
        {"a screen picture", panel(640, 480)},
        // Noise fills the table and keeps worsening the ratio: the encoder clears.
        {"noise", noise(200000, 21)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::uint8_t> stream;
        const std::size_t written = lzw_compress(c.data.data(), c.data.size(), stream);
        ASSERT_EQ(written, stream.size());
        EXPECT_EQ(expand(stream, c.data.size()), c.data);
        EXPECT_EQ(expand(stream, c.data.size() + 50).size(), c.data.size());
    }
    // The output block bounds the expansion.
    const std::vector<std::uint8_t> picture = panel(640, 480);
    std::vector<std::uint8_t> stream;
    lzw_compress(picture.data(), picture.size(), stream);
    const std::vector<std::uint8_t> part = expand(stream, 1000);
    EXPECT_EQ(part, std::vector<std::uint8_t>(picture.begin(), picture.begin() + 1000));
}

TEST(Lzw, CorruptStreamsEnd) {
    // A code beyond the next free one ends the stream; so does a first code that is no byte.
    EXPECT_EQ(expand(pack({{9, {65, 300, 66}}})), bytes_of("A"));
    EXPECT_EQ(expand(pack({{9, {300, 65}}})), bytes_of(""));
    // A table turned into a loop: after the clear, code 256 gets the old 257 as its prefix
    // and the new 257 gets 256, so expanding 257 would follow the two for ever.
    EXPECT_EQ(expand(pack({{9, {65, 66, 257, 256}}, {9, {256, 65, 257}}})), bytes_of("ABABABAA"));
    // Garbage of every kind finishes, inside its block.
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        const std::vector<std::uint8_t> garbage = noise(3000 + seed * 37, seed);
        EXPECT_LE(expand(garbage, 20000).size(), 20000u);
    }
}

} // namespace
} // namespace vellamore
