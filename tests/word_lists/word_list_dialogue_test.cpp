/*
 * Runs the word list tool from its options to its outputs, by typed keys or replayed answers, and
 * checks the screen, the sounds and the files it leaves. The scripts are built from prefixes that
 * grow question by question, so a test starts from the longest prefix that still fits and adds its
 * own answers. The fixture supplies one small text that several tests count; others overwrite it.
 * One test calls the viewer directly on a record file made by hand.
 */
#include "support/sandbox.h"
#include "text/trimming.h"
#include "word_lists/word_list_viewer.h"

namespace zeilwerk {
namespace {

using namespace keys;

// The questions of the tool: its options, then what it does with the words it found.
constexpr OneKey Kind{}, RejoinHyphenation{}, RemoveEofMarks{}, CaseSensitive{}, SpecialLetters{};
constexpr OneKey Digits{}, ExtraCharacter{}, WordStar{}, MinimumLength{}, Selection{};
constexpr OneKey SelectionAnywhere{}, LineNumbers{}, EmptyLineNumbers{}, PageNumbers{};
constexpr OneKey FixedPageLength{}, EnterAgain{}, Exclusion{}, NegativeList{}, UseNegativeList{};
constexpr TypedLine ExtraCode{}, MaximumLength{}, SelectionText{}, PageEndCode{}, ExclusionMark{};
constexpr TypedLine NegativeListName{};
constexpr OneKey GoOn{}, ShowOnScreen{}, IntoFile{}, WithCounts{}, ToPrinter{}, DeleteWordList{};

const std::string WORD_LISTS = "2";
/// A text source, and every question up to the word lengths declined.
const std::string TO_LENGTHS = WORD_LISTS + Kind("a") + RejoinHyphenation(NO) + RemoveEofMarks(NO) +
                               CaseSensitive(NO) + SpecialLetters(NO) + Digits(NO) +
                               ExtraCharacter(NO) + WordStar(NO);
// The minimum of 1 lets even single letters count. The empty maximum sets no limit of its own; a
// recording holds it as "0".
const std::string TO_NUMBERING = TO_LENGTHS + MinimumLength(1) + MaximumLength("") + Selection(NO);
const std::string PLAIN_OPTIONS = TO_NUMBERING + LineNumbers(NO) + Exclusion(NO) + NegativeList(NO);
// What the tool asks next depends on the source: GoOn if words were found, but just any key if
// there were none.
const std::string TO_STATISTICS = PLAIN_OPTIONS + Source("text.txt");
const std::string TO_OUTPUTS = TO_STATISTICS + GoOn(YES) + ShowOnScreen(NO);

/// UTF-8 lines as the bytes of a file.
std::string Lines(std::initializer_list<std::string> lines) {
    // The last line gets its CR LF too, so what is compared with this must end in one.
    std::string bytes;
    for (const std::string& line : lines) {
        bytes += FromUtf8(line) + "\r\n";
    }
    return bytes;
}

class WordLists : public Sandbox {
protected:
    // Six words, five of them different when case is ignored: HAUS twice, and DAS, HOF, HUND and
    // UND once each. The expected counts in the tests below rest on this, as does the pair of #
    // signs around Hund, which one test uses as exclusion marks.
    WordLists() { WriteFile("text.txt", "Haus und Hof\r\n#Hund# das haus"); }
};

TEST_F(WordLists, CountsIntoAFileAndOntoThePrinter) {
    // Each filter takes out something of its own: the selection keeps Haus, Hof, Hund and haus,
    // the mark with code 35, which is #, drops Hund, and this list drops Hof. HAUS is left,
    // counted twice, hence 2 words in total and 1 different one.
    WriteFile("negativ.lst", "hof\r\n");
    EXPECT_EQ(RunInteractive(TO_LENGTHS + MinimumLength(3) + MaximumLength(25) + Selection(YES) +
                             SelectionText(" h-") + SelectionAnywhere(NO) + LineNumbers(NO) +
                             Exclusion(YES) + ExclusionMark(35) + NegativeList(NO) +
                             UseNegativeList(YES) + Source("text.txt") + GoOn(YES) +
                             ShowOnScreen(NO) + IntoFile(YES) + WithCounts(YES) + Copy("neu") +
                             ToPrinter(YES) + ANY + DeleteWordList(ENTER) + "9"),
              0);
    // File and printout share these lines and the exclusions, but word the sentence on case
    // differently and put number and word in a different order, so those parts are spelled out for
    // each.
    const std::string criteria = Lines({"  Wortnummern und HÄUFIGKEIT der Worte in <C:\\TEXT.TXT>",
                                        "           Worte mit 3 - 25 Buchstaben",
                                        "           beginnend mit dem Buchstaben <H>"});
    const std::string exclusions =
        Lines({"  Die NEGATIV-Liste <NEGATIV.LST> wurde berücksichtigt.",
               "  Zeichen zwischen MARKIERUNG [CODE 35 ] blieben unberücksichtigt."});
    EXPECT_EQ(ReadFile("NEU.ASC"),
              criteria +
                  Lines({"  Zwischen GROSS- und Kleinschreibung wurde NICHT UNTERSCHIEDEN."}) +
                  exclusions +
                  Lines({"************ WORT ************ #  NUMMER   : HÄUFIGKEIT",
                         "HAUS                           #         1 :        2", Times(80, "═")}));
    EXPECT_EQ(ReadFile("DRUCKER.PRN"),
              criteria + Lines({"  KEINE  UNTERSCHEIDUNG zwischen GROSS- und Kleinschreibung."}) +
                  exclusions +
                  Lines({"    Wort # ************ WORT ************ : HÄUFIGKEIT",
                         "         1 HAUS                           :        2", Times(55, "═")}));
    // Enter at the question about deleting keeps the list. It is sorted but still holds a line for
    // each occurrence; only the tables count equal words together.
    EXPECT_EQ(ReadFile("WORTLIST.ASC"), "HAUS\r\nHAUS\r\n");
    EXPECT_FALSE(Exists("ZEI-WRK.TMP"));
    EXPECT_EQ(ScreenWith("Von total").RowText(11),
              "        Von total 2 Worten fanden sich 1 verschiedene Worte !");
}

TEST_F(WordLists, NumberedWordsCountAsEqual) {
    EXPECT_EQ(
        RunInteractive(TO_NUMBERING + LineNumbers(YES) + EmptyLineNumbers(YES) + PageNumbers(NO) +
                       Exclusion(NO) + NegativeList(NO) + Source("text.txt") + GoOn(YES) +
                       ShowOnScreen(NO) + IntoFile(YES) + WithCounts(NO) + Copy("neu") +
                       ToPrinter(NO) + ANY + DeleteWordList(YES) + "9"),
        0);
    // HAUS stands on both lines of the source, so its two entries carry different line numbers,
    // and still it is listed once.
    EXPECT_EQ(ReadFile("NEU.ASC"), Lines({"DAS", "HAUS", "HOF", "HUND", "UND"}));
    EXPECT_EQ(FileNames(), (std::vector<std::string>{"NEU.ASC", "text.txt"}));
    EXPECT_EQ(shared.wordListFileName, "");
}

TEST_F(WordLists, NoCounterWraps) {
    // More than the 65535 that an unsigned 16-bit counter can hold; such a counter would show
    // 4464.
    WriteFile("text.txt", Times(70000, "ab "));
    RunInteractive(TO_STATISTICS + GoOn(YES) + ShowOnScreen(YES) + ANY + "q" + ANY + IntoFile(NO) +
                   ToPrinter(YES));
    EXPECT_TRUE(Saw("  - WORTE mit  2 Buchstaben  =  70000    - WORTE mit 12 Buchstaben =  0"));
    EXPECT_TRUE(Saw("WARNUNG:"));
    EXPECT_EQ(ColoursAt(ScreenWith("Von total 70000"), 11, 65), "6 on 0");
    EXPECT_TRUE(Saw("Nr. 1     ( 70000 )"));
    EXPECT_NE(ReadFile("DRUCKER.PRN").find(":    70000\r\n"), std::string::npos);
    // A record is the count in four bytes, lowest first, and the word padded to 30: 70000 is
    // 0x11170, so 70 11 01 00. The explicit length of 4 is needed because the string would
    // otherwise end before its zero byte.
    EXPECT_EQ(ReadFile("ZEI-WRK.TMP"), std::string("\x70\x11\x01\0", 4) + PadRight("AB", 30));
}

TEST_F(WordLists, TakesTheFirstFreeNameAndLeavesADeclinedListUnsorted) {
    // Each run keeps its list, so the next has to move on to another name. Once the five names are
    // taken, the sixth run gets the first one again.
    for (const char* const name : {"WORTLIST.ASC", "WORTLIST.AS1", "WORTLIST.AS2", "WORTLIST.AS3",
                                   "WORTLIST.AS4", "WORTLIST.ASC"}) {
        WriteFile("text.txt", std::string("z ") + name);
        EXPECT_EQ(RunInteractive(TO_STATISTICS + GoOn(NO) + DeleteWordList(NO) + "9"), 0);
        EXPECT_EQ(shared.wordListFileName, name);
        // Z stands first only because the list was left in the order of the text; sorted, it would
        // be last. The check stops at AS because digits are declined, so that AS1 yields the word
        // AS, while ASC stays whole.
        EXPECT_TRUE(ReadFile(name).starts_with("Z\r\nWORTLIST\r\nAS"));
    }
    EXPECT_TRUE(Saw("WORTLISTE wurde NICHT SORTIERT"));
}

TEST_F(WordLists, WithoutWordsNothingIsLeft) {
    // Digits are declined in these options, so a text of numbers holds no words. The stale record
    // file must be gone as well, not just left unwritten.
    WriteFile("text.txt", "1 2 3");
    WriteFile("ZEI-WRK.TMP", "stale");
    EXPECT_EQ(RunInteractive(TO_STATISTICS + ANY + "9"), 0);
    EXPECT_TRUE(Saw("KEINE WORTE mit entsprechenden Suchkriterien gefunden!"));
    EXPECT_EQ(FileNames(), std::vector<std::string>{"text.txt"});
}

TEST_F(WordLists, CorrectsItsAnswers) {
    // Each script breaks off soon after the answer in question, and the second string is what the
    // tool shows in reply. Out of range or unreadable lengths fall back to a default: 0 becomes 1,
    // "ä" becomes 3, and a maximum of 2 below the minimum of 3 becomes 9999. Of " ab1-x " only the
    // letters are kept, as ABX. Code 45 is the hyphen, which cannot be a letter of words and be
    // removed by rejoining at once.
    const struct {
        std::string keys;
        std::string shown;
    } cases[] = {
        {TO_LENGTHS + MinimumLength(0), "(1-9) : 1"},
        {TO_LENGTHS + MinimumLength("ä"), "(1-9) : 3"},
        {WORD_LISTS + Kind("b") + CaseSensitive(NO) + SpecialLetters(NO) + Digits(NO) +
             ExtraCharacter(NO) + WordStar(NO) + MinimumLength(2),
         "(3-9) : 3"},
        {TO_LENGTHS + MinimumLength(3) + MaximumLength(2), "(1-9999) : 9999"},
        {TO_LENGTHS + MinimumLength(1) + MaximumLength("") + Selection(YES) +
             SelectionText(" ab1-x "),
         "ZEICHENKETTE ist <ABX>"},
        {TO_LENGTHS + MinimumLength(1) + MaximumLength("") + Selection(YES) + SelectionText("-+*"),
         "KEINE GÜLTIGEN ZEICHEN"},
        {WORD_LISTS + Kind("a") + RejoinHyphenation(YES) + RemoveEofMarks(NO) + CaseSensitive(NO) +
             SpecialLetters(NO) + Digits(NO) + ExtraCharacter(YES) + ExtraCode(45),
         "KEINE Trennungsaufhebung!"},
        {WORD_LISTS + Kind("a") + RejoinHyphenation(NO) + RemoveEofMarks(NO) + CaseSensitive(NO) +
             SpecialLetters(NO) + Digits(NO) + ExtraCharacter(YES) + ExtraCode(13),
         "UNGÜLTIGES Zeichen!"},
        {TO_NUMBERING + LineNumbers(YES) + EmptyLineNumbers(YES) + PageNumbers(YES) +
             FixedPageLength(NO) + PageEndCode(300) + EnterAgain(NO),
         "CODE für <ENDE-SEITE> ist 12"},
        {TO_NUMBERING + LineNumbers(NO) + Exclusion(YES) + ExclusionMark(0) + EnterAgain(YES) +
             ExclusionMark(256) + EnterAgain(NO),
         "KEINE gültige AUSSCHLUSS-MARKE!"},
        {TO_NUMBERING + LineNumbers(NO) + Exclusion(NO) + NegativeList(YES) +
             NegativeListName("fehlt"),
         "Keine AUSSCHLUSS-DATEI gefunden"},
    };
    for (const auto& [script, shown] : cases) {
        // The result is not checked, as these scripts do not lead to the end of the program; the
        // two runs below do, and must return 0 after the question is abandoned.
        RunInteractive(script);
        EXPECT_TRUE(Saw(shown)) << script;
    }
    EXPECT_EQ(
        RunInteractive(TO_NUMBERING + LineNumbers(YES) + EmptyLineNumbers(YES) + PageNumbers(YES) +
                       FixedPageLength(NO) + PageEndCode(0) + EnterAgain(ABORT) + "9"),
        0);
    EXPECT_EQ(RunInteractive(TO_NUMBERING + LineNumbers(NO) + Exclusion(YES) + ExclusionMark(0) +
                             EnterAgain(ABORT) + "9"),
              0);
}

TEST_F(WordLists, TheRecordFileIsNoOutputUnderAnyName) {
    // The refused name is not confirmed: the next answer is the printer's.
    EXPECT_EQ(
        RunInteractive(TO_OUTPUTS + IntoFile(YES) + WithCounts(YES) + CopyName("c:\\zei-wrk.tmp") +
                       ToPrinter(YES) + ANY + DeleteWordList(NO) + "9"),
        0);
    EXPECT_TRUE(Saw("Wortliste wurde NICHT in Datei geschrieben."));
    // UND is the last of the five words in order, so finding it under number 5 shows that the
    // records were still intact when the printout was made.
    EXPECT_NE(ReadFile("DRUCKER.PRN").find("5 UND"), std::string::npos);
}

TEST_F(WordLists, TheOutputFileIsRefusedBeforeItCouldSpoilThePrintout) {
    const std::string printout = "frühere Ausdrucke\r\n";
    const std::string host = (std::filesystem::current_path() / "AUSDRUCK.PRN").string();
    const struct {
        const char* printer;  // nullptr: the default
        std::string copyName;
        std::string printerFile;
    } cases[] = {
        {nullptr, "drucker.prn", "DRUCKER.PRN"},
        {host.c_str(), "ausdruck.prn", "AUSDRUCK.PRN"},
    };
    // The default printer has to come first: nothing in the loop unsets the variable again once
    // the second case has set it.
    for (const auto& [printer, copyName, printerFile] : cases) {
        for (const bool printed : {true, false}) {
            if (printer != nullptr) {
                setenv("ZEILWERK_PRINTER", printer, 1);
            }
            if (printed) {
                WriteFile(printerFile, printout);
            }
            RunInteractive(TO_OUTPUTS + IntoFile(YES) + WithCounts(YES) + Copy(copyName) +
                           ToPrinter(YES) + ANY + "9");
            EXPECT_TRUE(Saw("Ungültiger Datei-Name")) << copyName;
            // Both ways to spoil a printout are covered: an existing file must keep its contents,
            // and one that did not exist must not be created by the refused name.
            EXPECT_EQ(Exists(printerFile), printed) << copyName;
            if (printed) {
                EXPECT_EQ(ReadFile(printerFile), printout) << copyName;
            }
            // The next round may expect that no such file exists. Where none was created, remove
            // simply does nothing.
            std::filesystem::remove(printerFile);
        }
    }
}

TEST_F(WordLists, TheWordListGivesWayToTheSource) {
    // The source has the name that the list would take first, written in small letters and with a
    // drive. It must be recognised as the same file, or the list would overwrite the text it is
    // made from.
    Replay({"2", "B", "J", "J", "3", "0", "N", "N", "N", "N", "c:\\wortlist.asc"});
    EXPECT_EQ(shared.wordListFileName, "WORTLIST.AS~");
}

TEST_F(WordLists, RefusesAWorkFileAsSourceOrNegativeList) {
    WriteFile("wsort.$8", "Wort\r\n");
    // In the second script the source itself is acceptable, so the refusal can only come from the
    // negative list.
    for (const std::string& script :
         {PLAIN_OPTIONS + Source("wsort.$8"), TO_NUMBERING + LineNumbers(NO) + Exclusion(NO) +
                                                  NegativeList(YES) + NegativeListName("wsort.$8") +
                                                  UseNegativeList(YES) + Source("text.txt")}) {
        RunInteractive(script);
        EXPECT_TRUE(Saw("Ungültiger Datei-Name"));
        EXPECT_EQ(ReadFile("wsort.$8"), "Wort\r\n");
    }
}

TEST_F(WordLists, RecordsItsOwnAnswersAndReplaysThem) {
    WriteFile("ohne.lst", "hund\r\n");
    EXPECT_EQ(RunMacroEdition(
                  WORD_LISTS + Kind("?") + RejoinHyphenation(NO) + RemoveEofMarks(NO) +
                  CaseSensitive(NO) + SpecialLetters(NO) + Digits(NO) + ExtraCharacter(NO) +
                  WordStar(NO) + MinimumLength("x") + MaximumLength("") + Selection(YES) +
                  SelectionText(" u-n") + SelectionAnywhere(YES) + LineNumbers(NO) + Exclusion(NO) +
                  NegativeList(YES) + NegativeListName(" ohne.lst ") + UseNegativeList(YES) +
                  TypedSource("text.txt") + GoOn(YES) + ShowOnScreen(YES) + ANY + DOWN + " " + ANY +
                  IntoFile(YES) + WithCounts(YES) + Copy("neu") + ToPrinter(YES) + ANY +
                  DeleteWordList(YES) + "9"),
              0);
    // Recorded is what the tool made of the keys, not the keys: "?" became A, "x" became 3, the
    // empty maximum 0, " u-n" became un, and " ohne.lst " lost its blanks and went to capitals.
    // The keys pressed in the viewer shrink to a single Q.
    const std::vector<std::string> answers = {"2", "A",        "N", "N",        "N",  "N", "N", "N",
                                              "N", "3",        "0", "J",        "un", "J", "N", "N",
                                              "J", "OHNE.LST", "J", "TEXT.TXT", "J",  "J", "Q", "J",
                                              "J", "NEU.ASC",  "J", "J",        "J",  "9"};
    EXPECT_EQ(RecordedAnswers(), answers);
    const std::string table = ReadFile("NEU.ASC");
    EXPECT_NE(table.find("GROOS- und Kleinschreibung wurde NICHT unterschieden."),
              std::string::npos);
    EXPECT_NE(ReadFile("DRUCKER.PRN").find("    WORT # "), std::string::npos);

    // Emptied first, so that the table found afterwards can only come from the replay.
    WriteFile("NEU.ASC", "");
    EXPECT_EQ(Replay(answers), 0);
    EXPECT_EQ(ReadFile("NEU.ASC"), table);
    EXPECT_FALSE(Exists("WORTLIST.ASC"));
}

TEST_F(WordLists, AReplayedMinimumOfNothingListsNoEmptyWords) {
    Replay({"2", "", "N", "N", "N", "J", "-5", "N", "-1", "9", "N", "N", "N", "N", "TEXT.TXT"});
    // Six are the real words of text.txt, each occurrence counted. With a minimum of -1 taken
    // literally, empty words between the separators would raise the number.
    EXPECT_TRUE(Saw("ANZAHL GEFUNDENE WORTE : 6"));
}

TEST_F(WordLists, TheViewerMovesItsWindow) {
    // The window shows 18 words and a page moves it by 17, so one word stays in view. With 40
    // words the last possible start is 40 - 18 + 1 = 23: a first PAGE_DOWN goes from 1 to 18, a
    // second would reach 35 and is held at 23, and PAGE_UP from there leads to 6.
    const struct {
        int words;
        std::string keys;
        int first;
        std::string message;
        std::string sounds;
    } cases[] = {
        {5, PAGE_DOWN, 1, "* Listen-Ende *", "R"},
        {40, PAGE_DOWN + "x", 18, "", ""},
        {40, PAGE_DOWN + PAGE_DOWN, 23, "* Listen-Ende *", "R"},
        {40, END + PAGE_UP, 6, "", "F"},
        {40, END + PAGE_UP + PAGE_UP, 1, "*  Listen-Anfang *", "FR"},
        {40, DOWN + DOWN + UP, 2, "", ""},
        {40, UP, 1, "*  Listen-Anfang  *", ""},
        {40, END + DOWN, 23, "* Listen-Ende *", "F"},
        {40, END + HOME, 1, "* Listen-Anfang *", "FF"},
        {3000, END, 2983, "*  Listen-Ende  *", "F"},
        {40, UP + LEFT, 1, "", "F"},
    };
    for (const auto& [words, script, first, message, sounds] : cases) {
        std::string text;
        for (int number = 1; number <= words; ++number) {
            // Starting from 10001 gives all the words five digits, so their order as text is also
            // their order as numbers, and word n of the list is 10000 + n. The script must accept
            // digits for that.
            text += std::to_string(10000 + number) + BLANK;
        }
        WriteFile("text.txt", text);
        RunInteractive(WORD_LISTS + Kind("a") + RejoinHyphenation(NO) + RemoveEofMarks(NO) +
                       CaseSensitive(NO) + SpecialLetters(NO) + Digits(YES) + ExtraCharacter(NO) +
                       WordStar(NO) + MinimumLength(1) + MaximumLength("") + Selection(NO) +
                       LineNumbers(NO) + Exclusion(NO) + NegativeList(NO) + Source("text.txt") +
                       GoOn(YES) + ShowOnScreen(YES) + ANY + script);
        EXPECT_EQ(screen.RowText(3), "        ║     Nr. " + PadRight(std::to_string(first), 6) +
                                         "( 1 )          " +
                                         PadRight(std::to_string(10000 + first), 32) + "║");
        const std::string row = screen.RowText(23);
        // An empty message means that the row has to be empty. It needs its own branch, because a
        // search for an empty string succeeds in any row.
        EXPECT_TRUE(message.empty() ? row.empty() : row.find(message) != std::string::npos) << row;
        EXPECT_EQ(Script().sounds, sounds) << first;
    }
}

TEST_F(WordLists, TheViewerShowsEveryDigitOfANumberInTheMillions) {
    WriteFile("ZEI-WRK.TMP", "");
    // The file grows by zero bytes to 1,000,001 records of 34 bytes, four for the count and 30 for
    // the word, so each count reads as 0. END then shows the numbers from 999984 on, with the step
    // from six digits to seven inside the window.
    std::filesystem::resize_file("ZEI-WRK.TMP", 1'000'001 * 34);
    Script().Type(ANY + END + "q" + ANY);
    ViewWordList({});
    EXPECT_TRUE(Saw("║     Nr. 999999( 0 )"));
    // One blank fewer before Nr. makes room for the seventh digit, so the count stays in its
    // column.
    EXPECT_TRUE(Saw("║    Nr. 1000001( 0 )"));
}

TEST_F(WordLists, TheViewerCanBeAbandonedAtItsHeader) {
    RunInteractive(TO_STATISTICS + GoOn(YES) + ShowOnScreen(YES) + ABORT);
    EXPECT_TRUE(Saw("sind insgesamt 5 Worte enthalten."));
    // The header with its total has been shown, but the viewer was left before its line of keys
    // appeared.
    EXPECT_FALSE(Saw("PGUP"));
    EXPECT_EQ(Script().sounds, "FR");
}

}  // namespace
}  // namespace zeilwerk
