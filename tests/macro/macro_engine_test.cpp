/*
 * Tests the recording of answers to a macro file and their replay through the macro edition of the
 * program. A recording starts with a version line and then holds one answer per line, and a replay
 * feeds these lines back in place of keys. The tests cover how the command line picks between the
 * two and how an error or Esc ends either of them.
 */
#include "macro/macro_engine.h"

#include "support/sandbox.h"

namespace zeilwerk {
namespace {

using namespace keys;
using MacroEngine = Sandbox;

TEST_F(MacroEngine, TheMainMenuSaysOnceWhatBecameOfTheCommandLine) {
    // The version line is compared without regard to capitals, but not to length: one blank at its
    // end makes the file a wrong version, as does an empty file.
    WriteFile("KLEIN", "version 6.2\r\n");
    WriteFile("BLANK", "VERSION 6.2 \r\n");
    WriteFile("LEER", "");
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", "MAKRO-Datei wird KREIERT... Gewünschten Ablauf wählen !"},
        {"@", "MAKRO-Funktion abgeschaltet!"},
        {"/T=0", "SYNTAX für MAKRO-Funktion:  ZEILWERK.EXE @MAKRO.DAT"},
        {"@FEHLT", "MAKRO-DATEI <FEHLT> nicht gefunden !"},
        {"@KLEIN", "MAKRO-Datei wird abgearbeitet ..."},
        {"@BLANK", "FALSCHE Version für diese MAKRO-Datei! *** ABBRUCH"},
        {"@LEER", "FALSCHE Version"},
        {"@KL*", "Ungültiger Datei-Name ! *** Weiter mit jeder Taste !"},
    };
    for (const auto& [commandLine, message] : cases) {
        RunMacroEdition("55", commandLine);
        EXPECT_TRUE(Saw(message)) << commandLine;
        // The message must be gone from the status line by the end of the keys.
        EXPECT_EQ(screen.RowText(25), "") << commandLine;
    }
}

TEST_F(MacroEngine, RecordsUnderTheFirstFreeNameAndAtLastOverTheNinth) {
    for (int run = 1; run <= 9; ++run) {
        RunMacroEdition("9");
    }
    // All nine names are taken, so this run replaces the ninth. The refused a leaves no trace in
    // it; 5 and 9 do.
    RunMacroEdition("a59");
    EXPECT_EQ(FileNames().size(), 9U);
    EXPECT_EQ(ReadFile("MAKRO_8.DAT"), "VERSION 6.2\r\n9\r\n");
    EXPECT_EQ(ReadFile("MAKRO_9.DAT"), "VERSION 6.2\r\n5\r\n9\r\n");
}

TEST_F(MacroEngine, EachAnswerIsOnTheDiskAtOnceAndTakesOneLine) {
    StartMacroEngine("");
    for (const char key : {'\r', '\n', '\x1A', '\0', 'x'}) {
        // The view has an explicit length of 1 because the zero byte would otherwise end the text.
        // Line ends, code 26 and zero are recorded as empty answers, so none can split or end the
        // file.
        WriteMacroAnswer({&key, 1});
    }
    // Read while the recording is still open, which shows that no answer waits in a buffer.
    EXPECT_EQ(RecordedAnswers(), (std::vector<std::string>{"", "", "", "", "x"}));
    StopMacroEngine();
}

TEST_F(MacroEngine, AFullDiskKeepsTheWholeAnswersAndNothingOfTheRest) {
    const std::string_view kept = "VERSION 6.2\r\n3\r\nJ\r\n";
    WriteFile("EINGABE", "");
    {
        // The kept lines take 19 bytes, so 23 fit. The next answer, EINGABE with its line end,
        // needs 9, and the 4 bytes that would fit must not remain as half an answer.
        const FullDisk disk(kept.size() + 4);
        RunMacroEdition("3j" + TypedSource("eingabe") + ANY + "5");
    }
    EXPECT_TRUE(Saw("Disk voll"));
    EXPECT_TRUE(Saw("MAKRO-Funktion abgeschaltet!"));
    EXPECT_EQ(ReadFile("MAKRO_1.DAT"), kept);
}

TEST_F(MacroEngine, EscEndsTheRecordingAndForgetsTheNames) {
    WriteFile("A", "");
    RunMacroEdition("3j" + TypedSource("a") + ESC + ENTER + "5");
    // The answers before Esc stay in the file, while the name of the source is dropped from the
    // shared state.
    EXPECT_EQ(RecordedAnswers(), (std::vector<std::string>{"3", "J", "A"}));
    EXPECT_TRUE(Saw("MAKRO-Funktion abgeschaltet!"));
    EXPECT_EQ(shared.sourceFileName, "");
}

TEST_F(MacroEngine, AReplayIsSilentUncheckedAndHandsOverToTheKeyboard) {
    // The two 6s in the utilities switch the tones off and on again, so the last tone can be
    // heard. When the answers run out, the keys after them take over.
    EXPECT_EQ(Replay({"12", "junk", "-1", "7.4", "8", "6", "6", "9", "3", "n"}, ANY + "9"), 0);
    EXPECT_TRUE(Saw("DIENST-PROGRAMME"));
    EXPECT_FALSE(Saw("[CODE 20]"));   // "n" is not "N"
    EXPECT_EQ(Script().sounds, "R");  // the end of the program, after the replay
}

TEST_F(MacroEngine, AnErrorEndsTheReplayAndTheMacroFileIsSafe) {
    Replay({"99999", "9"}, ANY);
    EXPECT_TRUE(Saw("Eingegebene Zahl zu hoch"));
    EXPECT_TRUE(Saw("MAKRO-Funktion abgeschaltet!"));

    WriteFile("A", "");
    // The copy is given the name of the macro file being replayed, which must be refused before
    // anything is written to it.
    Replay({"3", "J", "A", "..\\REPLAY.DAT", "J"});
    EXPECT_TRUE(Saw("Ungültiger Datei-Name"));
    EXPECT_TRUE(ReadFile("../REPLAY.DAT").starts_with("VERSION"));
}

}  // namespace
}  // namespace zeilwerk
