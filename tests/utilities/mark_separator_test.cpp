#include "utilities/mark_separator.h"

#include <gtest/gtest.h>

#include "support/block_feeding.h"

namespace zeilwerk {
namespace {

TEST(MarkSeparator, EveryMarkSwitchesOnce) {
    const struct {
        const char* what;
        SeparationOptions options;
        std::string_view source;
        std::string_view first;
        std::string_view second;
    } cases[] = {
        {"only the awaited mark counts", {"<", ">>>"}, "a>>>b<c<d>>>e", "a>>>be", "c<d"},
        {"a mark among the last bytes", {"<", ">>>"}, "abc<d", "abc", "d"},
        {"a mark at the very end", {"##", "##", true, "*"}, "a##", "a", "*"},
        {"a kept mark at the very start", {"#", "#", false}, "#a#b", "#b", "#a"},
        {"the search goes on behind a kept mark", {"##", "##", false}, "a###b", "a", "###b"},
        {"a new mark in the second copy", {"<", ">", true, "*"}, "a<b>c", "ac", "*b"},
        {"in both, before the kept one", {"<", ">", false, "*", false}, "a<b>c", "a*>c", "*<b"},
    };
    for (const auto& [what, options, source, expectedFirst, expectedSecond] : cases) {
        for (const std::size_t blockSize : TEST_BLOCK_SIZES) {
            std::string first;
            std::string second;
            MarkSeparator separator(options, AppendingTo(first), AppendingTo(second));
            FeedInBlocks(separator, source, blockSize);
            EXPECT_EQ(first, expectedFirst) << what << ", blocks of " << blockSize;
            EXPECT_EQ(second, expectedSecond) << what << ", blocks of " << blockSize;
        }
    }
}

}  // namespace
}  // namespace zeilwerk
