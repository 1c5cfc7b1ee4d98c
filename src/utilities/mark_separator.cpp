/*
 * Turns each mark that the search reports into the flip of one flag, which picks both the copy
 * that takes the data and the mark sought next.
 */
#include "utilities/mark_separator.h"

#include <utility>

namespace zeilwerk {

MarkSeparator::MarkSeparator(SeparationOptions options, ByteSink firstCopy, ByteSink secondCopy)
    : options_(std::move(options)),
      firstCopy_(std::move(firstCopy)),
      secondCopy_(std::move(secondCopy)) {}

std::string_view MarkSeparator::WantedMark() const {
    return inSecondCopy_ ? options_.secondMark : options_.firstMark;
}

void MarkSeparator::OnData(std::string_view bytes) {
    const ByteSink& targetCopy = inSecondCopy_ ? secondCopy_ : firstCopy_;
    targetCopy(bytes);
}

void MarkSeparator::OnMark(std::string_view mark) {
    // Flipped first, since OnData below must already write to the other copy.
    inSecondCopy_ = !inSecondCopy_;
    if (inSecondCopy_ || !options_.newMarkOnlySecondCopy) {
        OnData(options_.newMark);
    }
    if (!options_.deleteMarks) {
        OnData(mark);
    }
}

}  // namespace zeilwerk
