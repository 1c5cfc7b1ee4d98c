#include "search_replace/hit_display.h"

#include "support/sandbox.h"
#include "text/trimming.h"

namespace zeilwerk {
namespace {

class HitDisplay : public Sandbox {};

TEST_F(HitDisplay, KeepsToItsRowsWhateverTheLengths) {
    const struct {
        int before, term, after, replacement;  // lengths in the hit
        int shownBefore, shownHit, shownAfter;
        int termRow, replacementRow;  // 0 for none
    } cases[] = {
        {3, 2, 4, 1, 3, 2, 4, 20, 23},         {35, 45, 0, 45, 35, 45, 0, 20, 23},
        {10, 46, 500, 46, 10, 46, 24, 21, 24}, {78, 2, 1, 80, 78, 2, 0, 20, 24},
        {79, 2, 0, 81, 78, 2, 0, 20, 24},      {32000, 78, 9, 1, 2, 78, 0, 21, 23},
        {5, 79, 5, 1, 1, 79, 0, 0, 23},        {5, 32000, 5, 32000, 0, 80, 0, 0, 24},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(testing::Message() << test.before << " before a term of " << test.term);
        const SearchPair pair{Repeat(test.term, '#'), Repeat(test.replacement, '+')};
        const std::string line = Repeat(test.before, '(') + pair.term + Repeat(test.after, ')');
        ShowHit({line, static_cast<std::size_t>(test.before), &pair}, Verification::Off);

        EXPECT_EQ(screen.RowText(22), Repeat(test.shownBefore, '(') + Repeat(test.shownHit, '#') +
                                          Repeat(test.shownAfter, ')'));
        EXPECT_EQ(ColoursAt(screen, 22, test.shownBefore + 1), "10 on 0");
        EXPECT_EQ(ColoursAt(screen, 22, test.shownBefore + test.shownHit), "10 on 0");
        for (const int row : {19, 20, 21, 23, 24, 25}) {
            EXPECT_EQ(CountByte(screen.RowText(row), '#'), row == test.termRow ? test.term : 0);
            EXPECT_EQ(CountByte(screen.RowText(row), '+'),
                      row == test.replacementRow ? std::min(test.replacement, 80) : 0);
        }
    }
}

}  // namespace
}  // namespace zeilwerk
