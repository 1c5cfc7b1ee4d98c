#include "utilities/file_splitter.h"

#include <gtest/gtest.h>

#include "support/block_feeding.h"

namespace zeilwerk {
namespace {

using Parts = std::vector<std::string>;

TEST(FileSplitter, CutsParts) {
    Parts mostParts(MAX_PARTS, "x");
    mostParts.back() = "xxx";
    const struct {
        const char* what;
        FileSplitOptions options;
        std::string source;
        Parts expected;
    } cases[] = {
        {"by lines", {SPLIT_BY_LINES, 2}, "a\nb\r\nc\n\ne", {"a\nb\r\n", "c\n\n", "e"}},
        {"a full part begins the next", {SPLIT_BY_LINES, 1}, "a\n", {"a\n", ""}},
        {"26 ends a text", {SPLIT_BY_LINES, 1}, "a\n\x1Axy\nz\n", {"a\n", "\r\n"}},
        {"by size", {SPLIT_BY_SIZE, 2}, "a\x1A\nx", {"a\x1A", "\nx", ""}},
        {"behind a mark", {SPLIT_AT_MARK, 1, '#'}, "#a\x1A#x", {"#", "a\x1A#", "x"}},
        {"the last part takes the rest", {SPLIT_BY_SIZE, 1}, std::string(1001, 'x'), mostParts},
    };
    for (const auto& [what, options, source, expected] : cases) {
        for (const std::size_t blockSize : TEST_BLOCK_SIZES) {
            Parts parts(1);
            FileSplitter splitter(
                options, [&](std::string_view bytes) { parts.back() += bytes; },
                [&](int number) { parts.resize(number); });
            FeedInBlocks(splitter, source, blockSize);
            EXPECT_EQ(parts, expected) << what << ", blocks of " << blockSize;
        }
    }
}

}  // namespace
}  // namespace zeilwerk
