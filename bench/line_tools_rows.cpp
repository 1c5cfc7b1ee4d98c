/*
 * Registers benchmark rows for the line tools, all of which run on the sample text. A helper
 * builds each row from a shared frame of menu answers, so that an entry gives just its name, its
 * digest and what differs. The list registers itself when it is constructed, during static
 * initialization.
 */
#include <cstdint>
#include <utility>

#include "row.h"
#include "sample_text.h"

namespace zeilwerk::bench {
namespace {

/// A run of one line tool on the sample text: its dialogue, and its questions after the pass.
Row LineToolRow(const std::string& name, std::uint64_t digest, const Answers& dialogue,
                const Answers& closing = {}, std::string reference = STRIP_INDENTATION,
                double target = 1.0) {
    // For "deleting" the macro becomes 7, 2, 3, 2, 32, J, TEXT.TXT, NEU.ASC, J, 9, 9; without
    // closing answers the nines follow the J directly.
    return {.name = "line tools: " + name,
            .inputs = {SampleText()},
            .answers = Concatenated({Answers{"7", "2"},
                                     dialogue,
                                     {"J", "TEXT.TXT", "NEU.ASC", "J"},
                                     closing,
                                     Answers{"9", "9"}}),
            .reference = std::move(reference),
            .target = target,
            .digest = digest};
}

const Rows ROWS{
    LineToolRow("trimming", 0xD3BE4DA8FEC36F25, {"1", "J", "J", "J"}),
    LineToolRow("column copy", 0x86D3A3ED6F432863, {"2", "5", "30", "N", "N"}, {},
                "cut -b 5-30 TEXT.TXT"),
    LineToolRow("deleting", 0x8962649F0DFF9B24, {"3", "2", "32"}),
    LineToolRow("inserting", 0xAD5AAD4AB3D23EF9, {"4", "-->", "20", "J"}),
    LineToolRow("layout", 0x22F6472C7EFBC644,
                {"5", "J", "J", "J", "J", "4", "J", "1", "1", "4", "0", "J", "40", "N", "J", "J",
                 "10", "45", "I"},
                {"N", "N"}),
    LineToolRow("field marks and table", 0x1085A45324AE238D, {"6", "44", "N", "3"}, {"J"},
                STRIP_INDENTATION, 2.0),
};

}  // namespace
}  // namespace zeilwerk::bench
