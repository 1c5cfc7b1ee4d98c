#include "text_correction/text_manipulation_menu.h"

#include "support/sandbox.h"

namespace zeilwerk {
namespace {

using namespace keys;

class TextManipulation : public Sandbox {
protected:
    TextManipulation() { WriteFile("alt.txt", " a(b größe.x \r\n\r\n"_dos); }
};

TEST_F(TextManipulation, EachConversionAsksItsOwnQuestions) {
    const std::pair<std::string, std::string> cases[] = {
        {"1jjnjn0\r", " a(b groeße.x \r\n\r\n\x1A"},
        {"2jjjnj2\r", "  A(B GROESSE.X\r\n  \r\n\x1A"},
        {"3jnjnnjn\r", " A(B Groeße.X \r\n\r\n\x1A"},
        {"4njj0\rn", "a(b grösse. X\r\n\r\n\x1A"},
        // The first letters kept in a declined round must not make "(" start a word.
        {"1jnnn0\rn3nnnn0\r", " A(b Größe.X \r\n\r\n\x1A"},
    };
    for (const auto& [answers, expected] : cases) {
        EXPECT_EQ(RunInteractive("71" + answers + "j" + Source("alt.txt") + Copy("neu") + " 99"),
                  0);
        EXPECT_EQ(ToUtf8(ReadFile("NEU.ASC")), expected);
        const Screen closing = ScreenWith("erstellt");
        EXPECT_EQ(closing.RowText(11), "        Es wurden insgesamt 2 Zeilen behandelt.");
        EXPECT_EQ(closing.RowText(22), "        Datei <C:\\ALT.TXT> blieb unverändert!");
        EXPECT_EQ(ColoursAt(closing, 23, 9), "12 on 0");
    }
}

TEST_F(TextManipulation, ADeclinedCopyIsNotWritten) {
    RunInteractive("712nnn0\rj" + Source("alt.txt") + "neu\r n");
    EXPECT_TRUE(Saw("*****   Unterprogramm abgebrochen !   *****"));
    EXPECT_TRUE(Script().sounds.ends_with('B'));
    EXPECT_FALSE(Exists("NEU.ASC"));
}

TEST_F(TextManipulation, RefusedKeysAreEchoedRecordedAndReplayed) {
    RunMacroEdition("71q\r2nnn0\rj" + TypedSource("alt.txt") + Copy("neu") + " 99");
    EXPECT_TRUE(Saw("Wähle Funktion ( 1 - 9 ) : q"));
    EXPECT_TRUE(Script().sounds.starts_with("FF"));
    const std::vector<std::string> answers = {"7", "1", "q",       "",        "2", "N", "N", "N",
                                              "0", "J", "ALT.TXT", "NEU.ASC", "J", "9", "9"};
    EXPECT_EQ(RecordedAnswers(), answers);

    WriteFile("NEU.ASC", "");
    EXPECT_EQ(Replay(answers), 0);
    EXPECT_EQ(ReadFile("NEU.ASC"), " A(B GRÖßE.X \r\n\r\n\x1A"_dos);
}

TEST_F(TextManipulation, ItemSevenAsksForTheExtraction) {
    Script().Type("7");
    RunTextManipulationMenu();
    EXPECT_EQ(shared.callContext, CONTEXT_EXTRACT_TEXT);
}

}  // namespace
}  // namespace zeilwerk
