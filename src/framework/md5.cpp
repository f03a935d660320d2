#include "framework/md5.h"

#include <bit>
#include <cmath>

namespace {

constexpr std::size_t blockSize = 64;
constexpr std::size_t lengthSize = 8;
constexpr int rotations[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

std::uint32_t sineConstant(int step) {
    return static_cast<std::uint32_t>(std::abs(std::sin(step + 1.0)) * 0x1p32);
}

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
    constexpr int first[] = {0, 1, 5, 0};
    constexpr int stride[] = {1, 5, 3, 7};
    const int index = (first[step / 16] + stride[step / 16] * step) % 16;
    std::uint32_t word = 0;
    for (int byte = 3; byte >= 0; --byte) word = word << 8 | static_cast<std::uint8_t>(block[4 * index + byte]);
    return word;
}

}  // namespace

MD5::MD5(std::string_view message) {
    std::string padded(message);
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
        const std::uint32_t sum = a + mix(step / 16, b, c, d) + wordFor(step, block) + sineConstant(step);
        words = {d, b + std::rotl(sum, rotations[step / 16][step % 4]), b, c};
    }
    for (std::size_t i = 0; i < state.size(); ++i) state[i] += words[i];
}

std::string MD5::hexDigest() const {
    constexpr std::string_view digits = "0123456789abcdef";
    std::string text;
    for (const std::uint32_t word : state) {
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
