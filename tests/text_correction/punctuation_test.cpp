/*
 * Passes single lines through a PunctuationCorrector built from the options of the case and
 * compares the result with the expected line.
 */
#include "text_correction/punctuation.h"

#include <gtest/gtest.h>

#include "text/code_page.h"

namespace zeilwerk {
namespace {

TEST(Punctuation, IsCorrectedWithinTheLine) {
    const struct {
        std::string_view line;
        std::string_view expected;
        // Cases that leave this out run with the defaults, under which "Text ..." shrinks to
        // "Text."; allowSeveralDots keeps the three dots.
        TextConversionOptions options = {};
    } cases[] = {
        {"", ""},
        {".", "."},
        {"ooo Text . Weiter", "ooo Text. Weiter"},
        {"Text.weiter. und.  So", "Text. Weiter. Und. So"},
        {"Text,.;weiter", "Text, weiter"},
        {"usw.: ja,? so", "usw.: ja so"},
        {"Was ? ( Text ) Ja!Nein?!)", "Was? (Text) Ja! Nein?!)"},
        {"Ja!,so!, da!.)", "Ja!  so! da! )"},
        {"'Halt!' rief er", "'Halt!' rief er"},
        {"TeXT TEXT bÄr", "Text TEXT bÄr"},
        {"bÄR", "bäR", {.convertSpecialLetters = true}},
        {"Text ...", "Text."},
        {"Text ... a .", "Text ... A.", {.allowSeveralDots = true}},
        {"3.50 3.5 kg e.g.", "3. 50 3.5 kg e. G."},
        {"   a  b\t\tc", "   a b\t\tc"},
        {"ßß ß,ßa", "ßss ß, ßa", {.expandSharpS = true}},
        {"  a . b  ", "a. B", {.trimLineBlanks = true}},
        {" ßa ß", "   ßa ß", {.expandSharpS = true, .indentWidth = 2}},
        {"", "  ", {.indentWidth = 2}},
    };
    for (const auto& [line, expected, options] : cases) {
        // Convert ends even an empty line with CR LF, so the table leaves that out. The literals
        // are UTF-8 and the corrector works on code page bytes, hence the conversion on the way in
        // and out.
        EXPECT_EQ(ToUtf8(PunctuationCorrector(options).Convert(FromUtf8(line))),
                  std::string(expected) + "\r\n");
    }
}

}  // namespace
}  // namespace zeilwerk
