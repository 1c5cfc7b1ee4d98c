/*
 * Tests the menus by their screens, colours and tones. Scripts start at the main menu, where 7
 * opens the second menu and 8 the utilities. In the utilities 5 switches between colour and
 * monochrome and 6 switches the tones, each followed by a message that one key closes; the blanks
 * in the scripts are these keys. A run starts in colour and with tones, so a script has to make
 * its own switches.
 */
#include "support/sandbox.h"

namespace zeilwerk {
namespace {

using namespace keys;
using Menus = Sandbox;

// One place on the screen, counted from 1, with its colours in both modes, written as the ink on
// the background.
struct ColouredCell {
    int row, column;
    std::string_view inColour, inMonochrome;
};

TEST_F(Menus, TheMainMenuCellForCell) {
    RunInteractive("");
    // The raw text begins with a line break so that the frame lines up in the source; the one
    // added to the screen matches it.
    EXPECT_EQ("\n" + screen.Text(), R"(
╔════════════════════════════════ Version 6.2 ═════════════════════════════════╗
║░░░░░░░░▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄░░░░░░░░░░░░░║
║░░░░░░░░█       Haupt-AUSWAHL-MENU   <ZEIL-WERK>   TOOLS        █░░░░░░░░░░░░░║
║░░░░░░░░▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀░░░░░░░░░░░░░║
║░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░║
║░░░░░░░░   SUCHEN + ERSETZEN mit SUCHSTRING-EINGABE oder -LISTE  ░░1░░░░░░░░░░║
║░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░║
║░░░░░░░░   WORTLISTEN Erstellen, Sortieren und Ausgeben ........ ░░2░░░░░░░░░░║
║░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░║
║░░░░░░░░   Umwandlung von ASCII-Dateien in FLIESSTEXT .......... ░░3░░░░░░░░░░║
║░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░║
║░░░░░░░░   DATEI oder HILFE ausgeben >> BILDSCHIRM/DATEI/DRUCKER ░░4░░░░░░░░░░║
║░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░║
║░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░║
║░░░░░░░░ AUSWAHL-MENU II: CODE/TEXT/ZEILEN/DATEI-Manipulationen  ░░7░░░░░░░░░░║
║░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░║
║░░░░░░░░ UTILITIES: Ton Farbe ASCII-CODE <SPACE> DATENBANK-TOOLS ░░8░░░░░░░░░░║
║░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░║
║░░░░░░░░ <ZEIL-WERK> BEENDEN ................................... ░░9░░░░░░░░░░║
║░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░║
║░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░║
║░░░░░░░░░░░░░░░░░░░░░░░░░░░░ Wahl ( Zahl 1 - 9 ) ............... ░░ ░░░░░░░░░░║
║░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░║
╚══════════════════════════════════════════════════════════════════════════════╝
)");
    // The cursor waits in the empty field at the end of the choice line, where the answer will
    // appear.
    EXPECT_EQ(std::pair(screen.Row(), screen.Column()), std::pair(22, 69));
    EXPECT_TRUE(screen.CursorVisible());
}

TEST_F(Menus, HaveTheirColoursInBothModes) {
    // The key that opens the menu from the main menu; an empty one stays there.
    const std::pair<std::string, std::vector<ColouredCell>> menus[] = {
        {"",
         {{1, 1, "14 on 0", "15 on 0"},
          {2, 2, "2 on 0", "2 on 0"},
          {3, 11, "14 on 4", "15 on 0"},
          {6, 10, "15 on 1", "15 on 0"},
          {15, 10, "15 on 5", "15 on 0"}}},
        {"7", {{3, 10, "5 on 2", "7 on 0"}, {3, 11, "15 on 4", "15 on 0"}}},
        {"8",
         {{3, 2, "10 on 3", "8 on 0"},
          {5, 4, "0 on 7", "0 on 7"},
          {13, 67, "7 on 1", "7 on 0"},
          {13, 72, "15 on 0", "15 on 0"}}},
    };
    for (const auto& [key, cells] : menus) {
        for (const auto& [row, column, inColour, inMonochrome] : cells) {
            // One switch gives monochrome, and the 9 leaves the utilities before the key of the
            // menu is typed.
            RunInteractive("85 9" + key);
            EXPECT_EQ(ColoursAt(screen, row, column), inMonochrome) << key << ": " << row;
            // Two switches return to colour. This also shows that the way back restores the first
            // colours and does not just draw new ones.
            RunInteractive("85 5 9" + key);
            EXPECT_EQ(ColoursAt(screen, row, column), inColour) << key << ": " << row;
        }
    }
}

TEST_F(Menus, RefuseWithTonesAndAlwaysLeadBackToTheMainMenu) {
    // The tones per script: F for a refused key, R among others for the end of the program. After
    // the tones are switched off in the utilities, neither the refused x nor the end is heard;
    // switched on again, both are. The literals are split where the closing 9s begin.
    const std::pair<std::string, std::string_view> cases[] = {
        {"a" + DOWN + "569", "FFR"},
        {"7067"
         "99",
         "FR"},
        {"8\r8"
         "99",
         "FFRR"},
        {"878"
         "99",
         "RR"},
        {"86 x9"
         "9",
         ""},
        {"86 6 9"
         "9",
         "RRFRR"},
    };
    for (const auto& [script, sounds] : cases) {
        EXPECT_EQ(RunInteractive(script), 0) << script;
        EXPECT_EQ(Script().sounds, sounds) << script;
        // The program clears the screen when it ends.
        EXPECT_EQ(screen.Text(), "");
    }
}

TEST_F(Menus, TheSwitchesChangeTheirLabels) {
    // Monochrome first, then the tones, so the second message must already appear in the new
    // colours, 0 on 7.
    RunInteractive("85 6 ");
    EXPECT_TRUE(Saw("Von Farbe auf SCHWARZ/WEISS umgestellt"));
    EXPECT_EQ(ColoursAt(ScreenWith("TON wurde ausgeschaltet !"), 15, 5), "0 on 7");
    // Each label now offers the way back instead of the switch just made.
    EXPECT_TRUE(Saw("Auf FARB-Darstellung zurückschalten"));
    EXPECT_TRUE(Saw("TON wieder einschalten"));
}

}  // namespace
}  // namespace zeilwerk
