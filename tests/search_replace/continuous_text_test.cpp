#include "search_replace/continuous_text.h"

#include <gtest/gtest.h>

#include "text/code_page.h"

namespace zeilwerk {
namespace {

using Options = ContinuousTextOptions;
using enum ParagraphMarkMode;

TEST(ContinuousText, JoinsLinesByItsOptions) {
    const struct {
        const char* what;
        Options options;
        std::vector<std::string_view> lines;
        std::string_view expected;
    } cases[] = {
        {"divided words join, compounds keep their hyphen",
         {},
         {"Das ist ein Bei-", "spiel mit Nord-", "Amerika.", "", "Neuer Absatz"},
         "Das ist ein Beispiel mit Nord-Amerika. \r\nNeuer Absatz "},
        {"an umlaut is a capital", {}, {"Alt-", "Öl"_dos}, "Alt-Öl "_dos},
        {"a hyphen before an empty line is lost", {}, {"Nord-", "", "Ost"}, "Nord\r\nOst "},
        {"hyphens kept get no blank", {.removeLineEndHyphens = false}, {"Bei-", "sp"}, "Bei-sp "},
        {"two characters with the blank end a paragraph", {}, {"a", "ab", "c"}, "a \r\nab c \r\n"},
        {"only short lines keep control codes", {}, {"\f", "ab\fcd"}, "\f \r\nabcd "},
        {"codes kept, but never LF", {.dropControlCodes = false}, {"a\1b\nc"}, "a\1bc "},
        {"mark removed", {}, {"ab\x14"}, "ab "},
        {"mark as line end",
         {.paragraphMarkMode = ReplaceByLineEnd},
         {"ab\x14", "\x14"},
         "ab\r\n\r\n"},
        {"mark kept", {.paragraphMarkMode = Keep}, {"ab\x14"}, "ab\x14"},
        {"TABs become blanks, and go at the ends", {.tabWidth = 4}, {"\ta\tb\t"}, "a    b "},
        {"TABs removed", {.tabWidth = 0}, {"a\tb"}, "ab "},
        {"TABs kept", {.tabWidth = Options::KEEP_TABS}, {"\ta\tb"}, "\ta\tb "},
        {"some leading blanks",
         {.removeAllLeadingBlanks = false, .maxLeadingBlanks = 3, .trimTrailingBlanks = false},
         {"     ab  "},
         "  ab  "},
        {"blanks removed first make a line short", {}, {"  \1"}, "\1 \r\n"},
        {"blanks removed later do not", {.removeAllLeadingBlanks = false}, {"  \1"}, "\r\n"},
    };
    for (const auto& [what, options, lines, expected] : cases) {
        LineJoiner joiner(options);
        std::string text;
        for (const std::string_view line : lines) {
            text += joiner.Convert(line);
        }
        EXPECT_EQ(text, expected) << what;
    }
}

}  // namespace
}  // namespace zeilwerk
