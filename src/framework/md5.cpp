/*
 * Computes an MD5 digest. The constructor pads the whole message in memory and feeds it block by
 * block to `absorb`, which folds each block into `state`; `hexDigest` then prints that state and
 * leaves it unchanged. The blocks must go in order, because each starts from the state the last
 * one left.
 */
#include "framework/md5.h"

#include <bit>

namespace {

constexpr std::size_t blockSize = 64;
constexpr std::size_t lengthSize = 8;
constexpr int rotations[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

/// floor(|sin(step + 1)| * 2^32), written out as the standard gives them: computed with the maths library, a
/// single constant rounded the other way would give every save another digest, and so delete it.
constexpr std::uint32_t sineConstants[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391,
};

std::uint32_t mix(int round, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    switch (round) {
    case 0: return (b & c) | (~b & d);
    case 1: return (b & d) | (c & ~d);
    case 2: return b ^ c ^ d;
    default: return c ^ (b | ~d);
    }
}

/// The little-endian word of the block that a step takes in.
std::uint32_t wordFor(int step, std::string_view block) {
    // Each round visits the 16 words in its own order, given by a start and a stride: step 17
    // takes word (1 + 5 * 17) % 16 = 6.
    constexpr int first[] = {0, 1, 5, 0};
    constexpr int stride[] = {1, 5, 3, 7};
    const int index = (first[step / 16] + stride[step / 16] * step) % 16;
    std::uint32_t word = 0;
    // Goes from the highest byte down. The cast keeps a byte above 127 from being sign-extended
    // over the others.
    for (int byte = 3; byte >= 0; --byte) word = word << 8 | static_cast<std::uint8_t>(block[4 * index + byte]);
    return word;
}

}  // namespace

MD5::MD5(std::string_view message) {
    std::string padded(message);
    // The marker byte goes in even if the message fills a block. Zeros then leave 8 bytes for the
    // length: a message of 3 bytes makes one block, one of 56 makes two.
    padded += '\x80';
    while (padded.size() % blockSize != blockSize - lengthSize) padded += '\0';
    const std::uint64_t bits = std::uint64_t{8} * message.size();
    for (std::size_t byte = 0; byte < lengthSize; ++byte) padded += static_cast<char>(bits >> (8 * byte));

    for (std::size_t at = 0; at < padded.size(); at += blockSize)
        absorb(std::string_view(padded).substr(at, blockSize));
}

void MD5::absorb(std::string_view block) {
    auto words = state;
    for (int step = 0; step < 64; ++step) {
        const auto [a, b, c, d] = words;
        const std::uint32_t sum = a + mix(step / 16, b, c, d) + wordFor(step, block) + sineConstants[step];
        // All sums wrap at 32 bits, as the algorithm requires.
        words = {d, b + std::rotl(sum, rotations[step / 16][step % 4]), b, c};
    }
    for (std::size_t i = 0; i < state.size(); ++i) state[i] += words[i];
}

std::string MD5::hexDigest() const {
    constexpr std::string_view digits = "0123456789abcdef";
    std::string text;
    for (const std::uint32_t word : state) {
        // Lowest byte first, but the high digit first within a byte: 0x67452301 prints as
        // 01234567.
        for (int shift = 0; shift < 32; shift += 8) {
            text += digits[word >> (shift + 4) & 15];
            text += digits[word >> shift & 15];
        }
    }
    return text;
}

std::string md5(const std::string& text) {
    return MD5(text).hexDigest();
}
