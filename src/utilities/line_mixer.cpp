/*
 * Mixes in rounds and pulls a line from its source only when it is due; a round in which the first
 * source falls short ends the loop.
 */
#include "utilities/line_mixer.h"

#include "text/bytes.h"

namespace zeilwerk {
namespace {

/// Returns how many of the lines the source still had.
int CopyLines(const MixSource& source, int count, const ByteSink& copy) {
    for (int copied = 0; copied < count; ++copied) {
        const std::optional<std::string_view> line = source();
        if (!line) {
            return copied;
        }
        copy(*line);
        copy(LINE_END);
    }
    return count;
}

}  // namespace

void MixLines(const LineMixOptions& options, const MixSource& first, const MixSource& second,
              const ByteSink& copy) {
    bool secondHasEnded = false;
    // With 2 and 1, a first file of three lines gives two lines, one of the second file, then the
    // third line, and stops.
    while (CopyLines(first, options.linesFromFirst, copy) == options.linesFromFirst) {
        int lines = secondHasEnded ? 0 : CopyLines(second, options.linesFromSecond, copy);
        secondHasEnded = lines < options.linesFromSecond;
        for (; options.fillMissingLines && lines < options.linesFromSecond; ++lines) {
            copy(LINE_END);
        }
    }
}

}  // namespace zeilwerk
