#include "search_replace/replacing_helpers.h"
#include "support/real_program.h"
#include "support/sandbox.h"

namespace zeilwerk {
namespace {

using namespace keys;

const std::string LIST = ListEntry(" der #", " die ") + "\r\n" + ListEntry("Hund", "Kuh") + "\r\n";
constexpr std::string_view TEXT = "der Hund\r\nDer hund, der bellt\r\n";
constexpr std::string_view PLAIN_RESULT = "der Kuh\r\nDer hund, der bellt\r\n";

class BatchRun : public Sandbox {
protected:
    BatchRun() {
        WriteFile("such.lst", LIST);
        WriteFile("text.txt", TEXT);
    }
};

TEST_F(BatchRun, TakesItsOptionsFromTheArguments) {
    const struct {
        std::string arguments;
        std::string_view setting;
        std::string_view expected;
    } cases[] = {
        {"", "<SPACE>-Option: Ja", PLAIN_RESULT},
        {"291", "Marke = > 0 <", PLAIN_RESULT},
        {"34.6", "Marke = > 35 <", "die Kuh\r\nDer hund, die bellt\r\n"},
        {"/35//NEIN\tX", "wird NICHT unterschieden!", "die Kuh\r\ndie Kuh, die bellt\r\n"},
        {"35 J N", "<SPACE>-Option: Nein", "der Kuh\r\nDer hund, die bellt\r\n"},
        {"35 J J BELLT 8 9 10", "Zusatz-Bedingung >BELLT<", "der Hund\r\nDer hund, die bellt\r\n"},
    };
    for (const auto& [arguments, setting, expected] : cases) {
        SCOPED_TRACE(arguments);
        EXPECT_EQ(RunInteractive("", "SUCH.LST TEXT.TXT NEU.ASC " + arguments), 0);
        EXPECT_TRUE(Saw(setting));
        EXPECT_EQ(ReadFile("NEU.ASC"), expected);
    }
}

TEST_F(BatchRun, OnlyTheFirstSwitchCounts) {
    EXPECT_EQ(RunInteractive(ANY + "9", "/T=0 /F=0"), 0);
    EXPECT_EQ(shared.soundMode, SOUND_OFF);
    EXPECT_EQ(shared.colourMode, COLOUR_SCREEN);

    EXPECT_EQ(RunInteractive(ANY + "9", "F=0 /T=0"), 0);
    EXPECT_EQ(shared.soundMode, SOUND_ON);
    EXPECT_EQ(shared.colourMode, MONOCHROME_SCREEN);
}

TEST_F(BatchRun, AFailedRunBeepsAndGoesOnToTheMenu) {
    EXPECT_EQ(RunInteractive(ANY + "9", "SUCH.LST"), 0);
    const Screen report = ScreenWith("Vorgang abgebrochen");
    EXPECT_EQ(report.RowText(11), "       Datei <SUCH.LST> gefunden !");
    EXPECT_EQ(report.RowText(12), "       Datei <> NICHT gefunden !");
    EXPECT_EQ(report.RowText(13), "       Name AUSGABE-DATEI FEHLT !");
    EXPECT_EQ(ColoursAt(report, 13, 80), "14 on 0");
    EXPECT_EQ(Script().sounds, "BBR");
}

TEST_F(BatchRun, LeavesAPlainReportInAScript) {
    std::filesystem::create_directory("../in");
    WriteFile("../in/text.txt", TEXT);
    const ShellResult run = RunShell("zeilwerk such.lst ../in/text.txt neu.asc </dev/null");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.output, R"(

                          ╔══════════════════════════╗
                          ║   SUCHEN und ERSETZEN    ║
                          ╚══════════════════════════╝


  Worte in SUCHLISTE werden in SUCHTEXT ersetzt und in NEUE DATEI ausgegeben.
  SYNTAX: ZEILWERK.EXE SUCH.LST SUCH.TXT NEUDAT.ASC [CODE J|N J|N BEDINGUNG]

       Datei <SUCH.LST> gefunden !
       Datei <..\IN\TEXT.TXT> gefunden !
       Name AUSGABE-DATEI <NEU.ASC>

           Marke = > 0 <
           Zwischen GROSS + klein wird unterschieden!
           <SPACE>-Option: Ja
           Zusatz-Bedingung ><
        Datei <..\IN\TEXT.TXT> bearbeitet.
        Kopie <NEU.ASC> erstellt!
)");
    EXPECT_EQ(ReadFile("NEU.ASC"), PLAIN_RESULT);
}

TEST_F(BatchRun, TakesAbsoluteHostPaths) {
    EXPECT_EQ(RunShell("zeilw86 $PWD/such.lst $PWD/text.txt $PWD/../neu.asc </dev/null").exitCode,
              0);
    EXPECT_EQ(ReadFile("../NEU.ASC"), PLAIN_RESULT);
}

TEST_F(BatchRun, FailsInAScriptWithItsMessageAndHarmsNoInput) {
    std::filesystem::create_symlink("text.txt", "link.txt");
    const struct {
        std::string command;
        std::string_view message;
    } cases[] = {
        {"zeilwerk fehlt.lst text.txt neu.asc", "Datei <FEHLT.LST> NICHT gefunden !"},
        {"zeilwerk such.lst fehlt.txt neu.asc", "Datei <FEHLT.TXT> NICHT gefunden !"},
        {"zeilwerk such.lst text.txt", "Name AUSGABE-DATEI FEHLT !"},
        {"zeilwerk such.lst text.txt neu.asc 40000", "Eingegebene Zahl zu hoch"},
        {"zeilwerk '*.lst' text.txt neu.asc", "Ungültiger Datei-Name"},
        {"zeilwerk such.lst text.txt TEXT.txt", "Ungültiger Datei-Name"},
        {"zeilwerk such.lst text.txt link.txt", "Ungültiger Datei-Name"},
        {"zeilwerk such.lst text.txt ../c/such.lst", "Ungültiger Datei-Name"},
        {"ulimit -f 0; zeilwerk such.lst text.txt voll.asc", "Disk voll"},
    };
    for (const auto& [command, message] : cases) {
        const ShellResult run = RunShell(command + " </dev/null");
        SCOPED_TRACE(command + run.output);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_NE(run.output.find(message), std::string::npos);
        EXPECT_EQ(run.output.find("erstellt"), std::string::npos);
        EXPECT_EQ(ReadFile("such.lst"), LIST);
        EXPECT_EQ(ReadFile("text.txt"), TEXT);
        EXPECT_FALSE(Exists("NEU.ASC"));
    }
}

}  // namespace
}  // namespace zeilwerk
