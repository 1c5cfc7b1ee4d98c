/*
 * Runs the ASCII table tool by scripted keys: "b" shows the table on the screen, "d" prints it and
 * "c" counts the codes of a file into a report. What is checked is the final screen with its
 * colours, the printer file and the report.
 */
#include "support/sandbox.h"

namespace zeilwerk {
namespace {

using namespace keys;

using AsciiCodes = Sandbox;

TEST_F(AsciiCodes, ShowsTheTableInBothColourModes) {
    RunInteractive("84?b");
    EXPECT_EQ(Script().sounds, "FF");
    EXPECT_TRUE(screen.RowText(1).starts_with(" 32      33   !  34   \""));
    EXPECT_EQ(screen.RowText(23),
              " 252  ⁿ  253  ²  254  ■  255                     Weiter mit jeder Taste!");
    EXPECT_EQ(ColoursAt(screen, 1, 2), "5 on 0");
    EXPECT_EQ(ColoursAt(screen, 23, 50), "4 on 7");

    // Item 5 of the same menu switches the colours, after which item 4 is chosen without a new
    // "8".
    RunInteractive("85 4b");
    EXPECT_EQ(ColoursAt(screen, 1, 2), "15 on 0");
    EXPECT_EQ(ColoursAt(screen, 23, 50), "0 on 7");
}

TEST_F(AsciiCodes, PrintsTheTable) {
    RunInteractive("84d" + ANY);
    const std::string printout = ReadFile("DRUCKER.PRN");
    // The printout is 28 lines of 82 bytes; the next check reads two cells of ten characters from
    // the ninth line.
    EXPECT_EQ(printout.size(), 28 * 82);
    EXPECT_EQ(printout.substr(8 * 82 + 30, 20), " 99  = c   100 = d  ");
    EXPECT_TRUE(Saw("Ausdruck beendet !"));
}

TEST_F(AsciiCodes, CountsEveryByte) {
    // Byte 26 must not end the count, and byte 255 must land in the last row.
    WriteFile("a.txt", "\x1A\n\xFF");
    RunInteractive("84c" + Source("a.txt"));
    const std::string report = ReadFile("ANZAHL.ASC");
    EXPECT_TRUE(report.starts_with("ANZAHL ASCII-CODES\r\nin Datei >C:\\A.TXT<\r\n"
                                   "Anzahl BYTES : 3 \r\nAnzahl ZEILEN: 1 \r\nAnzahl SEITEN: 0 \r\n"
                                   "CODE *** ANZAHL\r\n 0 \t 0 \r\n"));
    EXPECT_TRUE(report.ends_with(" 254 \t 0 \r\n 255 \t 1 \r\n"));
    // Six heading lines and one for each of the 256 codes.
    EXPECT_EQ(CountByte(report, LF), 262);
    EXPECT_TRUE(Saw("Anzahl BYTES : 3"));
    EXPECT_EQ(shared.copyFileName, "ANZAHL.ASC");
}

// The report goes to ANZAHL.ASC, so this source would be overwritten by its own count. The name is
// refused in small letters too.
TEST_F(AsciiCodes, TheReportIsNeverItsOwnSource) {
    WriteFile("anzahl.asc", "alt");
    RunInteractive("84c" + Source("anzahl.asc"));
    EXPECT_TRUE(Saw("Ungültiger Datei-Name"));
    EXPECT_EQ(ReadFile("anzahl.asc"), "alt");
}

TEST_F(AsciiCodes, AnyOtherKeyIsRecordedAsCancelling) {
    RunMacroEdition("84?" + ANY + "4b");
    EXPECT_EQ(RecordedAnswers(), (std::vector<std::string>{"8", "4", "A", "4", "B"}));
    EXPECT_TRUE(Saw("Vorgang abgebrochen"));

    // Replayed, the print key produces no printer file, and the answers after it still lead out of
    // the program.
    EXPECT_EQ(Replay({"8", "4", "d", "9", "9"}), 0);
    EXPECT_FALSE(Exists("DRUCKER.PRN"));
}

}  // namespace
}  // namespace zeilwerk
