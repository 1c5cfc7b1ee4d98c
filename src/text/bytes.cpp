#include "text/bytes.h"

namespace zeilwerk {

Count CountByte(std::string_view text, char byte) {
    // Counting short stretches in a one-byte counter lets the compiler compare many bytes at once.
    constexpr std::size_t STRETCH = 240;
    Count total = 0;
    for (std::size_t start = 0; start < text.size(); start += STRETCH) {
        unsigned char found = 0;
        for (const char candidate : text.substr(start, STRETCH)) {
            found = static_cast<unsigned char>(found + (candidate == byte ? 1 : 0));
        }
        total += found;
    }
    return total;
}

}  // namespace zeilwerk
