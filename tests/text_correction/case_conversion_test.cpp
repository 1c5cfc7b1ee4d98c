/*
 * Checks CaseConverter line by line, with its options for special letters, trimming and indenting,
 * and then its faster way of taking many lines at once. Texts are written in UTF-8 and turned into
 * code page bytes for the converter, and results are turned back for comparison. The last test
 * uses the line-by-line result as the measure for the other way.
 */
#include "text_correction/case_conversion.h"

#include <gtest/gtest.h>

#include "text/code_page.h"

namespace zeilwerk {
namespace {

using Options = TextConversionOptions;
using enum ConversionMode;

// A ß at the start of the line or after a blank stays, while one after ( or - is expanded. Where a
// mode treats first letters apart, other umlauts stay as they are unless special letters are
// chosen: BÄR gives BÄr, and Baer with the digraph. With capitalAfterSymbols the letter after (, a
// digit or _ is raised too, so a(b gives A(B instead of A(b).
TEST(CaseConversion, FollowsModeAndOptions) {
    constexpr auto SPECIAL = &Options::convertSpecialLetters;
    constexpr auto SHARP_S = &Options::expandSharpS;
    constexpr auto DIGRAPH = &Options::umlautDigraph;
    constexpr auto KEEP_FIRST = &Options::keepFirstLetter;
    const struct {
        ConversionMode mode;
        std::vector<bool Options::*> chosen;
        std::string_view line;
        std::string_view expected;
    } cases[] = {
        {UPPER_CASE, {}, "", ""},
        {UPPER_CASE, {}, "Bäume, Straße ÿ ê", "BÄUME, STRAßE Y ╥"},
        {UPPER_CASE, {SPECIAL, DIGRAPH}, "Bäume Öl", "BAEUME OEL"},
        {UPPER_CASE, {SPECIAL, &Options::accentPlain}, "Crême ó é", "CREME O É"},
        {UPPER_CASE, {SHARP_S}, "ßß ß (ß Straße", "ßSS ß (SS STRASSE"},
        {LOWER_CASE, {}, "ÄRGER ╥", "ärger ê"},
        {LOWER_CASE, {SPECIAL, DIGRAPH, SHARP_S}, "ÄRGER ß -ß MAß", "aerger ß -ss mass"},
        {LOWER_CASE, {KEEP_FIRST}, "ABC dEF(GH\tIJ BÄR", "Abc def(Gh\tij BÄr"},
        {LOWER_CASE, {KEEP_FIRST, SPECIAL, DIGRAPH}, "Ärger ÜBEL BÄR", "Ärger Übel Baer"},
        {WORD_CAPITALS, {}, "(hallo a(b a3d o'NEIL\tx-y.z", "(Hallo A(b A3d O'Neil\tX-Y.Z"},
        {WORD_CAPITALS, {&Options::capitalAfterSymbols}, "a(b a3d_e\tf", "A(B A3D_E\tf"},
        {WORD_CAPITALS, {}, "übEL BÄR", "übel BÄr"},
        {WORD_CAPITALS, {SPECIAL}, "übel été CAFÉ âGE", "Übel Été Café âge"},
        {WORD_CAPITALS, {SPECIAL, &Options::initialUmlautDigraph}, "ÄPFEL übÄl", "Aepfel Uebäl"},
        {WORD_CAPITALS, {SPECIAL, &Options::initialAccentPlain}, "âgê á", "Agê á"},
        {WORD_CAPITALS, {SPECIAL, DIGRAPH, SHARP_S}, "öl GRÖßE -ßa", "Öl Groesse -ßA"},
    };
    for (const auto& [mode, chosen, line, expected] : cases) {
        // All options but the mode start from their defaults, and the member pointers switch on
        // just those the case names.
        Options options{.mode = mode};
        for (const auto option : chosen) {
            options.*option = true;
        }
        // Convert takes a line without its end and adds CR LF itself, even to an empty line.
        EXPECT_EQ(ToUtf8(CaseConverter(options).Convert(FromUtf8(line))),
                  std::string(expected) + "\r\n");
    }
}

// Trimming comes before indenting, so two old blanks are removed and two new ones added. Without
// trimming the indent is added to what is there: width 3 and one blank give four. An empty line is
// indented as well.
TEST(CaseConversion, TrimsAndIndentsTheLine) {
    const struct {
        Options options;
        std::string_view line;
        std::string_view expected;
    } cases[] = {
        {{.mode = UPPER_CASE, .trimLineBlanks = true}, "  ab\tc  ", "AB\tC\r\n"},
        {{.mode = UPPER_CASE, .trimLineBlanks = true}, "   ", "\r\n"},
        {{.mode = LOWER_CASE, .indentWidth = 3}, " AB", "    ab\r\n"},
        {{.mode = LOWER_CASE, .indentWidth = 2}, "", "  \r\n"},
        {{.mode = WORD_CAPITALS, .trimLineBlanks = true, .indentWidth = 2},
         "  ab cd ",
         "  Ab Cd\r\n"},
        {{.mode = UPPER_CASE, .expandSharpS = true, .indentWidth = 1}, "aß ß", " ASS ß\r\n"},
    };
    for (const auto& [options, line, expected] : cases) {
        EXPECT_EQ(ToUtf8(CaseConverter(options).Convert(FromUtf8(line))), expected) << line;
    }
}

// A pass gives a conversion that goes byte for byte, and neither trims nor indents, many lines at
// once, line ends and all.
TEST(CaseConversion, ConvertsPlainLinesAtOnceAsOneByOne) {
    std::string everyByte;
    for (int code = 0; code <= MAX_CODE; ++code) {
        // CR and LF would split the line when the lines are joined below, so blanks take their
        // places.
        everyByte += code == Code(CR) || code == Code(LF) ? ' ' : ByteWithCode(code);
    }
    const std::string lines[] = {"", everyByte, std::string("Bäume Straße ÿ ê ß"_dos),
                                 std::string("ÄRGER ╥"_dos)};
    // Options that can change a line's length, or that look at a letter's neighbours, rule the
    // fast way out; swapping one byte for another does not.
    const struct {
        Options options;
        bool takesPlainLines;
    } cases[] = {
        {{.mode = UPPER_CASE}, true},
        {{.mode = UPPER_CASE, .convertSpecialLetters = true, .accentPlain = true}, true},
        {{.mode = LOWER_CASE}, true},
        {{.mode = LOWER_CASE, .convertSpecialLetters = true}, true},
        {{.mode = UPPER_CASE, .expandSharpS = true}, false},
        {{.mode = UPPER_CASE, .convertSpecialLetters = true, .umlautDigraph = true}, false},
        {{.mode = LOWER_CASE, .keepFirstLetter = true}, false},
        {{.mode = WORD_CAPITALS}, false},
        {{.mode = UPPER_CASE, .trimLineBlanks = true}, false},
        {{.mode = LOWER_CASE, .indentWidth = 1}, false},
    };
    for (const auto& [options, takesPlainLines] : cases) {
        CaseConverter converter(options);
        EXPECT_EQ(converter.TakesPlainLines(), takesPlainLines);
        if (takesPlainLines) {
            std::string oneByOne;
            for (const std::string& line : lines) {
                oneByOne += converter.Convert(line);
            }
            std::string atOnce;
            for (const std::string& line : lines) {
                // ConvertPlainLines expects the line ends in its input, whereas Convert appends
                // them, so they are added only here.
                atOnce += line + "\r\n";
            }
            EXPECT_EQ(converter.ConvertPlainLines(atOnce), oneByOne);
        }
    }
}

}  // namespace
}  // namespace zeilwerk
