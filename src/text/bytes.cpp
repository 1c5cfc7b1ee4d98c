#include "text/bytes.h"

namespace zeilwerk {

Count CountByte(std::string_view text, char byte) {
    // Counting stretches of a fixed length in a one-byte counter lets the compiler compare many
    // bytes at once; a length known only at run time would keep it to a few.
    constexpr std::size_t STRETCH = 240;
    Count total = 0;
    const char* next = text.data();
    std::size_t left = text.size();
    for (; left >= STRETCH; next += STRETCH, left -= STRETCH) {
        unsigned char found = 0;
        for (std::size_t index = 0; index < STRETCH; ++index) {
            found = static_cast<unsigned char>(found + (next[index] == byte ? 1 : 0));
        }
        total += found;
    }
    for (std::size_t index = 0; index < left; ++index) {
        total += next[index] == byte ? 1 : 0;
    }
    return total;
}

}  // namespace zeilwerk
