#include "support/sandbox.h"

namespace zeilwerk {
namespace {

using namespace keys;
using Names = std::vector<std::string>;

constexpr std::string_view TEXT = "eins {x}\r\n\r\ndrei\a\r\nvier\r\nfuenf\r\n";

/// The answers up to the question of the width, and all of them.
const std::string PLAIN_CODES = "nnjnn";
const std::string DEFAULT_FORMAT = PLAIN_CODES + "jnj";
const std::string LEAVE_VIEWER = "q" + ANY;

class FileOutputMenu : public Sandbox {
protected:
    FileOutputMenu() { WriteFile("a.txt", TEXT); }
};

TEST_F(FileOutputMenu, WritesANumberedRangeIntoANewFile) {
    const std::string format = "jjjnjj100\r3\r";
    EXPECT_EQ(RunInteractive("43a" + Source("a.txt") + Copy("neu") + format + ANY + ANY + "9"), 0);
    EXPECT_TRUE(Saw("beträgt ohne Umbruch  5  Zeile(n)."));
    EXPECT_TRUE(Saw("Die Zeilen-Nummern 3 - 5 werden ausgegeben !"));
    EXPECT_EQ(ReadFile("NEU.ASC"), "3ºdrei{7}\r\n4ºvier\r\n5ºfuenf\r\n\r\n"_dos);
    EXPECT_EQ(ScreenWith("kreiert").RowText(12), "       Datei >NEU.ASC< wurde kreiert.");
}

TEST_F(FileOutputMenu, ARangeOfAnEmptyFileStillCreatesTheCopyItReports) {
    WriteFile("leer", "");
    RunInteractive("43a" + Source("leer") + Copy("neu") + PLAIN_CODES + "jj1\r9\r" + ANY);
    EXPECT_EQ(ReadFile("NEU.ASC"), "\r\n");
}

TEST_F(FileOutputMenu, KeepsTheWidthInItsRange) {
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"2", "", "Länge ist > 80 <"},
        {"2", "5", "Länge ist > 10 <"},
        {"2", "40000", "Länge ist > 9999 <"},
        {"1", "200", "Länge für Bildschirm ist > 80 <"},
    };
    for (const auto& [item, typed, message] : cases) {
        RunInteractive("4" + item + "a" + Source("a.txt") + PLAIN_CODES + "n" + typed + ENTER);
        EXPECT_TRUE(Saw(message));
    }
}

TEST_F(FileOutputMenu, ShowsNumbersAndCodesInColourAndTidiesUp) {
    EXPECT_EQ(RunInteractive("41a" + Source("a.txt") + "jnjnjnj" + ANY + LEAVE_VIEWER + "9"), 0);
    const Screen page = ScreenWith("<F1> QUIT");
    EXPECT_TRUE(Saw("═ Datei <C:\\A.TXT> ═"));
    EXPECT_EQ(page.RowText(2), "1 eins [x]");
    EXPECT_EQ(page.RowText(4), "2 drei 7");
    EXPECT_EQ(ColoursAt(page, 4, 1), "15 on 2");
    EXPECT_EQ(ColoursAt(page, 4, 2), "0 on 7");
    EXPECT_EQ(ColoursAt(page, 4, 9), "15 on 5");
    EXPECT_EQ(ColoursAt(page, 5, 3), "0 on 7");
    EXPECT_EQ(FileNames(), Names{"a.txt"});
    EXPECT_EQ(shared.copyFileName, "");
}

TEST_F(FileOutputMenu, PrintsATextUnderItsTitle) {
    EXPECT_EQ(RunInteractive("42a" + Source("a.txt") + "jjjnjnj" + ANY + "j" + ANY + "9"), 0);
    const std::string doubleRule = Times(78, "═") + "\r\n";
    const std::string singleRule = Times(78, "─") + "\r\n";
    EXPECT_EQ(ToUtf8(ReadFile("DRUCKER.PRN")),
              doubleRule + Times(28, " ") + "Datei <C:\\A.TXT>\r\n" + singleRule + Times(28, " ") +
                  "Zeilen-Nr. 1 - 5 \r\n" + Times(19, " ") +
                  "Nicht druckbare Zeichen in Klammern {}\r\n" + Times(14, " ") +
                  "Am Zeilenanfang werden Zeilen-Nummern eingefügt !\r\n" + singleRule +
                  "1ºeins {x}\r\n2º\r\n3ºdrei{7}\r\n4ºvier\r\n5ºfuenf\r\n\r\n" + doubleRule +
                  "\r\n\f");
    EXPECT_EQ(FileNames(), (Names{"DRUCKER.PRN", "a.txt"}));
}

TEST_F(FileOutputMenu, TakesABinaryFileToEachDevice) {
    WriteFile("a.txt", "ab\1\2\3\4cd\x1Az");
    RunInteractive("41b" + Source("a.txt") + LEAVE_VIEWER);
    EXPECT_EQ(ScreenWith("<F1> QUIT").RowText(2), "ab _ cd");
    EXPECT_EQ(shared.auxFileName, "");
    RunInteractive("42b" + Source("a.txt") + "n" + ANY);
    EXPECT_TRUE(Saw("Druckerdatei enthält OHNE Umbruch 2 Zeilen."));
    EXPECT_EQ(FileNames(), Names{"a.txt"});

    RunInteractive("42b" + Source("a.txt") + "j" + ANY);
    EXPECT_EQ(ReadFile("DRUCKER.PRN"), "ab _ cd\r\nz\r\n\f");

    // The user's copy stays, whatever it is called.
    RunInteractive("43bn" + Source("a.txt") + Copy("templist.~a~") + ANY);
    EXPECT_EQ(ReadFile("TEMPLIST.~A~"), "ab _ cd\r\nz\r\n");
}

TEST_F(FileOutputMenu, RefusesASourceWithTheNameOfItsTemporaryFile) {
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"tempfile.~a~", "41a", DEFAULT_FORMAT + ANY},
        {"templist.~a~", "42b", ""},
        {"templist.~at", "41b", ""},
    };
    for (const auto& [name, choice, answers] : cases) {
        WriteFile(name, TEXT);
        RunInteractive(choice + Source(name) + answers);
        EXPECT_TRUE(Saw("Ungültiger Datei-Name")) << name;
        EXPECT_EQ(ReadFile(name), TEXT);
        EXPECT_EQ(FileNames(), (Names{"a.txt", name}));
        std::filesystem::remove(name);
    }
}

TEST_F(FileOutputMenu, NoPrintoutGoesIntoItsSourceOrItsTemporaryFile) {
    const std::string printout = "frühere Ausdrucke\r\n";
    const std::string formatted = "jjjnjnj" + ANY;
    const std::tuple<std::string, std::string> cases[] = {
        {"DRUCKER.PRN", "42a" + Source("drucker.prn") + formatted},
        {"DRUCKER.PRN", "42b" + Source("drucker.prn")},
        {"TEMPFILE.~A~", "42a" + Source("a.txt") + formatted},
        {"TEMPLIST.~A~", "42b" + Source("a.txt")},
    };
    for (const auto& [printerFile, script] : cases) {
        setenv("ZEILWERK_PRINTER", (std::filesystem::current_path() / printerFile).c_str(), 1);
        WriteFile(printerFile, printout);
        RunInteractive(script + ANY + "9");
        EXPECT_TRUE(Saw("Ungültiger Datei-Name")) << script;
        EXPECT_EQ(ReadFile(printerFile), printout) << script;
        EXPECT_EQ(FileNames(), (Names{printerFile, "a.txt"})) << script;
        std::filesystem::remove(printerFile);
    }
}

TEST_F(FileOutputMenu, NeverDeletesAnEarlierSource) {
    WriteFile("TEMPLIST.~AT", TEXT);
    RunMacroEdition("4 " + TypedSource("templist.~at") + LEAVE_VIEWER + "42b" +
                    TypedSource("a.txt") + "n" + ANY);
    EXPECT_TRUE(Saw("Datei zum Drucker ausgeben"));
    EXPECT_EQ(ReadFile("TEMPLIST.~AT"), TEXT);
}

TEST_F(FileOutputMenu, EveryWayOfLeavingWritesNothing) {
    for (const std::string& script : {
             std::string("40"),
             "41a" + ANY + ESC,
             "43a" + Source("a.txt") + "neu\r n",
             "43a" + Source("a.txt") + Copy("neu") + DEFAULT_FORMAT + "x",
         }) {
        EXPECT_EQ(RunInteractive(script + "9"), 0) << script;
        EXPECT_EQ(FileNames(), Names{"a.txt"});
    }
}

TEST_F(FileOutputMenu, AFullDiskIsNoSuccess) {
    const FullDisk disk(5);
    RunInteractive("43a" + Source("a.txt") + Copy("neu") + DEFAULT_FORMAT + ANY);
    EXPECT_TRUE(Saw("Disk voll"));
    EXPECT_FALSE(Saw("Umwandlung erfolgreich!"));
}

TEST_F(FileOutputMenu, ShowsADocumentOnlyIfItIsThere) {
    WriteFile("HILFE.TXT", "Zu Hilfe");
    EXPECT_EQ(RunInteractive("44" + LEAVE_VIEWER + "45" + ANY + "9"), 0);
    EXPECT_TRUE(Saw("Zu Hilfe"));
    EXPECT_TRUE(Saw("Gewünschte Datei im aktiven Verzeichnis nicht gefunden !"));
    EXPECT_EQ(shared.sourceFileName, "");
}

TEST_F(FileOutputMenu, RecordsOneKeyForEachViewerAndReplaysIt) {
    RunMacroEdition("41z" + TypedSource("a.txt") + DEFAULT_FORMAT + "x" + END + LEAVE_VIEWER +
                    "46" + TypedSource("a.txt") + PAGE_DOWN + "q9");
    const Names answers = {"4", "1", "A", "A.TXT", "N", "N", "J",     "N", "N",
                           "J", "N", "J", "Q",     "4", "6", "A.TXT", "Q", "9"};
    EXPECT_EQ(RecordedAnswers(), answers);
    EXPECT_EQ(Replay(answers), 0);
    EXPECT_FALSE(Exists("TEMPFILE.~A~"));
}

}  // namespace
}  // namespace zeilwerk
