/*
 * Drives the line tools through the whole program: a test types a script of keys, then looks at
 * the screens shown, the tones played and the files left behind. A script opens the tool menu,
 * answers one dialogue, confirms it, names the files and answers what is asked after the pass. The
 * constants at the top build these scripts, so the order in which they are joined must be the
 * order of the questions. Most tests share two small input files that the fixture writes. The last
 * test does the same with the edition that records its answers, and replays them.
 */
#include "support/sandbox.h"

namespace zeilwerk {
namespace {

using namespace keys;

// Three lines chosen for their edges: one begins with a blank, one is empty and one ends with a
// tab. They are 5, 0 and 5 characters long, which the expected copies below depend on.
constexpr std::string_view TEXT = " 1;ab\r\n\r\ncd;e\t\r\n";

const std::string LINE_TOOLS = "2";  // in the second menu
// The 7 opens the second menu from the main menu and the 2 picks the line tools there, so what
// follows OPEN starts at the choice of a tool.
const std::string OPEN = "7" + LINE_TOOLS;
// Answers for the source and the copy. The copy is typed without an extension and becomes NEU.ASC.
const std::string FILES = Source("text.txt") + Copy("neu");
const std::string TYPED_FILES = TypedSource("text.txt") + Copy("neu");

// The menu, and the confirmation that ends each dialogue.
constexpr OneKey Tool{}, AllCorrect{};
// Trimming, column copy, deletion and insertion. A deletion asks for its columns as a column
// copy does, and a column copy asks where to insert as an insertion does.
constexpr OneKey TabsToBlanks{}, EdgeTabs{}, Code255ToBlank{}, StripControlCodes{};
// These names only label the answers. Deletion and column copy share them because both ask for a
// first and a last column.
constexpr TypedLine FromColumn{}, ToColumn{};
constexpr OneKey PadToCutEnd{}, InsertElsewhere{}, IntoOtherFile{};
constexpr OneKey DeleteMode{};
constexpr TypedLine DeleteMark{}, LastCharacters{}, SearchText{};
constexpr TypedLine InsertText{}, InsertAt{};
constexpr OneKey IntoEmptyLines{}, PadShortLines{}, SkipShortLines{};
// The layout, with its questions after the pass.
constexpr OneKey TrimAllLeading{}, TrimTrailing{}, TrailingTabs{}, ReplaceTabs{};
constexpr OneKey TrimConvertedLeading{}, TrimConvertedTrailing{}, ReachMinimumLength{};
constexpr OneKey LengthFilter{}, WriteEmptyLines{}, MarkLines{}, MarkLineCondition{};
constexpr TypedLine LeadingBlanks{}, BlanksPerTab{}, CutHead{}, CutTail{}, PadHead{}, PadTail{};
constexpr TypedLine MinimumLength{}, ShortestLine{}, LongestLine{};
constexpr TypedLine MarkLineInterval{}, MarkLineCode{};
constexpr OneKey AppendText{}, EofMarks{}, EofMarkCount{};
constexpr TypedLine TextToAppend{};
// The field marks, with the table question after the pass.
constexpr TypedLine FieldMark{}, MinimumMarks{};
constexpr OneKey SkipQuotedMarks{}, BuildTable{};

/// A layout that changes nothing, up to its question about empty lines.
const std::string PLAIN_LAYOUT = Tool(5) + TrimAllLeading(NO) + LeadingBlanks("") +
                                 TrimTrailing(NO) + ReplaceTabs(NO) + CutHead("") + CutTail("") +
                                 PadHead("") + PadTail("") + ReachMinimumLength(NO) +
                                 LengthFilter(NO);
/// A column copy into a second file.
const std::string SECOND_FILE = Tool(2) + FromColumn(2) + ToColumn(3) + PadToCutEnd(YES) +
                                InsertElsewhere(YES) + IntoOtherFile(YES) + InsertAt(3) +
                                AllCorrect(YES);

class LineTools : public Sandbox {
protected:
    LineTools() {
        WriteFile("text.txt", TEXT);
        WriteFile("zwei.txt", "uvw\r\nx\r\n");
    }
};

TEST_F(LineTools, EachDialogueLeadsToItsCopy) {
    // Out-of-range and reversed answers are part of the table. Columns 4 and 2 are swapped, giving
    // 3 characters from position 2. A longest line of 2 below a shortest of 5 is raised to 5.
    // Insert position 0 means the line start and 12000 the line end, and a field mark of 300
    // becomes the tab, code 9.
    const struct {
        // Keys from the choice of the tool up to its last question. A question that does not arise
        // must have no answer here: field mark 34 is the quote itself, so nothing is asked about
        // quoted marks.
        std::string dialogue;
        // Answers to the questions that come after the pass, so they have to follow the file names
        // in the script.
        std::string closing;
        // Text that must have been on some screen, mostly the program's own summary of the
        // answers.
        std::string_view shown;
        // The complete copy. A column copy within one file moves the cut part, and its position
        // counts in the uncut line: column 2 of the first line goes before column 4, so blank 1;ab
        // becomes blank ;1ab. Mark lines count the lines written: with the empty line dropped, the
        // mark of interval 2 follows cd;e.
        std::string_view copy;
    } cases[] = {
        {Tool(1) + TabsToBlanks(YES) + Code255ToBlank(YES) + StripControlCodes(YES), "",
         "Datei <C:\\TEXT.TXT> bearbeitet.", "1;ab\r\n\r\ncd;e\r\n"},
        {Tool(1) + TabsToBlanks(NO) + EdgeTabs(NO) + Code255ToBlank(YES) + StripControlCodes(NO),
         "", "Zeilen-ANFANG und -ENDE eliminieren", "1;ab\r\n\r\ncd;e\t\r\n"},
        {Tool(2) + FromColumn(4) + ToColumn(2) + PadToCutEnd(YES) + InsertElsewhere(NO), "",
         "ab Position 2 pro Zeile 3 Zeichen", "1;a\r\n   \r\nd;e\r\n"},
        {Tool(2) + FromColumn(2) + ToColumn(2) + PadToCutEnd(NO) + InsertElsewhere(YES) +
             IntoOtherFile(NO) + InsertAt(4) + PadShortLines(NO),
         "", "(1-1 oder 3-10000): 4", " ;1ab\r\n\r\nc;de\t\r\n"},
        {Tool(2) + FromColumn(1) + ToColumn(2) + PadToCutEnd(NO) + InsertElsewhere(YES) +
             IntoOtherFile(NO) + InsertAt(10001),
         "", "eingeben (3-10000): ", " 1\r\n\r\ncd\r\n"},
        {Tool(3) + DeleteMode(1) + DeleteMark(59), "", "ZEILENGEGINN bis >MARKE< mit CODE > 59 <",
         "ab\r\n\r\ne\t\r\n"},
        {Tool(3) + DeleteMode(3) + FromColumn(3) + ToColumn(2), "",
         "pro Zeile 2 Zeichen ausgeschnitten", " ab\r\n\r\nce\t\r\n"},
        {Tool(3) + DeleteMode(4) + LastCharacters(4), "", "Ist Zeile kürzer als 4 Zeichen",
         " \r\n\r\nc\r\n"},
        {Tool(4) + InsertText("X") + InsertAt(0) + IntoEmptyLines(YES), "", "EINGABE >X<",
         "X 1;ab\r\nX\r\nXcd;e\t\r\n"},
        {Tool(4) + InsertText("X") + InsertAt(12000) + IntoEmptyLines(NO), "",
         "falls ZEILE LEER ist", " 1;abX\r\n\r\ncd;e\tX\r\n"},
        {Tool(4) + InsertText("X") + InsertAt(3) + PadShortLines(NO) + SkipShortLines(YES), "",
         "zu kürzer als 3", " 1X;ab\r\n\r\ncdX;e\t\r\n"},
        {Tool(5) + TrimAllLeading(YES) + TrimTrailing(YES) + TrailingTabs(NO) + ReplaceTabs(YES) +
             BlanksPerTab(2) + TrimConvertedLeading(NO) + TrimConvertedTrailing(YES) + CutHead(1) +
             CutTail(0) + PadHead(2) + PadTail(0) + ReachMinimumLength(YES) + MinimumLength(6) +
             LengthFilter(NO) + WriteEmptyLines(YES) + MarkLines(NO),
         AppendText(NO) + EofMarks(NO), "Zeilenlänge ist 6", "  ;ab \r\n      \r\n  d;e \r\n"},
        {Tool(5) + TrimAllLeading(NO) + LeadingBlanks(1) + TrimTrailing(NO) + ReplaceTabs(NO) +
             CutHead("") + CutTail("") + PadHead("") + PadTail("") + ReachMinimumLength(NO) +
             LengthFilter(YES) + ShortestLine(5) + LongestLine(2) + WriteEmptyLines(NO) +
             MarkLines(NO),
         AppendText(NO) + EofMarks(NO), "ZEILENLÄNGE 5 - 5", "cd;e\t\r\n"},
        {PLAIN_LAYOUT + WriteEmptyLines(NO) + MarkLines(YES) + MarkLineInterval(2) +
             MarkLineCode(45) + MarkLineCondition("q"),
         AppendText(YES) + TextToAppend("") + EofMarks(YES) + EofMarkCount(3), "beginnt (Z)  : I",
         " 1;ab\r\ncd;e\t\r\n-\r\n\r\n\x1A\x1A\x1A"},
        {PLAIN_LAYOUT + WriteEmptyLines(YES) + MarkLines(YES) + MarkLineInterval(1) +
             MarkLineCode(300),
         AppendText(NO) + EofMarks(YES) + EofMarkCount("x"), "KEINE ZUSÄTZLICHEN Zeilen", TEXT},
        {Tool(6) + FieldMark(300) + SkipQuotedMarks(NO) + MinimumMarks(1), BuildTable(NO),
         "MARKER = >< [CODE 9]", " 1;ab\t\r\n\t\r\ncd;e\t\r\n"},
        {Tool(6) + FieldMark(34) + MinimumMarks(1), BuildTable(NO), "MARKER = >\"< [CODE 34]",
         " 1;ab\"\r\n\"\r\ncd;e\t\"\r\n"},
    };
    for (const auto& [dialogue, closing, shown, copy] : cases) {
        SCOPED_TRACE(dialogue);
        // After the closing message one key leads back to the second menu; the first 9 leaves it
        // and the second ends the program.
        EXPECT_EQ(RunInteractive(OPEN + dialogue + AllCorrect(YES) + FILES + closing + ANY + "99"),
                  0);
        EXPECT_TRUE(Saw(shown));
        EXPECT_TRUE(Saw("Kopie <NEU.ASC> erstellt!"));
        EXPECT_EQ(ReadFile("NEU.ASC"), copy);
    }
}

TEST_F(LineTools, ADeclinedDialogueLeavesNoAnswerBehind) {
    // Position 7 lies beyond all three lines, so the answers about short lines decide the result.
    const std::string insertion = Tool(4) + InsertText("X") + InsertAt(7);
    // The first round asks to skip short lines and is declined, the second asks to pad them. Just
    // the second may count: each line is filled to 6 characters and takes X as its seventh, even
    // the empty one.
    RunInteractive(OPEN + insertion + PadShortLines(NO) + SkipShortLines(YES) + AllCorrect(NO) +
                   insertion + PadShortLines(YES) + AllCorrect(YES) + FILES);
    EXPECT_EQ(ReadFile("NEU.ASC"), " 1;ab X\r\n      X\r\ncd;e\t X\r\n");
}

TEST_F(LineTools, EveryWayOutHasItsTonesAndWritesNothing) {
    // Each script leaves a tool before it has produced a copy, by a refused answer, a declined or
    // aborted question, or Esc.
    const struct {
        std::string script;
        // The tones in order, without the R that the end of the program adds to each run.
        std::string_view sounds;
        // Whether the program reports the abort. That message waits for a key, so the script needs
        // one more before the two 9s, or the first 9 would be used up there.
        bool announced;
    } cases[] = {
        {Tool(0) + Tool(8) + Tool("x") + Tool(7), "FFF", false},
        {Tool(1) + TabsToBlanks(YES) + Code255ToBlank(YES) + StripControlCodes(YES) +
             AllCorrect(ABORT),
         "F", true},
        {Tool(2) + FromColumn(0), "F", true},
        {Tool(2) + FromColumn(1) + ToColumn(""), "F", true},
        {Tool(2) + FromColumn(2) + ToColumn(4) + PadToCutEnd(YES) + InsertElsewhere(YES) +
             IntoOtherFile(NO) + InsertAt(4),
         "FF", true},
        {Tool(3) + DeleteMode(6), "F", true},
        {Tool(3) + DeleteMode(1) + DeleteMark(256), "", false},
        {Tool(3) + DeleteMode(3) + FromColumn(0), "F", true},
        {Tool(3) + DeleteMode(4) + LastCharacters(0), "F", true},
        {Tool(3) + DeleteMode(5) + SearchText(""), "", false},
        {Tool(4) + InsertText(""), "F", true},
        {Tool(6) + FieldMark(0), "F", true},
        {Tool(6) + FieldMark(59) + SkipQuotedMarks(NO) + MinimumMarks(0), "F", true},
        {SECOND_FILE + ANY + ESC, "FF", false},
        {Tool(1) + TabsToBlanks(YES) + Code255ToBlank(YES) + StripControlCodes(YES) +
             AllCorrect(YES) + Source("text.txt") + Copy("neu", NO),
         "RF", true},
    };
    for (const auto& [script, sounds, announced] : cases) {
        SCOPED_TRACE(script);
        EXPECT_EQ(RunInteractive(OPEN + script + (announced ? ANY : "") + "99"), 0);
        EXPECT_EQ(static_cast<bool>(Saw("Vorgang abgebrochen")), announced);
        EXPECT_EQ(Script().sounds, std::string(sounds) + "R");
        // The two files of the fixture and nothing else: no copy, not even an empty one, and no
        // file of deleted parts.
        EXPECT_EQ(FileNames().size(), 2U);
    }
}

TEST_F(LineTools, TheSecondFileMayBeShorterOrLongerThanTheSource) {
    // The file that receives the columns is named before the source. Columns 2 to 3 of the source
    // go in at position 3: uvw takes 1; and becomes uv1;w. The line x is first padded to 2
    // characters, and the third source line, with no partner left, gets 2 blanks in its place.
    RunInteractive(OPEN + SECOND_FILE + Source("zwei.txt") + FILES);
    EXPECT_EQ(ReadFile("NEU.ASC"), "uv1;w\r\nx   \r\n  d;\r\n");
    EXPECT_TRUE(Saw("Datei <C:\\ZWEI.TXT> mitbearbeitet!"));
    // The name of the second file must not stay behind in the shared names once the run is over.
    EXPECT_EQ(shared.wordListFileName, "");

    // The same with the roles changed. Here the source ends first, and the third line of the
    // receiving file is copied as it is, without padding.
    RunInteractive(OPEN + SECOND_FILE + Source("text.txt") + Source("zwei.txt") + Copy("neu"));
    EXPECT_EQ(ReadFile("NEU.ASC"), " 1vw;ab\r\n    \r\ncd;e\t\r\n");
}

TEST_F(LineTools, DeletedPartsGatherFromRunToRun) {
    // The first run cuts from the mark to the next mark or the line end, the second takes out
    // whole lines that contain ab. The ANY between them closes the first report, and LINE_TOOLS
    // reopens the tools from the second menu, where the first run ended.
    RunInteractive(OPEN + Tool(3) + DeleteMode(2) + DeleteMark(59) + AllCorrect(YES) + FILES + ANY +
                   LINE_TOOLS + Tool(3) + DeleteMode(5) + SearchText("ab") + AllCorrect(YES) +
                   FILES);
    // The parts of the second run are appended to those of the first, while the copy is written
    // anew. The first run leaves an empty line for a source line without a deleted part.
    EXPECT_EQ(ReadFile("DELETE.ASC"), ";ab\r\n\r\n;e\t\r\n 1;ab\r\n");
    // The empty source line is missing here and from the deleted parts as well: the search for a
    // text does not carry it over.
    EXPECT_EQ(ReadFile("NEU.ASC"), "cd;e\t\r\n");
}

TEST_F(LineTools, TheTableTakesItsSecondNameWhenTheFirstIsTaken) {
    // Both rounds give the same answers. The first leaves NEU.TBL behind, which is why the second
    // has to turn to NEU.TAB.
    for (const std::string name : {"NEU.TBL", "NEU.TAB"}) {
        RunInteractive(OPEN + Tool(6) + FieldMark(59) + SkipQuotedMarks(NO) + MinimumMarks(2) +
                       AllCorrect(YES) + FILES + BuildTable(YES));
        EXPECT_TRUE(Saw("TABELLE in Datei <" + name + ">"));
        // Each line is first filled up to two marks, so the empty one has two fields as well.
        // Every field is then padded to the widest of its column, 2 characters in both, where the
        // tab behind e counts as one.
        EXPECT_EQ(ReadFile(name), " 1|ab|\r\n  |  |\r\ncd|e\t|\r\n");
    }
}

TEST_F(LineTools, TooManyMarksEndTheRunAndKeepTheLinesBefore) {
    // With 98 marks this line is still accepted; the 120 of the next one are too many.
    const std::string fullLine = Times(98, ";") + "\r\n";
    WriteFile("text.txt", fullLine + Times(120, ";") + "\r\na\r\n");
    EXPECT_EQ(RunInteractive(OPEN + Tool(6) + FieldMark(59) + SkipQuotedMarks(NO) +
                             MinimumMarks(1) + AllCorrect(YES) + FILES + ANY + "99"),
              0);
    const Screen ending = ScreenWith("Min. 1 angegeben! - ABBRUCH");
    EXPECT_EQ(ending.RowText(11), "        Datei <C:\\TEXT.TXT>  : Zeilen-Nr. 2");
    EXPECT_EQ(ending.RowText(13), "           Bisher 99 FELDER gefunden!");
    EXPECT_FALSE(Saw("erstellt"));
    // What was written before the bad line stays, and the line a after it is not reached.
    EXPECT_EQ(ReadFile("NEU.ASC"), fullLine);
}

TEST_F(LineTools, NoOutputDestroysAnInput) {
    const std::string deletion = Tool(3) + DeleteMode(4) + LastCharacters(1) + AllCorrect(YES);
    const std::string marks =
        Tool(6) + FieldMark(59) + SkipQuotedMarks(NO) + MinimumMarks(1) + AllCorrect(YES);
    // Every script leads an output onto a file that is already in use by the same run: the second
    // input, the file of deleted parts as source or as copy, or the table's second name as source
    // or as copy.
    const struct {
        std::string input;
        std::string script;
    } cases[] = {
        {"ZWEI.ASC", SECOND_FILE + Source("zwei.asc") + Source("text.txt") + Copy("zwei")},
        {"DELETE.ASC", deletion + Source("delete.asc") + Copy("neu")},
        {"DELETE.ASC", deletion + Source("text.txt") + Copy("delete")},
        {"DATEN.TAB", marks + Source("daten.tab") + Copy("daten") + BuildTable(YES)},
        {"DATEN.TAB", marks + Source("daten.tbl") + Copy("daten.tab") + BuildTable(YES)},
    };
    // With DATEN.TBL present the table has to fall back on DATEN.TAB, the name that the last two
    // cases have taken.
    WriteFile("DATEN.TBL", "a;b\r\n");
    for (const auto& [input, script] : cases) {
        WriteFile(input, "a;b\r\n");
        RunInteractive(OPEN + script);
        EXPECT_TRUE(Saw("! *** Weiter mit jeder Taste !")) << script;
        // In the last case DATEN.TAB is the copy itself. Its line already has the one mark asked
        // for, so the copy has the same bytes as before, and a table would have changed them.
        EXPECT_EQ(ReadFile(input), "a;b\r\n") << script;
        EXPECT_FALSE(Exists("NEU.ASC"));
    }
}

TEST_F(LineTools, AFullDiskIsNoSuccess) {
    // This must be written before the limit is set. With 100 bytes in it already, DELETE.ASC has
    // no room for the first deleted part.
    WriteFile("DELETE.ASC", Times(100, "x"));
    const FullDisk disk(100);
    for (const std::string& script :
         {Tool(3) + DeleteMode(4) + LastCharacters(1) + AllCorrect(YES) + FILES,
          Tool(4) + InsertText("X") + InsertAt(99) + PadShortLines(YES) + AllCorrect(YES) +
              FILES}) {
        RunInteractive(OPEN + script);
        EXPECT_TRUE(Saw("Disk voll"));
        EXPECT_FALSE(Saw("> bearbeitet."));
    }
}

TEST_F(LineTools, RecordsItsOwnInputPointsAndReplaysThem) {
    const struct {
        std::string script;
        // What the recording must hold between the menu choices: one-key answers in capitals,
        // typed texts as they were typed, file names in full, and 0 for a number left empty. Even
        // the refused Q is recorded, but the keys that close a message are not.
        std::vector<std::string> answers;
        std::string_view copy;
    } cases[] = {
        {Tool("q") + Tool(3) + DeleteMode(5) + SearchText("ab") + AllCorrect(YES) + TYPED_FILES,
         {"Q", "3", "5", "ab", "J", "TEXT.TXT", "NEU.ASC", "J"},
         "cd;e\t\r\n"},
        {Tool(4) + InsertText(" x") + InsertAt(1) + IntoEmptyLines(NO) + AllCorrect(YES) +
             TYPED_FILES,
         {"4", " x", "1", "N", "J", "TEXT.TXT", "NEU.ASC", "J"},
         " x 1;ab\r\n\r\n xcd;e\t\r\n"},
        {SECOND_FILE + ANY + TypedSource("zwei.txt") + ANY + TYPED_FILES,
         {"2", "2", "3", "J", "J", "J", "3", "J", "ZWEI.TXT", "TEXT.TXT", "NEU.ASC", "J"},
         "uv1;w\r\nx   \r\n  d;\r\n"},
        // This edition asks no count of end marks: it appends one.
        {PLAIN_LAYOUT + WriteEmptyLines(YES) + MarkLines(YES) + MarkLineInterval(1) +
             MarkLineCode(45) + MarkLineCondition("l") + AllCorrect(YES) + TYPED_FILES +
             AppendText(YES) + TextToAppend("Ende") + EofMarks(YES),
         {"5", "N", "0",  "N", "N", "0",        "0",       "0", "0", "N",    "N", "J",
          "J", "1", "45", "L", "J", "TEXT.TXT", "NEU.ASC", "J", "J", "Ende", "J"},
         " 1;ab\r\n\r\n-\r\ncd;e\t\r\nEnde\r\n\x1A"},
    };
    for (auto [script, answers, copy] : cases) {
        SCOPED_TRACE(script);
        // The way in through the second menu and the way out through both menus are answers too,
        // the same for all cases.
        answers.insert(answers.begin(), {"7", "2"});
        answers.insert(answers.end(), {"9", "9"});
        // Without this the next recording would go to a new name, and the answers read below would
        // be those of an earlier case.
        std::filesystem::remove("MAKRO_1.DAT");
        EXPECT_EQ(RunMacroEdition(OPEN + script + ANY + "99"), 0);
        EXPECT_EQ(RecordedAnswers(), answers);

        // The copy is emptied so that the comparison proves the replay wrote it, not the recorded
        // run.
        WriteFile("NEU.ASC", "");
        EXPECT_EQ(Replay(answers), 0);
        EXPECT_EQ(ReadFile("NEU.ASC"), copy);
    }
}

}  // namespace
}  // namespace zeilwerk
