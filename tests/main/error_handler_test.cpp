/*
 * Tests what happens after a run-time error: a message on the status line, a wait for a key, and
 * the way back to the main menu with nothing kept from the failed run.
 */
#include "main/error_handler.h"

#include "support/sandbox.h"

namespace zeilwerk {
namespace {

using namespace keys;
using ErrorHandler = Sandbox;

TEST_F(ErrorHandler, ShowsTheMessageOfTheNumberOnTheStatusLine) {
    // The number picks the text. One without a text of its own, such as 62, is shown as a program
    // error with its number.
    const std::pair<int, std::string> cases[] = {
        {5, "UNGÜLTIGE EINGABE wie Zahl/Zeile > 32000 "},
        {25, "Drucker nicht bereit"},
        {53, "Datei NICHT GEFUNDEN"},
        {71, "Laufwerk/Disk nicht bereit"},
        {62, "Programm-Fehler Nr. 62 "},
    };
    for (const auto& [number, message] : cases) {
        Script().Type(ANY);
        HandleRunTimeError(number);
        EXPECT_EQ(screen.RowText(25), "    " + message + "! *** Weiter mit jeder Taste !");
        EXPECT_EQ(ColoursAt(screen, 25, 2), "14 on 0");
    }
    EXPECT_EQ(Script().sounds, "FFFFF");
}

TEST_F(ErrorHandler, LeadsToTheMainMenuWithTheNamesForgottenAndTheInputsFree) {
    WriteFile("A.ASC", "eins");
    WriteFile("B.ASC", "zwei");
    // The message may be closed by Esc as well as by another key; both lead to the main menu.
    for (const std::string& key : {ANY, ESC}) {
        RunInteractive("3j" + Source("a.asc") + Copy("fehlt\\neu") + key);
        EXPECT_TRUE(Saw("PATH nicht gefunden"));
        EXPECT_NE(Script().screens.back().RowText(22).find(" Wahl ( Zahl 1 - 9 ) ..........."),
                  std::string::npos);
        EXPECT_EQ(shared.sourceFileName + shared.copyFileName + shared.wordListFileName, "");
    }

    // The first run fails on its copy while A.ASC is its source. The second then writes its copy
    // over A.ASC, which needs that file to be closed again.
    EXPECT_EQ(RunInteractive("3j" + Source("a.asc") + Copy("a:neu") + ANY + "3j" + Source("b.asc") +
                             Copy("a") + ANY + "9"),
              0);
    EXPECT_EQ(ReadFile("A.ASC"), "zwei \r\n\x1A");
}

}  // namespace
}  // namespace zeilwerk
