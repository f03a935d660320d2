/*
 * Turns the contents of a layer's data node into one 32-bit number per cell, in file order.
 * `decodeCells` passes the node to `decode`, which picks the path by encoding: CSV and tile
 * elements give numbers directly, while base64 becomes bytes, is inflated if compressed, and is
 * then joined four bytes at a time. The helpers throw `std::invalid_argument`, which `decodeCells`
 * turns into an `AssetError`.
 */
#include "engine/formats/tmx_cells.h"

#include <charconv>
#include <stdexcept>
#include <string_view>

#include <fmt/core.h>
#include <zlib.h>

#include "engine/platform/errors.h"

namespace engine {
namespace {

using Cells = std::vector<std::uint32_t>;
using Bytes = std::vector<std::uint8_t>;

constexpr std::size_t bytesPerCell = 4;

bool isBlank(char letter) {
    return letter == ' ' || letter == '\n' || letter == '\r' || letter == '\t';
}

Cells fromCsv(std::string_view text) {
    Cells cells;
    const char* end = text.data() + text.size();
    for (const char* at = text.data(); at != end;) {
        if (*at == ',' || isBlank(*at)) {
            ++at;
            continue;
        }
        // Parses straight into the new last cell. A minus sign or a number beyond 32 bits fails
        // here; in `12x` the 12 passes and the x fails on the next round.
        const auto [next, error] = std::from_chars(at, end, cells.emplace_back());
        if (error != std::errc()) throw std::invalid_argument("holds something that is not a tile number");
        at = next;
    }
    return cells;
}

Bytes fromBase64(std::string_view text) {
    constexpr std::string_view digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    Bytes bytes;
    std::uint32_t bits = 0;
    int bitCount = 0;
    for (const char letter : text) {
        if (letter == '=' || isBlank(letter)) continue;
        const std::size_t digit = digits.find(letter);
        if (digit == std::string_view::npos) throw std::invalid_argument("is not valid base64");
        bits = bits << 6 | static_cast<std::uint32_t>(digit);
        bitCount += 6;
        // Fewer than 8 bits are pending before each letter, so one letter completes at most one
        // byte, and the cast drops the bits already used. In `AQAAAA==` the second letter makes 12
        // bits holding 16, and 16 >> 4 gives the byte 1.
        if (bitCount >= 8) bytes.push_back(static_cast<std::uint8_t>(bits >> (bitCount -= 8)));
    }
    return bytes;
}

/// Never makes more than `limit` bytes, whatever the data claims.
Bytes inflated(Bytes packed, std::size_t limit) {
    // Adding 32 makes zlib tell the two formats apart by their header, so the caller need not say
    // which it is.
    constexpr int zlibOrGzip = MAX_WBITS + 32;
    Bytes bytes(limit);
    z_stream stream{.next_in = packed.data(), .avail_in = static_cast<uInt>(packed.size())};
    stream.next_out = bytes.data();
    stream.avail_out = static_cast<uInt>(limit);
    // Z_FINISH asks for the whole stream in one call, so data that is cut short or needs more room
    // than `limit` does not reach Z_STREAM_END.
    const bool complete = inflateInit2(&stream, zlibOrGzip) == Z_OK && inflate(&stream, Z_FINISH) == Z_STREAM_END;
    bytes.resize(stream.total_out);
    inflateEnd(&stream);
    if (!complete) throw std::invalid_argument("is damaged, or unpacks to more tiles than the map has");
    return bytes;
}

// The lowest byte comes first: 01 02 00 00 gives 1 + 2 * 256 = 513. Trailing bytes short of a
// whole cell are dropped.
Cells fromLittleEndian(const Bytes& bytes) {
    Cells cells(bytes.size() / bytesPerCell);
    for (std::size_t i = 0; i < cells.size() * bytesPerCell; ++i) {
        cells[i / bytesPerCell] |= std::uint32_t{bytes[i]} << (i % bytesPerCell * 8);
    }
    return cells;
}

Cells decode(pugi::xml_node data, std::size_t count) {
    const std::string encoding = data.attribute("encoding").value();
    const std::string compression = data.attribute("compression").value();
    if (encoding == "csv") return fromCsv(data.child_value());
    if (encoding.empty()) {
        Cells cells;
        for (const auto tile : data.children("tile")) cells.push_back(tile.attribute("gid").as_uint());
        return cells;
    }
    if (encoding != "base64") throw std::invalid_argument("has the unsupported encoding " + encoding);
    if (compression.empty()) return fromLittleEndian(fromBase64(data.child_value()));
    if (compression != "zlib" && compression != "gzip") {
        throw std::invalid_argument("has the unsupported compression " + compression);
    }
    return fromLittleEndian(inflated(fromBase64(data.child_value()), count * bytesPerCell));
}

}  // namespace

Cells decodeCells(const std::string& file, pugi::xml_node layer, std::size_t count) {
    try {
        Cells cells = decode(layer.child("data"), count);
        // The limit in `inflated` stops only a surplus; a shortfall, or a wrong count in another
        // encoding, is caught here.
        if (cells.size() != count)
            throw std::invalid_argument(fmt::format("has {} tiles, not {}", cells.size(), count));
        return cells;
    } catch (const std::invalid_argument& problem) {
        // The helpers' messages are worded to follow the layer's name, as in `the layer "ground"
        // has 99 tiles, not 100`.
        throw AssetError(file, fmt::format("the layer \"{}\" {}", layer.attribute("name").value(), problem.what()));
    }
}

}  // namespace engine
