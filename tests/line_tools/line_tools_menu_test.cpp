#include "support/sandbox.h"

namespace zeilwerk {
namespace {

using namespace keys;

constexpr std::string_view TEXT = " 1;ab\r\n\r\ncd;e\t\r\n";

const std::string OPEN = "72";
const std::string FILES = Source("text.txt") + Copy("neu");
const std::string TYPED_FILES = TypedSource("text.txt") + Copy("neu");
const std::string PLAIN_LAYOUT = "5n\rnn\r\r\r\rnn";
const std::string SECOND_FILE = "22\r3\rjjj3\rj";

class LineTools : public Sandbox {
protected:
    LineTools() {
        WriteFile("text.txt", TEXT);
        WriteFile("zwei.txt", "uvw\r\nx\r\n");
    }
};

TEST_F(LineTools, EachDialogueLeadsToItsCopy) {
    const struct {
        std::string dialogue;
        std::string closing;
        std::string_view shown;
        std::string_view copy;
    } cases[] = {
        {"1jjj", "", "Datei <C:\\TEXT.TXT> bearbeitet.", "1;ab\r\n\r\ncd;e\r\n"},
        {"1nnjn", "", "Zeilen-ANFANG und -ENDE eliminieren", "1;ab\r\n\r\ncd;e\t\r\n"},
        {"24\r2\rjn", "", "ab Position 2 pro Zeile 3 Zeichen", "1;a\r\n   \r\nd;e\r\n"},
        {"22\r2\rnjn4\rn", "", "(1-1 oder 3-10000): 4", " ;1ab\r\n\r\nc;de\t\r\n"},
        {"21\r2\rnjn10001\r", "", "eingeben (3-10000): ", " 1\r\n\r\ncd\r\n"},
        {"3159\r", "", "ZEILENGEGINN bis >MARKE< mit CODE > 59 <", "ab\r\n\r\ne\t\r\n"},
        {"333\r2\r", "", "pro Zeile 2 Zeichen ausgeschnitten", " ab\r\n\r\nce\t\r\n"},
        {"344\r", "", "Ist Zeile kürzer als 4 Zeichen", " \r\n\r\nc\r\n"},
        {"4X\r0\rj", "", "EINGABE >X<", "X 1;ab\r\nX\r\nXcd;e\t\r\n"},
        {"4X\r12000\rn", "", "falls ZEILE LEER ist", " 1;abX\r\n\r\ncd;e\tX\r\n"},
        {"4X\r3\rnj", "", "zu kürzer als 3", " 1X;ab\r\n\r\ncdX;e\t\r\n"},
        {"5jjnj2\rnj1\r0\r2\r0\rj6\rnjn", "nn", "Zeilenlänge ist 6",
         "  ;ab \r\n      \r\n  d;e \r\n"},
        {"5n1\rnn\r\r\r\rnj5\r2\rnn", "nn", "ZEILENLÄNGE 5 - 5", "cd;e\t\r\n"},
        {PLAIN_LAYOUT + "nj2\r45\rq", "j\rj3", "beginnt (Z)  : I",
         " 1;ab\r\ncd;e\t\r\n-\r\n\r\n\x1A\x1A\x1A"},
        {PLAIN_LAYOUT + "jj1\r300\r", "njx", "KEINE ZUSÄTZLICHEN Zeilen", TEXT},
        {"6300\rn1\r", "n", "MARKER = >< [CODE 9]", " 1;ab\t\r\n\t\r\ncd;e\t\r\n"},
        {"634\r1\r", "n", "MARKER = >\"< [CODE 34]", " 1;ab\"\r\n\"\r\ncd;e\t\"\r\n"},
    };
    for (const auto& [dialogue, closing, shown, copy] : cases) {
        SCOPED_TRACE(dialogue);
        EXPECT_EQ(RunInteractive(OPEN + dialogue + "j" + FILES + closing + ANY + "99"), 0);
        EXPECT_TRUE(Saw(shown));
        EXPECT_TRUE(Saw("Kopie <NEU.ASC> erstellt!"));
        EXPECT_EQ(ReadFile("NEU.ASC"), copy);
    }
}

TEST_F(LineTools, ADeclinedDialogueLeavesNoAnswerBehind) {
    const std::string skipShortLines = "4X\r7\rnj";
    const std::string padShortLines = "4X\r7\rj";
    RunInteractive(OPEN + skipShortLines + "n" + padShortLines + "j" + FILES);
    EXPECT_EQ(ReadFile("NEU.ASC"), " 1;ab X\r\n      X\r\ncd;e\t X\r\n");
}

TEST_F(LineTools, EveryWayOutHasItsTonesAndWritesNothing) {
    const struct {
        std::string script;
        std::string_view sounds;
        bool announced;
    } cases[] = {
        {"08x7", "FFF", false},
        {"1jjjx", "F", true},
        {"20\r", "F", true},
        {"21\r\r", "F", true},
        {"22\r4\rjjn4\r", "FF", true},
        {"36", "F", true},
        {"31256\r", "", false},
        {"330\r", "F", true},
        {"340\r", "F", true},
        {"35\r", "", false},
        {"4\r", "F", true},
        {"60\r", "F", true},
        {"659\rn0\r", "F", true},
        {SECOND_FILE + ANY + ESC, "FF", false},
        {"1jjjj" + Source("text.txt") + "neu\r n", "RF", true},
    };
    for (const auto& [script, sounds, announced] : cases) {
        SCOPED_TRACE(script);
        EXPECT_EQ(RunInteractive(OPEN + script + (announced ? ANY : "") + "99"), 0);
        EXPECT_EQ(static_cast<bool>(Saw("Vorgang abgebrochen")), announced);
        EXPECT_EQ(Script().sounds, std::string(sounds) + "R");
        EXPECT_EQ(FileNames().size(), 2U);
    }
}

TEST_F(LineTools, TheSecondFileMayBeShorterOrLongerThanTheSource) {
    RunInteractive(OPEN + SECOND_FILE + Source("zwei.txt") + FILES);
    EXPECT_EQ(ReadFile("NEU.ASC"), "uv1;w\r\nx   \r\n  d;\r\n");
    EXPECT_TRUE(Saw("Datei <C:\\ZWEI.TXT> mitbearbeitet!"));
    EXPECT_EQ(shared.wordListFileName, "");

    RunInteractive(OPEN + SECOND_FILE + Source("text.txt") + Source("zwei.txt") + Copy("neu"));
    EXPECT_EQ(ReadFile("NEU.ASC"), " 1vw;ab\r\n    \r\ncd;e\t\r\n");
}

TEST_F(LineTools, DeletedPartsGatherFromRunToRun) {
    RunInteractive(OPEN + "3259\rj" + FILES + ANY + "235ab\rj" + FILES);
    EXPECT_EQ(ReadFile("DELETE.ASC"), ";ab\r\n\r\n;e\t\r\n 1;ab\r\n");
    EXPECT_EQ(ReadFile("NEU.ASC"), "cd;e\t\r\n");
}

TEST_F(LineTools, TheTableTakesItsSecondNameWhenTheFirstIsTaken) {
    for (const std::string name : {"NEU.TBL", "NEU.TAB"}) {
        RunInteractive(OPEN + "659\rn2\rj" + FILES + "j");
        EXPECT_TRUE(Saw("TABELLE in Datei <" + name + ">"));
        EXPECT_EQ(ReadFile(name), " 1|ab|\r\n  |  |\r\ncd|e\t|\r\n");
    }
}

TEST_F(LineTools, TooManyMarksEndTheRunAndKeepTheLinesBefore) {
    const std::string fullLine = Times(98, ";") + "\r\n";
    WriteFile("text.txt", fullLine + Times(120, ";") + "\r\na\r\n");
    EXPECT_EQ(RunInteractive(OPEN + "659\rn1\rj" + FILES + ANY + "99"), 0);
    const Screen ending = ScreenWith("Min. 1 angegeben! - ABBRUCH");
    EXPECT_EQ(ending.RowText(11), "        Datei <C:\\TEXT.TXT>  : Zeilen-Nr. 2");
    EXPECT_EQ(ending.RowText(13), "           Bisher 99 FELDER gefunden!");
    EXPECT_FALSE(Saw("erstellt"));
    EXPECT_EQ(ReadFile("NEU.ASC"), fullLine);
}

TEST_F(LineTools, NoOutputDestroysAnInput) {
    const struct {
        std::string input;
        std::string script;
    } cases[] = {
        {"ZWEI.ASC", SECOND_FILE + Source("zwei.asc") + Source("text.txt") + Copy("zwei")},
        {"DELETE.ASC", "341\rj" + Source("delete.asc") + Copy("neu")},
        {"DELETE.ASC", "341\rj" + Source("text.txt") + Copy("delete")},
        {"DATEN.TAB", "659\rn1\rj" + Source("daten.tab") + Copy("daten") + "j"},
        {"DATEN.TAB", "659\rn1\rj" + Source("daten.tbl") + Copy("daten.tab") + "j"},
    };
    WriteFile("DATEN.TBL", "a;b\r\n");
    for (const auto& [input, script] : cases) {
        WriteFile(input, "a;b\r\n");
        RunInteractive(OPEN + script);
        EXPECT_TRUE(Saw("! *** Weiter mit jeder Taste !")) << script;
        EXPECT_EQ(ReadFile(input), "a;b\r\n") << script;
        EXPECT_FALSE(Exists("NEU.ASC"));
    }
}

TEST_F(LineTools, AFullDiskIsNoSuccess) {
    WriteFile("DELETE.ASC", Times(100, "x"));
    const FullDisk disk(100);
    for (const std::string& script : {"341\rj" + FILES, "4X\r99\rjj" + FILES}) {
        RunInteractive(OPEN + script);
        EXPECT_TRUE(Saw("Disk voll"));
        EXPECT_FALSE(Saw("> bearbeitet."));
    }
}

TEST_F(LineTools, RecordsItsOwnInputPointsAndReplaysThem) {
    const struct {
        std::string script;
        std::vector<std::string> answers;
        std::string_view copy;
    } cases[] = {
        {"q35ab\rj" + TYPED_FILES,
         {"Q", "3", "5", "ab", "J", "TEXT.TXT", "NEU.ASC", "J"},
         "cd;e\t\r\n"},
        {"4 x\r1\rnj" + TYPED_FILES,
         {"4", " x", "1", "N", "J", "TEXT.TXT", "NEU.ASC", "J"},
         " x 1;ab\r\n\r\n xcd;e\t\r\n"},
        {SECOND_FILE + ANY + TypedSource("zwei.txt") + ANY + TYPED_FILES,
         {"2", "2", "3", "J", "J", "J", "3", "J", "ZWEI.TXT", "TEXT.TXT", "NEU.ASC", "J"},
         "uv1;w\r\nx   \r\n  d;\r\n"},
        {PLAIN_LAYOUT + "jj1\r45\rlj" + TYPED_FILES + "jEnde\rj",
         {"5", "N", "0",  "N", "N", "0",        "0",       "0", "0", "N",    "N", "J",
          "J", "1", "45", "L", "J", "TEXT.TXT", "NEU.ASC", "J", "J", "Ende", "J"},
         " 1;ab\r\n\r\n-\r\ncd;e\t\r\nEnde\r\n\x1A"},
    };
    for (auto [script, answers, copy] : cases) {
        SCOPED_TRACE(script);
        answers.insert(answers.begin(), {"7", "2"});
        answers.insert(answers.end(), {"9", "9"});
        std::filesystem::remove("MAKRO_1.DAT");
        EXPECT_EQ(RunMacroEdition(OPEN + script + ANY + "99"), 0);
        EXPECT_EQ(RecordedAnswers(), answers);

        WriteFile("NEU.ASC", "");
        EXPECT_EQ(Replay(answers), 0);
        EXPECT_EQ(ReadFile("NEU.ASC"), copy);
    }
}

}  // namespace
}  // namespace zeilwerk
