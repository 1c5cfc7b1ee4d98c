/*
 * Drives the text manipulation menu through scripted keys, from the choice of a conversion to the
 * closing screen, and checks the file written, the line count, the sounds and the recorded
 * answers. The tests share a small source with a bracket, an umlaut, a sharp s, a point, a
 * trailing blank and an empty line, so that one text shows the effect of many options. A script
 * must answer just the questions that come up, since a key too many or too few would answer the
 * next question.
 */
#include "text_correction/text_manipulation_menu.h"

#include "support/sandbox.h"

namespace zeilwerk {
namespace {

using namespace keys;
using namespace std::string_literals;

const std::string TEXT_MANIPULATION = "71";

// The menu, and the questions of the conversions.
constexpr OneKey Function{}, KeepFirstLetter{}, SpecialLetters{}, ExpandSharpS{};
constexpr OneKey CapitalAfterSymbols{}, InitialUmlautDigraph{}, InitialAccentPlain{};
constexpr OneKey UmlautDigraph{}, AccentPlain{}, TrimLineBlanks{}, SeveralDots{}, AllCorrect{};
constexpr TypedLine Indent{};

class TextManipulation : public Sandbox {
protected:
    // The fixture is built anew for each test, so a test may overwrite this file without harm to
    // the others.
    TextManipulation() { WriteFile("alt.txt", " a(b größe.x \r\n\r\n"_dos); }
};

// SpecialLetters(YES) brings up further questions on umlauts and accents, which differ by
// conversion; after a NO they are left out. The indent is also put before the empty line, as the
// second case shows with its "  \r\n". The source has no byte 26, yet the copies end with one.
TEST_F(TextManipulation, EachConversionAsksItsOwnQuestions) {
    const std::pair<std::string, std::string> cases[] = {
        {Function(1) + KeepFirstLetter(YES) + SpecialLetters(YES) + ExpandSharpS(NO) +
             UmlautDigraph(YES) + TrimLineBlanks(NO) + Indent(0),
         " a(b groeße.x \r\n\r\n\x1A"},
        {Function(2) + SpecialLetters(YES) + ExpandSharpS(YES) + UmlautDigraph(YES) +
             AccentPlain(NO) + TrimLineBlanks(YES) + Indent(2),
         "  A(B GROESSE.X\r\n  \r\n\x1A"},
        {Function(3) + SpecialLetters(YES) + ExpandSharpS(NO) + CapitalAfterSymbols(YES) +
             InitialUmlautDigraph(NO) + InitialAccentPlain(NO) + UmlautDigraph(YES) +
             TrimLineBlanks(NO) + Indent(""),
         " A(B Groeße.X \r\n\r\n\x1A"},
        {Function(4) + SpecialLetters(NO) + ExpandSharpS(YES) + TrimLineBlanks(YES) + Indent(0) +
             SeveralDots(NO),
         "a(b grösse. X\r\n\r\n\x1A"},
        // The first letters kept in a declined round must not make "(" start a word.
        {Function(1) + KeepFirstLetter(YES) + SpecialLetters(NO) + ExpandSharpS(NO) +
             TrimLineBlanks(NO) + Indent(0) + AllCorrect(NO) + Function(3) + SpecialLetters(NO) +
             ExpandSharpS(NO) + CapitalAfterSymbols(NO) + TrimLineBlanks(NO) + Indent(0),
         " A(b Größe.X \r\n\r\n\x1A"},
    };
    for (const auto& [answers, expected] : cases) {
        EXPECT_EQ(RunInteractive(TEXT_MANIPULATION + answers + AllCorrect(YES) + Source("alt.txt") +
                                 Copy("neu") + ANY + "99"),
                  0);
        EXPECT_EQ(ToUtf8(ReadFile("NEU.ASC")), expected);
        const Screen closing = ScreenWith("erstellt");
        // The empty second line counts, the end mark behind it does not.
        EXPECT_EQ(closing.RowText(11), "        Es wurden insgesamt 2 Zeilen behandelt.");
        EXPECT_EQ(closing.RowText(22), "        Datei <C:\\ALT.TXT> blieb unverändert!");
        EXPECT_EQ(ColoursAt(closing, 23, 9), "12 on 0");
    }
}

// Lines that a conversion takes many at once count as much as those it takes one by one: plain
// lines over many read blocks, and lines that end in a lone CR or hold a NUL.
TEST_F(TextManipulation, CountsEveryLineWhicheverWayItIsTaken) {
    // 20,000 lines of 9 bytes make 180,000 bytes, and as 65,536 is no multiple of 9, the edges of
    // 64 KiB blocks fall inside lines. The second source needs its s suffix, or the literal would
    // end at the first NUL. Its lines are "a", "b\0c", "d" and "e\0".
    const struct {
        std::string source;
        const char* count;
    } cases[] = {
        {Times(20'000, "abc def\r\n"), "20000"},
        {"a\rb\0c\r\nd\re\0\r\n"s, "4"},
    };
    for (const auto& [source, count] : cases) {
        WriteFile("alt.txt", source);
        RunInteractive(TEXT_MANIPULATION + Function(2) + SpecialLetters(NO) + ExpandSharpS(NO) +
                       TrimLineBlanks(NO) + Indent(0) + AllCorrect(YES) + Source("alt.txt") +
                       Copy("neu") + ANY + "99");
        EXPECT_EQ(ScreenWith("erstellt").RowText(11),
                  std::string("        Es wurden insgesamt ") + count + " Zeilen behandelt.");
    }
}

// The options are confirmed here and only the copy is refused, at the last question before
// writing.
TEST_F(TextManipulation, ADeclinedCopyIsNotWritten) {
    RunInteractive(TEXT_MANIPULATION + Function(2) + SpecialLetters(NO) + ExpandSharpS(NO) +
                   TrimLineBlanks(NO) + Indent(0) + AllCorrect(YES) + Source("alt.txt") +
                   Copy("neu", NO));
    EXPECT_TRUE(Saw("*****   Unterprogramm abgebrochen !   *****"));
    EXPECT_TRUE(Script().sounds.ends_with('B'));
    EXPECT_FALSE(Exists("NEU.ASC"));
}

TEST_F(TextManipulation, RefusedKeysAreEchoedRecordedAndReplayed) {
    RunMacroEdition(TEXT_MANIPULATION + Function("q") + Function(ENTER) + Function(2) +
                    SpecialLetters(NO) + ExpandSharpS(NO) + TrimLineBlanks(NO) + Indent(0) +
                    AllCorrect(YES) + TypedSource("alt.txt") + Copy("neu") + ANY + "99");
    EXPECT_TRUE(Saw("Wähle Funktion ( 1 - 9 ) : q"));
    EXPECT_TRUE(Script().sounds.starts_with("FF"));
    // The refused "q" and the bare ENTER, kept as an empty answer, stay in the record, so a replay
    // meets them again. The key pressed for ANY has no entry.
    const std::vector<std::string> answers = {"7", "1", "q",       "",        "2", "N", "N", "N",
                                              "0", "J", "ALT.TXT", "NEU.ASC", "J", "9", "9"};
    EXPECT_EQ(RecordedAnswers(), answers);

    // Emptied first, so that the text found afterwards can only come from the replay.
    WriteFile("NEU.ASC", "");
    EXPECT_EQ(Replay(answers), 0);
    EXPECT_EQ(ReadFile("NEU.ASC"), " A(B GRÖßE.X \r\n\r\n\x1A"_dos);
}

// The menu is called directly here, and what counts is the request it leaves in
// shared.callContext.
TEST_F(TextManipulation, ItemSevenAsksForTheExtraction) {
    Script().Type("7");
    RunTextManipulationMenu();
    EXPECT_EQ(shared.callContext, CONTEXT_EXTRACT_TEXT);
}

}  // namespace
}  // namespace zeilwerk
