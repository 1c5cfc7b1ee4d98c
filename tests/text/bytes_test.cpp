#include "text/bytes.h"

#include <algorithm>
#include <string>

#include "support/sandbox.h"

namespace zeilwerk {
namespace {

// The count goes by stretches of a fixed length and ends with the rest; every length around
// three of their edges must count as plainly counting does.
TEST(Bytes, ByteCountsHoldAcrossTheEdgesOfTheStretches) {
    std::string text;
    for (int index = 0; index < 3 * 240 + 5; ++index) {
        text += index % 3 == 0 ? LF : static_cast<char>(index);
    }
    const std::string allLineFeeds(1000, LF);
    for (std::size_t length = 0; length <= text.size(); ++length) {
        const std::string_view start = std::string_view(text).substr(0, length);
        for (const char byte : {LF, '\0', '\xFF'}) {
            EXPECT_EQ(CountByte(start, byte), std::ranges::count(start, byte)) << length;
        }
        EXPECT_EQ(CountByte(std::string_view(allLineFeeds).substr(0, length), LF), length);
    }
}

}  // namespace
}  // namespace zeilwerk
