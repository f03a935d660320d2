#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

/// The message digest of RFC 1321. It shows up a save that was edited by hand; it is no defence against more.
class MD5 {
public:
    explicit MD5(std::string_view message);

    /// 32 lowercase hexadecimal digits.
    std::string hexDigest() const;

private:
    void absorb(std::string_view block);

    std::array<std::uint32_t, 4> state{0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
};

std::string md5(const std::string& text);
