#include "utilities/fixed_conversion.h"

#include <gtest/gtest.h>

#include "support/block_feeding.h"

namespace zeilwerk {
namespace {

DatabaseOptions ToDelimited(const char* fieldMark, bool quoteAllFields = false) {
    return {.mode = DB_FIXED_TO_DELIMITED,
            .fields = {{3, 1}, {4, 4}},
            .newFieldMark = fieldMark,
            .newRecordMark = "/",
            .quoteAllFields = quoteAllFields,
            .markAfterLastField = false};
}

TEST(FixedConversion, CutsLinesIntoFields) {
    const DatabaseOptions recut{
        .mode = DB_RECUT_FIXED, .fields = {{2, 3, 4}, {4, 1, 2}, {1, 50, 1}}, .newFieldMark = "|"};
    const struct {
        const char* what;
        DatabaseOptions options;
        std::string_view line;
        std::string_view expected;
    } cases[] = {
        {"without a mark nothing is trimmed or padded", ToDelimited(""), " a  b", " a  b/"},
        {"with one it is trimmed", ToDelimited(";"), " a  b  rest", "a;b/"},
        {"the mark is quoted, quotes are not", ToDelimited(";"), "a;b\"c\"", "\"a;b\";'c'/"},
        {"all quoted", ToDelimited(";", true), "a", "\"a\";\"\"/"},
        {"the quote as mark", ToDelimited("\""), "a\"bc", "a'b\"c/"},
        {"a longer mark knows no quotes", ToDelimited(";;"), ";;\"b", ";;\";;b/"},
        {"re-cut, and trimmed only if too long", recut, " a bcd", "bc| a  | |"},
    };
    for (const auto& [what, options, line, expected] : cases) {
        std::string copy;
        FixedLineConverter(options, AppendingTo(copy)).Convert(line);
        EXPECT_EQ(copy, expected) << what;
    }
}

TEST(FixedConversion, MarksARandomFile) {
    const struct {
        bool controlToBlank;
        std::string_view source;
        std::string_view expected;
    } cases[] = {
        {true, "a\r\nxyzuv", "a | |/xy|z|/uv|"},
        {false, "a\r\nx\x1Ayz", "a\r|\n|/x"},
    };
    for (const auto& [controlToBlank, source, expected] : cases) {
        const DatabaseOptions options{.fields = {{2}, {1}},
                                      .newFieldMark = "|",
                                      .newRecordMark = "/",
                                      .controlToBlank = controlToBlank};
        for (const std::size_t blockSize : TEST_BLOCK_SIZES) {
            std::string copy;
            RandomFileMarker marker(options, AppendingTo(copy));
            FeedInBlocks(marker, source, blockSize);
            EXPECT_EQ(copy, expected) << "blocks of " << blockSize;
        }
    }
}

}  // namespace
}  // namespace zeilwerk
