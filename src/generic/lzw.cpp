// The LZW decoder and encoder.
#include "generic/lzw.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>

namespace vellamore {

namespace {

// The largest code of a width: 511, 1023, 2047, then the limit, which stops further growth.
int max_code_of(int n_bits) {
    return n_bits == LZW_MAX_BITS ? LZW_CODE_LIMIT : (1 << n_bits) - 1;
}

// Reads codes group by group, as the encoder wrote them.
struct CodeReader {
    const std::uint8_t* stream;
    std::size_t size;
    std::size_t position = 0;
    int n_bits = LZW_INIT_BITS;
    int max_code = max_code_of(LZW_INIT_BITS);
    int free_entry = LZW_FIRST;
    bool clear = false;
    std::array<std::uint8_t, LZW_MAX_BITS> group{};
    int bit_offset = 0;
    int usable_bits = 0; // bit offsets below this start a whole code

    // The next code, or -1 at the end of the stream.
    int next() {
        if (clear || bit_offset >= usable_bits || free_entry > max_code) {
            if (free_entry > max_code) {
                ++n_bits;
                max_code = max_code_of(n_bits);
            }
            if (clear) {
                n_bits = LZW_INIT_BITS;
                max_code = max_code_of(n_bits);
                clear = false;
            }
            if (position >= size) {
                return -1;
            }
            const std::size_t take =
                std::min<std::size_t>(static_cast<std::size_t>(n_bits), size - position);
            group.fill(0);
            std::memcpy(group.data(), stream + position, take);
            position += take;
            bit_offset = 0;
            usable_bits = static_cast<int>(take) * 8 - (n_bits - 1);
            if (usable_bits <= 0) {
                return -1; // a last group too short to hold one code
            }
        }
        int code = 0;
        for (int i = 0; i < n_bits; ++i) {
            const int bit = bit_offset + i;
            if ((group[static_cast<std::size_t>(bit / 8)] >> (bit % 8)) & 1) {
                code |= 1 << i;
            }
        }
        bit_offset += n_bits;
        return code;
    }
};

// Writes codes group by group.
struct CodeWriter {
    std::vector<std::uint8_t>& out;
    int n_bits = LZW_INIT_BITS;
    int max_code = max_code_of(LZW_INIT_BITS);
    int free_entry = LZW_FIRST;
    bool clear = false;
    std::array<std::uint8_t, LZW_MAX_BITS> group{};
    int bit_offset = 0;
    long long bytes_out = 0;

    void emit_group(int bytes) {
        out.insert(out.end(), group.begin(), group.begin() + bytes);
        bytes_out += bytes;
        group.fill(0);
    }

    void put(int code) {
        for (int i = 0; i < n_bits; ++i) {
            if ((code >> i) & 1) {
                const int bit = bit_offset + i;
                group[static_cast<std::size_t>(bit / 8)] |= static_cast<std::uint8_t>(1 << (bit % 8));
            }
        }
        bit_offset += n_bits;
        if (bit_offset == n_bits * 8) {
            emit_group(n_bits);
            bit_offset = 0;
        }
        // The next code will be wider (or narrower after a clear): close the group, padded.
        if (free_entry > max_code || clear) {
            if (bit_offset > 0) {
                emit_group(n_bits);
            }
            bit_offset = 0;
            if (clear) {
                n_bits = LZW_INIT_BITS;
                clear = false;
            } else {
                ++n_bits;
            }
            max_code = max_code_of(n_bits);
        }
    }

    // The last group takes only the bytes its bits need.
    void finish() {
        if (bit_offset > 0) {
            emit_group((bit_offset + 7) / 8);
        }
        bit_offset = 0;
    }
};

} // namespace

std::size_t lzw_expand(const std::uint8_t* stream, std::size_t n, std::uint8_t* output,
                       std::size_t output_size) {
    if (stream == nullptr || output == nullptr || output_size == 0) {
        return 0;
    }
    std::array<std::uint16_t, LZW_CODE_LIMIT> prefix{};
    std::array<std::uint8_t, LZW_CODE_LIMIT> suffix{};
    for (int code = 0; code < 256; ++code) {
        suffix[static_cast<std::size_t>(code)] = static_cast<std::uint8_t>(code);
    }
    // A string is at most one byte longer than the table has entries; a longer chain can only
    // come from a damaged table.
    std::array<std::uint8_t, LZW_CODE_LIMIT + 1> string{};

    CodeReader reader{stream, n};
    std::size_t written = 0;

    int code = reader.next();
    if (code < 0 || code > 255) {
        return 0; // nothing defined yet but the bytes
    }
    int old_code = code;
    std::uint8_t first_char = static_cast<std::uint8_t>(code);
    output[written++] = first_char;

    while (written < output_size && (code = reader.next()) >= 0) {
        if (code == LZW_CLEAR) {
            for (int c = 0; c < 256; ++c) {
                prefix[static_cast<std::size_t>(c)] = 0;
            }
            reader.clear = true;
            reader.free_entry = LZW_CLEAR;
            if ((code = reader.next()) < 0) {
                break;
            }
        }
        // Codes are defined one at a time: beyond the next free code lies no string at all.
        if (code > reader.free_entry) {
            break;
        }
        const int in_code = code;
        std::size_t length = 0;
        if (code == reader.free_entry) {
            // Not yet defined: the old string followed by its own first character.
            string[length++] = first_char;
            code = old_code;
        }
        bool damaged = false;
        while (code >= 256) {
            if (length >= string.size() - 1) {
                damaged = true;
                break;
            }
            string[length++] = suffix[static_cast<std::size_t>(code)];
            code = prefix[static_cast<std::size_t>(code)];
        }
        if (damaged) {
            break;
        }
        first_char = suffix[static_cast<std::size_t>(code)];
        string[length++] = first_char;
        while (length > 0 && written < output_size) {
            output[written++] = string[--length];
        }
        if (reader.free_entry < LZW_CODE_LIMIT) {
            prefix[static_cast<std::size_t>(reader.free_entry)] = static_cast<std::uint16_t>(old_code);
            suffix[static_cast<std::size_t>(reader.free_entry)] = first_char;
            ++reader.free_entry;
        }
        old_code = in_code;
    }
    return written;
}

std::size_t lzw_compress(const std::uint8_t* data, std::size_t count,
                         std::vector<std::uint8_t>& output) {
    output.clear();
    if (data == nullptr || count == 0) {
        return 0;
    }
    std::vector<long> hash_keys(LZW_HASH_SIZE, -1);
    std::vector<std::uint16_t> hash_codes(LZW_HASH_SIZE, 0);
    // 8 minus the doublings that take the table size to at least 65,536.
    int hash_shift = 0;
    for (long size = LZW_HASH_SIZE; size < 65536; size *= 2) {
        ++hash_shift;
    }
    hash_shift = 8 - hash_shift;

    CodeWriter writer{output};
    long long in_count = 1;
    long long checkpoint = LZW_CHECK_GAP;
    long long best_ratio = 0;

    // Resets the table when the ratio stopped improving since the last check.
    auto check_ratio = [&] {
        checkpoint = in_count + LZW_CHECK_GAP;
        long long ratio;
        if (in_count < 0x800000) {
            ratio = writer.bytes_out > 0 ? in_count * 256 / writer.bytes_out
                                         : std::numeric_limits<std::int32_t>::max();
        } else {
            const long long scaled = writer.bytes_out / 256;
            ratio = scaled == 0 ? std::numeric_limits<std::int32_t>::max() : in_count / scaled;
        }
        if (ratio > best_ratio) {
            best_ratio = ratio;
            return;
        }
        best_ratio = 0;
        std::fill(hash_keys.begin(), hash_keys.end(), -1);
        writer.free_entry = LZW_FIRST;
        writer.clear = true;
        writer.put(LZW_CLEAR);
    };

    int current = data[0];
    for (std::size_t index = 1; index < count; ++index) {
        const int c = data[index];
        ++in_count;
        const long key = (static_cast<long>(c) << LZW_MAX_BITS) + current;
        int slot = (c << hash_shift) ^ current;
        bool found = false;
        if (hash_keys[static_cast<std::size_t>(slot)] == key) {
            found = true;
        } else if (hash_keys[static_cast<std::size_t>(slot)] >= 0) {
            const int step = slot == 0 ? 1 : LZW_HASH_SIZE - slot;
            for (;;) {
                slot -= step;
                if (slot < 0) {
                    slot += LZW_HASH_SIZE;
                }
                if (hash_keys[static_cast<std::size_t>(slot)] == key) {
                    found = true;
                    break;
                }
                if (hash_keys[static_cast<std::size_t>(slot)] < 0) {
                    break;
                }
            }
        }
        if (found) {
            current = hash_codes[static_cast<std::size_t>(slot)];
            continue;
        }
        writer.put(current);
        current = c;
        if (writer.free_entry < LZW_CODE_LIMIT) {
            hash_codes[static_cast<std::size_t>(slot)] = static_cast<std::uint16_t>(writer.free_entry++);
            hash_keys[static_cast<std::size_t>(slot)] = key;
        } else if (in_count >= checkpoint) {
            check_ratio();
        }
    }
    writer.put(current);
    writer.finish();
    return output.size();
}

} // namespace vellamore
