/*
 * Tallies the bytes of a file block by block and turns the tallies into a text report.
 */
#include "utilities/code_count.h"

#include <iterator>

#include "text/numbers.h"

namespace zeilwerk {

void CodeCounts::Add(std::string_view block) {
    for (const char byte : block) {
        ++codeCounts_[byte];
    }
    bytes_ += std::ssize(block);
}

std::string CodeCounts::Report(std::string_view fileName) const {
    std::string report;
    const auto addLine = [&report](const auto&... pieces) {
        report += Compose(pieces..., LINE_END);
    };
    addLine("ANZAHL ASCII-CODES");
    addLine("in Datei >", fileName, "<");
    addLine("Anzahl BYTES :", Bytes());
    addLine("Anzahl ZEILEN:", Lines());
    addLine("Anzahl SEITEN:", Pages());
    addLine("CODE *** ANZAHL");
    // The counter is an int because it has to pass the highest code to end the loop. Codes that do
    // not occur get their line too.
    for (int code = 0; code <= MAX_CODE; ++code) {
        addLine(code, TAB, codeCounts_[ByteWithCode(code)]);
    }
    return report;
}

}  // namespace zeilwerk
