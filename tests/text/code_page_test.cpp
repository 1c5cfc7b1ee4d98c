/*
 * Checks the conversion between UTF-8 and the bytes of the code page, in both directions.
 */
#include "text/code_page.h"

#include <gtest/gtest.h>

namespace zeilwerk {
namespace {

TEST(CodePage, LiteralsAreItsBytes) {
    EXPECT_EQ("äß░═"_dos, "\x84\xE1\xB0\xCD");
    // The euro sign and the invalid byte each become a question mark, escaped here so that no
    // trigraph can form.
    EXPECT_EQ(FromUtf8("ä€\xFF!"), "\x84\?\?!");
}

TEST(CodePage, EveryByteSurvivesUtf8AndNoGlyphIsAControlCode) {
    for (int code = 0; code <= MAX_CODE; ++code) {
        const std::string byte(1, ByteWithCode(code));
        EXPECT_EQ(FromUtf8(ToUtf8(byte)), byte);

        std::string glyph;
        AppendGlyph(glyph, byte.front());
        std::string_view rest = glyph;
        const char32_t shown = TakeUtf8Character(rest).value();
        EXPECT_TRUE(shown >= 0x20 && (shown < 0x7F || shown >= 0xA0)) << code;
    }
}

}  // namespace
}  // namespace zeilwerk
