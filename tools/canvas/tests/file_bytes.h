#pragma once
// Reading back the files the writers made, for the tests that check them.
#include <cstdint>
#include <fstream>
#include <iterator>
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

}  // namespace filebytes
