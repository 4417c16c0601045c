// Any bytes at all: the reader must refuse or accept them without a fault,
// and whatever it accepts must write out and read back the same.
#include "character.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    std::optional<agentctl::Character> c = agentctl::ParseCharacter(data, size, &error);
    if (!c) {
        if (error.empty()) std::abort();
        return 0;
    }
    std::vector<std::uint8_t> again = agentctl::SerializeCharacter(*c);
    std::optional<agentctl::Character> back = agentctl::ParseCharacter(again.data(), again.size(), &error);
    if (!back || agentctl::SerializeCharacter(*back) != again) std::abort();
    return 0;
}
