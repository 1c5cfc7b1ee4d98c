/*
 * Opens a.bin in the hex viewer and reads the screen that is left when the keys run out. A page
 * holds 384 bytes; the hex values of a row begin at column 8, three columns apart, and its
 * characters at column 57.
 */
#include <fstream>

#include "support/sandbox.h"

namespace zeilwerk {
namespace {

using namespace keys;

class HexViewing : public Sandbox {
protected:
    /// Leaves the screen as it is after the last key.
    void View(const std::string& pressed) { RunInteractive("46" + Source("a.bin") + pressed); }
};

TEST_F(HexViewing, ColoursEachByteByItsClassAndLeavesTheRestBlank) {
    WriteFile("a.bin", "\x1A\x1B \x80\x81");
    View("");
    EXPECT_EQ(screen.RowText(1), "       1A 1B 20 80 81" + Times(35, " ") + "▒▒ Çü");
    // Five bytes but six colours: the last entry is for the first place behind the end of the
    // file.
    const char* const colours[] = {"12 on 0", "14 on 0", "15 on 2",
                                   "15 on 2", "15 on 1", "15 on 3"};
    for (int place = 0; place < std::ssize(colours); ++place) {
        EXPECT_EQ(ColoursAt(screen, 1, 8 + 3 * place), colours[place]);
        EXPECT_EQ(ColoursAt(screen, 1, 57 + place), colours[place]);
    }
}

TEST_F(HexViewing, PagesWithinTheFile) {
    const std::string pages = Times(384, "A") + Times(384, "B") + Times(384, "C");
    // Pages start at multiples of 384, so END in 800 bytes shows the one at 768. A file of exactly
    // 384 bytes has no empty second page.
    const std::tuple<std::size_t, std::string, char> cases[] = {
        {384, PAGE_DOWN + END, 'A'},
        {385, PAGE_DOWN + PAGE_DOWN, 'B'},
        {800, END, 'C'},
        {800, END + PAGE_UP + "x", 'B'},
        {800, END + HOME + PAGE_UP, 'A'},
        {0, END + PAGE_DOWN, ' '},
    };
    for (const auto& [size, pressed, first] : cases) {
        WriteFile("a.bin", pages.substr(0, size));
        View(pressed);
        EXPECT_EQ(screen.At(1, 57).byte, first) << size;
    }
}

TEST_F(HexViewing, ReachesTheEndOfAFileBeyondFourGigabytes) {
    // The offset is 6,442,450,944, beyond 32 bits and a multiple of 384, so "Ende" opens a page.
    // The stream closes with the statement, before the viewer reads the file.
    std::ofstream("a.bin").seekp(std::streamoff{384} << 24) << "Ende";
    View(END);
    EXPECT_EQ(screen.RowText(1), "       45 6E 64 65" + Times(38, " ") + "Ende");
    EXPECT_EQ(screen.RowText(2), "");
}

}  // namespace
}  // namespace zeilwerk
