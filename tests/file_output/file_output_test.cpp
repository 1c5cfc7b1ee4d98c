/*
 * Runs the file output menu from end to end: keys go in, and the tests look at the screens shown,
 * the shared names and the files left behind. A script usually joins a device and a kind of file,
 * a source, the name of a copy if there is one, the answers about the format and the keys for the
 * pauses. Some questions come only after certain answers, so a script must hold just the keys of
 * its own path, or a key would answer the wrong question. Besides ordinary output the tests cover
 * clashes between source, printer file and temporary files, and runs that are abandoned or fail.
 */
#include "support/sandbox.h"

namespace zeilwerk {
namespace {

using namespace keys;
using Names = std::vector<std::string>;

constexpr std::string_view TEXT = "eins {x}\r\n\r\ndrei\a\r\nvier\r\nfuenf\r\n";

// Strings at namespace scope are initialised in the order of their definitions, so the parts must
// stand above the strings that are built from them.
const std::string FILE_OUTPUT = "4";

// The menu, the kind of file, the questions of the format and the questions after it.
constexpr OneKey Item{}, Kind{}, OwnOptions{}, NumberLines{}, NumberEmptyLines{};
constexpr OneKey CodesInBraces{}, CodesAsSymbols{}, RemoveLeadingBlanks{}, BreakAnywhere{};
constexpr OneKey NormWidth{}, LineRange{}, StopAtEof{}, Title{}, Print{};
// Objects of one type are all alike here: a name tells the reader which question is meant, but
// only the place in the chain decides which question gets the answer.
constexpr TypedLine Width{}, FromLine{}, ToLine{};

/// The answers up to the question of the width, and all of them.
const std::string PLAIN_CODES = NumberLines(NO) + CodesInBraces(NO) + CodesAsSymbols(YES) +
                                RemoveLeadingBlanks(NO) + BreakAnywhere(NO);
// Earlier answers change the list of questions. Numbering adds the one about empty lines, and
// codes in braces make the one about symbols needless; BreakAnywhere is answered only where
// neither is chosen.
const std::string DEFAULT_FORMAT = PLAIN_CODES + NormWidth(YES) + LineRange(NO) + StopAtEof(YES);
/// Every line numbered and every code in braces.
const std::string NUMBERS_AND_CODES = NumberLines(YES) + NumberEmptyLines(YES) +
                                      CodesInBraces(YES) + RemoveLeadingBlanks(NO) +
                                      NormWidth(YES) + LineRange(NO) + StopAtEof(YES);
const std::string LEAVE_VIEWER = "q" + ANY;
const std::string TEXT_TO_SCREEN = FILE_OUTPUT + Item(1) + Kind("a");
const std::string TEXT_TO_PRINTER = FILE_OUTPUT + Item(2) + Kind("a");
const std::string TEXT_TO_FILE = FILE_OUTPUT + Item(3) + Kind("a");
const std::string BINARY_TO_SCREEN = FILE_OUTPUT + Item(1) + Kind("b");
const std::string BINARY_TO_PRINTER = FILE_OUTPUT + Item(2) + Kind("b");

class FileOutputMenu : public Sandbox {
protected:
    FileOutputMenu() { WriteFile("a.txt", TEXT); }
};

TEST_F(FileOutputMenu, WritesANumberedRangeIntoANewFile) {
    // The limits 100 and 3 are put in order and cut to the five lines of the source, which gives 3
    // - 5. With a range the question about code 26 is not asked, so StopAtEof does not appear.
    const std::string format = NumberLines(YES) + NumberEmptyLines(YES) + CodesInBraces(YES) +
                               RemoveLeadingBlanks(NO) + NormWidth(YES) + LineRange(YES) +
                               FromLine(100) + ToLine(3);
    EXPECT_EQ(
        RunInteractive(TEXT_TO_FILE + Source("a.txt") + Copy("neu") + format + ANY + ANY + "9"), 0);
    EXPECT_TRUE(Saw("beträgt ohne Umbruch  5  Zeile(n)."));
    EXPECT_TRUE(Saw("Die Zeilen-Nummern 3 - 5 werden ausgegeben !"));
    // The numbers count from the start of the source and not of the range. One more line end
    // follows the one that closes the last line.
    EXPECT_EQ(ReadFile("NEU.ASC"), "3ºdrei{7}\r\n4ºvier\r\n5ºfuenf\r\n\r\n"_dos);
    EXPECT_EQ(ScreenWith("kreiert").RowText(12), "       Datei >NEU.ASC< wurde kreiert.");
}

TEST_F(FileOutputMenu, ARangeOfAnEmptyFileStillCreatesTheCopyItReports) {
    WriteFile("leer", "");
    RunInteractive(TEXT_TO_FILE + Source("leer") + Copy("neu") + PLAIN_CODES + NormWidth(YES) +
                   LineRange(YES) + FromLine(1) + ToLine(9) + ANY);
    // The formatter closes even an empty output with a line end, so the copy holds two bytes.
    EXPECT_EQ(ReadFile("NEU.ASC"), "\r\n");
}

TEST_F(FileOutputMenu, KeepsTheWidthInItsRange) {
    // For the printer an empty answer gives 80, and other widths are kept within 10 and 9999. For
    // the screen the upper limit is 80, so 200 is cut to that.
    const std::tuple<int, std::string, std::string> cases[] = {
        {2, "", "Länge ist > 80 <"},
        {2, "5", "Länge ist > 10 <"},
        {2, "40000", "Länge ist > 9999 <"},
        {1, "200", "Länge für Bildschirm ist > 80 <"},
    };
    for (const auto& [item, typed, message] : cases) {
        // The script ends at the width, because the message with the accepted value is all that is
        // checked.
        RunInteractive(FILE_OUTPUT + Item(item) + Kind("a") + Source("a.txt") + PLAIN_CODES +
                       NormWidth(NO) + Width(typed));
        EXPECT_TRUE(Saw(message));
    }
}

TEST_F(FileOutputMenu, ShowsNumbersAndCodesInColourAndTidiesUp) {
    EXPECT_EQ(
        RunInteractive(TEXT_TO_SCREEN + Source("a.txt") + NumberLines(YES) + NumberEmptyLines(NO) +
                       CodesInBraces(YES) + RemoveLeadingBlanks(NO) + NormWidth(YES) +
                       LineRange(NO) + StopAtEof(YES) + ANY + LEAVE_VIEWER + "9"),
        0);
    // The run has gone on to its end since then, so the page is taken from the screen that held
    // the viewer's key line.
    const Screen page = ScreenWith("<F1> QUIT");
    EXPECT_TRUE(Saw("═ Datei <C:\\A.TXT> ═"));
    // The braces of the text have become brackets, which leaves braces to mark nothing but codes.
    EXPECT_EQ(page.RowText(2), "1 eins [x]");
    // Row 3 belongs to the empty line, which gets no number, so the third line of the source is
    // number 2.
    EXPECT_EQ(page.RowText(4), "2 drei 7");
    EXPECT_EQ(ColoursAt(page, 4, 1), "15 on 2");
    EXPECT_EQ(ColoursAt(page, 4, 2), "0 on 7");
    // The {7} fills columns 7 to 9 with its braces shown as blanks. Column 9 therefore has the
    // colours of a code, although the text of the row ends at the 7.
    EXPECT_EQ(ColoursAt(page, 4, 9), "15 on 5");
    EXPECT_EQ(ColoursAt(page, 5, 3), "0 on 7");
    // The temporary file is gone, and its name has not been kept as that of a copy.
    EXPECT_EQ(FileNames(), Names{"a.txt"});
    EXPECT_EQ(shared.copyFileName, "");
}

TEST_F(FileOutputMenu, PrintsATextUnderItsTitle) {
    EXPECT_EQ(RunInteractive(TEXT_TO_PRINTER + Source("a.txt") + NUMBERS_AND_CODES + ANY +
                             Title(YES) + ANY + "9"),
              0);
    const std::string doubleRule = Times(78, "═") + "\r\n";
    const std::string singleRule = Times(78, "─") + "\r\n";
    EXPECT_EQ(ToUtf8(ReadFile("DRUCKER.PRN")),
              doubleRule + Times(28, " ") + "Datei <C:\\A.TXT>\r\n" + singleRule + Times(28, " ") +
                  "Zeilen-Nr. 1 - 5 \r\n" + Times(19, " ") +
                  "Nicht druckbare Zeichen in Klammern {}\r\n" + Times(14, " ") +
                  "Am Zeilenanfang werden Zeilen-Nummern eingefügt !\r\n" + singleRule +
                  "1ºeins {x}\r\n2º\r\n3ºdrei{7}\r\n4ºvier\r\n5ºfuenf\r\n\r\n" + doubleRule +
                  "\r\n\f");
    // The names come in byte order, so capitals stand before small letters.
    EXPECT_EQ(FileNames(), (Names{"DRUCKER.PRN", "a.txt"}));
}

TEST_F(FileOutputMenu, TakesABinaryFileToEachDevice) {
    // The gap of four codes becomes " _ ", and code 26 ends a line, so the output has two lines:
    // "ab _ cd" and "z".
    WriteFile("a.txt", "ab\1\2\3\4cd\x1Az");
    RunInteractive(BINARY_TO_SCREEN + Source("a.txt") + LEAVE_VIEWER);
    EXPECT_EQ(ScreenWith("<F1> QUIT").RowText(2), "ab _ cd");
    EXPECT_EQ(shared.auxFileName, "");
    RunInteractive(BINARY_TO_PRINTER + Source("a.txt") + Print(NO) + ANY);
    EXPECT_TRUE(Saw("Druckerdatei enthält OHNE Umbruch 2 Zeilen."));
    // After NO neither a printer file nor a temporary file remains.
    EXPECT_EQ(FileNames(), Names{"a.txt"});

    RunInteractive(BINARY_TO_PRINTER + Source("a.txt") + Print(YES) + ANY);
    EXPECT_EQ(ReadFile("DRUCKER.PRN"), "ab _ cd\r\nz\r\n\f");

    // The user's copy stays, whatever it is called.
    RunInteractive(FILE_OUTPUT + Item(3) + Kind("b") + OwnOptions(NO) + Source("a.txt") +
                   Copy("templist.~a~") + ANY);
    EXPECT_EQ(ReadFile("TEMPLIST.~A~"), "ab _ cd\r\nz\r\n");
}

TEST_F(FileOutputMenu, RefusesASourceWithTheNameOfItsTemporaryFile) {
    // Each of these roads has a temporary file of its own name, and the source bears just that
    // name. The text road refuses it only after the format and the pause, so it alone needs
    // further answers.
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"tempfile.~a~", TEXT_TO_SCREEN, DEFAULT_FORMAT + ANY},
        {"templist.~a~", BINARY_TO_PRINTER, ""},
        {"templist.~at", BINARY_TO_SCREEN, ""},
    };
    for (const auto& [name, choice, answers] : cases) {
        WriteFile(name, TEXT);
        RunInteractive(choice + Source(name) + answers);
        EXPECT_TRUE(Saw("Ungültiger Datei-Name")) << name;
        // Opening the temporary file for writing would have emptied the source, so its content has
        // to be compared and not only its presence.
        EXPECT_EQ(ReadFile(name), TEXT);
        EXPECT_EQ(FileNames(), (Names{"a.txt", name}));
        std::filesystem::remove(name);
    }
}

TEST_F(FileOutputMenu, NoPrintoutGoesIntoItsSourceOrItsTemporaryFile) {
    const std::string printout = "frühere Ausdrucke\r\n";
    const std::string formatted = NUMBERS_AND_CODES + ANY;
    // In the first two cases the printer file is the source itself, in the last two it is the
    // temporary file of the chosen road.
    const std::tuple<std::string, std::string> cases[] = {
        {"DRUCKER.PRN", TEXT_TO_PRINTER + Source("drucker.prn") + formatted},
        {"DRUCKER.PRN", BINARY_TO_PRINTER + Source("drucker.prn")},
        {"TEMPFILE.~A~", TEXT_TO_PRINTER + Source("a.txt") + formatted},
        {"TEMPLIST.~A~", BINARY_TO_PRINTER + Source("a.txt")},
    };
    for (const auto& [printerFile, script] : cases) {
        // setenv copies the text, so the temporary path may end with this statement. The 1
        // replaces the value set for the case before.
        setenv("ZEILWERK_PRINTER", (std::filesystem::current_path() / printerFile).c_str(), 1);
        WriteFile(printerFile, printout);
        RunInteractive(script + ANY + "9");
        EXPECT_TRUE(Saw("Ungültiger Datei-Name")) << script;
        EXPECT_EQ(ReadFile(printerFile), printout) << script;
        EXPECT_EQ(FileNames(), (Names{printerFile, "a.txt"})) << script;
        std::filesystem::remove(printerFile);
    }
}

// A refusal comes before the pass shows anything: the formatter's bar has not taken the pause's
// colours from the blanks of the status line, and the extraction has not announced its source.
TEST_F(FileOutputMenu, ASourceIsRefusedBeforeThePassShowsAnything) {
    WriteFile("DRUCKER.PRN", "frühere Ausdrucke\r\n");
    WriteFile("TEMPLIST.~AT", TEXT);
    // The text road stops at a pause before its pass, so that message still stands on row 24 and
    // its colours on row 25. The binary roads have no such pause and leave row 24 empty.
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {TEXT_TO_PRINTER + Source("drucker.prn") + DEFAULT_FORMAT + ANY,
         "                Datei <C:\\DRUCKER.PRN> bereit zur Bearbeitung !", "12 on 0"},
        {BINARY_TO_PRINTER + Source("drucker.prn"), "", "0 on 7"},
        {BINARY_TO_SCREEN + Source("templist.~at"), "", "0 on 7"},
    };
    for (const auto& [script, pauseRow, blankColours] : cases) {
        RunInteractive(script + ANY + "9");
        const Screen refusal = ScreenWith("Ungültiger Datei-Name");
        EXPECT_EQ(refusal.RowText(24), pauseRow) << script;
        EXPECT_EQ(ColoursAt(refusal, 25, 1), blankColours) << script;
        EXPECT_EQ(ColoursAt(refusal, 25, 80), blankColours) << script;
    }
}

// Only a macro names a source that is not there. That is told before any output is looked at.
TEST_F(FileOutputMenu, AMissingSourceIsNotFoundWhateverItIsCalled) {
    // With this file gone the directory is empty, so any name listed after a replay would be a
    // file that the refused output had created.
    std::filesystem::remove("a.txt");
    // The first eight are the answers of DEFAULT_FORMAT, one letter for each question, as a macro
    // holds them.
    const Names format = {"N", "N", "J", "N", "N", "J", "N", "J", ""};
    // Each name would be refused on its road if the file existed, as it is that of the printer
    // file or of the temporary file.
    const struct {
        Names road;
        std::string source;
        Names rest;
    } cases[] = {
        {{"4", "2", "A"}, "DRUCKER.PRN", format},  {{"4", "2", "B"}, "DRUCKER.PRN", {"J"}},
        {{"4", "1", "A"}, "TEMPFILE.~A~", format}, {{"4", "1", "B"}, "TEMPLIST.~A~", {}},
        {{"4", "1", "B"}, "TEMPLIST.~AT", {}},
    };
    for (const auto& [road, source, rest] : cases) {
        Names answers = road;
        answers.push_back(source);
        answers.insert(answers.end(), rest.begin(), rest.end());
        Replay(answers);
        EXPECT_TRUE(Saw("Datei NICHT GEFUNDEN")) << source;
        EXPECT_FALSE(Saw("Ungültiger Datei-Name")) << source;
        EXPECT_EQ(FileNames(), Names{}) << source;
    }
}

TEST_F(FileOutputMenu, NeverDeletesAnEarlierSource) {
    // Both choices run in one session, so what the second one tidies up must not include the
    // source that the first one was given.
    WriteFile("TEMPLIST.~AT", TEXT);
    // A blank chooses the express view.
    RunMacroEdition(FILE_OUTPUT + Item(" ") + TypedSource("templist.~at") + LEAVE_VIEWER +
                    BINARY_TO_PRINTER + TypedSource("a.txt") + Print(NO) + ANY);
    EXPECT_TRUE(Saw("Datei zum Drucker ausgeben"));
    EXPECT_EQ(ReadFile("TEMPLIST.~AT"), TEXT);
}

TEST_F(FileOutputMenu, EveryWayOfLeavingWritesNothing) {
    // The ways out are the menu itself, ESC in the dialog, a refused copy and an abort at the last
    // pause. Each must lead back to the main menu, where the 9 then ends the program with 0.
    for (const std::string& script : {
             FILE_OUTPUT + Item(0),
             TEXT_TO_SCREEN + ANY + ESC,
             TEXT_TO_FILE + Source("a.txt") + Copy("neu", NO),
             TEXT_TO_FILE + Source("a.txt") + Copy("neu") + DEFAULT_FORMAT + ABORT,
         }) {
        EXPECT_EQ(RunInteractive(script + "9"), 0) << script;
        EXPECT_EQ(FileNames(), Names{"a.txt"});
    }
}

TEST_F(FileOutputMenu, AFullDiskIsNoSuccess) {
    // The limit holds until the end of the test, so it is in force while the copy is written.
    const FullDisk disk(5);
    RunInteractive(TEXT_TO_FILE + Source("a.txt") + Copy("neu") + DEFAULT_FORMAT + ANY);
    EXPECT_TRUE(Saw("Disk voll"));
    EXPECT_FALSE(Saw("Umwandlung erfolgreich!"));
}

TEST_F(FileOutputMenu, ShowsADocumentOnlyIfItIsThere) {
    WriteFile("HILFE.TXT", "Zu Hilfe");
    EXPECT_EQ(
        RunInteractive(FILE_OUTPUT + Item(4) + LEAVE_VIEWER + FILE_OUTPUT + Item(5) + ANY + "9"),
        0);
    EXPECT_TRUE(Saw("Zu Hilfe"));
    EXPECT_TRUE(Saw("Gewünschte Datei im aktiven Verzeichnis nicht gefunden !"));
    // A document shown from the menu is not remembered as a source.
    EXPECT_EQ(shared.sourceFileName, "");
}

TEST_F(FileOutputMenu, RecordsOneKeyForEachViewerAndReplaysIt) {
    // This edition's pause before the format cannot be left with X.
    RunMacroEdition(FILE_OUTPUT + Item(1) + Kind("z") + TypedSource("a.txt") + DEFAULT_FORMAT +
                    ABORT + END + LEAVE_VIEWER + FILE_OUTPUT + Item(6) + TypedSource("a.txt") +
                    PAGE_DOWN + "q9");
    // The foreign key z is recorded as the A it was taken for. Of the keys pressed in a viewer
    // only the closing Q is kept: END and PAGE_DOWN leave no entry, and neither does the pause
    // before the format.
    const Names answers = {"4", "1", "A", "A.TXT", "N", "N", "J",     "N", "N",
                           "J", "N", "J", "Q",     "4", "6", "A.TXT", "Q", "9"};
    EXPECT_EQ(RecordedAnswers(), answers);
    EXPECT_EQ(Replay(answers), 0);
    EXPECT_FALSE(Exists("TEMPFILE.~A~"));
}

}  // namespace
}  // namespace zeilwerk
