// Any bytes at all: the reader must refuse or accept them without a fault,
// and whatever it accepts must write out and read back the same. The reader
// that leaves the pictures encoded must agree with it on every file, and its
// pictures must decode to the same pixels, straight and premultiplied.
#include "character.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error, lazyError;
    std::optional<agentctl::Character> c = agentctl::ParseCharacter(data, size, &error);
    agentctl::EncodedImages pictures;
    std::optional<agentctl::Character> lazy =
        agentctl::ReadCharacter(std::string(reinterpret_cast<const char*>(data), size), &pictures, &lazyError);
    if (lazy.has_value() != c.has_value() || lazyError != error) std::abort();
    if (!c) {
        if (error.empty()) std::abort();
        return 0;
    }
    std::vector<std::uint8_t> again = agentctl::SerializeCharacter(*c);
    std::optional<agentctl::Character> back = agentctl::ParseCharacter(again.data(), again.size(), &error);
    if (!back || agentctl::SerializeCharacter(*back) != again) std::abort();

    if (!lazy->images.empty() || pictures.size() != c->images.size()) std::abort();
    std::vector<std::uint32_t> premultiplied(std::size_t{c->width} * c->height);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const std::vector<std::uint8_t>& rgba = c->images[i].rgba;
        if (pictures.Rgba(i) != rgba) std::abort();
        pictures.Premultiplied(i, premultiplied.data());
        for (std::size_t p = 0; p < premultiplied.size(); ++p) {
            const std::uint32_t a = rgba[4 * p + 3], pixel = premultiplied[p];
            // Alpha is kept; no colour exceeds it; a clear pixel is 0.
            if (pixel >> 24 != a || ((pixel >> 16) & 0xFF) > a || ((pixel >> 8) & 0xFF) > a || (pixel & 0xFF) > a)
                std::abort();
            if (a == 0 && pixel != 0) std::abort();
        }
    }
    return 0;
}
