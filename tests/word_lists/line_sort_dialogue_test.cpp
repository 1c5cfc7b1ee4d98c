/*
 * Drives the dialogue that cleans a text file into a copy and sorts the copy on request, then
 * checks the screen and the files left behind. Scripts are strings of keys in the order in which
 * the tool asks, so a question added or moved in the tool shifts the answers behind it. The
 * fixture writes liste.txt before each test, and two tests add a source or work file of their own.
 */
#include "support/sandbox.h"

namespace zeilwerk {
namespace {

using namespace keys;

const std::string LINE_SORT = "82";

// The questions of the tool.
constexpr OneKey StripLeadingCodes{}, SortCopy{}, CaseSensitive{};

// Five lines, the last without CR LF: "b  ", " \ta\t", an empty one, "\t " and "C". With leading
// codes stripped, three are left: "b", "a\t" and "C". Without, "\t " survives as "\t" and only the
// empty line is dropped. Blanks at the end go in both cases, a tab there stays.
constexpr std::string_view TABLE = "b  \r\n \ta\t\r\n\r\n\t \r\nC";

class LineSort : public Sandbox {
protected:
    LineSort() { WriteFile("liste.txt", TABLE); }
};

TEST_F(LineSort, CleansTheCopyAndSortsItOnRequest) {
    const struct {
        std::string strip;
        std::string sorting;
        std::string_view copy;
    } cases[] = {
        {StripLeadingCodes(YES), SortCopy(NO), "b\r\na\t\r\nC\r\n"},
        {StripLeadingCodes(YES), SortCopy(YES) + CaseSensitive(NO) + ANY, "a\t\r\nb\r\nC\r\n"},
        {StripLeadingCodes(NO), SortCopy(YES) + CaseSensitive(YES) + ANY,
         "\t\r\n \ta\t\r\nC\r\nb\r\n"},
    };
    for (const auto& [strip, sorting, copy] : cases) {
        EXPECT_EQ(
            RunInteractive(LINE_SORT + strip + Source("liste.txt") + Copy("neu") + sorting + "99"),
            0);
        EXPECT_EQ(ReadFile("NEU.ASC"), copy);
        EXPECT_TRUE(Saw("Datei <C:\\LISTE.TXT> enthält insgesamt 5 Zeilen!"));
    }
    EXPECT_EQ(ScreenWith("sortiert!").RowText(18), "        Datei <NEU.ASC> sortiert!");
}

TEST_F(LineSort, WritesNothingWithoutConfirmation) {
    EXPECT_EQ(RunInteractive(LINE_SORT + StripLeadingCodes(YES) + Source("liste.txt") +
                             Copy("neu", NO) + "99"),
              0);
    EXPECT_FALSE(Exists("NEU.ASC"));
}

TEST_F(LineSort, RefusesAWorkFileAsSourceOrCopy) {
    WriteFile("wsort.$5", TABLE);
    for (const auto& [source, copy] : {std::pair("WSORT.$5", "NEU"), {"LISTE.TXT", "WSORT.$5"}}) {
        Replay({"8", "2", "J", source, copy, "J", "J", "N"});
        EXPECT_TRUE(Saw("Ungültiger Datei-Name"));
        // The refusal has to come before anything is opened for writing: the bytes are unchanged
        // and no NEU has appeared.
        EXPECT_EQ(ReadFile("wsort.$5"), TABLE);
        EXPECT_EQ(FileNames(), (std::vector<std::string>{"liste.txt", "wsort.$5"}));
    }
}

TEST_F(LineSort, EscStopsTheSort) {
    WriteFile("lang.txt", Times(500, "b\r\na\r\n"));
    Script().PressEscapeOnSeeing("wird SORTIERT");
    EXPECT_EQ(RunInteractive(LINE_SORT + StripLeadingCodes(YES) + Source("lang.txt") + Copy("neu") +
                             SortCopy(YES) + CaseSensitive(YES) + "9"),
              0);
    EXPECT_FALSE(Saw("sortiert!"));
}

}  // namespace
}  // namespace zeilwerk
