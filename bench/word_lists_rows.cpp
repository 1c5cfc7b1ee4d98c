#include "row.h"
#include "sample_text.h"

namespace zeilwerk::bench {
namespace {

Answers LineSort(const std::string& caseSensitive) {
    return {"8", "2", "N", "TEXT.TXT", "NEU.ASC", "J", "J", caseSensitive, "9", "9"};
}

// clang-format off
const Answers WORD_FREQUENCIES = {
    "2", "A", "N", "N",             // a text file
    "J", "N", "N", "N", "N", "N",   // letters only, and case counts
    "1", "0", "N", "N", "N", "N",   // every word, without numbers
    "TEXT.TXT", "J", "N",           // sorted, but not shown
    "J", "J", "NEU.ASC", "J", "N",  // with frequencies into a file
    "J", "9",
};
// clang-format on

const Rows ROWS{
    {.name = "line sort with case",
     .inputs = {SampleText()},
     .answers = LineSort("J"),
     .reference = "sort --parallel=1 -S 16M TEXT.TXT",
     .target = 1.0,
     // Empty lines are left out. Equal lines are identical, and no byte of the text sorts before
     // CR.
     .sameAs = R"(sed '/^\r$/d' TEXT.TXT | sort)"},
    {.name = "line sort without case",
     .inputs = {SampleText()},
     .answers = LineSort("N"),
     .reference = "sort -f --parallel=1 -S 16M TEXT.TXT",
     .target = 0.9,
     .digest = 0xEBA29532B5BBB13E},
    {.name = "sorted word list with frequencies",
     .inputs = {SampleText()},
     .answers = WORD_FREQUENCIES,
     .reference = "tr -cs A-Za-z '\\n' < TEXT.TXT | sort --parallel=1 -S 16M | uniq -c",
     .target = 1.0,
     .digest = 0xA2D151161E5D6586},
};

}  // namespace
}  // namespace zeilwerk::bench
