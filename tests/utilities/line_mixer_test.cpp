#include "utilities/line_mixer.h"

#include <gtest/gtest.h>

#include "support/block_feeding.h"
#include "text/bytes.h"

namespace zeilwerk {
namespace {

MixSource LineForEachLetter(std::string_view letters) {
    return [letters, next = std::size_t{0}]() mutable {
        return next < letters.size() ? std::optional(letters.substr(next++, 1)) : std::nullopt;
    };
}

TEST(LineMixer, TakesTurnsUntilTheFirstFileEnds) {
    const struct {
        LineMixOptions options;
        std::string_view first;
        std::string_view second;
        std::string_view expected;
    } cases[] = {
        {{1, 1}, "ab", "123", "a\n1\nb\n2\n"},
        {{2, 1}, "abc", "12", "a\nb\n1\nc\n"},
        {{1, 2}, "abc", "123", "a\n1\n2\nb\n3\n\nc\n\n\n"},
        {{1, 2, false}, "abc", "123", "a\n1\n2\nb\n3\nc\n"},
        {{1, 1}, "", "1", ""},
    };
    for (const auto& [options, first, second, expected] : cases) {
        std::string copy;
        MixLines(options, LineForEachLetter(first), LineForEachLetter(second), AppendingTo(copy));
        std::erase(copy, CR);
        EXPECT_EQ(copy, expected);
    }
}

}  // namespace
}  // namespace zeilwerk
