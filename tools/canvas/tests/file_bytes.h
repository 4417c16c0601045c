#pragma once
// Reading back the files the writers made, for the tests that check them.
#include <cstdint>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace filebytes {

using Bytes = std::vector<std::uint8_t>;

inline Bytes ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
inline std::uint32_t U16(const Bytes& b, std::size_t at) { return b.at(at) | b.at(at + 1) << 8; }
inline std::uint32_t U32(const Bytes& b, std::size_t at) { return U16(b, at) | U16(b, at + 2) << 16; }
inline std::int32_t I32(const Bytes& b, std::size_t at) { return static_cast<std::int32_t>(U32(b, at)); }

// The indices of a BI_RLE8 picture whose coded rows begin at `at`, top row
// first. Deltas are not written by the kit and are taken as an error, as is
// a row that runs over its width or a code beyond the file's end.
inline Bytes DecodeRle8(const Bytes& b, std::size_t at, int width, int height)
{
    Bytes rows(static_cast<std::size_t>(width) * height);
    int x = 0, y = height - 1;
    auto put = [&](std::uint8_t index) {
        if (x >= width || y < 0) throw std::runtime_error("RLE8 row runs over");
        rows[static_cast<std::size_t>(y) * width + x++] = index;
    };
    for (;;) {
        const std::uint8_t count = b.at(at++), value = b.at(at++);
        if (count > 0) {
            for (int i = 0; i < count; ++i) put(value);
        } else if (value == 0) {  // end of row
            x = 0;
            --y;
        } else if (value == 1) {  // end of picture
            return rows;
        } else if (value == 2) {
            throw std::runtime_error("RLE8 delta");
        } else {
            for (int i = 0; i < value; ++i) put(b.at(at++));
            at += value % 2;
        }
    }
}

}  // namespace filebytes
