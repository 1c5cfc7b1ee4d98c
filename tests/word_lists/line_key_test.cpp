#include "word_lists/line_key.h"

#include <gtest/gtest.h>

#include <string>

#include "text/letter_case.h"

namespace zeilwerk {
namespace {

/// The head as the key defines it: the first eight bytes, or their capitals, the first one highest,
/// zeros behind a shorter line.
std::uint64_t HeadByBytes(std::string_view text, bool caseSensitive) {
    std::uint64_t head = 0;
    for (std::size_t at = 0; at < 8; ++at) {
        const char byte = at < text.size() ? text[at] : '\0';
        head = head << 8 | Code(caseSensitive ? byte : ToUpper(byte));
    }
    return head;
}

// Eight bytes at once, and their capitals at once where all are below 128, give what the bytes one
// by one give: every byte at every place of lines around eight bytes long, each in a buffer where
// anything may stand behind it.
TEST(LineKeyTest, TakesTheHeadAsTheBytesOneByOneGiveIt) {
    for (const bool caseSensitive : {true, false}) {
        const LineKey key(caseSensitive);
        for (std::size_t length = 0; length <= 10; ++length) {
            for (std::size_t place = 0; place < length; ++place) {
                for (int code = 0; code < 256; ++code) {
                    for (const char behind : {'\0', '\t', '\r', 'z', '\xFF'}) {
                        std::string buffer = std::string("aZ`{@[m\x84q\x8E", length) + behind;
                        buffer[place] = static_cast<char>(code);
                        const std::string_view line(buffer.data(), length);
                        ASSERT_EQ(key.HeadOf(line), HeadByBytes(line, caseSensitive))
                            << caseSensitive << ' ' << length << ' ' << place << ' ' << code << ' '
                            << Code(behind);
                    }
                }
            }
        }
    }
}

// Behind the head, stretches of eight bytes that are the same or below 128 are compared at once:
// two lines that agree but for one byte, of any code and in either case, anywhere in the first
// three such stretches, compare as their capitals one by one do.
TEST(LineKeyTest, ComparesTheRestAsTheBytesOneByOneDo) {
    const LineKey key(false);
    const std::string base = "Kapitel aBcD 12-Zz{`@[|kApItEl\x84\x8Ex";
    for (std::size_t length = 9; length <= base.size(); length += 4) {
        for (std::size_t place = 8; place < length; ++place) {
            for (int code = 0; code < 256; ++code) {
                const std::string left = base.substr(0, length);
                std::string right = left;
                right[place] = static_cast<char>(code);
                const std::string shorter = right.substr(0, place);
                for (const std::string& other : {right, ToLower(right), shorter}) {
                    const std::weak_ordering expected = ToUpper(left) <=> ToUpper(other);
                    ASSERT_EQ(key.Compare(key.HeadOf(left), left, key.HeadOf(other), other),
                              expected)
                        << length << ' ' << place << ' ' << code << ' ' << other;
                }
            }
        }
    }
}

}  // namespace
}  // namespace zeilwerk
