/*
 * Drives ChooseSourceFile with typed keys, through the selection dialog and, once runningEdition
 * is Macro, through a typed name. The chosen name lands in the shared state, where the
 * expectations read it, and a false result means that the choice was given up.
 */
#include "dialogue/source_file.h"

#include "state/edition.h"
#include "support/sandbox.h"

namespace zeilwerk {
namespace {

using namespace keys;
using SourceFile = Sandbox;

TEST_F(SourceFile, TheDialogGivesTheFullNameAndRecallsTheLastOnes) {
    std::filesystem::create_directory("texte");
    WriteFile("texte/brief.txt", "");
    shared.sourceFileName = "alt.txt";
    shared.copyFileName = "KOPIE.ASC";
    Script().Type(Source("texte\\brief.txt"));
    EXPECT_TRUE(ChooseSourceFile());
    EXPECT_EQ(shared.sourceFileName, "C:\\TEXTE\\BRIEF.TXT");
    // The source chosen before moves to auxFileName, and the dialog shows it in capitals as the
    // last one.
    EXPECT_EQ(shared.auxFileName, "alt.txt");
    EXPECT_TRUE(Saw("Name der letzten Ursprungs-Datei  <ALT.TXT>"));
    EXPECT_FALSE(Saw("KOPIE"));
    // find() counts bytes, and the frame character takes three of them in UTF-8, so the prefix is
    // measured with size() and not as two columns.
    EXPECT_EQ(screen.RowText(4).find("Datei zur Bearbeitung: <"), std::string(" ║").size() + 16);

    Script().Type(ANY + ESC);
    EXPECT_FALSE(ChooseSourceFile());
    EXPECT_EQ(Script().sounds, "F");
}

TEST_F(SourceFile, ATypedNameIsAskedForUntilItIsFoundOrGivenUp) {
    runningEdition = Edition::Macro;
    WriteFile("brief.txt", "");
    Script().Type("nfehlt\rj" + TypedSource(" brief.txt "));
    EXPECT_TRUE(ChooseSourceFile());
    EXPECT_EQ(shared.sourceFileName, "BRIEF.TXT");
    EXPECT_TRUE(Saw("Der Computer hat die angegebene Datei nicht gefunden"));

    // The first script declines another try after a missing name, the second enters an empty name.
    // A key left over would mean that the dialogue ended too early.
    for (const char* const script : {"nfehlt\rn", "n\r "}) {
        Script().Type(script);
        EXPECT_FALSE(ChooseSourceFile());
        EXPECT_FALSE(Script().HasKeysLeft());
    }

    shared.colourMode = MONOCHROME_SCREEN;
    shared.screenColours = MONOCHROME_COLOURS;
    Script().Type(TypedSource("brief.txt"));
    EXPECT_TRUE(ChooseSourceFile());
    EXPECT_EQ(ColoursAt(ScreenWith("DATEI-NAME EINGEBEN"), 3, 30), "15 on 0");
}

TEST_F(SourceFile, WhatAToolSaysAfterATypedNameIsNotLostOnTheStatusLine) {
    for (int number = 0; number < 60; ++number) {
        WriteFile("TEXT" + std::to_string(number) + ".TXT", "");
    }
    for (const std::string listing : {"n", "j\r"}) {  // this listing scrolls the screen
        RunMacroEdition("1en" + listing + "text1.txt\r" + ANY);
        EXPECT_TRUE(Saw("Nun muss noch Datei-Name für Ausgabe-Datei eingegeben werden !"));
    }
}

}  // namespace
}  // namespace zeilwerk
