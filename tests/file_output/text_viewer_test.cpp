/*
 * Drives the file viewer with scripted keys and checks the screens, notices and sounds that
 * follow. A helper writes a file, opens it and presses the keys of a case; the tests then read the
 * last screen, or an earlier one picked by its text. The last test goes through the main steps in
 * a tmux terminal.
 */
#include "support/real_program.h"
#include "support/sandbox.h"

namespace zeilwerk {
namespace {

using namespace keys;

// With no search under way this key asks for a term; after a hit it goes on to the next one
// without asking.
const std::string SEARCH = F3;
const std::string END_SEARCH = F4;

std::string NumberedLines(int count) {
    std::string text;
    for (int number = 1; number <= count; ++number) {
        text += "Zeile " + std::to_string(number) + "\r\n";
    }
    return text;
}

class TextViewing : public Sandbox {
protected:
    /// Leaves the screen as it is after the last key.
    void View(std::string_view contents, const std::string& pressed) {
        WriteFile("a.txt", contents);
        RunInteractive("4 " + Source("a.txt") + pressed);
    }
};

TEST_F(TextViewing, KeysMoveThePageWithinTheFile) {
    // Rows 2 to 22 show 21 lines, and a page key moves by 20. The last page of 50 lines begins at
    // 50 - 21 + 1 = 30, so the second PAGE_DOWN stops there and not at 41. A hit goes to the top
    // row even beyond that, as at 45; PAGE_DOWN then falls back to 30.
    const struct {
        int lines;
        std::string pressed;
        int topLine;
        std::string_view notice;
        std::string_view sounds;
    } cases[] = {
        {50, PAGE_DOWN, 21, "", ""},
        {50, PAGE_DOWN + PAGE_DOWN, 30, "Datei-Ende", "R"},
        {50, END + PAGE_UP, 10, "", "R"},
        {50, DOWN + PAGE_UP, 1, "Datei-Anfang", "R"},
        {50, END + HOME + DOWN + "x", 2, "", "RR"},
        {50, DOWN + UP + UP, 1, "Datei-Anfang", ""},
        {22, DOWN + DOWN, 2, "Datei-Ende", ""},
        {5, DOWN, 1, "", ""},
        {5, END + DOWN, 1, "Datei-Ende", "R"},
        {50, SEARCH + "e 45\r" + DOWN, 45, "", "F"},
        {50, SEARCH + "e 45\r" + PAGE_DOWN, 30, "Datei-Ende", "FR"},
    };
    for (const auto& [lines, pressed, topLine, notice, sounds] : cases) {
        SCOPED_TRACE(testing::PrintToString(pressed));
        View(NumberedLines(lines), pressed);
        EXPECT_EQ(screen.RowText(2), "Zeile " + std::to_string(topLine));
        // An empty notice is found in any row, so only this check catches a notice that should not
        // be there.
        EXPECT_EQ(screen.RowText(23) == Times(80, "═"), notice.empty());
        EXPECT_NE(screen.RowText(23).find(notice), std::string::npos);
        EXPECT_EQ(Script().sounds, sounds);
    }
}

TEST_F(TextViewing, FindsItsLinesAfterTheIndexWasThinnedOut) {
    // The last page begins at 269981, PAGE_UP leads to 269961 and UP to 269960. The hit lies far
    // above that page and takes row 2, so row 3 shows the line after it.
    View(NumberedLines(270'001), END + PAGE_UP + UP + SEARCH + "e 199999\r");
    EXPECT_EQ(ScreenWith("Datei-Ende").RowText(22), "Zeile 270001");
    EXPECT_EQ(ScreenWith("SUCHBEGRIFF").RowText(2), "Zeile 269960");
    EXPECT_EQ(screen.RowText(3), "Zeile 200000");
}

TEST_F(TextViewing, ShowsControlCodesAsSymbolsAndCutsLines) {
    // The TAB fills up to column 8, hence six blanks. A line feed without a carriage return is
    // shown as a symbol and ends no line; code 26 ends the text.
    View("ab\tc\f\a\n\x1B[2J\r\n" + Times(75, "x") + "\tweg\r\nletzte\x1Anie", "");
    EXPECT_EQ(screen.RowText(2), "ab      c▄∙∙←[2J");
    EXPECT_EQ(screen.RowText(3), Times(75, "x"));
    EXPECT_EQ(screen.RowText(4), "letzte");
}

TEST_F(TextViewing, SaysWhyItCannotShowAFile) {
    View("", "");
    EXPECT_TRUE(Saw("Keine entsprechende Zeilen in Datei gefunden."));
    View(Times(40000, "x"), "");
    EXPECT_TRUE(Saw("UNGÜLTIGE EINGABE"));
}

TEST_F(TextViewing, SearchesTheLinesAsTheyAreDisplayed) {
    const std::string filler = Times(6553, "--------\r\n");  // six bytes short of a block
    const struct {
        const char* what;
        std::string contents;
        std::string typed;
        std::string found;
    } cases[] = {
        {"in any case", std::string("x\r\nGRÜN"_dos), "grün", ">GRÜN<"},
        {"cut to twelve", "abcdefghijkl", "abcdefghijklmnop", ">abcdefghijkl<"},
        {"across two blocks", filler + "abcNadelkissen", "nadel", ">Nadel<"},
        {"in the last bytes", filler + filler + "Nadel", "nadel", ">Nadel<"},
        {"longer than the file", "Nad", "nadel", ""},
        {"across a NUL", filler + filler + std::string("Na\0del"_dos), "nadel", ">Nadel<"},
        {"a TAB as blanks", filler + filler + "abcdef\tg", "f  g", ">f  g<"},
        {"a symbol", "a\fb", "a▄", ">a▄<"},
        {"nothing at all", "\r\nb", "", "><"},
        {"not beyond the screen", Times(78, "x") + "Nadel", "nadel", ""},
        {"not beyond code 26", "a\x1ANadel", "nadel", ""},
    };
    for (const auto& [what, contents, typed, found] : cases) {
        View(contents, SEARCH + typed + ENTER);
        // Each case without a hit types nadel, so the message can name it outright. A hit is
        // quoted as the file spells it.
        EXPECT_TRUE(Saw(found.empty() ? ">nadel< NICHT gefunden ..." : "GEFUNDEN: " + found))
            << what;
    }
}

TEST_F(TextViewing, ASearchGoesOnBehindItsHitUntilItFailsOrIsEnded) {
    const std::string text = "ab ab\r\nx\r\n  AB\r\nx";
    View(text, SEARCH + "ab\r" + SEARCH);
    EXPECT_EQ(screen.RowText(2), "  AB");
    EXPECT_EQ(ColoursAt(screen, 2, 2), "0 on 7");
    EXPECT_EQ(ColoursAt(screen, 2, 3), "15 on 1");

    for (const std::string& ending : {SEARCH + SEARCH, END_SEARCH}) {
        View(text, SEARCH + "ab\r" + ending + ANY + SEARCH + "b\r");
        EXPECT_EQ(screen.RowText(2), "ab ab");
        EXPECT_TRUE(Saw("GEFUNDEN: >b<"));
    }
}

TEST_F(TextViewing, ItsKeysWorkInARealTerminalThatNoFileCanCommand) {
    WriteFile("a.txt", "\x1B]2;entführt\a\r\n" + NumberedLines(60));
    const Tmux terminal;
    terminal.Start("zeilwerk");
    const std::pair<std::string, std::string_view> steps[] = {
        {"", "ZEIL-WERK"},
        {"4 Space", "AUSWÄHLEN"},
        {"Space", "DATEI öffnen"},
        {"a.txt Enter", "←]2;entf"},
        {"NPage", "Zeile 40"},
        {"End", "Datei-Ende"},
        {"F3 e Space 7 Enter", "GEFUNDEN: >e 7<"},
        {"F5", "123456789│123456789│"},
        {"Space", "<F5> RULER"},
        {"F1", "Auflisten BEENDET"},
    };
    for (const auto& [pressed, shown] : steps) {
        terminal.Send(pressed);
        ASSERT_TRUE(terminal.Shows(shown)) << pressed;
    }
}

}  // namespace
}  // namespace zeilwerk
