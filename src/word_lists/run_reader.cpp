/*
 * Splits the lines of a source into ascending runs by comparing each new line with the one before
 * it.
 */
#include "word_lists/run_reader.h"

namespace zeilwerk {

RunReader::RunReader(LineSource& lines, bool caseSensitive)
    : lines_(lines),
      key_(caseSensitive),
      keepsLastLine_(lines.KeepsLastLine()),
      isOneRun_(lines.IsOneRun()) {
    AdvanceInRun();
}

bool RunReader::AdvanceInRun() {
    previous_ = waiting_;
    if (!keepsLastLine_ && !isOneRun_) {
        previousText_ = waiting_.text;  // the next read may overwrite it
        previous_.text = previousText_;
    }
    if (!lines_.ReadSortLine(key_, waiting_)) {
        exhausted_ = true;
        return false;
    }
    // False here leaves the new line waiting as the first of the next run; IsExhausted tells this
    // from the end.
    return isOneRun_ || waiting_.ascends || std::is_gteq(Compare(waiting_, previous_));
}

}  // namespace zeilwerk
