/*
 * Lists files of the sandbox through the dialogue and compares rows of the screen, first for a
 * long listing with a pause, then for answers that leave the pattern empty.
 */
#include "dialogue/directory_listing.h"

#include "support/sandbox.h"

namespace zeilwerk {
namespace {

using DirectoryListing = Sandbox;

TEST_F(DirectoryListing, ListsMatchingFilesFiveToARowAndPausesBeforeTheNineteenth) {
    // These 97 files fill 19 rows of five and leave two for the last. The pause comes after 18
    // rows, or 90 files, so the row above it runs from N185 to N189.
    for (int number = 100; number < 197; ++number) {
        WriteFile("n" + std::to_string(number) + ".txt", "");
    }
    WriteFile("other.doc", "");
    Script().Type("j*.txt\r ");
    ShowDirectoryListing();
    EXPECT_EQ(ScreenWith("Weiter mit jeder Taste").RowText(24),
              "     N185.TXT       N186.TXT       N187.TXT       N188.TXT       N189.TXT");
    EXPECT_TRUE(screen.Text().ends_with("N194.TXT\n     N195.TXT       N196.TXT\n"));

    Script().Type("jA:\r");
    ShowDirectoryListing();
    EXPECT_NE(screen.Text().find("keine entsprechenden Dateien"), std::string::npos);
}

TEST_F(DirectoryListing, AnEmptyPatternIsShownOverTheAnswer) {
    const std::string prompt = Times(25, " ") + "Eingabe > *.* <";
    // The answer starts at column 36 and the closing sign stands one blank behind it: 7 blanks put
    // it at column 44, 43 put it at 80, and 100 carry it off this row.
    const struct {
        std::string answer;
        std::string row;
    } cases[] = {
        {"", prompt},
        {Times(7, " "), prompt + "   <"},
        {Times(43, " "), prompt + Times(39, " ") + "<"},
        {Times(100, " "), prompt},
        {Times(100, "x") + Times(100, "\x7F"), prompt},
    };
    for (const auto& [answer, row] : cases) {
        Script().Type("j" + answer + "\r");
        ShowDirectoryListing();
        const int promptRow = screen.Row() - 3;  // above the verdict and an empty line
        EXPECT_EQ(screen.RowText(promptRow), row) << answer.size();
        EXPECT_TRUE(screen.RowText(promptRow + 1).starts_with("     Im angesprochenen Verzeichnis"))
            << screen.Text();
    }
}

}  // namespace
}  // namespace zeilwerk
