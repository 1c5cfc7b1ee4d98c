#include "utilities/delimited_conversion.h"

#include "support/block_feeding.h"
#include "support/sandbox.h"

namespace zeilwerk {
namespace {

using Change = void (*)(DatabaseOptions&);

/// Two fields with ";" and CR LF, written with "|" and "/".
std::string Convert(Change change, std::string_view source, std::size_t blockSize) {
    DatabaseOptions options{.mode = DB_CHANGE_MARKS,
                            .fields = {{}, {}},
                            .oldFieldMark = ";",
                            .oldRecordMark = "\r\n",
                            .newFieldMark = "|",
                            .newRecordMark = "/"};
    if (change != nullptr) {
        change(options);
    }
    if (options.MeasuresFields()) {
        FieldMeasurer measurer(options);
        FeedInBlocks(measurer, source, blockSize);
        options.fields = measurer.Fields();
    }
    std::string copy;
    DelimitedConverter converter(options, AppendingTo(copy));
    FeedInBlocks(converter, source, blockSize);
    return copy;
}

struct Case {
    const char* what;
    std::string_view source;
    std::string_view expected;
    Change change = nullptr;
};

void Check(std::initializer_list<Case> cases) {
    for (const auto& [what, source, expected, change] : cases) {
        for (const std::size_t blockSize : TEST_BLOCK_SIZES) {
            EXPECT_EQ(Convert(change, source, blockSize), expected)
                << what << ", blocks of " << blockSize;
        }
    }
}

TEST(DelimitedConversion, ReadsFieldsAndRecords) {
    Check({
        {"blank lines go, empty fields stay", "a\r\n \r\n;\r\n", "a||/||/"},
        {"surplus fields are lost", "a;b;c;d\r\ne;f\r\n", "a|b|/e|f|/"},
        {"or begin a record", "a;b;c;d;\r\ne\r\n", "a|b|/c|d|/e||/",
         [](auto& options) { options.recordEndAfterFields = true; }},
        {"as they do without a record mark", "a;b;c", "a|b|/c||/",
         [](auto& options) { options.oldRecordMark = ""; }},
        {"quotes hide only the field mark", "\"a;b\";\"c\r\nd;e\r\n", "a;b|c|/d|e|/"},
        {"quotes are data with a longer mark", "\"a::b\"\r\n", "\"a|b\"|/",
         [](auto& options) { options.oldFieldMark = "::"; }},
        {"the record mark counts first", "a\r\nb\r\n\r\n\r\n\r\nc\r\n\r\n", "a|b|/c||/",
         [](auto& options) {
             options.oldFieldMark = "\r\n";
             options.oldRecordMark = "\r\n\r\n";
         }},
        {"content cleaned", "x\ty\xFFz\1\r;b", "x y z|b|/"},
        {"or not", "x\ty\1;b", "x\ty\1|b|/", [](auto& options) { options.cleanContent = false; }},
        {"26 ends the data", "a;b\x1Axyz;w\r\n", "a|b|/"},
    });
}

TEST(DelimitedConversion, AQuoteInASurplusFieldGoesWithIt) {
    // 26 as the field mark: were the quote to hide the next one, that 26 would end the data.
    const std::string_view source = "a\x1A\"b\x1A"
                                    "c\r\nd\x1A\r\n";
    for (const std::size_t blockSize : TEST_BLOCK_SIZES) {
        const DatabaseOptions options{.mode = DB_TYPED_FIXED,
                                      .fields = {{.fieldLength = 3, .fieldType = FIELD_LEFT}},
                                      .oldFieldMark = "\x1A",
                                      .oldRecordMark = "\r\n",
                                      .newFieldMark = ";",
                                      .newRecordMark = "\r\n"};
        std::string copy;
        DelimitedConverter converter(options, AppendingTo(copy));
        FeedInBlocks(converter, source, blockSize);
        EXPECT_EQ(copy, "a  ;\r\nd  ;\r\n") << "blocks of " << blockSize;
    }
}

TEST(DelimitedConversion, TheLastBytesObeyTheSameRules) {
    Check({
        {"a field mark", "a;b", "a|b|/"},
        {"a final 26", "a;b\r\n\x1A", "a|b|/"},
        {"quotes", "a;\"b\"", "a|b|/"},
        {"a record mark behind surplus fields", "a;b;c\r\n", "a|b|/"},
        {"no record mark behind them", "a;b;c", "a|b|/"},
        {"a mark behind the last field", "a;b;", "a|b|/"},
        {"nothing at all", "", ""},
    });
}

TEST(DelimitedConversion, WritesFieldsByTheMode) {
    Check({
        {"measured", " a ;b\r\nccc\r\n", "a  |b|/ccc| |/",
         [](auto& options) { options.mode = DB_MEASURED_FIXED; }},
        {"measured, not aligned", " a;b\r\n c   ;d\r\n", " a|b|/c |d|/",
         [](auto& options) {
             options.mode = DB_MEASURED_FIXED;
             options.leftAlign = false;
         }},
        {"typed", "abcd;7 kg\r\n", "abc|  7/",
         [](auto& options) {
             options.mode = DB_TYPED_FIXED;
             options.fields = {{.fieldLength = 3},
                               {.fieldLength = 3, .fieldType = FIELD_NUMBER_RIGHT}};
             options.markAfterLastField = false;
         }},
        {"variable, not aligned", " a   ;b\r\n", " a|b|/",
         [](auto& options) { options.leftAlign = false; }},
        {"variable needs a mark", "a;b\r\ncc;d\r\n", "a b/ccd/",
         [](auto& options) { options.newFieldMark = ""; }},
    });
}

TEST(DelimitedConversion, AFieldCannotOutgrowAText) {
    EXPECT_EQ(ErrorOf([] { Convert(nullptr, Times(32767, "a"), 1000); }), 0);
    EXPECT_EQ(ErrorOf([] { Convert(nullptr, Times(32768, "a"), 1000); }), ERROR_ILLEGAL_ARGUMENT);
}

}  // namespace
}  // namespace zeilwerk
