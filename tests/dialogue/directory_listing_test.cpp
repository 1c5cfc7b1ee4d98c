#include "dialogue/directory_listing.h"

#include "support/sandbox.h"

namespace zeilwerk {
namespace {

using DirectoryListing = Sandbox;

TEST_F(DirectoryListing, ListsMatchingFilesFiveToARowAndPausesBeforeTheNineteenth) {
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

}  // namespace
}  // namespace zeilwerk
