#include "support/sandbox.h"

namespace zeilwerk {
namespace {

using namespace keys;

class ControlCodeRemoval : public Sandbox {
protected:
    ControlCodeRemoval() { WriteFile("alt.txt", "x\1\ty\r\n"); }

    const std::string start_ = "74" + ANY;
};

TEST_F(ControlCodeRemoval, WritesTheCopyAndAsksForItsEndMark) {
    RunInteractive(start_ + "j35\rj120\rnnnnnnnn" + Source("alt.txt") + Copy("neu") + "j");
    EXPECT_EQ(ReadFile("NEU.ASC"), "x#" + std::string(80, ' ') + "y\r\n\x1A");
    EXPECT_EQ(ScreenWith("WORDSTAR- in").RowText(7),
              "   Alle ASCII-CODE < 32 (Excl. 9,10,12,13,26) werden durch CODE <35> ERSETZT");
    EXPECT_EQ(ScreenWith("EOF-CODE").RowText(11), "        Datei <C:\\ALT.TXT>  :  Zeilen-Nr. 2");
    EXPECT_EQ(ScreenWith("erstellt").RowText(11), "        Kopie <NEU.ASC> erstellt!");
}

TEST_F(ControlCodeRemoval, EndsWhenNothingIsToChange) {
    RunInteractive(start_ + "j300\rnnnnnnnnn");
    EXPECT_TRUE(Saw("Gewählt wurde KEINE Veränderung !"));
    EXPECT_TRUE(Saw("Es wurde keine Veränderung an der Originaldatei gewünscht !"));
}

TEST_F(ControlCodeRemoval, ADeclinedRoundLeavesNothingBehind) {
    WriteFile("NEU.ASC", "the source of the first round");
    const std::string declined = "j13\rj4\rnnnnnnnn" + Source("neu.asc") + "x\r n";
    // With the code 13 forgotten, dropping LF and CR skips both questions about blank lines.
    RunInteractive(start_ + declined + ANY + "nnjjnnnn" + Source("alt.txt") + Copy("neu") + "n");
    EXPECT_EQ(ReadFile("NEU.ASC"), "x\1\ty");
}

}  // namespace
}  // namespace zeilwerk
